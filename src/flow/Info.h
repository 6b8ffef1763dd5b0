#pragma once
// Enumerations shared by the run, the ads and their popups.

namespace game {

struct Info {
    // What a rewarded advertisement is watched for.
    enum class Source { Continue = 0, BonusCubes = 1 };
    // The three ad popups.
    enum class AdScreens { Success = 0, Watch = 1, Error = 2 };
};

} // namespace game
