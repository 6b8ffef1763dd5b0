#pragma once
// Implemented by components whose colour a tween may drive (shapes, images,
// text labels). Tween::color finds the first one on the target object.
#include "platform/math/Math.h"

namespace eng {

class TweenColorTarget {
public:
    virtual ~TweenColorTarget() = default;
    virtual Color tweenColor() const = 0;
    virtual void setTweenColor(Color color) = 0;
};

} // namespace eng
