#include "game/grownups/obj_captcha.h"
#include "game/shell/dump_fields.h"

#include <algorithm>
#include <vector>

#include "engine/text/text.h"
#include "game/grownups/obj_capBtn.h"
#include "game/input/modal_frame.h"
#include "game/lang/text_sprite.h"
#include "game/shell/load_sprite.h"

namespace game {
namespace {

constexpr double frame_scale = 1.7;
constexpr double frame_depth = -1000;
constexpr int max_sum = 10;
constexpr double answers_x = 285, answers_dx = 150, answers_dy = 60;
// The sum sits in the upper half of the panel, a little right of its middle,
// at 60 % of the size that would fill the panel's own picture.
constexpr double task_dx = 15, task_dy = -78.33;
constexpr double task_share = 0.6;
constexpr double text_margin = 20;
constexpr int text_colour = 14651441;  // RGB 49, 144, 223

}  // namespace

void obj_captcha::on_create() {
    track_back_key = true;
    sprite_index = loadSprite(game(), "UI/spr_dlg_base.png", "spr_frame_captcha");
    const ModalParts parts = open_modal_frame(*this, frame_scale, frame_depth, close_event);
    ist = parts.locker;
    istt = parts.close;

    // Every sum from 0 to 10 equally often, so that any four answers on show
    // are each as likely to be the right one: drawn addend by addend, ten
    // would be the answer more than a quarter of the time, and always the
    // largest of the four.
    eng::Random& rnd = runtime().random();
    num3 = rnd.irandom(max_sum);
    num1 = rnd.irandom(num3);
    num2 = num3 - num1;
    task_string = std::to_string(num1) + " + " + std::to_string(num2) + " = ?";
    task_sprite_ = _text_to_sprite(game(), task_string, fnt_default_size, eng::text::style_id::label);
    center_text_sprite(game(), task_sprite_);

    const std::array<int, 4> list = answers();
    for (std::size_t i = 0; i < list.size(); ++i) {
        auto& btn =
            runtime().create<obj_capBtn>(answers_x + answers_dx * static_cast<double>(i), y + answers_dy, depth - 1);
        btn.gate = id();
        btn.set_number(list[i]);
    }
    otvet = -1;
}

// Starts from the sum and redraws each further number until it is new, so the right answer appears
// exactly once. The loop ends because 0 to 10 gives eleven values and only four are needed.
std::array<int, 4> obj_captcha::answers() {
    eng::Random& rnd = runtime().random();
    std::vector<int> list{num3};
    while (list.size() < 4) {
        int n = rnd.irandom(max_sum);
        while (std::find(list.begin(), list.end(), n) != list.end()) n = rnd.irandom(max_sum);
        list.push_back(n);
    }
    std::array<int, 4> shuffled{};
    // Each slot takes a random one of the numbers left and removes it, so none is used twice; the
    // last pick is irandom(0), the one remaining.
    for (int& slot : shuffled) {
        const auto pick = static_cast<std::size_t>(rnd.irandom(static_cast<int>(list.size()) - 1));
        slot = list[pick];
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(pick));
    }
    return shuffled;
}

void obj_captcha::on_cleanup() { free_text_sprite(runtime().graphics(), task_sprite_); }

void obj_captcha::on_user_event(int n) {
    switch (n) {
        case check_event: event_user(otvet == num3 ? success_event : close_event); break;
        case success_event:
            // The requester is looked up by id because it may be gone by now, and a negative ev
            // means no event was set. Its event runs before the gate is removed.
            if (eng::Instance* requester = runtime().find(obj); requester && ev >= 0) requester->event_user(ev);
            close_parental_gates(game());
            break;
        case close_event: close_parental_gates(game()); break;
        default: break;
    }
}

void obj_captcha::on_draw() {
    draw_self();
    eng::Graphics& gfx = runtime().graphics();
    if (!gfx.sprite_exists(task_sprite_)) return;
    // Fitted into the panel's own picture, then grown with the panel.
    const eng::SpriteSize frame = gfx.sprite_size(sprite_index);
    // The two factors give 1.7 * 0.6 = 1.02 times the scale that fits the unscaled picture.
    const double s = text_fit_scale(game(), task_sprite_, frame.width - text_margin, frame.height - text_margin) *
                     frame_scale * task_share;
    gfx.draw_sprite(
        {.sprite = task_sprite_, .x = x + task_dx, .y = y + task_dy, .xscale = s, .yscale = s, .colour = text_colour});
}

// obj and ev are set only after creation, so on_create cannot rely on them.
obj_captcha& open_parental_gate(Game& game, eng::InstanceId requester, int ev) {
    auto& gate = game.rt.create<obj_captcha>(0, 0);
    gate.obj = requester;
    gate.ev = ev;
    return gate;
}

void offer_parental_gate(Game& game) {
    game.parental_gate = [](Game& g, eng::InstanceId requester, int ev) { open_parental_gate(g, requester, ev); };
}

void close_parental_gates(Game& game) {
    eng::Runtime& rt = game.rt;
    // The ids are gathered first and looked up again one by one, so destroying does not disturb
    // the walk over the instances, and an id that finds nothing is skipped.
    std::vector<eng::InstanceId> doomed;
    rt.each<obj_captcha>([&](const obj_captcha& c) { doomed.insert(doomed.end(), {c.ist, c.istt, c.id()}); });
    rt.each<obj_capBtn>([&](const obj_capBtn& b) { doomed.push_back(b.id()); });
    for (eng::InstanceId id : doomed)
        if (eng::Instance* i = game.rt.find(id)) i->destroy();
}

void obj_captcha::dump_fields(DumpFields& f) const {
    mtObj::dump_fields(f);
    f.add("num1", num1);
    f.add("num2", num2);
    f.add("num3", num3);
    f.add("task_string", task_string);
    f.add("otvet", otvet);
    f.add("ev", ev);
}

}  // namespace game
