#pragma once
// Building blocks for the scenes' interfaces, so every screen shares one look:
// canvases, panels, labels, buttons, icons. Positions and sizes are canvas
// units of the 1080x1920 portrait reference.
#include <functional>
#include <string>

#include "platform/core/Scene.h"
#include "platform/math/Math.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"

namespace scenes::ui {

struct Place {
    eng::Vec2 anchor{0.5f, 0.5f}; // point of the parent rect
    eng::Vec2 offset{};           // from that point, canvas units
    eng::Vec2 size{100, 100};
    eng::Vec2 pivot{0.5f, 0.5f};
};

eng::GameObject& canvas(eng::Scene& scene, const std::string& name, int sortingOrder);
// An empty rect (a group to switch on and off).
eng::GameObject& group(eng::Scene& scene, eng::GameObject& parent, const std::string& name, const Place& place);
// A group filling its parent.
eng::GameObject& fullScreen(eng::Scene& scene, eng::GameObject& parent, const std::string& name);
eng::Image& panel(eng::Scene& scene, eng::GameObject& parent, const std::string& name, const Place& place,
                  eng::Color color, float cornerRadius = 48);
eng::Text& label(eng::Scene& scene, eng::GameObject& parent, const std::string& name, const Place& place,
                 const std::string& text, float fontSize, eng::Color color = {1, 1, 1, 1});
// A card of `size`, `offset` from the centre, on a dimmed layer filling `parent` (the layer takes the touches
// around the card).
struct Modal {
    eng::GameObject* layer;
    eng::GameObject* card;
};
Modal modal(eng::Scene& scene, eng::GameObject& parent, const std::string& name, eng::Vec2 size, float dim,
            eng::Vec2 offset = {});
// A picture: a sprite kept in proportion inside the rect; it takes no touches.
eng::Image& picture(eng::Scene& scene, eng::GameObject& parent, const std::string& name, const Place& place,
                    eng::SpritePtr sprite);
// A rounded button with a caption; `onClick` runs on a tap.
eng::Button& button(eng::Scene& scene, eng::GameObject& parent, const std::string& name, const Place& place,
                    const std::string& caption, eng::Color color, std::function<void()> onClick);

} // namespace scenes::ui
