// The interface effects on a small scene of the real engine: the ping-pong
// mover, the flip-book, the bobbing motion, the slider percentage, the
// frames-per-second display, the shrink-and-reset control and the cube
// reward button built on them.
#include <gtest/gtest.h>

#include <cmath>

#include "../support/GameFixture.h"
#include "effects/GetSliderValueToText.h"
#include "effects/ObjectFloat.h"
#include "effects/UIAnimations.h"
#include "effects/UIMoverImage.h"
#include "effects/UISpritesAnimation.h"
#include "effects/show_FPS.h"
#include "platform/core/Time.h"
#include "platform/ui/Slider.h"
#include "scenes/CubeRewardButton.h"
#include "scenes/UiKit.h"
#include "world/CubeCollectButton.h"

namespace {

// Builds a small scene for each effect, runs it for counted frames or seconds and compares what
// the components leave on transforms, images and texts. load() registers and loads a scene with a
// camera and a canvas, and the test's callback adds the objects under test. Tests then find those
// objects by name, so load() has to come first and the names have to match. Time scale is shared
// engine state: the tests that stop it set it back to 1.
class InterfaceEffects : public testing_support::GameFixture {
protected:
    // A scene with a camera and an interface canvas; `build` adds the rest.
    void load(std::function<void(eng::Scene&, eng::GameObject& canvas)> build) {
        // The registered builder holds its own copy of build, so it does not depend on load()'s
        // parameter staying alive.
        engine->registerScene("Effects", [build](eng::Scene& s) {
            s.beginConstruction();
            eng::GameObject& cam = s.createObject("Main Camera");
            cam.setTag("MainCamera");
            cam.addComponent<eng::Camera>();
            eng::GameObject& canvas = scenes::ui::canvas(s, "Canvas", 0);
            build(s, canvas);
            s.endConstruction();
        });
        engine->loadSceneNow("Effects");
    }
    eng::GameObject& object(const char* name) {
        eng::GameObject* o = scene().find(name);
        // A missing name throws, which fails the test with that name instead of dereferencing
        // null.
        if (!o) throw std::runtime_error(std::string("no ") + name);
        return *o;
    }
    float x(const char* name) { return object(name).transform().position().x; }
};

TEST_F(InterfaceEffects, MoverCrossesInItsDurationRestsOneFrameAndHeadsBack) {
    load([](eng::Scene& s, eng::GameObject&) {
        eng::GameObject& left = s.createObject("Left");
        left.transform().setPosition({-3, 1, 0});
        eng::GameObject& right = s.createObject("Right");
        right.transform().setPosition({5, 1, 0});
        eng::GameObject& moving = s.createObject("Moving");
        // Far from both anchors, so the first position check proves that the mover places the
        // object itself.
        moving.transform().setPosition({40, 40, 0});
        auto& mover = s.createObject("Mover").addComponent<game::UIMoverImage>();
        mover.object_to_move = &moving;
        mover.left_anchor = &left;
        mover.right_anchor = &right;
        mover.duration = 2;
    });
    frames(1);
    // The anchors are 8 apart and the crossing takes 2 s, or 120 frames, so one frame moves 8/120,
    // about 0.067, to -2.933.
    EXPECT_NEAR(x("Moving"), -3 + 8 * (1 / 120.f), 0.01f) << "starts from the left anchor";
    // The height comes from the anchors, not from the 40 the object was given.
    EXPECT_FLOAT_EQ(object("Moving").transform().position().y, 1);
    seconds(1);
    EXPECT_NEAR(x("Moving"), 1, 0.1f) << "half way after half the duration";
    // The single frame run at the start is taken off here, so the total is exactly the duration.
    seconds(1 - 1.0 / 60); // 2 s in all
    const float arrived = x("Moving");
    EXPECT_NEAR(arrived, 5, 0.1f);
    EXPECT_LE(arrived, 5.f);
    frames(1);
    EXPECT_FLOAT_EQ(x("Moving"), arrived) << "the turning frame does not move";
    frames(30);
    // Thirty frames cover about 2 units at this speed, so a drop of more than 1 shows the
    // direction with room to spare.
    EXPECT_LT(x("Moving"), arrived - 1) << "heading back to the left";
}

TEST_F(InterfaceEffects, FlipBookShowsEachSpriteForItsShareOfTheDuration) {
    auto a = std::make_shared<eng::Sprite>(), b = std::make_shared<eng::Sprite>();
    load([a, b](eng::Scene& s, eng::GameObject& canvas) {
        eng::Image& shown = scenes::ui::panel(s, canvas, "Frames", {}, {1, 1, 1, 1});
        auto& book = shown.gameObject().addComponent<game::UISpritesAnimation>();
        book.sprites = {a, b};
        // One second shared by two sprites gives each half a second, or 30 frames.
        book.duration = 1;
        eng::Image& still = scenes::ui::panel(s, canvas, "Still", {}, {1, 1, 1, 1});
        still.gameObject().addComponent<game::UISpritesAnimation>().duration = 1; // no sprites
    });
    // The trailing underscore keeps this name apart from the fixture's frames(), which is called
    // below.
    auto* frames_ = object("Frames").getComponent<eng::Image>();
    auto* still = object("Still").getComponent<eng::Image>();
    frames(20);
    EXPECT_EQ(frames_->sprite, nullptr) << "nothing changes before half a second";
    // Frame 31 in all, just past the 30 at which the first change is due.
    frames(11);
    EXPECT_EQ(frames_->sprite, a) << "the first change shows sprite 0";
    seconds(0.5);
    EXPECT_EQ(frames_->sprite, b);
    seconds(0.5);
    EXPECT_EQ(frames_->sprite, a) << "and round again";
    EXPECT_EQ(still->sprite, nullptr) << "an empty flip-book never changes its image";
}

TEST_F(InterfaceEffects, BobStandsStillWhilePausedAndReenablingTakesANewBase) {
    load([](eng::Scene& s, eng::GameObject&) {
        eng::GameObject& o = s.createObject("Bobber");
        o.transform().setPosition({2, 3, 0});
        auto& bob = o.addComponent<game::ObjectFloat>();
        bob.amplitude = 0.5f;
        bob.speed = 3;
    });
    auto* bob = object("Bobber").getComponent<game::ObjectFloat>();
    // Both bounds start outside the motion's range, so the first sample replaces them.
    float low = 10, high = -10;
    for (int i = 0; i < 180; ++i) {
        frames(1);
        const eng::Vec3 p = object("Bobber").transform().position();
        EXPECT_FLOAT_EQ(p.x, 2);
        low = std::fmin(low, p.y);
        high = std::fmax(high, p.y);
    }
    // An amplitude of 0.5 about the starting height of 3 gives 2.5 and 3.5.
    EXPECT_NEAR(low, 2.5f, 0.02f);
    EXPECT_NEAR(high, 3.5f, 0.02f);

    eng::Time::setTimeScale(0);
    const float frozen = object("Bobber").transform().position().y;
    frames(30);
    EXPECT_FLOAT_EQ(object("Bobber").transform().position().y, frozen);
    // Time has to run again before the new base is tested.
    eng::Time::setTimeScale(1);

    // The object is moved while the component is off; enabling it again must take the new height,
    // not return to 3.
    bob->setEnabled(false);
    object("Bobber").transform().setPosition({7, -4, 0});
    bob->setEnabled(true);
    frames(1);
    EXPECT_FLOAT_EQ(bob->tempVal, -4);
    // The phase of the bob is not fixed here, so the height may be anywhere within the amplitude
    // of 0.5, plus a small margin.
    EXPECT_NEAR(object("Bobber").transform().position().y, -4, 0.51f);
    EXPECT_FLOAT_EQ(object("Bobber").transform().position().x, 7);
}

TEST_F(InterfaceEffects, SliderPercentageIsTheTruncatedWholePercent) {
    load([](eng::Scene& s, eng::GameObject& canvas) {
        eng::GameObject& track = scenes::ui::group(s, canvas, "Slider", {});
        auto& slider = track.addComponent<eng::Slider>();
        eng::Text& text = scenes::ui::label(s, canvas, "Percent", {}, "", 40);
        auto& shown = text.gameObject().addComponent<game::GetSliderValueToText>();
        shown.slider = &slider;
        shown.text = &text;
    });
    auto* slider = object("Slider").getComponent<eng::Slider>();
    auto* text = object("Percent").getComponent<eng::Text>();
    // 0.756 is 75.6 percent and 0.009 is 0.9 percent; rounding to nearest would give 76 and 1, so
    // these two cases tell truncation apart.
    const std::pair<float, const char*> cases[] = {{1, "100"}, {0, "0"}, {0.756f, "75"}, {0.5f, "50"}, {0.009f, "0"}};
    for (const auto& [value, expected] : cases) {
        slider->setValue(value);
        frames(1);
        EXPECT_EQ(text->text, expected) << "slider at " << value;
    }
}

TEST_F(InterfaceEffects, FpsStartsHighSettlesAtTheFrameRateAndKeepsRisingWhilePaused) {
    load([](eng::Scene& s, eng::GameObject& canvas) {
        scenes::ui::label(s, canvas, "FPS", {}, "", 40).gameObject().addComponent<game::show_FPS>();
    });
    auto* text = object("FPS").getComponent<eng::Text>();
    frames(1);
    EXPECT_GT(std::stoi(text->text), 300) << "the smoothed time starts from 0";
    seconds(3);
    // A ceiling turns a rate slightly above 60 into 61, hence the tolerance of 1.
    EXPECT_NEAR(std::stoi(text->text), 60, 1) << "the ceiling of a rate a hair above or at 60";
    eng::Time::setTimeScale(0);
    frames(10);
    const int paused = std::stoi(text->text);
    // With time stopped the shown rate climbs: past 60 within 10 frames, and at the cap after 3000
    // more.
    EXPECT_GT(paused, 60);
    frames(3000);
    EXPECT_EQ(std::stoi(text->text), game::show_FPS::kMaxShown) << "a long pause shows the cap, not garbage";
    eng::Time::setTimeScale(1);
}

TEST_F(InterfaceEffects, ShrinkWaitsItsDelayAndResetCallsOffAShrinkStillWaiting) {
    load([](eng::Scene& s, eng::GameObject& canvas) {
        auto& anim = scenes::ui::group(s, canvas, "Control", {}).addComponent<game::UIAnimations>();
        anim.shrink_delay = 0.5f;
        anim.shrink_duration = 0.5f;
    });
    auto* anim = object("Control").getComponent<game::UIAnimations>();
    auto scale = [this] { return object("Control").transform().localScale().x; };
    frames(1);
    anim->Shrink();
    // The shrink runs from 0.5 s to 1.0 s after the call. The checks fall at 0.45 s (waiting),
    // 0.75 s (about half way) and 1.15 s (finished).
    seconds(0.45);
    EXPECT_FLOAT_EQ(scale(), 1) << "still waiting out the delay";
    seconds(0.3);
    EXPECT_GT(scale(), 0.f);
    EXPECT_LT(scale(), 1.f) << "shrinking";
    seconds(0.4);
    EXPECT_FLOAT_EQ(scale(), 0);

    // The first reset follows a finished shrink; the second one below comes 0.2 s into the delay.
    anim->ResetSize();
    frames(2);
    EXPECT_FLOAT_EQ(scale(), 1);
    anim->Shrink();
    seconds(0.2);
    anim->ResetSize(); // while the shrink still waits
    // Longer than the delay and the shrink together, 1 s, so a shrink that was still pending would
    // show by now.
    seconds(1.5);
    EXPECT_FLOAT_EQ(scale(), 1) << "a reset control must not shrink away afterwards";
}

TEST_F(InterfaceEffects, CubeRewardButtonIsTakenOnceAndResetCubeBringsItBack) {
    int collected = 0;
    load([&collected](eng::Scene& s, eng::GameObject& canvas) {
        scenes::addCubeRewardButton(s, canvas, "Reward Cube", {{0.5f, 0.5f}, {0, 0}, {220, 220}},
                                    [&collected] { ++collected; });
    });
    frames(1);
    eng::GameObject& root = object("Reward Cube");
    auto* cube = root.getComponent<game::CubeCollectButton>();
    auto* button = root.getComponent<eng::Button>();
    // Taken once at full size, so both taps land on the same point whatever the first one starts.
    const eng::Vec2 at = screenCentre(root);

    tapAt(at);
    tapAt(at);
    EXPECT_EQ(collected, 1) << "a second tap on a taken cube counts nothing";
    EXPECT_FALSE(button->interactable);
    EXPECT_FALSE(cube->cube_image->activeSelf());
    EXPECT_TRUE(cube->explosion_image->activeSelf());
    seconds(1);
    EXPECT_FLOAT_EQ(root.transform().localScale().x, 0) << "shrunk away";

    cube->ResetCube();
    frames(2);
    EXPECT_TRUE(button->interactable);
    EXPECT_TRUE(cube->cube_image->activeSelf());
    EXPECT_FALSE(cube->explosion_image->activeSelf());
    EXPECT_FLOAT_EQ(root.transform().localScale().x, 1);
    // The count going from 1 to 2 shows that the reset button really takes taps again, not only
    // that it looks restored.
    tapAt(screenCentre(root));
    EXPECT_EQ(collected, 2);
}

} // namespace
