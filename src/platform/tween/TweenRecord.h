#pragma once
// One tween's state, kept by the TweenRunner of the object it belongs to.
// Values are four floats wide: a position or scale uses x, y, z; a colour
// r, g, b, a; an alpha or a plain value the first one.
#include <array>
#include <cstdint>
#include <functional>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Math.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenOptions.h"

namespace eng {

struct TweenRecord {
    using Values = std::array<float, 4>;

    std::uint64_t id = 0;
    TweenProperty property = TweenProperty::Value;
    bool local = false; // Position: local instead of world
    Values from{}, to{};
    bool hasFrom = false; // `from` given by the caller
    bool begun = false;   // delay over, start value known
    float duration = 0, delay = 0;
    double elapsed = 0; // seconds into the current round
    Ease ease = Ease::Linear;
    TweenClock clock = TweenClock::Game;
    TweenLoop loop = TweenLoop::None;
    int roundsLeft = 0; // further rounds after this one; < 0: endless
    bool reversed = false;
    std::uint64_t createdFrame = 0;
    bool finished = false;
    // The component that receives Color or Alpha (a TweenColorTarget or a
    // Renderer); a tween whose receiver is gone ends silently.
    Ref<Component> receiver;
    std::function<void(float)> setValue;
    std::function<void(Color)> setColor;
    std::function<void()> onComplete;
};

} // namespace eng
