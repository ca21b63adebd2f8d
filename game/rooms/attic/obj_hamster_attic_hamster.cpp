#include "game/rooms/attic/obj_hamster_attic_hamster.h"

#include "game/audio/obj_music_new.h"
#include "game/rooms/attic/obj_hamster_attic_environment.h"
#include "game/rooms/attic/prompt_controller.h"
#include "game/rooms/common/item_hints.h"
#include "game/rooms/common/item_rects.h"
#include "game/shell/dump_fields.h"

namespace game {

namespace {

constexpr std::array<const char*, 3> idles{"idle_0", "idle_1", "idle_2"};

// The machines' lines come as their actions start, the inkwell's at its frame.
std::vector<ItemAction> machine_actions() {
    std::vector<ItemAction> all;
    for (std::size_t n = 0; n < attic::items.size(); ++n) {
        const int frame = static_cast<int>(n) == attic::inkwell_item ? static_cast<int>(attic::inkwell_voice_frame) : 0;
        all.push_back({attic::items[n].effect, attic::items[n].voice, frame});
    }
    return all;
}

}  // namespace

obj_hamster_attic_hamster::obj_hamster_attic_hamster(AtticRoomPtr room)
    : obj_hamster_item_hamster(
          {std::string(attic::house_row.folder) + attic::hamster_file, attic::hamster_cache_name, idles, false},
          machine_actions()),
      room_(std::move(room)) {}

obj_hamster_item_prompt* obj_hamster_attic_hamster::hints() const { return room_->hints.get(); }

int obj_hamster_attic_hamster::get_anim_idx(double px, double py) const {
    // The rectangles are measured from the hamster's position: with the hamster at x 500, a press
    // at 620 is looked up at 120.
    return first_item_at(bbox_arr, px - x, py - y);
}

void obj_hamster_attic_hamster::touched() {
    if (auto* prompt = room_->hints.get()) prompt->reset_countdown();
}

bool obj_hamster_attic_hamster::takes_painted(int item) {
    remove_hint_hands(runtime());
    if (item != attic::mousetrap_item) return true;
    if (++mousetrap_click_count < attic::mousetrap_presses) return false;
    mousetrap_click_count = 0;
    return true;
}

void obj_hamster_attic_hamster::took_painted(int item) {
    room_->pieces.each([&](obj_hamster_attic_environment& piece) { piece.make_way_for(item); });
}

void obj_hamster_attic_hamster::action_over(int item) {
    room_->pieces.each([&](obj_hamster_attic_environment& piece) { piece.hamster_done_with(item); });
    // After the line of the item, if it still goes on.
    if (actions.count(g().is_zooming)) sound_manager(game()).play_voice_after(attic::inspiration_after_actions);
}

void obj_hamster_attic_hamster::dump_fields(DumpFields& f) const {
    obj_hamster_item_hamster::dump_fields(f);
    f.add("mousetrap_click_count", mousetrap_click_count);
    f.add("item_counter", actions.item_counter);
    f.add("inter_flag", actions.inter_flag);
}

}  // namespace game
