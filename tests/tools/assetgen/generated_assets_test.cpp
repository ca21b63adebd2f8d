// The asset folder as a whole: every file the game names exists with the
// size and content that the game's tables expect.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "tests/tools/assetgen/ogg_reader.h"
#include "tools/assetgen/art/house_layout.h"
#include "tools/assetgen/catalog.h"
#include "tools/assetgen/paint/canvas.h"

namespace {

using namespace assetgen;

const OutFiles& generated() {
    static const OutFiles files = run_jobs(all_jobs());
    return files;
}

const std::string& bytes_of(const std::string& path) {
    static const std::string none;
    for (const OutFile& f : generated())
        if (f.path == path) return f.bytes;
    ADD_FAILURE() << "not generated: " << path;
    return none;
}

std::pair<int, int> png_size(const std::string& bytes) {
    auto be32 = [&](std::size_t at) {
        return int((unsigned char)bytes[at]) << 24 | int((unsigned char)bytes[at + 1]) << 16 |
               int((unsigned char)bytes[at + 2]) << 8 | int((unsigned char)bytes[at + 3]);
    };
    if (bytes.size() < 24 || bytes.compare(1, 3, "PNG") != 0) return {0, 0};
    return {be32(16), be32(20)};
}

struct Picture {
    const char* path;
    int width, height;  // 0: any size
};

class RequiredPictures : public ::testing::TestWithParam<Picture> {};

TEST_P(RequiredPictures, ExistWithTheirSize) {
    const auto [w, h] = png_size(bytes_of(GetParam().path));
    EXPECT_GT(w, 0) << GetParam().path;
    if (GetParam().width) {
        EXPECT_EQ(w, GetParam().width);
        EXPECT_EQ(h, GetParam().height);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, RequiredPictures,
    ::testing::Values(Picture{"burrow_land/home/house.png", 1440, 800},
                      Picture{"burrow_land/home/kitchen_bg_cover.png", 1024, 575},
                      Picture{"burrow_land/home/gym_bg_cover.png", 1024, 575},
                      Picture{"burrow_land/home/garage_bg_cover.png", 1024, 575},
                      Picture{"burrow_land/home/attic_bg_cover.png", 1024, 575},
                      Picture{"burrow_land/home/room_bg.png", 0, 0}, Picture{"burrow_land/home/coming_soon.png", 0, 0},
                      Picture{"burrow_land/home/coming_soon_anim.png", 0, 0},
                      Picture{"burrow_land/prompt/anim_help_hand.png", 0, 0}, Picture{"builtin/spr_new.png", 0, 0},
                      Picture{"builtin/spr_gear.png", 0, 0}, Picture{"builtin/spr_mask_scr.png", 1, 1},
                      Picture{"builtin/skeleton_fake.png", 0, 0}, Picture{"builtin/spr_btnBack.png", 0, 0},
                      Picture{"builtin/spr_btn_close.png", 0, 0}, Picture{"builtin/spr_btnSound_strip2.png", 176, 88},
                      Picture{"builtin/spr_btnMusic_strip2.png", 176, 88}, Picture{"builtin/spr_btnParental.png", 0, 0},
                      Picture{"builtin/spr_logo_strip30.png", 30 * 256, 256}, Picture{"menu/spr_btn_small.png", 0, 0},
                      Picture{"UI/dlg/spr_base_dlg7_7.png", 0, 0}, Picture{"UI/dlg/btn_l_size.png", 0, 0},
                      Picture{"UI/dlg/spr_dlg5_6.png", 0, 0}, Picture{"UI/dlg/spr_pic_dlg7_7.png", 0, 0},
                      Picture{"UI/spr_dlg_base.png", 0, 0}, Picture{"background/bg_parental.png", 1440, 800}),
    [](const auto& info) {
        std::string name = info.param.path;
        std::replace_if(name.begin(), name.end(), [](char c) { return !std::isalnum((unsigned char)c); }, '_');
        return name;
    });

std::uint8_t alpha_at(const Canvas& c, int x, int y) {
    cairo_surface_flush(c.surface());
    const unsigned char* row = cairo_image_surface_get_data(c.surface()) + y * cairo_image_surface_get_stride(c.surface());
    return row[x * 4 + 3];  // ARGB32 in native byte order: alpha is the high byte
}

TEST(House, OpeningsAreSeeThroughAndFramedWhereTheTableSaysSo) {
    const Canvas house_png = Canvas::from_png(bytes_of("burrow_land/home/house.png"));
    for (const house::Opening& o : house::kOpenings) {
        const house::Rect r = house::opening_rect(o);
        const int cx = int(r.x + r.w / 2), cy = int(r.y + r.h / 2);
        EXPECT_EQ(alpha_at(house_png, cx, cy), 0) << o.name;
        EXPECT_EQ(alpha_at(house_png, int(r.x + 15), int(r.y + 30)), 0) << o.name;  // below the inner shadow
        EXPECT_EQ(alpha_at(house_png, int(r.x + r.w - 15), int(r.y + r.h - 15)), 0) << o.name;
        // The frame around the opening hides the cover's edge.
        EXPECT_EQ(alpha_at(house_png, cx, int(r.y + 2)), 255) << o.name;
        EXPECT_EQ(alpha_at(house_png, int(r.x + 2), cy), 255) << o.name;
        EXPECT_EQ(alpha_at(house_png, int(r.x + r.w - 2), cy), 255) << o.name;
    }
    EXPECT_EQ(alpha_at(house_png, 10, 10), 255);  // the sky is painted, nothing shows through
}

nlohmann::json skeleton(const std::string& path) { return nlohmann::json::parse(bytes_of(path)); }

double duration(const nlohmann::json& animation) {
    double end = 0;
    for (const auto& group : {"bones", "slots"})
        if (animation.contains(group))
            for (const auto& [name, timelines] : animation[group].items())
                for (const auto& [kind, keys] : timelines.items())
                    for (const auto& key : keys) end = std::max(end, key.value("time", 0.0));
    return end;
}

TEST(ComingSoonSign, IdleLoopsForAtLeast140FramesAndActionExists) {
    const auto json = skeleton("burrow_land/home/coming_soon_anim.json");
    const auto& idle = json["animations"]["idle"];
    EXPECT_GE(duration(idle) * 30, 140.0);
    for (const auto& [bone, timelines] : idle["bones"].items())
        for (const auto& [kind, keys] : timelines.items()) {
            auto first = keys.front(), last = keys.back();
            first.erase("time"), first.erase("curve"), last.erase("time"), last.erase("curve");
            EXPECT_EQ(first, last) << bone << " " << kind << " does not loop";
        }
    EXPECT_GT(duration(json["animations"]["action"]), 0.5);
    EXPECT_EQ(bytes_of("burrow_land/home/coming_soon_anim.atlas").substr(0, 20), "coming_soon_anim.png");
}

TEST(HintHand, HasTheTapAndTheThreeDragPhases) {
    const auto json = skeleton("burrow_land/prompt/anim_help_hand.json");
    for (const char* name : {"action_0", "action_2_0", "action_2_1", "action_2_2"})
        EXPECT_GT(duration(json["animations"][name]), 0.2) << name;
}

struct Sound {
    const char* path;
    double min_seconds;
};

class RequiredSounds : public ::testing::TestWithParam<Sound> {};

TEST_P(RequiredSounds, DecodeAndLastLongEnough) {
    const assetgen_test::Decoded decoded = assetgen_test::decode_ogg(bytes_of(GetParam().path));
    ASSERT_GT(decoded.rate, 0) << GetParam().path;
    EXPECT_GE(double(decoded.samples.size()) / decoded.rate, GetParam().min_seconds);
}

INSTANTIATE_TEST_SUITE_P(Files, RequiredSounds,
                         ::testing::Values(Sound{"menu/snd_menu_bg.ogg", 30.0}, Sound{"menu/snd_click.ogg", 0.02},
                                           Sound{"misc/sound/pylka_i_molotok2.ogg", 1.0},
                                           Sound{"builtin/snd_logo.ogg", 0.5}, Sound{"builtin/menu_snd.ogg", 10.0},
                                           Sound{"builtin/actions_snd.ogg", 10.0}),
                         [](const auto& info) {
                             std::string name = info.param.path;
                             std::replace_if(name.begin(), name.end(), [](char c) { return !std::isalnum((unsigned char)c); }, '_');
                             return name;
                         });

TEST(Generator, GivesTheSameBytesWhateverTheNumberOfThreads) {
    const OutFiles single = run_jobs(all_jobs(), 1);
    ASSERT_EQ(single.size(), generated().size());
    for (std::size_t i = 0; i < single.size(); ++i) {
        EXPECT_EQ(single[i].path, generated()[i].path);
        EXPECT_TRUE(single[i].bytes == generated()[i].bytes) << single[i].path;
    }
}

}  // namespace
