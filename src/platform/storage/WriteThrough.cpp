/*
 * Keeps one process-wide callback in a function-local static, built on first use; written() skips
 * an empty one.
 */
#include "platform/storage/WriteThrough.h"

#include <utility>

namespace eng {
namespace {

std::function<void()>& hook() {
    static std::function<void()> h;
    return h;
}

} // namespace

void WriteThrough::setHook(std::function<void()> h) { hook() = std::move(h); }

void WriteThrough::written() {
    if (hook()) hook()();
}

} // namespace eng
