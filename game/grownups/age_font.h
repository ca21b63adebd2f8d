#pragma once
// The age gate's font (fnt_age): the years and the placeholder "----", each
// rendered once, when it is first drawn, and kept until the gate closes.
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/graphics.h"

namespace game {

class Game;

class AgeFont {
public:
    static constexpr double size = 44;

    // Draws the text centred on (x, y), tinted (blue-green-red).
    void draw(Game& game, std::string_view text, double x, double y, int colour, double alpha = 1);
    // Frees every rendered text.
    void release(eng::Graphics& gfx);

private:
    std::map<std::string, int, std::less<>> sprites_;
};

}  // namespace game
