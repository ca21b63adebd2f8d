// The garage: its 29 piece skeletons, each with the animations the game plays
// on it and an outline where it takes touches (the background takes none);
// the hamster with its idles and an action per item long enough to reach the
// item's line; every furniture sound, the sixteen effects, the room's loop
// and the English lines. The names come from the garage's own table.
#include <string>

#include "game/rooms/garage/garage_layout.h"
#include "tests/assets/asset_tables.h"

namespace asset_check {

namespace {

using namespace game::garage;

constexpr double kRestingPose = 2 / 30.0;
constexpr const char* kFolder = "burrow_land/garage/";

std::vector<Animation> piece_animations(int n) {
    const Kind kind = pieces[static_cast<std::size_t>(n)].kind;
    if (n == background_piece) return {{"close_idle", kRestingPose}};
    if (n == puffing_bag) return {{"idle", kRestingPose}, {"open", 0.2}};
    if (kind == Kind::loose) return {{"idle", kRestingPose}, {"hide", 0.1}, {"show", 0.1}};
    std::vector<Animation> furniture = {
        {"close_idle", kRestingPose}, {"open", 0.1}, {"open_idle", kRestingPose}, {"close", 0.1}};
    if (n == hatch) furniture.push_back({"rattle", 0.1});
    return furniture;
}

std::vector<Skeleton> garage_skeletons() {
    std::vector<Skeleton> all;
    for (int n = 0; n < environment_count; ++n) {
        Skeleton piece{.path = kept(kFolder + std::string(piece_file_prefix) + std::to_string(n) + ".json"),
                       .animations = piece_animations(n)};
        piece.outlines = n != background_piece;
        all.push_back(piece);
    }
    Skeleton hamster{.path = kept(kFolder + std::string(hamster_file)),
                     .animations = {{"idle_0", 1.0}, {"idle_11", 1.0}}};
    for (int item = 0; item < item_count; ++item)
        hamster.animations.push_back(
            {kept("action_" + std::to_string(item)), (items[static_cast<std::size_t>(item)].voice_frame + 1) / 30.0});
    hamster.animations.push_back(hamster_yawn);
    all.push_back(hamster);
    return all;
}

std::vector<Sound> garage_sounds() {
    const std::string effects = std::string(kFolder) + "sound/";
    std::vector<Sound> all = {{kept(effects + background_loop + ".ogg"), Playback::loop, 10.0}};
    for (const Kind kind : {Kind::closet, Kind::box, Kind::drawer, Kind::pail, Kind::hatch, Kind::bag})
        for (const char* end : {"open", "close"})
            all.push_back({kept(effects + sound_prefix(kind) + end + ".ogg"), Playback::once, 0.15});
    for (const Item& item : items) {
        all.push_back({kept(effects + item.effect + ".ogg"), Playback::once, 1.0});
        all.push_back({kept(std::string("sound/") + item.voice + ".ogg"), Playback::once, 0.5});
    }
    all.push_back({kept(std::string("sound/") + welcome_line + ".ogg"), Playback::once, 1.0});
    return all;
}

}  // namespace

namespace {

Table garage_assets() { return {.skeletons = garage_skeletons(), .sounds = garage_sounds()}; }

const TableRegistration registration{garage_assets};

}  // namespace

}  // namespace asset_check
