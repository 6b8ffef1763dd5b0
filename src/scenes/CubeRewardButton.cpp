/*
 * Builds a reward cube button from an invisible hit area with two pictures on it, the cube and its
 * burst, of which one shows at a time. The root object carries the button, the shrink animation,
 * the bobbing and the CubeCollectButton, which is given pointers to the other parts and returned
 * to the caller. A press runs through the click handler: it locks the button, swaps cube for
 * burst, starts the shrink and then tells the caller. Nothing here unlocks the button again; that
 * is left to ResetCube.
 */
#include "scenes/CubeRewardButton.h"

#include <cmath>
#include <memory>

#include "effects/ObjectFloat.h"
#include "effects/UIAnimations.h"
#include "platform/core/Scene.h"
#include "scenes/Palette.h"
#include "world/CubeCollectButton.h"

namespace scenes {
namespace {

using eng::Shape;
using eng::Vec2;
namespace p = palette;

constexpr float kBobAmplitude = 10; // canvas units
// At this speed one full bob takes about 2.1 seconds, 2 pi divided by 3.
constexpr float kBobSpeed = 3;      // radians per second
constexpr float kShrinkDelay = 0.35f;
constexpr float kShrinkSeconds = 0.25f;

// Three four-sided faces meet at the origin and make a cube seen from above one corner. They share
// corner points, so moving one corner means changing it in each face that uses it. The glow goes
// in first to lie behind them, the highlight last.
eng::SpritePtr rewardCube() {
    auto s = std::make_shared<eng::Sprite>();
    s->name = "reward cube";
    const eng::Color top = eng::Color::rgb(0xffd98a), left = p::accentWarm, right = eng::Color::rgb(0xd9862b);
    s->shapes.push_back(Shape::glow({0, 0}, 0.55f, p::accentWarm.withAlpha(0.45f)).additive());
    s->shapes.push_back(Shape::polygon({{0, 0.42f}, {0.36f, 0.21f}, {0, 0}, {-0.36f, 0.21f}}, top));
    s->shapes.push_back(Shape::polygon({{-0.36f, 0.21f}, {0, 0}, {0, -0.42f}, {-0.36f, -0.21f}}, left));
    s->shapes.push_back(Shape::polygon({{0.36f, 0.21f}, {0.36f, -0.21f}, {0, -0.42f}, {0, 0}}, right));
    s->shapes.push_back(Shape::polyline({{-0.2f, 0.3f}, {0, 0.19f}}, 0.035f, eng::Color{1, 1, 1, 0.7f}));
    return s;
}

eng::SpritePtr burst() {
    auto s = std::make_shared<eng::Sprite>();
    s->name = "cube burst";
    s->shapes.push_back(Shape::glow({0, 0}, 0.5f, p::accentWarm.withAlpha(0.8f)).additive());
    for (int i = 0; i < 10; ++i) {
        // Ten rays stand 36 degrees apart, turned into radians here. Even ones are long and odd
        // ones short: ray 2 points to 72 degrees and reaches 0.48, ray 3 to 108 degrees and
        // reaches 0.34.
        const float a = 36.f * static_cast<float>(i) * 3.1415927f / 180.f;
        const Vec2 dir{std::cos(a), std::sin(a)};
        const float reach = i % 2 == 0 ? 0.48f : 0.34f;
        s->shapes.push_back(Shape::polyline({dir * 0.12f, dir * reach}, 0.06f, eng::Color::rgb(0xffe3a3))
                                .taper(0.01f, p::accentWarm.withAlpha(0)));
    }
    s->shapes.push_back(Shape::circle({0, 0}, 0.1f, eng::Color{1, 1, 1, 0.9f}));
    return s;
}

eng::GameObject& picture(eng::Scene& scene, eng::GameObject& parent, const char* name, eng::SpritePtr sprite) {
    eng::Image& img = ui::panel(scene, parent, name, {{0.5f, 0.5f}, {}, {0, 0}}, {1, 1, 1, 1}, 0);
    // The panel is made with zero size, then stretched to fill its parent, so the picture follows
    // the size given in the button's place.
    img.gameObject().getComponent<eng::UiRect>()->stretch();
    img.sprite = std::move(sprite);
    img.preserveAspect = true;
    // The picture covers the button, so it must let taps through to the hit area.
    img.raycastTarget = false;
    return img.gameObject();
}

} // namespace

game::CubeCollectButton& addCubeRewardButton(eng::Scene& scene, eng::GameObject& parent, const std::string& name,
                                             const ui::Place& place, std::function<void()> onCollect) {
    scene.beginConstruction();
    // The button's own graphic is an invisible hit area; the pictures draw the cube.
    eng::Image& face = ui::panel(scene, parent, name, place, {1, 1, 1, 0}, 0);
    eng::GameObject& root = face.gameObject();
    auto& button = root.addComponent<eng::Button>();
    button.tintChildren = false; // the burst shows while the button is not interactable
    auto& shrink = root.addComponent<game::UIAnimations>();
    shrink.shrink_delay = kShrinkDelay;
    shrink.shrink_duration = kShrinkSeconds;
    auto& bob = root.addComponent<game::ObjectFloat>();
    bob.amplitude = kBobAmplitude;
    bob.speed = kBobSpeed;
    bob.random_offset = true;

    // The fields below are wired before endConstruction; new parts should be attached inside the
    // same bracket.
    auto& cube = root.addComponent<game::CubeCollectButton>();
    cube.cube_image = &picture(scene, root, "Cube Image", rewardCube());
    eng::GameObject& flash = picture(scene, root, "Explosion Image", burst());
    flash.setActive(false);
    cube.explosion_image = &flash;
    cube.uianimations = &shrink;
    cube.objectfloat = &bob;

    // The press: taken once, the cube bursts and the button shrinks away.
    // The bob runs on, so ResetCube finds it at its base and the row stays level.
    eng::Button* self = &button;
    game::CubeCollectButton* reward = &cube;
    // The button is locked first and onCollect runs last, so the caller's code finds the cube
    // already taken. The raw pointers are to components on the button's own object. An empty
    // onCollect is allowed and skipped.
    button.onClick.add([self, reward, onCollect = std::move(onCollect)] {
        self->interactable = false;
        if (reward->cube_image) reward->cube_image->setActive(false);
        if (reward->explosion_image) reward->explosion_image->setActive(true);
        if (reward->uianimations) reward->uianimations->Shrink();
        if (onCollect) onCollect();
    });
    scene.endConstruction();
    return cube;
}

} // namespace scenes
