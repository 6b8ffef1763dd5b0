#include "platform/fx/Gradient.h"

#include <algorithm>

namespace eng {

Gradient::Gradient(std::initializer_list<GradientKey> keys) : keys_(keys.begin(), keys.end()) { sortKeys(); }

void Gradient::sortKeys() {
    // Stable insertion sort: a handful of keys, and unlike std::stable_sort
    // it needs no scratch buffer from the heap.
    for (size_t i = 1; i < keys_.size(); ++i) {
        GradientKey key = keys_[i];
        size_t j = i;
        for (; j > 0 && key.time < keys_[j - 1].time; --j)
            keys_[j] = keys_[j - 1];
        keys_[j] = key;
    }
}

Color Gradient::evaluate(float t) const {
    if (keys_.empty()) return Color{};
    if (!(t > keys_.front().time)) return keys_.front().color; // also NaN
    for (size_t i = 1; i < keys_.size(); ++i) {
        const GradientKey& a = keys_[i - 1];
        const GradientKey& b = keys_[i];
        if (t <= b.time) {
            float span = b.time - a.time;
            return span > 0 ? lerp(a.color, b.color, (t - a.time) / span) : b.color;
        }
    }
    return keys_.back().color;
}

} // namespace eng
