#pragma once
// A 2D affine map (2x2 linear part plus translation). The tessellation
// helpers take one of these to carry shape-local coordinates to output
// pixels: compose the world-to-pixel view with the object's transform,
//   Affine2 toPixels = view * Affine2::trs(position, rotationDeg, scale);
#include "platform/math/Math.h"

#include <cmath>

namespace eng {

struct Affine2 {
    // x' = a*x + c*y + tx,  y' = b*x + d*y + ty
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    constexpr Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // The linear part only (directions, extents).
    constexpr Vec2 applyLinear(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }

    // This map applied after `o`: (A * B)(p) == A(B(p)).
    constexpr Affine2 operator*(const Affine2& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }

    // Whether `o` turns, scales and shears as this map does (it may move elsewhere).
    constexpr bool sameLinearPart(const Affine2& o) const { return a == o.a && b == o.b && c == o.c && d == o.d; }
    // Whether the map keeps angles and scales all directions alike (turns, a
    // uniform scale, a mirror); `scale` is then its stretch of a unit length.
    bool isSimilarity(float& scale) const {
        const float sx = a * a + b * b, sy = c * c + d * d, dot = a * c + b * d;
        if (!(sx > 0) || std::fabs(sx - sy) > 1e-5f * sx || std::fabs(dot) > 1e-5f * sx) return false;
        scale = std::sqrt(sx);
        return true;
    }
    // Whether a figure drawn through this map is the figure drawn through `o`,
    // turned and moved: the same linear part, or similarities of one scale
    // and the same handedness.
    bool congruentTo(const Affine2& o) const {
        if (sameLinearPart(o)) return true;
        float s = 0, so = 0;
        return isSimilarity(s) && o.isSimilarity(so) && std::fabs(s - so) <= 1e-5f * s &&
               (determinant() > 0) == (o.determinant() > 0);
    }

    constexpr float determinant() const { return a * d - b * c; }
    // Identity when the map is singular.
    constexpr Affine2 inverse() const {
        float det = determinant();
        if (det == 0) return {};
        float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }
    // Largest stretch of a unit length (used to pick curve segment counts).
    float maxScale() const {
        float sx = std::sqrt(a * a + b * b), sy = std::sqrt(c * c + d * d);
        return sx > sy ? sx : sy;
    }

    static constexpr Affine2 translation(Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
    static constexpr Affine2 scaling(Vec2 s) { return {s.x, 0, 0, s.y, 0, 0}; }
    // Counter-clockwise by the given degrees (in a y-up frame).
    static Affine2 rotation(float degrees) {
        float r = degrees * kDegToRad, cs = std::cos(r), sn = std::sin(r);
        return {cs, sn, -sn, cs, 0, 0};
    }
    // Scale, then rotate, then translate: the usual object transform.
    static Affine2 trs(Vec2 position, float rotationDeg, Vec2 scale) {
        float r = rotationDeg * kDegToRad, cs = std::cos(r), sn = std::sin(r);
        return {cs * scale.x, sn * scale.x, -sn * scale.y, cs * scale.y, position.x, position.y};
    }
    // World (y up) to output pixels (y down): `centre` lands in the middle of
    // a `sizePx` output, one world unit spans `pixelsPerUnit` pixels.
    static constexpr Affine2 worldToPixels(Vec2 centre, float pixelsPerUnit, Vec2 sizePx) {
        return {pixelsPerUnit,
                0,
                0,
                -pixelsPerUnit,
                sizePx.x * 0.5f - centre.x * pixelsPerUnit,
                sizePx.y * 0.5f + centre.y * pixelsPerUnit};
    }
};

} // namespace eng
