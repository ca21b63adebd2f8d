#include "engine/gfx/raster.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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
#if defined(__SSE2__)
    // The four products in 16-bit lanes at once, rounded as div255 rounds (no sum exceeds a lane).
    const __m128i zero = _mm_setzero_si128();
    const __m128i a = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(p)), zero);
    const __m128i b = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(m)), zero);
    const __m128i x = _mm_add_epi16(_mm_mullo_epi16(a, b), _mm_set1_epi16(128));
    const __m128i q = _mm_srli_epi16(_mm_add_epi16(x, _mm_srli_epi16(x, 8)), 8);
    return static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(q, q)));
#else
    return pack(div255(channel(p, 24) * channel(m, 24)), div255(channel(p, 16) * channel(m, 16)),
                div255(channel(p, 8) * channel(m, 8)), div255(channel(p, 0) * channel(m, 0)));
#endif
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

// The weights of a bilinear mix as whole vectors, so that a pixel loads them
// rather than spreading a number over the lanes: by the weight w of the
// other row, w in every lane; of the other column, 256 - w in the lanes of
// the left texel and w in those of the right.
struct MixWeights {
    Lanes rows[256], columns[256];
    MixWeights() {
        for (std::uint16_t w = 0; w < 256; ++w) {
            const auto rest = static_cast<std::uint16_t>(256 - w);
            rows[w] = Lanes{w, w, w, w, w, w, w, w};
            columns[w] = Lanes{rest, rest, rest, rest, w, w, w, w};
        }
    }
};
const MixWeights mix_weights;

// Two pairs of texels side by side, a row above the other (each pair's left
// texel in its low half), mixed by the weight wy of the lower row: the
// channels of the left pair in lanes 0-3, of the right in 4-7, rounded.
// t * (256 - wy) + b * wy, as t * 256 + (b - t) * wy: the lanes wrap on the
// way, but the sum (at most 255 * 256 + 128) fits them.
[[gnu::always_inline]] inline Lanes mix_rows(std::uint64_t top, std::uint64_t bottom, std::uint32_t wy) {
#if defined(__SSE2__)
    // The same sums in the instructions they need: the compiler's own
    // widening of bytes to lanes takes three times as many.
    const __m128i zero = _mm_setzero_si128();
    const __m128i t = _mm_unpacklo_epi8(_mm_cvtsi64_si128(static_cast<long long>(top)), zero);
    const __m128i b = _mm_unpacklo_epi8(_mm_cvtsi64_si128(static_cast<long long>(bottom)), zero);
    const __m128i rows = reinterpret_cast<__m128i>(mix_weights.rows[wy]);
    return reinterpret_cast<Lanes>(
        _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(_mm_slli_epi16(t, 8), _mm_mullo_epi16(_mm_sub_epi16(b, t), rows)),
                                     _mm_set1_epi16(128)),
                       8));
#else
    Bytes t8, b8;
    std::memcpy(&t8, &top, sizeof t8);
    std::memcpy(&b8, &bottom, sizeof b8);
    const Lanes t = __builtin_convertvector(t8, Lanes), b = __builtin_convertvector(b8, Lanes);
    return ((t << 8) + (b - t) * mix_weights.rows[wy] + 128) >> 8;
#endif
}

// Lanes of at most 255 as bytes: lanes 0-3 give the low word, 4-7 the high one.
[[gnu::always_inline]] inline std::uint64_t bytes_of(Lanes v) {
#if defined(__SSE2__)
    const __m128i m = reinterpret_cast<__m128i>(v);
    return static_cast<std::uint64_t>(_mm_cvtsi128_si64(_mm_packus_epi16(m, m)));
#else
    const Bytes out = __builtin_convertvector(v, Bytes);
    std::uint64_t p;
    std::memcpy(&p, &out, sizeof p);
    return p;
#endif
}

// A mixed pair of columns (mix_rows) mixed by the weight wx of the right one, rounded.
[[gnu::always_inline]] inline std::uint32_t mix_columns(Lanes v, std::uint32_t wx) {
    const Lanes h = v * mix_weights.columns[wx];
    return static_cast<std::uint32_t>(bytes_of((h + __builtin_shufflevector(h, h, 4, 5, 6, 7, 0, 1, 2, 3) + 128) >> 8));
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
    return mix_columns(mix_rows(top, bottom, wy), wx);
}

