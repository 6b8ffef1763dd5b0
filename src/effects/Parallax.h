#pragma once
// A background layer that follows the rocket at a fraction (`speed`) of its
// motion and jumps one tile towards it whenever its block reports the rocket
// outside, so a finite tiled picture looks endless.
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/math/Math.h"

namespace game {

class ParallaxBlock;

class Parallax : public eng::Component {
public:
    eng::Ref<eng::GameObject> rocket; // the object tagged "Player"
    eng::Ref<ParallaxBlock> block;    // editor-set: the layer's tile area
    eng::Vec3 rocket_shift;           // the layer's movement this frame
    eng::Vec3 rocket_origin;          // the scene may set where the rocket starts
    eng::Vec3 rocket_old;             // the rocket's position last frame
    float speed = 0.5f;               // editor-set: 0 fixed in the world, 1 moves with the rocket
    std::int32_t image_size = 32;     // editor-set: one tile, world units
    eng::Vec2 delta_shift;            // from the layer to the rocket, this frame

    void start() override;
    void update(float dt) override;
    void writeReport(nlohmann::json& game) const override;
};

} // namespace game
