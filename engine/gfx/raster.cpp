#include "engine/gfx/raster.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <utility>

namespace eng::gfx {
namespace {

using Tint = Triangle::Tint;

// Two channels at once, in the lanes 0x00FF00FF of a word (each lane < 65536).
std::uint32_t div255_pair(std::uint32_t x) {
    x += 0x00800080u;
    return ((x + ((x >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
}

std::uint32_t channel(std::uint32_t p, int shift) { return (p >> shift) & 0xFFu; }

std::uint32_t pack(std::uint32_t a, std::uint32_t r, std::uint32_t g, std::uint32_t b) {
    return (a << 24) | (r << 16) | (g << 8) | b;
}

// Per pixel, like combine and put: always inlined, or the span loops pay a call for each.
[[gnu::always_inline]] inline std::uint32_t modulate(std::uint32_t p, std::uint32_t m) {
    return pack(div255(channel(p, 24) * channel(m, 24)), div255(channel(p, 16) * channel(m, 16)),
                div255(channel(p, 8) * channel(m, 8)), div255(channel(p, 0) * channel(m, 0)));
}

// The source s over the destination d in a blending mode (not copy).
template <RasterBlend M>
[[gnu::always_inline]] inline std::uint32_t combine(std::uint32_t s, std::uint32_t d) {
    const std::uint32_t sa = s >> 24;
    const std::uint32_t ia = 255 - sa;
    if constexpr (M == RasterBlend::blend) {
        // colour: s * sa + d * (1 - sa); alpha: sa + da * (1 - sa)
        const std::uint32_t rb = div255_pair((s & 0x00FF00FFu) * sa + (d & 0x00FF00FFu) * ia);
        const std::uint32_t ag = div255_pair((((s >> 8) & 0xFFu) | 0x00FF0000u) * sa + ((d >> 8) & 0x00FF00FFu) * ia);
        return (ag << 8) | rb;
    } else if constexpr (M == RasterBlend::add) {
        // colour: s * sa + d; alpha: da
        if (sa == 0) return d;
        const auto add = [&](int shift) { return std::min(255u, channel(d, shift) + div255(channel(s, shift) * sa)); };
        return (d & 0xFF000000u) | pack(0, add(16), add(8), add(0));
    } else if constexpr (M == RasterBlend::multiply) {
        // colour: s * d + d * (1 - sa); alpha: da. The sum exceeds div255's range.
        const auto mul = [&](int shift) {
            return std::min(255u, (channel(d, shift) * (channel(s, shift) + ia) + 127) / 255);
        };
        return (d & 0xFF000000u) | pack(0, mul(16), mul(8), mul(0));
    } else {
        // screen: colour s + d * (1 - s); alpha sa + da * (1 - sa)
        const auto scr = [&](int shift) {
            return channel(s, shift) + div255(channel(d, shift) * (255 - channel(s, shift)));
        };
        return pack(sa + div255(channel(d, 24) * ia), scr(16), scr(8), scr(0));
    }
}

// Writes s over d, reading d only when the result depends on it.
template <RasterBlend M>
[[gnu::always_inline]] inline void put(std::uint32_t& d, std::uint32_t s) {
    if constexpr (M == RasterBlend::copy) {
        d = s;
    } else if constexpr (M == RasterBlend::blend) {
        const std::uint32_t sa = s >> 24;
        if (sa == 255)
            d = s;
        else if (sa != 0)
            d = combine<M>(s, d);
    } else {
        d = combine<M>(s, d);
    }
}

// Limits of texel coordinates and of their steps from pixel to pixel that
// keep every fixed-point sum within 64 bits over the longest span.
constexpr double coord_limit = 1 << 20, step_limit = 1 << 16;

// A texel coordinate in 32.32 fixed point; limited so that a span can never overflow.
// Rounding by conversion: std::floor and std::ceil are library calls here, once a row each.
std::int64_t floor_to_int(double x) {
    const auto i = static_cast<std::int64_t>(x);
    return i > x ? i - 1 : i;
}

std::int64_t to_fixed(double texels, double limit) {
    if (std::isnan(texels)) return 0;  // from a degenerate, nearly flat triangle
    return floor_to_int(std::clamp(texels, -limit, limit) * 4294967296.0);
}

struct SpanStart {
    std::int64_t u, du, v, dv;  // at the first pixel drawn
    double x, y;                // centre of the span's first pixel
    int first = 0;              // pixels of the span before the first drawn
};

// The span's pixels with the texel of each fetched by `texel(u, v)`.
template <RasterBlend M, Tint T, typename Fetch>
void span_pixels(const Triangle& t, std::uint32_t* out, int n, const SpanStart& s, Fetch texel) {
    std::int64_t u = s.u, v = s.v;
    double ch[4], step[4];
    if constexpr (T == Tint::gouraud) {
        for (int k = 0; k < 4; ++k) {
            ch[k] = t.channel[k].at(s.x, s.y, t.x0, t.y0);
            step[k] = t.channel[k].dx;
        }
    }
    for (int i = 0; i < n; ++i) {
        std::uint32_t p = texel(u, v);
        if constexpr (T == Tint::constant) p = modulate(p, t.colour);
        if constexpr (T == Tint::gouraud) {
            // From the span's start, not summed step by step: a clipped span
            // then gets exactly the colours of the whole one.
            const double at = s.first + i;
            std::uint32_t c[4];
            for (int k = 0; k < 4; ++k)
                c[k] = static_cast<std::uint32_t>(std::lround(std::clamp(ch[k] + at * step[k], 0.0, 255.0)));
            p = modulate(p, pack(c[0], c[1], c[2], c[3]));
        }
        put<M>(out[i], p);
        u += s.du;
        v += s.dv;
    }
}

// Two texels side by side (the left in the low half), their channels in the
// 16-bit lanes 0-3 and 4-7.
using Lanes = std::uint16_t __attribute__((vector_size(16)));
using Bytes = std::uint8_t __attribute__((vector_size(8)));

[[gnu::always_inline]] inline std::uint64_t pair(std::uint32_t left, std::uint32_t right) {
    return std::uint64_t{right} << 32 | left;
}
[[gnu::always_inline]] inline std::uint64_t pair_at(const std::uint32_t* p) {
    std::uint64_t two;
    std::memcpy(&two, p, sizeof two);
    return two;
}

// Two pairs of texels, a row above the other, mixed: the rows by wy, then
// the columns by wx (weights in 256ths, each step rounded). `Skip`: four
// transparent texels give a transparent one at once (the usual case at the
// edges of a picture), for blending modes on which a transparent source has
// no effect whatever its colour.
template <bool Skip>
[[gnu::always_inline]] inline std::uint32_t bilerp(std::uint64_t top, std::uint64_t bottom, std::uint32_t wx,
                                                   std::uint32_t wy) {
    if (Skip && ((top | bottom) & 0xFF000000FF000000u) == 0) return 0;
    // Four equal texels (a picture's flat colours, most of a drawn one) mix to themselves.
    if (top == bottom && static_cast<std::uint32_t>(top) == static_cast<std::uint32_t>(top >> 32))
        return static_cast<std::uint32_t>(top);
    Bytes t, b;
    std::memcpy(&t, &top, sizeof t);
    std::memcpy(&b, &bottom, sizeof b);
    const auto ry = static_cast<std::uint16_t>(256 - wy), sy = static_cast<std::uint16_t>(wy);
    const Lanes v = (__builtin_convertvector(t, Lanes) * ry + __builtin_convertvector(b, Lanes) * sy + 128) >> 8;
    const Lanes right = __builtin_shufflevector(v, v, 4, 5, 6, 7, 0, 1, 2, 3);
    const auto rx = static_cast<std::uint16_t>(256 - wx), sx = static_cast<std::uint16_t>(wx);
    const Lanes h = (v * rx + right * sx + 128) >> 8;
    const Bytes out = __builtin_convertvector(h, Bytes);
    std::uint32_t p;
    std::memcpy(&p, &out, sizeof p);
    return p;
}

template <RasterBlend M>
constexpr bool transparent_has_no_effect = M == RasterBlend::blend || M == RasterBlend::add;

// The upper left of the four texels that a bilinear sample at texel
// coordinate c mixes (half a texel up and left of it), and the weight of the
// other column or row, in 256ths: the coordinate rounded to a 256th, as a
// GPU's sub-texel precision does, so that a sample a rounding error away from
// a texel's centre is that texel.
constexpr std::int64_t sample_offset = -(std::int64_t{1} << 31) + (std::int64_t{1} << 23);
[[gnu::always_inline]] inline int corner(std::int64_t c) { return static_cast<int>((c + sample_offset) >> 32); }
[[gnu::always_inline]] inline std::uint32_t weight(std::int64_t c) {
    return static_cast<std::uint32_t>(((c + sample_offset) >> 24) & 0xFF);
}

// The span sampled bilinear: the four texels around each sample point,
// rows and columns beyond the texture clamped to its edges.
template <RasterBlend M, Tint T>
void smooth_span(const Triangle& t, std::uint32_t* out, int n, const SpanStart& s) {
    const std::uint32_t* texels = t.texels;
    const std::ptrdiff_t tw = t.tw;
    const int last_x = t.tw - 1, last_y = t.th - 1;
    // Samples whose four texels all lie inside the texture need no clamping:
    // along a span they are one run, usually all but a pixel or two at its ends.
    const auto inside = [&](int i) {
        const int x = corner(s.u + s.du * i), y = corner(s.v + s.dv * i);
        return x >= 0 && x < last_x && y >= 0 && y < last_y;
    };
    int lo = 0, hi = n;
    while (lo < n && !inside(lo)) ++lo;
    while (hi > lo && !inside(hi - 1)) --hi;
    const auto part = [&](int from, int to, auto fetch) {
        if (from >= to) return;
        SpanStart p = s;
        p.u += s.du * from;
        p.v += s.dv * from;
        p.first += from;
        span_pixels<M, T>(t, out + from, to - from, p, fetch);
    };
    const auto clamped = [&](std::int64_t u, std::int64_t v) {
        const int x = corner(u), y = corner(v);
        const int x0 = std::clamp(x, 0, last_x), x1 = std::clamp(x + 1, 0, last_x);
        const std::uint32_t* r0 = texels + std::clamp(y, 0, last_y) * tw;
        const std::uint32_t* r1 = texels + std::clamp(y + 1, 0, last_y) * tw;
        return bilerp<transparent_has_no_effect<M>>(pair(r0[x0], r0[x1]), pair(r1[x0], r1[x1]), weight(u), weight(v));
    };
    part(0, lo, clamped);
    part(lo, hi, [&](std::int64_t u, std::int64_t v) {
        const std::uint32_t* p = texels + corner(v) * tw + corner(u);
        return bilerp<transparent_has_no_effect<M>>(pair_at(p), pair_at(p + tw), weight(u), weight(v));
    });
    part(hi, n, clamped);
}

template <RasterBlend M, Tint T>
void nearest_span(const Triangle& t, std::uint32_t* out, int n, const SpanStart& s);

// Whether every sample of the span falls on a texel's centre, one texel
// after another along a row (scale one, placed on whole pixels): filtered,
// each is that texel, as the nearest is.
bool on_texel_centres(const SpanStart& s, int n) {
    const std::int64_t u_end = s.u + s.du * (n - 1), v_end = s.v + s.dv * (n - 1);
    return weight(s.u) == 0 && weight(u_end) == 0 && corner(u_end) - corner(s.u) == n - 1 && weight(s.v) == 0 &&
           weight(v_end) == 0 && corner(v_end) == corner(s.v);
}

template <RasterBlend M, Tint T>
void span(const Triangle& t, std::uint32_t* out, int n, const SpanStart& s) {
    if constexpr (T != Tint::solid) {
        if (t.smooth && !on_texel_centres(s, n)) {
            smooth_span<M, T>(t, out, n, s);
            return;
        }
    }
    nearest_span<M, T>(t, out, n, s);
}

template <RasterBlend M, Tint T>
void nearest_span(const Triangle& t, std::uint32_t* out, int n, const SpanStart& s) {
    if constexpr (T == Tint::solid && M == RasterBlend::copy) {
        std::fill_n(out, n, t.colour);
    } else if constexpr (T == Tint::solid) {
        for (int i = 0; i < n; ++i) put<M>(out[i], t.colour);
    } else {
        const auto texel_of = [](std::int64_t c) { return static_cast<int>(c >> 32); };
        // Texel coordinates change linearly along the span: when both ends lie
        // inside the texture, no pixel needs clamping.
        const std::int64_t last = n - 1;
        const auto inside = [&](std::int64_t from, std::int64_t step, int size) {
            const int a = texel_of(from), b = texel_of(from + step * last);
            return a >= 0 && a < size && b >= 0 && b < size;
        };
        const std::uint32_t* texels = t.texels;
        const std::ptrdiff_t tw = t.tw;
        if (!inside(s.u, s.du, t.tw) || !inside(s.v, s.dv, t.th)) {
            const int last_x = t.tw - 1, last_y = t.th - 1;
            span_pixels<M, T>(t, out, n, s, [&](std::int64_t u, std::int64_t v) {
                return texels[std::clamp(texel_of(v), 0, last_y) * tw + std::clamp(texel_of(u), 0, last_x)];
            });
        } else if (s.dv != 0) {
            span_pixels<M, T>(t, out, n, s,
                              [&](std::int64_t u, std::int64_t v) { return texels[texel_of(v) * tw + texel_of(u)]; });
        } else {
            // Upright: one row of the texture, copied as it is at scale one.
            const std::uint32_t* row = texels + texel_of(s.v) * tw;
            if (M == RasterBlend::copy && T == Tint::none && s.du == std::int64_t{1} << 32) {
                std::copy_n(row + texel_of(s.u), n, out);
                return;
            }
            span_pixels<M, T>(t, out, n, s, [&](std::int64_t u, std::int64_t) { return row[texel_of(u)]; });
        }
    }
}

using SpanFn = void (*)(const Triangle&, std::uint32_t*, int, const SpanStart&);

template <RasterBlend M>
SpanFn span_for(Tint tint) {
    switch (tint) {
        case Tint::none: return span<M, Tint::none>;
        case Tint::constant: return span<M, Tint::constant>;
        case Tint::gouraud: return span<M, Tint::gouraud>;
        case Tint::solid: break;
    }
    return span<M, Tint::solid>;
}

SpanFn span_for(RasterBlend mode, Tint tint) {
    switch (mode) {
        case RasterBlend::copy: return span_for<RasterBlend::copy>(tint);
        case RasterBlend::blend: return span_for<RasterBlend::blend>(tint);
        case RasterBlend::add: return span_for<RasterBlend::add>(tint);
        case RasterBlend::multiply: return span_for<RasterBlend::multiply>(tint);
        case RasterBlend::screen: break;
    }
    return span_for<RasterBlend::screen>(tint);
}

// Where an edge from (xa, ya), its upper end, crosses the row centre yc. Every
// triangle computes a shared edge alike, so neighbours neither overlap nor gap.
float edge_x(float xa, float ya, float slope, float yc) { return xa + (yc - ya) * slope; }

// First pixel whose centre is at or right of x, within [lo, hi].
int first_centre_at(float x, int lo, int hi) {
    if (std::isnan(x)) return lo;  // an edge of infinite slope at its end
    const float c = std::clamp(x - 0.5f, static_cast<float>(lo), static_cast<float>(hi));
    const int i = static_cast<int>(c);
    return i < c ? i + 1 : i;  // ceil
}

Triangle::Plane plane(const RasterVertex* p[3], double f0, double f1, double f2, double det) {
    const double d1x = p[1]->x - p[0]->x, d1y = p[1]->y - p[0]->y;
    const double d2x = p[2]->x - p[0]->x, d2y = p[2]->y - p[0]->y;
    const double df1 = f1 - f0, df2 = f2 - f0;
    return {f0, (df1 * d2y - df2 * d1y) / det, (df2 * d1x - df1 * d2x) / det};
}

// Whether a set-up triangle samples only texels of alpha 0 inside a target w
// wide: the squares of alpha_tiles under the box of the texel coordinates at
// the corners of its box within the target, with a texel to spare for
// rounding and filtering, and edges for coordinates beyond the texture.
bool samples_only_transparent(const Triangle& t, const RasterVertex* p[3], const PixelImage& texture, int w) {
    if (texture.alpha_tiles.empty()) return false;
    const double x0 = std::max(0.0f, std::min({p[0]->x, p[1]->x, p[2]->x}));
    const double x1 = std::min(static_cast<float>(w), std::max({p[0]->x, p[1]->x, p[2]->x}));
    if (x0 >= x1) return true;
    double u0 = INFINITY, u1 = -INFINITY, v0 = INFINITY, v1 = -INFINITY;
    for (const double x : {x0, x1}) {
        for (const double y : {static_cast<double>(t.row_begin), static_cast<double>(t.row_end)}) {
            const double u = t.u.at(x, y, t.x0, t.y0), v = t.v.at(x, y, t.x0, t.y0);
            u0 = std::min(u0, u), u1 = std::max(u1, u), v0 = std::min(v0, v), v1 = std::max(v1, v);
        }
    }
    const auto texel = [](double c, int size) { return static_cast<int>(std::clamp(std::floor(c), 0.0, size - 1.0)); };
    const int columns = (texture.w + alpha_tile - 1) / alpha_tile;
    const int tx0 = texel(u0 - 1, texture.w) / alpha_tile, tx1 = texel(u1 + 1, texture.w) / alpha_tile;
    const int ty0 = texel(v0 - 1, texture.h) / alpha_tile, ty1 = texel(v1 + 1, texture.h) / alpha_tile;
    for (int y = ty0; y <= ty1; ++y) {
        for (int x = tx0; x <= tx1; ++x)
            if (texture.alpha_tiles[static_cast<std::size_t>(y) * columns + x] != 0) return false;
    }
    return true;
}

}  // namespace

void find_alpha_tiles(PixelImage& image) {
    const int columns = (image.w + alpha_tile - 1) / alpha_tile, rows = (image.h + alpha_tile - 1) / alpha_tile;
    image.alpha_tiles.assign(static_cast<std::size_t>(columns) * rows, 0);
    for (int y = 0; y < image.h; ++y) {
        std::uint8_t* tiles = &image.alpha_tiles[static_cast<std::size_t>(y / alpha_tile) * columns];
        const std::uint32_t* row = &image.pixels[static_cast<std::size_t>(y) * image.w];
        for (int x = 0; x < image.w; ++x) {
            const auto a = static_cast<std::uint8_t>(row[x] >> 24);
            std::uint8_t& t = tiles[x / alpha_tile];
            t = std::max(t, a);
        }
    }
}

bool setup_triangle(const RasterVertex& a, const RasterVertex& b, const RasterVertex& c, const PixelImage& texture,
                    RasterBlend mode, int w, int h, bool smooth, Triangle& out) {
    const RasterVertex* p[3] = {&a, &b, &c};
    for (const RasterVertex* q : p) {
        if (!std::isfinite(q->x) || !std::isfinite(q->y) || !std::isfinite(q->u) || !std::isfinite(q->v)) return false;
    }
    if (p[1]->y < p[0]->y) std::swap(p[0], p[1]);
    if (p[2]->y < p[1]->y) std::swap(p[1], p[2]);
    if (p[1]->y < p[0]->y) std::swap(p[0], p[1]);
    out.row_begin = first_centre_at(p[0]->y, 0, h);
    out.row_end = first_centre_at(p[2]->y, 0, h);
    const double det = (static_cast<double>(p[1]->x) - p[0]->x) * (static_cast<double>(p[2]->y) - p[0]->y) -
                       (static_cast<double>(p[2]->x) - p[0]->x) * (static_cast<double>(p[1]->y) - p[0]->y);
    if (out.row_begin >= out.row_end || det == 0 || texture.w < 1 || texture.h < 1) return false;
    // Blending or adding nothing at all leaves every pixel as it is.
    const bool blends = mode == RasterBlend::blend || mode == RasterBlend::add;
    if (blends && (a.argb >> 24) == 0 && (b.argb >> 24) == 0 && (c.argb >> 24) == 0) return false;

    out.source = {a, b, c, texture.version, mode};
    const float left = std::min({a.x, b.x, c.x}), right = std::max({a.x, b.x, c.x});
    out.col_begin = static_cast<int>(std::clamp(left, 0.0f, 1e9f));
    out.col_end = static_cast<int>(std::clamp(right + 1.0f, 0.0f, 1e9f)) + 1;
    out.texels = texture.pixels.data();
    out.tw = texture.w;
    out.th = texture.h;
    out.mode = mode;
    out.smooth = smooth;
    out.x0 = p[0]->x;
    out.y0 = p[0]->y;
    out.x1 = p[1]->x;
    out.y1 = p[1]->y;
    const auto slope = [](const RasterVertex* from, const RasterVertex* to) {
        return to->y > from->y ? (to->x - from->x) / (to->y - from->y) : 0.0f;
    };
    out.slope02 = slope(p[0], p[2]);
    out.slope01 = slope(p[0], p[1]);
    out.slope12 = slope(p[1], p[2]);
    const double tw = texture.w, th = texture.h;
    out.u = plane(p, p[0]->u * tw, p[1]->u * tw, p[2]->u * tw, det);
    out.v = plane(p, p[0]->v * th, p[1]->v * th, p[2]->v * th, det);
    if (blends && samples_only_transparent(out, p, texture, w)) return false;

    if (a.argb == b.argb && a.argb == c.argb) {
        out.colour = a.argb;
        out.tint = a.argb == 0xFFFFFFFFu ? Tint::none : Tint::constant;
        if (texture.w == 1 && texture.h == 1) {
            out.colour = modulate(texture.pixels[0], a.argb);
            out.tint = Tint::solid;
        }
    } else {
        out.tint = Tint::gouraud;
        for (int k = 0; k < 4; ++k) {
            const int shift = 24 - 8 * k;
            out.channel[k] =
                plane(p, channel(p[0]->argb, shift), channel(p[1]->argb, shift), channel(p[2]->argb, shift), det);
        }
    }
    return true;
}

Interval row_span(const Triangle& t, int py, int w) {
    const float yc = static_cast<float>(py) + 0.5f;
    const float xl = edge_x(t.x0, t.y0, t.slope02, yc);
    const float xs = yc < t.y1 ? edge_x(t.x0, t.y0, t.slope01, yc) : edge_x(t.x1, t.y1, t.slope12, yc);
    return {first_centre_at(std::min(xl, xs), 0, w), first_centre_at(std::max(xl, xs), 0, w)};
}

void draw_rows(const Triangle& t, const PixelView& target, int row_from, int row_to, const Damage* clip) {
    const SpanFn fn = span_for(t.mode, t.tint);
    const int last = std::min({row_to, t.row_end, target.y0 + target.h});
    const int right = target.x0 + target.w;
    const std::int64_t du = to_fixed(t.u.dx, step_limit), dv = to_fixed(t.v.dx, step_limit);
    for (int py = std::max({row_from, t.row_begin, target.y0}); py < last; ++py) {
        if (clip && clip->row_empty(py)) continue;
        const Interval span = row_span(t, py, right);
        const int lo = std::max(span.begin, target.x0);
        if (lo >= span.end) continue;
        SpanStart s;
        s.x = span.begin + 0.5;
        s.y = static_cast<double>(py) + 0.5;
        s.u = to_fixed(t.u.at(s.x, s.y, t.x0, t.y0), coord_limit);
        s.v = to_fixed(t.v.at(s.x, s.y, t.x0, t.y0), coord_limit);
        s.du = du;
        s.dv = dv;
        std::uint32_t* row = target.pixels + static_cast<std::ptrdiff_t>(py - target.y0) * target.pitch;
        // Columns [from, to) of the span, from where the whole span would have them.
        const auto part = [&](int from, int to) {
            if (from >= to) return;
            SpanStart p = s;
            p.first = from - span.begin;
            p.u += p.first * du;
            p.v += p.first * dv;
            fn(t, row + (from - target.x0), to - from, p);
        };
        if (!clip) {
            part(lo, span.end);
            continue;
        }
        for (const Interval& c : clip->row(py)) part(std::max(lo, c.begin), std::min(span.end, c.end));
    }
}

void add_coverage(const Triangle& t, int w, Damage& out) {
    for (int py = t.row_begin; py < std::min(t.row_end, out.height()); ++py) {
        const Interval span = row_span(t, py, w);
        out.add(py, span.begin, span.end);
    }
}

std::uint64_t new_picture_version() {
    static std::atomic<std::uint64_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

bool Triangle::Source::operator==(const Source& o) const {
    // Bit for bit: equal bits give equal pixels.
    static_assert(sizeof(RasterVertex) == 5 * 4);
    return texture == o.texture && mode == o.mode && std::memcmp(&a, &o.a, sizeof a) == 0 &&
           std::memcmp(&b, &o.b, sizeof b) == 0 && std::memcmp(&c, &o.c, sizeof c) == 0;
}

}  // namespace eng::gfx