constexpr bool transparent_has_no_effect(RasterBlend m) { return m == RasterBlend::blend || m == RasterBlend::add; }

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
        return bilerp<transparent_has_no_effect(M)>(pair(r0[x0], r0[x1]), pair(r1[x0], r1[x1]), weight(u), weight(v));
    };
    part(0, lo, clamped);
    constexpr std::int64_t texel = std::int64_t{1} << 32;
    if (s.dv == 0 && hi - lo >= 8 && s.du >= -texel && s.du <= texel) {
        // Upright and magnified: every pixel mixes the same two rows by the
        // same weight, and each pair of columns serves a pixel or more. The
        // rows are mixed once a column, then each pixel mixes two of those.
        const std::uint32_t* top = texels + corner(s.v) * tw;
        const std::uint32_t wy = weight(s.v);
        const int a = corner(s.u + s.du * lo), b = corner(s.u + s.du * (hi - 1));
        const int first = std::min(a, b), columns = std::max(a, b) + 2 - first;
        thread_local std::vector<Lanes> lanes;
        thread_local std::vector<std::uint32_t> bytes;
        // Two columns at a time, and room for a second of the last.
        lanes.resize(static_cast<std::size_t>(columns) / 2 + 1);
        bytes.resize(static_cast<std::size_t>(columns) + 2);
        for (int c = 0; c < columns; c += 2) {
            const std::uint32_t* at = top + first + c;
            const Lanes v = c + 1 < columns ? mix_rows(pair_at(at), pair_at(at + tw), wy)
                                            : mix_rows(pair(at[0], at[0]), pair(at[tw], at[tw]), wy);
            lanes[static_cast<std::size_t>(c / 2)] = v;
            const std::uint64_t two = bytes_of(v);
            std::memcpy(&bytes[static_cast<std::size_t>(c)], &two, sizeof two);
        }
        part(lo, hi, [&](std::int64_t u, std::int64_t) {
            const int x = corner(u) - first;
            std::uint64_t two;
            std::memcpy(&two, &bytes[static_cast<std::size_t>(x)], sizeof two);
            if (transparent_has_no_effect(M) && (two & 0xFF000000FF000000u) == 0) return 0u;
            if (static_cast<std::uint32_t>(two) == static_cast<std::uint32_t>(two >> 32))
                return static_cast<std::uint32_t>(two);
            // Columns x and x + 1 as one pair of lanes.
            Lanes v;
            std::memcpy(&v, reinterpret_cast<const std::uint64_t*>(lanes.data()) + x, sizeof v);
            return mix_columns(v, weight(u));
        });
    } else if (s.dv == 0 && lo < hi) {
        // Upright: the whole span mixes the same two rows by the same weight.
        const std::uint32_t* row = texels + corner(s.v) * tw;
        const std::uint32_t wy = weight(s.v);
        part(lo, hi, [&](std::int64_t u, std::int64_t) {
            const std::uint32_t* p = row + corner(u);
            return bilerp<transparent_has_no_effect(M)>(pair_at(p), pair_at(p + tw), weight(u), wy);
        });
    } else {
        part(lo, hi, [&](std::int64_t u, std::int64_t v) {
            const std::uint32_t* p = texels + corner(v) * tw + corner(u);
            return bilerp<transparent_has_no_effect(M)>(pair_at(p), pair_at(p + tw), weight(u), weight(v));
        });
    }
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

using Box = AlphaTiles::Box;
using TexelBox = Triangle::TexelBox;

