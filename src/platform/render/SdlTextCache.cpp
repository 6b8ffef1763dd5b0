/*
 * Turns strings into white textures and draws them tinted, or reports their size. Drawing and
 * measuring both go through a lookup that returns a cached texture or renders a new one, opening
 * the font at that size if needed. An ordered list holds the textures by recency while a hash
 * index finds them; the two must change together, along with a running pixel total. The fonts read
 * from one in-memory copy of the file, which has to outlive them.
 */
#include "platform/render/SdlTextCache.h"

#include "platform/core/Log.h"
#include "platform/render/ColorBytes.h"
#include "platform/render/NullRenderBackend.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <system_error>

namespace eng {
namespace {

// Rounds to a whole font size between 1 and kMaxPixelSize, with 0 meaning there is nothing to
// draw: 0.4 gives 0, 0.5 gives 1, 5000 gives 1024. Clamping before lround keeps huge or infinite
// sizes within int.
int pixelSizeToInt(float pixelSize) {
    if (!(pixelSize >= 0.5f)) return 0; // also NaN
    float clamped = pixelSize < float(SdlTextCache::kMaxPixelSize) ? pixelSize : float(SdlTextCache::kMaxPixelSize);
    return int(std::lround(clamped));
}

// The whole file, or nothing when it is not a readable regular file of a
// sensible size.
std::vector<char> readFontFile(const std::string& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return {};
    auto size = std::filesystem::file_size(path, ec);
    // The upper bound also keeps the size within int, which font() relies on when it casts it for
    // SDL_RWFromConstMem.
    if (ec || size == 0 || size > SdlTextCache::kMaxFontFileBytes) return {};
    std::vector<char> data(size);
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return {};
    bool ok = std::fread(data.data(), 1, data.size(), f) == data.size();
    std::fclose(f);
    return ok ? data : std::vector<char>{};
}

} // namespace

std::size_t SdlTextCache::Hash::operator()(const KeyView& k) const {
    std::size_t h = std::hash<std::string_view>{}(k.text);
    // Times 4 leaves room for align (0 to 2), so each size and align pair gives its own number:
    // size 32 centred is 129, size 33 left is 132.
    return h ^ (std::size_t(k.size * 4 + k.align) * 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2));
}

SdlTextCache::SdlTextCache(SDL_Renderer* renderer, const std::vector<std::string>& fontFiles) : renderer_(renderer) {
    if (fontFiles.empty()) {
        Log::warning("No font file found (set SKYHOP_FONT to a .ttf file); text is not drawn");
        return;
    }
    if (TTF_Init() != 0) {
        Log::warning(std::string("SDL_ttf failed to start (") + TTF_GetError() + "); text is not drawn");
        return;
    }
    ttfInit_ = true;
    // A file that does not open (a wrong SKYHOP_FONT, say) gives way to the
    // next one, so a bad override costs a warning, not every word on screen.
    for (std::size_t i = 0; i < fontFiles.size() && !fontOk_; ++i) {
        std::string problem;
        if (open(fontFiles[i], problem)) break;
        const bool last = i + 1 == fontFiles.size();
        Log::warning("Font could not be opened: " + fontFiles[i] + " (" + problem + "); " +
                     (last ? std::string("text is not drawn") : "using " + fontFiles[i + 1] + " instead"));
    }
}

bool SdlTextCache::open(const std::string& fontFile, std::string& problem) {
    // Read once: every size opens from memory, so an animated size does not
    // go back to the disk.
    fontData_ = readFontFile(fontFile);
    if (fontData_.empty()) {
        problem = "no readable file";
        return false;
    }
    // Set before the trial open because font() returns null while it is false. A successful trial
    // leaves size 32 in fonts_.
    fontOk_ = true;
    if (font(32)) return true;
    fontOk_ = false;
    fontData_.clear();
    problem = TTF_GetError();
    return false;
}

