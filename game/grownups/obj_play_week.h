#pragma once
// What the play-time screen shows a grown-up at a glance, drawn by the game
// from the record of play: the heading, today's minutes, the last seven days
// as bars (today's the darkest, the daily play time as a line across them)
// and the three rooms the child entered most in them, each its picture with
// how often. Nothing here is touched.
#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "game/shell/game.h"
#include "game/shell/play_time.h"

namespace game {

class obj_play_week : public Object {
    ENG_OBJECT(obj_play_week, Object)
public:
    struct Label {
        int sprite;
        double x, y;  // the middle of its ink
        int colour;
        int day = -1;  // the bar whose minutes it shows, oldest 0; -1 for any other text
    };
    struct Bar {
        double left, top, right, bottom;
    };

    void on_create() override;
    void on_cleanup() override;
    void on_draw() override;
    void dump_fields(DumpFields& f) const override;

    const std::vector<Label>& labels() const { return labels_; }
    const std::array<Bar, play_week>& bars() const { return bars_; }
    // The middle of the daily play time's line across the bars; nullopt without a daily play time.
    std::optional<double> limit_y() const { return limit_y_; }

private:
    // A text, fitted to `size` within box_w, centred at (x, y) in `colour` and
    // kept; null when the graphics make no text.
    Label* add_label(std::string_view text, double size, double box_w, double x, double y, int colour);
    // The day's minutes above its bar.
    void add_minutes(int day);
    // x of the reference frame, mirrored in a language read from the right.
    double at_x(double x) const { return right_to_left_ ? 1024 - x : x; }
    void draw_bars(eng::Graphics& gfx) const;

    bool right_to_left_ = false;
    std::vector<Label> labels_;
    std::array<int, play_week> minutes_{};
    std::array<Bar, play_week> bars_{};
    std::optional<double> limit_y_;
    struct Room {
        int cover;
        double x;
    };
    std::vector<Room> rooms_;
};

}  // namespace game
