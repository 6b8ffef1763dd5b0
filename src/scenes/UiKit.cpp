/*
 * Creates the scenes' interface objects: a canvas at the root, and below it rects that carry
 * images, text or buttons. placeRect turns a Place into a rect; panel builds on it, and picture,
 * button and the card of a modal build on panel in turn. The functions return the new component or
 * object, so callers can go on adjusting it after the shared look is applied.
 */
#include "scenes/UiKit.h"

#include "platform/ui/Canvas.h"
#include "scenes/Palette.h"

namespace scenes::ui {

eng::GameObject& canvas(eng::Scene& scene, const std::string& name, int sortingOrder) {
    eng::GameObject& o = scene.createObject(name);
    auto& c = o.addComponent<eng::Canvas>();
    c.sortingOrder = sortingOrder;
    return o;
}

// Callers pass an object they have just created, since this adds the UiRect itself. The offset
// becomes the local position, with z at 0.
static eng::UiRect& placeRect(eng::GameObject& o, const Place& place) {
    auto& r = o.addComponent<eng::UiRect>();
    r.setAnchor(place.anchor);
    r.pivot = place.pivot;
    r.size = place.size;
    o.transform().setLocalPosition({place.offset.x, place.offset.y, 0});
    return r;
}

eng::GameObject& group(eng::Scene& scene, eng::GameObject& parent, const std::string& name, const Place& place) {
    eng::GameObject& o = scene.createObject(name, &parent.transform());
    placeRect(o, place);
    return o;
}

eng::GameObject& fullScreen(eng::Scene& scene, eng::GameObject& parent, const std::string& name) {
    eng::GameObject& o = scene.createObject(name, &parent.transform());
    o.addComponent<eng::UiRect>().stretch();
    return o;
}

eng::Image& panel(eng::Scene& scene, eng::GameObject& parent, const std::string& name, const Place& place,
                  eng::Color color, float cornerRadius) {
    eng::GameObject& o = scene.createObject(name, &parent.transform());
    placeRect(o, place);
    auto& img = o.addComponent<eng::Image>();
    // A radius of 0 or less gives a plain rectangle; picture relies on that by passing 0.
    img.shape = cornerRadius > 0 ? eng::ImageShape::RoundedRect : eng::ImageShape::Rect;
    img.cornerRadius = cornerRadius;
    img.color = color;
    return img;
}

eng::Image& picture(eng::Scene& scene, eng::GameObject& parent, const std::string& name, const Place& place,
                    eng::SpritePtr sprite) {
    eng::Image& img = panel(scene, parent, name, place, {1, 1, 1, 1}, 0);
    img.sprite = std::move(sprite);
    img.preserveAspect = true;
    img.raycastTarget = false;
    return img;
}

eng::Text& label(eng::Scene& scene, eng::GameObject& parent, const std::string& name, const Place& place,
                 const std::string& text, float fontSize, eng::Color color) {
    eng::GameObject& o = scene.createObject(name, &parent.transform());
    placeRect(o, place);
    auto& t = o.addComponent<eng::Text>();
    t.text = text;
    t.fontSize = fontSize;
    t.color = color;
    t.shadowColor = palette::shadow;
    t.shadowOffset = {0, -4};
    return t;
}

Modal modal(eng::Scene& scene, eng::GameObject& parent, const std::string& name, eng::Vec2 size, float dim,
            eng::Vec2 offset) {
    eng::GameObject& layer = fullScreen(scene, parent, name);
    // The dimming image sits on the layer itself and the card is its child, so switching the layer
    // off takes both away.
    layer.addComponent<eng::Image>().color = palette::spaceDeep.withAlpha(dim);
    eng::Image& card = panel(scene, layer, name + " Card", {{0.5f, 0.5f}, offset, size}, palette::dialog, 64);
    card.outlineColor = palette::panelEdge;
    card.outlineWidth = 4;
    card.shadowColor = palette::shadow;
    card.shadowOffset = {0, -16};
    return {&layer, &card.gameObject()};
}

eng::Button& button(eng::Scene& scene, eng::GameObject& parent, const std::string& name, const Place& place,
                    const std::string& caption, eng::Color color, std::function<void()> onClick) {
    // Half the height as corner radius makes the ends full semicircles: a button 140 high gets a
    // radius of 70.
    eng::Image& face = panel(scene, parent, name, place, color, place.size.y * 0.5f);
    face.shadowColor = palette::shadow;
    face.shadowOffset = {0, -10};
    face.gradient = true;
    face.topColor = eng::lerp(color, eng::Color{1, 1, 1, 1}, 0.18f);
    eng::GameObject& o = face.gameObject();
    auto& b = o.addComponent<eng::Button>();
    // An empty onClick is skipped, so a button can be made first and given its action later
    // through its own onClick.
    if (onClick) b.onClick.add(std::move(onClick));
    // The label is a child of the button, 4 units off centre, with 42% of the height as font size:
    // a height of 140 gives 58.8. An empty caption creates no label.
    if (!caption.empty())
        label(scene, o, name + " Label", {{0.5f, 0.5f}, {0, 4}, place.size}, caption, place.size.y * 0.42f,
              palette::textLight);
    return b;
}

} // namespace scenes::ui
