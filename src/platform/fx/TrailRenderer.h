#pragma once
// A trail behind a moving object: it records the object's world position
// every `minVertexDistance` units, keeps each point `time` seconds of game
// time and draws the points as one polyline from the object (full width and
// colour) to the oldest point (end width and colour). The tail is trimmed
// smoothly at exactly `time` seconds, so a trail shortens evenly when its
// object stops. Points live in a ring of `maxPoints`, allocated once.
#include <vector>

#include "platform/render/Renderer.h"

namespace eng {

class TrailRenderer : public Renderer {
public:
    float time = 1;                        // seconds a point lives; 0 or less: no trail
    float minVertexDistance = 0.1f;        // world units between recorded points
    float widthStart = 0.2f, widthEnd = 0; // world units, at the object and at the tail
    Color colorStart{}, colorEnd{1, 1, 1, 0};
    BlendMode blend = BlendMode::Alpha;
    int maxPoints = 256; // the oldest point goes first when full
    // Off: no new points and no segment up to the object; the rest fades out.
    bool emitting = true;

    // Forgets every point (after a teleport, so no line joins the two places).
    void clear() { count_ = 0; }
    // Recorded points, newest first (the object's own position not included).
    int pointCount() const { return count_; }
    Vec2 point(int newestFirst) const;

    void update(float dt) override;
    void draw(RenderContext& ctx) override;

private:
    struct Point {
        Vec2 position;
        double born;
    };
    const Point& at(int newestFirst) const;
    double age(const Point& p) const { return clock_ - p.born; }
    void ensureRing();

    std::vector<Point> ring_;
    int newest_ = -1; // ring index of the newest point
    int count_ = 0;
    double clock_ = 0;       // game seconds seen by this trail
    std::vector<Vec2> line_; // reused by draw()
};

} // namespace eng
