#include "platform/render/TextRenderer.h"

namespace eng {

void TextRenderer::draw(RenderContext& ctx) {
    if (text.empty()) return;
    // Rough extent for the off-screen test: the text cannot be wider than its characters.
    float extent = fontSize * float(text.size());
    if (!ctx.mayBeVisible(ctx.toPixels, {-extent, -extent}, {extent, extent})) return;
    ctx.drawText(ctx.toPixels, {0, 0}, text, fontSize, alignPivot(alignment), color, shadowColor, shadowOffset);
}

} // namespace eng
