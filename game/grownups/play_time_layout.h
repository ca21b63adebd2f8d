#pragma once
// Where the play-time screen places its parts, in room units, on the board of
// the grown-ups' room: the heading; the five daily play times in a row; today's
// minutes with, while a limit holds today, ten more minutes and no limit
// today; below a dotted line the week's chart on the left and the rooms
// visited most on the right. Everything keeps its place on every screen shape
// but the back button, top left. In a language read from the right the rows
// run from the right.
namespace game::play_time_layout {

struct Place {
    double x, y;
};

inline constexpr Place title{512, 138};
inline constexpr double title_size = 30;
inline constexpr double choices_y = 198, choice_step = 130;  // the middle choice stands at x 512
inline constexpr Place today{300, 266};
inline constexpr double today_size = 26;
inline constexpr Place ten_more{566, 266}, no_limit{776, 266};
// The board's dotted line between the controls and what the week shows.
inline constexpr double divider_y = 302;
inline constexpr const char* board_file = "UI/spr_play_board.png";
inline constexpr const char* board_name = "spr_play_board";

// The chart: seven bars standing on its base line, each labelled with its
// minutes above and its day below; the daily play time as a line across.
inline constexpr Place week_heading{355, 326};
inline constexpr double heading_size = 18;
inline constexpr double bars_x = 355, bar_step = 58, bar_width = 34;  // the middle bar stands at bars_x
inline constexpr double bars_base = 450, bars_height = 88;
inline constexpr double day_label_y = 469;
inline constexpr double label_size = 15;
inline constexpr double limit_line_width = 2;
// A day's minutes: their ink this far over the bar, within a box narrower
// than a bar's step so that neighbours keep apart, and never nearer the daily
// play time's line than its clearance (over the line where they would touch it).
inline constexpr double minutes_gap = 7, minutes_box_w = bar_step - 12, limit_clearance = 4;

// The rooms visited most: the three first, each its cover small with its visits below.
inline constexpr Place rooms_heading{735, 326};
inline constexpr double rooms_x = 735, room_step = 96, rooms_y = 396, room_scale = 0.082;
inline constexpr double visits_y = 442;
inline constexpr int rooms_shown = 3;

inline constexpr Place back{50, 50};
inline constexpr double controls_depth = -40;

}  // namespace game::play_time_layout
