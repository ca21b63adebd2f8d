#pragma once
// A piece of the attic: the nest, a box, a drawer, a closet, the safe, the
// background, the cuckoo clock or the poster, each a skeleton of its own that
// draws its part of the attic's picture and takes touches where it stands.
//
// A piece opens when the touch that pressed it is released on it, never on
// the press, and closes every other piece (only one is open at a time); the
// nest and the poster open only on the third release in a row. A press on an
// open piece takes out the item lying inside as a drag item that follows the
// finger; a press on a resting box inside its lift rectangle lifts the box
// itself. A release inside the clock's triangle takes the clock off the wall.
// Drawer 7 comes in front of the hamster while it is open and stays shut while
// the hamster plays with the gramophone, the armchair or the samovar.
#include <string>

#include "game/rooms/attic/attic_layout.h"
#include "game/rooms/attic/attic_room.h"
#include "game/rooms/common/obj_hamster_room_piece.h"

namespace game {

class obj_hamster_attic_hamster;

class obj_hamster_attic_environment : public obj_hamster_room_piece {
    ENG_OBJECT(obj_hamster_attic_environment, obj_hamster_room_piece)
public:
    // A press on this piece is under way: set by the press, cleared by the release.
    bool click = false;

    explicit obj_hamster_attic_environment(AtticRoomPtr room) : room_(std::move(room)) {}

    // Takes its place in the attic as piece `n` holding `item`: its skeleton
    // from the attic's folder, its first animation.
    void setup(const std::string& sprite_folder, int n, int item);

    const attic::Piece& row() const { return attic::piece(index); }
    // Everything but the clock opens and closes.
    bool is_furniture() const override { return row().kind != attic::Kind::clock; }
    // get_snd_attic: the piece's sound for opening or closing.
    std::string piece_sound(bool opening) const override;

    // Hides the item lying inside (its picture is being carried) or shows it again.
    void show_item_slots(bool shown);
    // Every other piece is closed, with its closing sound if `with_sound`, and
    // forgets the releases counted on it.
    void close_others(bool with_sound);
    // Lifted boxes are invisible and take no touch until they are put back.
    void set_lifted(bool lifted);
    // The press on this piece is over without its release reaching it (what it
    // let the child carry has gone back or to the hamster).
    void press_over() { click = false; }
    // The hamster takes `item`, painted on the background: the piece forgets its
    // releases and closes silently; the drawer in front of the hamster gets out
    // of the samovar's way.
    void make_way_for(int item);
    // The hamster is done with `item`: the cuckoo clock goes back on the wall.
    void hamster_done_with(int item);

    void on_pressed() override;
    void on_released() override;
    void on_global_released() override;
    void on_animation_end() override;
    void dump_fields(DumpFields& f) const override;

private:
    obj_hamster_attic_hamster* hamster() const;
    // Removes the hint hands and starts the hint countdown again.
    void reset_hints();
    bool lift_box();
    void take_item_out();
    void take_clock(obj_hamster_attic_hamster& h);
    void open_closed_piece(obj_hamster_attic_hamster& h);
    // The drag item or lifted box just made takes this press and follows the
    // finger at once, wherever on it the finger is.
    void hand_the_touch_over(eng::InstanceId newcomer);

    std::string folder_;  // the attic's asset folder
    AtticRoomPtr room_;
};

// Whether the point lies inside the cuckoo clock's triangle (edges included).
bool in_clock_triangle(double px, double py);

}  // namespace game
