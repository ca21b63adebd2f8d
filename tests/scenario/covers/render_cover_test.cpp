// A room's cover, rendered by the executable: the picture of the room as the
// entry zoom starts, which the house screen shows in the room's opening.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>

#include "engine/gfx/png.h"
#include "game/shell/house_rooms.h"
#include "tests/scenario/support/scenario.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using testing_support::TempDir;

std::vector<std::string> cover_args(const TempDir& dir, const std::string& room, const fs::path& out) {
    return {"--assets",       (fs::path(std::getenv("BURROW_BINARY_DIR")) / "assets").string(),
            "--data-dir",     (dir / "data").string(),
            "--render-cover", room,
            out.string()};
}

std::optional<std::string> bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(RenderCover, WritesTheRoomAtTheReferenceFrame) {
    TempDir dir;
    for (const game::house::HouseRoom* row : game::house::house_rooms()) {
        const game::house::HouseRoom& r = *row;
        const std::string room(r.room);
        const fs::path out = dir / (room + ".png");
        const auto run = scenario::run_game(dir.path(), cover_args(dir, room, out));
        ASSERT_EQ(run.exit_code, 0) << room << ": " << run.output;
        const auto img = eng::gfx::read_png(out.string());
        ASSERT_TRUE(img) << room;
        EXPECT_EQ(img->width, 1024) << room;
        EXPECT_EQ(img->height, 575) << room;
        // A picture of the room, not an empty frame: its corners differ from its middle.
        const auto* first = &img->rgba[0];
        const auto* middle = &img->rgba[static_cast<std::size_t>((287 * 1024 + 512) * 4)];
        EXPECT_TRUE(first[0] != middle[0] || first[1] != middle[1] || first[2] != middle[2]) << room;
    }
}

// The build renders every room in one run; each picture is the one a run of its own gives.
TEST(RenderCover, EveryRoomInOneRunAsInARunOfItsOwn) {
    TempDir dir;
    const fs::path all = dir / "all";
    fs::create_directories(all);
    const auto run =
        scenario::run_game(dir.path(), {"--assets", (fs::path(std::getenv("BURROW_BINARY_DIR")) / "assets").string(),
                                        "--data-dir", (dir / "data").string(), "--render-covers", all.string()});
    ASSERT_EQ(run.exit_code, 0) << run.output;
    for (const game::house::HouseRoom* row : game::house::house_rooms()) {
        const game::house::HouseRoom& r = *row;
        const fs::path alone = dir / std::string(r.cover);
        ASSERT_EQ(scenario::run_game(dir.path(), cover_args(dir, std::string(r.room), alone)).exit_code, 0);
        const auto together = bytes(all / std::string(r.cover));
        ASSERT_TRUE(together) << r.name;
        EXPECT_EQ(together, bytes(alone)) << r.name;
    }
}

TEST(RenderCover, AnUnknownRoomFails) {
    TempDir dir;
    const auto run = scenario::run_game(dir.path(), cover_args(dir, "rm_nowhere", dir / "x.png"));
    EXPECT_EQ(run.exit_code, 1) << run.output;
    EXPECT_FALSE(fs::exists(dir / "x.png"));
}

}  // namespace
