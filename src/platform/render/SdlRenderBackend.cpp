#include "platform/render/SdlRenderBackend.h"

#include "platform/core/Log.h"
#include "platform/render/ColorBytes.h"
#include "platform/render/FontLocator.h"
#include "platform/render/PngWriter.h"
#include "platform/render/SdlGlowTexture.h"
#include "platform/render/SdlTextCache.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string_view>

namespace eng {
namespace {

constexpr float kFarPx = 1e6f;

} // namespace

struct SdlRenderBackend::State {
    SDL_Window* window = nullptr;     // the caller's
    SDL_Surface* surface = nullptr;   // offscreen drawing surface, owned
    SDL_Renderer* renderer = nullptr; // owned
    SDL_Texture* frame = nullptr;     // window mode: the frame being drawn, owned
    SDL_Texture* glow = nullptr;      // made at the first large glow, owned
    bool glowFailed = false;
    std::unique_ptr<SdlTextCache> text;
    std::vector<SDL_Vertex> vertices; // conversion buffer, reused
    bool inFrame = false;
    bool snapToPixels = false; // the software renderer truncates positions
    bool warnedTarget = false;
    bool warnedGeometry = false;
    bool readableFrames = true; // window mode: draw through `frame`

    ~State() {
        text.reset(); // its textures belong to the renderer
        if (glow) SDL_DestroyTexture(glow);
        if (frame) SDL_DestroyTexture(frame);
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
    }
    bool offscreen() const { return surface != nullptr; }
};

SdlRenderBackend::SdlRenderBackend(std::unique_ptr<State> state) : s_(std::move(state)) {
    SDL_SetRenderDrawBlendMode(s_->renderer, SDL_BLENDMODE_BLEND);
    s_->snapToPixels = std::string_view(rendererName()) == "software";
    s_->text = std::make_unique<SdlTextCache>(s_->renderer, fontFileCandidates());
}

SdlRenderBackend::~SdlRenderBackend() = default;

std::unique_ptr<SdlRenderBackend> SdlRenderBackend::createForWindow(SDL_Window* window, bool vsync) {
    if (!window) {
        Log::error("No renderer: no window");
        return nullptr;
    }
    auto state = std::make_unique<State>();
    state->window = window;
    // A software renderer shows its frames through the window system's own
    // image transfer, not through an OpenGL texture: without a GPU, setting up
    // OpenGL costs more than the rest of start-up. Only the software renderer
    // reads this; the environment variable still overrides it.
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
    Uint32 flags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    state->renderer = SDL_CreateRenderer(window, -1, flags);
    if (!state->renderer) {
        Log::warning(std::string("No accelerated renderer (") + SDL_GetError() + "), drawing in software");
        state->renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!state->renderer) {
        Log::error(std::string("No renderer for the window: ") + SDL_GetError());
        return nullptr;
    }
    std::unique_ptr<SdlRenderBackend> backend(new SdlRenderBackend(std::move(state)));
    Log::info(std::string("Renderer: ") + backend->rendererName());
    return backend;
}

std::unique_ptr<SdlRenderBackend> SdlRenderBackend::createOffscreen(PixelSize size) {
    if (size.w <= 0 || size.h <= 0) {
        Log::error("No offscreen renderer: size " + std::to_string(size.w) + "x" + std::to_string(size.h));
        return nullptr;
    }
    auto state = std::make_unique<State>();
    state->surface = SDL_CreateRGBSurfaceWithFormat(0, size.w, size.h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (state->surface) state->renderer = SDL_CreateSoftwareRenderer(state->surface);
    if (!state->renderer) {
        Log::error(std::string("No offscreen renderer: ") + SDL_GetError());
        return nullptr;
    }
    return std::unique_ptr<SdlRenderBackend>(new SdlRenderBackend(std::move(state)));
}

// Points the renderer at a frame texture of the current drawable size.
bool SdlRenderBackend::selectFrameTarget() {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(s_->renderer, &w, &h);
    if (s_->frame) {
        int fw = 0, fh = 0;
        SDL_QueryTexture(s_->frame, nullptr, nullptr, &fw, &fh);
        if (fw != w || fh != h) {
            SDL_DestroyTexture(s_->frame);
            s_->frame = nullptr;
        }
    }
    if (!s_->frame && w > 0 && h > 0) {
        s_->frame = SDL_CreateTexture(s_->renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
        if (s_->frame) SDL_SetTextureBlendMode(s_->frame, SDL_BLENDMODE_NONE);
    }
    if (s_->frame && SDL_SetRenderTarget(s_->renderer, s_->frame) == 0) return true;
    if (!s_->warnedTarget) {
        s_->warnedTarget = true;
        Log::warning(std::string("Drawing straight to the window, screenshots are off: ") + SDL_GetError());
    }
    return false;
}

void SdlRenderBackend::keepFramesReadable(bool keep) {
    s_->readableFrames = keep;
    if (keep || !s_->frame) return;
    SDL_DestroyTexture(s_->frame);
    s_->frame = nullptr;
}

void SdlRenderBackend::beginFrame(Color clear) {
    if (!s_->offscreen()) {
        SDL_SetRenderTarget(s_->renderer, nullptr);
        if (s_->readableFrames) selectFrameTarget();
    }
    SDL_SetRenderDrawColor(s_->renderer, channelToByte(clear.r), channelToByte(clear.g), channelToByte(clear.b),
                           channelToByte(clear.a));
    SDL_RenderClear(s_->renderer);
    s_->inFrame = true;
}

void SdlRenderBackend::drawGeometry(const Vertex* v, int nv, const int* idx, int ni, BlendMode blend) {
    if (!v || nv <= 0 || (idx && ni <= 0)) return;
    auto& out = s_->vertices;
    out.resize(std::size_t(nv));
    // SDL's software renderer draws axis-aligned quads as filled rectangles,
    // which lose additive blending. Nudging vertices by less than its pixel
    // precision (differently within a triangle) keeps them triangles.
    const bool nudge = s_->snapToPixels && blend == BlendMode::Add;
    bool opaque = blend == BlendMode::Alpha;
    for (int i = 0; i < nv; ++i) {
        const Vertex& in = v[i];
        if (!std::isfinite(in.pos.x) || !std::isfinite(in.pos.y)) return warnGeometryOnce("a position is not finite");
        SDL_FPoint p{in.pos.x, in.pos.y};
        if (s_->snapToPixels) {
            // Its fixed-point maths overflows far off screen.
            p = {std::clamp(p.x, -kFarPx, kFarPx), std::clamp(p.y, -kFarPx, kFarPx)};
            // It also cuts positions down to whole pixels; rounding first
            // makes it cover the pixels whose centres are inside.
            p = {std::floor(p.x + 0.5f), std::floor(p.y + 0.5f)};
            if (nudge) p.x += std::copysign(float(i % 3 + 1) / 256.f, p.x); // away from 0: cut back to p.x
        }
        out[i] = SDL_Vertex{p,
                            {channelToByte(in.color.r), channelToByte(in.color.g), channelToByte(in.color.b),
                             channelToByte(in.color.a)},
                            {0, 0}};
        opaque = opaque && out[i].color.a == 255;
    }
    // Blending an opaque colour gives the colour itself; the software
    // renderer copies it several times faster (a full-screen backdrop).
    SDL_SetRenderDrawBlendMode(s_->renderer, blend == BlendMode::Add ? SDL_BLENDMODE_ADD
                                             : opaque                ? SDL_BLENDMODE_NONE
                                                                     : SDL_BLENDMODE_BLEND);
    // SDL checks the counts and every index, and draws nothing when one is wrong.
    if (SDL_RenderGeometry(s_->renderer, nullptr, out.data(), nv, idx, idx ? ni : 0) != 0)
        warnGeometryOnce(SDL_GetError());
}

bool SdlRenderBackend::drawGlow(Vec2 centrePx, float radiusPx, Color color, BlendMode blend) {
    if (!std::isfinite(centrePx.x) || !std::isfinite(centrePx.y) || !(radiusPx > 0) || !(radiusPx < kFarPx))
        return false;
    if (!s_->glow && !s_->glowFailed) {
        s_->glow = makeGlowTexture(s_->renderer);
        s_->glowFailed = !s_->glow;
    }
    if (!s_->glow) return false;
    SDL_SetTextureColorMod(s_->glow, channelToByte(color.r), channelToByte(color.g), channelToByte(color.b));
    SDL_SetTextureAlphaMod(s_->glow, channelToByte(color.a));
    SDL_SetTextureBlendMode(s_->glow, blend == BlendMode::Add ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
    const SDL_FRect to{centrePx.x - radiusPx, centrePx.y - radiusPx, 2 * radiusPx, 2 * radiusPx};
    const PixelSize out = outputSize();
    const float left = std::max(to.x, 0.f), top = std::max(to.y, 0.f);
    const float right = std::min(to.x + to.w, static_cast<float>(out.w));
    const float bottom = std::min(to.y + to.h, static_cast<float>(out.h));
    if (right <= left || bottom <= top) return true; // nothing of it on screen
    if (left == to.x && top == to.y && right == to.x + to.w && bottom == to.y + to.h)
        return SDL_RenderCopyF(s_->renderer, s_->glow, nullptr, &to) == 0;
    // Only the part on screen is copied: SDL's software renderer would stretch
    // a copy that crosses the edge into a scratch surface of the whole glow's
    // size first. The source is cut at the nearest texels, which moves the
    // falloff by at most half a texel, a fraction of an alpha step.
    const float texelsPerPx = static_cast<float>(kGlowTextureSize) / to.w;
    auto texel = [&](float px) {
        return std::clamp(static_cast<int>(std::lround(px * texelsPerPx)), 0, kGlowTextureSize);
    };
    const int x0 = texel(left - to.x), y0 = texel(top - to.y);
    const SDL_Rect part{x0, y0, texel(right - to.x) - x0, texel(bottom - to.y) - y0};
    if (part.w <= 0 || part.h <= 0) return true;
    const SDL_FRect onScreen{left, top, right - left, bottom - top};
    return SDL_RenderCopyF(s_->renderer, s_->glow, &part, &onScreen) == 0;
}

void SdlRenderBackend::warnGeometryOnce(const char* why) {
    if (s_->warnedGeometry) return;
    s_->warnedGeometry = true;
    Log::warning(std::string("Geometry not drawn: ") + why);
}

void SdlRenderBackend::drawText(std::string_view utf8, float pixelSize, Vec2 anchorPx, Vec2 pivot, Color color,
                                float rotationDeg) {
    s_->text->draw(utf8, pixelSize, anchorPx, pivot, color, rotationDeg);
}

Vec2 SdlRenderBackend::measureText(std::string_view utf8, float pixelSize) {
    return s_->text->measure(utf8, pixelSize);
}

PixelSize SdlRenderBackend::outputSize() const {
    if (s_->offscreen()) return {s_->surface->w, s_->surface->h};
    PixelSize size;
    SDL_GetRendererOutputSize(s_->renderer, &size.w, &size.h);
    return size;
}

// SDL batches draw calls until present; flushing here does the rasterising
// now, so what is left for endFrame costs the same every frame.
void SdlRenderBackend::finishDrawing() { SDL_RenderFlush(s_->renderer); }

void SdlRenderBackend::endFrame() {
    s_->inFrame = false;
    if (s_->offscreen()) {
        SDL_RenderFlush(s_->renderer);
        return;
    }
    if (s_->frame) {
        SDL_SetRenderTarget(s_->renderer, nullptr);
        SDL_RenderCopy(s_->renderer, s_->frame, nullptr, nullptr);
    }
    SDL_RenderPresent(s_->renderer);
}

bool SdlRenderBackend::setVSync(bool on) {
    return !s_->offscreen() && SDL_RenderSetVSync(s_->renderer, on ? 1 : 0) == 0;
}

// Reads a w x h area of the finished frame as RGBA bytes.
bool SdlRenderBackend::readArea(int x, int y, int w, int h, void* out, int pitch) {
    const SDL_Rect area{x, y, w, h};
    SDL_Renderer* r = s_->renderer;
    if (s_->offscreen()) {
        SDL_RenderFlush(r);
        return SDL_RenderReadPixels(r, &area, SDL_PIXELFORMAT_RGBA32, out, pitch) == 0;
    }
    if (!s_->frame) return false;
    if (!s_->inFrame) SDL_SetRenderTarget(r, s_->frame);
    bool ok = SDL_RenderReadPixels(r, &area, SDL_PIXELFORMAT_RGBA32, out, pitch) == 0;
    if (!s_->inFrame) SDL_SetRenderTarget(r, nullptr);
    return ok;
}

bool SdlRenderBackend::readPixels(std::vector<std::uint8_t>& rgba, PixelSize& size) {
    rgba.clear();
    size = {};
    PixelSize full = s_->offscreen() ? outputSize() : PixelSize{};
    if (!s_->offscreen() && s_->frame) SDL_QueryTexture(s_->frame, nullptr, nullptr, &full.w, &full.h);
    if (full.w <= 0 || full.h <= 0) return false;
    rgba.resize(std::size_t(full.w) * full.h * 4);
    if (!readArea(0, 0, full.w, full.h, rgba.data(), full.w * 4)) {
        rgba.clear();
        return false;
    }
    size = full;
    return true;
}

Color SdlRenderBackend::readPixel(int x, int y) {
    std::uint8_t px[4] = {0, 0, 0, 0};
    PixelSize full = outputSize();
    if (x < 0 || y < 0 || x >= full.w || y >= full.h || !readArea(x, y, 1, 1, px, 4)) return {0, 0, 0, 0};
    return {px[0] / 255.f, px[1] / 255.f, px[2] / 255.f, px[3] / 255.f};
}

bool SdlRenderBackend::saveScreenshot(const std::string& path) {
    std::vector<std::uint8_t> rgba;
    PixelSize size;
    if (!readPixels(rgba, size)) {
        Log::error("Screenshot not written, the frame could not be read: " + path);
        return false;
    }
    // The frame is opaque; RGB keeps the file a quarter smaller.
    std::size_t n = std::size_t(size.w) * size.h;
    for (std::size_t i = 0; i < n; ++i)
        for (int c = 0; c < 3; ++c)
            rgba[i * 3 + c] = rgba[i * 4 + c];
    return writePng(path, {rgba.data(), size.w, size.h, 3, 0});
}

const char* SdlRenderBackend::rendererName() const {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(s_->renderer, &info) == 0 && info.name ? info.name : "unknown";
}

SdlRenderBackend::TextCacheStats SdlRenderBackend::textCacheStats() const {
    return {s_->text->cachedTextures(), s_->text->renderedTextures()};
}

bool SdlRenderBackend::hasFont() const { return s_->text->hasFont(); }

} // namespace eng
