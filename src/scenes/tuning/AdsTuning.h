#pragma once
// Editor-set values of the rewarded ads, their popups and the sponsor ship.

namespace scenes::tuning {

struct AdsTuning {
    float sponsorRotationSpeed = 40.0f; // degrees per second, counter-clockwise
    float sponsorColliderRadius = 0.45f;
    // Cube controls on the bonus-cubes popup; the accept control opens after the third.
    int bonusCubeButtons = 5;
    // The house ad's card bobs and its glow breathes (seconds per swing).
    float houseAdBobSeconds = 1.6f;
};

inline constexpr AdsTuning ads{};

static_assert(ads.sponsorColliderRadius > 0, "the sponsor ship needs a size and an orbit");
static_assert(ads.bonusCubeButtons >= 3, "the accept control needs three cube presses");

} // namespace scenes::tuning
