#pragma once
// Something that happens when an animation reaches a frame: it fires once on
// the first step whose frame is at or past the cue, so a frame that the
// animation clock skips (a slower or faster animation) does not lose it. The
// clock counts time in seconds, so a whole frame can read a hair below its
// number: the cue allows for that.
namespace game {

class FrameCue {
public:
    // Arms the cue for a new animation.
    void arm(double frame) {
        cue_ = frame;
        fired_ = false;
    }
    void disarm() { fired_ = true; }
    // True once: on the first call whose frame has reached the cue.
    bool reached(double frame) {
        if (fired_ || frame < cue_ - tolerance) return false;
        fired_ = true;
        return true;
    }

private:
    static constexpr double tolerance = 0.001;  // of a frame
    double cue_ = 0;
    bool fired_ = true;
};

}  // namespace game
