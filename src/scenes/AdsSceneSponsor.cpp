#include "ads/SponsorShip.h"
#include "hazards/SelfDestruct.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/ShapeRenderer.h"
#include "scenes/AdsScene.h"
#include "scenes/DrawLayers.h"
#include "scenes/Palette.h"
#include "scenes/tuning/AdsTuning.h"

namespace scenes {
namespace {

using eng::Color;
using eng::Shape;
namespace p = palette;

// A small saucer with a glass dome, a rim of lights and a pennant with the
// sponsor's star: it never turns, so it is drawn level.
std::vector<Shape> saucer() {
    std::vector<Shape> s;
    s.push_back(Shape::glow({0, -0.05f}, 1.0f, p::windowBlue.withAlpha(0.22f)).additive());
    s.push_back(Shape::ellipse({0, 0.16f}, {0.3f, 0.28f}, p::windowBlue.withAlpha(0.9f)));
    s.push_back(Shape::ellipse({-0.08f, 0.26f}, {0.09f, 0.07f}, Color{1, 1, 1, 0.7f}));
    s.push_back(Shape::ellipse({0, -0.02f}, {0.66f, 0.18f}, p::hullShade));
    s.push_back(Shape::ellipse({0, 0.02f}, {0.64f, 0.13f}, p::hull));
    s.push_back(Shape::ellipse({0, -0.14f}, {0.32f, 0.07f}, p::metal));
    for (int i = 0; i < 5; ++i) {
        const float x = -0.44f + 0.22f * static_cast<float>(i);
        s.push_back(Shape::glow({x, -0.01f}, 0.12f, p::accentWarm).additive());
        s.push_back(Shape::circle({x, -0.01f}, 0.035f, p::accentWarm));
    }
    // Mast and pennant.
    s.push_back(Shape::rect({0.0f, 0.56f}, {0.025f, 0.26f}, p::metal));
    s.push_back(Shape::polygon({{0.01f, 0.68f}, {0.36f, 0.6f}, {0.01f, 0.52f}}, p::accentWarm));
    s.push_back(Shape::circle({0.12f, 0.6f}, 0.03f, p::textLight));
    return s;
}

} // namespace

eng::Template sponsorShipTemplate() {
    return {"SponsorShip", [](eng::GameObject& root) {
                const auto& t = tuning::ads;
                root.setLayer(drawLayer::sponsorShip);
                // Moved by code every frame: a kinematic body, and a sensor so it
                // never knocks the rocket or the asteroids about.
                root.addComponent<eng::Rigidbody2D>().setBodyType(eng::BodyType::Kinematic);
                auto& shape = root.addComponent<eng::CircleCollider2D>();
                shape.setRadius(t.sponsorColliderRadius);
                shape.setTrigger(true);
                auto& look = root.addComponent<eng::ShapeRenderer>();
                look.shapes = saucer();
                look.sortingOrder = 1;
                root.addComponent<game::SponsorShip>().rotation_speed = t.sponsorRotationSpeed;
                root.addComponent<game::SelfDestruct>();
            }};
}

} // namespace scenes
