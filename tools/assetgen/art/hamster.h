#pragma once
// The hamster of every room: round, soft and friendly, drawn at twice the
// size it is shown at. Its mouth is 100 units right of the origin at the
// origin's height, its feet 240 units below. Each room dresses it (what it
// wears on its body and on its head), gives it what it holds in its paws and
// its own animations; the face, the eyes and the paws are the same everywhere.
//
// Bones: "backdrop" (at the feet, for what stands behind it), "body" (turned upwards: on it x runs up and y runs left),
// "head", "ear_l"/"ear_r", "cheek_l"/"cheek_r", "mouth", "paw_l"/"paw_r", the held item's bone (on the body, at the
// paws), and the pupils "hamster36" (left eye) and "hamster39" (right), children of sockets turned a quarter round: a
// pupil's height is its x (3.6 low to 28.6 high) and its sideways place its y (4 right to 22 left). Slots: the mouth
// shows "smile", "mouth_open", "chew" or "yuck"; the lids "lid_*", "happy_*" or "squint_*" (hidden at rest).
#include <string>
#include <vector>

#include "tools/assetgen/spine/skeleton.h"

namespace assetgen::art {

struct HamsterOutfit {
    std::vector<spine::Region> body_wear;   // on the bone "body", drawn over the body
    std::vector<spine::Region> head_wear;   // on the bone "head", drawn over the face
    std::string held;                       // the slot and bone of what it holds (the food, a tool)
    std::vector<spine::Region> held_items;  // the first is its setup picture, hidden at rest
    // On the bone "backdrop" at the hamster's feet, drawn behind it (a chair it
    // sits in), each hidden at rest until an animation shows it.
    std::vector<spine::Region> behind;
};

// Where the hamster stands in its skeleton and how big it is: the root
// bone's place (Spine units, y up) and scale. The kitchen's game draws its
// hamster at half size; a room whose game draws it at its natural size halves it here.
struct HamsterStance {
    double x = 0, y = 0, scale = 1;
};

// The hamster's bones, slots and pictures, without animations.
spine::Skeleton hamster_skeleton(HamsterOutfit outfit, const HamsterStance& stance = {});

// The game's icon: the hamster's face on a soft square, `size` pixels a side.
Canvas hamster_icon(int size);

// How much the body (bone "body", scaled along its length) stretches to
// raise the mouth from where the stance puts it to the origin's height.
double stretch_to_origin(const HamsterStance& stance);

// Animation helpers every room's hamster uses.
void blink(spine::Animation& a, double at);                   // both eyelids shut for a moment
void eyes(spine::Animation& a, double at, const char* look);  // "happy", "squint", or null: open
void breathe(spine::Animation& a, double length, double depth);
void paws_up(spine::Animation& a, double at, double until);

// The yawn of bedtime, which the game plays on a track of its own over
// whatever the hamster does: only the face, the head, the paws and a stretch
// of the body move, and every one of them is back at rest at its end. Added
// after the room's own animations are settled, so that it keys nothing else.
void add_yawn(spine::Skeleton& s);

}  // namespace assetgen::art
