#pragma once
// Where the grown-ups' room places its controls, in room units. One board in
// the middle holds them: the language button and the sound and music switches
// in its top row, the rating button and the way to the play time below them,
// and along its foot the maker's other games and the two legal links. The back button stands in the
// top-left corner of the screen. Only the back button follows the screen's
// edges; everything on the board keeps its place on every screen shape.
namespace game::parental_layout {

struct Place {
    double x, y;
};

inline constexpr Place board{512, 300};
inline constexpr const char* board_file = "UI/spr_parental_board.png";
inline constexpr const char* board_name = "spr_parental_board";

inline constexpr Place language{364, 205};  // the language selection's button
inline constexpr Place sound{538, 205};
inline constexpr Place music{686, 205};
inline constexpr Place rate{352, 310};
inline constexpr Place play_time{672, 310};
inline constexpr Place other_games{256, 440};
inline constexpr Place privacy_policy{512, 440};
inline constexpr Place terms_of_use{768, 440};
inline constexpr Place back{50, 50};

// Each legal link's text is fitted into this box at its font size: narrower
// than the links stand apart (256), so that two long ones keep a clear gap
// between them, and the right one keeps off the board's rim.
inline constexpr double link_size = 18;
inline constexpr int link_box_w = 220, link_box_h = 40;

inline constexpr double controls_depth = -40;

}  // namespace game::parental_layout
