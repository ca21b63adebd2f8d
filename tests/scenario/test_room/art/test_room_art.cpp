// The test room's art: its backdrop, the shared room shell in its colours;
// its stand-in covers come with the house picture's, which cuts its opening.
#include <string>

#include "tests/scenario/test_room/room/test_room_layout.h"
#include "tools/assetgen/art/art.h"
#include "tools/assetgen/art/room_art.h"
#include "tools/assetgen/art/room_backdrops.h"

namespace assetgen::art {
namespace {

constexpr house::RoomColours kColours{palette::lilac, palette::white, palette::honey, palette::teal};

Canvas test_room_backdrop() {
    Canvas canvas(kBackdropWidth, kBackdropHeight);
    paint_room_shell(canvas.cr(), kColours, kBackdropHeight * 0.7);
    return canvas;
}

void add_test_room_jobs(std::vector<Job>& jobs) {
    jobs.push_back(
        png_job(std::string(game::test_room::sprite_folder) + game::test_room::backdrop_file, test_room_backdrop));
}

constexpr RoomArt test_room_art{
    .row = &game::test_room::house_row, .colours = kColours, .add_jobs = add_test_room_jobs};
const RoomArtRegistration registration{test_room_art};

}  // namespace
}  // namespace assetgen::art
