/*
 * Creates the sky gradient and, in front of it, the layers of stars. Each layer is filled from its
 * own tuning entry plus a few values shared by all of them. Given a rocket start, a layer is
 * placed there and gets a Parallax with a block to follow the rocket; without one it stays at the
 * origin and has neither.
 */
#include "scenes/SpaceBackdrop.h"

#include "effects/Parallax.h"
#include "effects/ParallaxBlock.h"
#include "effects/SkyGradient.h"
#include "effects/StarTiles.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "scenes/DrawLayers.h"
#include "scenes/tuning/BackdropTuning.h"

namespace scenes {
namespace {

// Far behind the world, far layers first.

void addFollowing(eng::Scene& scene, eng::GameObject& layer, const tuning::StarLayerTuning& t, eng::Vec3 start) {
    const float tile = static_cast<float>(t.tileSize);
    eng::GameObject& zone = scene.createObject(std::string(t.name) + " Block", &layer.transform());
    zone.addComponent<eng::Rigidbody2D>().setBodyType(eng::BodyType::Kinematic); // carried by the layer
    auto& box = zone.addComponent<eng::BoxCollider2D>();
    box.setSize({tile, tile});
    // Only detects overlaps; a solid box of this size would push the rocket about.
    box.setTrigger(true);
    auto& block = zone.addComponent<game::ParallaxBlock>();

    auto& parallax = layer.addComponent<game::Parallax>();
    parallax.block = &block;
    parallax.speed = t.speed;
    parallax.image_size = t.tileSize;
    parallax.rocket_origin = start; // no jolt on the first frame
}

} // namespace

eng::GameObject& addStarLayer(eng::Scene& scene, const tuning::StarLayerTuning& l,
                              std::optional<eng::Vec3> rocketStart) {
    const auto& t = tuning::backdrop;
    // Begin and end must stay paired. When addSpaceBackdrop calls this function, the pair is
    // nested inside its own.
    scene.beginConstruction();
    eng::GameObject& layer = scene.createObject(l.name);
    // Only x and y are taken from the rocket: a start of (3, 8, -5) puts the layer at (3, 8, 0).
    layer.transform().setPosition(rocketStart ? eng::Vec3{rocketStart->x, rocketStart->y, 0} : eng::Vec3{});
    auto& picture = layer.addComponent<game::StarTiles>();
    picture.tileSize = static_cast<float>(l.tileSize);
    picture.tilesAcross = t.tilesAcross;
    picture.stars = l.stars;
    picture.minRadius = l.minRadius;
    picture.maxRadius = l.maxRadius;
    picture.minBrightness = l.minBrightness;
    picture.maxBrightness = l.maxBrightness;
    picture.brightShare = l.brightShare;
    picture.starColor = t.starColor;
    picture.glows = l.glows;
    picture.glowRadius = l.glowRadius;
    picture.glowColors.assign(std::begin(t.nebula), std::end(t.nebula));
    picture.seed = l.seed;
    if (rocketStart) addFollowing(scene, layer, l, *rocketStart);
    scene.endConstruction();
    return layer;
}

void addSpaceBackdrop(eng::Scene& scene, std::optional<eng::Vec3> rocketStart) {
    const auto& t = tuning::backdrop;
    scene.beginConstruction();
    eng::GameObject& sky = scene.createObject("Sky");
    sky.setLayer(drawLayer::sky);
    auto& gradient = sky.addComponent<game::SkyGradient>();
    gradient.top = t.skyTop;
    gradient.bottom = t.skyBottom;

    int depth = 1;
    // Depth starts at 1, so the first entry is drawn just above the sky and each later one a step
    // nearer. The order of the tuning list is therefore the drawing order, far layers first.
    for (const tuning::StarLayerTuning& l : t.layers)
        addStarLayer(scene, l, rocketStart).setLayer(drawLayer::sky + depth++);
    scene.endConstruction();
}

} // namespace scenes
