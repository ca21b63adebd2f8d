#pragma once
// How a house room's camera moves: between the house and the room, with its
// zoom and the covers around it, and within the room. Each room's camera type
// states its own description; the room camera reads it.
#include <string_view>

namespace game::house {

// Small moves: the view pans and zooms a little towards the hamster and back.
struct SmallMoves {
    int frames = 0;           // a move's length; 0: the camera makes none
    bool waits = false;       // a move asked for while one runs is ignored
    bool black_bars = false;  // bars at the top and the bottom while the view is closer
};

// What the back button does once the entry zoom has begun.
enum class Leaving {
    at_once,       // the zoom out starts; the voice line plays on
    silenced,      // the voice line stops, then the zoom out starts
    after_hamster  // touch is blocked and the voice line stops; a busy hamster's view is taken back first
};

struct CameraDescription {
    double zoom;                            // Z: the room's opening in the house is the room shrunk by Z
    double anchor_x, anchor_y;              // the house-screen point the room's corner comes from
    double house_origin_x, house_origin_y;  // the house picture's point drawn at the camera's position
    std::string_view own_cover_name;        // the cache name of the room's own cover
    double sign_scale;                      // the coming-soon sign's scale, times cover_scale
    double sign_offset;                     // the sign below its opening's centre
    double cover_step;                      // the cover's growth per frame
    SmallMoves small_moves{};
    bool blocks_touch_while_moving = false;  // every frame of a move blocks the environment's touch
    Leaving leaving = Leaving::at_once;
};

}  // namespace game::house
