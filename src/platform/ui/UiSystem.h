#pragma once
// Hit testing and touch delivery for the scene's canvases.
//
// Driven once per frame by the canvases: every active Canvas calls
// processInput() from its update (the frame tick), and only the first call
// of a frame does anything. It reads the frame's touches from the engine's
// Input: a touch that begins on a widget presses it, its moves drag it, its
// release releases it and clicks it when it ends over the same widget (a tap
// that begins and ends between two frames does all of that at once).
//
// It also installs the Input's over-interface test, so every touch that
// begins on an interface element (anything a touch would hit, except a
// pass-through TouchSurface) is flagged Touch::beganOverUI as it is injected.
//
// What a touch hits: the topmost (last drawn) active object, on the highest
// canvas, whose Graphic has raycastTarget set and contains the point, or
// that carries a widget with no Graphic (a Button without an image, a
// TouchSurface), over its rect. Branches under a CanvasGroup with
// blocksRaycasts false are skipped; under one with interactable false, or on
// a widget not interactable, the touch stops there without events.
#include <cstdint>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/SceneSystem.h"
#include "platform/ui/UiNode.h"

namespace eng {

class Canvas;
class Component;
class GameObject;
class Input;
class Renderer;
class Scene;
class Selectable;
struct PointerEvent;
struct Touch;

class UiSystem : public SceneSystem {
public:
    explicit UiSystem(Scene& scene);
    ~UiSystem() override;
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    void addCanvas(Canvas& canvas);

    // Delivers this frame's touches; later calls in the same frame do nothing.
    void processInput();

    struct Hit {
        GameObject* object = nullptr; // the topmost interface object under the point
        Selectable* widget = nullptr; // the widget on it or its nearest ancestor that takes its touches
        bool interactable = false;    // whether that widget takes them now
    };
    // False when the point (output pixels) is on no interface element.
    bool raycast(Vec2 screen, Hit& hit);
    // Whether a touch beginning here begins on the interface.
    bool isOverInterface(Vec2 screen);

private:
    struct TouchState {
        int id = 0;
        Ref<Component> pressedOwner, hoverOwner;
        Selectable* pressed = nullptr;
        Selectable* hover = nullptr;
        bool seen = false;
    };
    struct Located {
        Vec2 local, rectMin, rectMax;
        bool interactable = false;
    };

    void sortCanvases();
    bool raycastCanvas(Canvas& canvas, Vec2 screen, Hit& hit, int& nodeIndex);
    bool locate(Selectable& widget, Vec2 screen, Located& out);
    PointerEvent makeEvent(const Touch& t, Selectable& receiver, GameObject* hitObject);
    void setHover(std::size_t state, Selectable* widget, const Touch& t, GameObject* hitObject);
    // Ends the press of a touch: up (and click, when `hit` is the pressed
    // widget) when `t` is given, else a silent drop.
    void release(std::size_t state, const Touch* t, const Hit* hit);
    std::size_t stateFor(int id, bool& fresh);

    Scene& scene_;
    Input* input_ = nullptr;
    std::vector<Ref<Canvas>> canvases_;
    std::vector<Canvas*> sorted_;
    std::vector<UiNode> nodes_;
    std::vector<Component*> scratch_;
    std::vector<TouchState> touches_;
    std::uint64_t lastFrame_ = ~std::uint64_t(0);
};

} // namespace eng
