#pragma once
// The kinds of probe the rooms' folders make: a piece on a track of a room's
// one skeleton, and a piece that is a skeleton of its own.
#include <array>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "game/shell/touch_area.h"
#include "tests/soak/room_probe.h"

namespace soak {

inline constexpr int second = eng::Runtime::game_speed;

// The piece's item is in the hamster's paws: a tap on the piece waits for it.
template <class Hamster>
bool in_use(const Hamster* hamster, int item) {
    return hamster && item >= 0 && !hamster->is_idle() && hamster->anim_idx == item;
}

// A piece on a track of the room's one skeleton: the first of `slots` that
// rests shut, tapped in the middle of its rectangle.
template <class Environment, class Slots>
std::optional<RoomProbe> track_probe(game::Game& game, const Slots& table, std::initializer_list<int> slots,
                                     int patience) {
    Environment* env = game.rt.first<Environment>();
    if (!env) return std::nullopt;
    for (const int slot : slots) {
        const std::string rest = std::to_string(slot) + "_close_idle";
        if (env->skeleton_animation_get(slot) != rest) continue;
        const auto& r = table[static_cast<std::size_t>(slot)];
        const eng::InstanceId id = env->id();
        return RoomProbe{{env->x + (r.left + r.right) / 2, env->y + (r.top + r.bottom) / 2},
                         [&game, id, slot, rest] {
                             auto* e = game.rt.get<Environment>(id);
                             return !e || e->skeleton_animation_get(slot) != rest;
                         },
                         patience};
    }
    return std::nullopt;
}

// A piece of its own that `fits` says a tap opens, resting shut, tapped where
// it is the front-most touchable thing and off the things painted on the wall
// (which the hamster takes instead).
template <class Piece, class Fits, class Painted>
std::optional<RoomProbe> piece_probe(game::Game& game, Fits fits, Painted painted) {
    std::optional<RoomProbe> found;
    game.rt.each<Piece>([&](Piece& p) {
        if (found || !p.mt_enable || !fits(p) || p.skeleton_animation_get() != "close_idle") return;
        std::vector<eng::skel::HitPolygon> outlines;
        if (eng::skel::Skeleton* pose = p.skeleton()) pose->bounding_boxes(outlines);
        for (const eng::skel::HitPolygon& o : outlines) {
            double x = 0, y = 0;
            for (std::size_t i = 0; i + 1 < o.points.size(); i += 2) x += o.points[i], y += o.points[i + 1];
            const double corners = static_cast<double>(o.points.size() / 2);
            const std::array<double, 2> at{p.x + x / corners, p.y + y / corners};
            bool in_front = game::TouchArea::of(p).contains(at[0], at[1]);
            game.rt.each<game::mtObj>([&](game::mtObj& other) {
                if (&other != &p && other.mt_enable && other.depth < p.depth &&
                    game::TouchArea::of(other).contains(at[0], at[1]))
                    in_front = false;
            });
            if (!in_front || painted(at)) continue;
            const eng::InstanceId id = p.id();
            found = RoomProbe{at,
                              [&game, id] {
                                  auto* piece = game.rt.get<Piece>(id);
                                  return !piece || piece->skeleton_animation_get() != "close_idle";
                              },
                              4 * second};
            return;
        }
    });
    return found;
}

// The rectangles of a room's one skeleton's pieces, where its environment stands.
template <class Environment, class Slots>
std::vector<std::array<double, 4>> rects_of(game::Game& game, const Slots& table) {
    std::vector<std::array<double, 4>> rects;
    if (const Environment* env = game.rt.first<Environment>())
        for (const auto& r : table)
            rects.push_back({env->x + r.left, env->y + r.top, env->x + r.right, env->y + r.bottom});
    return rects;
}

}  // namespace soak
