#pragma once
// Picks the fingers a gesture listens to, like a touch library's finger
// filter: all fingers or a manually kept set, optionally ignoring fingers that
// began on an interface element, with an optional required finger count.
#include <vector>

#include "platform/input/Input.h"
#include "platform/math/Math.h"

namespace eng {

class FingerFilter {
public:
    enum class Mode { AllFingers, ManuallyAddedFingers };

    Mode mode = Mode::AllFingers;
    bool ignoreStartedOverGui = true;
    int requiredFingerCount = 0; // 0: any number

    // The fingers that pass, from this frame's touches. The list is reused.
    const std::vector<const Touch*>& fingers(const Input& input);
    // Average movement of the given fingers since the previous frame, in pixels.
    static Vec2 averageScreenDelta(const std::vector<const Touch*>& fingers);

    void AddFinger(int id);
    void RemoveFinger(int id);
    void RemoveAllFingers() { manual_.clear(); }

private:
    std::vector<int> manual_;
    std::vector<const Touch*> passing_;
};

} // namespace eng
