#pragma once
// Keeps a row of interface panels in step with the menu camera: the panels
// lie side by side, one canvas width apart, and the camera stop `span` world
// units right of `origin` shows the next panel to the right. So a slide of
// the camera slides the panels with the stars behind them.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace game {

class PanelStrip : public eng::Component {
public:
    eng::Ref<eng::GameObject> camera; // editor-set: the menu camera
    float origin = 0;                 // editor-set: camera x that shows the middle panel
    float span = 1;                   // editor-set: camera travel from one panel to the next
    // editor-set, may be none: a world object that stays over the middle
    // panel (the camera travels farther than a view width per panel, so the
    // world alone would run ahead of the panels).
    eng::Ref<eng::GameObject> rider;

    void update(float dt) override;
};

} // namespace game
