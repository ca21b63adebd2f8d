#include "engine/gfx/soft_canvas.h"

#include <algorithm>
#include <thread>

namespace eng::gfx {
namespace {

// Rows per band: small enough to share the work out, large enough that a
// band's pass over the queue costs little next to its pixels.
constexpr int kBandRows = 32;
constexpr int kMaxThreads = 8;

int helper_count() {
    const int cores = static_cast<int>(std::thread::hardware_concurrency());
    return std::clamp(cores, 1, kMaxThreads) - 1;
}

}  // namespace

SoftCanvas::SoftCanvas() : workers_(helper_count()) {}

void SoftCanvas::draw(const PixelImage& texture, const RasterVertex* v, int vertex_count, const int* idx,
                      int index_count, RasterBlend mode, int rows) {
    if (index_count % 3 != 0) return;
    for (int i = 0; i < index_count; ++i) {
        if (idx[i] < 0 || idx[i] >= vertex_count) return;
    }
    for (int i = 0; i < index_count; i += 3) {
        Triangle t;
        if (setup_triangle(v[idx[i]], v[idx[i + 1]], v[idx[i + 2]], texture, mode, rows, t)) {
            queue_.push_back(t);
        }
    }
}

void SoftCanvas::flush(const PixelView& target) {
    if (queue_.empty() || !target.pixels) {
        queue_.clear();
        return;
    }
    const int bands = (target.h + kBandRows - 1) / kBandRows;
    workers_.run(bands, [&](int band) {
        const int from = band * kBandRows;
        const int to = std::min(from + kBandRows, target.h);
        for (const Triangle& t : queue_) {
            if (t.row_begin < to && t.row_end > from) draw_rows(t, target, from, to);
        }
    });
    queue_.clear();
}

}  // namespace eng::gfx
