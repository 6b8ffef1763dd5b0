/*
 * Steps the raw value by dt / secondsPerUnit and lands exactly on the target, so settled() can
 * compare with ==.
 */
#include "platform/tween/AnimatedValue.h"

namespace eng {

void AnimatedValue::update(float dt) {
    if (secondsPerUnit_ <= 0) {
        raw_ = target_;
        return;
    }
    const float step = dt / secondsPerUnit_;
    if (raw_ < target_)
        raw_ = raw_ + step >= target_ ? target_ : raw_ + step;
    else if (raw_ > target_)
        raw_ = raw_ - step <= target_ ? target_ : raw_ - step;
}

} // namespace eng
