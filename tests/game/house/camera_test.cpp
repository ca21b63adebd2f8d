// The rooms' cameras frame by frame: the entry zoom from the house view, the
// cover growth, the back key, the leave with the cover shrinking, and the
// kitchen's and the gym's small moves.
#include <gtest/gtest.h>

#include <cmath>

#include "game/house/obj_hamster_room_environment.h"
#include "game/rooms/gym/obj_hamster_gym_camera.h"
#include "game/rooms/kitchen/obj_hamster_kitchen_environment.h"
#include "game/rooms/kitchen/obj_hamster_kitchen_hamster.h"
#include "game/rooms/kitchen/obj_hamster_kitchen_mn_camera.h"
#include "tests/game/house/house_fixture.h"
#include "tests/game/support/room_fixture.h"

namespace {

using namespace house_testing;

// The frames the cover grows from the room's zoom to its largest, from the entry's arrival.
int growth_frames(const game::house::CameraDescription& d) {
    return static_cast<int>(std::ceil((game::obj_hamster_camera::largest_cover - d.zoom) / d.cover_step - 1e-9));
}

void expect_view(Harness& h, double x, double y, double w, double hh) {
    const eng::View& v = h.rt().view();
    EXPECT_NEAR(v.x, x, 1e-6);
    EXPECT_NEAR(v.y, y, 1e-6);
    EXPECT_NEAR(v.width, w, 1e-6);
    EXPECT_NEAR(v.height, hh, 1e-6);
}

// The house screen's picture of the room, blown up by the room's zoom from its anchor.
void expect_house_view(Harness& h) {
    const game::Globals& g = h.g();
    const game::house::CameraDescription& c = camera(h).description();
    expect_view(h, -(std::abs(g.view_x) + c.anchor_x) * c.zoom, -(std::abs(g.view_y) + c.anchor_y) * c.zoom,
                g.game_width * c.zoom, g.game_height * c.zoom);
}

void expect_base_view(Harness& h) { expect_view(h, h.g().view_x, h.g().view_y, h.g().game_width, h.g().game_height); }

// Every house room the game registers, by its row's name.
class CameraTest : public ::testing::TestWithParam<std::string> {
protected:
    // A wide screen, so that the house view's corner depends on view_x.
    Harness h{window(2400, 1080, false)};
    const std::string room{game::house::find_house_room(GetParam())->room};
    void SetUp() override {
        enter_house(h);
        walk_into(h, room);
    }
};

// The game's rooms as the house picture draws their openings: a slip in a room's
// camera description would zoom it from beside its opening.
struct Opening {
    const char* room;
    double zoom, anchor_x, anchor_y;
    int growth_frames;
};

constexpr Opening openings[] = {
    {"rm_hamster_kitchen", 4.5, 255, 304.7, 7},
    {"rm_hamster_gym", 4.5, 586, 304.7, 7},
    {"rm_hamster_garage", 4.5, 255, 438, 7},
    {"rm_hamster_attic", 3.6, 394, 123.5, 11},
};

TEST(CameraOpenings, TheGamesRoomsZoomFromTheirOpeningsInTheHousePicture) {
    for (const Opening& o : openings) {
        SCOPED_TRACE(o.room);
        Harness h{window(2400, 1080, false)};
        enter_house(h);
        walk_into(h, o.room);
        const game::house::CameraDescription& d = camera(h).description();
        EXPECT_EQ(d.zoom, o.zoom);
        EXPECT_EQ(d.anchor_x, o.anchor_x);
        EXPECT_EQ(d.anchor_y, o.anchor_y);
        EXPECT_EQ(growth_frames(d), o.growth_frames);
    }
}

TEST_P(CameraTest, EntryZoomsFromTheHouseViewToTheRoomThenGrowsTheCover) {
    EXPECT_FALSE(h.g().is_zooming);
    h.steps(1);  // the room's first frame: the entry starts and is drawn from the house view
    expect_house_view(h);
    EXPECT_TRUE(h.g().is_zooming);
    EXPECT_TRUE(camera(h).is_zooming_camera);
    h.steps(20);
    expect_base_view(h);
    EXPECT_TRUE(camera(h).is_zooming_camera);
    h.steps(1);  // arrival: the cover starts growing at once
    EXPECT_FALSE(camera(h).is_zooming_camera);
    EXPECT_NEAR(camera(h).bg_cover_alpha, 1 - 21 * 0.05, 1e-9);
    h.steps(growth_frames(camera(h).description()) - 1);
    EXPECT_NEAR(camera(h).cover_scale, 8, 1e-9);
    EXPECT_TRUE(h.g().is_zooming);
    h.steps(1);
    EXPECT_FALSE(h.g().is_zooming);
    EXPECT_NEAR(camera(h).cover_scale, 8, 1e-9);
    expect_base_view(h);
}

TEST_P(CameraTest, BackKeyIsIgnoredWhileZoomingInAndAcceptedWhileTheCoverGrows) {
    const double zoom = camera(h).description().zoom;
    camera(h).hamster = eng::noone;  // an idle hamster: the camera leaves at once
    h.steps(6);
    h.back();
    h.steps(1);
    EXPECT_EQ(camera(h).need_scale_cover, 1);
    h.steps(15 + 2);  // arrival and two frames of growth
    ASSERT_TRUE(camera(h).scaling_cover);
    const double grown = camera(h).cover_scale;
    const double step = (grown - zoom) / 3;
    h.back();
    h.steps(1);
    EXPECT_FALSE(camera(h).scaling_cover);
    EXPECT_EQ(camera(h).need_scale_cover, -1);
    EXPECT_NEAR(camera(h).cover_scale, grown - step, 1e-9);
    EXPECT_TRUE(h.g().is_zooming);
    h.steps(3);  // two frames to the house screen's scale, one to see it; the zoom out moves from the next frame on
    EXPECT_EQ(camera(h).need_scale_cover, 0);
    EXPECT_NEAR(camera(h).cover_scale, zoom, 1e-9);
    h.steps(20);
    expect_house_view(h);
    EXPECT_EQ(h.room(), room);
    h.steps(1);  // arrival: home through the release room and the cross-fade
    EXPECT_FALSE(h.g().is_zooming);
    EXPECT_LE(h.steps_until_room("rm_menu", 10), 10);
}

// The back key in the room's first frame comes before the entry zoom starts:
// it is ignored as during the zoom, and the visit goes on as any other.
TEST_P(CameraTest, BackKeyBeforeTheEntryZoomStartsIsIgnored) {
    camera(h).hamster = eng::noone;
    h.back();
    h.steps(1);
    EXPECT_FALSE(camera(h).leaving);
    EXPECT_EQ(camera(h).need_scale_cover, 1);
    h.steps(40);
    EXPECT_FALSE(h.g().is_zooming);
    EXPECT_EQ(h.room(), room);
    h.back();
    EXPECT_LE(h.steps_until_room("rm_menu", 60), 60);
}

INSTANTIATE_TEST_SUITE_P(Rooms, CameraTest, ::testing::ValuesIn(testing_support::house_room_names()),
                         [](const auto& info) { return std::string(game::house::find_house_room(info.param)->room); });

class SmallMoveTest : public ::testing::Test {
protected:
    Harness h{window(1024, 575, false)};
    // Into the room, past its entry.
    void enter(const char* room) {
        enter_house(h);
        walk_into(h, room);
        h.steps(40);
        ASSERT_FALSE(h.g().is_zooming);
        // Only the camera moves the view and touches the touch block here.
        h.rt().each<game::obj_hamster_kitchen_hamster>([](game::obj_hamster_kitchen_hamster& k) { k.destroy(); });
        camera(h).hamster = eng::noone;
    }
    game::obj_hamster_kitchen_environment& kitchen() { return *h.rt().first<game::obj_hamster_kitchen_environment>(); }
};

TEST_F(SmallMoveTest, KitchenBlocksTouchOnEveryFrameOfAMoveAndFreesItBackAtTheBaseView) {
    enter("rm_hamster_kitchen");
    auto& env = kitchen();
    auto& cam = static_cast<game::obj_hamster_kitchen_mn_camera&>(camera(h));
    cam.hamster_move_camera(200, 100);
    h.steps(1);
    EXPECT_TRUE(env.is_block_touch);
    EXPECT_NEAR(cam.black_lines_height, 0.5, 1e-9);
    h.steps(59);
    EXPECT_NEAR(h.rt().view().x, 200, 1e-6);
    EXPECT_NEAR(h.rt().view().width, 1024 * (1 - 0.48), 1e-6);  // the goal lies right: the view shrinks
    h.steps(1);                                                 // arrived away from the base view: touch stays blocked
    EXPECT_FALSE(cam.is_zooming_camera);
    EXPECT_TRUE(env.is_block_touch);
    EXPECT_FALSE(h.g().is_zooming);
    cam.hamster_move_camera(h.g().view_x, h.g().view_y);
    h.steps(61);
    expect_base_view(h);
    EXPECT_FALSE(env.is_block_touch);
    EXPECT_NEAR(cam.black_lines_height, 0, 1e-9);
}

TEST_F(SmallMoveTest, GymIgnoresASmallMoveWhileAnotherRuns) {
    enter("rm_hamster_gym");
    auto& cam = static_cast<game::obj_hamster_gym_camera&>(camera(h));
    cam.hamster_gym_move_camera(100, 50);
    h.steps(10);
    cam.hamster_gym_move_camera(-300, -300);
    h.steps(20);
    EXPECT_NEAR(h.rt().view().x, 100, 1e-6);
    EXPECT_NEAR(h.rt().view().y, 50, 1e-6);
}

TEST_F(SmallMoveTest, KitchenLeavingWithABusyHamsterFirstReturnsToTheBaseView) {
    enter("rm_hamster_kitchen");
    auto& env = kitchen();
    auto& cam = static_cast<game::obj_hamster_kitchen_mn_camera&>(camera(h));
    cam.hamster_move_camera(200, 100);
    h.steps(61);
    // An instance without an idle animation: the hamster is busy eating.
    cam.hamster = h.rt().create<game::Object>(512, 400, -20).id();
    h.back();
    h.steps(30);
    EXPECT_TRUE(cam.final);
    EXPECT_TRUE(env.is_block_touch);
    EXPECT_FALSE(h.g().is_zooming);
    h.steps(31);  // back at the base view: the zoom out starts, touch stays blocked
    EXPECT_FALSE(cam.final);
    EXPECT_EQ(cam.need_scale_cover, -1);
    EXPECT_TRUE(env.is_block_touch);
    EXPECT_TRUE(h.g().is_zooming);
    EXPECT_LE(h.steps_until_room("rm_menu", 60), 60);
}

TEST_F(SmallMoveTest, GymLeavesAtOnceWhenItsHamsterIsIdle) {
    enter("rm_hamster_gym");
    auto& env = h.rt().create<game::obj_hamster_room_environment>(512, 202.5, -10);
    camera(h).environment = env.id();
    h.back();
    h.steps(1);
    EXPECT_TRUE(env.is_block_touch);
    EXPECT_EQ(camera(h).need_scale_cover, -1);
    EXPECT_FALSE(camera(h).final);
}

}  // namespace
