#include "game/grownups/obj_play_week.h"

#include <algorithm>
#include <cmath>

#include "engine/text/languages.h"
#include "engine/text/text.h"
#include "game/grownups/play_time_layout.h"
#include "game/grownups/play_time_texts.h"
#include "game/lang/text_sprite.h"
#include "game/shell/dump_fields.h"
#include "game/shell/house_rooms.h"
#include "game/shell/load_sprite.h"
#include "game/shell/play_time.h"

namespace game {
namespace {

namespace layout = play_time_layout;

constexpr int ink = 34 * 65536 + 47 * 256 + 74;             // RGB 74, 47, 34: the board's dark brown
constexpr int blue = 14651441;                              // RGB 49, 144, 223: today
constexpr int pale_blue = 244 * 65536 + 211 * 256 + 143;    // RGB 143, 211, 244: the days before
constexpr int limit_colour = 91 * 65536 + 154 * 256 + 245;  // RGB 245, 154, 91

// The chart's height in minutes: the longest daily play time offered, or the
// longest day if it was longer, in quarter hours.
int chart_top(const std::array<int, 7>& minutes) {
    const int longest = std::max(*std::max_element(minutes.begin(), minutes.end()), play_limits.back());
    return (longest + 14) / 15 * 15;
}

// Monday 0 to Sunday 6 of a day of the record (1970-01-01 was a Thursday).
int weekday(PlayDay day) { return static_cast<int>(((day % 7) + 7 + 3) % 7); }

}  // namespace

void obj_play_week::on_create() {
    Game& gm = game();
    right_to_left_ = eng::text::language_fonts(g().current_mod).right_to_left;
    const PlayTimeTexts& texts = play_time_texts(g().current_mod);
    const eng::ValueMap& record = g().playtime;
    minutes_ = week_minutes(record);

    add_label(texts.title, layout::title_size, 700, 512, layout::title.y, blue);
    add_label(with_number(texts.today, minutes_.back()), layout::today_size, 300, at_x(layout::today.x),
              layout::today.y, blue);
    add_label(texts.week, layout::heading_size, 380, at_x(layout::week_heading.x), layout::week_heading.y, ink);
    add_label(texts.rooms, layout::heading_size, 300, at_x(layout::rooms_heading.x), layout::rooms_heading.y, ink);

    const PlayDay last = record_day(record).value_or(calendar_day(runtime().clock().now()));
    const int top = chart_top(minutes_);
    if (const int limit = play_limit(g().setting); limit > 0)
        limit_y_ = layout::bars_base - layout::bars_height * double(limit) / top;
    for (int i = 0; i < play_week; ++i) {
        const double bx = at_x(layout::bars_x + (i - 3) * layout::bar_step);
        const double share = std::min(1.0, double(minutes_[static_cast<std::size_t>(i)]) / top);
        // A day without play still shows a sliver, so that every day has its place.
        const double h = std::max(3.0, layout::bars_height * share);
        bars_[static_cast<std::size_t>(i)] = {bx - layout::bar_width / 2, layout::bars_base - h,
                                              bx + layout::bar_width / 2, layout::bars_base};
        add_label(texts.weekdays[static_cast<std::size_t>(weekday(last - (play_week - 1) + i))], layout::label_size,
                  layout::bar_step - 4, bx, layout::day_label_y, ink);
        add_minutes(i);
    }

    const auto visits = week_visits(record);
    for (std::size_t i = 0; i < visits.size() && static_cast<int>(rooms_.size()) < layout::rooms_shown; ++i) {
        const house::HouseRoom* row = house::find_house_room(visits[i].first);
        if (!row) continue;
        const double rx = at_x(layout::rooms_x + (static_cast<double>(rooms_.size()) - 1) * layout::room_step);
        rooms_.push_back(
            {loadSprite(gm, std::string(house::house_folder).append(row->cover), std::string(row->cover_name)), rx});
        add_label(std::to_string(visits[i].second), layout::today_size * 0.8, layout::room_step, rx, layout::visits_y,
                  ink);
    }
}

obj_play_week::Label* obj_play_week::add_label(std::string_view text, double size, double box_w, double x, double y,
                                               int colour) {
    const int sprite = text_to_sprite_fit(game(), size, text, eng::text::style_id::label, static_cast<int>(box_w),
                                          static_cast<int>(size * 2));
    if (!runtime().graphics().sprite_exists(sprite)) return nullptr;
    return &labels_.emplace_back(Label{sprite, x, y, colour});
}

void obj_play_week::add_minutes(int day) {
    const int m = minutes_[static_cast<std::size_t>(day)];
    if (m <= 0) return;
    const Bar& bar = bars_[static_cast<std::size_t>(day)];
    Label* l =
        add_label(std::to_string(m), layout::label_size, layout::minutes_box_w, (bar.left + bar.right) / 2, 0, ink);
    if (!l) return;
    l->day = day;
    const double half = runtime().graphics().sprite_size(l->sprite).height / 2.0;
    l->y = bar.top - layout::minutes_gap - half;
    if (!limit_y_) return;
    const double clear = layout::limit_line_width / 2 + layout::limit_clearance + half;
    if (std::abs(l->y - *limit_y_) < clear) l->y = *limit_y_ - clear;
}

void obj_play_week::on_cleanup() {
    for (Label& l : labels_) free_text_sprite(runtime().graphics(), l.sprite);
    labels_.clear();
}

void obj_play_week::draw_bars(eng::Graphics& gfx) const {
    for (int i = 0; i < play_week; ++i) {
        const Bar& b = bars_[static_cast<std::size_t>(i)];
        gfx.fill_rect(b.left, b.top, b.right, b.bottom, i == play_week - 1 ? blue : pale_blue, 1);
    }
    const double a = at_x(layout::bars_x - 3.5 * layout::bar_step), b = at_x(layout::bars_x + 3.5 * layout::bar_step);
    const double left = std::min(a, b), right = std::max(a, b);
    gfx.fill_rect(left, layout::bars_base, right, layout::bars_base + 2, ink, 0.5);
    if (!limit_y_) return;
    const double ly = *limit_y_;
    const double half = layout::limit_line_width / 2;
    for (double dx = left; dx < right; dx += 12)
        gfx.fill_rect(dx, ly - half, std::min(dx + 7, right), ly + half, limit_colour, 1);
}

void obj_play_week::on_draw() {
    eng::Graphics& gfx = runtime().graphics();
    draw_bars(gfx);
    for (const Room& r : rooms_)
        if (gfx.sprite_exists(r.cover))
            gfx.draw_sprite({.sprite = r.cover,
                             .x = r.x,
                             .y = layout::rooms_y,
                             .xscale = layout::room_scale,
                             .yscale = layout::room_scale});
    for (const Label& l : labels_) gfx.draw_sprite({.sprite = l.sprite, .x = l.x, .y = l.y, .colour = l.colour});
}

void obj_play_week::dump_fields(DumpFields& f) const {
    Object::dump_fields(f);
    f.add_list("week_minutes", minutes_);
    std::vector<std::string> rooms;
    for (const auto& [room, n] : week_visits(g().playtime)) rooms.push_back(room);
    f.add_list("rooms_visited_most", rooms);
}

}  // namespace game
