// Where a food takes touches: the box of its picture's opaque pixels, widened
// by 10 room units on every side at full size. A press beyond that, on the
// picture's transparent margin, reaches the furniture behind the food.
#include <cstdlib>

#include "engine/gfx/png.h"
#include "tests/game/kitchen/kitchen_fixture.h"

namespace {

using namespace kitchen_testing;
namespace fs = std::filesystem;

struct RoomBox {
    double left, top, right, bottom;
};

// The food's opaque pixels, measured in its generated picture, where the food lies.
RoomBox opaque_box(const Item& item) {
    const fs::path picture = fs::path(std::getenv("BURROW_BINARY_DIR")) / "assets/burrow_land/kitchen/eat_item" /
                             ("spr_food_" + std::to_string(item.idx_food) + ".png");
    const std::optional<eng::Image> img = eng::gfx::read_png(picture.string());
    EXPECT_TRUE(img.has_value()) << picture;
    if (!img) return {};
    int left = img->width, top = img->height, right = -1, bottom = -1;
    for (int y = 0; y < img->height; ++y)
        for (int x = 0; x < img->width; ++x) {
            if (img->rgba[static_cast<std::size_t>((y * img->width + x) * 4 + 3)] == 0) continue;
            left = std::min(left, x), right = std::max(right, x + 1);
            top = std::min(top, y), bottom = std::max(bottom, y + 1);
        }
    const double s = item.image_xscale, cx = img->width / 2.0, cy = img->height / 2.0;
    return {item.x + (left - cx) * s, item.y + (top - cy) * s, item.x + (right - cx) * s, item.y + (bottom - cy) * s};
}

class FoodTouchArea : public Kitchen {
protected:
    // The cheese, grown in the open drawer above oven 11.
    Item& cheese() {
        tap_piece(10);
        until_rest(10);
        until_grown(19);
        EXPECT_NE(food(19), nullptr);
        return *food(19);
    }
};

TEST_F(FoodTouchArea, APressJustBelowTheCheeseOpensTheOvenBehindIt) {
    Item& item = cheese();
    const RoomBox box = opaque_box(item);
    const double px = 505, py = 338;
    // The point lies beyond the touch area, though within 10 units of the
    // picture's frame, and in the oven's rectangle.
    const game::kitchen::FurnitureSlot& oven = game::kitchen::furniture_slots[11];
    ASSERT_GT(py, box.bottom + 10);
    ASSERT_LT(py, item.y + h.rt().graphics().sprite_size(item.sprite_index).height * item.image_yscale / 2 + 10);
    ASSERT_TRUE(px - env().x >= oven.left && px - env().x <= oven.right && py - env().y >= oven.top &&
                py - env().y <= oven.bottom);
    tap({px, py});
    EXPECT_FALSE(was_heard("g9_cheese"));
    EXPECT_EQ(track(11), "11_open");
    EXPECT_EQ(track(10), "10_close");  // the drawer closes as the oven opens,
    EXPECT_EQ(food(19), nullptr);      // and its cheese goes with it
}

TEST_F(FoodTouchArea, TheCheeseTakesPressesTenUnitsAroundItsPicture) {
    Item& item = cheese();
    const RoomBox box = opaque_box(item);
    const double mid_x = (box.left + box.right) / 2, mid_y = (box.top + box.bottom) / 2;
    struct Case {
        const char* where;
        double x, y;
        bool taken;
    };
    const Case cases[] = {
        {"9 units right of the picture", box.right + 9, mid_y, true},
        {"11 units right of it", box.right + 11, mid_y, false},
        {"9 units above it", mid_x, box.top - 9, true},
        {"11 units left of it", box.left - 11, mid_y, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        h.down(c.x, c.y);
        step();
        EXPECT_EQ(item.is_press, c.taken);
        // Lifted far from the hamster (the cheese lies in its feeding area), a
        // taken cheese flies back to its place.
        h.move(150, 150);
        step();
        h.up();
        step();
        for (int i = 0; i < 60 && food(19) && food(19)->is_back; ++i) step();
        ASSERT_EQ(food(19), &item);
        ASSERT_TRUE(item.mt_enable);
    }
}

}  // namespace
