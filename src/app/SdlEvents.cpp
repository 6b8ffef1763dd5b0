/*
 * Translates one SDL event per call into engine calls: keys go through a table, the left mouse
 * button and fingers become touches, and window or app changes become pause and focus notices.
 * Mouse and finger positions arrive in different units, so each has its own conversion to output
 * pixels. The result tells the caller whether to keep running: false for a quit or a termination,
 * true otherwise, also for events that are ignored.
 */
#include "app/SdlEvents.h"

#include <SDL.h>

#include "platform/core/Engine.h"

namespace app {
namespace {

struct KeyMapping {
    SDL_Keycode code;
    eng::Key key;
};
// Key codes missing from this table are ignored; several may lead to the same engine key.
constexpr KeyMapping kKeys[] = {
    {SDLK_SPACE, eng::Key::Space},   {SDLK_a, eng::Key::A},           {SDLK_d, eng::Key::D},
    {SDLK_r, eng::Key::R},           {SDLK_ESCAPE, eng::Key::Escape}, {SDLK_AC_BACK, eng::Key::Escape}, // Android back
    {SDLK_RETURN, eng::Key::Return}, {SDLK_LEFT, eng::Key::Left},     {SDLK_RIGHT, eng::Key::Right},
    {SDLK_UP, eng::Key::Up},         {SDLK_DOWN, eng::Key::Down},     {SDLK_F3, eng::Key::F3},
};

// Leaves `key` untouched when it returns false, so the result must be tested before `key` is read.
bool mapKey(SDL_Keycode code, eng::Key& key) {
    for (const KeyMapping& m : kKeys)
        if (m.code == code) {
            key = m.key;
            return true;
        }
    return false;
}

// Multiplies window points by the high-DPI factor: x 100 at a factor of 2 gives pixel 200.
eng::Vec2 mousePoint(int x, int y, const EventScale& s) { return {x * s.x, y * s.y}; }
// SDL gives finger positions as fractions of the window, so they scale by the output size: 0.5 on
// a 1080-wide output gives 540.
eng::Vec2 fingerPoint(float x, float y, const EventScale& s) { return {x * s.outputW, y * s.outputH}; }
// Keeps the low 30 bits of SDL's 64-bit id, so the result fits an int and is never negative.
int fingerId(SDL_FingerID id) { return static_cast<int>(id & 0x3fffffff); }

} // namespace

bool handleSdlEvent(const SDL_Event& e, eng::Engine& engine, const EventScale& scale) {
    eng::Input& in = engine.input();
    switch (e.type) {
    case SDL_QUIT:
        return false;
    // Pauses on the "will enter" event, while the app still has a moment to run, but resumes only
    // once it is back in the foreground.
    case SDL_APP_WILLENTERBACKGROUND:
        engine.notifyPause(true);
        break;
    case SDL_APP_DIDENTERFOREGROUND:
        engine.notifyPause(false);
        break;
    case SDL_APP_TERMINATING:
        return false;
    case SDL_WINDOWEVENT:
        switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            engine.notifyFocus(true);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            engine.notifyFocus(false);
            break;
        // A desktop window being minimised is the closest thing to going to the background.
        case SDL_WINDOWEVENT_MINIMIZED:
            engine.notifyPause(true);
            break;
        case SDL_WINDOWEVENT_RESTORED:
            engine.notifyPause(false);
            break;
        default:
            break;
        }
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        eng::Key key;
        // Auto-repeats of a held key are dropped, so holding it gives a single down. The order of
        // the tests matters: injectKey reads `key` only after mapKey has set it.
        if (!e.key.repeat && mapKey(e.key.keysym.sym, key)) in.injectKey(key, e.type == SDL_KEYDOWN);
        break;
    }
    // SDL also reports touches as synthetic mouse events; those are skipped so
    // each press counts once.
    case SDL_MOUSEBUTTONDOWN:
        if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
            in.injectTouchDown(eng::Input::kMouseTouchId, mousePoint(e.button.x, e.button.y, scale));
        break;
    case SDL_MOUSEMOTION:
        // Motion counts only while the left button is held, so hovering produces no touch moves.
        if (e.motion.which != SDL_TOUCH_MOUSEID && (e.motion.state & SDL_BUTTON_LMASK))
            in.injectTouchMove(eng::Input::kMouseTouchId, mousePoint(e.motion.x, e.motion.y, scale));
        break;
    case SDL_MOUSEBUTTONUP:
        if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
            in.injectTouchUp(eng::Input::kMouseTouchId, mousePoint(e.button.x, e.button.y, scale));
        break;
    case SDL_FINGERDOWN:
        // A finger gets the same id for down, move and up, which ties the three together.
        in.injectTouchDown(fingerId(e.tfinger.fingerId), fingerPoint(e.tfinger.x, e.tfinger.y, scale));
        break;
    case SDL_FINGERMOTION:
        in.injectTouchMove(fingerId(e.tfinger.fingerId), fingerPoint(e.tfinger.x, e.tfinger.y, scale));
        break;
    case SDL_FINGERUP:
        in.injectTouchUp(fingerId(e.tfinger.fingerId), fingerPoint(e.tfinger.x, e.tfinger.y, scale));
        break;
    default:
        break;
    }
    return true;
}

} // namespace app
