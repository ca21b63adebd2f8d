#pragma once
// A piece of furniture as its animations tell it: "close_idle" (closed, at
// rest), "open" (opening, once), "open_idle" (open, at rest) and "close"
// (closing, once). In the kitchen and the gym every piece runs on its own track
// of one skeleton and its names carry the track number ("14_close_idle"); in
// the garage and the attic each piece is a skeleton of its own, on track 0,
// with the plain names.
#include <string>

#include "engine/core/instance.h"

namespace game {

enum class Furniture { close_idle, open, open_idle, close };

class FurnitureTrack {
public:
    // The piece on `track` of `skeleton`; `numbered`: the names carry the track number.
    FurnitureTrack(eng::Instance& skeleton, int track, bool numbered)
        : skeleton_(skeleton), track_(track), numbered_(numbered) {}

    // The animation's name on this track ("14_open", or "open").
    std::string name(Furniture a) const;
    // The track's animation now.
    std::string current() const { return skeleton_.skeleton_animation_get(track_); }
    bool shows(Furniture a) const { return current() == name(a); }
    // Closed at rest: the name contains "close_idle".
    bool closed() const { return current().find("close_idle") != std::string::npos; }
    // Opening or open at rest: the name contains "open".
    bool open() const { return current().find("open") != std::string::npos; }

    // The rest animations loop; the opening and the closing play once.
    void set(Furniture a);
    // Starts closing from where the opening has got to, so that a lid still
    // opening turns back: at the closing's frame count minus the opening's
    // frame, within the closing.
    void close_from_current_frame();

private:
    eng::Instance& skeleton_;
    int track_;
    bool numbered_;
};

}  // namespace game
