#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>

#include "engine/core/renderer_graphics.h"
#include "engine/core/runtime.h"
#include "engine/gfx/png.h"
#include "engine/gfx/renderer.h"
#include "tests/support/reference_image.h"

namespace {

namespace fs = std::filesystem;

class obj_puppet : public eng::Instance {
    ENG_OBJECT(obj_puppet, eng::Instance)
};

// The skeleton fixture of the skeleton tests with a page of two colours:
// the body region red, the head region blue. Its atlas says the page is
// premultiplied, which it is: transparent texels are black.
struct Stage {
    std::unique_ptr<eng::gfx::Renderer> renderer = eng::gfx::Renderer::create({true, 160, 120, "test", false});
    eng::RendererGraphics graphics{*renderer};
    eng::Runtime rt{&graphics};
    fs::path dir = fs::temp_directory_path() / ("burrow-skeleton-draw-" + std::to_string(::getpid()));

    Stage() {
        const fs::path fixtures = fs::path(std::getenv("BURROW_SOURCE_DIR")) / "tests/engine/skeleton/fixtures";
        fs::create_directories(dir);
        fs::copy_file(fixtures / "parts.json", dir / "parts.json", fs::copy_options::overwrite_existing);
        fs::copy_file(fixtures / "parts.atlas", dir / "parts.atlas", fs::copy_options::overwrite_existing);
        eng::Image page{64, 32, std::vector<std::uint8_t>(64 * 32 * 4, 0)};
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 64; ++x) {
                auto* p = &page.rgba[static_cast<std::size_t>((y * 64 + x) * 4)];
                const bool body = x < 32 && y < 16, head = x >= 32 && x < 40 && y < 16;
                p[0] = body ? 220 : 0;
                p[2] = head ? 220 : 0;
                p[1] = body || head ? static_cast<std::uint8_t>(x * 3) : 0;  // a gradient shows orientation
                p[3] = body || head ? 255 : 0;
            }
        eng::gfx::write_png(page, (dir / "parts.png").string());
        rt.add_room({"rm_stage", false, 160, 120, {}, {}});
        rt.view() = eng::View{0, 0, 160, 120, 160, 120};
        rt.start(0);
    }
    ~Stage() {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    // The picture of a step with the sprite drawn at (x, y); the puppet that drew it is gone after.
    eng::Image shot_of(int sprite, double x, double y) {
        auto& puppet = rt.create<obj_puppet>(x, y);
        puppet.sprite_index = sprite;
        rt.step();
        eng::Image picture = renderer->read_window_pixels();
        puppet.destroy();
        rt.step();
        return picture;
    }
    int load(const std::string& json = "parts.json") {
        return graphics.load_skeleton(json, [this](const std::string& rel) -> std::optional<std::string> {
            return fs::exists(dir / rel) ? std::optional<std::string>((dir / rel).string()) : std::nullopt;
        });
    }
};

TEST(SkeletonDrawing, PoseOfTwoTracksAtGivenFrames) {
    Stage s;
    const int sprite = s.load();
    ASSERT_GE(sprite, 0);
    auto& puppet = s.rt.create<obj_puppet>(60, 80);
    puppet.sprite_index = sprite;
    puppet.image_xscale = puppet.image_yscale = 2;
    puppet.image_speed = 0;  // the frames below are set by hand
    ASSERT_TRUE(puppet.skeleton_animation_set("move", 0, true));
    ASSERT_TRUE(puppet.skeleton_animation_set("wave", 1, true));
    puppet.skeleton_animation_set_frame(0, 12);
    puppet.skeleton_animation_set_frame(1, 20);
    s.rt.step();
    EXPECT_TRUE(testing_support::matches_reference_png(s.renderer->read_window_pixels(),
                                                       "tests/engine/core/reference/skeleton_two_tracks.png"));
    // Freeing the sprite frees its page.
    const int live = s.graphics.live_textures();
    puppet.sprite_index = eng::no_sprite;
    s.graphics.free_sprite(sprite);
    EXPECT_EQ(s.graphics.live_textures(), live - 1);
}

// Tint black: colour = picture * light + (1 - picture) * dark. A grey picture
// (128) with a white light and a red dark gives (255, 128, 128); where the
// picture is white the dark tint adds nothing.
TEST(SkeletonDrawing, TwoColourTintLightensTheDarkParts) {
    Stage s;
    std::ofstream(s.dir / "tint.json") << R"({"bones": [{"name": "root"}],
        "slots": [{"name": "grey", "bone": "root", "attachment": "grey", "dark": "ff0000"},
                  {"name": "white", "bone": "root", "attachment": "white", "dark": "ff0000"}],
        "skins": [{"name": "default", "attachments": {"grey": {"grey": {"x": -20, "width": 20, "height": 20}},
                                                       "white": {"white": {"x": 20, "width": 20, "height": 20}}}}]})";
    std::ofstream(s.dir / "tint.atlas")
        << "tint.png\nsize: 8, 4\ngrey\n  bounds: 0, 0, 4, 4\nwhite\n  bounds: 4, 0, 4, 4\n";
    eng::Image page{8, 4, std::vector<std::uint8_t>(8 * 4 * 4, 255)};
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            for (int k = 0; k < 3; ++k) page.rgba[static_cast<std::size_t>((y * 8 + x) * 4 + k)] = 128;
    eng::gfx::write_png(page, (s.dir / "tint.png").string());
    const int sprite = s.load("tint.json");
    ASSERT_GE(sprite, 0);
    const eng::Image shot = s.shot_of(sprite, 80, 60);
    const auto pixel = [&](int x, int y, int k) {
        return int(shot.rgba[static_cast<std::size_t>((y * shot.width + x) * 4 + k)]);
    };
    EXPECT_NEAR(pixel(60, 60, 0), 255, 1);
    EXPECT_NEAR(pixel(60, 60, 1), 128, 1);
    EXPECT_NEAR(pixel(60, 60, 2), 128, 1);
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(pixel(100, 60, k), 255, 1) << k;
    // Freeing the sprite frees the turned-over pages too.
    const int live = s.graphics.live_textures();
    s.graphics.free_sprite(sprite);
    EXPECT_EQ(s.graphics.live_textures(), live - 2);
}

