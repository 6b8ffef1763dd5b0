#pragma once
// The exact local-to-world map of a transform (scale, rotation and position
// composed up the parents), for drawing. Transform::lossyScale loses shear
// under rotated, unevenly scaled parents; this does not.
#include "platform/core/Transform.h"
#include "platform/render/Affine2.h"

namespace eng {

inline Affine2 localMatrix(const Transform& t) {
    Vec3 s = t.localScale();
    return Affine2::trs(t.localPosition().xy(), t.localRotation(), {s.x, s.y});
}

inline Affine2 worldMatrix(const Transform& t) {
    Affine2 m = localMatrix(t);
    for (const Transform* p = t.parent(); p; p = p->parent())
        m = localMatrix(*p) * m;
    return m;
}

} // namespace eng
