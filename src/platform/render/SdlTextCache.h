#pragma once
// Text for SdlRenderBackend: SDL2_ttf fonts opened per pixel size and one
// white texture per (string, size, line alignment), tinted at draw time, so a
// colour or fade change costs nothing and steady frames render no text.
// Both caches are bounded and drop the least recently used entry.
// Internal to the render module; owned by the backend, main thread only.
#include "platform/math/Math.h"

#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;
struct _TTF_Font;

namespace eng {

class SdlTextCache {
public:
    // Opens the first of `fontFiles` that works, with a warning for each one
    // before it that does not. Without a usable font it draws nothing and
    // measures by estimate.
    SdlTextCache(SDL_Renderer* renderer, const std::vector<std::string>& fontFiles);
    ~SdlTextCache();
    SdlTextCache(const SdlTextCache&) = delete;
    SdlTextCache& operator=(const SdlTextCache&) = delete;

    bool hasFont() const { return fontOk_; }
    void draw(std::string_view utf8, float pixelSize, Vec2 anchorPx, Vec2 pivot, Color color, float rotationDeg);
    Vec2 measure(std::string_view utf8, float pixelSize);

    // Bounds of the texture cache.
    static constexpr int kMaxTextures = 256;
    static constexpr std::int64_t kMaxTexturePixels = 8 << 20;
    static constexpr int kMaxFontSizes = 12;
    static constexpr int kMaxPixelSize = 1024;
    static constexpr std::size_t kMaxFontFileBytes = 64u << 20;

    // For tests: cached textures and how many were ever rendered.
    int cachedTextures() const { return int(entries_.size()); }
    std::int64_t renderedTextures() const { return rendered_; }

private:
    struct Key {
        std::string text;
        int size = 0;
        int align = 0; // 0 left, 1 centre, 2 right (only for several lines)
    };
    struct KeyView {
        std::string_view text;
        int size;
        int align;
        bool operator==(const KeyView&) const = default;
    };
    struct Entry {
        Key key;
        SDL_Texture* texture = nullptr; // null: the text could not be rendered
        int w = 0, h = 0;
    };
    struct Hash {
        std::size_t operator()(const KeyView& k) const;
    };
    struct SizedFont {
        int size = 0;
        _TTF_Font* font = nullptr;
        std::uint64_t lastUse = 0;
    };

    // Reads and opens one font file; false, with why, when it does not work.
    bool open(const std::string& fontFile, std::string& problem);
    _TTF_Font* font(int size);
    const Entry* lookup(std::string_view utf8, int size, int align);
    void evictOver(std::int64_t extraPixels);

    SDL_Renderer* renderer_;
    std::vector<char> fontData_; // the font file; the open fonts read from it
    bool ttfInit_ = false;
    bool fontOk_ = false;
    bool warnedRender_ = false;
    std::uint64_t useClock_ = 0;
    std::vector<SizedFont> fonts_;
    std::list<Entry> entries_; // most recently used first
    // Keys view the strings held by the entries (list nodes never move).
    std::unordered_map<KeyView, std::list<Entry>::iterator, Hash> index_;
    std::int64_t pixels_ = 0;
    std::int64_t rendered_ = 0;
};

} // namespace eng
