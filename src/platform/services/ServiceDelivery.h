#pragma once
// How the local services answer: a completion or event runs on the main
// thread, through the engine's queue, once `seconds` of real time have passed
// (at the start of a frame, never inside the call that asked for it).
#include <functional>

namespace eng {

void deliverAfter(double seconds, std::function<void()> work);

} // namespace eng
