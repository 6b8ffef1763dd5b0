/*
 * Builds the three power-ups below the rocket and their controls on the HUD, then joins them
 * through plain pointers and references. addPowerUps is the entry point: it puts the facade, the
 * laser, the shield and the repeller on one holder object, copies the tuning numbers into them and
 * stores the addresses of the pieces its helpers make. A press travels from a button through the
 * handler made by useOnLiveRocket to a method of the facade. The shield picture, the force field
 * and the countdown panel are built complete and then switched off. The beam is handed over as a
 * template, so it has no object in the scene at this point.
 */
#include "scenes/PowerUpScene.h"

#include "effects/BeamFade.h"
#include "effects/LineParticle.h"
#include "flow/GameManager.h"
#include "hazards/AsteroidManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Scene.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/render/ShapeRenderer.h"
#include "platform/tween/Tween.h"
#include "powerups/ForceFieldPush.h"
#include "powerups/PowerUpAsteroidRepeller.h"
#include "powerups/PowerUpButton.h"
#include "powerups/PowerUpImmunity.h"
#include "powerups/PowerUpLaser.h"
#include "powerups/PowerUpManager.h"
#include "powerups/ShieldBreakBlink.h"
#include "scenes/DrawLayers.h"
#include "scenes/Palette.h"
#include "scenes/PersistentServices.h"
#include "scenes/PowerUpArt.h"
#include "scenes/UiKit.h"
#include "scenes/tuning/PowerUpTuning.h"

