#pragma once
// Finds the font file for text at run time; font files are never shipped in
// the repository.
#include <string>
#include <vector>

namespace eng {

// The environment variable that names the font file to use instead.
inline constexpr const char* kFontEnvVar = "SKYHOP_FONT";

// The font files to try, best first: the path in $SKYHOP_FONT when that is set
// and not empty (even when no file is there, so a wrong override is reported
// when it fails to open), then the usual places of a bold sans-serif font that
// exist here. Empty when there is none.
std::vector<std::string> fontFileCandidates();

} // namespace eng
