#pragma once
// A game in a room of its own for input tests: headless pixels (touches hit
// sprites by their size), a window of the reference shape unless told, and
// a plain 100 x 100 sprite "spr_probe" centred on its instances, and the
// screen locker's one-pixel mask.
#include <string>
#include <vector>

#include "engine/gfx/png.h"
#include "game/input/mtObj.h"
#include "game/shell/builtin_sprites.h"
#include "tests/game/support/harness.h"

namespace input_testing {

using testing_support::Harness;
using testing_support::HarnessOptions;
namespace fs = std::filesystem;

inline constexpr int probe_size = 100;

inline void write_white_png(const fs::path& file, int w, int h) {
    eng::Image img{w, h, std::vector<std::uint8_t>(static_cast<std::size_t>(w * h * 4), 255)};
    fs::create_directories(file.parent_path());
    eng::gfx::write_png(img, file.string());
}

inline void write_builtin_sprite(const fs::path& assets, const std::string& name, int w, int h) {
    write_white_png(assets / "builtin" / (name + ".png"), w, h);
}

// Boots the game and moves into an empty room with the view fitted to the window.
inline void enter_test_room(Harness& h) {
    write_builtin_sprite(h.assets(), "spr_probe", probe_size, probe_size);
    write_builtin_sprite(h.assets(), "spr_mask_scr", 1, 1);
    // The house screen's background, so that no load-error notice comes up on the way.
    if (!fs::exists(h.assets() / "background/bg_parental.png"))
        write_white_png(h.assets() / "background/bg_parental.png", 4, 4);
    h.boot();
    const eng::RoomId room = h.rt().add_room(game::fitted_room("rm_input_test"));
    h.steps_until_room("rm_menu");
    h.steps(eng::Runtime::game_speed);  // the house screen's fade-in is over
    h.rt().room_goto(room);
    h.steps(1);
}

inline HarnessOptions drawn(int w = 1024, int h = 575) {
    HarnessOptions o;
    o.draw = true;
    o.window_w = w;
    o.window_h = h;
    return o;
}

// A touchable instance that writes its events into a shared log as "<name>:<event>".
class probe : public game::mtObj {
    ENG_OBJECT(probe, game::mtObj)
public:
    std::string name;
    std::vector<std::string>* log = nullptr;

    void on_create() override { sprite_index = game::builtin_sprite(game(), "spr_probe"); }
    void on_pressed() override { note("pressed"); }
    void on_released() override { note("released"); }
    void on_global_pressed() override { note("global_pressed"); }
    void on_global_released() override { note("global_released"); }

private:
    void note(const char* event) {
        if (log) log->push_back(name + ":" + event);
    }
};

inline probe& add_probe(Harness& h, std::vector<std::string>& log, const std::string& name, double x, double y,
                        double depth) {
    auto& p = h.rt().create<probe>(x, y, depth);
    p.name = name;
    p.log = &log;
    return p;
}

}  // namespace input_testing
