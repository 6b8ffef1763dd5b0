/*
 * Assembles the playable rocket as a template and creates the separate effects for its
 * destruction. When the template is built, its function adds the body, colliders, effects and
 * drawing, then the components that steer, sound and light the rocket, wiring them by pointer.
 * Parts that are pointed at are made first: the art before the look and the lamp, and the player
 * before the read-out, the lamp and the keyboard control. Most of the numbers come from the
 * rocket's tuning, while the collider shapes are written here and have to match the drawing.
 */
#include "scenes/RocketTemplate.h"

#include "effects/RocketLook.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Scene.h"
#include "platform/fx/Animator.h"
#include "platform/fx/ParticlePresets.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/ShapeRenderer.h"
#include "rocket/CustomDragRotate.h"
#include "rocket/Fuel.h"
#include "rocket/Player.h"
#include "rocket/PlayerControllerKeyboard.h"
#include "rocket/SpeedLight.h"
#include "scenes/DrawLayers.h"
#include "scenes/Palette.h"
#include "scenes/PersistentServices.h"
#include "scenes/RocketArt.h"
#include "scenes/RocketFlame.h"
#include "scenes/tuning/RocketTuning.h"

namespace scenes {
namespace {

using eng::Shape;
using eng::Vec2;
namespace p = palette;

// The hull, the nose and the feet are separate children because a touch means something different
// on each. The object names tell them apart, so renaming one can change what a touch does.
void addColliders(eng::Scene& scene, eng::GameObject& root) {
    // The hull: body and nose. Any touch of these destroys the rocket.
    eng::GameObject& hull = scene.createObject("RocketHull", &root.transform());
    auto& body = hull.addComponent<eng::BoxCollider2D>();
    body.setSize({0.56f, 1.15f});
    body.setOffset({0, 0.2f});
    eng::GameObject& nose = scene.createObject("RocketNose", &root.transform());
    // The base at 0.77 lies just below the body box's top at 0.775 (0.2 plus half of 1.15), so
    // there is no gap between the two.
    nose.addComponent<eng::PolygonCollider2D>().setPoints({{-0.28f, 0.77f}, {0.28f, 0.77f}, {0, 1.22f}});

    // The feet: a slow touch is a landing. They reach below the hull, so an
    // upright rocket stands on them.
    eng::GameObject& feet = scene.createObject("Bottom", &root.transform());
    auto& f = feet.addComponent<eng::BoxCollider2D>();
    // The offset is worked out from the foot height so that the box's lower edge is exactly at
    // -0.7: its centre is 0.08 - 0.7 = -0.62 and it spans -0.7 to -0.54. The hull box ends at
    // -0.375, so an upright rocket touches down with its feet first.
    const eng::Vec2 feetSize{1.04f, 0.16f};
    f.setSize(feetSize);
    f.setOffset({0, feetSize.y * 0.5f - kRocketFootHeight});
    f.setFriction(tuning::rocket.feetFriction);
}

void addEffects(eng::Scene& scene, eng::GameObject& root) {
    eng::GameObject& fire = scene.createObject("Particle System Fire", &root.transform());
    // The lower edge of the drawn nozzle is at -0.5 as well; move both together.
    fire.transform().setLocalPosition({0, -0.5f, 0});
    auto& flame = fire.addComponent<eng::ParticleSystem>();
    art::rocketFlame(flame);
    flame.sortingOrder = -1; // behind the hull
    // The flame loops, so without this it would burn from the start.
    flame.setEmission(false);

    eng::GameObject& success = scene.createObject("Particle System Success", &root.transform());
    success.transform().setLocalPosition({0, -0.4f, 0});
    eng::presets::successBurst(success.addComponent<eng::ParticleSystem>());
}

} // namespace

// The root's tag and layer are set before the helpers run, because the speed read-out copies the
// layer.
eng::Template rocketTemplate() {
    return {"Rocket", [](eng::GameObject& root) {
                eng::Scene& scene = root.scene();
                const auto& t = tuning::rocket;
                root.setTag("Player");
                root.setLayer(drawLayer::rocket);

                auto& rb = root.addComponent<eng::Rigidbody2D>();
                rb.setMass(t.mass);
                rb.setGravityScale(t.gravityScale);
                rb.setLinearDamping(t.linearDamping);
                rb.setAngularDamping(t.angularDamping);
                // Continuous collision checks, so a fast rocket cannot pass through a thin
                // collider between two physics steps.
                rb.setBullet(true);

                addColliders(scene, root);
                addEffects(scene, root);
                // These pointers refer to renderers on child objects; the legs go to the look, the
                // lamp and its halo to the speed light.
                RocketParts art = addRocketArt(scene, root);

                auto& animator = root.addComponent<eng::Animator>();
                auto& look = root.addComponent<game::RocketLook>();
                look.animator = &animator;
                look.legs = art.legs; // the lamp follows the speed rule itself, below

                auto& engine = root.addComponent<eng::AudioSource>();
                engine.setClip(engineLoopClip());
                engine.setLoop(true);
                // Silent at first. The top volume, the pitch range and the rates of change are
                // given to the player below.
                engine.setVolume(0);

                auto& fuel = root.addComponent<game::Fuel>();
                fuel.max_fuel = t.max_fuel;
                // A new rocket starts with a full tank; the current amount is a separate field and
                // has to be set along with the maximum.
                fuel.current_fuel = t.max_fuel;
                fuel.consumption_speed = t.consumption_speed;

                // Made before the read-out, the speed light and the keyboard control, since each
                // of them stores its address.
                auto& player = root.addComponent<game::Player>();
                player.force = t.force;
                player.maxLandSpeed = t.maxLandSpeed;
                player.radiusForDeploy = t.radiusForDeploy;
                player.falling_duration = t.falling_duration;
                player.camera_offset_y = t.camera_offset_y;
                player.maxVolume = t.maxVolume;
                player.startPitch = t.startPitch;
                player.endPitch = t.endPitch;
                player.soundPitchAcceleration = t.soundPitchAcceleration;
                player.soundVolumeAcceleration = t.soundVolumeAcceleration;

                addSpeedReadout(scene, root, player);

                auto& light = root.addComponent<game::SpeedLight>();
                light.player = &player;
                light.lamp = art.light;
                light.glow = art.lightGlow;
                // The bulb is drawn in this same green, so the lamp has its safe colour from the
                // start.
                light.safe = eng::Color::rgb(0x3dffa2);
                light.unsafe = eng::Color::rgb(0xff4d5e);
                light.blinkHz = t.speedLightBlinkHz;
                light.glowAlpha = t.speedLightGlowAlpha;

                auto& drag = root.addComponent<game::CustomDragRotate>();
                drag.rotationSpeed = t.rotationSpeed;
                drag.rotationClockwise = t.rotationClockwise;

                root.addComponent<game::PlayerControllerKeyboard>().player = &player;
            }};
}

// Both objects are created without a parent, unlike the flame and the success burst, so switching
// the rocket off leaves them running. They need the explosion layer set here, as they have no
// rocket to share one with.
void addRocketEffects(eng::Scene& scene) {
    eng::GameObject& explosion = scene.createObject("Explosion");
    explosion.setLayer(drawLayer::explosion);
    eng::presets::explosion(explosion.addComponent<eng::ParticleSystem>());
    eng::GameObject& debris = scene.createObject("Explosion RocketParts");
    debris.setLayer(drawLayer::explosion);
    eng::presets::debris(debris.addComponent<eng::ParticleSystem>());
}

} // namespace scenes
