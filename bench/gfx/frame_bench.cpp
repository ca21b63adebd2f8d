// One 1920 x 1080 headless frame (our rasteriser): a full-screen backdrop
// sprite and textured quads through draw_geometry, as skeleton-heavy rooms
// draw them, then presented into the window. Every frame is drawn whole
// (the renderer would otherwise draw nothing of a frame like the last).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "bench/support/goal.h"
#include "bench/support/process_time.h"
#include "engine/core/log.h"
#include "engine/gfx/renderer.h"

namespace {

using eng::gfx::Renderer;

constexpr int kW = 1920;
constexpr int kH = 1080;
constexpr int kQuads = 300;

// Every frame drawn whole, textures filtered or not, in builds whose renderer
// has those choices (older ones draw every frame whole and unfiltered).
template <typename Options>
Options whole_frames(Options o, bool smooth = true) {
    if constexpr (requires { o.redraw_all; }) o.redraw_all = true;
    if constexpr (requires { o.smooth; }) o.smooth = smooth;
    return o;
}

eng::Image gradient(int w, int h) {
    eng::Image image{w, h, std::vector<std::uint8_t>(static_cast<size_t>(w) * h * 4)};
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            std::uint8_t* p = &image.rgba[(static_cast<size_t>(y) * w + x) * 4];
            p[0] = static_cast<std::uint8_t>(x * 255 / w);
            p[1] = static_cast<std::uint8_t>(y * 255 / h);
            p[2] = 128;
            p[3] = 255;
        }
    }
    return image;
}

// An atlas page of round pieces: opaque insides, soft translucent rims and
// transparent corners, as drawn furniture is.
eng::Image round_pieces(int side) {
    eng::Image image = gradient(side, side);
    const float r = static_cast<float>(side) / 2;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const float d = std::hypot(static_cast<float>(x) + 0.5f - r, static_cast<float>(y) + 0.5f - r) / r;
            const float a = std::clamp((1.0f - d) * 8.0f, 0.0f, 1.0f);
            image.rgba[(static_cast<size_t>(y) * side + x) * 4 + 3] = static_cast<std::uint8_t>(a * 255);
        }
    }
    return image;
}

// Quads spread over the frame; `angle_step` > 0 turns each one, as skeleton
// attachments usually are, which the software renderer rasterises as triangles.
struct Mesh {
    std::vector<float> vertices;
    std::vector<int> indices;
};

