#pragma once
// The cross-room globals of the game.
#include <array>
#include <deque>
#include <map>
#include <string>

#include "engine/core/instance.h"
#include "engine/core/room.h"
#include "engine/core/value.h"
#include "game/shell/play_time.h"

namespace game {

// Entry numbers of the text sprites run from 0 to 20; unused numbers hold -1.
inline constexpr int spr_text_count = 21;

struct Globals {
    Globals() { spr_text.fill(-1); }

    // Screen geometry, written by setup_view.
    double game_width = 1024, game_height = 575;
    double view_x = 0, view_y = 0;
    double display_w = 1024, display_h = 575;

    // The persisted maps and what get_setting derives from them.
    eng::ValueMap setting, metrica, visiting, updMap;
    // The record of play time, and how today's play time stands (kept by the bedtime keeper).
    eng::ValueMap playtime;
    Bedtime bedtime = Bedtime::playing;
    int music = 1, sound = 1;
    std::string current_mod = "XX";  // two lower-case letters, "XX" before a choice
    int run_count = 0;
    bool auto_lang = false;

    eng::RoomId room_pre = eng::no_room;  // the room most recently left
    bool is_zooming = false;
    eng::InstanceId sound_manager = eng::noone;
    bool update_lang = false;
    int show_age_window = 0;
    bool remote_init = false;
    std::string project_directory;

    // Sprites loaded at run time: the release queue, the names used, and the
    // cache of one global per name.
    std::deque<int> load_res;
    std::deque<std::string> load_res_name;
    std::map<std::string, int> sprite_cache;
    // The interface texts ready-rendered in the current language, by entry number.
    std::array<int, spr_text_count> spr_text;
    // Built-in sprites by name, loaded once.
    std::map<std::string, int> builtin_sprites;
    // The file each live sprite came from, for dumps.
    std::map<int, std::string> sprite_paths;
};

}  // namespace game
