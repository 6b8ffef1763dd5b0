#pragma once
// Where data files live in memory until something copies them to lasting
// storage (the browser keeps them in IndexedDB), a hook that runs after every
// completed write of a data file. Without a hook, written() does nothing.
// Main thread only.
#include <functional>

namespace eng {

class WriteThrough {
public:
    static void setHook(std::function<void()> hook);
    static void written();
};

} // namespace eng
