// The gym's art against the gym's table: every piece is drawn inside its
// touch rectangle and moves only on its own track, the punching bag's track
// stays empty, each box is drawn by its named slots exactly as its lifted
// picture shows it, the rounder pieces of equipment leave their corners
// clear, and every exercise shows the hamster with something.
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "game/rooms/gym/gym_layout.h"
#include "tests/tools/assetgen/line_window_check.h"
#include "tools/assetgen/art/art.h"
#include "tools/assetgen/rooms/gym/gym_art.h"
#include "tools/assetgen/rooms/gym/gym_items.h"
#include "tools/assetgen/rooms/gym/gym_jobs.h"
#include "tools/assetgen/rooms/gym/gym_pictures.h"

namespace {

using nlohmann::json;
namespace layout = game::gym;

const assetgen::spine::Skeleton& skeleton() {
    static const assetgen::spine::Skeleton s = assetgen::art::gym_skeleton();
    return s;
}

const json& gym() {
    static const json parsed = json::parse(skeleton().json_text("./"));
    return parsed;
}

struct Bounds {
    double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
};

// The piece a bone or slot belongs to: "piece_14_net" to 14, "box_3_1" to 3.
int piece_of(const std::string& name) {
    for (const char* prefix : {"piece_", "box_"})
        if (name.rfind(prefix, 0) == 0) return std::stoi(name.substr(std::string(prefix).size()));
    return -1;
}

// Every bone stands unturned at rest, so an attachment's world box is its place plus its bones' places.
std::map<std::string, Bounds> attachment_bounds_by_slot() {
    std::map<std::string, std::pair<double, double>> at;
    for (const json& bone : gym()["bones"]) {
        const auto parent = bone.contains("parent") ? at.at(bone["parent"]) : std::pair{0.0, 0.0};
        EXPECT_EQ(bone.value("rotation", 0.0), 0) << bone["name"];
        at[bone["name"]] = {parent.first + bone.value("x", 0.0), parent.second + bone.value("y", 0.0)};
    }
    std::map<std::string, std::string> bone_of;
    for (const json& slot : gym()["slots"]) bone_of[slot["name"]] = slot["bone"];
    std::map<std::string, Bounds> out;
    for (const auto& [slot, attachments] : gym()["skins"][0]["attachments"].items())
        for (const auto& [name, region] : attachments.items()) {
            const auto [bx, by] = at.at(bone_of.at(slot));
            const double cx = bx + region.value("x", 0.0), cy = by + region.value("y", 0.0);
            const double hw = region["width"].get<double>() / 2, hh = region["height"].get<double>() / 2;
            Bounds& b = out[slot];
            // Spine's y grows upwards, the table's downwards.
            b = {std::min(b.x0, cx - hw), std::min(b.y0, -cy - hh), std::max(b.x1, cx + hw), std::max(b.y1, -cy + hh)};
        }
    return out;
}

TEST(GymSkeleton, EveryPieceButThePunchingBagIsDrawnInsideItsRectangle) {
    std::map<int, double> covered;
    for (const auto& [slot, b] : attachment_bounds_by_slot()) {
        const int piece = piece_of(slot);
        ASSERT_GE(piece, 0) << slot;
        const layout::FurnitureSlot& r = layout::rectangle_bbox[std::size_t(piece)];
        EXPECT_GE(b.x0, r.left - 0.51) << slot;
        EXPECT_LE(b.x1, r.right + 0.51) << slot;
        EXPECT_GE(b.y0, r.top - 0.51) << slot;
        EXPECT_LE(b.y1, r.bottom + 0.51) << slot;
        covered[piece] =
            std::max(covered[piece], (b.x1 - b.x0) * (b.y1 - b.y0) / ((r.right - r.left) * (r.bottom - r.top)));
    }
    for (int piece = 0; piece < layout::slot_count; ++piece) {
        if (piece == layout::slot_punching_bag) {
            EXPECT_EQ(covered.count(piece), 0u);
            continue;
        }
        // And it fills most of it: a tap anywhere in the rectangle lands on the piece.
        EXPECT_GT(covered[piece], 0.5) << piece;
    }
}

TEST(GymSkeleton, EachTrackAnimatesOnlyItsOwnPieceAndTheBagsTrackHasNone) {
    std::set<std::string> expected;
    for (int i = 0; i < layout::slot_count; ++i) {
        const std::string n = std::to_string(i);
        switch (layout::rectangle_bbox[std::size_t(i)].kind) {
            case layout::SlotKind::ordinary:
                for (const char* suffix : {"_close_idle", "_open", "_open_idle", "_close"}) expected.insert(n + suffix);
                break;
            case layout::SlotKind::tap: expected.insert(n + "_open"); [[fallthrough]];
            case layout::SlotKind::inert: expected.insert(n + "_idle"); break;
            case layout::SlotKind::punching_bag: break;
        }
    }
    std::set<std::string> names;
    for (const auto& [name, a] : gym()["animations"].items()) {
        names.insert(name);
        const int track = std::stoi(name);
        for (const char* kind : {"bones", "slots"}) {
            if (!a.contains(kind)) continue;
            for (const auto& [part, timelines] : a[kind].items())
                EXPECT_EQ(piece_of(part), track) << name << " " << part;
        }
        // The boxes' slots are never keyed: lifting a box empties them, and no animation may fill them again.
        if (!a.contains("slots")) continue;
        for (const auto& [part, timelines] : a["slots"].items()) {
            EXPECT_NE(part.rfind("box_", 0), 0u) << name;
        }
    }
    EXPECT_EQ(names, expected);
}

TEST(GymBoxes, EachBoxIsDrawnByItsNamedSlotsJustAsItsLiftedPicture) {
    const auto bounds = attachment_bounds_by_slot();
    for (int slot = layout::first_box; slot <= layout::last_box; ++slot) {
        SCOPED_TRACE(slot);
        const assetgen::art::RoomRect r = assetgen::gym::box_rect(slot);
        const layout::BoxPlacement& p = layout::box_placement(slot);
        EXPECT_DOUBLE_EQ(r.cx(), assetgen::gym::kOriginX + p.dx);
        EXPECT_DOUBLE_EQ(r.cy(), assetgen::gym::kOriginY + p.dy);
        for (int i = 0; i < p.skeleton_slots; ++i)
            EXPECT_TRUE(bounds.count("box_" + std::to_string(slot) + "_" + std::to_string(i))) << i;
        EXPECT_FALSE(bounds.count("box_" + std::to_string(slot) + "_" + std::to_string(p.skeleton_slots)));
        // The skeleton in its setup pose, cut to the box, and the lifted picture: the same pixels.
        const int w = int(r.width()), h = int(r.height());
        const assetgen::Canvas placed =
            skeleton().render_setup(w, h, assetgen::gym::kOriginX - r.left, assetgen::gym::kOriginY - r.top);
        const assetgen::Canvas lifted = assetgen::art::gym_box_picture(slot);
        ASSERT_EQ(lifted.width(), w);
        ASSERT_EQ(lifted.height(), h);
        cairo_surface_flush(placed.surface());
        cairo_surface_flush(lifted.surface());
        const unsigned char* a = cairo_image_surface_get_data(placed.surface());
        const unsigned char* b = cairo_image_surface_get_data(lifted.surface());
        const int stride = cairo_image_surface_get_stride(lifted.surface());
        int far = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w * 4; ++x) far += std::abs(a[y * stride + x] - b[y * stride + x]) > 3;
        EXPECT_EQ(far, 0);
    }
}

