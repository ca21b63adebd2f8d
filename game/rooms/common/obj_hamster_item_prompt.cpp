#include "game/rooms/common/obj_hamster_item_prompt.h"

#include "game/shell/dump_fields.h"

namespace game {

void obj_hamster_item_prompt::add_spot(const HintSpot& spot, double place_x, double place_y) {
    item_status.emplace_back(first_state(spot.tier));
    item_cords.push_back({place_x + spot.x, place_y + spot.y});
    mirrors_.push_back({spot.mirror_x, spot.mirror_y});
}

void obj_hamster_item_prompt::reset() {
    remove_hint_hands(runtime());
    reset_countdown();
}

void obj_hamster_item_prompt::found(int item) {
    if (item >= 0 && static_cast<std::size_t>(item) < item_status.size())
        item_status[static_cast<std::size_t>(item)] = item_found;
}

bool obj_hamster_item_prompt::hamster_idle() const {
    if (anim_obj == eng::noone) return true;
    const eng::Instance* hamster = runtime().find(anim_obj);
    return hamster && hamster->skeleton_animation_get().find("idle") != std::string::npos;
}

void obj_hamster_item_prompt::on_step() {
    if (paused() || !hamster_idle()) return;
    if (!(counts_below_zero ? count_down_below_zero(prompt_counter) : count_down_to_zero(prompt_counter))) return;
    reset_countdown();
    if (!held_back()) show_hint();
}

void obj_hamster_item_prompt::show_hint() {
    const int item = pick_hint_item(item_status, runtime().random(), hidden_order);
    if (item < 0 || static_cast<std::size_t>(item) >= item_cords.size()) return;
    const auto [x, y] = item_cords[static_cast<std::size_t>(item)];
    obj_gym_prompt& hand = make_hand(x, y);
    if (static_cast<std::size_t>(item) >= mirrors_.size()) return;
    const auto [flip_x, flip_y] = mirrors_[static_cast<std::size_t>(item)];
    if (flip_x) hand.image_xscale = -hand.image_xscale;
    if (flip_y) hand.image_yscale = -hand.image_yscale;
}

obj_gym_prompt& obj_hamster_item_prompt::make_hand(double x, double y) {
    return runtime().create<obj_gym_prompt>(x, y, hand_depth);
}

void obj_hamster_item_prompt::on_user_event(int n) {
    // A hint asked for by event skips the pause and idle checks and leaves the countdown running.
    if (n == show_hint_event) show_hint();
}

void obj_hamster_item_prompt::dump_fields(DumpFields& f) const {
    Object::dump_fields(f);
    f.add("prompt_counter", prompt_counter);
    f.add_list("item_status", item_status);
}

std::optional<RoomPoint> obj_hamster_item_prompt::numbered_point(int n) const {
    if (n < 0 || static_cast<std::size_t>(n) >= item_cords.size()) return std::nullopt;
    const auto [px, py] = item_cords[static_cast<std::size_t>(n)];
    return RoomPoint{px, py};
}

}  // namespace game
