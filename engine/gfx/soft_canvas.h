#pragma once
// Drawing with our rasteriser: triangles are set up as they come and drawn
// together at flush(), in bands of rows on several threads. A pixel's result
// never depends on the number of threads, so pictures stay deterministic.
#include <vector>

#include "engine/gfx/raster.h"
#include "engine/gfx/workers.h"

namespace eng::gfx {

class SoftCanvas {
public:
    // `threads` 0: one a core, at most eight.
    explicit SoftCanvas(int threads);

    // Queues the triangles idx[0..2], idx[3..5], ... for a target of
    // `columns` x `rows` pixels;
    // nothing at all when an index is out of range or the count is no multiple
    // of three. `texture` must stay unchanged until the next flush.
    void draw(const PixelImage& texture, const RasterVertex* v, int vertex_count, const int* idx, int index_count,
              RasterBlend mode, int columns, int rows);
    // Draws everything queued into the target (given only now, because a
    // window's pixels can move when it is resized).
    void flush(const PixelView& target);

private:
    std::vector<Triangle> queue_;
    Workers workers_;
};

}  // namespace eng::gfx
