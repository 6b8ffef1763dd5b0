#pragma once
// A cube-shaped reward button. Pressing it is bound in the interface scene
// (the cube bursts and the button shrinks away); ResetCube brings it back
// as it first looked.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace game {

class UIAnimations;
class ObjectFloat;

class CubeCollectButton : public eng::Component {
public:
    eng::Ref<eng::GameObject> cube_image;      // editor-set: the cube picture
    eng::Ref<eng::GameObject> explosion_image; // editor-set: the burst picture
    eng::Ref<UIAnimations> uianimations;       // editor-set
    eng::Ref<ObjectFloat> objectfloat;         // editor-set

    void ResetCube();
};

} // namespace game