// The squares of alpha_tiles that a set-up triangle may sample inside a target
// w wide: under the box of the texel coordinates at the corners of its box
// within the target, with a texel to spare for rounding and filtering, and
// edges for coordinates beyond the texture. Empty when it lies beyond the target.
Box sampled_tiles(const Triangle& t, const RasterVertex* p[3], const PixelImage& texture, int w) {
    const double x0 = std::max(0.0f, std::min({p[0]->x, p[1]->x, p[2]->x}));
    const double x1 = std::min(static_cast<float>(w), std::max({p[0]->x, p[1]->x, p[2]->x}));
    if (x0 >= x1) return {};
    double u0 = INFINITY, u1 = -INFINITY, v0 = INFINITY, v1 = -INFINITY;
    for (const double x : {x0, x1}) {
        for (const double y : {static_cast<double>(t.row_begin), static_cast<double>(t.row_end)}) {
            const double u = t.u.at(x, y, t.x0, t.y0), v = t.v.at(x, y, t.x0, t.y0);
            u0 = std::min(u0, u), u1 = std::max(u1, u), v0 = std::min(v0, v), v1 = std::max(v1, v);
        }
    }
    const auto texel = [](double c, int size) { return static_cast<int>(std::clamp(std::floor(c), 0.0, size - 1.0)); };
    return {texel(u0 - 1, texture.w) / alpha_tile, texel(v0 - 1, texture.h) / alpha_tile,
            texel(u1 + 1, texture.w) / alpha_tile + 1, texel(v1 + 1, texture.h) / alpha_tile + 1};
}

// Whether the triangle's texel coordinates are small enough, and change
// slowly enough, that the fixed-point sums of its spans never clamp: then
// its samples lie where its planes say, and boxes of texels can be trusted.
bool samples_where_planes_say(const Triangle& t, const RasterVertex* p[3], const PixelImage& texture) {
    const double steps = step_limit / 4, coords = coord_limit / 4;
    for (const Triangle::Plane* plane : {&t.u, &t.v}) {
        if (!(std::abs(plane->dx) < steps && std::abs(plane->dy) < steps)) return false;
    }
    for (int i = 0; i < 3; ++i) {
        if (!(std::abs(p[i]->u * texture.w) < coords && std::abs(p[i]->v * texture.h) < coords)) return false;
    }
    return true;
}

// The texel coordinates that sample squares of the box alone (bilinear or
// nearest, a texel to spare), `inner`: or whose samples mix only texels of
// the box; a side on the texture's edge reaches beyond it, where samples are clamped to the edge.
TexelBox texels_of(const Box& b, const AlphaTiles& tiles, const PixelImage& texture, bool inner) {
    TexelBox out;
    const double x0 = b.x0 * alpha_tile, y0 = b.y0 * alpha_tile;
    const double x1 = std::min(b.x1 * alpha_tile, texture.w), y1 = std::min(b.y1 * alpha_tile, texture.h);
    // A sample at c mixes the texels floor(c - 0.5) and the next (nearest: floor(c)).
    const double in_low = inner ? 1 : -2, in_high = inner ? -1.5 : 2;
    if (b.x0 > 0) out.u0 = x0 + in_low;
    if (b.x1 < tiles.columns()) out.u1 = x1 + in_high;
    if (b.y0 > 0) out.v0 = y0 + in_low;
    if (b.y1 < tiles.rows()) out.v1 = y1 + in_high;
    return out;
}

// Sets what the triangle's pixels show and replace; false when it changes no
// pixel at all (blending or adding transparent texels only).
bool find_showing_and_opaque(Triangle& t, const RasterVertex* p[3], const PixelImage& texture, int w) {
    if (t.mode == RasterBlend::copy) {
        t.replaces = Triangle::Replaces::everything;
        return true;
    }
    const AlphaTiles& tiles = texture.alpha_tiles;
    if (!transparent_has_no_effect(t.mode) || tiles.empty()) return true;
    const Box sampled = sampled_tiles(t, p, texture, w);
    const Box showing = tiles.showing_within(sampled);
    if (showing.empty()) return false;
    if (!samples_where_planes_say(t, p, texture)) return true;
    t.columns_per_u = t.u.dx == 0 ? 0 : 1 / t.u.dx;
    t.columns_per_v = t.v.dx == 0 ? 0 : 1 / t.v.dx;
    if (showing != sampled) {
        t.trims = true;
        t.shows = texels_of(showing, tiles, texture, false);
    }
    // Opaque texels at full alpha, blended, replace what lies under them.
    const bool full_alpha =
        t.tint == Triangle::Tint::none || (t.tint == Triangle::Tint::constant && (t.colour >> 24) == 255);
    if (t.mode != RasterBlend::blend || !full_alpha) return true;
    const Box opaque = tiles.opaque_within(showing);
    if (opaque.empty()) return true;
    t.replaces = opaque == sampled ? Triangle::Replaces::everything : Triangle::Replaces::in_box;
    t.opaque = texels_of(opaque, tiles, texture, true);
    return true;
}

