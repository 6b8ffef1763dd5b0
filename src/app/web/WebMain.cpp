// The browser's entry point: the same App as the desktop, with frames driven
// by the browser (requestAnimationFrame) instead of a sleeping pacer, and the
// data directory kept in IndexedDB.
#include <emscripten.h>
#include <emscripten/html5.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/CommandLine.h"
#include "platform/storage/WriteThrough.h"

namespace {

constexpr const char* kDataDir = "/skyhop";

app::Options g_options;
std::unique_ptr<app::App> g_app;
std::string g_report;
std::string g_onScreen;
bool g_firstFrameShown = false;

// Whether to draw every device pixel of a high-density screen: only with a
// GPU. Without WebGL, SDL draws in software into an image of the page's CSS
// size, which a canvas sized in device pixels would show in its top-left
// corner only; and a WebGL that rasterises on the CPU fills nine times the
// pixels at three device pixels to one, at a third of the frame rate.
bool drawsEveryDevicePixel() {
    return EM_ASM_INT({
               var gl = document.createElement('canvas').getContext('webgl');
               if (!gl) return 0;
               var info = gl.getExtension('WEBGL_debug_renderer_info');
               var renderer = info ? String(gl.getParameter(info.UNMASKED_RENDERER_WEBGL)) : "";
               var release = gl.getExtension('WEBGL_lose_context'); // the game makes its own context
               if (release) release.loseContext();
               // A regular expression literal would not come through the macro whole.
               var onTheCpu = new RegExp("SwiftShader|llvmpipe|softpipe|Software", "i");
               return onTheCpu.test(renderer) ? 0 : 1;
           }) != 0;
}

void playFrame() {
    if (g_app->frame()) {
        if (!g_firstFrameShown) EM_ASM(Module.skyhopFirstFrame(););
        g_firstFrameShown = true;
        return;
    }
    g_app->finish();
    emscripten_cancel_main_loop();
    g_app.reset();
    EM_ASM(if (Module.onSkyhopExit) Module.onSkyhopExit(););
}

} // namespace

extern "C" {

// Called by the page once the saved files are back from IndexedDB.
EMSCRIPTEN_KEEPALIVE void skyhop_start() {
    int exitCode = 0;
    g_app = app::App::start(g_options, exitCode);
    if (!g_app) {
        std::fprintf(stderr, "skyhop: could not start (code %d)\n", exitCode);
        return;
    }
    // Every completed save is copied to IndexedDB.
    eng::WriteThrough::setHook([] { EM_ASM(Module.skyhopPersist();); });
    emscripten_set_main_loop(playFrame, 0, 0);
}

// The page being hidden (another app, another tab, the page closing) or shown
// again: the game pauses and saves as a phone app does in the background.
EMSCRIPTEN_KEEPALIVE void skyhop_visibility(int hidden) {
    if (g_app) g_app->notifyPause(hidden != 0);
}

// The JSON summary --report writes on the desktop, for the page and its tests.
EMSCRIPTEN_KEEPALIVE const char* skyhop_report() {
    g_report = g_app ? g_app->report().dump() : std::string("null");
    return g_report.c_str();
}

// Where an interface object is shown, for the page's tests (app/OnScreen.h).
EMSCRIPTEN_KEEPALIVE const char* skyhop_on_screen(const char* name) {
    g_onScreen = g_app ? g_app->onScreen(name).dump() : std::string("null");
    return g_onScreen.c_str();
}
}

int main(int argc, char** argv) {
    app::ParseResult parsed = app::parseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "skyhop: %s\n", parsed.error.c_str());
        return 2;
    }
    g_options = parsed.options;
    if (g_options.dataDir.empty()) g_options.dataDir = kDataDir;
    // The window starts at the page's size; SDL follows it when it changes.
    double w = 0, h = 0;
    if (emscripten_get_element_css_size("#canvas", &w, &h) == 0 && w >= 1 && h >= 1) {
        g_options.width = int(w);
        g_options.height = int(h);
    }
    g_options.fullPixelDensity = drawsEveryDevicePixel();
    EM_ASM({ Module.skyhopMount(UTF8ToString($0)); }, g_options.dataDir.c_str());
    return 0;
}
