#include "effects/LineParticle.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/fx/ParticleSystem.h"

namespace game {
namespace {

constexpr float kMaxDuration = 0.1f; // the system is fed by hand; a longer cycle would end the line

std::uint8_t toByte(float channel) {
    // Rounded to nearest, a tie to the even neighbour, as nearbyint does in the
    // default mode: adding and taking away 2^23 leaves a float in [0, 255]
    // rounded that way, without a library call per channel of every point.
    constexpr float kRound = 8388608.f;
    const float scaled = std::clamp(channel, 0.f, 1.f) * 255.f;
    return static_cast<std::uint8_t>((scaled + kRound) - kRound);
}

// byte / 255 for every byte, as a particle's colour channel.
const std::array<float, 256> kByteShares = [] {
    std::array<float, 256> shares{};
    for (int b = 0; b < 256; ++b)
        shares[static_cast<size_t>(b)] = static_cast<float>(b) / 255.f;
    return shares;
}();

// Where the draw functions measure from: the newest line, or (once it is gone) the line itself.
eng::Vec3 origin(const eng::GameObject* self) {
    if (eng::GameObject* newest = LineParticle::m_Transform.get()) return newest->transform().position();
    return self ? self->transform().position() : eng::Vec3{};
}

const eng::GameObject* drawing = nullptr; // the line inside DrawPoint, for origin()
eng::Vec3 drawingOrigin;                  // origin(drawing), which cannot change while DrawPoint runs

} // namespace

eng::Ref<eng::GameObject> LineParticle::m_Transform;
// Indexed by the number of the enum value, so the entries must stay in the order of
// FunctionDrawOption; the colour table below follows FunctionColorOption in the same way.
const std::array<LineParticle::FunctionDrawDelegate, 2> LineParticle::m_FunctionDrawDelegates{&LineParticle::Linear,
                                                                                              &LineParticle::Sine};
const std::array<LineParticle::FunctionColorDelegate, 2> LineParticle::m_FunctionColorDelegates{&LineParticle::Static,
                                                                                                &LineParticle::Dynamic};

eng::Vec3 LineParticle::Linear(eng::Vec3 p, eng::Vec3 s, std::int32_t k) {
    return p + s * static_cast<float>(k) - (drawing ? drawingOrigin : origin(nullptr));
}

// Lifts the point by 0 to 1 depending on its own offset height: a y of 0 rises by 0.5, 1 by 1 and
// -1 by 0. The wave repeats every 4 units of height, so a level line is shifted as a whole.
eng::Vec3 LineParticle::Sine(eng::Vec3 p, eng::Vec3 s, std::int32_t k) {
    eng::Vec3 q = Linear(p, s, k);
    q.y += 0.5f + 0.5f * std::sin(q.y * 1.5707964f);
    return q;
}

float LineParticle::Static(std::int32_t g, std::int32_t n) { return static_cast<float>(g) / static_cast<float>(n); }

float LineParticle::Dynamic(std::int32_t g, std::int32_t n) {
    const double t = static_cast<double>(g) / static_cast<double>(n) + eng::Time::time();
    // For t >= 0, t - floor(t) is exactly fmod(t, 1), at a tenth of the cost:
    // every point of every line takes this once a frame.
    return static_cast<float>(t >= 0 ? t - std::floor(t) : std::fmod(t, 1.0));
}

std::array<std::uint8_t, 4> LineParticle::ColorBytes(eng::Color c) {
    return {toByte(c.r), toByte(c.g), toByte(c.b), toByte(c.a)};
}

void LineParticle::awake() {
    m_Transform = &gameObject();
    m_ParticleSystem = gameObject().getComponent<eng::ParticleSystem>();
    if (eng::ParticleSystem* ps = m_ParticleSystem.get()) {
        ps->looping = false;
        if (ps->duration > kMaxDuration)
            eng::Log::error("Particle System duration may not work, DURATION must set zero.");
        ps->scalingMode = eng::ScalingMode::Shape;
        ps->playOnAwake = false;
    }
    transform().setRotation(0);
    started_ = true;
    CreatePoints();
}

// Before awake has run there is no particle system to fill; awake draws through CreatePoints
// itself. Later enables refill the system that onDisable stopped.
void LineParticle::onEnable() {
    if (started_ && m_ParticleSystem) DrawPoint();
}

void LineParticle::onDisable() {
    if (m_ParticleSystem) m_ParticleSystem->stop();
}

void LineParticle::update(float) {
    if (m_CurrentResolution != m_Resolution || m_ParticlePoints.empty() ||
        m_CurrentPointLength != static_cast<std::int32_t>(m_Points.size()))
        CreatePoints();
    // With a single point DrawPoint returns early, so this call is what passes the empty array on.
    handOver();
    DrawPoint();
}

void LineParticle::CreatePoints() {
    // An empty list gets one point, which makes the segment count 0 and not -1.
    if (m_Points.empty()) m_Points.push_back({0, 0, 0});
    m_CurrentPointLength = static_cast<std::int32_t>(m_Points.size());
    m_CurrentResolution = m_Resolution;
    const int segments = m_CurrentPointLength - 1;
    // Three points at a resolution of 10 make 2 segments and 20 particles. The max turns a
    // negative resolution into an empty array.
    m_ParticlePoints.assign(static_cast<size_t>(std::max(0, m_Resolution * segments)), eng::Particle{});
    DrawPoint();
}

void LineParticle::DrawPoint() {
    const int n = static_cast<int>(m_Points.size());
    if (n <= 1) return;
    FunctionDrawDelegate draw = m_FunctionDrawDelegates[static_cast<size_t>(m_DrawOption)];
    FunctionColorDelegate colorAt = m_FunctionColorDelegates[static_cast<size_t>(m_ColorOption)];
    const int r = m_Resolution;
    const int count = static_cast<int>(m_ParticlePoints.size());
    drawing = &gameObject();
    drawingOrigin = origin(drawing);
    for (int i = 0; i + 1 < n; ++i) {
        const eng::Vec3 d = m_Points[static_cast<size_t>(i + 1)] - m_Points[static_cast<size_t>(i)];
        const float rf = static_cast<float>(r);
        const eng::Vec3 step{d.x / rf, d.y / rf, d.z / rf};
        for (int k = 0; k < r; ++k) {
            const int g = i * r + k;
            if (g >= count) break; // the resolution changed since the array was built
            eng::Particle& particle = m_ParticlePoints[static_cast<size_t>(g)];
            particle.position = draw(m_Points[static_cast<size_t>(i)], step, k).xy();
            const std::array<std::uint8_t, 4> bytes = ColorBytes(m_ColorLine.evaluate(colorAt(g, count)));
            particle.color = {kByteShares[bytes[0]], kByteShares[bytes[1]], kByteShares[bytes[2]],
                              kByteShares[bytes[3]]};
            particle.size = m_Size;
            particle.velocity = {};
            particle.age = 0;
        }
    }
    drawing = nullptr;
    handOver();
}

void LineParticle::handOver() {
    if (m_ParticleSystem) m_ParticleSystem->setParticles(std::span<const eng::Particle>(m_ParticlePoints));
}

void LineParticle::SetPosition(int index, eng::Vec3 position) {
    if (index < 0 || index >= static_cast<int>(m_Points.size())) return;
    m_Points[static_cast<size_t>(index)] = position;
    DrawPoint();
}

// An index out of range gives the zero vector, which a caller cannot tell from a point at the
// origin.
eng::Vec3 LineParticle::GetPosition(int index) const {
    if (index < 0 || index >= static_cast<int>(m_Points.size())) return {0, 0, 0};
    return m_Points[static_cast<size_t>(index)];
}

// Particles are filled in before the object is switched on and cleared before it is switched off.
void LineParticle::SetActive(bool value) {
    if (value)
        DrawPoint();
    else if (m_ParticleSystem)
        m_ParticleSystem->clear();
    gameObject().setActive(value);
}

} // namespace game
