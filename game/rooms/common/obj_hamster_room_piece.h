#pragma once
// A piece of a room that is built of one skeleton per piece (the garage, the
// attic): a touchable skeleton of its own, placed at the room's centre, that
// draws its artwork where it stands in the room's picture and is hit inside
// its outlines there. Furniture plays "close_idle", "open", "open_idle" and
// "close" on its one track; only one piece is open at a time, so opening one
// sends the others the close request (user event 1).
#include <string>

#include "game/input/mtObj.h"
#include "game/rooms/common/furniture_track.h"

namespace game {

class obj_hamster_room_piece : public mtObj {
    ENG_OBJECT(obj_hamster_room_piece, mtObj)
public:
    static constexpr int close_request_event = 1;

    int index = 0;
    int anim_idx = -1;    // the item the piece holds or is, -1 for none
    int click_count = 0;  // taps counted on a piece that opens only after several

    FurnitureTrack furniture() { return {*this, 0, false}; }
    // Furniture opens and closes; other pieces (a loose thing, a picture on
    // the wall) ignore the close request.
    virtual bool is_furniture() const { return true; }
    // The sound of the piece opening or closing; empty for none.
    virtual std::string piece_sound(bool opening) const = 0;
    // Plays it, if the piece has one; `overlap`: a new one on every call.
    void play_piece_sound(bool opening, bool overlap);

    // Open at rest, the piece closes, with its closing sound if `with_sound`;
    // still opening, it turns back from where it has got to, silently. Any
    // other piece, and a piece in any other state, stays as it is.
    void close_request(bool with_sound = true);
    // A tap elsewhere breaks a run of taps on this piece.
    void forget_taps() { click_count = 0; }

    void on_user_event(int n) override;
    void dump_fields(DumpFields& f) const override;
};

}  // namespace game