// A page exported with premultiplied alpha draws as the same page with
// straight alpha: half-transparent red over black is half red either way, not
// the quarter red of colours multiplied by their alpha twice.
TEST(SkeletonDrawing, APremultipliedPageDrawsLikeItsStraightForm) {
    Stage s;
    std::ofstream(s.dir / "glass.json") << R"({"bones": [{"name": "root"}],
        "slots": [{"name": "pane", "bone": "root", "attachment": "pane"}],
        "skins": [{"name": "default", "attachments": {"pane": {"pane": {"width": 40, "height": 40}}}}]})";
    const auto shot = [&](bool premultiplied) {
        std::ofstream(s.dir / "glass.atlas")
            << "glass.png\nsize: 4, 4\npma: " << (premultiplied ? "true" : "false") << "\npane\n  bounds: 0, 0, 4, 4\n";
        eng::Image page{4, 4, {}};
        for (int i = 0; i < 16; ++i) {
            const std::uint8_t red = premultiplied ? 128 : 255;
            page.rgba.insert(page.rgba.end(), {red, 0, 0, 128});
        }
        eng::gfx::write_png(page, (s.dir / "glass.png").string());
        const int sprite = s.load("glass.json");
        EXPECT_GE(sprite, 0);
        const eng::Image picture = s.shot_of(sprite, 80, 60);
        const std::uint8_t* p = &picture.rgba[static_cast<std::size_t>((60 * picture.width + 80) * 4)];
        return std::array<int, 3>{p[0], p[1], p[2]};
    };
    const auto straight = shot(false);
    EXPECT_NEAR(straight[0], 128, 2);
    const auto premultiplied = shot(true);
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(premultiplied[k], straight[k], 1) << k;
}

}  // namespace

namespace {

class obj_track_listener : public eng::Instance {
    ENG_OBJECT(obj_track_listener, eng::Instance)
public:
    std::vector<std::pair<std::int64_t, int>> track_ends;  // step, track
    std::vector<std::int64_t> main_ends;
    void on_animation_end() override { main_ends.push_back(runtime().step_number()); }
    void on_track_end(int track) override {
        track_ends.push_back({runtime().step_number(), track});
        // A new one-shot animation on another track does not hide that track's end in the same step.
        if (track == 1) skeleton_animation_set("move", 2, false);
    }
};

// Every track reports its own end: a one-shot once, a loop once a lap; the
// main track's end is also the animation end event, which comes first.
TEST(SkeletonTracks, EachTrackReportsItsEnd) {
    Stage s;
    const int sprite = s.load();
    ASSERT_GE(sprite, 0);
    auto& l = s.rt.create<obj_track_listener>(60, 80);
    l.sprite_index = sprite;
    ASSERT_TRUE(l.skeleton_animation_set("wave", 0, true));   // 2 s: laps end at steps 60, 120
    ASSERT_TRUE(l.skeleton_animation_set("move", 1, false));  // 1 s: ends once, at step 30
    ASSERT_TRUE(l.skeleton_animation_set("move", 2, false));
    for (int i = 0; i < 120; ++i) s.rt.step();
    EXPECT_EQ(l.main_ends, (std::vector<std::int64_t>{60, 120}));
    // Track 2 ended at 30 with track 1 and started again from the handler, ending at 60.
    EXPECT_EQ(l.track_ends, (std::vector<std::pair<std::int64_t, int>>{{30, 1}, {30, 2}, {60, 0}, {60, 2}, {120, 0}}));
}

}  // namespace