// Within the box of what is seen of them, much of the picture is clear: a
// press there is no press on the item, so its pixel-exact mask matters.
TEST(GymItems, TheRounderPiecesOfEquipmentLeaveMuchOfTheirBoxClear) {
    for (int item = 1; item <= 5; ++item) {
        const assetgen::Canvas c =
            assetgen::art::gym_item_picture(item, 1 / layout::position_gym[std::size_t(item)].full_scale);
        cairo_surface_flush(c.surface());
        const auto* px = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(c.surface()));
        const int stride = cairo_image_surface_get_stride(c.surface()) / 4;
        auto seen = [&](int x, int y) { return (px[y * stride + x] >> 24) != 0; };
        int x0 = c.width(), y0 = c.height(), x1 = -1, y1 = -1;
        for (int y = 0; y < c.height(); ++y)
            for (int x = 0; x < c.width(); ++x)
                if (seen(x, y)) x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
        int clear = 0;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) clear += !seen(x, y);
        EXPECT_GT(double(clear) / ((x1 - x0 + 1) * (y1 - y0 + 1)), 0.15) << "item " << item;
    }
}

// The backdrop of the gym's jobs at `path`, drawn; an empty canvas when no job makes it.
assetgen::Canvas generated_backdrop(const std::string& path) {
    std::vector<assetgen::Job> jobs;
    assetgen::art::add_gym_jobs(jobs);
    for (const assetgen::Job& job : jobs)
        if (job.name == path) return assetgen::Canvas::from_png(job.make().at(0).bytes);
    ADD_FAILURE() << "no job makes " << path;
    return assetgen::Canvas(1, 1);
}

