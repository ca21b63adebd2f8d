#pragma once
// A piece of the garage: the background, a piece of furniture (closets,
// boxes, drawers, pails, the hatch, a bag), the bag that only puffs open, or
// a loose thing on the floor or the shelf. A tap opens a closed piece with its
// sound and closes every other one; a tap on an open piece hands the item
// inside to the idle hamster and closes the piece; a tap on a loose thing
// hands it over and it goes until the hamster is done with it. The hatch
// rattles on three taps in a row and opens on the fourth; drawer 18 stays
// shut while the hamster is busy and comes in front of it while open; pail 22
// springs shut by itself.
#include "game/rooms/common/obj_hamster_room_piece.h"
#include "game/rooms/garage/garage_layout.h"
#include "game/rooms/garage/garage_room.h"

namespace game {

class obj_hamster_garage_hamster;

class obj_hamster_garage_environment : public obj_hamster_room_piece {
    ENG_OBJECT(obj_hamster_garage_environment, obj_hamster_room_piece)
public:
    // The hatch's second track shakes it when a tap rattles it.
    static constexpr int rattle_track = 1;

    explicit obj_hamster_garage_environment(GarageRoomPtr room) : room_(std::move(room)) {}

    // Takes its place in the garage as piece `n` holding `item`: its
    // skeleton from the garage's folder, its first animation.
    void setup(const std::string& sprite_folder, int n, int item);

    const garage::Piece& row() const { return garage::pieces[static_cast<std::size_t>(index)]; }
    // Pieces 1 to 24; the bag 25 and the loose things ignore the close request.
    bool is_furniture() const override;
    // get_snd_garage: the kind's first part and "open" or "close".
    std::string piece_sound(bool opening) const override;

    // The hamster sweeps all over the floor with the broom: the pieces in front
    // of it go behind while it does (`sweeping`), and come forward again after.
    void broom_sweeps(bool sweeping);
    // The hamster is done with `item`: the loose thing it took goes back to its place.
    void hamster_done_with(int item);

    void on_pressed() override;
    void on_animation_end() override;

private:
    obj_hamster_garage_hamster* hamster() const;
    // Sends the close request to every other piece.
    void close_others();
    void tap_closed_furniture(obj_hamster_garage_hamster& h);
    void hand_over_from_open(obj_hamster_garage_hamster& h);

    GarageRoomPtr room_;
};

}  // namespace game