// Fonts close before TTF_Quit, and fontData_, a member, is released only after this body. The
// renderer must still exist here, since the textures belong to it.
SdlTextCache::~SdlTextCache() {
    for (Entry& e : entries_)
        if (e.texture) SDL_DestroyTexture(e.texture);
    for (SizedFont& f : fonts_)
        TTF_CloseFont(f.font);
    if (ttfInit_) TTF_Quit();
}

// The returned font stays owned by the cache and may be closed by a later call that opens another
// size, so use it at once.
TTF_Font* SdlTextCache::font(int size) {
    if (!fontOk_) return nullptr;
    for (SizedFont& f : fonts_) {
        if (f.size == size) {
            f.lastUse = ++useClock_;
            return f.font;
        }
    }
    // SDL reads these bytes in place without copying, so fontData_ must not change while any font
    // is open. The 1 passed below hands rw to SDL_ttf, which frees it even when opening fails.
    SDL_RWops* rw = SDL_RWFromConstMem(fontData_.data(), int(fontData_.size()));
    TTF_Font* opened = rw ? TTF_OpenFontRW(rw, 1, size) : nullptr;
    if (!opened) {
        // The first open is the constructor's check, which reports itself.
        if (!fonts_.empty() && !warnedRender_) {
            warnedRender_ = true;
            Log::warning("Font could not be opened at size " + std::to_string(size) + ": " + TTF_GetError());
        }
        return nullptr;
    }
    TTF_SetFontHinting(opened, TTF_HINTING_LIGHT);
    // Room is made only after the new font has opened, so a failed open closes nothing.
    if (int(fonts_.size()) >= kMaxFontSizes) {
        auto oldest = fonts_.begin();
        for (auto it = fonts_.begin(); it != fonts_.end(); ++it)
            if (it->lastUse < oldest->lastUse) oldest = it;
        TTF_CloseFont(oldest->font);
        fonts_.erase(oldest);
    }
    fonts_.push_back({size, opened, ++useClock_});
    return opened;
}

// Drops entries from the back until one more texture of extraPixels fits both limits. A text
// larger than the whole pixel budget empties the cache and is still stored.
void SdlTextCache::evictOver(std::int64_t extraPixels) {
    while (!entries_.empty() && (int(entries_.size()) >= kMaxTextures || pixels_ + extraPixels > kMaxTexturePixels)) {
        Entry& last = entries_.back();
        // The index key views the string inside the entry, so it has to go before the entry does.
        index_.erase(KeyView{last.key.text, last.key.size, last.key.align});
        if (last.texture) SDL_DestroyTexture(last.texture);
        pixels_ -= std::int64_t(last.w) * last.h;
        entries_.pop_back();
    }
}

const SdlTextCache::Entry* SdlTextCache::lookup(std::string_view utf8, int size, int align) {
    if (!fontOk_ || utf8.empty() || size <= 0) return nullptr;
    if (auto it = index_.find(KeyView{utf8, size, align}); it != index_.end()) {
        // Splicing relinks the node without moving it, so the iterator and the string view in
        // index_ stay valid.
        entries_.splice(entries_.begin(), entries_, it->second);
        return &*it->second;
    }
    TTF_Font* f = font(size);
    if (!f) return nullptr;

    Entry entry;
    // The copy supplies the terminating zero that SDL_ttf needs and a string_view does not
    // promise.
    entry.key = {std::string(utf8), size, align};
    const SDL_Color white{255, 255, 255, 255};
    SDL_Surface* surface = nullptr;
    if (utf8.find('\n') != std::string_view::npos) {
        static const int kAlign[3] = {TTF_WRAPPED_ALIGN_LEFT, TTF_WRAPPED_ALIGN_CENTER, TTF_WRAPPED_ALIGN_RIGHT};
        TTF_SetFontWrappedAlign(f, kAlign[align]);
        // A wrap width of 0 breaks lines only at the newlines in the text.
        surface = TTF_RenderUTF8_Blended_Wrapped(f, entry.key.text.c_str(), white, 0);
    } else {
        surface = TTF_RenderUTF8_Blended(f, entry.key.text.c_str(), white);
    }
    if (surface) {
        entry.w = surface->w;
        entry.h = surface->h;
        entry.texture = SDL_CreateTextureFromSurface(renderer_, surface);
        SDL_FreeSurface(surface);
    }
    if (entry.texture) {
        SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(entry.texture, SDL_ScaleModeLinear); // smooth when rotated
    } else if (!warnedRender_) {
        warnedRender_ = true;
        Log::warning(std::string("Text could not be rendered (") + SDL_GetError() + "); such text is skipped");
    }
    ++rendered_;
    // A failed render is cached too, so it is not retried every frame.
    const std::int64_t area = std::int64_t(entry.w) * entry.h;
    // Evicting before the insertion means the new entry cannot be the one dropped.
    evictOver(area);
    entries_.push_front(std::move(entry));
    pixels_ += area;
    // The view is taken from the string in its final place: moving a short string into the list
    // also moves its characters.
    const Key& k = entries_.front().key;
    index_.emplace(KeyView{k.text, k.size, k.align}, entries_.begin());
    return &entries_.front();
}

