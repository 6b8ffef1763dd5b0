/*
 * Ties the data directory and log, SDL, the window and the audio output to objects whose
 * destructors give them back. A move hands the claim over and leaves the source empty, so one
 * object does the release. A window needs SDL running, so its holder must go before the SdlVideo
 * that started SDL.
 */
#include "app/AppResources.h"

#include <SDL.h>

#include <utility>

#include "platform/audio/AudioDevice.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/storage/DataDirectory.h"

namespace app {

LogSession::LogSession(const std::string& dataDir, bool headless) {
    // Set before the log's path is built, since that path starts with what get() returns.
    if (!dataDir.empty()) eng::DataDirectory::set(dataDir);
    eng::Log::setFile(eng::DataDirectory::get() + "/skyhop.log");
    eng::Log::info(std::string("Skyhop ") + eng::Engine::version() + (headless ? " (headless)" : ""));
}

LogSession::~LogSession() { eng::Log::setFile(""); }

SdlVideo SdlVideo::init() {
    // The game reads no typed text, yet opening an X display parses the input
    // method's compose table (thousands of lines, a tenth of a window's start).
    // A table named in the environment is kept.
    SDL_setenv("XCOMPOSEFILE", "/dev/null", 0);
    SdlVideo v;
    v.active_ = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
    return v;
}

SdlVideo::SdlVideo(SdlVideo&& other) noexcept : active_(std::exchange(other.active_, false)) {}

SdlVideo& SdlVideo::operator=(SdlVideo&& other) noexcept {
    // Without this test a self-move would call SDL_Quit and still leave active_ true.
    if (this != &other) {
        if (active_) SDL_Quit();
        active_ = std::exchange(other.active_, false);
    }
    return *this;
}

SdlVideo::~SdlVideo() {
    if (active_) SDL_Quit();
}

SdlWindow SdlWindow::create(const char* title, int width, int height, bool fullPixelDensity) {
    SdlWindow w;
    const Uint32 density = fullPixelDensity ? SDL_WINDOW_ALLOW_HIGHDPI : 0;
    w.window_.reset(SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                     SDL_WINDOW_RESIZABLE | density));
    return w;
}

void SdlWindow::Destroy::operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }

// The flag is set for a silent output too, so close() is called whatever useDevice was.
AudioOutput::AudioOutput(bool useDevice) : open_(true) { eng::AudioDevice::open(useDevice); }

AudioOutput::AudioOutput(AudioOutput&& other) noexcept : open_(std::exchange(other.open_, false)) {}

AudioOutput& AudioOutput::operator=(AudioOutput&& other) noexcept {
    if (this != &other) {
        release();
        open_ = std::exchange(other.open_, false);
    }
    return *this;
}

AudioOutput::~AudioOutput() { release(); }

void AudioOutput::release() {
    if (open_) eng::AudioDevice::close();
    // Cleared so that a second release, such as the destructor's after an assignment, does
    // nothing.
    open_ = false;
}

} // namespace app
