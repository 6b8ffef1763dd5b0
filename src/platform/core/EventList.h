#pragma once
// A list of listeners called on an event, in the order they were added: a
// widget's click, a service's "ad closed". Code adds the bindings:
//   play.onClick.add([&] { menu.launchPlayScene(); });
#include <functional>
#include <utility>
#include <vector>

namespace eng {

template <class... Args> class EventList {
public:
    using Listener = std::function<void(Args...)>;

    void add(Listener listener) {
        if (listener) listeners_.push_back(std::move(listener));
    }
    void clear() { listeners_.clear(); }
    bool empty() const { return listeners_.empty(); }
    std::size_t size() const { return listeners_.size(); }

    // Calls the listeners in the order they were added. One added during the
    // call runs from the next call on; clearing during the call stops it.
    void invoke(Args... args) const {
        const std::size_t n = listeners_.size();
        for (std::size_t i = 0; i < n && i < listeners_.size(); ++i) {
            Listener f = listeners_[i]; // a copy: the listener may change the list
            f(args...);
        }
    }

private:
    std::vector<Listener> listeners_;
};

} // namespace eng
