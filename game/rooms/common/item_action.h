#pragma once
// What the hamster of a room does with an item it is handed: "action_" + the
// item's number, with the item's effect from the start and its line as the
// action starts or at a frame of it.
//
// Plain data only (the rooms' tables include it, and so the asset generator).
namespace game {

struct ItemAction {
    const char* effect;   // the action's sound, played as the action starts
    const char* voice;    // the line that names the item
    int voice_frame = 0;  // the line comes at this frame of the action; 0: as the action starts
};

}  // namespace game
