/*
 * Keeps named flags in a flat list and calls the listeners, in the order they were added, from
 * inside setBool when a flag's readable value changes. Listeners may call back into the animator,
 * so the loop holds no reference into either list while one runs.
 */
#include "platform/fx/Animator.h"

#include <algorithm>

namespace eng {

void Animator::setBool(std::string_view name, bool value) {
    auto it = std::find_if(bools_.begin(), bools_.end(), [&](const auto& p) { return p.first == name; });
    if (it == bools_.end()) {
        bools_.emplace_back(std::string(name), value);
        it = bools_.end() - 1;
        // The parameter now exists for hasParameter, but it already read false, so nothing has
        // changed for listeners.
        if (!value) return;
    } else if (it->second == value) {
        return;
    } else {
        it->second = value;
    }
    const std::string key = it->first; // stable across listeners that set other parameters
    // By index: a listener may add or remove listeners.
    for (size_t i = 0; i < listeners_.size(); ++i) {
        // Called through a copy, because a listener that adds or removes listeners can move or
        // destroy the stored function while it runs.
        Listener fn = listeners_[i].second;
        fn(key, value);
    }
}

bool Animator::getBool(std::string_view name) const {
    for (const auto& [key, value] : bools_)
        if (key == name) return value;
    return false;
}

bool Animator::hasParameter(std::string_view name) const {
    return std::any_of(bools_.begin(), bools_.end(), [&](const auto& p) { return p.first == name; });
}

Animator::ListenerId Animator::addListener(Listener listener) {
    listeners_.emplace_back(nextListener_, std::move(listener));
    return nextListener_++;
}

void Animator::removeListener(ListenerId id) {
    listeners_.erase(
        std::remove_if(listeners_.begin(), listeners_.end(), [id](const auto& p) { return p.first == id; }),
        listeners_.end());
}

} // namespace eng
