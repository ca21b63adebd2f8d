#pragma once
// Drawing with our rasteriser: triangles are set up as they come and drawn
// together at flush(), in bands of rows on as many threads as the work is
// worth. A pixel's result never depends on the bands or the threads, so
// pictures stay deterministic.
//
// A target that remembers what its pixels were drawn from (Retained) is drawn
// again only where that changed: a flush that starts with a copy over the
// whole target (a clear, an opaque backdrop) depends on nothing but its own
// triangles, so it is compared with the last one into the same target, and
// only the pixels of triangles that differ are drawn again, exactly as a whole
// redraw would draw them.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/gfx/damage.h"
#include "engine/gfx/raster.h"
#include "engine/gfx/tiled_layer.h"
#include "engine/gfx/workers.h"

namespace eng::gfx {

// What a target's pixels were last drawn from.
class Retained {
public:
    // The pixels may have changed behind the canvas's back: the next flush draws them whole.
    void forget() { valid_ = false; }
    // A new scene is coming: the picture of what stayed still lets its memory
    // go, and is drawn again once the new scene has stayed still a while.
    // The pixels that the picture of what stayed still holds.
    std::size_t layer_pixels() const { return layer_.pixels(); }
    void drop_layer() {
        layer_.release();
        layer_sources_.clear();
        frames_ = 0;
    }

private:
    friend class SoftCanvas;
    std::vector<Triangle> drawn_;
    bool valid_ = false;
    PixelView view_;
    // For a target that is also a texture: its versions before and after the
    // last flush and the pixels that flush drew.
    std::uint64_t from_ = 0, to_ = 0;
    Damage changed_;
    // The picture of the first triangles that stayed the same frame after
    // frame (the backdrop and what lies still on it), each of its tiles drawn
    // once, when first needed: pixels drawn again start from it, and only the
    // triangles after those are drawn.
    TiledLayer layer_;
    std::vector<Triangle::Source> layer_sources_;
    int layer_age_ = 0;  // frames since it was drawn
    // Of the last frames, how many triangles at the start stayed the same
    // from one to the next: the layer holds as many as the fewest of them.
    std::array<std::size_t, 64> still_;
    std::size_t frames_ = 0;
};

// The runs of a row's columns that triangles replace whatever lay under them:
// a few, apart and in order (runs that touch are one).
class Replaced {
public:
    bool empty() const { return count_ == 0; }
    void add(Interval r);
    // The run that overlaps the span most (none when none does).
    Interval most_over(Interval span) const;
    // Calls gap(x0, x1) for each piece of `of` outside every run.
    template <typename Gap>
    void each_gap(Interval of, Gap gap) const {
        int x = of.begin;
        for (std::size_t i = 0; i < count_ && x < of.end; ++i) {
            if (runs_[i].end <= x) continue;
            if (runs_[i].begin >= of.end) break;
            if (runs_[i].begin > x) gap(x, runs_[i].begin);
            x = runs_[i].end;
        }
        if (x < of.end) gap(x, of.end);
    }

private:
    static constexpr std::size_t most = 8;
    std::array<Interval, most> runs_;
    std::size_t count_ = 0;
};

struct CanvasOptions {
    bool smooth = true;       // textures sampled bilinear, else nearest
    bool redraw_all = false;  // every flush draws everything, as a reference for what the savings must give
};

class SoftCanvas {
public:
    // Draws on the workers' threads.
    explicit SoftCanvas(Workers& workers, const CanvasOptions& options = {});

    // Queues the triangles idx[0..2], idx[3..5], ... for a target of
    // `columns` x `rows` pixels;
    // nothing at all when an index is out of range or the count is no multiple
    // of three. `texture` must stay unchanged until the next flush, and a
    // texture without its pixels yet (awaiting_pixels) must have them by then:
    // true when some triangle waits for them.
    bool draw(const PixelImage& texture, const RasterVertex* v, int vertex_count, const int* idx, int index_count,
              RasterBlend mode, int columns, int rows);

    // Draws everything queued into the target (given only now, because a
    // window's pixels can move when it is resized). With `memory`, only what
    // changed since the last flush into it; `as_texture` is the target's own
    // picture when it is one (its version moves on), and `sampled` the memory
    // of a target that this one's triangles draw from.
    void flush(const PixelView& target, Retained* memory = nullptr, PixelImage* as_texture = nullptr,
               const Retained* sampled = nullptr);
    // The pixels the last flush drew (a superset); null when it had nothing to draw.
    const Damage* drawn() const { return drew_ ? &damage_ : nullptr; }
    bool queued() const { return !queue_.empty(); }
    // Whether the queue is nothing but a copy of the texture over the whole
    // target of w x h pixels, each texel onto its own pixel.
    bool holds_only_a_copy_in_place(const PixelImage& texture, int w, int h) const;
    // Forgets everything queued.
    void discard();

private:
    // Adds to damage_ what differs between the last triangles drawn and the queue.
    void compare(const Retained& memory, const Retained* sampled, int w);
    // The triangles of the queue that the memory's layer holds (0 without
    // one), after starting it anew when what stayed still has changed.
    std::size_t use_layer(Retained& memory, const PixelView& target);
    // Draws the layer's tiles under the damage that it did not have yet: its
    // first `layered` triangles there. False when the damage needs more tiles
    // than the layer may hold.
    bool fill_layer(TiledLayer& layer, std::size_t layered);
    // setup_triangle, and for a canvas that redraws all, every pixel of the triangle drawn.
    bool set_up(const RasterVertex& a, const RasterVertex& b, const RasterVertex& c, const PixelImage& texture,
                RasterBlend mode, int columns, int rows, Triangle& t) const;
    // For the triangles of a band's bin (rows [from, to) of a target w wide,
    // those of the clip when given), the plan of each triangle's rows
    // (band_rows a triangle), with the columns that later triangles replace;
    // and per row, those that some triangle of the bin replaces.
    void plan_band(const std::vector<int>& bin, int from, int to, int w, const Damage* clip,
                   std::vector<RowPlan>& plans, Replaced* replaced) const;
    // Draws the queue's triangles [first, last), in the clip's pixels only
    // (with a clip), each of those pixels first copied from `layer` (when
    // given, with the clip, which its tiles cover).
    void draw_bands(const PixelView& target, const Damage* clip, std::size_t first, std::size_t last,
                    const TiledLayer* layer = nullptr);

    std::vector<Triangle> queue_;
    // Triangles of the queue still to be set up, once their texture has its pixels.
    struct Waiting {
        std::size_t at;
        const PixelImage* texture;
        int columns, rows;
    };
    std::vector<Waiting> waiting_;
    bool starts_covered_ = false;  // the queue begins with a copy over the whole target
    std::size_t cover_end_ = 0;    // the triangles of that copy
    bool drew_ = false;
    bool redraw_all_;
    bool smooth_;
    Damage damage_;
    // Per band of rows, the queue's triangles in it; and the bands to draw, costliest first.
    std::vector<std::vector<int>> bins_;
    std::vector<int> order_;
    std::vector<int> new_tiles_;
    Workers& workers_;
};

}  // namespace eng::gfx
