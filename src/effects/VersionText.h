#pragma once
// The label on this object shows the application's version.
#include "platform/core/Component.h"

namespace game {

class VersionText : public eng::Component {
public:
    void start() override;
};

} // namespace game
