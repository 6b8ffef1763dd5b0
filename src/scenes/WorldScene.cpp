/*
 * Puts together the world of the Game scene and defines the templates for its platforms, planets,
 * cubes and way-finder marks. addWorld creates the launch pad, the landing grade and the manager
 * objects directly, while platforms, planets and cubes are handed to their managers as builders to
 * run later. Shapes and light indices come from scenes::art and most numbers from tuning::world;
 * the code here joins them with colliders and game components. For a platform, buildPlatformCore
 * supplies the behaviour and addLook the appearance, so one core serves both the free platforms
 * and the planet's pad.
 */
#include "scenes/WorldScene.h"

#include <string>

#include "flow/GameManager.h"
#include "hazards/SelfDestruct.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/fx/Animator.h"
#include "platform/fx/TrailRenderer.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/ShapeRenderer.h"
#include "platform/render/TextRenderer.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"
#include "rocket/PlayerLandingScore.h"
#include "scenes/AdsScene.h"
#include "scenes/DrawLayers.h"
#include "scenes/Palette.h"
#include "scenes/RocketTemplate.h"
#include "scenes/UiKit.h"
#include "scenes/WorldSceneArt.h"
#include "scenes/tuning/AdsTuning.h"
#include "scenes/tuning/WorldTuning.h"
#include "world/Cube.h"
#include "world/CubeManager.h"
#include "world/Field.h"
#include "world/GradeFlash.h"
#include "world/IndicatorManager.h"
#include "world/Moon.h"
#include "world/PlanetSystem.h"
#include "world/Platform.h"
#include "world/PlatformLook.h"
#include "world/PlatformManager.h"
#include "world/PlatformToucher.h"

