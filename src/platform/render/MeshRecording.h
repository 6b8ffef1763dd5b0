#pragma once
// The triangles a renderer handed to the backend in one frame, kept so that a
// later frame that would make the same ones (the same art under the same turn
// and scale, perhaps moved) draws a copy instead of tessellating again.
#include <vector>

#include "platform/core/Recycler.h"
#include "platform/render/Affine2.h"
#include "platform/render/RenderContext.h"

namespace eng {

class MeshRecording {
public:
    // Starts recording under `map` when it is congruent to the map of the last
    // begin() (the same scale: turned or moved at most); otherwise (a rock
    // that grows) forgets what was kept and records nothing. Returns whether
    // it records.
    bool begin(const Affine2& map);
    // Keeps what the mesh holds, drawn in `blend`: call right before flush(blend).
    void capture(const Mesh& mesh, BlendMode blend);
    // Whether what was kept can stand for a draw under `map`.
    bool matches(const Affine2& map) const { return recording_ && map.congruentTo(map_); }
    // Draws what was kept, turned and moved from its map to `map`.
    void replay(RenderContext& ctx, const Affine2& map) const;

private:
    struct Run {
        BlendMode blend;
        tess::MeshPiece piece;
    };
    Affine2 map_; // of the last begin()
    bool recording_ = false, begun_ = false;
    // Recycled: art that comes and goes (rocks, platforms) costs no heap allocation.
    RecycledVector<Vertex> vertices_;
    RecycledVector<int> indices_;
    RecycledVector<Run> runs_;
};

} // namespace eng
