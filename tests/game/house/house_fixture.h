#pragma once
// A game on the house screen for house tests: the generated house art (house
// folder, hint hand, built-in sprites, the background and the sign's sound)
// copied into the test's asset folder, and plain stand-in backdrops for the
// rooms, so that no load notice comes up.
#include <cstdlib>
#include <string>

#include "engine/gfx/png.h"
#include "game/house/obj_hamster_camera.h"
#include "game/shell/room_goto_ext.h"
#include "tests/game/support/harness.h"

namespace house_testing {

using testing_support::Harness;
using testing_support::HarnessOptions;
namespace fs = std::filesystem;

inline fs::path generated_assets() { return fs::path(std::getenv("BURROW_BINARY_DIR")) / "assets"; }

inline void write_plain_png(const fs::path& file, int w, int h, std::array<std::uint8_t, 3> rgb) {
    eng::Image img{w, h, std::vector<std::uint8_t>(static_cast<std::size_t>(w * h * 4), 255)};
    for (std::size_t i = 0; i < img.rgba.size(); i += 4)
        img.rgba[i] = rgb[0], img.rgba[i + 1] = rgb[1], img.rgba[i + 2] = rgb[2];
    fs::create_directories(file.parent_path());
    eng::gfx::write_png(img, file.string());
}

inline void copy_house_art(const fs::path& assets) {
    const fs::path art = generated_assets();
    for (const char* dir : {"builtin", "background", "burrow_land/home", "burrow_land/prompt"}) {
        fs::create_directories(assets / dir);
        fs::copy(art / dir, assets / dir, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    }
    fs::create_directories(assets / "misc/sound");
    fs::copy_file(art / "misc/sound/pylka_i_molotok2.ogg", assets / "misc/sound/pylka_i_molotok2.ogg",
                  fs::copy_options::overwrite_existing);
    write_plain_png(assets / "burrow_land/kitchen/bg3.png", 1024, 575, {200, 150, 90});
    write_plain_png(assets / "burrow_land/gym/sport_bg.png", 1024, 575, {90, 160, 200});
}

inline HarnessOptions window(int w, int h, bool draw) {
    HarnessOptions o;
    o.draw = draw;
    o.window_w = w;
    o.window_h = h;
    return o;
}

// Boots into the house screen and waits until its fade-in is over.
inline void enter_house(Harness& h, const std::vector<std::string>& visited = {}) {
    copy_house_art(h.assets());
    h.boot();
    for (const std::string& room : visited) h.g().visiting.set("rm_hamster_" + room, true);
    h.steps_until_room("rm_menu");
    h.steps(eng::Runtime::game_speed);
}

inline eng::RoomId room_id(Harness& h, const std::string& name) { return h.rt().find_room(name); }

// Goes from the house screen into a house room the way a room button does; the
// room's first frame, in which the entry zoom starts, is the next step.
inline void walk_into(Harness& h, const std::string& room) {
    game::room_goto_ext(h.game(), room_id(h, room), -1, true);
    h.steps_until_room(room);
}

inline game::obj_hamster_camera& camera(Harness& h) { return *h.rt().first<game::obj_hamster_camera>(); }

}  // namespace house_testing
