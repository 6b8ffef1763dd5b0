#include "audio/SoundSynthRecipes.h"

#include "audio/dsp/Noise.h"

namespace game {
namespace {

using dsp::Band;
using dsp::Glide;
using dsp::NoiseBurst;
using dsp::Track;
using dsp::Wave;

// Notes of the chimes, Hz.
constexpr float C5 = 523.25f, E5 = 659.26f, G5 = 783.99f, B5 = 987.77f, C6 = 1046.50f, D6 = 1174.66f, E6 = 1318.51f,
                G6 = 1567.98f, C7 = 2093.00f;

// Short ticks scattered at random over the start of a blast, like debris.
void crackle(Track& t, float from, float to, int count, float amp, std::uint32_t seed) {
    dsp::Noise random(seed);
    for (int i = 0; i < count; ++i) {
        const float at = from + (to - from) * random.unit();
        t.add(NoiseBurst{.start = at,
                         .length = 0.03f,
                         .fromHz = 2800,
                         .toHz = 1500,
                         .amp = amp * (1.0f - 0.6f * at / to),
                         .env = {.attack = 0.002f, .decay = 0.006f},
                         .band = Band::Band,
                         .q = 1.2f,
                         .seed = seed + std::uint32_t(i) + 1});
    }
}

// The rocket blowing up: a deep thump under a roar that darkens as it fades.
void explosion(Track& t) {
    t.add(NoiseBurst{.length = 1.8f,
                     .fromHz = 3000,
                     .toHz = 150,
                     .amp = 1.0f,
                     .env = {.attack = 0.004f, .hold = 0.03f, .decay = 0.45f},
                     .seed = 11});
    t.add(NoiseBurst{.length = 1.8f,
                     .fromHz = 220,
                     .toHz = 70,
                     .amp = 1.6f,
                     .env = {.attack = 0.01f, .hold = 0.05f, .decay = 0.6f},
                     .seed = 12});
    t.add(Glide{.length = 0.6f,
                .fromHz = 90,
                .toHz = 38,
                .amp = 0.8f,
                .env = {.attack = 0.003f, .hold = 0.02f, .decay = 0.18f}});
    crackle(t, 0.04f, 0.6f, 9, 0.5f, 100);
}

// A laser-struck asteroid: shorter and brighter than the rocket's blast, with a rocky crunch.
void asteroidExplosion(Track& t) {
    t.add(NoiseBurst{.length = 1.0f,
                     .fromHz = 5000,
                     .toHz = 300,
                     .amp = 1.0f,
                     .env = {.attack = 0.003f, .hold = 0.02f, .decay = 0.22f},
                     .seed = 21});
    t.add(NoiseBurst{.length = 0.25f,
                     .fromHz = 1200,
                     .toHz = 700,
                     .amp = 0.8f,
                     .env = {.attack = 0.002f, .decay = 0.05f},
                     .band = Band::Band,
                     .q = 2.0f,
                     .seed = 22});
    t.add(Glide{.length = 0.35f,
                .fromHz = 140,
                .toHz = 60,
                .amp = 0.7f,
                .env = {.attack = 0.002f, .hold = 0.01f, .decay = 0.1f}});
    crackle(t, 0.02f, 0.4f, 7, 0.6f, 200);
}

// A servo whirring from `fromHz` to `toHz`, then the latch: a click and a thud.
void landingGear(Track& t, float fromHz, float toHz, float latchAt, float thudHz) {
    const dsp::Envelope whirEnv{.attack = 0.03f, .hold = latchAt - 0.08f};
    t.add(Glide{.length = latchAt, .fromHz = fromHz, .toHz = toHz, .amp = 0.35f, .env = whirEnv, .wave = Wave::Bright});
    t.add(NoiseBurst{.length = latchAt,
                     .fromHz = fromHz * 7,
                     .toHz = toHz * 7,
                     .amp = 0.25f,
                     .env = whirEnv,
                     .band = Band::Band,
                     .q = 1.5f,
                     .seed = 31});
    t.add(Glide{.start = latchAt,
                .length = 0.12f,
                .fromHz = thudHz,
                .toHz = thudHz * 0.66f,
                .amp = 0.8f,
                .env = {.attack = 0.002f, .decay = 0.035f}});
    t.add(NoiseBurst{.start = latchAt,
                     .length = 0.025f,
                     .fromHz = 6000,
                     .toHz = 3000,
                     .amp = 0.5f,
                     .env = {.attack = 0.001f, .decay = 0.006f},
                     .seed = 32});
}

void landingGearDown(Track& t) { landingGear(t, 260, 170, 0.32f, 120); }
void landingGearUp(Track& t) { landingGear(t, 170, 280, 0.28f, 170); }

// Two slightly detuned voices give the shield tones their shimmer.
void shieldSweep(Track& t, float fromHz, float toHz, float length, dsp::Envelope env) {
    t.add(Glide{.length = length, .fromHz = fromHz, .toHz = toHz, .amp = 0.4f, .env = env, .wave = Wave::Soft});
    t.add(Glide{.length = length,
                .fromHz = fromHz * 1.004f,
                .toHz = toHz * 1.004f,
                .amp = 0.3f,
                .env = env,
                .wave = Wave::Soft});
}

void immunityOn(Track& t) {
    shieldSweep(t, 330, 880, 0.5f, {.attack = 0.05f, .hold = 0.25f, .decay = 0.15f});
    t.bell(0.35f, E6, 0.3f, 0.35f);
    t.bell(0.45f, 1760.0f, 0.25f, 0.3f);
}

void immunityOff(Track& t) { shieldSweep(t, 880, 294, 0.6f, {.attack = 0.02f, .hold = 0.1f, .decay = 0.2f}); }

// The shield taking a hit: a metallic clang, a crack and a falling zap.
void immunityDestroyed(Track& t) {
    struct Partial {
        float hz, amp, decay;
    };
    constexpr Partial clang[] = {{600, 0.5f, 0.25f}, {1380, 0.35f, 0.15f}, {2150, 0.25f, 0.1f}, {2900, 0.15f, 0.07f}};
    for (const Partial& p : clang)
        t.add(Glide{
            .length = 0.7f, .fromHz = p.hz, .toHz = p.hz, .amp = p.amp, .env = {.attack = 0.002f, .decay = p.decay}});
    t.add(Glide{.length = 0.35f,
                .fromHz = 1400,
                .toHz = 200,
                .amp = 0.3f,
                .env = {.attack = 0.003f, .decay = 0.12f},
                .wave = Wave::Bright});
    t.add(NoiseBurst{.length = 0.12f,
                     .fromHz = 8000,
                     .toHz = 2000,
                     .amp = 0.4f,
                     .env = {.attack = 0.001f, .decay = 0.03f},
                     .seed = 41});
}

// A coin: a short high note, then a higher one that rings.
void buy(Track& t) {
    t.add(Glide{.length = 0.09f, .fromHz = B5, .toHz = B5, .amp = 0.6f, .env = {.attack = 0.002f, .decay = 0.05f}});
    t.bell(0.08f, E6, 0.7f, 0.3f);
}

// A cube: a quick upward blip into a small chime.
void pickUp(Track& t) {
    t.add(Glide{.length = 0.08f,
                .fromHz = C6,
                .toHz = G6,
                .amp = 0.5f,
                .env = {.attack = 0.003f, .hold = 0.03f, .decay = 0.03f}});
    t.bell(0.05f, C7, 0.4f, 0.12f);
}

// A landing: a rising major arpeggio of chimes.
void success(Track& t) {
    constexpr float notes[] = {C5, E5, G5, C6};
    for (int i = 0; i < 4; ++i)
        t.bell(0.08f * i, notes[i], 0.5f, i == 3 ? 0.5f : 0.35f);
}

// A soft tap: a short high tick with a little body under it.
void uiClick(Track& t) {
    t.add(
        Glide{.length = 0.06f, .fromHz = 1800, .toHz = 1700, .amp = 0.5f, .env = {.attack = 0.0015f, .decay = 0.012f}});
    t.add(Glide{.length = 0.06f, .fromHz = 600, .toHz = 520, .amp = 0.3f, .env = {.attack = 0.0015f, .decay = 0.01f}});
    t.add(NoiseBurst{.length = 0.015f,
                     .fromHz = 5000,
                     .toHz = 5000,
                     .amp = 0.3f,
                     .env = {.attack = 0.0005f, .decay = 0.004f},
                     .seed = 51});
}

// An ad reward: a fuller arpeggio over a rising sweep, with a sparkle on top.
void rewardPowerUp(Track& t) {
    constexpr float notes[] = {G5, B5, D6, G6};
    t.add(Glide{.length = 0.35f,
                .fromHz = 392,
                .toHz = G5,
                .amp = 0.2f,
                .env = {.attack = 0.04f, .hold = 0.15f, .decay = 0.1f},
                .wave = Wave::Soft});
    for (int i = 0; i < 4; ++i)
        t.bell(0.07f * i, notes[i], 0.45f, 0.5f);
    t.bell(0.35f, 2349.32f, 0.2f, 0.6f);
    t.bell(0.42f, 3135.96f, 0.12f, 0.5f);
}

// Low fuel: two short, bright falling beeps, clear over the engine's roar.
void fuelLow(Track& t) {
    for (int i = 0; i < 2; ++i) {
        const float at = 0.17f * static_cast<float>(i);
        t.add(Glide{.start = at,
                    .length = 0.13f,
                    .fromHz = i == 0 ? 988.0f : 740.0f,
                    .toHz = i == 0 ? 960.0f : 720.0f,
                    .amp = 0.45f,
                    .env = {.attack = 0.004f, .hold = 0.07f, .decay = 0.04f},
                    .wave = Wave::Bright});
    }
}

// The engine: a low roar with a little flutter, played faster as thrust builds.
void engineLoop(Track& t) {
    t.loopNoise(900, 0.7f, 1.0f, Band::Low, 61);
    t.loopNoise(150, 0.9f, 1.2f, Band::Low, 62);
    t.loopNoise(2500, 0.8f, 0.2f, Band::Band, 63); // a little hiss, so small speakers still hear the roar
    t.loopTone(70, 0.08f);
    t.loopTone(140, 0.04f);
    t.loopTremolo(9, 0.12f);
}

// The repeller: a calm hum that beats slowly, with a faint shimmering overtone.
void repellerHum(Track& t) {
    t.loopTone(220, 0.4f);
    t.loopTone(221, 0.3f); // beats once a second against the 220 Hz tone
    t.loopTone(440, 0.2f);
    t.loopTone(660, 0.12f);
    t.loopTone(880.5f, 0.06f);
    t.loopNoise(2000, 1.5f, 0.05f, Band::Band, 71);
    t.loopTremolo(3, 0.1f);
}

constexpr SoundRecipe kRecipes[] = {
    {"Explosion", 1.8f, false, 0.0f, explosion},
    {"LandingGearDown", 0.5f, false, -2.0f, landingGearDown},
    {"LandingGearUp", 0.45f, false, -2.0f, landingGearUp},
    {"ImmunityOn", 0.9f, false, 0.0f, immunityOn},
    {"ImmunityDestroyed", 0.7f, false, 0.0f, immunityDestroyed},
    {"ImmunityOff", 0.7f, false, 0.0f, immunityOff},
    {"AsteroidExplosion", 1.0f, false, -1.0f, asteroidExplosion},
    {"Buy", 0.7f, false, 0.0f, buy},
    {"Success", 1.5f, false, 0.0f, success},
    {"PickUp", 0.35f, false, -1.0f, pickUp},
    {"UIClick", 0.08f, false, -5.0f, uiClick},
    {"RewardPowerUp", 1.5f, false, 0.0f, rewardPowerUp},
    {"FuelLow", 0.4f, false, -2.0f, fuelLow},
    {"EngineLoop", 2.0f, true, 0.0f, engineLoop},
    {"RepellerHum", 2.0f, true, -2.0f, repellerHum},
};

} // namespace

std::span<const SoundRecipe> soundRecipes() { return kRecipes; }

} // namespace game
