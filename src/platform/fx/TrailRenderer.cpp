/*
 * Records the object's path in a ring of timestamped points and draws the unexpired part as one
 * tapering line. update() advances the trail's clock, adds a point after enough movement and drops
 * expired ones from the old end; draw() walks from newest to oldest and cuts the last segment at
 * the age limit. Indexing counts back from newest_, so dropping the oldest point only lowers
 * count_.
 */
#include "platform/fx/TrailRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"

namespace eng {

const TrailRenderer::Point& TrailRenderer::at(int newestFirst) const {
    const int n = static_cast<int>(ring_.size());
    // The remainder of a negative number is negative in C++, hence the added n. With n = 4 and
    // newest_ = 1, asking for 3 gives -2, then slot 2.
    return ring_[static_cast<size_t>(((newest_ - newestFirst) % n + n) % n)];
}

Vec2 TrailRenderer::point(int newestFirst) const {
    return newestFirst >= 0 && newestFirst < count_ ? at(newestFirst).position : Vec2{};
}

void TrailRenderer::ensureRing() {
    const size_t size = static_cast<size_t>(std::max(2, maxPoints));
    if (ring_.size() == size) return;
    // A changed maxPoints discards the recorded trail, since slot positions depend on the ring's
    // size.
    ring_.assign(size, Point{});
    count_ = 0;
    newest_ = -1;
    line_.reserve(size + 2);
}

void TrailRenderer::update(float dt) {
    ensureRing();
    clock_ += dt;
    const Vec2 here = transform().position().xy();
    if (emitting && time > 0) {
        const float minSq = minVertexDistance * minVertexDistance;
        if (count_ == 0 || (at(0).position - here).sqrLength() >= minSq) {
            newest_ = (newest_ + 1) % static_cast<int>(ring_.size());
            ring_[static_cast<size_t>(newest_)] = {here, clock_};
            // Once the ring is full the count stays put and the write above has replaced the
            // oldest point.
            count_ = std::min(count_ + 1, static_cast<int>(ring_.size()));
        }
    }
    // Keep the first expired point after a live one: the tail is cut
    // between the two. Once every recorded point has expired the trail is
    // gone, even while its object stands still.
    while (count_ > 0 && age(at(count_ - 1)) > time) {
        // With time 1 and ages 0.9, 1.1 and 1.3, the 1.3 point goes and the 1.1 point stays.
        if (count_ >= 2 && age(at(count_ - 2)) <= time) break;
        --count_;
    }
}

void TrailRenderer::draw(RenderContext& ctx) {
    if (time <= 0 || count_ == 0 || !(ctx.opacity > 0)) return;
    line_.clear();
    // Past this check the newest point is live, so the loop sets previous before a cut can use it.
    if (age(at(0)) > time) return;
    if (emitting) line_.push_back(transform().position().xy());
    Vec2 previous{};
    double previousAge = 0;
    for (int i = 0; i < count_; ++i) {
        const Point& p = at(i);
        const double a = age(p);
        if (a > time) {
            if (a > previousAge) {
                // With time 1 between ages 0.9 and 1.1, f is 0.5 and the line ends halfway.
                const float f = static_cast<float>((time - previousAge) / (a - previousAge));
                line_.push_back(previous + (p.position - previous) * f);
            }
            break;
        }
        line_.push_back(p.position);
        previous = p.position;
        previousAge = a;
    }
    if (line_.size() < 2) return;
    // Off screen: nothing to tessellate.
    Vec2 lo = ctx.view.apply(line_[0]), hi = lo;
    for (Vec2 point : line_) {
        Vec2 px = ctx.view.apply(point);
        lo = {std::min(lo.x, px.x), std::min(lo.y, px.y)};
        hi = {std::max(hi.x, px.x), std::max(hi.y, px.y)};
    }
    float half = std::max(std::fabs(widthStart), std::fabs(widthEnd)) * ctx.view.maxScale() * 0.5f;
    if (!ctx.mayBeVisiblePx(lo - Vec2{half, half}, hi + Vec2{half, half})) return;
    LineStyle style;
    style.widthStart = widthStart;
    style.widthEnd = widthEnd;
    style.colorStart = ctx.faded(colorStart);
    style.colorEnd = ctx.faded(colorEnd);
    tess::polyline(ctx.mesh, ctx.view, line_.data(), static_cast<int>(line_.size()), style);
    ctx.flush(blend);
}

} // namespace eng
