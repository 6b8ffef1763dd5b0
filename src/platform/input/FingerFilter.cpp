/*
 * Narrows the frame's touches to those a gesture should use and averages their movement. The
 * returned pointers refer to the Input's own touch list, so use them before that list changes; the
 * next fingers() call also refills the same vector.
 */
#include "platform/input/FingerFilter.h"

#include <algorithm>

namespace eng {

const std::vector<const Touch*>& FingerFilter::fingers(const Input& input) {
    passing_.clear();
    for (const Touch& t : input.currentTouches()) {
        if (ignoreStartedOverGui && t.beganOverUI) continue;
        if (mode == Mode::ManuallyAddedFingers && std::find(manual_.begin(), manual_.end(), t.id) == manual_.end())
            continue;
        passing_.push_back(&t);
    }
    // All or nothing: with a required count of 2, a third finger empties the list.
    if (requiredFingerCount > 0 && static_cast<int>(passing_.size()) != requiredFingerCount) passing_.clear();
    return passing_;
}

Vec2 FingerFilter::averageScreenDelta(const std::vector<const Touch*>& fingers) {
    if (fingers.empty()) return {};
    Vec2 sum;
    for (const Touch* t : fingers)
        sum += t->delta;
    return sum / static_cast<float>(fingers.size());
}

void FingerFilter::AddFinger(int id) {
    if (std::find(manual_.begin(), manual_.end(), id) == manual_.end()) manual_.push_back(id);
}

void FingerFilter::RemoveFinger(int id) {
    manual_.erase(std::remove(manual_.begin(), manual_.end(), id), manual_.end());
}

} // namespace eng
