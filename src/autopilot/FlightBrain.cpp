#include "autopilot/FlightBrain.h"

#include <algorithm>
#include <cmath>

namespace pilot {
namespace {

using eng::Vec2;

constexpr float kHoverHeight = 2.5f;   // above the spot, where the descent starts
constexpr float kDescentCone = 1.0f;   // sideways distance from the spot that allows the descent
constexpr float kDeckClearance = 3.5f; // sideways distance that clears a platform's deck
constexpr float kLiftOffHeight = 1.5f; // straight up off a platform before turning away
constexpr float kBraking = 1.0f;       // m/s^2 planned for slowing down
// Seconds the nose takes to swing round for braking, which a pilot allows for.
constexpr float kTurnTime = 0.3f;
constexpr float kRocketRadius = 0.9f;

float wrapDegrees(float a) {
    while (a > 180)
        a -= 360;
    while (a < -180)
        a += 360;
    return a;
}

Vec2 upOf(float degrees) { return Vec2{0, 1}.rotated(degrees); }

float dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }

Vec2 towards(Vec2 from, Vec2 to, float maxSpeed) {
    Vec2 d = to - from;
    float dist = d.length();
    if (dist < 1e-4f) return {};
    float speed = std::min(maxSpeed, std::sqrt(2 * kBraking * dist));
    return d * (speed / dist);
}

// Room kept around a deck: sideways, above it (the feet hang below the
// rocket's centre) and below it (the nose sticks up).
constexpr float kDeckRoomSide = 1.0f;
constexpr float kDeckRoomAbove = 1.4f;
constexpr float kDeckRoomBelow = 1.6f;

struct Box {
    float minX, maxX, minY, maxY;
    bool contains(Vec2 p) const { return p.x > minX && p.x < maxX && p.y > minY && p.y < maxY; }
};

Box roomAround(const SeenDeck& d) {
    return {d.centre.x - d.halfSize.x - kDeckRoomSide, d.centre.x + d.halfSize.x + kDeckRoomSide,
            d.centre.y - d.halfSize.y - kDeckRoomBelow, d.centre.y + d.halfSize.y + kDeckRoomAbove};
}

// Whether the straight line from a to b passes through the box.
bool crosses(Vec2 a, Vec2 b, const Box& box) {
    float t0 = 0, t1 = 1;
    Vec2 d = b - a;
    const float p[4] = {-d.x, d.x, -d.y, d.y};
    const float q[4] = {a.x - box.minX, box.maxX - a.x, a.y - box.minY, box.maxY - a.y};
    for (int i = 0; i < 4; ++i) {
        if (std::fabs(p[i]) < 1e-6f) {
            if (q[i] < 0) return false;
            continue;
        }
        float t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1) return false;
    }
    return true;
}

// The next point to make for on the way from `from` to `goal`: the goal
// itself, or a point that takes the rocket round the first deck in the way
// (sideways at its height when it is over or under the deck, straight up or
// down when it is beside it).
Vec2 routeAround(const std::vector<SeenDeck>& decks, Vec2 from, Vec2 goal) {
    const SeenDeck* nearest = nullptr;
    float best = 1e9f;
    for (const SeenDeck& d : decks) {
        Box room = roomAround(d);
        if (room.contains(goal) || !crosses(from, goal, room)) continue;
        float dist = (d.centre - from).length();
        if (dist < best) best = dist, nearest = &d;
    }
    if (!nearest) return goal;
    Box room = roomAround(*nearest);
    if (from.x <= room.minX || from.x >= room.maxX) return {from.x, goal.y};
    float c = nearest->centre.x;
    float side =
        std::fabs(goal.x - c) > nearest->halfSize.x ? (goal.x > c ? 1.0f : -1.0f) : (from.x >= c ? 1.0f : -1.0f);
    return {side > 0 ? room.maxX + 0.6f : room.minX - 0.6f, from.y};
}

} // namespace

FlightBrain::FlightBrain(const PilotSkill& skill, std::uint32_t seed) : skill_(skill), random_(seed) {}

float FlightBrain::noise(float spread) {
    if (spread <= 0) return 0;
    std::normal_distribution<float> n(0, spread);
    return n(random_);
}

