/*
 * Builds a TweenRecord for each kind of tween and hands it to the TweenRunner of the object that
 * owns it, adding that runner on first use. The caller gets a handle made of the runner and the
 * record's id, through which easing, delay and the like are set afterwards. Colour and alpha
 * tweens on a target first look up a component to drive, and without one return an empty handle
 * before any runner is added.
 */
#include "platform/tween/Tween.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/tween/TweenColorTarget.h"
#include "platform/tween/TweenOpacityTarget.h"
#include "platform/tween/TweenRunner.h"

namespace eng {
namespace {

// Looks before adding, so that calls through here share one runner: replacement by property and
// cancelAll() work within a single runner's records.
TweenRunner& runnerOf(GameObject& object) {
    if (TweenRunner* r = object.getComponent<TweenRunner>()) return *r;
    return object.addComponent<TweenRunner>();
}

TweenHandle start(GameObject& object, TweenRecord record) {
    TweenRunner& runner = runnerOf(object);
    return TweenHandle(runner, runner.add(std::move(record)).id);
}

// hasFrom stays false here, so the start value is read from the target when the tween begins,
// unless one is given.
TweenRecord base(TweenProperty property, float duration) {
    TweenRecord r;
    r.property = property;
    r.duration = duration;
    return r;
}

TweenHandle position(GameObject& target, Vec3 to, float duration, bool local) {
    TweenRecord r = base(TweenProperty::Position, duration);
    r.local = local;
    r.to = {to.x, to.y, to.z, 0};
    return start(target, std::move(r));
}

} // namespace

TweenHandle Tween::move(GameObject& target, Vec3 to, float duration) { return position(target, to, duration, false); }

TweenHandle Tween::moveLocal(GameObject& target, Vec3 to, float duration) {
    return position(target, to, duration, true);
}

TweenHandle Tween::scale(GameObject& target, Vec3 to, float duration) {
    TweenRecord r = base(TweenProperty::Scale, duration);
    r.to = {to.x, to.y, to.z, 0};
    return start(target, std::move(r));
}

TweenHandle Tween::color(GameObject& target, Color to, float duration) {
    auto* receiver = target.getComponent<TweenColorTarget>();
    // The target interface is not a Component, but the record's Ref needs one, hence the cast
    // across. A null receiver casts to null, so one check covers both cases.
    auto* component = dynamic_cast<Component*>(receiver);
    if (!component) {
        Log::warning("Tween: no colour to tween on " + std::string(target.name()));
        return {};
    }
    TweenRecord r = base(TweenProperty::Color, duration);
    r.receiver = component;
    r.to = {to.r, to.g, to.b, to.a};
    return start(target, std::move(r));
}

TweenHandle Tween::color(GameObject& owner, Color from, Color to, float duration, std::function<void(Color)> set) {
    TweenRecord r = base(TweenProperty::Color, duration);
    r.from = {from.r, from.g, from.b, from.a};
    r.to = {to.r, to.g, to.b, to.a};
    // There is only a setter and nothing to read a colour from, so the start value must come from
    // the caller.
    r.hasFrom = true;
    r.setColor = std::move(set);
    return start(owner, std::move(r));
}

TweenHandle Tween::alpha(GameObject& target, float to, float duration) {
    auto* receiver = target.getComponent<TweenOpacityTarget>();
    auto* component = dynamic_cast<Component*>(receiver);
    if (!component) {
        Log::warning("Tween: no renderer to fade on " + std::string(target.name()));
        return {};
    }
    TweenRecord r = base(TweenProperty::Alpha, duration);
    r.receiver = component;
    r.to = {to, 0, 0, 0};
    return start(target, std::move(r));
}

TweenHandle Tween::value(GameObject& owner, float from, float to, float duration, std::function<void(float)> set) {
    // Value tweens do not replace each other, so one owner can run several at once.
    TweenRecord r = base(TweenProperty::Value, duration);
    r.from = {from, 0, 0, 0};
    r.to = {to, 0, 0, 0};
    r.hasFrom = true;
    r.setValue = std::move(set);
    return start(owner, std::move(r));
}

void Tween::cancelAll(GameObject& target) {
    if (TweenRunner* r = target.getComponent<TweenRunner>()) r->cancelAll();
}

bool Tween::isTweening(const GameObject& target) {
    TweenRunner* r = target.getComponent<TweenRunner>();
    return r && r->busy();
}

} // namespace eng
