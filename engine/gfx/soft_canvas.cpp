#include "engine/gfx/soft_canvas.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <thread>

namespace eng::gfx {
namespace {

// Rows per band: few enough that the work shares out evenly among the
// threads (a 1080-row target has 34 bands), enough that a band's planning
// and pass over its triangles cost little next to its pixels (a moving
// kitchen costs a tenth less CPU time than with bands of 8 rows).
constexpr int band_rows = 32;
// Pixels to draw that make waking one more thread worth its while: each
// thread more costs CPU time of its own (a frame of a moving kitchen costs a
// quarter more on eight threads than on one), so only as many as keep the
// frame within 1.5 ms where every piece of a room moves.
constexpr std::int64_t pixels_per_thread = 100000;
// Frames seen before a first layer is drawn.
constexpr std::size_t frames_before_a_layer = 4;
// The most a layer holds: 20 MB, all of a 1920 x 1080 target and three
// fifths of a 3840 x 2160 one (with every piece of a room moving, a kitchen
// frame at 3840 x 2160 costs 15 % more with three eighths). A frame that
// changes more draws without it.
constexpr std::size_t layer_pixels = std::size_t{5} << 20;

// Whether a triangle lies wholly beyond a target of w x h pixels, or can
// change no pixel whatever its texture: it blends or adds at alpha 0.
bool draws_nothing(const RasterVertex& a, const RasterVertex& b, const RasterVertex& c, RasterBlend mode, int w,
                   int h) {
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    if ((a.x < 0 && b.x < 0 && c.x < 0) || (a.x > fw && b.x > fw && c.x > fw)) return true;
    if ((a.y < 0 && b.y < 0 && c.y < 0) || (a.y > fh && b.y > fh && c.y > fh)) return true;
    return (mode == RasterBlend::blend || mode == RasterBlend::add) && (a.argb >> 24) == 0 && (b.argb >> 24) == 0 &&
           (c.argb >> 24) == 0;
}

// Whether the two triangles of a quad form a rectangle over the whole target
// of w x h pixels: over every pixel's centre (a corner a rounding error inside
// the target's still is), halves sharing a diagonal.
bool covers_target(const RasterVertex* v, const int* idx, int w, int h) {
    float x0 = v[idx[0]].x, x1 = x0, y0 = v[idx[0]].y, y1 = y0;
    for (int i = 1; i < 6; ++i) {
        x0 = std::min(x0, v[idx[i]].x);
        x1 = std::max(x1, v[idx[i]].x);
        y0 = std::min(y0, v[idx[i]].y);
        y1 = std::max(y1, v[idx[i]].y);
    }
    // Left and top edges hold the centres on them, right and bottom ones not.
    if (!(x0 <= 0.5f && y0 <= 0.5f && x1 > static_cast<float>(w) - 0.5f && y1 > static_cast<float>(h) - 0.5f))
        return false;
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

// Screen columns whose samples may come from texel columns [a, b) of a texture
// tw wide, for a triangle whose texel column depends on x alone; a texel of
// margin on each side covers rounding and filtering.
Interval columns_sampling(const Triangle& t, int a, int b, int tw) {
    constexpr int far = std::numeric_limits<int>::max() / 2;
    if (t.u.dx == 0) return {-far, far};
    // Coordinates beyond the texture sample its edge.
    const double lo = a == 0 ? -1e12 : a - 1.0, hi = b >= tw ? 1e12 : b + 1.0;
    double x0 = t.x0 + (lo - t.u.value) / t.u.dx, x1 = t.x0 + (hi - t.u.value) / t.u.dx;
    if (x0 > x1) std::swap(x0, x1);
    const auto clamp_int = [&](double x) { return static_cast<int>(std::clamp(x, -1.0 * far, 1.0 * far)); };
    return {clamp_int(std::floor(x0 - 0.5)) - 1, clamp_int(std::ceil(x1 - 0.5)) + 1};
}

// Adds the pixels of a triangle that draws from a target whose pixels
// `changed`: where it samples them, when its texel row depends on y alone and
// its column on x alone (copies and stretches of the surface); all it covers otherwise.
void add_sampled_change(const Triangle& t, const Damage& changed, int w, Damage& out) {
    if (t.u.dy != 0 || t.v.dx != 0) {
        add_coverage(t, w, out);
        return;
    }
    const int th = changed.height();
    for (int py = t.row_begin; py < std::min(t.row_end, out.height()); ++py) {
        const Interval span = row_span(t, py, w);
        if (span.begin >= span.end) continue;
        const double v = t.v.at(t.x0, py + 0.5, t.x0, t.y0);
        const int centre = static_cast<int>(std::clamp(std::floor(v), 0.0, th - 1.0));
        for (int ty = std::max(centre - 1, 0); ty <= std::min(centre + 1, th - 1); ++ty) {
            for (const Interval& c : changed.row(ty)) {
                const Interval x = columns_sampling(t, c.begin, c.end, changed.width());
                out.add(py, std::max(x.begin, span.begin), std::min(x.end, span.end));
            }
        }
    }
}

bool same_but_texture(const Triangle::Source& a, const Triangle::Source& b) {
    Triangle::Source b_as_a = b;
    b_as_a.texture = a.texture;
    return a == b_as_a;
}

}  // namespace

void Replaced::add(Interval r) {
    if (r.begin >= r.end) return;
    // Runs that it overlaps or touches join it; the rest keep their order.
    std::array<Interval, most + 1> out;
    std::size_t n = 0;
    bool placed = false;
    for (std::size_t i = 0; i < count_; ++i) {
        const Interval s = runs_[i];
        if (s.end >= r.begin && r.end >= s.begin) {
            r = {std::min(r.begin, s.begin), std::max(r.end, s.end)};
            continue;
        }
        if (!placed && s.begin > r.end) {
            out[n++] = r;
            placed = true;
        }
        out[n++] = s;
    }
    if (!placed) out[n++] = r;
    if (n > most) {
        // The shortest run is forgotten: its pixels are simply drawn.
        const auto shortest =
            std::min_element(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(n),
                             [](Interval a, Interval b) { return a.end - a.begin < b.end - b.begin; });
        std::copy(shortest + 1, out.begin() + static_cast<std::ptrdiff_t>(n), shortest);
        --n;
    }
    std::copy_n(out.begin(), n, runs_.begin());
    count_ = n;
}

Interval Replaced::most_over(Interval span) const {
    Interval best{};
    int overlap = 0;
    for (std::size_t i = 0; i < count_; ++i) {
        const int o = std::min(span.end, runs_[i].end) - std::max(span.begin, runs_[i].begin);
        if (o > overlap) {
            overlap = o;
            best = runs_[i];
        }
    }
    return best;
}

SoftCanvas::SoftCanvas(Workers& workers, const CanvasOptions& options)
    : redraw_all_(options.redraw_all), smooth_(options.smooth), workers_(workers) {}

bool SoftCanvas::draw(const PixelImage& texture, const RasterVertex* v, int vertex_count, const int* idx,
                      int index_count, RasterBlend mode, int columns, int rows) {
    if (index_count % 3 != 0) return false;
    for (int i = 0; i < index_count; ++i) {
        if (idx[i] < 0 || idx[i] >= vertex_count) return false;
    }
    // Whatever lies under a copy over the whole target can never show.
    const bool covers = mode == RasterBlend::copy && index_count == 6 && covers_target(v, idx, columns, rows);
    if (covers) {
        queue_.clear();
        waiting_.clear();
        starts_covered_ = true;
    }
    bool waits = false;
    for (int i = 0; i < index_count; i += 3) {
        const RasterVertex &a = v[idx[i]], &b = v[idx[i + 1]], &c = v[idx[i + 2]];
        if (draws_nothing(a, b, c, mode, columns, rows)) continue;
        Triangle t;
        if (texture.awaiting_pixels()) {
            // Its place in the queue now, its set-up when the pixels are there.
            t.source = {a, b, c, texture.version, mode};
            waiting_.push_back({queue_.size(), &texture, columns, rows});
            queue_.push_back(t);
            waits = true;
        } else if (set_up(a, b, c, texture, mode, columns, rows, t)) {
            queue_.push_back(t);
        }
    }
    if (covers) cover_end_ = queue_.size();
    return waits;
}

bool SoftCanvas::set_up(const RasterVertex& a, const RasterVertex& b, const RasterVertex& c, const PixelImage& texture,
                        RasterBlend mode, int columns, int rows, Triangle& t) const {
    if (!setup_triangle(a, b, c, texture, mode, columns, rows, smooth_, t)) return false;
    if (redraw_all_) {
        // The reference draws every pixel of every triangle, even those that change nothing or are hidden.
        t.trims = false;
        t.replaces = Triangle::Replaces::nothing;
    }
    return true;
}

bool SoftCanvas::holds_only_a_copy_in_place(const PixelImage& texture, int w, int h) const {
    if (!starts_covered_ || cover_end_ != queue_.size() || queue_.empty() || texture.w != w || texture.h != h)
        return false;
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    // Within a 1024th of a pixel: a sample that close to a texel's centre is that texel, filtered or not.
    const auto near = [](float a, float b) { return std::abs(a - b) <= 1.0f / 1024; };
    const auto in_place = [&](const RasterVertex& v) {
        return v.argb == 0xFFFFFFFFu && near(v.x, v.u * fw) && near(v.y, v.v * fh);
    };
    return std::all_of(queue_.begin(), queue_.begin() + static_cast<std::ptrdiff_t>(cover_end_),
                       [&](const Triangle& t) {
                           const Triangle::Source& s = t.source;
                           return s.texture == texture.version && s.mode == RasterBlend::copy && in_place(s.a) &&
                                  in_place(s.b) && in_place(s.c);
                       });
}

void SoftCanvas::discard() {
    queue_.clear();
    waiting_.clear();
    starts_covered_ = false;
    cover_end_ = 0;
}

void SoftCanvas::compare(const Retained& memory, const Retained* sampled, int w) {
    const std::vector<Triangle>& old = memory.drawn_;
    // Equal, or equal but for the pixels of a target they draw from (which adds what changed there).
    const auto match = [&](const Triangle& was, const Triangle& now) {
        if (was.source == now.source) return true;
        if (!sampled || now.source.texture != sampled->to_ || was.source.texture != sampled->from_ ||
            !same_but_texture(was.source, now.source)) {
            return false;
        }
        add_sampled_change(now, sampled->changed_, w, damage_);
        return true;
    };
    // The common beginning and end, then the rest pair by pair in order; whatever
    // is left unpaired or differs from its pair is drawn again where it was and is.
    const std::size_t n_old = old.size(), n_new = queue_.size();
    std::size_t head = 0;
    while (head < n_old && head < n_new && match(old[head], queue_[head])) ++head;
    std::size_t tail = 0;
    while (tail < n_old - head && tail < n_new - head && match(old[n_old - 1 - tail], queue_[n_new - 1 - tail])) ++tail;
    for (std::size_t i = head, j = head; i < n_old - tail || j < n_new - tail; ++i, ++j) {
        const bool has_old = i < n_old - tail, has_new = j < n_new - tail;
        if (has_old && has_new && match(old[i], queue_[j])) continue;
        if (has_old) add_coverage(old[i], w, damage_);
        if (has_new) add_coverage(queue_[j], w, damage_);
    }
}

void SoftCanvas::flush(const PixelView& target, Retained* memory, PixelImage* as_texture, const Retained* sampled) {
    for (const Waiting& w : waiting_) {
        Triangle& t = queue_[w.at];
        // Still no pixels, or nothing to draw: it stays in the queue, covering no row.
        const Triangle::Source source = t.source;
        if (w.texture->awaiting_pixels() ||
            !set_up(source.a, source.b, source.c, *w.texture, source.mode, w.columns, w.rows, t)) {
            t = Triangle{};
            t.source = source;
        }
    }
    waiting_.clear();
    drew_ = !queue_.empty() && target.pixels;
    if (!drew_) {
        discard();
        return;
    }
    const bool self_contained = starts_covered_;
    const bool same_target = memory && memory->valid_ && memory->view_.pixels == target.pixels &&
                             memory->view_.w == target.w && memory->view_.h == target.h &&
                             memory->view_.pitch == target.pitch;
    const bool partial = !redraw_all_ && self_contained && same_target;
    damage_.reset(target.w, target.h);
    if (partial) {
        compare(*memory, sampled, target.w);
        std::size_t layered = use_layer(*memory, target);
        if (layered && !fill_layer(memory->layer_, layered)) layered = 0;
        draw_bands(target, &damage_, layered, queue_.size(), layered ? &memory->layer_ : nullptr);
    } else {
        damage_.everything();
        draw_bands(target, nullptr, 0, queue_.size());
    }

    if (memory) {
        memory->valid_ = self_contained;
        memory->view_ = target;
        memory->drawn_.swap(queue_);
        if (as_texture) {
            memory->from_ = as_texture->version;
            memory->to_ = as_texture->version = new_picture_version();
            memory->changed_ = damage_;
        }
    }
    discard();
}

std::size_t SoftCanvas::use_layer(Retained& memory, const PixelView& target) {
    const std::vector<Triangle>& old = memory.drawn_;
    std::size_t still = 0;
    while (still < old.size() && still < queue_.size() && old[still].source == queue_[still].source) ++still;
    memory.still_[memory.frames_++ % memory.still_.size()] = still;
    const std::size_t seen = std::min(memory.frames_, memory.still_.size());
    const std::size_t fewest = *std::min_element(memory.still_.begin(), memory.still_.begin() + seen);
    ++memory.layer_age_;
    // The layer holds what it was drawn from only while the queue begins with it.
    std::size_t layered = memory.layer_sources_.size();
    bool holds = layered <= queue_.size() && memory.layer_.fits(target.w, target.h);
    for (std::size_t i = 0; holds && i < layered; ++i) holds = memory.layer_sources_[i] == queue_[i].source;
    if (!holds) layered = 0;
    // Drawn anew for as many as have stayed still of late: at once when it no
    // longer holds, and after a while of holding fewer than that.
    const bool grow = layered < fewest && memory.layer_age_ >= static_cast<int>(memory.still_.size());
    if (fewest > 0 && seen >= frames_before_a_layer && (grow || (!holds && fewest != layered))) {
        memory.layer_.reset(target.w, target.h, layer_pixels);
        memory.layer_sources_.clear();
        for (std::size_t i = 0; i < fewest; ++i) memory.layer_sources_.push_back(queue_[i].source);
        memory.layer_age_ = 0;
        layered = fewest;
    } else if (!holds) {
        memory.layer_sources_.clear();
        memory.layer_.release();
    }
    return layered;
}

bool SoftCanvas::fill_layer(TiledLayer& layer, std::size_t layered) {
    new_tiles_.clear();
    if (!layer.make(damage_, new_tiles_)) return false;
    if (new_tiles_.empty()) return true;
    constexpr std::int64_t tile_pixels = std::int64_t{TiledLayer::tile_side} * TiledLayer::tile_side;
    const int threads = static_cast<int>(std::clamp<std::int64_t>(
        static_cast<std::int64_t>(new_tiles_.size()) * tile_pixels / pixels_per_thread, 1, workers_.threads()));
    workers_.run(
        static_cast<int>(new_tiles_.size()),
        [&](int part) {
            const PixelView tile = layer.tile(new_tiles_[static_cast<std::size_t>(part)]);
            for (std::size_t i = 0; i < layered; ++i) {
                const Triangle& t = queue_[i];
                if (t.row_end <= tile.y0 || t.row_begin >= tile.y0 + tile.h || t.col_end <= tile.x0 ||
                    t.col_begin >= tile.x0 + tile.w)
                    continue;
                draw_rows(t, tile, tile.y0, tile.y0 + tile.h);
            }
        },
        threads);
    return true;
}

void SoftCanvas::draw_bands(const PixelView& target, const Damage* clip, std::size_t first, std::size_t last,
                            const TiledLayer* layer) {
    const int bands = (target.h + band_rows - 1) / band_rows;
    if (static_cast<int>(bins_.size()) < bands) bins_.resize(static_cast<std::size_t>(bands));
    for (int b = 0; b < bands; ++b) bins_[static_cast<std::size_t>(b)].clear();
    for (int i = static_cast<int>(first); i < static_cast<int>(last); ++i) {
        const Triangle& t = queue_[static_cast<std::size_t>(i)];
        if (t.row_begin >= t.row_end) continue;
        const int last = std::min(t.row_end, target.h) - 1;
        for (int b = t.row_begin / band_rows; b <= last / band_rows; ++b)
            bins_[static_cast<std::size_t>(b)].push_back(i);
    }
    // A band costs about its damaged pixels once for every triangle in it (at
    // most the triangle's own rows there); the costliest go first.
    std::vector<std::int64_t> cost(static_cast<std::size_t>(bands), 0);
    order_.clear();
    std::int64_t damaged_pixels = 0;
    for (int b = 0; b < bands; ++b) {
        const int from = b * band_rows, to = std::min(from + band_rows, target.h);
        const std::int64_t damaged = clip ? clip->pixels(from, to) : static_cast<std::int64_t>(to - from) * target.w;
        if (damaged == 0) continue;
        std::int64_t c = layer ? damaged : 0;
        for (const int i : bins_[static_cast<std::size_t>(b)]) {
            const Triangle& t = queue_[static_cast<std::size_t>(i)];
            const int rows = std::min(to, t.row_end) - std::max(from, t.row_begin);
            c += std::min<std::int64_t>(damaged, static_cast<std::int64_t>(rows) * (t.col_end - t.col_begin));
        }
        if (c == 0) continue;
        cost[static_cast<std::size_t>(b)] = c;
        damaged_pixels += damaged;
        order_.push_back(b);
    }
    std::sort(order_.begin(), order_.end(),
              [&](int a, int b) { return cost[static_cast<std::size_t>(a)] > cost[static_cast<std::size_t>(b)]; });
    const int threads =
        static_cast<int>(std::clamp<std::int64_t>(damaged_pixels / pixels_per_thread, 1, workers_.threads()));
    workers_.run(
        static_cast<int>(order_.size()),
        [&](int part) {
            const int band = order_[static_cast<std::size_t>(part)];
            const int from = band * band_rows, to = std::min(from + band_rows, target.h);
            const std::vector<int>& bin = bins_[static_cast<std::size_t>(band)];
            // Per triangle of the band and row, the columns that triangles after it replace.
            thread_local std::vector<RowPlan> plans;
            Replaced replaced[band_rows];
            plan_band(bin, from, to, target.w, clip, plans, replaced);
            for (int y = from; layer && y < to; ++y) {
                std::uint32_t* row = target.pixels + static_cast<std::ptrdiff_t>(y) * target.pitch;
                for (const Interval& s : clip->row(y)) {
                    replaced[y - from].each_gap(s, [&](int x0, int x1) { layer->copy_row(y, x0, x1, row + x0); });
                }
            }
            for (std::size_t k = 0; k < bin.size(); ++k)
                draw_rows(queue_[static_cast<std::size_t>(bin[k])], target, from, to, clip, &plans[k * band_rows]);
        },
        threads);
}

void SoftCanvas::plan_band(const std::vector<int>& bin, int from, int to, int w, const Damage* clip,
                           std::vector<RowPlan>& plans, Replaced* replaced) const {
    plans.assign(bin.size() * band_rows, RowPlan{});
    // From the last triangle back: each triangle's row leaves out the run
    // replaced by those after it that overlaps it most.
    for (std::size_t k = bin.size(); k-- > 0;) {
        const Triangle& t = queue_[static_cast<std::size_t>(bin[k])];
        for (int y = std::max(from, t.row_begin); y < std::min(to, t.row_end); ++y) {
            if (clip && clip->row_empty(y)) continue;
            RowPlan& plan = plans[k * band_rows + static_cast<std::size_t>(y - from)];
            plan.span = row_span(t, y, w);
            plan.changing = changing_within(t, plan.span, y);
            Replaced& runs = replaced[y - from];
            if (!runs.empty()) plan.hidden = runs.most_over(plan.span);
            runs.add(replacing_within(t, plan.span, y));
        }
    }
}

}  // namespace eng::gfx
