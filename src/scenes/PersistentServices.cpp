#include "scenes/PersistentServices.h"

#include "analytics/AnalyticsInit.h"
#include "analytics/InitWithEnvironment.h"
#include "audio/AudioManager.h"
#include "audio/SoundBank.h"
#include "audio/SoundNames.h"
#include "persistence/DataManager.h"
#include "persistence/StatisticsManager.h"
#include "platform/core/Scene.h"
#include "platform/services/DeploymentSettings.h"

namespace scenes {
namespace {

struct NamedSound {
    std::string_view name;
    float volume;
    float pitch;
};

// The clips are level-matched when they are made, so the volumes only shade
// them: interface feedback a little under the events of the flight.
constexpr NamedSound kSounds[] = {
    {game::sound::Explosion, 0.9f, 1.0f},
    {game::sound::LandingGearDown, 0.7f, 1.0f},
    {game::sound::LandingGearUp, 0.7f, 1.0f},
    {game::sound::ImmunityOn, 0.8f, 1.0f},
    {game::sound::ImmunityDestroyed, 0.85f, 1.0f},
    {game::sound::ImmunityOff, 0.75f, 1.0f},
    {game::sound::AsteroidExplosion, 0.8f, 1.0f},
    {game::sound::Buy, 0.8f, 1.0f},
    {game::sound::Success, 0.85f, 1.0f},
    {game::sound::PickUp, 0.75f, 1.0f},
    {game::sound::UIClick, 0.7f, 1.0f},
    {game::sound::RewardPowerUp, 0.85f, 1.0f},
    {game::sound::FuelLow, 0.8f, 1.0f},
};

// Master volume of a first launch, before a save holds the player's own.
constexpr float kFirstLaunchVolume = 1.0f;

} // namespace

void addPersistentServices(eng::Scene& scene) {
    eng::DeploymentSettings::setAssetDirectory(SKYHOP_ASSET_DIR);
    // Editor values are set before any of these objects wakes up.
    scene.beginConstruction();

    // The audio manager comes first: the data manager hands it the saved volume as it loads.
    eng::GameObject& audioObject = scene.createObject("AudioManager");
    auto& audio = audioObject.addComponent<game::AudioManager>();
    audio.volume = kFirstLaunchVolume;
    for (const NamedSound& s : kSounds)
        audio.sounds.push_back({std::string(s.name), game::SoundBank::clip(s.name), s.volume, s.pitch, {}});

    scene.createObject("DataManager").addComponent<game::DataManager>();
    scene.createObject("StatisticsManager").addComponent<game::StatisticsManager>();

    eng::GameObject& analytics = scene.createObject("Analytics");
    analytics.addComponent<game::InitWithEnvironment>();
    analytics.addComponent<game::AnalyticsInit>();
    scene.endConstruction();
}

std::shared_ptr<const eng::AudioClip> engineLoopClip() { return game::SoundBank::engineLoopClip(); }

std::shared_ptr<const eng::AudioClip> repellerHumClip() { return game::SoundBank::repellerHumClip(); }

} // namespace scenes
