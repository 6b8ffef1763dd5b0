#pragma once
// Draws a polyline out of individually placed particles: between each pair
// of neighbouring points a fixed number of particles, coloured from a
// gradient, handed to the particle system on the same object every frame
// (which only renders them). The laser beam is such a line.
//
// Positions handed over are offsets from the line's object: each draw
// function subtracts the position of the line created most recently (all
// beams come from one template and share its position). The particle array
// is allocated only when the point count or the resolution changes.
#include <array>
#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/fx/Gradient.h"
#include "platform/fx/Particle.h"
#include "platform/math/Math.h"

namespace eng {
class ParticleSystem;
}

namespace game {

class LineParticle : public eng::Component {
public:
    enum class FunctionDrawOption { Linear = 0, Sine = 1 };
    enum class FunctionColorOption { Static = 0, Dynamic = 1 };
    using FunctionDrawDelegate = eng::Vec3 (*)(eng::Vec3 start, eng::Vec3 step, std::int32_t index);
    using FunctionColorDelegate = float (*)(std::int32_t index, std::int32_t count);

    std::int32_t m_Resolution = 10;
    float m_Size = 0.25f;
    eng::Gradient m_ColorLine;                                    // editor-set
    FunctionDrawOption m_DrawOption = FunctionDrawOption::Linear; // editor-set
    FunctionColorOption m_ColorOption = FunctionColorOption::Static;
    eng::RecycledVector<eng::Vec3> m_Points; // editor-set, world coordinates
    std::int32_t m_CurrentPointLength = 0;
    std::int32_t m_CurrentResolution = 0;
    eng::Ref<eng::ParticleSystem> m_ParticleSystem;
    eng::RecycledVector<eng::Particle> m_ParticlePoints; // recycled: beams come and go

    // The object of the line created most recently; its position is T in the draw functions.
    static eng::Ref<eng::GameObject> m_Transform;
    static const std::array<FunctionDrawDelegate, 2> m_FunctionDrawDelegates;
    static const std::array<FunctionColorDelegate, 2> m_FunctionColorDelegates;

    void CreatePoints();
    void DrawPoint();
    void SetPosition(int index, eng::Vec3 position);
    eng::Vec3 GetPosition(int index) const;
    void SetActive(bool value);

    static eng::Vec3 Linear(eng::Vec3 start, eng::Vec3 step, std::int32_t index);
    static eng::Vec3 Sine(eng::Vec3 start, eng::Vec3 step, std::int32_t index);
    static float Static(std::int32_t index, std::int32_t count);
    static float Dynamic(std::int32_t index, std::int32_t count);
    // A colour as the four bytes a particle carries: clamped, times 255, rounded half to even.
    static std::array<std::uint8_t, 4> ColorBytes(eng::Color c);

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void update(float dt) override;

private:
    void handOver();
    bool started_ = false; // awake has found the particle system
};

} // namespace game
