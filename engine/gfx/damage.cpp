#include "engine/gfx/damage.h"

#include <algorithm>

namespace eng::gfx {
namespace {

// Intervals this close are drawn as one: a few pixels more cost less than a
// second pass over the row's triangles.
constexpr int join_gap = 16;

}  // namespace

void Damage::reset(int w, int h) {
    w_ = w;
    rows_.assign(static_cast<std::size_t>(std::max(h, 0)), Row{});
}

void Damage::everything() {
    for (Row& r : rows_) {
        r.spans[0] = {0, w_};
        r.count = w_ > 0 ? 1 : 0;
    }
}

void Damage::add(int row, int x0, int x1) {
    if (row < 0 || row >= height()) return;
    x0 = std::max(x0, 0);
    x1 = std::min(x1, w_);
    if (x0 >= x1) return;
    Row& r = rows_[static_cast<std::size_t>(row)];
    // Most often the row has it already (a piece's triangles share their rows).
    for (std::size_t i = 0; i < r.count; ++i)
        if (r.spans[i].begin <= x0 && x1 <= r.spans[i].end) return;
    // The row's intervals stay sorted and apart by more than the gap: the new
    // one swallows those within reach and goes in its place.
    std::array<Interval, spans_per_row + 1> out;
    std::size_t n = 0;
    bool placed = false;
    for (std::size_t i = 0; i < r.count; ++i) {
        const Interval s = r.spans[i];
        if (s.end + join_gap >= x0 && x1 + join_gap >= s.begin) {
            x0 = std::min(x0, s.begin);
            x1 = std::max(x1, s.end);
            continue;
        }
        if (!placed && s.begin > x1) {
            out[n++] = {x0, x1};
            placed = true;
        }
        out[n++] = s;
    }
    if (!placed) out[n++] = {x0, x1};
    if (n > spans_per_row) {
        // One too many: the two closest become one.
        std::size_t best = 0;
        for (std::size_t i = 1; i + 1 < n; ++i)
            if (out[i + 1].begin - out[i].end < out[best + 1].begin - out[best].end) best = i;
        out[best].end = out[best + 1].end;
        for (std::size_t i = best + 1; i + 1 < n; ++i) out[i] = out[i + 1];
        --n;
    }
    std::copy_n(out.begin(), n, r.spans.begin());
    r.count = n;
}

void Damage::add_rect(int x0, int y0, int x1, int y1) {
    for (int y = std::max(y0, 0); y < std::min(y1, height()); ++y) add(y, x0, x1);
}

void Damage::add(const Damage& other) {
    for (int y = 0; y < std::min(height(), other.height()); ++y) {
        for (const Interval& s : other.row(y)) add(y, s.begin, s.end);
    }
}

std::vector<Damage::Rect> Damage::rectangles(std::size_t most) const {
    std::vector<Rect> out;
    // The fewer the rectangles, the more undamaged pixels they take in: bands twice as tall until they are few enough.
    for (int band = 16;; band *= 2) {
        Damage bands;
        bands.reset(w_, (height() + band - 1) / band);
        for (int y = 0; y < height(); ++y) {
            for (const Interval& s : row(y)) bands.add(y / band, s.begin, s.end);
        }
        out.clear();
        std::vector<std::size_t> above, here;  // the rectangles that reach the band before, and this one
        for (int b = 0; b < bands.height(); ++b) {
            const int top = b * band, bottom = std::min(top + band, height());
            here.clear();
            for (const Interval& s : bands.row(b)) {
                const auto same = std::find_if(above.begin(), above.end(), [&](std::size_t i) {
                    return out[i].x == s.begin && out[i].w == s.end - s.begin;
                });
                if (same != above.end()) {
                    out[*same].h = bottom - out[*same].y;
                    here.push_back(*same);
                } else {
                    here.push_back(out.size());
                    out.push_back({s.begin, top, s.end - s.begin, bottom - top});
                }
            }
            std::swap(above, here);
        }
        if (out.size() <= most || band >= height()) return out;
    }
}

std::int64_t Damage::pixels(int y0, int y1) const {
    std::int64_t n = 0;
    for (int y = std::max(y0, 0); y < std::min(y1, height()); ++y) {
        for (const Interval& s : row(y)) n += s.end - s.begin;
    }
    return n;
}

}  // namespace eng::gfx
