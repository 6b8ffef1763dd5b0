#pragma once
// The listeners a widget calls on an event (a click, a value change).
#include "platform/core/EventList.h"

namespace eng {

template <class... Args> using UiEvent = EventList<Args...>;

} // namespace eng
