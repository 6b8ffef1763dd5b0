#pragma once
// The process-wide resources the program holds while it runs, each released
// by its destructor on every path. Move-only: a copy would release twice.
#include <memory>
#include <string>

struct SDL_Window;

namespace app {

// The data directory and the log file in it; the log closes at the end.
class LogSession {
public:
    LogSession(const std::string& dataDir, bool headless);
    ~LogSession();
    LogSession(const LogSession&) = delete;
    LogSession& operator=(const LogSession&) = delete;
};

// SDL's video and event subsystems; SDL_Quit when released.
class SdlVideo {
public:
    SdlVideo() = default;
    static SdlVideo init(); // empty when SDL cannot start
    SdlVideo(SdlVideo&& other) noexcept;
    SdlVideo& operator=(SdlVideo&& other) noexcept;
    ~SdlVideo();
    explicit operator bool() const { return active_; }

private:
    bool active_ = false;
};

// A resizable high-DPI window, destroyed when released.
class SdlWindow {
public:
    SdlWindow() = default;
    static SdlWindow create(const char* title, int width, int height, bool fullPixelDensity); // empty on failure
    SDL_Window* get() const { return window_.get(); }
    explicit operator bool() const { return window_ != nullptr; }

private:
    struct Destroy {
        void operator()(SDL_Window* w) const;
    };
    std::unique_ptr<SDL_Window, Destroy> window_;
};

// The audio output, open (audible or silent) until released.
class AudioOutput {
public:
    AudioOutput() = default;
    explicit AudioOutput(bool useDevice);
    AudioOutput(AudioOutput&& other) noexcept;
    AudioOutput& operator=(AudioOutput&& other) noexcept;
    ~AudioOutput();

private:
    void release();
    bool open_ = false;
};

} // namespace app
