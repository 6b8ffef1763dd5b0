/*
 * Moves the layer in two steps per update: first by a share of the rocket's motion, then by a
 * whole tile if the block asks for it. Without a block it just follows.
 */
#include "effects/Parallax.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "effects/ParallaxBlock.h"
#include "platform/core/Scene.h"

namespace game {

void Parallax::start() {
    rocket = scene().findWithTag("Player");
    // The first update measures from the configured origin: with the origin at 0, the rocket at x
    // 10 and a speed of 0.5, the layer moves 5.
    rocket_old = rocket_origin;
    if (rocket) rocket_origin = rocket->transform().position();
    rocket_shift = rocket ? rocket->transform().position() - rocket_origin : eng::Vec3{};
}

void Parallax::update(float) {
    if (!rocket) rocket = scene().findWithTag("Player");
    eng::Transform& layer = transform();
    if (eng::GameObject* r = rocket.get()) {
        const eng::Vec3 at = r->transform().position();
        const eng::Vec3 here = layer.position();
        delta_shift = {at.x - here.x, at.y - here.y};
        rocket_shift = (at - rocket_old) * speed;
        rocket_old = at;
        layer.setPosition({here.x + rocket_shift.x, here.y + rocket_shift.y, here.z});
    }
    const ParallaxBlock* area = block.get();
    // The flag is not cleared here; the block resets it when the rocket is reported in its zone.
    if (!area || !area->need_to_shift) return;
    const float tile = static_cast<float>(image_size);
    eng::Vec3 p = layer.position();
    // One axis per update, the one with the larger distance; a tie goes to y. An offset of (20,
    // -5) jumps one tile to the right.
    if (std::fabs(delta_shift.x) > std::fabs(delta_shift.y))
        p.x += delta_shift.x > 0 ? tile : -tile;
    else
        p.y += delta_shift.y > 0 ? tile : -tile;
    layer.setPosition(p);
}

void Parallax::writeReport(nlohmann::json& game) const {
    const eng::Vec3 p = transform().position();
    nlohmann::json layer = {{"layer", gameObject().name()},
                            {"speed", speed},
                            {"position", {p.x, p.y}},
                            {"offsetToRocket", {delta_shift.x, delta_shift.y}},
                            {"needToShift", block && block->need_to_shift}};
    game["parallax"].push_back(std::move(layer));
}

} // namespace game
