#pragma once
// What the play-time screen shows a grown-up at a glance, drawn by the game
// from the record of play: the heading, today's minutes, the last seven days
// as bars (today's the darkest, the daily play time as a line across them)
// and the three rooms the child entered most in them, each its picture with
// how often. Nothing here is touched.
#include <array>
#include <string_view>
#include <vector>

#include "game/shell/game.h"

namespace game {

class obj_play_week : public Object {
    ENG_OBJECT(obj_play_week, Object)
public:
    void on_create() override;
    void on_cleanup() override;
    void on_draw() override;
    void dump_fields(DumpFields& f) const override;

private:
    struct Label {
        int sprite;
        double x, y;
        int colour;
    };
    // A text, fitted to `size` within box_w, centred at (x, y) in `colour` and kept.
    void add_label(std::string_view text, double size, double box_w, double x, double y, int colour);
    // x of the reference frame, mirrored in a language read from the right.
    double at_x(double x) const { return right_to_left_ ? 1024 - x : x; }
    void draw_bars(eng::Graphics& gfx) const;

    bool right_to_left_ = false;
    std::vector<Label> labels_;
    std::array<int, 7> minutes_{};
    struct Room {
        int cover;
        double x;
    };
    std::vector<Room> rooms_;
};

}  // namespace game
