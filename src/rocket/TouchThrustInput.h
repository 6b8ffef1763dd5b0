#pragma once
// Binds a touch surface to the tap-then-hold thrust control on the same
// scene object: every press is the second touch, and the release of the press
// that started the thrust ends it (a steering thumb lifted meanwhile does
// not); only a real tap (a short press that did not drag or thrust) is the
// first tap, so steering swipes and short bursts never arm the thrust.
// Until the engine has fired once, a still press that fires nothing tells the
// player to tap first: a new player's first instinct is to press and hold.
#include <optional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Math.h"

namespace eng {
struct PointerEvent;
}

namespace game {

class GameManager;
class PlayerControllsV2;

class TouchThrustInput : public eng::Component {
public:
    eng::Ref<PlayerControllsV2> thrust; // editor-set
    float tapMaxSeconds = 0.3f;         // editor-set: a longer press is a hold, not a tap
    float tapMaxTravel = 30;            // editor-set, canvas units: a farther move is a drag
    float tapFirstHintAfter = 0.6f;     // editor-set, seconds a still press waits for the hint
    static constexpr const char* kTapFirstHint = "Tap, then quickly press and hold";

    void awake() override;
    void update(float dt) override;

private:
    struct Press {
        int id;
        double since;   // real time
        eng::Vec2 from; // screen pixels
        float travel;   // farthest distance from `from`, screen pixels
        bool thrusted;  // it started the thrust: a burst, not a tap
        bool hinted;    // it was told to tap first
    };
    void pressed(const eng::PointerEvent& e);
    void released(const eng::PointerEvent& e);
    bool wasTap(const eng::PointerEvent& e);
    float pixelsPerCanvasUnit();
    void hintTapFirst(Press& press);

    std::vector<Press> presses_;
    std::optional<int> thrustTouch_; // the finger (or the mouse) whose press started the thrust
    bool firedOnce_ = false;         // by touch or by key: the player knows how
    eng::Ref<GameManager> manager_;  // shows the hint; found at the first one
};

} // namespace game
