// Every placement can be landed on: over a thousand runs of the real world
// (its tuning, templates and launch pad), completing each platform in turn
// without flying, the room above a new platform's landing zone holds nothing
// of the launch pad, the platform it was placed around, a planet or a moon's
// orbit, and the new platform leaves the same room above the old one; no
// planet, moon's path or deck stands on the deck of another.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "../persistence/ScratchDirectory.h"
#include "flow/GameManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/storage/DataDirectory.h"
#include "rocket/Player.h"
#include "scenes/WorldScene.h"
#include "world/Moon.h"
#include "world/Platform.h"
#include "world/PlatformManager.h"

namespace {

constexpr int kRuns = 1000;
constexpr int kLandings = 14; // up to the third planet system
// The room a rocket needs above a landing zone's floor: a little wider than
// the zone, two rocket lengths high.
constexpr float kHalfWidth = 2.0f, kHeight = 4.5f;
constexpr float kMoonClearance = 0.3f; // beyond a moon's body

struct World {
    testing_support::ScratchDirectory dir;
    eng::Engine engine;
    World() {
        eng::DataDirectory::set(dir.path());
        eng::Log::setEcho(false);
        engine.registerScene("World", [](eng::Scene& s) {
            scenes::GameSceneParts parts;
            parts.gameManagerObject = &s.createObject("GameManager");
            parts.gameManager = &parts.gameManagerObject->addComponent<game::GameManager>();
            eng::GameObject& spawn = s.createObject("Rocket Spawn");
            spawn.transform().setPosition({0, 0.7f, 0});
            parts.gameManager->spawn = &spawn;
            parts.rocket = &s.createObject("Rocket");
            parts.rocket->setTag("Player");
            parts.rocket->transform().setPosition(spawn.transform().position());
            parts.player = &parts.rocket->addComponent<game::Player>();
            scenes::addWorld(s, parts);
        });
    }
    ~World() {
        engine.scene().clearForLoad();
        eng::DataDirectory::reset();
        eng::Log::setEcho(true);
    }
};

std::vector<const eng::Transform*> below(const eng::GameObject& root) {
    std::vector<const eng::Transform*> out{&root.transform()};
    for (size_t i = 0; i < out.size(); ++i)
        for (const eng::Transform* c : out[i]->children())
            if (c->gameObject().activeSelf()) out.push_back(c);
    return out;
}

// What of a root stands in the way: its solid colliders (with a circle
// around each, to skip the exact test far from it) and its moons' orbits.
struct Occupants {
    struct Solid {
        const eng::Collider* collider;
        eng::Vec2 centre;
        float reach;
    };
    struct Orbit {
        eng::Vec2 centre;
        float radius, body;
    };
    std::vector<Solid> solids;
    std::vector<Orbit> orbits;