// The pixel centres [lo, hi] of row centre yc whose texel coordinates lie in the box (none when lo > hi).
struct Centres {
    double lo, hi;
};
Centres centres_in(const Triangle& t, const TexelBox& box, double yc) {
    Centres c{-TexelBox::far, TexelBox::far};
    const auto limit = [&](const Triangle::Plane& plane, double per_column, double from, double to) {
        const double at0 = plane.at(0, yc, t.x0, t.y0);  // at the centre x = 0
        if (per_column == 0) {
            if (!(at0 >= from && at0 <= to)) c = {TexelBox::far, -TexelBox::far};
            return;
        }
        double a = (from - at0) * per_column, b = (to - at0) * per_column;
        if (a > b) std::swap(a, b);
        c.lo = std::max(c.lo, a);
        c.hi = std::min(c.hi, b);
    };
    limit(t.u, t.columns_per_u, box.u0, box.u1);
    limit(t.v, t.columns_per_v, box.v0, box.v1);
    return c;
}

int column_at(double x) { return static_cast<int>(floor_to_int(std::clamp(x, -1e9, 1e9))); }

Interval intersect(Interval a, Interval b) { return {std::max(a.begin, b.begin), std::min(a.end, b.end)}; }

}  // namespace

void find_alpha_tiles(PixelImage& image) {
    AlphaTiles& tiles = image.alpha_tiles;
    const int columns = (image.w + alpha_tile - 1) / alpha_tile, rows = (image.h + alpha_tile - 1) / alpha_tile;
    std::vector<std::uint8_t> highest(static_cast<std::size_t>(columns) * rows, 0);
    std::vector<std::uint8_t> lowest(highest.size(), 255);
    for (int y = 0; y < image.h; ++y) {
        const std::size_t first = static_cast<std::size_t>(y / alpha_tile) * columns;
        const std::uint32_t* row = &image.pixels[static_cast<std::size_t>(y) * image.w];
        for (int x = 0; x < image.w; ++x) {
            const auto a = static_cast<std::uint8_t>(row[x] >> 24);
            const std::size_t i = first + static_cast<std::size_t>(x / alpha_tile);
            highest[i] = std::max(highest[i], a);
            lowest[i] = std::min(lowest[i], a);
        }
    }
    tiles.columns_ = columns;
    tiles.rows_ = rows;
    const std::size_t stride = static_cast<std::size_t>(columns) + 1;
    tiles.showing_.assign(stride * (rows + 1), 0);
    tiles.not_opaque_.assign(stride * (rows + 1), 0);
    for (int y = 0; y < rows; ++y) {
        std::uint32_t showing = 0, not_opaque = 0;  // along the row so far
        for (int x = 0; x < columns; ++x) {
            const std::size_t i = static_cast<std::size_t>(y) * columns + x, below = (y + 1) * stride + x + 1;
            showing += highest[i] != 0;
            not_opaque += lowest[i] != 255;
            tiles.showing_[below] = tiles.showing_[below - stride] + showing;
            tiles.not_opaque_[below] = tiles.not_opaque_[below - stride] + not_opaque;
        }
    }
}

AlphaTiles::Box AlphaTiles::showing_within(Box b) const {
    if (b.empty() || count(showing, b) == 0) return {};
    while (count(showing, {b.x0, b.y0, b.x1, b.y0 + 1}) == 0) ++b.y0;
    while (count(showing, {b.x0, b.y1 - 1, b.x1, b.y1}) == 0) --b.y1;
    while (count(showing, {b.x0, b.y0, b.x0 + 1, b.y1}) == 0) ++b.x0;
    while (count(showing, {b.x1 - 1, b.y0, b.x1, b.y1}) == 0) --b.x1;
    return b;
}

