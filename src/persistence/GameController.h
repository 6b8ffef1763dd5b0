#pragma once
// An empty marker component: no fields and no operations.
#include "platform/core/Component.h"

namespace game {

class GameController : public eng::Component {};

} // namespace game
