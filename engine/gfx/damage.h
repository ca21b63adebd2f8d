#pragma once
// The pixels of a target that have to be drawn again: per row, a few column
// intervals. Intervals closer than a small gap are joined, and a row that
// would hold too many joins its two closest, so a row's pixels are always a
// superset of what was added to it.
#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace eng::gfx {

struct Interval {
    int begin = 0, end = 0;  // columns [begin, end)
};

class Damage {
public:
    // Nothing damaged in a target of w x h pixels.
    void reset(int w, int h);
    // Every pixel.
    void everything();
    // Columns [x0, x1) of the row, clipped to the target.
    void add(int row, int x0, int x1);
    // The rectangle [x0, x1) x [y0, y1), clipped to the target.
    void add_rect(int x0, int y0, int x1, int y1);
    // Every pixel of another damage of the same target.
    void add(const Damage& other);

    int width() const { return w_; }
    int height() const { return static_cast<int>(rows_.size()); }
    std::span<const Interval> row(int y) const {
        return {rows_[static_cast<std::size_t>(y)].spans.data(), rows_[static_cast<std::size_t>(y)].count};
    }
    bool row_empty(int y) const { return rows_[static_cast<std::size_t>(y)].count == 0; }
    // Damaged pixels of the rows [y0, y1).
    std::int64_t pixels(int y0, int y1) const;
    bool empty() const { return pixels(0, height()) == 0; }

    struct Rect {
        int x, y, w, h;
    };
    // At most `most` rectangles that cover every damaged pixel (and a few more):
    // rows taken together in bands, each band's intervals, bands with the same
    // intervals one rectangle.
    std::vector<Rect> rectangles(std::size_t most) const;

private:
    static constexpr std::size_t spans_per_row = 6;
    struct Row {
        std::array<Interval, spans_per_row> spans;
        std::size_t count = 0;
    };
    std::vector<Row> rows_;
    int w_ = 0;
};

}  // namespace eng::gfx
