#pragma once
// The hint beside a control that waits for the rewarded ad: it tells the
// player whether a video is on its way or none can come for now.
#include "platform/core/Component.h"

namespace eng {
class Text;
}

namespace game {

class RewardedAdsManager;

class AdStatusHint : public eng::Component {
public:
    eng::Ref<eng::Text> label; // editor-set
    eng::Ref<RewardedAdsManager> rewarded;

    static constexpr const char* kLoading = "Loading video...";
    static constexpr const char* kUnavailable = "No video available right now";

    void update(float dt) override;
};

} // namespace game