void FlightBrain::learn(const PilotView& view, float dt, bool thrusting) {
    // Free flight only: touching something says nothing about gravity or thrust.
    bool free = haveLast_ && dt > 0 && !view.legsDown && view.hazards.empty();
    if (free) {
        Vec2 a = (view.velocity - lastVelocity_) * (1 / dt);
        if (!thrusting) {
            float g = -a.y;
            if (g > 0.5f && g < 30) gravity_ += 0.02f * (g - gravity_);
        } else {
            float t = (a + Vec2{0, gravity_}).length();
            if (t > 1 && t < 60) thrust_ += 0.02f * (t - thrust_);
        }
    }
    if (haveLast_ && dt > 0 && turning_ && !view.legsDown) {
        float rate = std::fabs(wrapDegrees(view.angle - lastAngle_)) / dt;
        if (rate > 10 && rate < 720) turnRate_ += 0.05f * (rate - turnRate_);
    }
    lastAngle_ = view.angle;
    lastVelocity_ = view.velocity;
    haveLast_ = true;
}

void FlightBrain::trackHazards(const PilotView& view, float dt) {
    // Moons are moved along their orbits without a body speed: judge their
    // motion from where they were a moment ago, as the eye does.
    hazards_ = view.hazards;
    for (SeenBody& h : hazards_) {
        if (h.kind != SeenBody::Kind::Moon || dt <= 0) continue;
        const SeenBody* nearest = nullptr;
        float best = 1.0f;
        for (const SeenBody& before : lastHazards_) {
            float d = (before.position - h.position).length();
            if (before.kind == h.kind && d < best) best = d, nearest = &before;
        }
        if (nearest) h.velocity = (h.position - nearest->position) * (1 / dt);
    }
    lastHazards_ = view.hazards;
}

bool FlightBrain::hazardComing(const PilotView& view, float horizon) const {
    if (skill_.hazardForesight <= 0) return false;
    for (const SeenBody& h : hazards_) {
        Vec2 rel = h.position - view.position;
        Vec2 relV = h.velocity - view.velocity;
        float vv = dot(relV, relV);
        float t = vv > 1e-6f ? std::clamp(-dot(rel, relV) / vv, 0.0f, horizon) : 0.0f;
        if ((rel + relV * t).length() < h.radius + kRocketRadius + 2.0f) return true;
    }
    return false;
}

Vec2 FlightBrain::avoidance(const PilotView& view) const {
    Vec2 push{};
    float horizon = skill_.hazardForesight;
    if (horizon > 0) {
        for (const SeenBody& h : hazards_) {
            Vec2 rel = h.position - view.position;
            Vec2 relV = h.velocity - view.velocity;
            float vv = dot(relV, relV);
            float t = vv > 1e-6f ? std::clamp(-dot(rel, relV) / vv, 0.0f, horizon) : 0.0f;
            Vec2 closest = rel + relV * t;
            float clear = h.radius + kRocketRadius + 1.2f;
            float d = closest.length();
            if (d >= clear) continue;
            Vec2 away = d > 1e-3f ? closest * (-1 / d) : Vec2{-relV.y, relV.x}.normalized();
            push = push + away * (6.0f * (1 - d / clear));
        }
    }
    // Planets are in plain sight for everyone: keep off their surface.
    for (const SeenBody& p : view.planets) {
        Vec2 rel = view.position - p.position;
        float d = rel.length();
        float clear = p.radius + 1.5f;
        if (d < clear && d > 1e-3f) push = push + rel * (3.0f * (1 - (d - p.radius) / 1.5f) / d);
    }
    return push;
}

Vec2 FlightBrain::desiredVelocity(const PilotView& view, bool& touchdown) {
    touchdown = false;
    Vec2 up = upOf(view.targetAngle);
    Vec2 side{up.y, -up.x};
    Vec2 fromSpot = view.position - view.target;
    float height = dot(fromSpot, up);
    float across = dot(fromSpot, side);

    // Off the platform it stands on, straight up first.
    if (liftingOff_) {
        float climbed = view.position.y - liftOffFrom_.y;
        float drift = std::fabs(view.position.x - liftOffFrom_.x);
        if (climbed > kLiftOffHeight || drift > kDeckClearance)
            liftingOff_ = false;
        else
            return {0, 2.5f};
    }

    if (std::fabs(across) < kDescentCone && height > -0.2f && height < kHoverHeight + 1.0f) {
        // Sink onto the spot: slower as it nears, a gentle share of the safe
        // speed at the end, the nose on the platform's up.
        float share = std::clamp(skill_.touchdownShare, 0.2f, 0.9f);
        float sink = std::clamp(0.7f * height, share * view.safeSpeed, 2.0f);
        touchdown = true;
        return up * (-sink) + side * std::clamp(-0.6f * across, -0.8f, 0.8f);
    }
    Vec2 hover = view.target + up * kHoverHeight;
    return towards(view.position, routeAround(view.decks, view.position, hover), skill_.cruiseSpeed);
}

