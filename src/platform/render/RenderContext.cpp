#include "platform/render/RenderContext.h"

#include <algorithm>
#include <cmath>

namespace eng {

bool RenderContext::mayBeVisible(const Affine2& m, Vec2 min, Vec2 max) const {
    const Vec2 corners[4] = {min, {max.x, min.y}, max, {min.x, max.y}};
    Vec2 lo = m.apply(corners[0]), hi = lo;
    for (int i = 1; i < 4; ++i) {
        Vec2 p = m.apply(corners[i]);
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return mayBeVisiblePx(lo, hi);
}

bool RenderContext::mayBeVisiblePx(Vec2 lo, Vec2 hi) const {
    constexpr float kMargin = 2; // the soft edge reaches a little past the outline
    return hi.x >= -kMargin && hi.y >= -kMargin && lo.x <= float(output.w) + kMargin &&
           lo.y <= float(output.h) + kMargin;
}

void RenderContext::drawText(const Affine2& m, Vec2 anchor, std::string_view text, float size, Vec2 pivot, Color color,
                             Color shadow, Vec2 shadowOffset) const {
    if (text.empty() || !(size > 0)) return;
    // Size and angle follow the map's y axis, the text's "up" (pixels are y
    // down), so a horizontal mirror leaves the text readable.
    float scale = std::sqrt(m.c * m.c + m.d * m.d);
    float pixelSize = size * scale;
    if (!(pixelSize >= 1)) return;
    float angle = std::atan2(-m.c, -m.d) * kRadToDeg;
    if (std::fabs(angle) < 0.01f) angle = 0;
    if (shadow.a * opacity > 0)
        backend.drawText(text, pixelSize, m.apply(anchor + shadowOffset), pivot, faded(shadow), angle);
    if (color.a * opacity > 0) backend.drawText(text, pixelSize, m.apply(anchor), pivot, faded(color), angle);
}

} // namespace eng
