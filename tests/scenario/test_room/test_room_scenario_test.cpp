// A house room made of nothing but its own folders, played through the
// executable built with it: the house screen shows it in an opening of its
// own, its picture enters it with the room's camera, and the back button
// leaves it. The game's own executable knows nothing of it.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/gfx/png.h"
#include "tests/scenario/support/pictures.h"
#include "tests/scenario/support/scenario.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using testing_support::TempDir;

// The house screen, faded in: the start waits for the asset folder's walk, which takes real time.
const std::string to_the_house = "until room rm_menu 3000\nwait 40\n";

// The house screen's buttons in reading order: the test room's opening, left
// of the garage's, comes just before it, and the game's own four make way.
constexpr int test_room_button = 3;
constexpr int fifth_button = 4;

// The top of the test room's opening on a 1024 x 575 house screen, inside its frame: its wall.
constexpr int wall_x0 = 30, wall_y0 = 450, wall_x1 = 210, wall_y1 = 480;

scenario::Run play(const fs::path& exe, const fs::path& assets, const fs::path& dir, const std::string& script) {
    const fs::path file = dir / "play.txt";
    std::ofstream(file) << script;
    scenario::Run run = scenario::run_program(
        dir, {exe.string(), "--headless", "--device-lang", "en", "--window", "1024x575", "--seed", "3", "--data-dir",
              (dir / "data").string(), "--assets", assets.string(), "--script", file.string()});
    run.data = dir / "data";
    return run;
}

json instance_of(const json& dump, const std::string& object) {
    for (const json& i : dump["instances"])
        if (i["object"] == object) return i;
    ADD_FAILURE() << "no " << object;
    return json::object();
}

eng::Image picture(const fs::path& file) {
    auto img = eng::gfx::read_png(file.string());
    EXPECT_TRUE(img && img->width == 1024 && img->height == 575) << file;
    return img ? std::move(*img) : eng::Image{};
}

TEST(TestRoomScenario, ItsPictureInTheHouseEntersItAndTheBackButtonLeavesIt) {
    TempDir dir;
    const fs::path d = dir.path();
    const auto run = play(BURROWLAND_EXE, TEST_ROOM_ASSETS, d,
                          to_the_house + "screenshot " + (d / "house.png").string() + "\ntap obj_hamster_room_btn " +
                              std::to_string(test_room_button) +
                              "\nuntil room rm_test_room 10\nwait 60\nexpect room rm_test_room\ndump " +
                              (d / "room.json").string() + "\nscreenshot " + (d / "room.png").string() +
                              "\nback\nuntil room rm_menu 100\nwait 30\nexpect room rm_menu\n");
    ASSERT_EQ(run.exit_code, 0) << run.output;
    EXPECT_EQ(scenario::crash_log(run).find("sprite load error"), std::string::npos) << scenario::crash_log(run);

    const json dump = json::parse(std::ifstream(d / "room.json"));
    EXPECT_EQ(dump["room"], "rm_test_room");
    const json ctrl = instance_of(dump, "obj_test_room_ctrl");
    const json camera = instance_of(dump, "obj_test_room_camera");
    EXPECT_EQ(ctrl["fields"]["sprite_folder"], "burrow_land/test_room/");
    EXPECT_EQ(ctrl["fields"]["spr_background"], "burrow_land/test_room/test_room_bg.png");
    EXPECT_EQ(ctrl["fields"]["camera"], camera["id"]);
    EXPECT_EQ(camera["fields"]["is_zooming_camera"], false);

    // In the house its stand-in cover shows through its opening: its wall, lilac.
    const eng::Image house = picture(d / "house.png");
    ASSERT_FALSE(house.rgba.empty());
    const auto [r, g, b] = scenario::mean_colour(house, wall_x0, wall_y0, wall_x1, wall_y1);
    EXPECT_GT(b, r);
    EXPECT_GT(r, g);
    // In the room its own backdrop fills the screen, the same wall.
    const eng::Image room = picture(d / "room.png");
    ASSERT_FALSE(room.rgba.empty());
    const auto [rr, rg, rb] = scenario::mean_colour(room, 300, 50, 700, 150);
    EXPECT_GT(rb, rr);
    EXPECT_GT(rr, rg);
}

TEST(TestRoomScenario, TheGamesOwnExecutableHasNoSuchRoom) {
    TempDir dir;
    const fs::path d = dir.path();
    const auto house =
        play(GAME_EXE, TEST_ROOM_ASSETS, d, to_the_house + "screenshot " + (d / "house.png").string() + "\n");
    ASSERT_EQ(house.exit_code, 0) << house.output;
    const auto tap = play(GAME_EXE, TEST_ROOM_ASSETS, d,
                          to_the_house + "tap obj_hamster_room_btn " + std::to_string(fifth_button) + "\n");
    EXPECT_EQ(tap.exit_code, 1) << tap.output;
    // Its opening shows what the house picture has behind it: no room's picture.
    const eng::Image seen = picture(d / "house.png");
    ASSERT_FALSE(seen.rgba.empty());
    const auto [r, g, b] = scenario::mean_colour(seen, wall_x0, wall_y0, wall_x1, wall_y1);
    EXPECT_FALSE(b > r && r > g) << r << " " << g << " " << b;
}

}  // namespace
