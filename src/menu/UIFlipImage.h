#pragma once
// Mirrors a picture horizontally, back and forth.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace game {

class UIFlipImage : public eng::Component {
public:
    eng::Ref<eng::GameObject> image; // editor-set
    bool isFlipped = false;

    void FlipImage();
};

} // namespace game