Controls FlightBrain::decide(const PilotView& view, float dt, bool thrusting) {
    learn(view, dt, thrusting);
    trackHazards(view, dt);
    if (!view.rocketAlive || view.runOver || !view.hasTarget) {
        held_ = {};
        return held_;
    }

    // Standing on a platform: hands off until the tank is full again.
    bool standing = view.legsDown && view.velocity.length() < 0.05f;
    if (standing) {
        bool onTarget = (view.position - view.target).length() < 1.0f;
        bool refuelled = view.maxFuel <= 0 || view.fuel >= view.maxFuel * 0.999f;
        if (onTarget || !refuelled || hazardComing(view, skill_.hazardForesight + 1.0f)) {
            held_ = {};
            return held_;
        }
        liftingOff_ = true;
        liftOffFrom_ = view.position;
    }

    // On the deck: let go and let it settle, so it counts as still.
    Vec2 up = upOf(view.targetAngle);
    float height = dot(view.position - view.target, up);
    float across = dot(view.position - view.target, Vec2{up.y, -up.x});
    if (height < 0.25f && height > -0.3f && std::fabs(across) < kDescentCone * 2) {
        held_ = {};
        return held_;
    }

    // Between decisions the fingers carry out the last one: a press of the
    // length it judged right, then let go.
    sinceDecision_ += dt;
    if (sinceDecision_ + 1e-4f < skill_.decisionInterval) {
        Controls now = held_;
        if (sinceDecision_ >= thrustFor_) now.thrust = false;
        if (sinceDecision_ >= turnFor_) now.turn = 0;
        turning_ = now.turn != 0;
        return now;
    }
    sinceDecision_ = 0;
    aimError_ = noise(skill_.aimNoise);
    std::uniform_real_distribution<float> misjudge(-skill_.speedMisjudgement, skill_.speedMisjudgement);
    speedError_ = skill_.speedMisjudgement > 0 ? misjudge(random_) : 0;

    // Judge from where the rocket will be once the hands have acted.
    PilotView ahead = view;
    float lag = skill_.reactionDelay + 0.5f * skill_.decisionInterval + kTurnTime;
    ahead.position = view.position + view.velocity * lag;
    bool touchdown = false;
    Vec2 want = desiredVelocity(ahead, touchdown) + avoidance(view);
    Vec2 seen = view.velocity * (1 + speedError_);
    Vec2 accel = (want - seen) * (1.4f * skill_.correctionGain) + Vec2{0, gravity_};

    // Aim the nose along the wanted acceleration, within a sane tilt of the
    // platform's up; close to touchdown, nearly upright.
    float aim = std::atan2(-accel.x, accel.y) * eng::kRadToDeg;
    float maxTilt = touchdown ? 12.0f : skill_.maxTilt;
    aim = view.targetAngle + std::clamp(wrapDegrees(aim - view.targetAngle), -maxTilt, maxTilt) + aimError_;

    Controls c;
    float error = wrapDegrees(aim - view.angle);
    if (error > skill_.turnDeadband) c.turn = 1;
    if (error < -skill_.turnDeadband) c.turn = -1;
    float interval = std::max(skill_.decisionInterval, 1.0f / 60.0f);
    turnFor_ = std::fabs(error) / std::max(turnRate_, 1.0f);
    // The engine fires for the share of the moment that gives the push
    // wanted along the nose; in one frame it is all or nothing.
    float duty = std::clamp(dot(accel, upOf(view.angle)) / std::max(thrust_, 0.1f), 0.0f, 1.0f);
    c.thrust = !view.tankEmpty && (interval > 1.5f / 60.0f ? duty > 0.05f : duty > 0.5f);
    thrustFor_ = interval > 1.5f / 60.0f ? duty * interval : interval;
    turning_ = c.turn != 0;
    held_ = c;
    return c;
}

} // namespace pilot
