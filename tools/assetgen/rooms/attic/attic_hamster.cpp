#include "tools/assetgen/rooms/attic/attic_hamster.h"

#include <cmath>
#include <functional>
#include <set>
#include <stdexcept>
#include <string>

#include "tools/assetgen/art/hamster.h"
#include "tools/assetgen/paint/style.h"
#include "tools/assetgen/rooms/attic/attic_art.h"
#include "tools/assetgen/rooms/attic/attic_things.h"

namespace assetgen::attic {

namespace {

using spine::Animation;
using spine::Ease;
using spine::Key;
using spine::Region;

constexpr Rgb kKhaki = hex(0xd8c08a);
constexpr std::uint32_t kWhite = 0xffffffff;

// The game draws the hamster at its natural size at the room's centre: half
// the size it is drawn at, its feet on the rug.
constexpr art::HamsterStance kStance{-50, -62, 0.5};
// Held things hang this far below the held bone, in front of the belly.
constexpr double kHeldDrop = -40;
constexpr double kHeldSize = 130;
constexpr int kEffectSlots = 4;
// The rope, held up high: it hangs from far above the paws.
constexpr int kRope = 12;

Canvas drawn(int w, int h, const std::function<void(cairo_t*, double, double)>& draw) {
    Canvas c(w, h);
    draw(c.cr(), w, h);
    return c;
}

Canvas thing_picture(int item, double w, double h) {
    return drawn(int(w), int(h), [item](cairo_t* cr, double cw, double ch) {
        paint_thing(cr, item, {4, 4, cw - 4, ch - 4});
    });
}

// ---- What the explorer wears ----

void pith_helmet(cairo_t* cr, double w, double h) {
    ellipse(cr, w / 2, h - 22, w / 2 - 4, 18);  // the brim
    paint_soft(cr, shade(kKhaki, -0.08), 3);
    cairo_new_sub_path(cr);
    cairo_arc(cr, w / 2, h - 26, w * 0.34, M_PI, 2 * M_PI);  // the dome
    cairo_close_path(cr);
    paint_soft(cr, kKhaki, 3);
    rounded_rect(cr, w * 0.17, h - 40, w * 0.66, 14, 4);  // the band
    paint_soft(cr, palette::wood_dark, 2);
    circle(cr, w / 2, h - 26 - w * 0.34 + 6, 6);
    paint_soft(cr, shade(kKhaki, -0.15), 2);
}

void neckerchief(cairo_t* cr, double w, double h) {
    cairo_move_to(cr, 6, 8);
    cairo_curve_to(cr, w * 0.3, 22, w * 0.7, 22, w - 6, 8);
    cairo_line_to(cr, w / 2 + 12, h - 4);
    cairo_line_to(cr, w / 2 - 12, h - 4);
    cairo_close_path(cr);
    paint_soft(cr, palette::coral, 3);
    for (double x : {0.35, 0.5, 0.65}) {
        circle(cr, w * x, 18, 3);
        paint_flat(cr, palette::white);
    }
}

void satchel(cairo_t* cr, double w, double h) {
    cairo_move_to(cr, 8, 6);
    cairo_line_to(cr, w - 40, h - 40);
    set_colour(cr, palette::wood_dark);
    cairo_set_line_width(cr, 12);
    cairo_stroke(cr);
    rounded_rect(cr, w - 62, h - 56, 56, 50, 10);
    paint_soft(cr, palette::wood, 3);
    rounded_rect(cr, w - 62, h - 56, 56, 20, 8);
    paint_soft(cr, shade(palette::wood, -0.12), 2);
    circle(cr, w - 34, h - 36, 4);
    paint_flat(cr, palette::honey);
}

// ---- Things in its paws that are not the attic's old machines ----

// A knight's helmet with its visor up: the face looks out of it.
void knight_helmet(cairo_t* cr, double w, double h) {
    ellipse(cr, w / 2, 26, 20, 26);
    paint_soft(cr, palette::berry, 3);  // the plume
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    rounded_rect(cr, 14, 44, w - 28, h - 52, 110);
    ellipse(cr, w / 2, h * 0.62, w * 0.33, h * 0.25);  // the opening for the face
    paint_soft(cr, hex(0xbcc8d4), 4);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    rounded_rect(cr, w * 0.2, h * 0.3, w * 0.6, 16, 8);  // the visor, lifted up
    paint_soft(cr, shade(hex(0xbcc8d4), -0.15), 2.5);
    ellipse(cr, w * 0.26, h * 0.42, 10, 22);
    set_colour(cr, palette::white, 0.6);
    cairo_fill(cr);
}

void teacup(cairo_t* cr, double w, double h) {
    ellipse(cr, w - 16, h * 0.45, 12, 14);
    set_colour(cr, palette::white);
    cairo_set_line_width(cr, 7);
    cairo_stroke(cr);
    cairo_move_to(cr, 8, 12);
    cairo_line_to(cr, w - 22, 12);
    cairo_curve_to(cr, w - 24, h - 4, 10, h - 4, 8, 12);
    paint_soft(cr, palette::white, 3);
    ellipse(cr, (w - 14) / 2, 14, (w - 30) / 2, 6);
    paint_flat(cr, palette::earth);
    circle(cr, (w - 14) / 2, h * 0.6, 7);
    paint_flat(cr, palette::rose);
}

void magnifier(cairo_t* cr, double w, double h) {
    cairo_move_to(cr, w / 2, w - 6);
    cairo_line_to(cr, w / 2, h - 6);
    set_colour(cr, palette::wood_dark);
    cairo_set_line_width(cr, 16);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    circle(cr, w / 2, w / 2, w / 2 - 6);
    set_colour(cr, palette::sky_pale, 0.6);
    cairo_fill_preserve(cr);
    set_colour(cr, palette::honey);
    cairo_set_line_width(cr, 9);
    cairo_stroke(cr);
    ellipse(cr, w * 0.38, w * 0.36, 10, 6);
    set_colour(cr, palette::white, 0.8);
    cairo_fill(cr);
}

void letter(cairo_t* cr, double w, double h) {
    rounded_rect(cr, 6, 6, w - 12, h - 12, 6);
    paint_soft(cr, palette::white, 3);
    for (double y = 30; y < h - 50; y += 18) {
        cairo_move_to(cr, 22, y);
        cairo_curve_to(cr, w * 0.4, y - 6, w * 0.6, y + 6, w - 22, y);
    }
    set_colour(cr, hex(0x2f4b8f));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    const double cx = w / 2, cy = h - 34;  // a heart at the bottom
    cairo_move_to(cr, cx, cy + 14);
    cairo_curve_to(cr, cx - 26, cy - 4, cx - 12, cy - 22, cx, cy - 8);
    cairo_curve_to(cr, cx + 12, cy - 22, cx + 26, cy - 4, cx, cy + 14);
    paint_flat(cr, palette::coral);
}

// ---- What happens around it ----

void note(cairo_t* cr, double w, double h) {
    ellipse(cr, w * 0.35, h - 16, 14, 11);
    paint_flat(cr, palette::berry);
    cairo_move_to(cr, w * 0.35 + 12, h - 18);
    cairo_line_to(cr, w * 0.35 + 12, 8);
    cairo_curve_to(cr, w * 0.8, 14, w - 6, 26, w - 8, 42);
    set_colour(cr, palette::berry);
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
}

void spark(cairo_t* cr, double w, double h) {
    cairo_move_to(cr, w * 0.55, 4);
    cairo_line_to(cr, w * 0.2, h * 0.5);
    cairo_line_to(cr, w * 0.5, h * 0.5);
    cairo_line_to(cr, w * 0.3, h - 4);
    cairo_line_to(cr, w * 0.85, h * 0.4);
    cairo_line_to(cr, w * 0.55, h * 0.4);
    cairo_line_to(cr, w * 0.8, 4);
    cairo_close_path(cr);
    paint_flat(cr, palette::butter, 3);
}

void glow(cairo_t* cr, double w, double h) {
    cairo_pattern_t* p = cairo_pattern_create_radial(w / 2, h / 2, 0, w / 2, h / 2, w / 2);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 0.95, 0.6, 0.75);
    cairo_pattern_add_color_stop_rgba(p, 0.5, 1, 0.85, 0.4, 0.35);
    cairo_pattern_add_color_stop_rgba(p, 1, 1, 0.8, 0.3, 0);
    cairo_set_source(cr, p);
    cairo_paint(cr);
    cairo_pattern_destroy(p);
}

void burst(cairo_t* cr, double w, double h, Rgb c) {
    const double cx = w / 2, cy = h / 2;
    for (int i = 0; i < 16; ++i) {
        const double a = i * M_PI / 8, r = i % 2 ? w * 0.22 : w * 0.48;
        if (i == 0)
            cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
        else
            cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
    paint_flat(cr, c, 3);
}

void flash(cairo_t* cr, double w, double h) { burst(cr, w, h, palette::white); }
void star(cairo_t* cr, double w, double h) { burst(cr, w, h, palette::butter); }

void wind(cairo_t* cr, double w, double h) {
    for (int i = 0; i < 3; ++i) {
        const double y = 10 + i * (h - 20) / 2;
        cairo_move_to(cr, 6, y);
        cairo_curve_to(cr, w * 0.4, y - 10, w * 0.7, y + 10, w - 20, y);
        cairo_arc_negative(cr, w - 20, y - 8, 8, M_PI / 2, -M_PI);
    }
    set_colour(cr, palette::sky);
    cairo_set_line_width(cr, 6);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

void steam(cairo_t* cr, double w, double h) {
    cairo_move_to(cr, w / 2, h - 4);
    cairo_curve_to(cr, 4, h * 0.7, w - 4, h * 0.4, w / 2, h * 0.25);
    cairo_curve_to(cr, 8, h * 0.1, w * 0.6, 4, w * 0.5, 4);
    set_colour(cr, palette::white, 0.85);
    cairo_set_line_width(cr, 10);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

void zzz(cairo_t* cr, double w, double h) {
    for (const auto& [x, y, s] : {std::tuple{0.1, 0.55, 0.4}, {0.45, 0.3, 0.3}, {0.72, 0.08, 0.22}}) {
        const double size = w * s;
        cairo_move_to(cr, w * x, h * y);
        cairo_line_to(cr, w * x + size, h * y);
        cairo_line_to(cr, w * x, h * y + size);
        cairo_line_to(cr, w * x + size, h * y + size);
    }
    set_colour(cr, palette::lilac);
    cairo_set_line_width(cr, 7);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

void rings(cairo_t* cr, double w, double h) {
    for (double r : {0.3, 0.6, 0.9}) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, 0, h / 2, w * r, -0.7, 0.7);
    }
    set_colour(cr, palette::coral);
    cairo_set_line_width(cr, 6);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

void drop(cairo_t* cr, double w, double h, Rgb c) {
    cairo_move_to(cr, w / 2, 4);
    cairo_curve_to(cr, w - 4, h * 0.5, w - 4, h - 4, w / 2, h - 4);
    cairo_curve_to(cr, 4, h - 4, 4, h * 0.5, w / 2, 4);
    paint_flat(cr, c, 2);
}
void splash(cairo_t* cr, double w, double h) { drop(cr, w, h, palette::mint); }
void sweat(cairo_t* cr, double w, double h) { drop(cr, w, h, palette::sky); }

void bird(cairo_t* cr, double w, double h) {
    ellipse(cr, w * 0.45, h * 0.55, w * 0.32, h * 0.32);
    paint_soft(cr, palette::sky, 3);
    cairo_move_to(cr, w * 0.74, h * 0.45);
    cairo_line_to(cr, w - 4, h * 0.52);
    cairo_line_to(cr, w * 0.74, h * 0.6);
    cairo_close_path(cr);
    paint_flat(cr, palette::honey, 1.5);
    circle(cr, w * 0.6, h * 0.42, 4);
    paint_flat(cr, palette::ink);
    ellipse(cr, w * 0.35, h * 0.58, w * 0.16, h * 0.12);
    paint_flat(cr, shade(palette::sky, -0.2));
}

void bulb(cairo_t* cr, double w, double h) {
    glow(cr, w, h);
    circle(cr, w / 2, h * 0.4, w * 0.26);
    paint_soft(cr, palette::butter, 3);
    rounded_rect(cr, w * 0.38, h * 0.62, w * 0.24, h * 0.18, 3);
    paint_soft(cr, hex(0xbcc8d4), 2);
}

struct Effect {
    const char* name;
    int w, h;
    void (*draw)(cairo_t*, double, double);
};

constexpr Effect kEffects[] = {
    {"note", 60, 80, note},    {"spark", 70, 110, spark},  {"glow", 180, 180, glow},  {"flash", 130, 130, flash},
    {"star", 70, 70, star},    {"wind", 150, 90, wind},    {"steam", 70, 110, steam}, {"zzz", 90, 90, zzz},
    {"rings", 90, 120, rings}, {"splash", 34, 46, splash}, {"sweat", 30, 42, sweat},  {"bird", 90, 60, bird},
    {"bulb", 110, 140, bulb},
};

std::string effect_slot(int i) { return "fx_" + std::to_string(i); }

// The held things' attachment names.
std::string item_name(int item) { return "item_" + std::to_string(item); }

art::HamsterOutfit explorer_outfit() {
    art::HamsterOutfit outfit;
    outfit.body_wear.push_back({"satchel", drawn(200, 170, satchel), 170, 30, -90});
    outfit.body_wear.push_back({"neckerchief", drawn(170, 90, neckerchief), 232, 0, -90});
    outfit.head_wear.push_back({"pith_helmet", drawn(270, 140, pith_helmet), 0, 112, 0});
    outfit.held = "held";
    outfit.held_items.push_back({item_name(0), thing_picture(0, kHeldSize, kHeldSize), 0, kHeldDrop, 0});
    for (int item = 1; item < kItemCount; ++item) {
        if (item == kRope)
            outfit.held_items.push_back({item_name(item), thing_picture(item, 70, 560), 0, 180, 0});
        else
            outfit.held_items.push_back({item_name(item), thing_picture(item, kHeldSize, kHeldSize), 0, kHeldDrop, 0});
    }
    outfit.held_items.push_back({"knight_helmet", drawn(320, 330, knight_helmet), 0, kHeldDrop, 0});
    outfit.held_items.push_back({"teacup", drawn(100, 76, teacup), 0, kHeldDrop, 0});
    outfit.held_items.push_back({"magnifier", drawn(110, 170, magnifier), 0, kHeldDrop, 0});
    outfit.held_items.push_back({"letter", drawn(130, 160, letter), 0, kHeldDrop, 0});
    outfit.behind.push_back({item_name(11), thing_picture(11, 430, 300), 0, 140, 0});
    return outfit;
}

// The bones the effects fly on, around the hamster (Spine units, y up, from the root at rest).
constexpr double kEffectAt[kEffectSlots][2] = {{100, 80}, {250, 60}, {-50, 60}, {100, 260}};

void add_effect_bones(spine::Skeleton& s) {
    for (int i = 0; i < kEffectSlots; ++i) s.add_bone({effect_slot(i), "root", kEffectAt[i][0], kEffectAt[i][1], 0, 0});
}

// Each effect slot gets the pictures its animations show in it, and no others.
void add_effect_slots(spine::Skeleton& s) {
    for (int i = 0; i < kEffectSlots; ++i) {
        const std::string name = effect_slot(i);
        std::set<std::string> shown;
        for (const std::string& animation : s.animation_names()) {
            const auto& slots = s.animation(animation).slots;
            const auto keyed = slots.find(name);
            if (keyed == slots.end()) continue;
            for (const spine::AttachmentKey& key : keyed->second.attachment)
                if (key.name) shown.insert(*key.name);
        }
        bool first = true;
        for (const Effect& fx : kEffects) {
            if (!shown.count(fx.name)) continue;
            Region r{fx.name, drawn(fx.w, fx.h, fx.draw), 0, 0, 0};
            if (first)
                s.add_slot(name, name, std::move(r), false);
            else
                s.add_attachment(name, std::move(r));
            first = false;
        }
    }
}

// ---- Keys ----

// Shows `what` in `slot` from `from` to `to` (keys must come in time order for each slot).
void show(Animation& a, const std::string& slot, const std::string& what, double from, double to) {
    auto& keys = a.slots[slot].attachment;
    if (keys.empty()) keys.push_back({0, std::nullopt});
    keys.push_back({from, what});
    keys.push_back({to, std::nullopt});
}

void hold(Animation& a, const std::string& what, double from, double to) { show(a, "held", what, from, to); }

// A value swinging between +amp and -amp from `from` to `to`, `times` swings, resting at `rest` at both ends.
void swing(std::vector<Key>& keys, double from, double to, int times, double amp, double rest = 0) {
    if (keys.empty() || keys.back().time < from) keys.push_back({from, rest});
    for (int i = 0; i < times; ++i)
        keys.push_back({from + (to - from) * (i + 0.5) / times, rest + (i % 2 ? -amp : amp)});
    keys.push_back({to, rest});
}

// The same for two values (translate or scale), from (x0, y0) to swings of (dx, dy).
void shake(std::vector<Key>& keys, double from, double to, int times, double dx, double dy, double x0 = 0,
           double y0 = 0) {
    if (keys.empty() || keys.back().time < from) keys.push_back({from, x0, y0});
    for (int i = 0; i < times; ++i) {
        const double s = i % 2 ? -1 : 1;
        keys.push_back({from + (to - from) * (i + 0.5) / times, x0 + dx * s, y0 + dy * s});
    }
    keys.push_back({to, x0, y0});
}

// Every animation lasts exactly `seconds`: the head's turn, which they all key, ends there.
void lasts(Animation& a, double seconds) {
    auto& keys = a.bones["head"].rotate;
    if (keys.empty()) keys.push_back({0, 0});
    if (keys.back().time < seconds) keys.push_back({seconds, 0});
}

// An effect flies from (x0, y0) to (x1, y1) (from its bone's place, y up) between
// `from` and `to`, growing from `s0` to `s1`; it shows from `from` until
// `to`, or until `until` where it stays on after its flight.
void fly(Animation& a, int slot, const char* what, double from, double to, double x0, double y0, double x1, double y1,
         double s0 = 1, double s1 = 1, double until = 0) {
    show(a, effect_slot(slot), what, from, until > to ? until : to);
    auto& t = a.bones[effect_slot(slot)].translate;
    auto& sc = a.bones[effect_slot(slot)].scale;
    if (t.empty()) t.push_back({0, x0, y0});
    if (sc.empty()) sc.push_back({0, s0, s0});
    t.push_back({from, x0, y0});
    t.push_back({to, x1, y1});
    sc.push_back({from, s0, s0});
    sc.push_back({to, s1, s1});
}

// The held thing moves (body space: x up, y left) to (up, left) by `at` and stays.
void held_to(Animation& a, double at, double up, double left) {
    auto& t = a.bones["held"].translate;
    if (t.empty()) t.push_back({0, 0, 0});
    t.push_back({at, up, left});
}

// The hamster holds `what` from the start to `end`, raising it to (up, left)
// by `raised` and keeping it there until `lowered`.
void carry(Animation& a, const std::string& what, double raised, double up, double left, double lowered, double end) {
    hold(a, what, 0, end);
    held_to(a, 0, 0, 0);
    held_to(a, raised, up, left);
    held_to(a, lowered, up, left);
    held_to(a, end, 0, 0);
}

void paws_to(Animation& a, double at, double up, double apart = 0) {
    for (const char* paw : {"paw_l", "paw_r"}) {
        auto& t = a.bones[paw].translate;
        if (t.empty()) t.push_back({0, 0, 0});
        t.push_back({at, up, std::string(paw) == "paw_l" ? apart : -apart});
    }
}

void mouth(Animation& a, double at, const char* shape) {
    auto& keys = a.slots["mouth"].attachment;
    if (keys.empty()) keys.push_back({0, "smile"});
    keys.push_back({at, shape});
}

// Its paws go up by `up` (and apart) by `from`, stay there until `to` and come down by `down`.
void raise_paws(Animation& a, double from, double to, double down, double up, double apart = 0) {
    paws_to(a, from, up, apart);
    paws_to(a, to, up, apart);
    paws_to(a, down, 0);
}

// Happy eyes and an open mouth from `from` to `to`.
void joy(Animation& a, double from, double to) {
    art::eyes(a, from, "happy");
    art::eyes(a, to, nullptr);
    mouth(a, from, "mouth_open");
    mouth(a, to, "smile");
}

// A little hop of the whole body.
void hop(Animation& a, double at, double height) {
    auto& t = a.bones["body"].translate;
    if (t.empty() || t.back().time < at) t.push_back({at, 0, 0});
    t.push_back({at + 0.15, 0, height});
    t.push_back({at + 0.3, 0, 0});
}

// ---- The idles ----

void idles(spine::Skeleton& s) {
    Animation& breathe = s.animation("idle_0");
    art::breathe(breathe, 3.0, 0.035);
    art::blink(breathe, 2.2);
    breathe.bones["ear_l"].rotate = {{0, 0}, {1.5, 6}, {3.0, 0}};
    breathe.bones["ear_r"].rotate = {{0, 0}, {1.5, -6}, {3.0, 0}};
    lasts(breathe, 3.0);

    // Looks around through the magnifying glass, like a real explorer.
    Animation& look = s.animation("idle_1");
    hold(look, "magnifier", 0.2, 2.8);
    held_to(look, 0.2, 40, 0);
    held_to(look, 0.6, 170, 60);
    held_to(look, 1.4, 170, -60);
    held_to(look, 2.2, 170, 60);
    held_to(look, 2.8, 40, 0);
    paws_to(look, 0.6, 70);
    paws_to(look, 2.6, 70);
    paws_to(look, 3.0, 0);
    look.bones["head"].rotate = {{0, 0}, {0.6, 6}, {1.4, -6}, {2.2, 6}, {3.0, 0}};
    art::eyes(look, 0.6, nullptr);
    mouth(look, 0.6, "mouth_open");
    mouth(look, 2.8, "smile");
    lasts(look, 3.0);

    // Scratches under its helmet and wiggles its ears.
    Animation& think = s.animation("idle_2");
    think.bones["paw_r"].translate = {{0, 0, 0}, {0.4, 150, -30}, {1.6, 150, -30}, {2.0, 0, 0}};
    swing(think.bones["paw_r"].rotate, 0.4, 1.6, 6, 15);
    swing(think.bones["ear_l"].rotate, 0.3, 1.8, 4, 10);
    swing(think.bones["ear_r"].rotate, 0.3, 1.8, 4, 10);
    think.bones["head"].rotate = {{0, 0}, {0.4, -7}, {1.6, -7}, {2.0, 0}};
    art::blink(think, 2.2);
    lasts(think, 2.6);
}

// ---- The seventeen actions ----
// Effects fly on their bones: fx_0 at the middle of the face, fx_1 right of
// the head, fx_2 left of it, fx_3 above it (see kEffectAt).

using ActionMaker = void (*)(Animation&);

// 0: puts the knight's helmet on, salutes and marches.
void armour(Animation& a) {
    carry(a, "knight_helmet", 0.7, 125, 0, 3.2, 3.8);
    a.bones["paw_l"].translate = {{0, 0, 0}, {0.4, 120, 0}, {0.8, 0, 0}};
    a.bones["paw_r"].translate = {{0, 0, 0}, {0.4, 120, 0}, {0.8, 0, 0}, {1.2, 170, -40}, {2.0, 170, -40}, {2.3, 0, 0}};
    for (int i = 0; i < 4; ++i) hop(a, 2.2 + i * 0.35, 18);
    swing(a.bones["body"].rotate, 2.2, 3.6, 4, 4);
    fly(a, 3, "star", 0.7, 1.2, 0, -20, 0, 20, 0.5, 1.2);
    art::eyes(a, 1.2, "happy");
    art::eyes(a, 3.6, nullptr);
    lasts(a, 4.0);
}

// 1: takes a picture: flash, and flash again!
void camera(Animation& a) {
    carry(a, item_name(1), 0.6, 140, 0, 2.8, 3.3);
    raise_paws(a, 0.6, 2.8, 3.3, 120);
    fly(a, 0, "flash", 1.1, 1.35, 0, -20, 0, -20, 0.7, 2.5);
    fly(a, 0, "flash", 2.1, 2.35, 0, -20, 0, -20, 0.7, 2.5);
    art::eyes(a, 1.2, "squint");
    art::eyes(a, 1.6, nullptr);
    art::eyes(a, 2.2, "squint");
    art::eyes(a, 2.6, "happy");
    art::eyes(a, 3.4, nullptr);
    lasts(a, 3.6);
}

// 2: the cuckoo clock in its paws: the cuckoo pops out twice.
void cuckoo(Animation& a) {
    carry(a, item_name(2), 0.4, 30, 0, 3.2, 3.4);
    fly(a, 0, "bird", 0.8, 1.1, 0, -120, 0, -60, 0.3, 1.2);
    fly(a, 0, "bird", 1.8, 2.1, 0, -120, 0, -60, 0.3, 1.2);
    fly(a, 1, "note", 0.9, 2.6, -40, -60, 10, 60);
    hop(a, 0.8, 14);
    hop(a, 1.8, 14);
    joy(a, 0.9, 3.0);
    lasts(a, 3.6);
}

// 3: switches the fan on; the wind blows its ears back.
void fan(Animation& a) {
    carry(a, item_name(3), 0.4, 10, -80, 3.6, 3.8);
    swing(a.bones["held"].rotate, 0.6, 3.4, 20, 2);
    for (int i = 0; i < 3; ++i) {
        const double at = 0.7 + i * 0.9;
        fly(a, i % 2 ? 3 : 1, "wind", at, at + 0.8, -60, i % 2 ? -230 : -120, -260, i % 2 ? -200 : -90);
    }
    for (const auto& [ear, blown] : {std::pair{"ear_l", 30.0}, {"ear_r", 20.0}}) {
        auto& keys = a.bones[ear].rotate;
        keys = {{0, 0}, {0.7, blown}};
        swing(keys, 0.7, 3.4, 12, 8, blown);
        keys.push_back({3.8, 0});
    }
    for (const char* cheek : {"cheek_l", "cheek_r"})
        a.bones[cheek].scale = {{0, 1, 1}, {0.8, 1.25, 1.2}, {3.4, 1.25, 1.2}, {3.8, 1, 1}};
    art::eyes(a, 0.8, "happy");
    art::eyes(a, 3.5, nullptr);
    lasts(a, 4.0);
}

// 4: the gramophone plays and the hamster dances.
void gramophone(Animation& a) {
    carry(a, item_name(4), 0.4, -20, -80, 4.2, 4.4);
    for (int i = 0; i < 4; ++i) {
        const double at = 0.6 + i * 0.9;
        const bool right = i % 2;
        fly(a, right ? 1 : 3, "note", at, at + 1.2, right ? -20 : 60, right ? -60 : -120, right ? 30 : 20,
            right ? 80 : 60, 0.6, 1.1);
    }
    swing(a.bones["body"].rotate, 0.6, 4.0, 8, 6);
    swing(a.bones["head"].rotate, 0.6, 4.0, 8, 8);
    joy(a, 0.6, 4.1);
    lasts(a, 4.5);
}

// 5: the hand blender whirs and splashes.
void blender(Animation& a) {
    carry(a, item_name(5), 0.3, 40, 0, 3.0, 3.2);
    a.bones["held"].rotate = {{0, 0}, {0.3, 90}};
    swing(a.bones["held"].rotate, 0.5, 2.6, 30, 4, 90);
    a.bones["held"].rotate.push_back({3.2, 0});
    for (int i = 0; i < 3; ++i) {
        const double at = 0.7 + i * 0.6;
        fly(a, 0, "splash", at, at + 0.5, 0, -160, i % 2 ? 90 : -90, -60);
    }
    art::eyes(a, 0.5, "squint");
    art::eyes(a, 2.7, "happy");
    art::eyes(a, 3.3, nullptr);
    lasts(a, 3.5);
}

// 6: writes a letter with the quill, long and carefully, then shows it.
void inkwell(Animation& a) {
    hold(a, item_name(6), 0.0, 5.7);
    hold(a, "letter", 5.7, kInkwellSeconds - 0.3);
    held_to(a, 0, 0, 0);
    held_to(a, 0.4, 20, 0);
    held_to(a, 5.5, 20, 0);
    held_to(a, 6.0, 120, 0);
    held_to(a, kInkwellSeconds - 0.4, 120, 0);
    held_to(a, kInkwellSeconds - 0.1, 0, 0);
    swing(a.bones["held"].rotate, 0.6, 5.4, 16, 6);
    swing(a.bones["head"].rotate, 0.6, 5.4, 8, 4);
    for (int i = 0; i < 3; ++i) {
        const double at = 1.2 + i * 1.4;
        fly(a, 0, "star", at, at + 0.5, i % 2 ? 40 : -40, -150, i % 2 ? 50 : -50, -110, 0.3, 0.6);
    }
    art::blink(a, 3.0);
    fly(a, 3, "star", 5.9, 6.8, 0, -20, 0, 10, 0.4, 1.1);
    joy(a, 5.9, kInkwellSeconds - 0.2);
    lasts(a, kInkwellSeconds);
}

// 7: lights the kerosene lamp: a warm glow all around.
void lamp(Animation& a) {
    carry(a, item_name(7), 0.5, 80, 0, 3.5, 3.8);
    fly(a, 0, "glow", 0.8, 1.4, 0, -60, 0, -60, 0.5, 2.0, 3.4);
    swing(a.bones[effect_slot(0)].rotate, 1.4, 3.4, 4, 4);
    a.slots[effect_slot(0)].rgba = {{0, kWhite}, {1.8, 0xffffffa0}, {2.4, kWhite}, {3.0, 0xffffffa0}, {3.4, kWhite}};
    art::eyes(a, 1.0, "happy");
    art::eyes(a, 3.4, nullptr);
    lasts(a, 4.0);
}

// 8: pulls the big lever: ding! A light bulb goes on over its head.
void lever(Animation& a) {
    carry(a, item_name(8), 0.3, 30, -40, 3.2, 3.4);
    a.bones["held"].rotate = {{0, 0}, {0.6, 0}, {1.0, -40}, {2.4, -40}, {2.8, 0}};
    paws_to(a, 0.5, 60, -20);
    raise_paws(a, 1.0, 1.0, 2.8, -10, -20);
    a.bones["body"].rotate = {{0, 0}, {0.6, 0}, {1.0, -8}, {1.4, 0}};
    fly(a, 3, "bulb", 1.1, 1.4, 0, -10, 0, 20, 0.4, 1.0, 2.8);
    fly(a, 1, "star", 1.1, 1.6, -60, -60, -20, 0, 0.5, 1.0);
    joy(a, 1.2, 2.9);
    lasts(a, 3.5);
}

// 9: lifts the heavy mace, wobbling, and puts it down: phew!
void mace(Animation& a) {
    carry(a, item_name(9), 0.8, 150, 0, 2.6, 3.2);
    raise_paws(a, 0.8, 2.6, 3.2, 130);
    swing(a.bones["body"].rotate, 0.8, 2.6, 6, 7);
    a.bones["body"].scale = {{0, 1, 1}, {0.8, 0.94, 1.04}, {2.6, 0.94, 1.04}, {3.0, 1, 1}};
    fly(a, 2, "sweat", 1.0, 2.6, 60, 40, 60, -20);
    art::eyes(a, 0.8, "squint");
    art::eyes(a, 3.1, "happy");
    art::eyes(a, 3.6, nullptr);
    lasts(a, 3.8);
}

// 10: snap! The mousetrap gives it a fright, then a giggle.
void mousetrap(Animation& a) {
    carry(a, item_name(10), 0.4, -60, -40, 2.6, 2.8);
    fly(a, 0, "star", 0.9, 1.3, 40, -200, 40, -200, 0.5, 1.4);
    a.bones["body"].translate = {{0, 0, 0}, {0.9, 0, 0}, {1.1, 0, 60}, {1.4, 0, 0}};
    paws_to(a, 0.9, 0);
    raise_paws(a, 1.1, 1.1, 1.6, 140, 20);
    mouth(a, 1.0, "mouth_open");
    mouth(a, 2.0, "smile");
    art::eyes(a, 2.0, "happy");
    art::eyes(a, 3.0, nullptr);
    swing(a.bones["head"].rotate, 2.0, 2.9, 4, 5);
    lasts(a, 3.2);
}

// 11: sits down in the comfy armchair and has a little nap.
void armchair(Animation& a) {
    show(a, item_name(11), item_name(11), 0.0, 4.2);
    a.bones["body"].translate = {{0, 0, 0}, {0.5, 0, -30}, {0.8, 0, -20}, {3.8, 0, -20}, {4.2, 0, 0}};
    swing(a.bones["body"].rotate, 0.9, 3.7, 4, 3);
    art::eyes(a, 1.0, "happy");
    art::eyes(a, 3.8, nullptr);
    fly(a, 3, "zzz", 1.4, 3.6, 20, -20, 80, 60, 0.5, 1.1);
    mouth(a, 1.0, "chew");
    mouth(a, 3.8, "smile");
    lasts(a, 4.4);
}

// 12: swings on the rope like a jungle explorer.
void rope(Animation& a) {
    carry(a, item_name(12), 0.5, 130, 0, 3.6, 4.0);
    raise_paws(a, 0.5, 3.6, 4.0, 160);
    a.bones["body"].translate = {{0, 0, 0}, {0.6, 0, 60}, {3.4, 0, 60}, {3.8, 0, 0}};
    swing(a.bones["body"].rotate, 0.6, 3.4, 6, 12);
    joy(a, 0.7, 3.8);
    lasts(a, 4.2);
}

// 13: pours a cup of tea from the samovar and sips it.
void samovar(Animation& a) {
    hold(a, item_name(13), 0.0, 1.8);
    hold(a, "teacup", 1.8, 4.0);
    held_to(a, 0, 0, 0);
    held_to(a, 0.4, 10, 0);
    held_to(a, 1.8, 10, 0);
    held_to(a, 2.3, 60, -30);
    held_to(a, 3.6, 60, -30);
    held_to(a, 4.0, 0, 0);
    fly(a, 0, "steam", 0.5, 1.8, 0, -60, 0, 40, 0.6, 1.2);
    fly(a, 1, "steam", 2.0, 3.8, -120, -60, -120, 40, 0.5, 1.0);
    a.bones["head"].rotate = {{0, 0}, {2.4, 0}, {2.8, -8}, {3.4, -8}, {3.8, 0}};
    art::eyes(a, 2.6, "happy");
    art::eyes(a, 3.8, nullptr);
    mouth(a, 2.6, "chew");
    mouth(a, 3.8, "smile");
    lasts(a, 4.2);
}

// 14: bounces the beach ball on its head.
void ball(Animation& a) {
    hold(a, item_name(14), 0.0, 3.6);
    auto& t = a.bones["held"].translate;
    t = {{0, 0, 0}, {0.4, 0, 0}};
    for (int i = 0; i < 4; ++i) {
        const double at = 0.4 + i * 0.7;
        t.push_back({at + 0.35, 300, 0});
        t.push_back({at + 0.7, 170, 0});
    }
    t.push_back({3.6, 0, 0});
    raise_paws(a, 0.4, 3.2, 3.6, 100);
    for (int i = 0; i < 4; ++i) hop(a, 0.95 + i * 0.7, 12);
    joy(a, 0.5, 3.5);
    lasts(a, 3.8);
}

// 15: the Tesla coil crackles with sparks; its fur stands on end.
void tesla(Animation& a) {
    carry(a, item_name(15), 0.4, 0, -60, 3.6, 3.8);
    for (int i = 0; i < 6; ++i) {
        const double at = 0.7 + i * 0.45;
        const bool left = i % 2;
        fly(a, left ? 1 : 0, "spark", at, at + 0.25, left ? -100 : 80, left ? -20 : -40, left ? -90 : 90,
            left ? -10 : -30);
    }
    for (const char* ear : {"ear_l", "ear_r"})
        a.bones[ear].scale = {{0, 1, 1}, {0.8, 1.35, 1.35}, {3.4, 1.35, 1.35}, {3.8, 1, 1}};
    shake(a.bones["body"].translate, 0.7, 3.3, 24, 4, 0);
    art::eyes(a, 3.4, "happy");
    art::eyes(a, 3.9, nullptr);
    mouth(a, 0.8, "mouth_open");
    mouth(a, 3.4, "smile");
    lasts(a, 4.0);
}

// 16: the alarm clock rings and rings; it covers its ears.
void alarm(Animation& a) {
    carry(a, item_name(16), 0.3, -30, -70, 3.4, 3.6);
    swing(a.bones["held"].rotate, 0.4, 3.0, 26, 8);
    for (int i = 0; i < 3; ++i) {
        const double at = 0.5 + i * 0.8;
        fly(a, 1, "rings", at, at + 0.6, -60, -110, -40, -110, 0.8, 1.2);
    }
    raise_paws(a, 0.6, 3.0, 3.4, 250, 90);
    art::eyes(a, 0.6, "squint");
    art::eyes(a, 3.2, nullptr);
    mouth(a, 0.6, "yuck");
    mouth(a, 3.2, "smile");
    lasts(a, 3.8);
}

// After its motion, played at its own pace, the hamster stands at rest until
// the action's time is up (its line is still being said): it breathes and
// blinks, and unless `lets_go` keeps what it holds in its paws where the
// motion left it.
void rest_until(Animation& a, double seconds, bool lets_go) {
    const double moved = spine::duration(a);
    if (seconds < moved - 1e-9)
        throw std::logic_error("an attic action of " + std::to_string(moved) + " s cannot last " +
                               std::to_string(seconds) + " s");
    const double rest = seconds - moved;
    if (rest < 1e-9) return;
    if (!lets_go)
        for (const std::string& slot : {std::string("held"), item_name(11)}) {
            const auto keyed = a.slots.find(slot);
            if (keyed == a.slots.end() || keyed->second.attachment.empty()) continue;
            spine::AttachmentKey& put_away = keyed->second.attachment.back();
            if (!put_away.name) put_away.time += rest;
        }
    if (rest >= 0.6) {  // one breath, as deep as the idle's
        constexpr double depth = 0.035;
        auto& body = a.bones["body"].scale;
        if (body.empty()) body.push_back({0, 1, 1});
        body.push_back({moved, 1, 1});
        body.push_back({moved + rest / 2, 1 + depth * 0.4, 1 + depth});
        body.push_back({seconds, 1, 1});
    }
    if (rest >= 0.8) art::blink(a, moved + rest / 2);
    lasts(a, seconds);
}

constexpr ActionMaker kActions[] = {armour, camera,    cuckoo,   fan,  gramophone, blender, inkwell, lamp, lever,
                                    mace,   mousetrap, armchair, rope, samovar,    ball,    tesla,   alarm};
static_assert(std::size(kActions) == kItemCount);

// "wrong": shakes its head at the box, paws up: no, thank you!
void wrong(Animation& a) {
    swing(a.bones["head"].rotate, 0.1, 1.1, 6, 12);
    raise_paws(a, 0.2, 1.0, 1.3, 90, -30);
    art::eyes(a, 0.1, "squint");
    art::eyes(a, 1.2, nullptr);
    mouth(a, 0.1, "yuck");
    mouth(a, 1.2, "smile");
    lasts(a, 1.4);
}

}  // namespace

spine::Skeleton explorer_hamster() {
    spine::Skeleton s = art::hamster_skeleton(explorer_outfit(), kStance);
    add_effect_bones(s);
    idles(s);
    for (int item = 0; item < kItemCount; ++item) {
        Animation& a = s.animation("action_" + std::to_string(item));
        kActions[item](a);
        rest_until(a, kActionSeconds[std::size_t(item)], item == kRope);  // the rope hangs over its face at rest
    }
    wrong(s.animation("wrong"));
    add_effect_slots(s);
    s.settle(s.animation_names());
    art::add_yawn(s);
    return s;
}

}  // namespace assetgen::attic