    explicit Occupants(const eng::GameObject& root) {
        for (const eng::Transform* t : below(root)) {
            const eng::GameObject& o = t->gameObject();
            auto* circle = o.getComponent<eng::CircleCollider2D>();
            auto* box = o.getComponent<eng::BoxCollider2D>();
            if (o.getComponent<game::Moon>()) {
                eng::Vec2 centre = root.transform().position().xy();
                orbits.push_back({centre, (t->position().xy() - centre).length(), circle->radius()});
                continue;
            }
            if (circle && !circle->isTrigger())
                solids.push_back({circle, t->transformPoint(circle->offset()), circle->radius()});
            if (box && !box->isTrigger())
                solids.push_back({box, t->transformPoint(box->offset()), box->size().length() * 0.5f});
        }
    }
    // Only what comes within `radius` of `centre`.
    Occupants near(eng::Vec2 centre, float radius) const {
        Occupants out;
        for (const Solid& s : solids)
            if ((s.centre - centre).length() <= s.reach + radius) out.solids.push_back(s);
        for (const Orbit& o : orbits)
            if (std::abs((o.centre - centre).length() - o.radius) <= o.body + kMoonClearance + radius)
                out.orbits.push_back(o);
        return out;
    }
    bool at(eng::Vec2 p) const {
        for (const Solid& s : solids)
            if ((p - s.centre).length() <= s.reach + 0.01f && s.collider->overlapPoint(p)) return true;
        for (const Orbit& o : orbits)
            if (std::abs((p - o.centre).length() - o.radius) < o.body + kMoonClearance) return true;
        return false;
    }

private:
    Occupants() = default;
};

// The first point of the room above one of `root`'s landing zones where
// `other` stands, if any.
bool roomBlocked(const eng::GameObject& root, const eng::GameObject& other, eng::Vec2& where) {
    const Occupants occupants(other);
    for (const eng::Transform* t : below(root)) {
        auto* zone = t->gameObject().getComponent<eng::BoxCollider2D>();
        if (t->gameObject().name() != "Field" || !zone) continue;
        eng::Vec2 floor = t->position().xy() + zone->offset() - eng::Vec2{0, zone->size().y * 0.5f};
        const eng::Vec2 middle = floor + eng::Vec2{0, kHeight * 0.5f};
        const Occupants close = occupants.near(middle, eng::Vec2{kHalfWidth, kHeight * 0.5f}.length());
        if (close.solids.empty() && close.orbits.empty()) continue;
        for (float x = -kHalfWidth; x <= kHalfWidth; x += 0.5f)
            for (float y = 0.1f; y <= kHeight; y += 0.3f)
                if (close.at(floor + eng::Vec2{x, y})) {
                    where = floor + eng::Vec2{x, y};
                    return true;
                }
    }
    return false;
}

// The first point of one of `other`'s decks (its solid boxes) where `fresh`
// stands: its own decks, a planet, or a moon's path.
bool deckHit(const eng::GameObject& other, const eng::GameObject& fresh, eng::Vec2& where) {
    const Occupants occupants(fresh);
    for (const eng::Transform* t : below(other)) {
        auto* deck = t->gameObject().getComponent<eng::BoxCollider2D>();
        if (!deck || deck->isTrigger()) continue;
        const eng::Vec2 centre = t->transformPoint(deck->offset()), half = deck->size() * 0.5f;
        const Occupants close = occupants.near(centre, half.length());
        if (close.solids.empty() && close.orbits.empty()) continue;
        for (float x = -half.x; x <= half.x; x += 0.25f)
            for (float y = -half.y; y <= half.y; y += 0.25f)
                if (close.at(centre + eng::Vec2{x, y})) {
                    where = centre + eng::Vec2{x, y};
                    return true;
                }
    }
    return false;
}

} // namespace

TEST(PlacementClearance, NoPlatformIsPlacedWhereItCannotBeLandedOnOrBlocksTheOneItLeaves) {
    World world;
    eng::Engine& engine = world.engine;
    std::vector<std::string> faults;
    int placements = 0;
    for (int seed = 1; seed <= kRuns && faults.size() < 20; ++seed) {
        engine.random().seed(static_cast<std::uint64_t>(seed));
        engine.loadSceneNow("World");
        engine.frame(1.0 / 60.0);
        eng::Scene& s = engine.scene();
        auto* pm = s.findObjectOfType<game::PlatformManager>();
        auto* gm = s.findObjectOfType<game::GameManager>();
        eng::GameObject* launchPad = s.find("Launch Platform");
        eng::GameObject* rocket = s.find("Rocket");
        ASSERT_TRUE(pm && gm && launchPad && rocket);

        for (int score = 0; score <= kLandings; ++score) {
            ++placements;
            eng::GameObject& fresh = *pm->platforms.back();
            std::vector<const eng::GameObject*> around{launchPad};
            if (pm->platforms.size() >= 2) around.push_back(pm->platforms[pm->platforms.size() - 2].get());
            for (const eng::GameObject* other : around) {
                eng::Vec2 at;
                const char* what = nullptr;
                if (roomBlocked(fresh, *other, at))
                    what = "its approach is blocked by ";
                else if (roomBlocked(*other, fresh, at))
                    what = "it blocks the approach of ";
                else if (deckHit(*other, fresh, at) || deckHit(fresh, *other, at))
                    what = "it stands on the deck of ";
                if (!what) continue;
                std::ostringstream line;
                line << "seed " << seed << ", platform placed at score " << score << ": " << what << other->name()
                     << " at (" << at.x << ", " << at.y << ")";
                faults.push_back(line.str());
            }
            if (score == kLandings) break;
            // Land on it: the rocket rests on its spawn point and the platform completes.
            game::Platform* platform = game::platformOfRoot(fresh);
            ASSERT_TRUE(platform);
            if (eng::Transform* point = pm->FindNextPlatformSpawnPoint())
                rocket->transform().setPosition(point->position());
            platform->complete = true;
            gm->AddScore(1);
            pm->SpawnPlatform(fresh.transform().position());
            engine.frame(1.0 / 60.0);
        }
    }
    EXPECT_EQ(placements, kRuns * (kLandings + 1));
    std::string list;
    for (const std::string& f : faults)
        list += f + "\n";
    EXPECT_TRUE(faults.empty()) << list;
}
