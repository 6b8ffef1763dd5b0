#pragma once
// A backend that draws nothing, for headless runs and tests: it checks and
// counts what it is given, so a test can see that something was drawn.
#include "platform/render/RenderBackend.h"

#include <cstdint>

namespace eng {

class NullRenderBackend final : public RenderBackend {
public:
    // Counts for the frame in progress (or the last one, after endFrame).
    struct FrameStats {
        int drawCalls = 0;
        std::int64_t triangles = 0;
        int textCalls = 0;
    };

    explicit NullRenderBackend(PixelSize size = {1080, 1920}) : size_(size) {}

    void beginFrame(Color clear) override;
    void drawGeometry(const Vertex* v, int nv, const int* idx, int ni, BlendMode blend = BlendMode::Alpha) override;
    void drawText(std::string_view utf8, float pixelSize, Vec2 anchorPx, Vec2 pivot, Color color,
                  float rotationDeg = 0) override;
    Vec2 measureText(std::string_view utf8, float pixelSize) override { return estimateText(utf8, pixelSize); }
    PixelSize outputSize() const override { return size_; }
    void endFrame() override { ++frames_; }
    // Writes nothing; logs a warning and returns false.
    bool saveScreenshot(const std::string& path) override;

    void setOutputSize(PixelSize size) { size_ = size; }
    const FrameStats& frameStats() const { return stats_; }
    std::int64_t framesCompleted() const { return frames_; }

    // A plausible text box for a sans-serif font: 0.6 em per character (code
    // point) of the longest line, 1.17 em per line.
    static Vec2 estimateText(std::string_view utf8, float pixelSize);

private:
    PixelSize size_;
    FrameStats stats_;
    std::int64_t frames_ = 0;
};

} // namespace eng