namespace scenes {
namespace {

using eng::Vec2;
using eng::Vec3;
namespace p = palette;

// The child copies its parent's layer at this moment, so a parent must have its layer before
// children are created under it; changing the parent's layer later is not passed on here.
eng::GameObject& child(eng::GameObject& parent, const std::string& name, Vec2 local = {}) {
    eng::GameObject& o = parent.scene().createObject(name, &parent.transform());
    o.transform().setLocalPosition({local.x, local.y, 0});
    o.setLayer(parent.layer());
    return o;
}

// The sorting orders used on a platform stack its parts: art 0, checked glow 1, shop sign 2, shop
// caption 3.
eng::ShapeRenderer& shapes(eng::GameObject& o, std::vector<eng::Shape> list, int sortingOrder = 0) {
    auto& r = o.addComponent<eng::ShapeRenderer>();
    r.shapes = std::move(list);
    r.sortingOrder = sortingOrder;
    return r;
}

// The look of a platform with its landing lights and its completed state.
void addLook(eng::GameObject& look, art::PlatformArt art) {
    // The shapes move into the renderer and the light indices into PlatformLook. The indices refer
    // to positions in that same list, so it must keep its order.
    auto& renderer = shapes(look, std::move(art.shapes));
    auto& animator = look.addComponent<eng::Animator>();
    eng::GameObject& glow = child(look, "Checked Glow");
    shapes(glow, art::checkedGlow(), 1);
    auto& l = look.addComponent<game::PlatformLook>();
    l.art = &renderer;
    l.lights = std::move(art.lights);
    l.lightColor = art.lightColor;
    l.checkedColor = p::accent;
    l.checkedGlow = &glow;
    l.animator = &animator;
    l.pulseSpeed = tuning::world.lightPulseSpeed;
    l.blendSeconds = tuning::world.lightBlendSeconds;
}

// What every landing platform carries: the Platform, its solid deck, the
// landing zone, the cube and respawn point, and the shop sign.
void buildPlatformCore(eng::GameObject& root) {
    const auto& t = tuning::world;
    // Set first, because child() copies the layer to everything created below.
    root.setLayer(drawLayer::platform);
    auto& platform = root.addComponent<game::Platform>();
    platform.indicator_prefab = indicatorTemplate();
    platform.indicator_arrow_prefab = indicatorArrowTemplate();
    platform.sponsor_spaceship_prefab = sponsorShipTemplate();
    platform.indicator_distance_offset = tuning::world.indicator_distance_offset;
    platform.sponsor_spaceship_distance = t.sponsor_spaceship_distance;

    eng::GameObject& body = child(root, "PlatformBody");
    // The collider and the drawn slab both use kDeckSize, so the rocket lands on what the player
    // sees.
    auto& deck = body.addComponent<eng::BoxCollider2D>();
    deck.setSize(art::kDeckSize);
    deck.setFriction(t.deckFriction);
    body.addComponent<game::PlatformToucher>();

    const float top = art::kDeckSize.y * 0.5f;
    // The zone is centred half its height above the deck's top, so its lower edge rests on the
    // deck: with the top at 0.25 and a height of 2 it reaches from 0.25 to 2.25. As a trigger it
    // reports contact without blocking the rocket.
    eng::GameObject& field = child(root, "Field", {0, top + t.fieldHeight * 0.5f});
    auto& zone = field.addComponent<eng::BoxCollider2D>();
    zone.setSize({t.fieldWidth, t.fieldHeight});
    zone.setTrigger(true);
    field.addComponent<game::Field>();

    // One foot height above the deck's top, so a rocket placed at this point stands with its feet
    // on the deck.
    child(root, "CubeSpawnPoint", {0, top + kRocketFootHeight});

    eng::GameObject& shop = child(root, "ShopMarker");
    shapes(shop, art::shopSign(), 2);
    eng::GameObject& caption = child(shop, "ShopCaption", art::kShopCaptionAt);
    auto& text = caption.addComponent<eng::TextRenderer>();
    text.text = "SHOP";
    text.fontSize = art::kShopCaptionSize;
    text.color = p::accentWarm;
    text.sortingOrder = 3;
    shop.setActive(false); // the platform's look shows it on shop platforms
}

// Built by hand instead of through buildPlatformCore: the pad has a solid deck, a PlatformToucher
// and a look with lights, but no Platform component, cube point or shop sign.
void addLaunchPad(eng::Scene& scene, Vec3 spawnAt) {
    const auto& t = tuning::world;
    const Vec2 size{t.launchPadWidth, t.launchPadThickness};
    eng::GameObject& pad = scene.createObject("Launch Platform");
    pad.setTag("Platform"); // present at the start: the rocket's gear stays down on it
    pad.setLayer(drawLayer::platform);
    // Works down from the spawn point: subtracting the foot height gives the deck's top,
    // subtracting half the thickness gives its centre. With a spawn at y 0, a foot height of 0.8
    // and a thickness of 0.4, the centre is at -1.
    pad.transform().setPosition({spawnAt.x, spawnAt.y - kRocketFootHeight - size.y * 0.5f, 0});
    auto& deck = pad.addComponent<eng::BoxCollider2D>();
    deck.setSize(size);
    deck.setFriction(t.deckFriction);
    pad.addComponent<game::PlatformToucher>();
    art::PlatformArt look = art::launchPad(size);
    auto& renderer = shapes(pad, std::move(look.shapes));
    auto& l = pad.addComponent<game::PlatformLook>();
    l.art = &renderer;
    l.lights = std::move(look.lights);
    l.lightColor = look.lightColor;
    // The same colour as the normal lights, so a blend between the two states shows no change. No
    // checked glow or animator is assigned here either.
    l.checkedColor = look.lightColor;
    l.pulseSpeed = t.lightPulseSpeed;
    l.blendSeconds = t.lightBlendSeconds;
    // An empty object at the height where other platforms have their landing zone; it gets no
    // collider and no Field component.
    child(pad, "Field", {0, size.y * 0.5f + t.fieldHeight * 0.5f});

    eng::GameObject& tower = child(pad, "Launch Tower", {t.launchMastX, size.y * 0.5f});
    shapes(tower, art::launchTower());
}

// `index` must be 0 to 4: it picks both the tuning entry and the slot in the PlanetSystem. The
// moon starts orbitRadius away from the root, where the planet's centre lies, turned by its
// startAngle.
void addMoon(eng::GameObject& root, int index, game::PlanetSystem& system) {
    const auto& t = tuning::world;
    const tuning::MoonTuning& m = t.moons[index];
    Vec2 at = Vec2{m.orbitRadius, 0}.rotated(m.startAngle);
    eng::GameObject& moon = child(root, "Moon " + std::to_string(index + 1), at);
    // Replaces the layer that child() copied from the root.
    moon.setLayer(drawLayer::moon);
    auto& body = moon.addComponent<eng::Rigidbody2D>();
    body.setBodyType(eng::BodyType::Kinematic); // moved by code every step
    moon.addComponent<eng::CircleCollider2D>().setRadius(m.radius);

    auto& trail = moon.addComponent<eng::TrailRenderer>();
    trail.time = t.moonTrailTime;
    art::moonTrail(trail, m.radius);
    shapes(moon, art::moon(m.radius));

    auto& c = moon.addComponent<game::Moon>();
    c.speed = m.speed;
    // The warm-up speed is a multiple of the moon's own, so the moons keep their proportions: with
    // a factor of 3, speeds of 20 and 40 become 60 and 120.
    c.speed_warmup = m.speed * t.moonSpeedWarmupFactor;
    c.trail_time_warmup = t.moonTrailTimeWarmup;
    c.lerp_duration = t.moonLerpDuration;

    // Lets an index reach the numbered fields: index 0 fills moon1 with the object named "Moon 1".
    eng::Ref<eng::GameObject>* slots[] = {&system.moon1, &system.moon2, &system.moon3, &system.moon4, &system.moon5};
    *slots[index] = &moon;
}

// parts.rocket must not be null; addWorld checks it before calling. Without a canvas the rocket
// still gets its grading component, only without label and flash.
game::PlayerLandingScore& addLandingScore(eng::Scene& scene, GameSceneParts& parts) {
    const auto& t = tuning::world;
    auto& grade = parts.rocket->addComponent<game::PlayerLandingScore>();
    grade.landing_time_best = t.landing_time_best;
    grade.landing_time_worst = t.landing_time_worst;
    grade.rotation_best = t.rotation_best;
    grade.rotation_worst = t.rotation_worst;
    if (parts.uiCanvas) {
        eng::Text& label =
            ui::label(scene, *parts.uiCanvas, "Landing Score",
                      {{0.5f, 1}, {0, art::kGradeLabelTop}, art::kGradeLabelSize}, "", art::kGradeFontSize, p::accent);
        auto& flash = label.gameObject().addComponent<game::GradeFlash>();
        flash.label = &label;
        // The word is a child of the label, so it moves and scales with it. Anchored to the
        // label's top edge, 50 up and 80 high, it covers the space from 10 to 90 units above that
        // edge.
        flash.word = &ui::label(scene, label.gameObject(), "Landing Grade Word", {{0.5f, 1}, {0, 50}, {600, 80}}, "",
                                64, p::accent);
        flash.grader = &grade;
        flash.good = p::accent;
        flash.fair = p::accentWarm;
        flash.poor = p::danger;
        flash.holdSeconds = t.gradeHoldSeconds;
        flash.fadeSeconds = t.gradeFadeSeconds;
        flash.popScale = t.gradePopScale;
        grade.text = &label;
    }
    return grade;
}

} // namespace

// A text laid out by a UiRect, so it needs a place under a canvas, whereas the arrow template
// draws shapes in the world. It sets the style only; the wording has to be filled in by whoever
// creates the label.
eng::Template indicatorTemplate() {
    return {"Indicator", [](eng::GameObject& root) {
                auto& rect = root.addComponent<eng::UiRect>();
                rect.size = art::kIndicatorLabelSize;
                auto& text = root.addComponent<eng::Text>();
                text.fontSize = art::kIndicatorFontSize;
                text.color = p::accentWarm;
                text.shadowColor = p::shadow;
                text.shadowOffset = art::kIndicatorShadowOffset;
                root.addComponent<game::SelfDestruct>();
            }};
}

eng::Template indicatorArrowTemplate() {
    return {"Indicator Arrow", [](eng::GameObject& root) {
                root.setLayer(drawLayer::wayFinderArrow);
                shapes(root, art::arrow());
                root.addComponent<game::SelfDestruct>();
            }};
}

// Colliders, landing zone and markers without any deck art; the look comes from one of the variant
// templates.
eng::Template platformBaseTemplate() { return {"Platform", buildPlatformCore}; }

eng::Template platformVariantTemplate(int variant) {
    static const char* names[] = {"Platform Look Classic", "Platform Look Rock", "Platform Look Crystal",
                                  "Platform Look Station"};
    // The mask keeps the name lookup inside the four entries. `variant` is captured by value
    // because the builder can run after this call has returned.
    return {names[variant & 3], [variant](eng::GameObject& root) {
                root.setLayer(drawLayer::platform);
                addLook(root, art::platformVariant(variant));
            }};
}

eng::Template planetSystemTemplate() {
    return {"Planet System", [](eng::GameObject& root) {
                const auto& t = tuning::world;
                root.setTag("Planet");
                auto& system = root.addComponent<game::PlanetSystem>();

                eng::GameObject& planet = child(root, "PlanetBody");
                planet.setLayer(drawLayer::planet);
                // Rock, not a platform body: asteroids bounce off it (only decks and moons burst them).
                planet.addComponent<eng::CircleCollider2D>().setRadius(t.planetRadius);
                // The palette is picked inside the builder, so each run makes its own choice. The
                // art takes the same radius as the collider, which keeps the visible edge and the
                // solid one together.
                shapes(planet, art::planet(t.planetRadius,
                                           art::planetPalette(eng::Random::shared().range(0, art::kPlanetPalettes))));

                // The pad goes through buildPlatformCore before its look is attached, because that
                // sets the layer which the look's object then inherits. Its centre lies
                // planetPadHeight above the planet's top.
                eng::GameObject& pad = child(root, "PlanetPlatform", {0, t.planetRadius + t.planetPadHeight});
                buildPlatformCore(pad);
                addLook(child(pad, "Planet Pad Look"), art::planetPad(t.planetRadius));

                // Five, to match the moon slots in addMoon.
                for (int i = 0; i < 5; ++i)
                    addMoon(root, i, system);
            }};
}

eng::Template cubeTemplate() {
    return {"Cube", [](eng::GameObject& root) {
                root.setLayer(drawLayer::cube);
                auto& trigger = root.addComponent<eng::CircleCollider2D>();
                trigger.setRadius(tuning::world.cubePickupRadius);
                // A trigger, so touching a cube does not push the rocket. The pickup radius is
                // tuned separately from the drawn size.
                trigger.setTrigger(true);
                root.addComponent<game::Cube>();
                shapes(root, art::cube());
            }};
}

void addWorld(eng::Scene& scene, GameSceneParts& parts) {
    const auto& t = tuning::world;
    // Either the manager or its spawn may be missing; the launch pad then goes to the origin and
    // PlatformManager receives a null spawn.
    eng::GameObject* spawn = parts.gameManager ? parts.gameManager->spawn.get() : nullptr;
    addLaunchPad(scene, spawn ? spawn->transform().position() : Vec3{});

    if (parts.gameManagerObject) {
        auto& indicators = parts.gameManagerObject->addComponent<game::IndicatorManager>();
        indicators.indicator_distance = t.indicator_distance;
        indicators.indicator_arrow_distance_further = t.indicator_arrow_distance_further;
        indicators.indicator_arrow_distance_closer = t.indicator_arrow_distance_closer;
        indicators.indicator_distance_vertical = t.indicator_distance_vertical;
        indicators.indicator_margin = {t.indicator_margin_x, t.indicator_margin_y};
    }
    if (parts.rocket) addLandingScore(scene, parts);

    // The cube manager is created ahead of the platform manager, which is given a pointer to it
    // below.
    eng::GameObject& cubeGroup = scene.createObject("CubeGroup");
    auto& cubes = scene.createObject("CubeManager").addComponent<game::CubeManager>();
    cubes.cubeGroup = &cubeGroup;
    cubes.cube = cubeTemplate();
    cubes.chanceToSpawn = t.cubeChanceToSpawn;

    eng::GameObject& platformGroup = scene.createObject("PlatformGroup");
    auto& pm = scene.createObject("PlatformManager").addComponent<game::PlatformManager>();
    pm.gamemanager = parts.gameManager;
    pm.platform_base = platformBaseTemplate();
    // The fields count from 1 but variants and weights from 0, so platform_variant_1 is variant 0
    // with variantWeights[0].
    pm.platform_variant_1 = platformVariantTemplate(0);
    pm.platform_variant_2 = platformVariantTemplate(1);
    pm.platform_variant_3 = platformVariantTemplate(2);
    pm.platform_variant_4 = platformVariantTemplate(3);
    pm.platform_variant_1_weight = t.variantWeights[0];
    pm.platform_variant_2_weight = t.variantWeights[1];
    pm.platform_variant_3_weight = t.variantWeights[2];
    pm.platform_variant_4_weight = t.variantWeights[3];
    pm.planetSystem = planetSystemTemplate();
    pm.platformGroup = &platformGroup;
    pm.spawn = spawn;
    pm.cubeManager = &cubes;
    pm.planetSpawnOnScore = t.planetSpawnOnScore;
    pm.chanceToSpawnUp = t.chanceToSpawnUp;
    // The tiers are an array in the tuning but numbered fields in the manager. These pointer
    // tables join the two: tiers[0] fills score_value_1, distance_value_1 and offset_value_1.
    std::int32_t* scores[] = {&pm.score_value_1, &pm.score_value_2, &pm.score_value_3, &pm.score_value_4};
    std::int32_t* distances[] = {&pm.distance_value_1, &pm.distance_value_2, &pm.distance_value_3,
                                 &pm.distance_value_4};
    std::int32_t* offsets[] = {&pm.offset_value_1, &pm.offset_value_2, &pm.offset_value_3, &pm.offset_value_4};
    for (int i = 0; i < 4; ++i) {
        *scores[i] = t.tiers[i].score_value;
        *distances[i] = t.tiers[i].distance;
        *offsets[i] = t.tiers[i].offset;
    }
    pm.planetMinRadius = t.planetMinRadius;
    pm.planetMaxRadius = t.planetMaxRadius;
    pm.minRangeFromSpawn = t.minRangeFromSpawn;
    // Filled by position, so the order here must match the members of `clearance`.
    pm.clearance = {t.approachHeight, t.approachMargin, t.clearanceGap};

    // Completes the links: the platform manager already points to the GameManager, and now the
    // scene parts and the GameManager point back to it.
    parts.platformManager = &pm;
    if (parts.gameManager) parts.gameManager->platformManager = &pm;
}

} // namespace scenes