// The evening house shows the gym as it is at night: its window looks out on
// the evening sky, and nothing else of the backdrop changes.
TEST(GymBackdrop, AtNightOnlyTheWindowChangesAndItLooksOutOnTheEveningSky) {
    const std::string folder = assetgen::gym::kFolder;
    const assetgen::Canvas day = generated_backdrop(folder + "sport_bg.png");
    const assetgen::Canvas night = generated_backdrop(folder + "sport_bg_night.png");
    ASSERT_EQ(night.width(), day.width());
    ASSERT_EQ(night.height(), day.height());
    cairo_surface_flush(day.surface());
    cairo_surface_flush(night.surface());
    const auto* d = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(day.surface()));
    const auto* n = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(night.surface()));
    const int stride = cairo_image_surface_get_stride(day.surface()) / 4;
    // The window in the backdrop's pixels: its glass, and the glass with its frame around it.
    const assetgen::art::RoomRect& w = assetgen::gym::kWindow;
    const double dx = assetgen::gym::kBackdropDx, dy = assetgen::gym::kBackdropDy;
    const assetgen::art::RoomRect glass{w.left + dx + 8, w.top + dy + 8, w.right + dx - 8, w.bottom + dy - 8};
    const assetgen::art::RoomRect framed{w.left + dx - 14, w.top + dy - 14, w.right + dx + 14, w.bottom + dy + 14};
    auto channel = [](std::uint32_t px, int shift) { return double((px >> shift) & 0xff); };
    double day_light = 0, night_light = 0, night_blue = 0, night_red = 0;
    int changed_outside = 0, inside = 0;
    for (int y = 0; y < day.height(); ++y)
        for (int x = 0; x < day.width(); ++x) {
            const std::uint32_t a = d[y * stride + x], b = n[y * stride + x];
            if (!framed.contains(x, y)) {
                changed_outside += a != b;
                continue;
            }
            if (!glass.contains(x, y)) continue;
            ++inside;
            day_light += channel(a, 16) + channel(a, 8) + channel(a, 0);
            night_light += channel(b, 16) + channel(b, 8) + channel(b, 0);
            night_red += channel(b, 16);
            night_blue += channel(b, 0);
        }
    EXPECT_EQ(changed_outside, 0) << "pixels changed outside the window";
    ASSERT_GT(inside, 0);
    EXPECT_LT(night_light, day_light * 0.6) << "the sky has gone dark";
    EXPECT_GT(night_blue, night_red * 1.3) << "a blue night, not a grey day";
}

TEST(SportHamster, EveryExerciseShowsWhatTheHamsterDoesItWith) {
    const json hamster = json::parse(assetgen::art::sport_hamster().json_text("./"));
    for (int item = 0; item < assetgen::gym::kItemCount; ++item) {
        const json& a = hamster["animations"]["action_" + std::to_string(item)];
        // Something in its paws or at its feet: any slot but its face's.
        bool shown = false;
        for (const auto& [slot, timelines] : a["slots"].items()) {
            if (slot == "mouth" || slot.rfind("lid_", 0) == 0 || !timelines.contains("attachment")) continue;
            for (const json& key : timelines["attachment"]) shown |= !key["name"].is_null();
        }
        EXPECT_TRUE(shown) << item;
    }
}

// The line comes with the tap, so the exercise alone has to hold it.
TEST(GymLines, EachLineMayLastWhatItsExerciseLeavesIt) {
    line_window_check::expect_line_leaves("tablet_sport_hamster_fitball", assetgen::gym::kActionSeconds[1]);
}

}  // namespace
