// The kitchen's art against the kitchen's table: every piece is drawn inside
// its touch rectangle and moves only on its own track, every piece visibly
// opens, and the hamster's pupils stay inside its eyes wherever the game
// points them.
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <string>

#include "game/rooms/kitchen/kitchen_layout.h"
#include "tests/tools/assetgen/line_window_check.h"
#include "tools/assetgen/rooms/kitchen/kitchen.h"
#include "tools/assetgen/rooms/kitchen/kitchen_art.h"

namespace {

using nlohmann::json;
namespace layout = assetgen::kitchen;

json skeleton_json(const assetgen::spine::Skeleton& skeleton) { return json::parse(skeleton.json_text("./")); }

const json& kitchen() {
    static const json parsed = skeleton_json(assetgen::art::kitchen_skeleton());
    return parsed;
}

const json& hamster() {
    static const json parsed = skeleton_json(assetgen::art::eating_hamster());
    return parsed;
}

// A 2D affine map: world = (a x + c y + tx, b x + d y + ty).
struct Affine {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    // Moved, turned, then scaled along the new axes.
    Affine then_local(double x, double y, double degrees, double sx = 1, double sy = 1) const {
        const double r = degrees * M_PI / 180, cs = std::cos(r), sn = std::sin(r);
        return {(a * cs + c * sn) * sx,  (b * cs + d * sn) * sx, (-a * sn + c * cs) * sy,
                (-b * sn + d * cs) * sy, a * x + c * y + tx,     b * x + d * y + ty};
    }
    std::pair<double, double> apply(double x, double y) const { return {a * x + c * y + tx, b * x + d * y + ty}; }
};

// The setup pose's world transform of every bone, by name.
std::map<std::string, Affine> bone_worlds(const json& skeleton) {
    std::map<std::string, Affine> world;
    for (const json& bone : skeleton["bones"]) {
        const Affine parent = bone.contains("parent") ? world.at(bone["parent"]) : Affine{};
        world[bone["name"]] = parent.then_local(bone.value("x", 0.0), bone.value("y", 0.0), bone.value("rotation", 0.0),
                                                bone.value("scaleX", 1.0), bone.value("scaleY", 1.0));
    }
    return world;
}

struct Bounds {
    double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
};

// The world box of each attachment of a slot, by slot.
std::map<std::string, std::vector<Bounds>> attachment_bounds(const json& skeleton) {
    const auto world = bone_worlds(skeleton);
    std::map<std::string, std::string> bone_of;
    for (const json& slot : skeleton["slots"]) bone_of[slot["name"]] = slot["bone"];
    std::map<std::string, std::vector<Bounds>> out;
    for (const auto& [slot, attachments] : skeleton["skins"][0]["attachments"].items())
        for (const auto& [name, region] : attachments.items()) {
            const Affine at =
                world.at(bone_of.at(slot))
                    .then_local(region.value("x", 0.0), region.value("y", 0.0), region.value("rotation", 0.0));
            const double hw = region["width"].get<double>() / 2, hh = region["height"].get<double>() / 2;
            Bounds b;
            for (const auto& [cx, cy] : {std::pair{-hw, -hh}, {hw, -hh}, {-hw, hh}, {hw, hh}}) {
                const auto [x, y] = at.apply(cx, cy);
                b = {std::min(b.x0, x), std::min(b.y0, y), std::max(b.x1, x), std::max(b.y1, y)};
            }
            out[slot].push_back(b);
        }
    return out;
}

// "piece_14_left" belongs to piece 14.
int piece_of(const std::string& name) {
    if (name.rfind("piece_", 0) != 0) return -1;
    return std::stoi(name.substr(6));
}

TEST(KitchenSkeleton, EveryPieceIsDrawnInsideItsSlotsRectangle) {
    std::map<int, double> largest;  // by piece: the area of its largest picture
    for (const auto& [slot, boxes] : attachment_bounds(kitchen())) {
        const int piece = piece_of(slot);
        ASSERT_GE(piece, 0) << slot;
        const layout::Slot& r = layout::kSlots[std::size_t(piece)];
        for (const Bounds& b : boxes) {
            // Spine's y grows upwards, the layout's downwards.
            EXPECT_GE(b.x0, r.left - 0.01) << slot;
            EXPECT_LE(b.x1, r.right + 0.01) << slot;
            EXPECT_GE(-b.y1, r.top - 0.01) << slot;
            EXPECT_LE(-b.y0, r.bottom + 0.01) << slot;
            largest[piece] = std::max(largest[piece], (b.x1 - b.x0) * (b.y1 - b.y0));
        }
    }
    EXPECT_EQ(largest.size(), std::size_t(layout::kSlotCount));
    // And its main picture (a door, a body, a front, half the shutters) fills most
    // of it, beside the smaller parts (a lid, a flap, an opening): a tap anywhere
    // in the rectangle lands on the piece.
    for (const auto& [piece, area] : largest) {
        const layout::Slot& r = layout::kSlots[std::size_t(piece)];
        EXPECT_GT(area, 0.45 * (r.right - r.left) * (r.bottom - r.top)) << "piece " << piece;
    }
}

TEST(KitchenSkeleton, EachTrackAnimatesOnlyItsOwnPieceAndVisiblyOpens) {
    const json& animations = kitchen()["animations"];
    EXPECT_EQ(animations.size(), std::size_t(4 * layout::kSlotCount));
    for (int i = 0; i < layout::kSlotCount; ++i) {
        const std::string n = std::to_string(i);
        for (const char* suffix : {"_close_idle", "_open", "_open_idle", "_close"}) {
            ASSERT_TRUE(animations.contains(n + suffix)) << n + suffix;
            const json& a = animations[n + suffix];
            for (const char* kind : {"bones", "slots"}) {
                if (!a.contains(kind)) continue;
                for (const auto& [name, timelines] : a[kind].items()) {
                    EXPECT_EQ(piece_of(name), i) << n + suffix << " moves " << name;
                }
            }
        }
        // The resting poses differ (the flowerpot, which only shakes, differs while it shakes).
        const bool shakes = layout::kSlots[std::size_t(i)].look == layout::Look::flowerpot;
        const json& shut = animations[n + "_close_idle"]["bones"];
        const json& open = shakes ? animations[n + "_open"]["bones"] : animations[n + "_open_idle"]["bones"];
        bool differs = false;
        for (const auto& [bone, timelines] : shut.items())
            for (const auto& [kind, keys] : timelines.items())
                for (const json& key : open[bone][kind])
                    differs =
                        differs ||
                        key.value("x", key.value("value", 0.0)) != keys[0].value("x", keys[0].value("value", 0.0)) ||
                        key.value("y", 0.0) != keys[0].value("y", 0.0);
        EXPECT_TRUE(differs) << "piece " << i << " does not move when it opens";
    }
}

// Sitting at rest, the hamster hides no piece of furniture: a tap on it
// never opens what lies behind it, and every piece and its food shows.
TEST(EatingHamster, AtRestItHidesNoPiece) {
    namespace k = game::kitchen;
    // From the hamster's skeleton to the environment's units, y downwards.
    const double dx = k::hamster_dx - k::environment_dx, dy = k::hamster_dy - k::environment_dy;
    for (const auto& [slot, boxes] : attachment_bounds(hamster())) {
        for (const Bounds& b : boxes) {
            const double left = dx + b.x0 * k::hamster_scale, right = dx + b.x1 * k::hamster_scale;
            const double top = dy - b.y1 * k::hamster_scale, bottom = dy - b.y0 * k::hamster_scale;
            for (int i = 0; i < layout::kSlotCount; ++i) {
                const layout::Slot& r = layout::kSlots[std::size_t(i)];
                const double overlap_w = std::min(right, r.right) - std::max(left, r.left);
                const double overlap_h = std::min(bottom, r.bottom) - std::max(top, r.top);
                EXPECT_FALSE(overlap_w > 0 && overlap_h > 0) << slot << " covers piece " << i;
            }
        }
    }
}

// The food the child carried to the hamster is in its paws at once, as large
// as it was carried (its size where it lay), not suddenly smaller.
TEST(EatingHamster, TakesTheFoodAtTheSizeItWasCarried) {
    namespace k = game::kitchen;
    for (int food = 0; food < k::food_count; ++food) {
        SCOPED_TRACE("food " + std::to_string(food));
        // The meal's first pose: its keys at time 0 on the setup pose.
        json posed = hamster();
        const json& meal = posed["animations"]["ham_" + std::to_string(food)]["bones"];
        for (json& bone : posed["bones"]) {
            const std::string name = bone["name"];
            if (!meal.contains(name) || !meal[name].contains("scale")) continue;
            const json& first = meal[name]["scale"].front();
            ASSERT_EQ(first.value("time", 0.0), 0.0);
            bone["scaleX"] = bone.value("scaleX", 1.0) * first.value("x", 1.0);
            bone["scaleY"] = bone.value("scaleY", 1.0) * first.value("y", 1.0);
        }
        // The slot's boxes come in the order of its attachments.
        std::size_t index = 0;
        for (const auto& [name, region] : posed["skins"][0]["attachments"]["food"].items()) {
            if (name == "food_" + std::to_string(food)) break;
            ++index;
        }
        const Bounds held = attachment_bounds(posed).at("food").at(index);
        const double side = std::max(held.x1 - held.x0, held.y1 - held.y0) * k::hamster_scale;
        EXPECT_NEAR(side, layout::food_display_size(food), 0.05 * layout::food_display_size(food));
    }
}

// The game writes the vertical place of the food into a pupil bone's x (3.6
// at the bottom of the screen to 28.6 at the top) and its horizontal place into
// y (22 at the left edge to 4 at the right).
TEST(EatingHamster, PupilsStayInsideTheEyesAndLookTowardsTheFood) {
    json moved = hamster();
    auto pupil_centre = [](const json& skeleton, const char* bone) {
        const auto world = bone_worlds(skeleton);
        return world.at(bone).apply(0, 0);
    };
    const auto eyes = attachment_bounds(hamster());
    for (const auto& [bone, eye, pupil] :
         {std::tuple{"hamster36", "eye_l", "pupil_l"}, {"hamster39", "eye_r", "pupil_r"}}) {
        const Bounds white = eyes.at(eye).front(), dot = eyes.at(pupil).front();
        const double radius = (dot.x1 - dot.x0) / 2;
        std::map<std::string, std::pair<double, double>> seen;
        for (const auto& [name, x, y] : {std::tuple{"top left", 28.6, 22.0},
                                         {"top right", 28.6, 4.0},
                                         {"bottom left", 3.6, 22.0},
                                         {"bottom right", 3.6, 4.0}}) {
            for (json& b : moved["bones"]) {
                if (b["name"] == bone) b["x"] = x, b["y"] = y;
            }
            const auto [px, py] = pupil_centre(moved, bone);
            seen[name] = {px, py};
            EXPECT_GE(px - radius, white.x0 - 1) << bone << " " << name;
            EXPECT_LE(px + radius, white.x1 + 1) << bone << " " << name;
            EXPECT_GE(py - radius, white.y0 - 1) << bone << " " << name;
            EXPECT_LE(py + radius, white.y1 + 1) << bone << " " << name;
        }
        EXPECT_LT(seen["top left"].first, seen["top right"].first - 10)
            << bone << ": the food on the left is looked at on the left";
        EXPECT_GT(seen["top left"].second, seen["bottom left"].second + 10)
            << bone << ": the food above is looked at above";
    }
}

// A verdict comes a little into the meal.
TEST(KitchenLines, EachVerdictMayLastWhatItsMealLeavesIt) {
    using assetgen::kitchen::kVerdictAt;
    using assetgen::kitchen::meal_seconds;
    line_window_check::expect_line_leaves("g9_tasty_3", meal_seconds(game::kitchen::Taste::tasty) - kVerdictAt);
}

}  // namespace
