#pragma once
// A flip-book: the image on this object shows `sprites` in turn, one full
// pass every `duration` seconds.
#include <vector>

#include "platform/core/Component.h"
#include "platform/render/Sprite.h"

namespace eng {
class Image;
}

namespace game {

class UISpritesAnimation : public eng::Component {
public:
    float duration = 1;                  // editor-set: seconds for one pass
    std::vector<eng::SpritePtr> sprites; // editor-set: the frames, in order
    eng::Ref<eng::Image> image;          // this object's image
    int index = 0;                       // the frame shown next
    float timer = 0;

    void start() override;
    void update(float dt) override;
};

} // namespace game