void SdlTextCache::draw(std::string_view utf8, float pixelSize, Vec2 anchorPx, Vec2 pivot, Color color,
                        float rotationDeg) {
    if (utf8.empty() || !(color.a > 0)) return;
    int align = 0;
    // Single-line text keeps align 0, so it shares one texture whatever its pivot.
    if (utf8.find('\n') != std::string_view::npos) align = pivot.x < 0.25f ? 0 : pivot.x > 0.75f ? 2 : 1;
    const Entry* e = lookup(utf8, pixelSizeToInt(pixelSize), align);
    if (!e || !e->texture) return;

    // The texture is shared by every draw of this text, so tint and alpha are set each time.
    SDL_SetTextureColorMod(e->texture, channelToByte(color.r), channelToByte(color.g), channelToByte(color.b));
    SDL_SetTextureAlphaMod(e->texture, channelToByte(color.a));
    // The pivot is a fraction of the text's size: anchor (100, 50), pivot (0.5, 0.5) and an 80x20
    // texture put the corner at (60, 40).
    SDL_FRect dst{anchorPx.x - pivot.x * e->w, anchorPx.y - pivot.y * e->h, float(e->w), float(e->h)};
    if (rotationDeg == 0) {
        // Whole pixels keep unrotated glyphs as crisp as they were rendered.
        dst.x = std::round(dst.x);
        dst.y = std::round(dst.y);
        SDL_RenderCopyF(renderer_, e->texture, nullptr, &dst);
    } else {
        // Relative to dst's corner, this is the anchor point, which therefore stays put as the
        // text turns.
        SDL_FPoint centre{pivot.x * e->w, pivot.y * e->h};
        // SDL turns clockwise on a y-down screen; ours is counter-clockwise.
        SDL_RenderCopyExF(renderer_, e->texture, nullptr, &dst, -double(rotationDeg), &centre, SDL_FLIP_NONE);
    }
}

Vec2 SdlTextCache::measure(std::string_view utf8, float pixelSize) {
    const int size = pixelSizeToInt(pixelSize);
    if (size <= 0) return {};
    if (!fontOk_) return NullRenderBackend::estimateText(utf8, pixelSize);
    // Empty text has no width but keeps a line's height.
    if (utf8.empty()) {
        TTF_Font* f = font(size);
        return {0, f ? float(TTF_FontHeight(f)) : 0.f};
    }
    // Measuring through the cache keeps the size exactly what drawing fills,
    // and the draw that usually follows finds the texture ready.
    if (const Entry* e = lookup(utf8, size, 0); e && e->w > 0) return {float(e->w), float(e->h)};
    // Reached when the size could not be opened or the entry has no width, as after a failed
    // render.
    return NullRenderBackend::estimateText(utf8, pixelSize);
}

} // namespace eng
