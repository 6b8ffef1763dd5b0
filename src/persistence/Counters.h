#pragma once
// Saved counts (the cube balance, the lifetime statistics) are int32 in the
// save file. They stop at its limits instead of wrapping, so a player at the
// largest balance never finds it negative after one more cube.
#include <cstdint>
#include <limits>

namespace game {

// `value + amount`, held within the int32 range.
constexpr std::int32_t addWithinLimits(std::int32_t value, std::int64_t amount) {
    const std::int64_t sum = std::int64_t(value) + amount;
    if (sum > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
    if (sum < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(sum);
}

// Raises a lifetime counter by one; at the largest value it stays there.
constexpr void countOne(std::int32_t& counter) { counter = addWithinLimits(counter, 1); }

} // namespace game
