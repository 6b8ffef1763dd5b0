#pragma once
// Finds the font file for text at run time; font files are never shipped in
// the repository.
#include <string>

namespace eng {

// The environment variable that names the font file to use instead.
inline constexpr const char* kFontEnvVar = "SKYHOP_FONT";

// The path in $SKYHOP_FONT when that is set and not empty (even when no file
// is there, so a wrong override shows up as missing text and a warning rather
// than silently falling back); otherwise the first existing file among the
// usual places of a bold sans-serif font; empty when there is none.
std::string findFontFile();

} // namespace eng
