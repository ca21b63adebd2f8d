/*
 * Writes the opening, closing and resting keys of one furniture piece into a skeleton. A call to
 * animate fills one channel of one bone in all four animations and replaces what those timelines
 * held, while show_when_open and hide_when_open switch a slot's picture through one shared helper.
 * Each animation ends in the pose the next one starts from, so the bone doesn't jump between them.
 */
#include "tools/assetgen/art/furniture_motion.h"

namespace assetgen::art {
namespace {

using spine::Key;

std::vector<Key>& keys_of(spine::BoneTimelines& t, Channel c) {
    return c == Channel::rotate ? t.rotate : c == Channel::scale ? t.scale : t.translate;
}

}  // namespace

void animate(spine::Skeleton& s, const PieceAnimations& piece, const Motion& m) {
    auto& close_idle = keys_of(s.animation(piece.name("_close_idle")).bones[m.bone], m.channel);
    auto& open = keys_of(s.animation(piece.name("_open")).bones[m.bone], m.channel);
    auto& open_idle = keys_of(s.animation(piece.name("_open_idle")).bones[m.bone], m.channel);
    auto& close = keys_of(s.animation(piece.name("_close")).bones[m.bone], m.channel);
    const Key rest{0, m.rest_x, m.rest_y}, wide{0, m.open_x, m.open_y};
    auto at = [](Key k, double time) {
        k.time = time;
        return k;
    };
    close_idle = {rest, at(rest, kPieceRestSeconds)};
    close = {rest, at(rest, kPieceCloseSeconds)};
    if (m.shake) {
        constexpr double kShake[] = {1, -0.8, 0.6, -0.4, 0.2};
        open = {rest};
        // Five swings, each the other way and weaker than the last, spread over 0.8 s: an open_x
        // of 10 gives 10 at 0.13 s, -8 at 0.27 s and so on to 2 at 0.67 s.
        for (int i = 0; i < 5; ++i)
            open.push_back({kPieceOpenSeconds * 2 * (i + 1) / 6, m.open_x * kShake[i], m.open_y * kShake[i]});
        open.push_back(at(rest, kPieceOpenSeconds * 2));
        open_idle = close_idle;
        return;
    }
    // A little overshoot makes the opening feel springy.
    const Key over{kPieceOpenSeconds * 0.75, m.open_x + (m.open_x - m.rest_x) * 0.08,
                   m.open_y + (m.open_y - m.rest_y) * 0.08};
    // From rest 0 to open 10, the bone passes 10.8 at 0.3 s and settles on 10 at 0.4 s.
    open = {rest, over, at(wide, kPieceOpenSeconds)};
    open_idle = {wide, at(wide, kPieceRestSeconds)};
    // Replaces the rest-to-rest closing set above, which only a shake keeps.
    close = {wide, at(rest, kPieceCloseSeconds)};
}

namespace {

// The slot's picture while shut and while open; a closing shows the open one until it has closed.
void switch_when_open(spine::Skeleton& s, const PieceAnimations& piece, const std::string& slot, bool open_shows) {
    const std::optional<std::string> open = open_shows ? std::optional(slot) : std::nullopt;
    const std::optional<std::string> shut = open_shows ? std::nullopt : std::optional(slot);
    // All four animations set the picture at time 0, so what shows doesn't depend on what played
    // before.
    s.animation(piece.name("_close_idle")).slots[slot].attachment = {{0, shut}};
    s.animation(piece.name("_open")).slots[slot].attachment = {{0, open}};
    s.animation(piece.name("_open_idle")).slots[slot].attachment = {{0, open}};
    s.animation(piece.name("_close")).slots[slot].attachment = {{0, open}, {kPieceCloseSeconds, shut}};
}

}  // namespace

void show_when_open(spine::Skeleton& s, const PieceAnimations& piece, const std::string& slot) {
    switch_when_open(s, piece, slot, true);
}

void hide_when_open(spine::Skeleton& s, const PieceAnimations& piece, const std::string& slot) {
    switch_when_open(s, piece, slot, false);
}

}  // namespace assetgen::art
