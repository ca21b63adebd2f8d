// The attic: its thirteen piece skeletons with the four furniture animations
// (the clock's "idle", "hide" and "show") and the slots that draw the item
// inside a piece; the pictures of the items the finger carries and of the
// lifted boxes; the explorer hamster with its idles, an action for each old
// machine (the inkwell's past the frame of its line) and "wrong"; every piece
// sound, each machine's effect, the room's loop and the English voice lines.
#include <set>
#include <string>

#include "game/rooms/attic/attic_layout.h"
#include "tests/assets/asset_tables.h"

namespace asset_check {

namespace {

namespace attic = game::attic;

constexpr double kRestingPose = 2 / 30.0;
const std::string kFolder(game::attic::house_row.folder);
const std::string kSounds(game::attic::house_row.sound_folder);

std::vector<Skeleton> pieces() {
    std::vector<Skeleton> all;
    for (int n = 1; n <= attic::piece_count; ++n) {
        Skeleton s{.path = kept(kFolder + "hamster_cherdak_bg/hamster_cherdak_bg_" + std::to_string(n) + ".json")};
        if (attic::piece(n).kind == attic::Kind::clock)
            s.animations = {{"idle", kRestingPose}, {"hide", 0.1}, {"show", 0.1}};
        else
            s.animations = {{"close_idle", kRestingPose}, {"open", 0.1}, {"open_idle", kRestingPose}, {"close", 0.1}};
        for (const char* slot : attic::get_item_slot_attic(n)) s.slots.push_back(slot);
        all.push_back(std::move(s));
    }
    return all;
}

Skeleton hamster() {
    Skeleton s{.path = kept(kFolder + "burrow_land.json")};
    for (const char* idle : {"idle_0", "idle_1", "idle_2"}) s.animations.push_back({idle, 1.0});
    for (int item = 0; item < attic::item_count; ++item) {
        // The inkwell's line comes at its frame: the action goes on past it.
        const double seconds = item == attic::inkwell_item ? (attic::inkwell_voice_frame + 1) / 30 : 2.0;
        s.animations.push_back({kept("action_" + std::to_string(item)), seconds});
    }
    s.animations.push_back({"wrong", 0.5});
    s.animations.push_back(hamster_yawn);
    return s;
}

std::vector<Picture> pictures() {
    std::vector<Picture> all;
    for (const attic::ItemSlots& s : attic::item_slots)
        all.push_back(
            {.path = kept(kFolder + "items/attic_item_" + std::to_string(s.piece) + ".png"), .clear_edges = true});
    for (const attic::LiftRect& r : attic::lift_rects)
        all.push_back({.path = kept(kFolder + "boxes/box_" + std::to_string(r.piece) + ".png"), .clear_edges = true});
    return all;
}

std::vector<Sound> sounds() {
    std::vector<Sound> all = {{kept(kSounds + attic::background_loop + ".ogg"), Playback::loop, 10.0}};
    std::set<std::string> piece_sounds;
    for (const attic::Piece& p : attic::pieces) {
        if (std::string(p.sound).empty() || !piece_sounds.insert(p.sound).second) continue;
        if (p.open_close)
            for (const char* end : {"open", "close"})
                all.push_back({kept(kSounds + p.sound + end + ".ogg"), Playback::once, 0.15});
        else
            all.push_back({kept(kSounds + p.sound + ".ogg"), Playback::once, 0.15});
    }
    for (const attic::Item& item : attic::items) {
        all.push_back({kept(kSounds + item.effect + ".ogg"), Playback::once, 1.0});
        all.push_back({kept(std::string("sound/") + item.voice + ".ogg"), Playback::once, 0.5});
    }
    for (const char* line : {attic::welcome_line, attic::inspiration_after_actions, attic::inspiration_at_opening})
        all.push_back({kept(std::string("sound/") + line + ".ogg"), Playback::once, 0.5});
    return all;
}

}  // namespace

namespace {

Table attic_assets() {
    Table table{.pictures = pictures(), .skeletons = pieces(), .sounds = sounds()};
    table.skeletons.push_back(hamster());
    return table;
}

const TableRegistration registration{attic_assets};

}  // namespace

}  // namespace asset_check
