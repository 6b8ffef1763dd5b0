#include "platform/render/NullRenderBackend.h"

#include "platform/core/Log.h"

namespace eng {

namespace {

// These loops run over every vertex and index of a headless frame; on x86
// they also get a copy for AVX2, picked at start-up where the processor has it.
#if defined(__GNUC__) && !defined(__clang__) && defined(__x86_64__)
#define SKYHOP_WIDE_LOOPS __attribute__((target_clones("avx2", "default")))
#else
#define SKYHOP_WIDE_LOOPS
#endif

// Infinity or NaN times zero is NaN.
bool isFinite(float f) { return f * 0.f == 0.f; }

// Every float of the vertices read as one run: this loop vectorises, which a
// loop over positions alone (between the colours) does not.
SKYHOP_WIDE_LOOPS bool allFinite(const Vertex* v, int nv) {
    static_assert(sizeof(Vertex) == 6 * sizeof(float), "a vertex is six floats, packed");
    const float* f = &v->pos.x;
    unsigned notFinite = 0;
    for (int i = 0; i < 6 * nv; ++i)
        notFinite |= !isFinite(f[i]);
    return notFinite == 0;
}

SKYHOP_WIDE_LOOPS bool indicesInRange(const int* idx, int ni, int nv) {
    unsigned outOfRange = 0; // no early exit, so the loop vectorises
    for (int i = 0; i < ni; ++i)
        outOfRange |= static_cast<unsigned>(idx[i]) >= static_cast<unsigned>(nv);
    return outOfRange == 0;
}

// The exact test, for when something is not finite: the real backend only
// refuses positions (a colour that is not a number draws as 0).
bool positionsFinite(const Vertex* v, int nv) {
    for (int i = 0; i < nv; ++i)
        if (!isFinite(v[i].pos.x) || !isFinite(v[i].pos.y)) return false;
    return true;
}

} // namespace

void NullRenderBackend::beginFrame(Color) { stats_ = {}; }

void NullRenderBackend::drawGeometry(const Vertex* v, int nv, const int* idx, int ni, BlendMode) {
    if (!v || nv <= 0) return;
    int count = idx ? ni : nv;
    if (count <= 0 || count % 3 != 0) return;
    // What the real backend would refuse is not counted either.
    if (idx && !indicesInRange(idx, ni, nv)) return;
    if (!allFinite(v, nv) && !positionsFinite(v, nv)) return;
    ++stats_.drawCalls;
    stats_.triangles += count / 3;
}

void NullRenderBackend::drawText(std::string_view utf8, float pixelSize, Vec2, Vec2, Color, float) {
    if (!utf8.empty() && pixelSize > 0) ++stats_.textCalls;
}

bool NullRenderBackend::saveScreenshot(const std::string& path) {
    Log::warning("Screenshot not written, nothing is drawn without a renderer: " + path);
    return false;
}

Vec2 NullRenderBackend::estimateText(std::string_view utf8, float pixelSize) {
    if (!(pixelSize > 0)) return {};
    int lines = 1, longest = 0, current = 0;
    for (unsigned char ch : utf8) {
        if (ch == '\n') {
            ++lines;
            current = 0;
        } else if ((ch & 0xc0) != 0x80) { // not a UTF-8 continuation byte
            if (++current > longest) longest = current;
        }
    }
    return {longest * 0.6f * pixelSize, lines * 1.17f * pixelSize};
}

} // namespace eng
