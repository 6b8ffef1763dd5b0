#pragma once
// A cube the player taps to take a reward (the bonus-cubes popup shows a
// row of them): it bobs until pressed, then bursts and shrinks away;
// ResetCube of its CubeCollectButton brings it back for the next popup.
#include <functional>
#include <string>

#include "scenes/UiKit.h"

namespace game {
class CubeCollectButton;
}

namespace scenes {

// `onCollect` runs once per press (for the popup: HandleCubePress of GameManager).
game::CubeCollectButton& addCubeRewardButton(eng::Scene& scene, eng::GameObject& parent, const std::string& name,
                                             const ui::Place& place, std::function<void()> onCollect);

} // namespace scenes
