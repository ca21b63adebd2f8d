#pragma once
// Every piece of a room really moving: each skeleton track that rests on an
// idle animation ("14_close_idle", "open_idle", "10_idle") is driven through
// its opening and then its closing ("14_open", "14_close"), one frame a step,
// over and over. The frames are set by hand and never reach an animation's
// end, so the room never hears of it (no food comes out, no line is spoken):
// the scene stays the same busy scene for as long as it is timed. The tracks
// start at different frames, so that some are always half way.
//
// Only the runtime's tracks are used (no pose is made here: the step poses
// every skeleton once), so that it measures alike in every build. It lives
// with the benchmarks, which bench/run also builds on older trees, and the
// tests of frames drawn only where they changed use it too.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/skeleton/animation_state.h"

namespace bench {

class MovingPieces {
public:
    explicit MovingPieces(eng::Runtime& rt) : rt_(rt) {
        for (eng::Instance* i : rt.all_instances()) {
            eng::skel::AnimationState* tracks = i->skeleton_tracks();
            for (int t = 0; tracks && t < tracks->track_count(); ++t) {
                const std::string resting(tracks->current_name(t));
                if (!resting.ends_with("idle")) continue;
                // "14_close_idle" opens with "14_open"; "close_idle" with "open".
                const bool numbered = !resting.empty() && resting[0] >= '0' && resting[0] <= '9';
                const std::string prefix = numbered ? resting.substr(0, resting.find('_') + 1) : "";
                drive(*i, t, {prefix + "open", prefix + "close"});
                tracks->set_animation(t, resting, true);
            }
        }
    }

    // Also drives the track through these animations (those the skeleton has), one after another.
    void drive(eng::Instance& instance, int track, const std::vector<std::string>& names) {
        eng::skel::AnimationState* tracks = instance.skeleton_tracks();
        if (!tracks) return;
        Piece p{instance.id(), track};
        for (const std::string& name : names) {
            // Too short to hold a frame away from both ends: it would end, and the room would hear of it.
            if (tracks->set_animation(track, name, false) && tracks->frame_count(track) > 3)
                p.motions.push_back({name, tracks->frame_count(track)});
        }
        if (p.motions.empty()) return;
        p.frame = static_cast<int>(pieces_.size() * 7) % (p.motions[0].frames - 2);
        pieces_.push_back(p);
    }

    // Sets every driven track to its next frame: before each step.
    void next() {
        for (Piece& p : pieces_) {
            eng::Instance* i = rt_.find(p.id);
            eng::skel::AnimationState* tracks = i ? i->skeleton_tracks() : nullptr;
            if (!tracks) continue;
            const Motion& m = p.motions[p.motion];
            if (tracks->current_name(p.track) != m.name) tracks->set_animation(p.track, m.name, false);
            tracks->set_frame(p.track, p.frame);
            // The step moves it one frame on: it stops two short of the end.
            if (++p.frame > m.frames - 3) {
                p.frame = 0;
                p.motion = (p.motion + 1) % p.motions.size();
            }
        }
    }

    std::size_t tracks() const { return pieces_.size(); }

private:
    struct Motion {
        std::string name;
        int frames;
    };
    struct Piece {
        eng::InstanceId id;
        int track;
        std::vector<Motion> motions = {};
        std::size_t motion = 0;
        int frame = 0;
    };
    eng::Runtime& rt_;
    std::vector<Piece> pieces_;
};

}  // namespace bench
