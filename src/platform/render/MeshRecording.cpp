/*
 * Keeps one frame's triangles as runs over shared vertex and index arrays, then redraws them under
 * another map. A caller runs begin(), then capture() before each flush, and replay() on later
 * frames that match. Runs replay in capture order, so overlaps and blend modes stay as drawn.
 */
#include "platform/render/MeshRecording.h"

namespace eng {

bool MeshRecording::begin(const Affine2& map) {
    // The first begin() never records: maps scaled 1, 1, 2 give false, true, false.
    recording_ = begun_ && map.congruentTo(map_);
    begun_ = true;
    map_ = map;
    vertices_.clear();
    indices_.clear();
    runs_.clear();
    return recording_;
}

void MeshRecording::capture(const Mesh& mesh, BlendMode blend) {
    if (!recording_ || mesh.empty()) return;
    // Offsets are the array sizes before the inserts below.
    runs_.push_back(
        {blend, {int(vertices_.size()), int(mesh.vertices.size()), int(indices_.size()), int(mesh.indices.size())}});
    vertices_.insert(vertices_.end(), mesh.vertices.begin(), mesh.vertices.end());
    indices_.insert(indices_.end(), mesh.indices.begin(), mesh.indices.end());
}

void MeshRecording::replay(RenderContext& ctx, const Affine2& map) const {
    const bool turned = !map.sameLinearPart(map_);
    const Affine2 move = turned ? map * map_.inverse() : Affine2::translation({map.tx - map_.tx, map.ty - map_.ty});
    const bool inPlace = !turned && move.tx == 0 && move.ty == 0;
    for (const Run& run : runs_) {
        const tess::MeshPiece& p = run.piece;
        if (inPlace && ctx.mesh.empty()) { // nothing to copy
            ctx.backend.drawGeometry(vertices_.data() + p.firstVertex, p.vertexCount, indices_.data() + p.firstIndex,
                                     p.indexCount, run.blend);
            continue;
        }
        tess::appendPiece(ctx.mesh, vertices_.data(), indices_.data(), p, move);
        ctx.flush(run.blend);
    }
}

} // namespace eng
