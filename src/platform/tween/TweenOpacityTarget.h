#pragma once
// Implemented by components whose opacity a tween may drive (every
// renderer). Tween::alpha finds the first one on the target object.

namespace eng {

class TweenOpacityTarget {
public:
    virtual ~TweenOpacityTarget() = default;
    virtual float tweenOpacity() const = 0;
    virtual void setTweenOpacity(float opacity) = 0;
};

} // namespace eng
