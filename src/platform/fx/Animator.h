#pragma once
// An animation controller reduced to what the game drives: named boolean
// parameters. Visual components on the same object (or anywhere) read them
// each frame, or listen for changes, and animate accordingly.
//
//   animator.setBool("Legs", true);
//   animator.addListener([this](const std::string& name, bool on) { ... });
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Component.h"

namespace eng {

class Animator : public Component {
public:
    using Listener = std::function<void(const std::string& name, bool value)>;
    using ListenerId = int;

    // Listeners run only when the value changes (a first set to true counts
    // as a change, since unknown parameters read false).
    void setBool(std::string_view name, bool value);
    // False for a parameter never set.
    bool getBool(std::string_view name) const;
    bool hasParameter(std::string_view name) const;

    ListenerId addListener(Listener listener);
    void removeListener(ListenerId id);

private:
    std::vector<std::pair<std::string, bool>> bools_; // a handful: a flat list beats a map
    std::vector<std::pair<ListenerId, Listener>> listeners_;
    ListenerId nextListener_ = 1;
};

} // namespace eng