AlphaTiles::Box AlphaTiles::opaque_within(Box b) const {
    // The side with the most squares not opaque goes, until none is left.
    while (!b.empty() && count(not_opaque, b) != 0) {
        const std::uint32_t top = count(not_opaque, {b.x0, b.y0, b.x1, b.y0 + 1});
        const std::uint32_t bottom = count(not_opaque, {b.x0, b.y1 - 1, b.x1, b.y1});
        const std::uint32_t left = count(not_opaque, {b.x0, b.y0, b.x0 + 1, b.y1});
        const std::uint32_t right = count(not_opaque, {b.x1 - 1, b.y0, b.x1, b.y1});
        const std::uint32_t most = std::max({top, bottom, left, right});
        if (top == most)
            ++b.y0;
        else if (bottom == most)
            --b.y1;
        else if (left == most)
            ++b.x0;
        else
            --b.x1;
    }
    return b.empty() ? Box{} : b;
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
    if (out.tint == Tint::solid) {
        // One colour: it changes nothing, or it replaces everything when opaque, or neither.
        const std::uint32_t alpha = out.colour >> 24;
        if (blends && alpha == 0) return false;
        if (mode == RasterBlend::copy || (mode == RasterBlend::blend && alpha == 255))
            out.replaces = Triangle::Replaces::everything;
        return true;
    }
    return find_showing_and_opaque(out, p, texture, w);
}

Interval row_span(const Triangle& t, int py, int w) {
    const float yc = static_cast<float>(py) + 0.5f;
    const float xl = edge_x(t.x0, t.y0, t.slope02, yc);
    const float xs = yc < t.y1 ? edge_x(t.x0, t.y0, t.slope01, yc) : edge_x(t.x1, t.y1, t.slope12, yc);
    return {first_centre_at(std::min(xl, xs), 0, w), first_centre_at(std::max(xl, xs), 0, w)};
}

Interval changing_within(const Triangle& t, Interval span, int py) {
    if (!t.trims || span.begin >= span.end) return span;
    // A pixel to spare on each side for rounding.
    const Centres c = centres_in(t, t.shows, py + 0.5);
    return intersect(span, {column_at(c.lo - 0.5) - 1, column_at(c.hi - 0.5) + 2});
}

Interval changing_span(const Triangle& t, int py, int w) { return changing_within(t, row_span(t, py, w), py); }

Interval replacing_within(const Triangle& t, Interval span, int py) {
    if (t.replaces == Triangle::Replaces::nothing) return {};
    if (t.replaces == Triangle::Replaces::everything || span.begin >= span.end) return span;
    const Centres c = centres_in(t, t.opaque, py + 0.5);
    return intersect(span, {column_at(c.lo - 0.5) + 2, column_at(c.hi - 0.5) - 1});
}

void draw_rows(const Triangle& t, const PixelView& target, int row_from, int row_to, const Damage* clip,
               const RowPlan* plan) {
    const SpanFn fn = span_for(t.mode, t.tint);
    const int first = std::max({row_from, t.row_begin, target.y0});
    const int last = std::min({row_to, t.row_end, target.y0 + target.h});
    const int right = target.x0 + target.w;
    const std::int64_t du = to_fixed(t.u.dx, step_limit), dv = to_fixed(t.v.dx, step_limit);
    for (int py = first; py < last; ++py) {
        if (clip && clip->row_empty(py)) continue;
        const RowPlan* known = plan ? &plan[py - row_from] : nullptr;
        if (known && known->changing.begin >= known->changing.end) continue;
        const Interval span = known ? known->span : row_span(t, py, right);
        Interval reach{std::max(span.begin, target.x0), span.end};
        if (clip) reach = intersect(reach, {clip->row(py).front().begin, clip->row(py).back().end});
        if (reach.begin >= reach.end) continue;
        // Beyond the columns it changes, the pixels stay as they are anyway.
        const Interval changing = intersect(known ? known->changing : changing_within(t, span, py), reach);
        const int lo = changing.begin, hi = changing.end;
        if (lo >= hi) continue;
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
        const auto clipped = [&](int from, int to) {
            if (!clip) {
                part(from, to);
                return;
            }
            for (const Interval& c : clip->row(py)) part(std::max(from, c.begin), std::min(to, c.end));
        };
        const Interval h = known ? known->hidden : Interval{};
        if (h.begin >= h.end || h.end <= lo || h.begin >= hi) {
            clipped(lo, hi);
        } else {
            clipped(lo, h.begin);
            clipped(h.end, hi);
        }
    }
}

void add_coverage(const Triangle& t, int w, Damage& out) {
    for (int py = t.row_begin; py < std::min(t.row_end, out.height()); ++py) {
        const Interval span = changing_span(t, py, w);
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