namespace scenes {
namespace {

using eng::Color;
using eng::Vec2;
namespace p = palette;

constexpr eng::Vec3 kRocketMiddle{0, 0.3f, 0}; // between the feet and the nose
// The buttons stack at the left edge, above the fuel gauge; hidden, they wait past the edge.
constexpr Vec2 kButtonAnchor{0, 0};
// Taken as button centres, these put a button 170 wide at 35 to 205 when shown and at -245 to -75
// when hidden, wholly past the left edge. A larger button needs a hidden place further out.
constexpr float kButtonShownX = 120, kButtonHiddenX = -160;
constexpr float kButtonSize = 170;
// Shared by the repeller's button and its countdown panel, which must stay at the same height. The
// three buttons stand 190 apart at 300, 490 and 680, which leaves 20 between neighbours of size
// 170.
constexpr float kRepellerY = 300;

// What differs from one power-up button to the next. The name also starts the names of the
// button's markers and icon, so it has to be different for each button.
struct PowerUpButtonLook {
    const char* name;
    float y;
    Color face;
    eng::SpritePtr icon;
};

// A round button that starts out of view, with its two markers.
eng::Button& addPowerUpButton(eng::Scene& scene, eng::GameObject& layer, const PowerUpButtonLook& look,
                              std::function<void()> press) {
    const std::string name = look.name;
    // The markers are siblings of the button, not children, so they stay put while it moves. They
    // share its anchor and its y, so the way from one to the other is purely sideways, from -160
    // to 120.
    eng::GameObject& shown =
        ui::group(scene, layer, name + " Show", {kButtonAnchor, {kButtonShownX, look.y}, {10, 10}});
    eng::GameObject& hidden =
        ui::group(scene, layer, name + " Hide", {kButtonAnchor, {kButtonHiddenX, look.y}, {10, 10}});
    eng::Button& b =
        ui::button(scene, layer, name, {kButtonAnchor, {kButtonHiddenX, look.y}, {kButtonSize, kButtonSize}}, "",
                   look.face, std::move(press));
    // The rim goes 45% of the way from the face colour to white, so it follows any change of face:
    // a red channel of 201 becomes about 225.
    b.gameObject().getComponent<eng::Image>()->outlineColor = eng::lerp(look.face, Color{1, 1, 1, 1}, 0.45f);
    b.gameObject().getComponent<eng::Image>()->outlineWidth = 6;
    ui::picture(scene, b.gameObject(), name + " Icon", {{0.5f, 0.5f}, {}, {120, 120}}, look.icon);
    // The component gets the marker objects instead of coordinates, so the two places are set
    // once, above.
    auto& pb = b.gameObject().addComponent<game::PowerUpButton>();
    pb.show = &shown;
    pb.hide = &hidden;
    // Starts unpressable, to match its place out of view; nothing in this function switches it on.
    b.interactable = false;
    return b;
}

// The bubble hangs below the holder and so travels and turns with the rocket. It comes back
// switched off, and the caller keeps its address as the shield's image.
eng::GameObject& addShield(eng::Scene& scene, eng::GameObject& holder) {
    eng::GameObject& shield = scene.createObject("Shield", &holder.transform());
    shield.transform().setLocalPosition(kRocketMiddle);
    shield.setLayer(drawLayer::rocket);
    auto& art = shield.addComponent<eng::ShapeRenderer>();
    art.sortingOrder = 6; // over the hull and its lamp
    for (eng::Shape& s : art::shieldBubble(tuning::powerups.immunity.radius))
        art.add(std::move(s));
    // A slow breath, so it reads as energy rather than a sticker.
    eng::Tween::scale(shield, {1.06f, 1.06f, 1}, 0.8f).loop(eng::TweenLoop::PingPong).ease(eng::Ease::SineInOut);
    shield.setActive(false);
    return shield;
}

// One tuned radius feeds the collider, the push and the drawing, so the field acts where the
// player sees it. Changing only one of the three would make the picture lie about the reach.
eng::GameObject& addForceField(eng::Scene& scene, eng::GameObject& holder) {
    const auto& t = tuning::powerups.repeller;
    eng::GameObject& field = scene.createObject("Forcefield", &holder.transform());
    field.setTag("Forcefield");
    field.setLayer(drawLayer::repellerField);
    field.transform().setLocalPosition(kRocketMiddle);
    auto& zone = field.addComponent<eng::CircleCollider2D>();
    zone.setRadius(t.fieldRadius);
    // A trigger reports what overlaps it but gives no contact response, so rocks can enter the
    // field instead of bouncing off its rim.
    zone.setTrigger(true);
    zone.setDensity(0); // part of the rocket's body: it must not make the rocket heavier
    auto& push = field.addComponent<game::ForceFieldPush>();
    push.push = t.push;
    push.radius = t.fieldRadius;
    auto& art = field.addComponent<eng::ShapeRenderer>();
    for (eng::Shape& s : art::repellerField(t.fieldRadius))
        art.add(std::move(s));
    field.setActive(false);
    return field;
}

// The countdown while the field is on, in the place of the repeller's button (which slides out when pressed).
void addRepellerInfo(eng::Scene& scene, eng::GameObject& layer, game::PowerUpAsteroidRepeller& repeller) {
    // The pivot at the middle of the left side makes x the panel's left edge: it spans 40 to 340
    // across, and 245 to 355 in height around the button's own y.
    eng::Image& info = ui::panel(scene, layer, "Repeller Info",
                                 {kButtonAnchor, {40, kRepellerY}, {300, 110}, {0, 0.5f}}, p::panel, 55);
    info.outlineColor = Color::rgb(0xb08cff, 0.8f);
    info.outlineWidth = 4;
    ui::picture(scene, info.gameObject(), "Repeller Info Icon", {{0, 0.5f}, {62, 0}, {84, 84}}, art::repellerIcon());
    auto& text = ui::label(scene, info.gameObject(), "Repeller Countdown", {{0.5f, 0.5f}, {40, 2}, {180, 100}}, "", 64,
                           p::textLight);
    // The repeller gets the whole panel to show and hide, and the label, which starts empty, to
    // write the remaining time into.
    repeller.info = &info.gameObject();
    repeller.durationText = &text;
    info.gameObject().setActive(false);
}

// A press of a power-up button, bound to its use on the facade. The buttons
// stay on screen through the game-over title, but a wrecked rocket (its
// power-ups switched off with it) has nothing to use, and nothing is counted.
std::function<void()> useOnLiveRocket(game::PowerUpManager& facade, void (game::PowerUpManager::*use)()) {
    // The facade is captured by reference, so it must live as long as the button that holds this
    // handler. The method pointer is copied.
    return [&facade, use] {
        // Checked at each press, not when the button is built, because the rocket may be switched
        // off in between. A press that fails the check does nothing at all.
        if (facade.isActiveAndEnabled()) (facade.*use)();
    };
}

} // namespace

// Returns a name and a function that fills a root object. The tuning is read when that function
// runs, not when the template is made.
eng::Template laserBeamTemplate() {
    return {"Laser Beam", [](eng::GameObject& root) {
                const auto& t = tuning::powerups.laser;
                root.setLayer(drawLayer::laserBeam);
                auto& ps = root.addComponent<eng::ParticleSystem>();
                // The system emits nothing by itself: it does not loop or play on awake and its
                // rate is zero. The particles are left to the LineParticle added below.
                ps.duration = 0;
                ps.looping = false;
                ps.playOnAwake = false;
                // Eight more than the points on the line, so the cap stays above the line's own
                // need. A resolution of 100 would give 108.
                ps.maxParticles = t.resolution + 8;
                // Local space keeps the particles attached to the beam's object when that moves or
                // turns.
                ps.simulationSpace = eng::SimulationSpace::Local;
                ps.rateOverTime = 0;
                ps.shape = eng::ParticleShape::Glow;
                ps.blend = eng::BlendMode::Add;
                auto& line = root.addComponent<game::LineParticle>();
                line.m_Resolution = t.resolution;
                line.m_Size = t.particleSize;
                // White-hot at the rocket, red at the rock, shimmering along.
                line.m_ColorLine = eng::Gradient({{0, Color{1, 1, 1, 1}},
                                                  {0.35f, Color::rgb(0xff8fa3)},
                                                  {0.7f, Color::rgb(0xff4d6d)},
                                                  {1, Color::rgb(0xffd0d8)}});
                line.m_ColorOption = game::LineParticle::FunctionColorOption::Dynamic;
                // A line of two points, both at the root's origin, so it has no length until its
                // ends are set.
                line.m_Points = {{0, 0, 0}, {0, 0, 0}};
                auto& laser = root.addComponent<game::Laser>();
                laser.duration = t.duration;
                laser.destroy_delay = t.destroy_delay;
                auto& fade = root.addComponent<game::BeamFade>();
                // The fade takes its two times from the same tuning values as the laser above, so
                // a change to duration or destroy_delay reaches both and they stay in step.
                fade.hold = t.duration;
                fade.fade = t.destroy_delay;
            }};
}

void addPowerUps(eng::Scene& scene, GameSceneParts& parts) {
    const auto& t = tuning::powerups;
    // A child of the rocket, so switching the rocket off makes the facade inactive too, which is
    // what the button handlers test.
    eng::GameObject& holder = scene.createObject("PowerUps", &parts.rocket->transform());
    // The hum is only prepared here: clip, loop and volume are set, but nothing in this function
    // starts it.
    auto& hum = holder.addComponent<eng::AudioSource>();
    hum.setClip(repellerHumClip());
    hum.setLoop(true);
    hum.setVolume(0.6f);

    // A parent that fills the canvas, so the anchor at 0,0 measures the buttons from the corner of
    // the screen.
    eng::GameObject& layer = ui::fullScreen(scene, *parts.uiCanvas, "Power-up Buttons");

    // Added before the buttons, because their handlers capture it by reference.
    auto& facade = holder.addComponent<game::PowerUpManager>();
    auto& laser = holder.addComponent<game::PowerUpLaser>();
    laser.debug = t.laser.debug;
    laser.range = t.laser.range;
    laser.charges = t.laser.charges;
    laser.cooldown = t.laser.cooldown;
    laser.laser_prefab = laserBeamTemplate();
    laser.asteroid_manager = parts.asteroidManager;
    eng::Button& laserButton =
        addPowerUpButton(scene, layer, {"Laser Button", 680, Color::rgb(0xc9344f), art::laserIcon()},
                         useOnLiveRocket(facade, &game::PowerUpManager::ActivateLaser));
    laser.button = &laserButton;
    // The badge is a child of the button, so it slides in and out with it. It sits at the top
    // right corner, and a radius of 32 on a square of 64 makes it a circle.
    eng::Image& badge = ui::panel(scene, laserButton.gameObject(), "Laser Charges Badge",
                                  {{1, 1}, {-18, -18}, {64, 64}}, p::textLight, 32);
    // Otherwise the badge could take taps meant for the button under it.
    badge.raycastTarget = false;
    laser.charges_text = &ui::label(scene, badge.gameObject(), "Laser Charges", {{0.5f, 0.5f}, {0, 2}, {64, 64}}, "",
                                    40, Color::rgb(0xc9344f));
    laser.charges_text->shadowColor = {0, 0, 0, 0};

    auto& shield = holder.addComponent<game::PowerUpImmunity>();
    shield.debug = t.immunity.debug;
    shield.deactivationTime = t.immunity.deactivationTime;
    shield.image = &addShield(scene, holder);
    // The blink sits on the shield picture itself, so it is inactive whenever the picture is, and
    // it reaches the power-up through the pointer set next.
    auto& blink = shield.image->addComponent<game::ShieldBreakBlink>();
    blink.immunity = &shield;
    blink.dimOpacity = tuning::powerups.immunity.breakDimOpacity;
    shield.button = &addPowerUpButton(scene, layer, {"Shield Button", 490, Color::rgb(0x2b8fb8), art::shieldIcon()},
                                      useOnLiveRocket(facade, &game::PowerUpManager::ActivateImmunity));

    auto& repeller = holder.addComponent<game::PowerUpAsteroidRepeller>();
    repeller.debug = t.repeller.debug;
    repeller.duration = t.repeller.duration;
    repeller.powerup = &addForceField(scene, holder);
    // The facade's name for this power-up is the magnet, so the repeller's button is bound to
    // ActivateMagnet.
    repeller.button =
        &addPowerUpButton(scene, layer, {"Repeller Button", kRepellerY, Color::rgb(0x6a4fc9), art::repellerIcon()},
                          useOnLiveRocket(facade, &game::PowerUpManager::ActivateMagnet));
    addRepellerInfo(scene, layer, repeller);
}

} // namespace scenes
