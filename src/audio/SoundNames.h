#pragma once
// The names of the sounds the game plays, as the audio manager knows them:
// a misspelt name would play nothing, so callers use these.
#include <array>
#include <string_view>

namespace game::sound {

inline constexpr std::string_view Explosion = "Explosion";
inline constexpr std::string_view LandingGearDown = "LandingGearDown";
inline constexpr std::string_view LandingGearUp = "LandingGearUp";
inline constexpr std::string_view ImmunityOn = "ImmunityOn";
inline constexpr std::string_view ImmunityDestroyed = "ImmunityDestroyed";
inline constexpr std::string_view ImmunityOff = "ImmunityOff";
inline constexpr std::string_view AsteroidExplosion = "AsteroidExplosion";
inline constexpr std::string_view Buy = "Buy";
inline constexpr std::string_view Success = "Success";
inline constexpr std::string_view PickUp = "PickUp";
inline constexpr std::string_view UIClick = "UIClick";
inline constexpr std::string_view RewardPowerUp = "RewardPowerUp";
inline constexpr std::string_view FuelLow = "FuelLow";

inline constexpr std::array<std::string_view, 13> all = {
    Explosion, LandingGearDown, LandingGearUp, ImmunityOn, ImmunityDestroyed, ImmunityOff, AsteroidExplosion,
    Buy,       Success,         PickUp,        UIClick,    RewardPowerUp,     FuelLow,
};

} // namespace game::sound
