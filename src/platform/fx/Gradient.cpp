#include "platform/fx/Gradient.h"

#include <algorithm>

namespace eng {

Gradient::Gradient(std::initializer_list<GradientKey> keys) { setKeys(std::vector<GradientKey>(keys)); }

void Gradient::setKeys(std::vector<GradientKey> keys) {
    std::stable_sort(keys.begin(), keys.end(),
                     [](const GradientKey& a, const GradientKey& b) { return a.time < b.time; });
    keys_ = std::move(keys);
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
