#include "platform/render/SdlGlowTexture.h"

#include <SDL.h>

#include <cmath>
#include <string>

#include "platform/core/Log.h"

namespace eng {

SDL_Texture* makeGlowTexture(SDL_Renderer* renderer) {
    // Stretched without filtering, which the software renderer copies fastest:
    // at 256 texels across, the falloff changes by less than an alpha step from
    // one texel to the next, so even a glow filling the screen shows no bands.
    constexpr int kSize = kGlowTextureSize;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        Log::warning(std::string("Glow texture not made: ") + SDL_GetError());
        return nullptr;
    }
    const float half = kSize * 0.5f;
    for (int y = 0; y < kSize; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < kSize; ++x) {
            const float r = std::hypot(x + 0.5f - half, y + 0.5f - half) / half;
            const float fade = r < 1 ? (1 - r) * (1 - r) : 0;
            row[x] = SDL_MapRGBA(surface->format, 255, 255, 255, static_cast<Uint8>(fade * 255.f + 0.5f));
        }
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
    SDL_FreeSurface(surface);
    if (!texture) {
        Log::warning(std::string("Glow texture not made: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
    return texture;
}

} // namespace eng
