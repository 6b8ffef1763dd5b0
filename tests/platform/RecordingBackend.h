#pragma once
// A drawing backend for tests that remembers what it was asked to draw: one
// entry per geometry call (its strongest colour and pixel bounds) and per
// text call. Text is measured like NullRenderBackend does.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/render/NullRenderBackend.h"
#include "platform/render/RenderBackend.h"

struct RecordingBackend final : eng::RenderBackend {
    struct Draw {
        eng::Color color; // of the vertex with the highest alpha
        eng::Vec2 min, max;
        eng::BlendMode blend;
        float maxAlpha = 0;
        int triangles = 0;
        eng::Vec2 positionSum; // with alphaSum, tells two calls' geometry apart
        float alphaSum = 0;
    };
    struct TextCall {
        std::string text;
        float pixelSize;
        eng::Vec2 anchor, pivot;
        eng::Color color;
        float rotation;
    };

    explicit RecordingBackend(eng::PixelSize s = {1080, 1920}) : size(s) {}

    eng::PixelSize size;
    eng::Color clearColor;
    std::vector<Draw> draws;
    std::vector<TextCall> texts;
    int frames = 0;

    void beginFrame(eng::Color clear) override {
        clearColor = clear;
        draws.clear();
        texts.clear();
    }
    void drawGeometry(const eng::Vertex* v, int nv, const int* idx, int ni, eng::BlendMode blend) override {
        if (nv <= 0 || ni <= 0) return;
        Draw d{v[0].color, v[0].pos, v[0].pos, blend, 0, ni / 3, {}, 0};
        for (int i = 0; i < nv; ++i) {
            d.positionSum = d.positionSum + v[i].pos;
            d.alphaSum += v[i].color.a;
            d.min = {std::min(d.min.x, v[i].pos.x), std::min(d.min.y, v[i].pos.y)};
            d.max = {std::max(d.max.x, v[i].pos.x), std::max(d.max.y, v[i].pos.y)};
            if (v[i].color.a > d.maxAlpha) {
                d.maxAlpha = v[i].color.a;
                d.color = v[i].color;
            }
        }
        draws.push_back(d);
    }
    void drawText(std::string_view utf8, float pixelSize, eng::Vec2 anchorPx, eng::Vec2 pivot, eng::Color color,
                  float rotationDeg) override {
        texts.push_back({std::string(utf8), pixelSize, anchorPx, pivot, color, rotationDeg});
    }
    eng::Vec2 measureText(std::string_view utf8, float pixelSize) override {
        return eng::NullRenderBackend::estimateText(utf8, pixelSize);
    }
    eng::PixelSize outputSize() const override { return size; }
    void endFrame() override { ++frames; }
    bool saveScreenshot(const std::string&) override { return false; }

    static bool sameRgb(eng::Color a, eng::Color b) {
        return std::abs(a.r - b.r) < 0.01f && std::abs(a.g - b.g) < 0.01f && std::abs(a.b - b.b) < 0.01f;
    }
    // Index of the first draw call whose strongest colour is (nearly) `c`, ignoring alpha; -1 if none.
    int indexOf(eng::Color c) const {
        for (std::size_t i = 0; i < draws.size(); ++i)
            if (sameRgb(draws[i].color, c)) return int(i);
        return -1;
    }
    const Draw* find(eng::Color c) const {
        int i = indexOf(c);
        return i < 0 ? nullptr : &draws[std::size_t(i)];
    }
};
