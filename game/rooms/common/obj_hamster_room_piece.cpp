#include "game/rooms/common/obj_hamster_room_piece.h"

#include "game/audio/obj_music_new.h"

namespace game {

void obj_hamster_room_piece::play_piece_sound(bool opening, bool overlap) {
    const std::string name = piece_sound(opening);
    if (!name.empty()) sound_manager(game()).play_file_snd(name, {.overlap = overlap});
}

void obj_hamster_room_piece::close_request(bool with_sound) {
    if (!is_furniture()) return;
    FurnitureTrack piece = furniture();
    // The two branches cover a piece at rest open and one still opening; one already closed or
    // closing matches neither, so repeated requests do no harm.
    if (piece.shows(Furniture::open_idle)) {
        piece.set(Furniture::close);
        if (with_sound) play_piece_sound(false, false);
    } else if (piece.shows(Furniture::open)) {
        piece.close_from_current_frame();
    }
}

void obj_hamster_room_piece::on_user_event(int n) {
    if (n == close_request_event) close_request();
}

void obj_hamster_room_piece::dump_fields(DumpFields& f) const {
    mtObj::dump_fields(f);
    f.add("index", index);
    f.add("anim_idx", anim_idx);
    f.add("click_count", click_count);
}

}  // namespace game
