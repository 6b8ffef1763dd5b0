#pragma once
// Tweens: move, scale, colour or fade a scene object, or drive any float,
// over a duration with a named easing curve (Linear by default), on game
// time by default. Each tween lives on its target object and ends silently
// with it. Durations and delays are in seconds; positions in world units
// (local units for moveLocal); a duration of 0 jumps to the end value on the
// next frame.
//
//   Tween::scale(icon, {1, 1, 1}, 1.f).ease(Ease::ElasticIn);
//   Tween::alpha(label, 0, 6.f).useRealTime().onComplete([&] { ... });
#include <functional>

#include "platform/math/Math.h"
#include "platform/tween/TweenHandle.h"

namespace eng {

class GameObject;

class Tween {
public:
    // World position.
    static TweenHandle move(GameObject& target, Vec3 to, float duration);
    static TweenHandle moveLocal(GameObject& target, Vec3 to, float duration);
    // Local scale.
    static TweenHandle scale(GameObject& target, Vec3 to, float duration);
    // The colour of the target's first TweenColorTarget component; an empty
    // handle (and a warning) when it has none.
    static TweenHandle color(GameObject& target, Color to, float duration);
    // A colour handed to `set` each frame; the tween lives on `owner`.
    static TweenHandle color(GameObject& owner, Color from, Color to, float duration, std::function<void(Color)> set);
    // The opacity of the target's first Renderer (a label, image or shape);
    // an empty handle (and a warning) when it has none.
    static TweenHandle alpha(GameObject& target, float to, float duration);
    // Any float, handed to `set` each frame; the tween lives on `owner`.
    static TweenHandle value(GameObject& owner, float from, float to, float duration, std::function<void(float)> set);

    // Ends every tween of the object, without completion callbacks.
    static void cancelAll(GameObject& target);
    static bool isTweening(const GameObject& target);
};

} // namespace eng
