#include "platform/render/NullRenderBackend.h"

#include "platform/core/Log.h"

namespace eng {

void NullRenderBackend::beginFrame(Color) { stats_ = {}; }

void NullRenderBackend::drawGeometry(const Vertex* v, int nv, const int* idx, int ni, BlendMode) {
    if (!v || nv <= 0) return;
    int count = idx ? ni : nv;
    if (count <= 0 || count % 3 != 0) return;
    // What the real backend would refuse is not counted either. Headless runs
    // check thousands of indices a frame: without an early exit the loop
    // vectorises (see CMakeLists.txt).
    if (idx) {
        unsigned outOfRange = 0;
        for (int i = 0; i < ni; ++i)
            outOfRange |= static_cast<unsigned>(idx[i]) >= static_cast<unsigned>(nv);
        if (outOfRange) return;
    }
    bool finite = true;
    for (int i = 0; i < nv; ++i) // infinity or NaN times zero is NaN
        finite &= (v[i].pos.x * 0.f + v[i].pos.y * 0.f) == 0.f;
    if (!finite) return;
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
