/*
 * Lays out a label's string and draws it. Each draw first asks for a layout, which is rebuilt only
 * when the text, a layout setting, the rect or the backend differs from the stored key. A rebuild
 * wraps the text, evenly if asked, and with shrinking on repeats the wrap at smaller sizes until
 * the measured box fits or the minimum size is reached.
 */
#include "platform/ui/Text.h"

#include <algorithm>

namespace eng {

// Packs words greedily, one newline-delimited paragraph at a time. Runs of spaces collapse to one,
// while existing newlines stay, a trailing one included.
std::string Text::wrapAt(RenderBackend& backend, float size, float width) const {
    std::string out, line;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        line.clear();
        std::size_t w = start;
        while (w < end) {
            while (w < end && text[w] == ' ')
                ++w;
            std::size_t e = text.find(' ', w);
            // The search for a space can run past this paragraph, so the word is cut at its end.
            if (e == std::string::npos || e > end) e = end;
            if (e == w) break;
            std::string candidate = line.empty() ? text.substr(w, e - w) : line + ' ' + text.substr(w, e - w);
            // A word alone on its line is not measured, so one wider than the rect overflows
            // instead of being split.
            if (!line.empty() && backend.measureText(candidate, size).x > width) {
                out += line;
                out += '\n';
                line = text.substr(w, e - w);
            } else {
                line = std::move(candidate);
            }
            w = e;
        }
        out += line;
        if (end == text.size()) break;
        out += '\n';
        start = end + 1;
    }
    return out;
}

// The narrowest width that still wraps into as few lines as the full width
// does: the lines come out of even length.
std::string Text::balancedWrap(RenderBackend& backend, float size, float width) const {
    std::string full = wrapAt(backend, size, width);
    const auto lines = std::count(full.begin(), full.end(), '\n');
    if (lines == std::count(text.begin(), text.end(), '\n')) return full; // nothing was broken
    // Bisects the width, keeping in `full` the narrowest wrap so far that needs no extra line.
    float narrow = 0, wide = width;
    for (int i = 0; i < 10; ++i) { // to a thousandth of the width
        const float mid = 0.5f * (narrow + wide);
        std::string tried = wrapAt(backend, size, mid);
        if (std::count(tried.begin(), tried.end(), '\n') <= lines) {
            wide = mid;
            full = std::move(tried);
        } else {
            narrow = mid;
        }
    }
    return full;
}

void Text::relayout(RenderBackend& backend, Vec2 rect) {
    if (keyText_ == text && keyFont_ == fontSize && keyMin_ == minFontSize && keyRect_ == rect && keyWrap_ == wrap &&
        keyShrink_ == shrinkToFit && keyBalance_ == balanceLines && keyBackend_ == &backend)
        return;
    keyBackend_ = &backend;
    keyText_ = text;
    keyFont_ = fontSize;
    keyMin_ = minFontSize;
    keyRect_ = rect;
    keyWrap_ = wrap;
    keyShrink_ = shrinkToFit;
    keyBalance_ = balanceLines;

    // Canvas units are measured as if they were pixels: text widths scale with the font size.
    float size = fontSize;
    for (;;) {
        if (!wrap || rect.x <= 0)
            laidOut_ = text;
        else
            laidOut_ = balanceLines ? balancedWrap(backend, size, rect.x) : wrapAt(backend, size, rect.x);
        laidOutSize_ = size;
        if (!shrinkToFit || size <= minFontSize || rect.x <= 0 || rect.y <= 0) return;
        Vec2 box = backend.measureText(laidOut_, size);
        if (box.x <= rect.x && box.y <= rect.y) return;
        float fit = std::min(rect.x / std::max(box.x, 1.f), rect.y / std::max(box.y, 1.f));
        // Cuts at least 5% per pass so the loop ends: a box of 400 in a rect of 300 takes 48 to
        // 36, while a near miss takes it to 45.6. At the minimum size the layout stands even if it
        // overflows.
        size = std::max(minFontSize, size * std::min(fit, 0.95f));
    }
}

void Text::draw(RenderContext& ctx) {
    if (text.empty()) return;
    relayout(ctx.backend, ctx.rectMax - ctx.rectMin);
    Vec2 f = alignFraction(alignment);
    Vec2 anchor{lerp(ctx.rectMin.x, ctx.rectMax.x, f.x), lerp(ctx.rectMin.y, ctx.rectMax.y, f.y)};
    Color c = tinted(color);
    Color shadow = shadowColor.withAlpha(shadowColor.a * c.a); // a label fading its colour takes its shadow along
    ctx.drawText(ctx.toPixels, anchor, laidOut_, laidOutSize_, alignPivot(alignment), c, shadow, shadowOffset);
}

} // namespace eng
