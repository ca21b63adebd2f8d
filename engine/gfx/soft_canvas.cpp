#include "engine/gfx/soft_canvas.h"

#include <algorithm>
#include <thread>

namespace eng::gfx {
namespace {

// Rows per band: small enough to share the work out, large enough that a
// band's pass over the queue costs little next to its pixels.
constexpr int kBandRows = 32;
constexpr int kMaxThreads = 8;

int helper_count(int threads) {
    if (threads <= 0) threads = std::min(static_cast<int>(std::thread::hardware_concurrency()), kMaxThreads);
    return std::max(threads, 1) - 1;
}

// Whether the two triangles of a quad form a rectangle over the whole target
// of w x h pixels: corners beyond it, halves sharing a diagonal.
bool covers_target(const RasterVertex* v, const int* idx, int w, int h) {
    float x0 = v[idx[0]].x, x1 = x0, y0 = v[idx[0]].y, y1 = y0;
    for (int i = 1; i < 6; ++i) {
        x0 = std::min(x0, v[idx[i]].x);
        x1 = std::max(x1, v[idx[i]].x);
        y0 = std::min(y0, v[idx[i]].y);
        y1 = std::max(y1, v[idx[i]].y);
    }
    if (!(x0 <= 0 && y0 <= 0 && x1 >= static_cast<float>(w) && y1 >= static_cast<float>(h))) return false;
    const auto corner = [&](int i) {
        const RasterVertex& p = v[idx[i]];
        return ((p.x == x0 || p.x == x1) && (p.y == y0 || p.y == y1)) ? (p.x == x1) + 2 * (p.y == y1) : -1;
    };
    // Corners numbered 0 top left, 1 top right, 2 bottom left, 3 bottom right.
    int first[3], second[3];
    for (int i = 0; i < 3; ++i) {
        first[i] = corner(i);
        second[i] = corner(3 + i);
        if (first[i] < 0 || second[i] < 0) return false;
    }
    const auto missing = [](const int* c) { return 6 - c[0] - c[1] - c[2]; };
    const auto distinct = [](const int* c) { return c[0] != c[1] && c[1] != c[2] && c[0] != c[2]; };
    // Each half lacks one corner; the two lacked corners must be opposite (their sum is 3).
    return distinct(first) && distinct(second) && missing(first) + missing(second) == 3;
}

}  // namespace

SoftCanvas::SoftCanvas(int threads) : workers_(helper_count(threads)) {}

void SoftCanvas::draw(const PixelImage& texture, const RasterVertex* v, int vertex_count, const int* idx,
                      int index_count, RasterBlend mode, int columns, int rows) {
    if (index_count % 3 != 0) return;
    for (int i = 0; i < index_count; ++i) {
        if (idx[i] < 0 || idx[i] >= vertex_count) return;
    }
    // Whatever lies under a copy over the whole target can never show.
    if (mode == RasterBlend::copy && index_count == 6 && covers_target(v, idx, columns, rows)) queue_.clear();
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
