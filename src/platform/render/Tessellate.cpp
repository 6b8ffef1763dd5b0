#include "platform/render/Tessellate.h"

#include <algorithm>
#include <cmath>

namespace eng::tess {
namespace {

constexpr float kPi = 3.14159265f;
constexpr float kMinStepPx = 1e-3f; // closer outline points are merged
constexpr float kMaxMiter = 3.f;    // sharper joins are flattened to avoid spikes

float cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
Vec2 perp(Vec2 v) { return {-v.y, v.x}; }

// Uniform stand-in for the map's scale, for widths that must not depend on direction.
float meanScale(const Affine2& m) { return std::sqrt(std::fabs(m.determinant())); }

// Drops points that (nearly) repeat their predecessor, including a closing
// point equal to the first. Colours, when given, are kept in step.
void dropRepeats(std::vector<Vec2>& pts, std::vector<Color>* colors, bool closed) {
    std::size_t out = 0;
    for (std::size_t i = 0; i < pts.size(); ++i) {
        if (out > 0 && (pts[i] - pts[out - 1]).sqrLength() < kMinStepPx * kMinStepPx) continue;
        pts[out] = pts[i];
        if (colors) (*colors)[out] = (*colors)[i];
        ++out;
    }
    if (closed && out > 1 && (pts[out - 1] - pts[0]).sqrLength() < kMinStepPx * kMinStepPx) --out;
    pts.resize(out);
    if (colors) colors->resize(out);
}

void pushTriangle(Mesh& m, int a, int b, int c) {
    m.indices.push_back(a);
    m.indices.push_back(b);
    m.indices.push_back(c);
}

void pushQuad(Mesh& m, int a, int b, int c, int d) {
    pushTriangle(m, a, b, c);
    pushTriangle(m, a, c, d);
}

// Room for `n` more vertices (indices), returning the first: the loops that
// make thousands a frame write through it instead of checking capacity each time.
Vertex* addVertices(Mesh& m, int n) {
    const std::size_t at = m.vertices.size();
    m.vertices.resize(at + std::size_t(n));
    return m.vertices.data() + at;
}

int* addIndices(Mesh& m, int n) {
    const std::size_t at = m.indices.size();
    m.indices.resize(at + std::size_t(n));
    return m.indices.data() + at;
}

// Appends `pattern` moved to start at vertex `base`: shapes that repeat
// by the thousand (glows, round particles) share one list of indices per
// size, and this copy vectorises.
void addIndexPattern(Mesh& m, const std::vector<int>& pattern, int base) {
    const int n = int(pattern.size());
    int* __restrict to = addIndices(m, n);
    const int* __restrict from = pattern.data();
    for (int i = 0; i < n; ++i)
        to[i] = from[i] + base;
}

// A pattern per count, made at first use (the tables live for the program).
template <std::size_t N, class Make>
const std::vector<int>& patternFor(std::vector<int> (&tables)[N], int n, Make make) {
    std::vector<int>& table = tables[std::size_t(std::clamp(n, 0, int(N) - 1))];
    if (table.empty()) make(table);
    return table;
}

// Triangles of a soft-edged convex outline of `n` points whose inner and
// outer vertices alternate from `base`: a fan over the inner ones, then a
// band of quads out to the outer ones.
void makeFeatheredFan(std::vector<int>& ix, int n) {
    for (int i = 1; i + 1 < n; ++i)
        ix.insert(ix.end(), {0, 2 * i, 2 * (i + 1)});
    for (int i = 0; i < n; ++i) {
        const int a = 2 * i, b = 2 * ((i + 1) % n);
        ix.insert(ix.end(), {a, a + 1, b + 1, a, b + 1, b});
    }
}

void featheredFanIndices(Mesh& m, int base, int n) {
    static std::vector<int> tables[257]; // as many points as the roundest circle
    if (n < 257)
        return addIndexPattern(m, patternFor(tables, n, [n](std::vector<int>& ix) { makeFeatheredFan(ix, n); }), base);
    const std::size_t at = m.indices.size(); // a long outline: made in place
    makeFeatheredFan(m.indices, n);
    for (std::size_t i = at; i < m.indices.size(); ++i)
        m.indices[i] += base;
}

// Fills the convex outline in `rim` (pixels, either winding) with one colour
// or, when `colors` is given, one per outline point. Consumes `rim`.
void fillConvexPx(Mesh& m, std::vector<Vec2>& rim, Color color, std::vector<Color>* colors) {
    dropRepeats(rim, colors, true);
    const int n = int(rim.size());
    if (n < 3) return;
    float area2 = 0;
    for (int i = 0; i < n; ++i)
        area2 += cross(rim[i], rim[(i + 1) % n]);
    if (std::fabs(area2) < 1e-6f) return; // no area, nothing to see

    auto colorAt = [&](int i) { return colors ? (*colors)[i] : color; };
    const int base = int(m.vertices.size());
    const float feather = std::max(0.f, m.featherPx);
    if (feather == 0) {
        for (int i = 0; i < n; ++i)
            m.vertices.push_back({rim[i], colorAt(i)});
        for (int i = 1; i + 1 < n; ++i)
            pushTriangle(m, base, base + i, base + i + 1);
        return;
    }

    // Each outline point becomes an opaque inner vertex and a transparent outer
    // one, half the feather inside and outside along the mitred normal.
    const float outward = area2 > 0 ? -1.f : 1.f; // perp() points inward on a positive winding
    Vertex* out = addVertices(m, 2 * n);
    for (int i = 0; i < n; ++i) {
        Vec2 prev = rim[(i + n - 1) % n], cur = rim[i], next = rim[(i + 1) % n];
        Vec2 n0 = perp((cur - prev).normalized()) * outward;
        Vec2 n1 = perp((next - cur).normalized()) * outward;
        Vec2 nv = (n0 + n1).normalized();
        if (nv == Vec2{}) nv = n1;
        float miter = 1.f / std::max(nv.dot(n1), 1.f / kMaxMiter);
        Vec2 off = nv * (miter * feather * 0.5f);
        Color c = colorAt(i);
        out[2 * i] = {cur - off, c};
        out[2 * i + 1] = {cur + off, c.withAlpha(0)};
    }
    featheredFanIndices(m, base, n);
}

// (cos, sin) of the k-th of `segments` equal steps round a full turn, made
// once per segment count (circleSegments gives at most 63 counts).
const std::vector<Vec2>& unitCircle(int segments) {
    static std::vector<Vec2> tables[257];
    std::vector<Vec2>& table = tables[std::clamp(segments, 0, 256)];
    if (table.empty())
        for (int k = 0; k < segments; ++k) {
            float t = (360.f * float(k) / float(segments)) * kDegToRad;
            table.push_back({std::cos(t), std::sin(t)});
        }
    return table;
}

// Appends the ellipse outline, mapped to pixels, to `out`.
void ellipseRim(std::vector<Vec2>& out, const Affine2& m, Vec2 centre, Vec2 radii, float startDeg, float sweepDeg,
                int segments, bool includeEnd) {
    if (startDeg == 0 && sweepDeg == 360 && !includeEnd && segments > 0 && segments <= 256) {
        for (Vec2 u : unitCircle(segments))
            out.push_back(m.apply(centre + Vec2{u.x * radii.x, u.y * radii.y}));
        return;
    }
    const int count = includeEnd ? segments + 1 : segments;
    for (int k = 0; k < count; ++k) {
        float t = (startDeg + sweepDeg * float(k) / float(segments)) * kDegToRad;
        out.push_back(m.apply(centre + Vec2{std::cos(t) * radii.x, std::sin(t) * radii.y}));
    }
}

// A soft-edged circle under a similarity map: what fillConvexPx makes of the
// regular outline, without its general work. Each rim point's mitred normal
// is its radial direction, the mitre 1 / cos(pi / segments).
void featheredCircle(Mesh& m, const Affine2& toPixels, float scale, Vec2 centre, float radius, int segments,
                     Color color) {
    const Vec2 mid = toPixels.apply(centre);
    const float off = m.featherPx * 0.5f / std::cos(kPi / float(segments));
    const int base = int(m.vertices.size());
    Vertex* out = addVertices(m, 2 * segments);
    for (Vec2 u : unitCircle(segments)) {
        const Vec2 d = toPixels.applyLinear(u);
        const Vec2 rim = mid + d * radius, normal = d * (off / scale);
        *out++ = {rim - normal, color};
        *out++ = {rim + normal, color.withAlpha(0)};
    }
    featheredFanIndices(m, base, segments);
}

// The polyline in `px` (pixels, repeats allowed), with widths already in pixels.
void strokePx(Mesh& m, std::vector<Vec2>& px, float widthStartPx, float widthEndPx, Color c0, Color c1, bool closed) {
    dropRepeats(px, nullptr, closed);
    const int n = int(px.size());
    if (n < (closed ? 3 : 2)) return;

    float total = 0;
    for (int i = 0; i + 1 < n; ++i)
        total += (px[i + 1] - px[i]).length();
    if (closed) total += (px[0] - px[n - 1]).length();

    const float feather = std::max(0.f, m.featherPx);
    const int lanes = feather > 0 ? 4 : 2; // vertices across the line at each point
    const int base = int(m.vertices.size());
    float along = 0;
    for (int i = 0; i < n; ++i) {
        if (i > 0) along += (px[i] - px[i - 1]).length();
        const bool hasPrev = closed || i > 0, hasNext = closed || i + 1 < n;
        Vec2 cur = px[i];
        Vec2 dIn = hasPrev ? (cur - px[(i + n - 1) % n]).normalized() : Vec2{};
        Vec2 dOut = hasNext ? (px[(i + 1) % n] - cur).normalized() : Vec2{};
        Vec2 nIn = perp(hasPrev ? dIn : dOut), nOut = perp(hasNext ? dOut : dIn);
        Vec2 nv = (nIn + nOut).normalized();
        if (nv == Vec2{}) nv = nOut;
        float miter = 1.f / std::max(nv.dot(nOut), 1.f / kMaxMiter);

        float t = total > 0 ? along / total : 0;
        float half = lerp(widthStartPx, widthEndPx, t) * 0.5f;
        Color c = lerp(c0, c1, t);
        if (lanes == 2) {
            m.vertices.push_back({cur + nv * (half * miter), c});
            m.vertices.push_back({cur - nv * (half * miter), c});
            continue;
        }
        // A line thinner than the feather keeps a zero-width core and fades
        // so that it still covers its width: it thins out instead of flickering.
        float core = std::max(0.f, half - feather * 0.5f);
        float edge = half + feather * 0.5f;
        if (half * 2 < feather) c.a *= half * 2 / edge;
        m.vertices.push_back({cur + nv * (edge * miter), c.withAlpha(0)});
        m.vertices.push_back({cur + nv * (core * miter), c});
        m.vertices.push_back({cur - nv * (core * miter), c});
        m.vertices.push_back({cur - nv * (edge * miter), c.withAlpha(0)});
    }
    const int segments = closed ? n : n - 1;
    for (int i = 0; i < segments; ++i) {
        int a = base + i * lanes, b = base + ((i + 1) % n) * lanes;
        for (int j = 0; j + 1 < lanes; ++j)
            pushQuad(m, a + j, a + j + 1, b + j + 1, b + j);
    }
}

} // namespace

int circleSegments(float radiusPx) {
    constexpr float kMaxError = 0.25f;
    if (!(radiusPx > kMaxError)) return 8;
    float step = std::acos(1.f - kMaxError / radiusPx); // half the angle of one chord
    int segments = int(std::ceil(kPi / step));
    segments = (segments + 3) / 4 * 4; // a multiple of 4 keeps both axes symmetric
    return std::clamp(segments, 8, 256);
}

void ellipse(Mesh& mesh, const Affine2& toPixels, Vec2 centre, Vec2 radii, Color color) {
    int segments = circleSegments(std::max(std::fabs(radii.x), std::fabs(radii.y)) * toPixels.maxScale());
    float scale = 0;
    // Stars, particles, dots: most circles take the short way (a tenth of a pixel or more across).
    if (radii.x == radii.y && radii.x > 0 && mesh.featherPx > 0 && toPixels.isSimilarity(scale) &&
        radii.x * scale > 0.05f) {
        featheredCircle(mesh, toPixels, scale, centre, radii.x, segments, color);
        return;
    }
    mesh.scratchA.clear();
    ellipseRim(mesh.scratchA, toPixels, centre, radii, 0, 360, segments, false);
    fillConvexPx(mesh, mesh.scratchA, color, nullptr);
}

void circle(Mesh& mesh, const Affine2& toPixels, Vec2 centre, float radius, Color color) {
    ellipse(mesh, toPixels, centre, {radius, radius}, color);
}

void arc(Mesh& mesh, const Affine2& toPixels, Vec2 centre, float radius, float thickness, Color color, float startDeg,
         float sweepDeg) {
    const bool closed = std::fabs(sweepDeg) >= 360.f;
    if (closed) sweepDeg = 360.f;
    int full = circleSegments((std::fabs(radius) + thickness * 0.5f) * toPixels.maxScale());
    int segments = std::max(1, int(std::ceil(full * std::fabs(sweepDeg) / 360.f)));
    mesh.scratchA.clear();
    ellipseRim(mesh.scratchA, toPixels, centre, {radius, radius}, startDeg, sweepDeg, segments, !closed);
    float w = thickness * meanScale(toPixels);
    strokePx(mesh, mesh.scratchA, w, w, color, color, closed);
}

void rect(Mesh& mesh, const Affine2& toPixels, Vec2 min, Vec2 max, Color color) {
    mesh.scratchA.clear();
    for (Vec2 p : {min, Vec2{max.x, min.y}, max, Vec2{min.x, max.y}})
        mesh.scratchA.push_back(toPixels.apply(p));
    fillConvexPx(mesh, mesh.scratchA, color, nullptr);
}

void roundedRect(Mesh& mesh, const Affine2& toPixels, Vec2 min, Vec2 max, float cornerRadius, Color color) {
    Vec2 lo{std::min(min.x, max.x), std::min(min.y, max.y)}, hi{std::max(min.x, max.x), std::max(min.y, max.y)};
    float r = std::clamp(cornerRadius, 0.f, std::min(hi.x - lo.x, hi.y - lo.y) * 0.5f);
    if (r <= 0) return rect(mesh, toPixels, lo, hi, color);
    int quarter = std::max(1, circleSegments(r * toPixels.maxScale()) / 4);
    const Vec2 corners[4] = {{hi.x - r, hi.y - r}, {lo.x + r, hi.y - r}, {lo.x + r, lo.y + r}, {hi.x - r, lo.y + r}};
    mesh.scratchA.clear();
    for (int k = 0; k < 4; ++k)
        ellipseRim(mesh.scratchA, toPixels, corners[k], {r, r}, 90.f * k, 90.f, quarter, true);
    fillConvexPx(mesh, mesh.scratchA, color, nullptr);
}

void verticalGradientRect(Mesh& mesh, const Affine2& toPixels, Vec2 min, Vec2 max, Color colorAtMinY,
                          Color colorAtMaxY) {
    mesh.scratchA.clear();
    mesh.scratchColors.clear();
    const Vec2 corners[4] = {min, {max.x, min.y}, max, {min.x, max.y}};
    const Color colors[4] = {colorAtMinY, colorAtMinY, colorAtMaxY, colorAtMaxY};
    for (int k = 0; k < 4; ++k) {
        mesh.scratchA.push_back(toPixels.apply(corners[k]));
        mesh.scratchColors.push_back(colors[k]);
    }
    fillConvexPx(mesh, mesh.scratchA, {}, &mesh.scratchColors);
}

void convexPolygon(Mesh& mesh, const Affine2& toPixels, const Vec2* points, int n, Color color) {
    if (!points || n < 3) return;
    mesh.scratchA.clear();
    for (int i = 0; i < n; ++i)
        mesh.scratchA.push_back(toPixels.apply(points[i]));
    fillConvexPx(mesh, mesh.scratchA, color, nullptr);
}

void polyline(Mesh& mesh, const Affine2& toPixels, const Vec2* points, int n, const LineStyle& style) {
    if (!points || n < 2) return;
    mesh.scratchA.clear();
    for (int i = 0; i < n; ++i)
        mesh.scratchA.push_back(toPixels.apply(points[i]));
    float s = meanScale(toPixels);
    strokePx(mesh, mesh.scratchA, style.widthStart * s, style.widthEnd * s, style.colorStart, style.colorEnd,
             style.closed);
}

namespace {

// A fan from the centre to the first ring, then a band of quads from each
// ring to the next: `segments` vertices a ring, after the centre.
const std::vector<int>& glowIndices(int rings, int segments) {
    static std::vector<int> tables[5][65];
    return patternFor(tables[rings], segments, [rings, segments](std::vector<int>& ix) {
        for (int k = 0; k < segments; ++k)
            ix.insert(ix.end(), {0, 1 + k, 1 + (k + 1) % segments});
        for (int ring = 1; ring < rings; ++ring) {
            const int inner = 1 + (ring - 1) * segments, outer = inner + segments;
            for (int k = 0; k < segments; ++k) {
                const int k1 = (k + 1) % segments;
                ix.insert(ix.end(), {inner + k, outer + k, outer + k1, inner + k, outer + k1, inner + k1});
            }
        }
    });
}

} // namespace

void radialGlow(Mesh& mesh, const Affine2& toPixels, Vec2 centre, float radius, Color color) {
    const float radiusPx = std::fabs(radius) * toPixels.maxScale();
    if (!(radiusPx > 0.25f)) return;
    // Enough steps that the falloff reads as smooth: a spark or a flame's
    // puff a few pixels across needs fewer than a glow filling the screen.
    const int rings = radiusPx < 12 ? 2 : radiusPx < 32 ? 3 : 4;
    // The rim is transparent and the falloff soft: an outline a pixel off at
    // the rim (a quarter of a pixel at a quarter of the radius, where the glow
    // is bright) cannot be seen, even on a screen-sized glow.
    constexpr int kMaxSegments = 64;
    const int segments = std::min(kMaxSegments, circleSegments(radiusPx * 0.25f));
    const int base = int(mesh.vertices.size());
    const Vec2 mid = toPixels.apply(centre);
    // The rings share their directions: the outer rim, scaled towards the centre.
    mesh.scratchA.clear();
    for (Vec2 u : unitCircle(segments))
        mesh.scratchA.push_back(toPixels.applyLinear(u * radius));
    Vertex* out = addVertices(mesh, 1 + rings * segments);
    *out++ = {mid, color};
    for (int ring = 1; ring <= rings; ++ring) {
        float t = float(ring) / rings, fade = (1 - t) * (1 - t);
        Color c = color.withAlpha(color.a * fade);
        for (Vec2 d : mesh.scratchA)
            *out++ = {mid + d * t, c};
    }
    addIndexPattern(mesh, glowIndices(rings, segments), base);
}

namespace {

// Adds `offset` to the positions and scales the alphas of `n` vertices in
// place. Four vertices are 24 floats, a block of fixed pattern that the
// compiler turns into a few wide multiplies and adds (times 1 and plus 0
// leave the other floats as they are).
void moveAndFade(Vertex* v, int n, Vec2 offset, float alphaScale) {
    static_assert(sizeof(Vertex) == 6 * sizeof(float), "a vertex is x, y, r, g, b, a");
    constexpr int kFloats = 6, kBlock = 4 * kFloats;
    float add[kBlock], times[kBlock];
    for (int k = 0; k < kBlock; ++k) {
        add[k] = k % kFloats == 0 ? offset.x : k % kFloats == 1 ? offset.y : 0.f;
        times[k] = k % kFloats == 5 ? alphaScale : 1.f;
    }
    float* f = &v->pos.x;
    const int blocks = n / 4;
    for (int b = 0; b < blocks; ++b, f += kBlock)
        for (int k = 0; k < kBlock; ++k)
            f[k] = f[k] * times[k] + add[k];
    for (int i = blocks * 4; i < n; ++i) {
        v[i].pos = v[i].pos + offset;
        v[i].color.a *= alphaScale;
    }
}

} // namespace

void appendPiece(Mesh& mesh, const Vertex* vertices, const int* indices, const MeshPiece& piece, const Affine2& move,
                 float alphaScale) {
    const std::size_t base = mesh.vertices.size(), at = mesh.indices.size();
    const Vertex* from = vertices + piece.firstVertex;
    mesh.vertices.insert(mesh.vertices.end(), from, from + piece.vertexCount);
    Vertex* copy = mesh.vertices.data() + base;
    if (move.sameLinearPart(Affine2{})) { // most copies only move: a still map, stars
        moveAndFade(copy, piece.vertexCount, {move.tx, move.ty}, alphaScale);
    } else {
        for (int i = 0; i < piece.vertexCount; ++i) {
            copy[i].pos = move.apply(copy[i].pos);
            copy[i].color.a *= alphaScale;
        }
    }
    const int* first = indices + piece.firstIndex;
    mesh.indices.insert(mesh.indices.end(), first, first + piece.indexCount);
    int* ix = mesh.indices.data() + at;
    for (int i = 0; i < piece.indexCount; ++i)
        ix[i] += int(base);
}

} // namespace eng::tess
