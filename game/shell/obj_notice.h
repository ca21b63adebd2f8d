#pragma once
// Shows the latest messages at the bottom of the screen for a few seconds.
#include <deque>

#include "game/shell/game.h"

namespace game {

class obj_notice : public Object {
    ENG_OBJECT(obj_notice, Object)
public:
    static constexpr int shown_steps = 3 * eng::Runtime::game_speed;
    static constexpr std::size_t max_lines = 4;

    void on_create() override;
    void on_step() override;
    void on_draw() override;
    void on_cleanup() override;
    void dump_fields(DumpFields& f) const override;
    void add(const std::string& text);
    std::size_t lines() const { return lines_.size(); }
    // The newest message on screen; empty when none is.
    std::string newest() const { return lines_.empty() ? std::string() : lines_.back().text; }

private:
    struct Line {
        std::string text;
        int sprite;
        int width, height;
        int steps_left;
    };
    void drop_front();
    std::deque<Line> lines_;
};

}  // namespace game