Mesh quads(float angle_step, float side) {
    Mesh m;
    for (int q = 0; q < kQuads; ++q) {
        const float cx = 60 + static_cast<float>((q * 137) % (kW - 120));
        const float cy = 60 + static_cast<float>((q * 89) % (kH - 120));
        const float a = angle_step * static_cast<float>(q);
        const float c = std::cos(a) * side / 2;
        const float s = std::sin(a) * side / 2;
        const float corners[4][4] = {
            {-c + s, -s - c, 0, 0}, {c + s, s - c, 1, 0}, {c - s, s + c, 1, 1}, {-c - s, -s + c, 0, 1}};
        const int base = static_cast<int>(m.vertices.size() / 8);
        for (const auto& k : corners) {
            m.vertices.insert(m.vertices.end(), {cx + k[0], cy + k[1], k[2], k[3], 1, 1, 1, 1});
        }
        m.indices.insert(m.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    return m;
}

void draw_frame(benchmark::State& state, float angle_step, bool one_call) {
    const int quad_count = static_cast<int>(state.range(0));
    const float side = static_cast<float>(state.range(1));
    eng::log::set_quiet(true);
    auto r = Renderer::create(
        whole_frames(eng::gfx::RendererOptions{.headless = true, .width = kW, .height = kH, .title = "bench"}));
    if (!r) {
        state.SkipWithError("no renderer");
        return;
    }
    r->resize_surface(kW, kH);
    r->set_view(0, 0, kW, kH);
    const int backdrop = r->create_from_image(gradient(kW, kH));
    const int page = r->create_from_image(gradient(256, 256));
    const Mesh mesh = quads(angle_step, side);
    for (auto _ : state) {
        r->begin_frame();
        r->clear(0);
        r->draw_sprite(backdrop, 0, {});
        if (one_call) {
            r->draw_geometry(page, mesh.vertices.data(), kQuads * 4, mesh.indices.data(), quad_count * 6,
                             eng::gfx::Blend::normal);
        } else {
            for (int q = 0; q < quad_count; ++q) {
                r->draw_geometry(page, mesh.vertices.data(), kQuads * 4, mesh.indices.data() + q * 6, 6,
                                 eng::gfx::Blend::normal);
            }
        }
        r->present();
    }
    state.counters["quads"] = quad_count;
    state.counters["side"] = side;
}

// A skeleton of furniture: 60 region attachments of 100 to 300 pixels, every
// third one turned, in batches of 10 (one draw_geometry call per batch).
Mesh furniture() {
    Mesh m;
    for (int q = 0; q < 60; ++q) {
        const float w = 100 + static_cast<float>((q * 53) % 201);
        const float h = 100 + static_cast<float>((q * 97) % 201);
        const float cx = 160 + static_cast<float>((q * 331) % (kW - 320));
        const float cy = 160 + static_cast<float>((q * 181) % (kH - 320));
        const float a = q % 3 == 0 ? 0.2f * static_cast<float>(q) : 0;
        const float c = std::cos(a), s = std::sin(a);
        const float local[4][4] = {
            {-w / 2, -h / 2, 0, 0}, {w / 2, -h / 2, 1, 0}, {w / 2, h / 2, 1, 1}, {-w / 2, h / 2, 0, 1}};
        const int base = static_cast<int>(m.vertices.size() / 8);
        for (const auto& k : local) {
            m.vertices.insert(m.vertices.end(),
                              {cx + k[0] * c + k[1] * s, cy - k[0] * s + k[1] * c, k[2], k[3], 1, 1, 1, 1});
        }
        m.indices.insert(m.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    return m;
}

// The furniture's frame: threads of our rasteriser (0: the default), or -1
// for the accelerated renderer over the offscreen driver's EGL (Mesa's
// llvmpipe on machines without a GPU); through the game's view (a room of
// 1024 x 576 units, so every texture is enlarged 1.875 times) or not;
// textures filtered or the nearest texel.
struct FurnitureFrame {
    std::unique_ptr<Renderer> r;
    int backdrop = -1, page = -1, vertex_count = 0;
    Mesh mesh;

    FurnitureFrame(int threads, bool room_view, bool smooth);
    void draw() {
        r->begin_frame();
        r->clear(0);
        r->draw_sprite(backdrop, 0, {});
        for (int batch = 0; batch < 6; ++batch) {
            r->draw_geometry(page, mesh.vertices.data(), vertex_count, mesh.indices.data() + batch * 60, 60,
                             eng::gfx::Blend::normal);
        }
        r->present();
    }
};

FurnitureFrame::FurnitureFrame(int threads, bool room_view, bool smooth) {
    eng::log::set_quiet(true);
    const bool accelerated = threads < 0;
    const float units = room_view ? 1024.0f / kW : 1.0f;  // room units a pixel
    r = Renderer::create(whole_frames(eng::gfx::RendererOptions{.headless = true,
                                                                .width = kW,
                                                                .height = kH,
                                                                .title = "bench",
                                                                .resizable = false,
                                                                .accelerated_headless = accelerated,
                                                                .raster_threads = std::max(threads, 0)},
                                      smooth));
    if (!r || r->accelerated() != accelerated) {
        r.reset();
        return;
    }
    r->resize_surface(kW, kH);
    const int room_w = static_cast<int>(std::lround(kW * units)), room_h = static_cast<int>(std::lround(kH * units));
    r->set_view(0, 0, static_cast<float>(room_w), static_cast<float>(room_h));
    backdrop = r->create_from_image(gradient(room_w, room_h));
    page = r->create_from_image(round_pieces(512));
    mesh = furniture();
    for (std::size_t v = 0; v < mesh.vertices.size(); v += 8) {
        mesh.vertices[v] *= units;
        mesh.vertices[v + 1] *= units;
    }
    vertex_count = static_cast<int>(mesh.vertices.size() / 8);
}

// Arguments: threads (as above), 1 through the room's view, 1 filtered.
void BM_FrameSkeletonOfFurniture(benchmark::State& state) {
    FurnitureFrame f(static_cast<int>(state.range(0)), state.range(1) != 0, state.range(2) != 0);
    if (!f.r) {
        state.SkipWithError("no such renderer");
        return;
    }
    for (auto _ : state) f.draw();
}

// The median of 200 whole frames through the room's view, filtered, on every thread.
void BM_FrameOfFurnitureGoal(benchmark::State& state) {
    FurnitureFrame f(0, true, true);
    std::vector<double> ms;
    for (auto _ : state) {
        for (int i = 0; i < 200; ++i) {
            const bench::ProcessTime time;
            f.draw();
            ms.push_back(time.wall_seconds() * 1000);
        }
    }
    std::nth_element(ms.begin(), ms.begin() + ms.size() / 2, ms.end());
    bench::report(state, "frame_ms",
                  {"a whole 1920 x 1080 frame of a backdrop and a 60-piece skeleton, headless", "ms", 8},
                  ms[ms.size() / 2]);
}
BURROW_GOAL_BENCHMARK(BM_FrameOfFurnitureGoal);

void BM_FrameAxisAlignedQuadsOneCall(benchmark::State& state) { draw_frame(state, 0, true); }
void BM_FrameRotatedQuadsOneCall(benchmark::State& state) { draw_frame(state, 0.37f, true); }
void BM_FrameRotatedQuadsOneCallEach(benchmark::State& state) { draw_frame(state, 0.37f, false); }

// Arguments: number of quads, side of a quad in pixels (0 quads: backdrop and presentation only).
BENCHMARK(BM_FrameAxisAlignedQuadsOneCall)
    ->Args({0, 0})
    ->Args({300, 48})
    ->Args({300, 96})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameRotatedQuadsOneCall)->Args({300, 48})->Args({300, 96})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameRotatedQuadsOneCallEach)->Args({300, 48})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameSkeletonOfFurniture)->ArgsProduct({{0, 1, 2, 4, -1}, {0, 1}, {1, 0}})->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
