#pragma once
// A value between minValue and maxValue shown as a filled track with a
// knob. Pressing or dragging on it moves the value to the touch while it is
// interactable; a gauge (the fuel) sets interactable false and usually
// showKnob false. `color` tints the whole slider.
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"

namespace eng {

class Slider : public Graphic, public Selectable {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    float minValue = 0, maxValue = 1;
    bool wholeNumbers = false;
    Direction direction = Direction::LeftToRight;
    Color backgroundColor{1, 1, 1, 0.16f}; // the empty track: reads on light and dark panels
    Color fillColor = Color::rgb(0x38d39f);
    Color knobColor = Color::rgb(0xffffff);
    bool showKnob = true;
    float trackThickness = 0; // canvas units across the track; 0: the rect's full thickness
    float knobRadius = 0;     // canvas units; 0: a little larger than the track

    // Called with the new value whenever it changes through setValue or a touch.
    UiEvent<float> onValueChanged;

    float value() const;
    void setValue(float v);
    void setValueWithoutNotify(float v);
    float normalizedValue() const;
    void setNormalizedValue(float t) { setValue(lerp(minValue, maxValue, t)); }

    void draw(RenderContext& ctx) override;
    Component& selectableComponent() override { return *this; }

protected:
    void handleDown(const PointerEvent& e) override { follow(e); }
    void handleDrag(const PointerEvent& e) override { follow(e); }

private:
    float clampValue(float v) const;
    void follow(const PointerEvent& e);
    // Along the slider, in local units: where value 0 and value 1 put the knob,
    // and the track's thickness.
    void travel(Vec2 lo, Vec2 hi, Vec2& start, Vec2& end, float& thickness) const;

    float value_ = 0;
};

} // namespace eng
