#pragma once
// The few C++20 library pieces that older standard libraries lack (the
// browser build's libc++ 13 has coroutines only as <experimental/coroutine>,
// no std::bit_cast and no floating-point std::to_chars). Code uses these
// names instead of the std ones; with a complete library they are the std
// ones.
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <type_traits>

#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 14000
#include <experimental/coroutine>
#else
#include <coroutine>
#endif
#if __has_include(<bit>)
#include <bit>
#endif

namespace compat {

#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 14000
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
#else
using std::coroutine_handle;
using std::suspend_always;
using std::suspend_never;
#endif

template <class To, class From>
requires(sizeof(To) == sizeof(From) && std::is_trivially_copyable_v<To> && std::is_trivially_copyable_v<From>) To
    bitCast(const From& from)
noexcept {
#if defined(__cpp_lib_bit_cast)
    return std::bit_cast<To>(from);
#else
    To to;
    std::memcpy(&to, &from, sizeof to);
    return to;
#endif
}

// The shortest text in `format` that reads back as `value`; errc::value_too_large
// when it does not fit.
inline std::to_chars_result toChars(char* first, char* last, float value, std::chars_format format) {
#if defined(__cpp_lib_to_chars)
    return std::to_chars(first, last, value, format);
#else
    // Fixed notation of a float needs up to 39 digits before the point and 45 after.
    char buffer[128];
    const bool fixed = format == std::chars_format::fixed;
    int n = 0;
    for (int digits = fixed ? 0 : 1; digits <= (fixed ? 60 : 9); ++digits) {
        n = std::snprintf(buffer, sizeof buffer, fixed ? "%.*f" : "%.*g", digits, double(value));
        if (std::strtof(buffer, nullptr) == value) break;
    }
    if (n < 0 || n > last - first) return {last, std::errc::value_too_large};
    std::memcpy(first, buffer, std::size_t(n));
    return {first + n, std::errc()};
#endif
}

} // namespace compat
