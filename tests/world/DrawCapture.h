#pragma once
// A drawing backend for the world's tests that keeps every vertex and every
// text call of the last frame, so a test can find where something was drawn
// and which way it points, in output pixels (origin top left, y down).
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/render/NullRenderBackend.h"
#include "platform/render/RenderBackend.h"

namespace world_test {

struct PixelBox {
    eng::Vec2 min{1e9f, 1e9f}, max{-1e9f, -1e9f};
    bool empty() const { return min.x > max.x; }
    void add(eng::Vec2 p) {
        min = {std::min(min.x, p.x), std::min(min.y, p.y)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y)};
    }
    std::vector<eng::Vec2> corners() const { return {min, {max.x, min.y}, max, {min.x, max.y}}; }
    bool overlaps(const PixelBox& o) const {
        return !empty() && !o.empty() && min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
    }
};

// Two convex outlines (corners in order) share some area: no edge of either
// separates them.
inline bool convexOverlap(const std::vector<eng::Vec2>& a, const std::vector<eng::Vec2>& b) {
    auto separated = [](const std::vector<eng::Vec2>& edges, const std::vector<eng::Vec2>& other) {
        for (std::size_t i = 0; i < edges.size(); ++i) {
            eng::Vec2 e = edges[(i + 1) % edges.size()] - edges[i];
            eng::Vec2 n{-e.y, e.x};
            float lo = 1e30f, hi = -1e30f, olo = 1e30f, ohi = -1e30f;
            for (eng::Vec2 p : edges) {
                lo = std::min(lo, n.dot(p));
                hi = std::max(hi, n.dot(p));
            }
            for (eng::Vec2 p : other) {
                olo = std::min(olo, n.dot(p));
                ohi = std::max(ohi, n.dot(p));
            }
            if (ohi <= lo || olo >= hi) return true;
        }
        return false;
    };
    return !a.empty() && !b.empty() && !separated(a, b) && !separated(b, a);
}

struct DrawCapture final : eng::RenderBackend {
    struct TextCall {
        std::string text;
        PixelBox box;
    };
    explicit DrawCapture(eng::PixelSize s) : size(s) {}

    eng::PixelSize size;
    std::vector<eng::Vertex> vertices;
    std::vector<TextCall> texts;

    void beginFrame(eng::Color) override {
        vertices.clear();
        texts.clear();
    }
    void drawGeometry(const eng::Vertex* v, int nv, const int* idx, int ni, eng::BlendMode) override {
        if (ni > 0) vertices.insert(vertices.end(), v, v + nv);
    }
    void drawText(std::string_view utf8, float pixelSize, eng::Vec2 anchor, eng::Vec2 pivot, eng::Color,
                  float) override {
        eng::Vec2 extent = measureText(utf8, pixelSize);
        eng::Vec2 topLeft{anchor.x - pivot.x * extent.x, anchor.y - pivot.y * extent.y};
        TextCall call{std::string(utf8), {}};
        call.box.add(topLeft);
        call.box.add(topLeft + extent);
        texts.push_back(call);
    }
    eng::Vec2 measureText(std::string_view utf8, float pixelSize) override {
        return eng::NullRenderBackend::estimateText(utf8, pixelSize);
    }
    eng::PixelSize outputSize() const override { return size; }
    void endFrame() override {}
    bool saveScreenshot(const std::string&) override { return false; }

    // The opaque vertices of one of `colors` within `radius` pixels of `near`.
    std::vector<eng::Vec2> opaqueNear(eng::Vec2 near, float radius, std::initializer_list<eng::Color> colors) const {
        std::vector<eng::Vec2> out;
        for (const eng::Vertex& v : vertices) {
            if (v.color.a < 0.9f || (v.pos - near).length() > radius) continue;
            for (eng::Color c : colors)
                if (std::abs(v.color.r - c.r) < 0.01f && std::abs(v.color.g - c.g) < 0.01f &&
                    std::abs(v.color.b - c.b) < 0.01f)
                    out.push_back(v.pos);
        }
        return out;
    }
};

} // namespace world_test
