// The way-finder of the platform not yet landed on: the distance label at
// the screen's edge ("this way" before the first landing) and the arrow by
// the rocket, both pointing at the platform; both go once it is landed on.
#include <gtest/gtest.h>

#include <cmath>

#include "WorldTestScene.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/ui/Text.h"

using namespace world_test;

namespace {

eng::GameObject* childNamed(const eng::GameObject& parent, const std::string& name) {
    for (const eng::Transform* t : parent.transform().children())
        if (t->gameObject().name() == name) return &t->gameObject();
    return nullptr;
}

} // namespace

TEST(Indicator, ShowsTheDistanceLessEightAndPointsLabelAndArrowAtThePlatform) {
    WorldScene w(WorldScene::Kind::Real);
    w.scene().system<eng::PhysicsWorld>().setGravity({0, 0}); // the rocket stays where it is put
    w.frames(1);
    eng::GameObject& root = *w.pm->platforms.front();
    root.transform().setPosition({0, 0, 0});
    w.platformAt(0)->indicator_distance_offset = 8; // the default, which the texts below are worked out for

    struct Case {
        float distance;
        int score;
        float angle; // of the rocket as seen from the platform, degrees
        const char* text;
        bool arrow;
    };
    const Case cases[] = {
        {25.7f, 0, 30, "this way\n17", true},
        {25.7f, 1, 30, "17", true},
        {12.34f, 1, 200, "4.3", true},
        {12.34f, 0, 200, "this way\n4.3", true},
        {18.f, 2, -90, "10", true},
        {8.f, 3, 180, "0.0", false}, // exactly the offset: shown as 0.0, no arrow
        {5.f, 0, 0, "", false},
        {25.7f, 0, 90, "this way\n17", true}, // the arrow comes back
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.distance) + " at score " + std::to_string(c.score));
        w.gm->score = c.score;
        eng::Vec2 dir = eng::Vec2{1, 0}.rotated(c.angle);
        w.rocket->transform().setPositionAndRotation({dir * c.distance, 0}, 0);
        w.frames(1);

        eng::GameObject* label = w.scene().find("Indicator");
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->transform().parent(), &w.canvas->transform());
        EXPECT_EQ(label->transform().siblingIndex(), 0); // behind the rest of the interface
        EXPECT_EQ(label->getComponent<eng::Text>()->text, c.text);
        eng::Vec3 at = label->transform().localPosition();
        EXPECT_NEAR(at.x, -dir.x * kLabelDistance, 0.05f);
        EXPECT_NEAR(at.y, -dir.y * kLabelDistance, 0.05f);

        eng::GameObject* arrow = childNamed(root, "Indicator Arrow");
        ASSERT_NE(arrow, nullptr);
        EXPECT_EQ(arrow->activeSelf(), c.arrow);
        if (!c.arrow) continue;
        float reach = c.score == 0 ? kArrowFar : kArrowNear;
        eng::Vec2 fromRocket = arrow->transform().position().xy() - w.rocket->transform().position().xy();
        EXPECT_NEAR(fromRocket.length(), reach, 1e-3f);
        EXPECT_NEAR(fromRocket.normalized().dot(-dir), 1, 1e-4f); // beside the rocket, toward the platform
        EXPECT_NEAR(arrow->transform().up().dot(-dir), 1, 1e-4f); // and aimed at it
    }
}

TEST(Indicator, GoesOnceThePlatformIsLandedOnAndTheNextPlatformShowsItsOwn) {
    WorldScene w(WorldScene::Kind::Real);
    w.frames(1);
    eng::GameObject& p1 = *w.pm->platforms.front();
    w.rocket->transform().setPosition(p1.transform().position() + eng::Vec3{20, 0, 0});
    w.frames(2);
    eng::Ref<eng::GameObject> firstLabel = w.scene().find("Indicator");
    ASSERT_TRUE(firstLabel);

    w.standOn(p1);
    w.seconds(3);
    ASSERT_TRUE(w.platformAt(0)->complete);
    EXPECT_FALSE(firstLabel); // removed a tenth of a second after the landing
    EXPECT_FALSE(w.platformAt(0)->indicator);
    std::vector<eng::GameObject*> labels;
    for (const eng::Transform* t : w.canvas->transform().children())
        if (t->gameObject().name() == "Indicator") labels.push_back(&t->gameObject());
    ASSERT_EQ(labels.size(), 1u); // the next platform's
    EXPECT_EQ(w.platformAt(1)->indicator.get(), labels[0]);
    EXPECT_EQ(labels[0]->getComponent<eng::Text>()->text.find("this way"), std::string::npos);
}
