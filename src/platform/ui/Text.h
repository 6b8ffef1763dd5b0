#pragma once
// A text label in its widget's rect: aligned within the rect, optionally
// wrapped at spaces to the rect's width and shrunk to fit it. Labels do not
// take touches by default (raycastTarget false), so a score over the play
// field does not swallow the player's taps.
#include <string>

#include "platform/render/TextAlign.h"
#include "platform/ui/Graphic.h"

namespace eng {

class Text : public Graphic {
public:
    Text() { raycastTarget = false; }

    std::string text;
    float fontSize = 48; // canvas units (the em size)
    TextAlign alignment = TextAlign::Center;
    bool wrap = false;         // break lines at spaces to fit the rect's width
    bool balanceLines = false; // wrapped lines of even length, not a full line and a lone last word
    bool shrinkToFit = false;  // smaller font, down to minFontSize, until it fits the rect
    float minFontSize = 18;
    Color shadowColor{0, 0, 0, 0}; // drawn behind when its alpha is above 0
    Vec2 shadowOffset{0, -4};      // canvas units

    void draw(RenderContext& ctx) override;

private:
    // The laid-out text and font size for the current settings; redone only when they change.
    void relayout(RenderBackend& backend, Vec2 rectSize);
    std::string wrapAt(RenderBackend& backend, float size, float width) const;
    std::string balancedWrap(RenderBackend& backend, float size, float width) const;

    std::string laidOut_;
    float laidOutSize_ = 0;
    std::string keyText_;
    float keyFont_ = -1, keyMin_ = -1;
    Vec2 keyRect_{-1, -1};
    bool keyWrap_ = false, keyShrink_ = false, keyBalance_ = false;
    // Backends measure differently (a headless run's estimate, then the real
    // font for its screenshot): a layout holds only for the one it was made with.
    const RenderBackend* keyBackend_ = nullptr;
};

} // namespace eng
