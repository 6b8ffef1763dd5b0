#pragma once
// The texture SdlRenderBackend stretches for a large glow: white, its alpha
// falling as (1 - r)^2 from the centre to nothing at the rim, as a tessellated
// glow's rings do. Drawn with a colour and alpha modulation.
struct SDL_Renderer;
struct SDL_Texture;

namespace eng {

constexpr int kGlowTextureSize = 256; // texels across

// Null (after a warning) when the renderer cannot make it.
SDL_Texture* makeGlowTexture(SDL_Renderer* renderer);

} // namespace eng
