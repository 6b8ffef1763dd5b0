#pragma once
// Named easing curves: each maps progress t in [0, 1] to an eased fraction,
// 0 at t = 0 and 1 at t = 1. The formulas are the usual ones of tween
// libraries (Penner's equations); elastic and back curves leave [0, 1] on
// the way.
namespace eng {

enum class Ease {
    Linear,
    QuadIn,
    QuadOut,
    QuadInOut,
    CubicOut,
    SineInOut,
    ExpoIn,
    ExpoOut,
    BackOut,
    ElasticIn,
    ElasticOut,
};

// t is clamped to [0, 1] first.
float evaluate(Ease ease, float t);

} // namespace eng
