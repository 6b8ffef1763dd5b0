#pragma once
// Settings shared by every tween: which clock drives it and how it repeats.
namespace eng {

enum class TweenClock {
    Game, // scaled time: frozen while the time scale is 0
    Real, // unscaled time: runs on during a pause
};

enum class TweenLoop {
    None,
    Restart,  // jump back to the start value each round
    PingPong, // run back and forth; one round is one way
};

// What a tween drives. A new tween on a property that already has one on the
// same object replaces it (the old one ends without its completion callback);
// Value tweens never replace each other.
enum class TweenProperty { Position, Scale, Color, Alpha, Value };

} // namespace eng
