/*
 * Turns the frame's touches into pointer events on widgets. processInput() keeps a state for each
 * touch, casts through the canvases from the topmost down when it begins, moves or ends, and
 * updates hover and press from the hit. A state lasts until its touch ends or drops out of the
 * input's list. The raw widget pointers are stored with a Ref to their component, which is tested
 * first because a widget can go away between frames. raycastCanvas() and locate() both lay out
 * into the shared nodes_, so a node must not be used after the next such call.
 */
#include "platform/ui/UiSystem.h"

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerEvent.h"
#include "platform/ui/Selectable.h"

namespace eng {
namespace {

bool insideRect(Vec2 p, Vec2 lo, Vec2 hi) { return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y; }

// Local point of `screen` in a node, false when the node is squashed flat (scale 0).
bool toLocal(const Affine2& toScreen, Vec2 screen, Vec2& local) {
    if (std::fabs(toScreen.determinant()) < 1e-12f) return false;
    local = toScreen.inverse().apply(screen);
    return true;
}

bool alive(const Ref<Component>& owner) { return owner && owner->isActiveAndEnabled(); }

} // namespace

UiSystem::UiSystem(Scene& scene) : scene_(scene) {
    if (!Engine::hasCurrent()) return;
    input_ = &Engine::current().input();
    // The test captures this system, so the destructor has to remove it from the input, which may
    // live longer.
    input_->setOverUiTest([this](Vec2 p) { return isOverInterface(p); });
}

UiSystem::~UiSystem() {
    if (input_) input_->setOverUiTest(nullptr);
}

void UiSystem::addCanvas(Canvas& canvas) { canvases_.emplace_back(&canvas); }

void UiSystem::sortCanvases() {
    // Drops canvases that are gone, in place; the rest keep their order of adding, which settles
    // ties below.
    std::size_t w = 0;
    for (std::size_t r = 0; r < canvases_.size(); ++r)
        if (canvases_[r]) canvases_[w++] = canvases_[r];
    canvases_.resize(w);
    // Topmost first: higher sortingOrder, then the later of equal ones (drawn
    // later). Insertion sort: few canvases, no allocation.
    sorted_.clear();
    // Going backwards puts the later of equal canvases first, and the strict comparison keeps it
    // there: A, B and C added with orders 0, 5 and 5 come out as C, B, A.
    for (auto it = canvases_.rbegin(); it != canvases_.rend(); ++it) {
        Canvas* c = it->get();
        if (!c->isActiveAndEnabled()) continue;
        sorted_.push_back(c);
        for (std::size_t i = sorted_.size() - 1; i > 0 && sorted_[i - 1]->sortingOrder < sorted_[i]->sortingOrder; --i)
            std::swap(sorted_[i - 1], sorted_[i]);
    }
}

bool UiSystem::raycastCanvas(Canvas& canvas, Vec2 screen, Hit& hit, int& nodeIndex) {
    const PixelSize out = scene_.system<RenderSystem>().outputSize();
    canvas.layout(out, nodes_);
    const Affine2 view = canvas.canvasToPixels(out);
    // Backwards through the draw order, so the first node hit is the one on top.
    for (int i = int(nodes_.size()) - 1; i >= 0; --i) {
        const UiNode& node = nodes_[static_cast<std::size_t>(i)];
        Vec2 local;
        if (!node.blocksRaycasts || !toLocal(view * node.toCanvas, screen, local)) continue;
        bool hasGraphic = false, graphicHit = false, hasWidget = false;
        scratch_.clear();
        node.object->getComponents(scratch_);
        for (Component* c : scratch_) {
            if (!c->isActiveAndEnabled()) continue;
            if (auto* g = dynamic_cast<Graphic*>(c)) {
                hasGraphic = true;
                graphicHit = graphicHit || (g->raycastTarget && g->hitTest(local, node.rectMin, node.rectMax));
            }
            hasWidget = hasWidget || dynamic_cast<Selectable*>(c) != nullptr;
        }
        // An object with graphics is hit only through one of them, so a button with a circular
        // image misses at its corners. A widget with no active graphic, such as a touch surface,
        // takes its whole rect.
        if (!graphicHit && !(hasWidget && !hasGraphic && insideRect(local, node.rectMin, node.rectMax))) continue;

        hit = {};
        hit.object = node.object;
        // The widget that takes the touch: on the hit object or its nearest ancestor.
        for (int j = i; j >= 0; j = nodes_[static_cast<std::size_t>(j)].parent) {
            const UiNode& owner = nodes_[static_cast<std::size_t>(j)];
            scratch_.clear();
            owner.object->getComponents(scratch_);
            for (Component* c : scratch_) {
                auto* s = dynamic_cast<Selectable*>(c);
                if (!s || !c->isActiveAndEnabled()) continue;
                hit.widget = s;
                // The widget's own flag and the groups above it must both allow interaction. A
                // widget that fails this is still returned, so it blocks what lies behind.
                hit.interactable = s->interactable && owner.interactable;
                nodeIndex = j;
                return true;
            }
        }
        // A graphic with no widget on it or above it still stops the touch; nothing behind it is
        // tried.
        nodeIndex = -1;
        return true;
    }
    return false;
}

bool UiSystem::raycast(Vec2 screen, Hit& hit) {
    hit = {};
    sortCanvases();
    int node = -1;
    for (Canvas* c : sorted_)
        if (raycastCanvas(*c, screen, hit, node)) return true;
    return false;
}

bool UiSystem::isOverInterface(Vec2 screen) {
    Hit hit;
    if (!raycast(screen, hit)) return false;
    // A pass-through surface is not "interface"; something drawn on it is.
    if (hit.widget && !hit.widget->countsAsInterface() && hit.object == &hit.widget->selectableComponent().gameObject())
        return false;
    return true;
}

// Lays the canvas out again rather than reusing the raycast's nodes, because hooks may have moved
// or hidden objects since. Returns false when the widget has no canvas, no node in the layout or a
// scale of 0.
bool UiSystem::locate(Selectable& widget, Vec2 screen, Located& out) {
    GameObject& object = widget.selectableComponent().gameObject();
    Canvas* canvas = object.getComponentInParent<Canvas>();
    if (!canvas) return false;
    const PixelSize size = scene_.system<RenderSystem>().outputSize();
    canvas->layout(size, nodes_);
    for (const UiNode& node : nodes_) {
        if (node.object != &object) continue;
        out.rectMin = node.rectMin;
        out.rectMax = node.rectMax;
        out.interactable = node.interactable;
        return toLocal(canvas->canvasToPixels(size) * node.toCanvas, screen, out.local);
    }
    return false;
}

PointerEvent UiSystem::makeEvent(const Touch& t, Selectable& receiver, GameObject* hitObject) {
    PointerEvent e;
    e.touchId = t.id;
    e.screenPosition = t.position;
    e.screenDelta = t.delta;
    e.hitObject = hitObject;
    Located where;
    // If the receiver cannot be located, the event still goes out, with its local position and
    // rect left at their defaults.
    if (locate(receiver, t.position, where)) {
        e.localPosition = where.local;
        e.rectMin = where.rectMin;
        e.rectMax = where.rectMax;
    }
    return e;
}

// Gives an index, not a reference, because adding a state can move the others in memory. `fresh`
// tells that this touch had no state before.
std::size_t UiSystem::stateFor(int id, bool& fresh) {
    for (std::size_t i = 0; i < touches_.size(); ++i)
        if (touches_[i].id == id) {
            fresh = false;
            return i;
        }
    fresh = true;
    touches_.push_back({});
    touches_.back().id = id;
    return touches_.size() - 1;
}

void UiSystem::setHover(std::size_t state, Selectable* widget, const Touch& t, GameObject* hitObject) {
    TouchState& s = touches_[state];
    Selectable* old = s.hoverOwner ? s.hover : nullptr;
    if (old == widget) return;
    bool oldActive = alive(s.hoverOwner);
    // The state already points to the new widget when the hooks run, and the old widget's exit
    // comes before the new one's enter.
    s.hover = widget;
    s.hoverOwner = widget ? &widget->selectableComponent() : nullptr;
    if (old) {
        // A widget that was switched off gets no exit event, but its hover count still has to come
        // down or it would look highlighted when it returns.
        if (oldActive)
            old->pointerExit(makeEvent(t, *old, hitObject));
        else
            old->dropHover();
    }
    if (widget) widget->pointerEnter(makeEvent(t, *widget, hitObject));
}

// Ends the press held by a touch, if there is one. With no `t`, or with the widget switched off,
// only the count is lowered and no event is sent.
void UiSystem::release(std::size_t state, const Touch* t, const Hit* hit) {
    TouchState& s = touches_[state];
    Selectable* pressed = s.pressedOwner ? s.pressed : nullptr;
    bool active = alive(s.pressedOwner);
    // Cleared before the hooks run, so a press is let go only once.
    s.pressed = nullptr;
    s.pressedOwner.reset();
    if (!pressed) return;
    if (!t || !active) {
        pressed->dropPress();
        return;
    }
    PointerEvent e = makeEvent(*t, *pressed, hit ? hit->object : nullptr);
    pressed->pointerUp(e);
    // The up hook may have switched the widget off or made it not interactable.
    if (hit && hit->widget == pressed && pressed->interactable && pressed->selectableComponent().isActiveAndEnabled()) {
        Located where;
        // Located anew because the up hook may also have changed a canvas group, whose flag is
        // known only from a layout.
        if (locate(*pressed, t->position, where) && where.interactable) pressed->pointerClick(e);
    }
}

void UiSystem::processInput() {
    if (!input_) return;
    const std::uint64_t frame = Engine::current().time().frameCount;
    // Further calls within the same frame do nothing, so several canvases can each call this from
    // their update.
    if (frame == lastFrame_) return;
    lastFrame_ = frame;

    for (TouchState& s : touches_)
        s.seen = false;
    const std::vector<Touch>& list = input_->currentTouches();
    // The size is read again each round, since the list can grow while hooks run.
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Touch t = list[i]; // a copy: the hooks may inject input
        bool fresh = false;
        const std::size_t s = stateFor(t.id, fresh);
        touches_[s].seen = true;
        Hit hit;
        // A tap that began and ended between two frames shows up only as Ended.
        if (t.phase == TouchPhase::Began || (fresh && t.phase == TouchPhase::Ended)) {
            release(s, nullptr, nullptr); // the same finger pressed again within a frame
            raycast(t.position, hit);
            setHover(s, hit.widget, t, hit.object);
            // A widget that is not interactable gets the hover but no press, so neither drag, up
            // nor click can follow.
            if (hit.widget && hit.interactable) {
                touches_[s].pressed = hit.widget;
                touches_[s].pressedOwner = &hit.widget->selectableComponent();
                hit.widget->pointerDown(makeEvent(t, *hit.widget, hit.object));
            }
        } else if (t.phase == TouchPhase::Moved || t.phase == TouchPhase::Ended) {
            raycast(t.position, hit);
            if (t.phase == TouchPhase::Moved) {
                setHover(s, hit.widget, t, hit.object);
                TouchState& st = touches_[s];
                // The press stays with its first widget: drags go there even after the finger has
                // left it, and the event's hit object tells what is under the finger now.
                if (st.pressed && alive(st.pressedOwner))
                    st.pressed->pointerDrag(makeEvent(t, *st.pressed, hit.object));
            }
        }
        if (t.phase == TouchPhase::Ended) {
            // Releasing before the hover ends gives a plain tap the order enter, down, up, click,
            // exit. The state is erased last, as both calls use its index.
            release(s, &t, &hit);
            setHover(s, nullptr, t, hit.object);
            touches_.erase(touches_.begin() + std::ptrdiff_t(s));
        }
    }
    // Touches gone without an end this frame (input cleared): let them go quietly.
    for (std::size_t i = touches_.size(); i-- > 0;) {
        if (touches_[i].seen) continue;
        release(i, nullptr, nullptr);
        if (Selectable* h = touches_[i].hoverOwner ? touches_[i].hover : nullptr) h->dropHover();
        touches_.erase(touches_.begin() + std::ptrdiff_t(i));
    }
}

} // namespace eng
