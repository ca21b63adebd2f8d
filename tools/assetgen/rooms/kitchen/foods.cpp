// The kitchen's foods in the picture-book style. Every recipe draws into a
// box of 100 x 100 units whose middle 72 hold the food; the picture scales it.
#include "tools/assetgen/rooms/kitchen/foods.h"

#include <array>
#include <cmath>

#include "tools/assetgen/paint/style.h"
#include "tools/assetgen/rooms/kitchen/kitchen_art.h"

namespace assetgen::art {

namespace {

using Recipe = void (*)(cairo_t*);

void shine(cairo_t* cr, double x, double y, double rx, double ry) {
    // Translucent white lets the colour below show through. It has to come after the body's paint,
    // and before a recipe's restore if it is to tilt with the food.
    ellipse(cr, x, y, rx, ry);
    set_colour(cr, palette::white, 0.55);
    cairo_fill(cr);
}

void burger(cairo_t* cr) {
    // Layers go from the top bun down, each overlapping the one above: the patty from y = 56 hides
    // the lettuce's lower tips at 60, and the lower bun from 64 hides the patty's last two units.
    cairo_move_to(cr, 16, 50);
    cairo_curve_to(cr, 16, 20, 84, 20, 84, 50);
    cairo_close_path(cr);
    paint_soft(cr, palette::honey, 2.5);
    for (double x : {34.0, 48.0, 62.0, 42.0, 56.0}) {
        // Seeds near the sides sit lower to follow the dome: x = 34 and 62 take y = 36, while 48
        // and 42 take 30 and 56 takes 32, since 56 % 3 is 2.
        ellipse(cr, x, x < 40 || x > 60 ? 36 : 30 + (int(x) % 3), 2.4, 1.4);
        paint_flat(cr, palette::cream);
    }
    cairo_move_to(cr, 14, 52);
    for (int i = 0; i <= 6; ++i) cairo_line_to(cr, 14 + i * 12, 52 + (i % 2 ? 8 : 0));
    cairo_line_to(cr, 86, 52);
    cairo_close_path(cr);
    paint_flat(cr, palette::grass, 1.5);
    rounded_rect(cr, 16, 56, 68, 10, 5);
    paint_soft(cr, palette::earth_deep, 2);
    rounded_rect(cr, 15, 64, 70, 18, 8);
    paint_soft(cr, palette::honey, 2.5);
}

void sausage(cairo_t* cr) {
    cairo_save(cr);
    // The sausage is drawn level around the origin and turned about the box's middle; y points
    // down, so the negative angle lifts its right end. The cuts and the shine must stay before the
    // restore to tilt with it.
    cairo_translate(cr, 50, 50);
    cairo_rotate(cr, -0.6);
    rounded_rect(cr, -38, -11, 76, 22, 11);
    paint_soft(cr, palette::coral, 2.5);
    for (double x : {-20.0, 0.0, 20.0}) {
        cairo_move_to(cr, x - 4, -5);
        cairo_line_to(cr, x + 4, 5);
    }
    set_colour(cr, shade(palette::coral, -0.25));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    shine(cr, -10, -6, 18, 2.5);
    cairo_restore(cr);
}

void milkshake(cairo_t* cr) {
    // The straw and the scoop come first because the glass, painted later from y = 36 down, hides
    // their lower parts and makes them stand inside it.
    cairo_move_to(cr, 64, 20);
    cairo_line_to(cr, 56, 40);
    set_colour(cr, palette::coral);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    circle(cr, 50, 32, 14);
    paint_soft(cr, palette::rose, 2);
    circle(cr, 50, 18, 5);
    paint_soft(cr, palette::berry, 1.5);
    cairo_move_to(cr, 30, 36);
    cairo_line_to(cr, 70, 36);
    cairo_line_to(cr, 62, 84);
    cairo_line_to(cr, 38, 84);
    cairo_close_path(cr);
    paint_soft(cr, palette::rose, 2.5);
    shine(cr, 40, 56, 3, 12);
}

void onion(cairo_t* cr) {
    cairo_move_to(cr, 50, 14);
    cairo_curve_to(cr, 56, 30, 84, 42, 80, 62);
    cairo_curve_to(cr, 76, 84, 24, 84, 20, 62);
    cairo_curve_to(cr, 16, 42, 44, 30, 50, 14);
    paint_soft(cr, palette::lilac, 2.5);
    for (double dx : {-12.0, 0.0, 12.0}) {
        cairo_move_to(cr, 50, 22);
        cairo_curve_to(cr, 50 + dx * 2, 40, 50 + dx * 2, 66, 50 + dx, 80);
    }
    set_colour(cr, shade(palette::lilac, -0.2));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    cairo_move_to(cr, 46, 82);
    cairo_line_to(cr, 50, 88);
    cairo_line_to(cr, 54, 82);
    set_colour(cr, palette::wood);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

void cucumber(cairo_t* cr) {
    cairo_save(cr);
    cairo_translate(cr, 50, 50);
    cairo_rotate(cr, 0.5);
    ellipse(cr, 0, 0, 38, 13);
    paint_soft(cr, palette::leaf, 2.5);
    for (double x = -28; x <= 28; x += 9) {
        // % keeps the sign of its left side, so the spots take three heights: even x gives -2, a
        // negative odd x such as -19 gives -6, and a positive odd one such as 17 gives 2.
        circle(cr, x, (int(x) % 2) * 4 - 2, 1.6);
        paint_flat(cr, palette::mint);
    }
    shine(cr, -6, -6, 20, 2.5);
    cairo_restore(cr);
}

void maize(cairo_t* cr) {
    cairo_save(cr);
    cairo_translate(cr, 50, 50);
    cairo_rotate(cr, 0.45);
    ellipse(cr, 0, 0, 15, 36);
    paint_soft(cr, palette::butter, 2.5);
    // Nine rows of three kernels fit the cob: the corner centre (8, 28) gives about 0.89 in the
    // ellipse's equation, under 1. The leaves come afterwards, so they lie over the kernels.
    for (double y = -28; y <= 28; y += 7)
        for (double x = -8; x <= 8; x += 8) {
            circle(cr, x, y, 3);
            set_colour(cr, palette::honey, 0.7);
            cairo_fill(cr);
        }
    for (int side : {-1, 1}) {
        cairo_move_to(cr, 0, 36);
        cairo_curve_to(cr, side * 24, 20, side * 22, -8, side * 10, -20);
        cairo_curve_to(cr, side * 12, 4, side * 8, 20, 0, 36);
        paint_soft(cr, palette::grass, 2);
    }
    cairo_restore(cr);
}

void pepper(cairo_t* cr) {
    cairo_move_to(cr, 34, 26);
    cairo_curve_to(cr, 20, 40, 40, 70, 74, 84);
    cairo_curve_to(cr, 58, 64, 62, 40, 48, 24);
    cairo_close_path(cr);
    paint_soft(cr, palette::coral, 2.5);
    cairo_move_to(cr, 40, 24);
    cairo_curve_to(cr, 40, 16, 46, 12, 52, 14);
    set_colour(cr, palette::leaf);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    ellipse(cr, 41, 25, 9, 4);
    paint_flat(cr, palette::grass, 1.5);
    shine(cr, 38, 42, 3, 9);
}

void sushi(cairo_t* cr) {
    // Circles go from large to small, or the rice would bury the filling. The left roll ends at x
    // = 49 and the right one starts at 51, so a gap of 2 stays between them.
    for (int i = 0; i < 2; ++i) {
        const double x = 32 + i * 36;
        circle(cr, x, 56, 17);
        paint_soft(cr, shade(palette::ink, 0.15), 2);
        circle(cr, x, 56, 12);
        paint_flat(cr, palette::white);
        circle(cr, x, 56, 5);
        paint_flat(cr, palette::apricot);
    }
    rounded_rect(cr, 26, 24, 48, 16, 8);
    paint_soft(cr, palette::white, 2);
    rounded_rect(cr, 24, 16, 52, 12, 6);
    paint_soft(cr, palette::apricot, 2);
    cairo_move_to(cr, 32, 22);
    cairo_line_to(cr, 68, 22);
    set_colour(cr, palette::white, 0.7);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

void tomato(cairo_t* cr) {
    ellipse(cr, 50, 56, 33, 28);
    paint_soft(cr, palette::coral, 2.5);
    for (int i = 0; i < 5; ++i) {
        // Starting at -M_PI / 2 points the first leaf straight up, at (50, 26); the others follow
        // 72 degrees apart on a flattened ring around the tomato's top edge at y = 28.
        const double a = i * 2 * M_PI / 5 - M_PI / 2;
        ellipse(cr, 50 + std::cos(a) * 7, 30 + std::sin(a) * 4, 6, 3);
        paint_flat(cr, palette::leaf);
    }
    shine(cr, 36, 46, 6, 4);
}

void tea(cairo_t* cr) {
    ellipse(cr, 50, 78, 36, 8);
    paint_soft(cr, palette::sky_pale, 2);
    // The arc starts without a move, so it counts on the saucer's paint leaving no current point;
    // cairo would otherwise join the two with a line. The handle comes before the cup, which then
    // covers whatever they share.
    cairo_arc(cr, 76, 52, 10, -M_PI / 2, M_PI / 2);
    set_colour(cr, palette::sky);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    cairo_move_to(cr, 24, 36);
    cairo_line_to(cr, 76, 36);
    cairo_curve_to(cr, 76, 64, 68, 76, 50, 76);
    cairo_curve_to(cr, 32, 76, 24, 64, 24, 36);
    paint_soft(cr, palette::sky, 2.5);
    ellipse(cr, 50, 37, 24, 4);
    paint_flat(cr, palette::wood);
    for (double x : {40.0, 56.0}) {
        cairo_move_to(cr, x, 28);
        cairo_curve_to(cr, x - 5, 22, x + 5, 18, x, 12);
    }
    set_colour(cr, palette::white, 0.8);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
}

void fish(cairo_t* cr) {
    cairo_move_to(cr, 18, 50);
    cairo_curve_to(cr, 30, 28, 62, 28, 72, 50);
    cairo_curve_to(cr, 62, 72, 30, 72, 18, 50);
    paint_soft(cr, mix(palette::sky, palette::stone, 0.5), 2.5);
    cairo_move_to(cr, 70, 50);
    cairo_line_to(cr, 85, 38);
    cairo_line_to(cr, 84, 62);
    cairo_close_path(cr);
    paint_soft(cr, mix(palette::sky, palette::stone, 0.6), 2);
    // Crossed-out eye and a few flies' wiggles: this fish has been lying about.
    cairo_move_to(cr, 28, 44);
    cairo_line_to(cr, 34, 50);
    cairo_move_to(cr, 34, 44);
    cairo_line_to(cr, 28, 50);
    set_colour(cr, palette::ink);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    for (double x : {40.0, 58.0}) {
        cairo_move_to(cr, x, 28);
        cairo_curve_to(cr, x + 4, 23, x - 4, 19, x, 14);
    }
    set_colour(cr, palette::grass, 0.9);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
}

void milk(cairo_t* cr) {
    cairo_move_to(cr, 30, 34);
    cairo_line_to(cr, 50, 18);
    cairo_line_to(cr, 70, 34);
    cairo_line_to(cr, 70, 84);
    cairo_line_to(cr, 30, 84);
    cairo_close_path(cr);
    paint_soft(cr, palette::white, 2.5);
    rounded_rect(cr, 30, 46, 40, 22, 3);
    paint_flat(cr, palette::sky);
    circle(cr, 50, 57, 6);
    paint_flat(cr, palette::white);
}

void eggs(cairo_t* cr) {
    for (int i = 0; i < 2; ++i) {
        const double x = 34 + i * 32, y = 48 + i * 8;
        cairo_move_to(cr, x - 18, y);
        cairo_curve_to(cr, x - 20, y - 20, x + 16, y - 22, x + 18, y - 4);
        cairo_curve_to(cr, x + 22, y + 14, x - 14, y + 22, x - 18, y);
        paint_soft(cr, palette::white, 2);
        circle(cr, x, y, 8);
        paint_soft(cr, palette::honey, 1.5);
    }
}

void pizza(cairo_t* cr) {
    cairo_move_to(cr, 50, 86);
    cairo_line_to(cr, 16, 26);
    cairo_curve_to(cr, 36, 14, 64, 14, 84, 26);
    cairo_close_path(cr);
    paint_soft(cr, palette::butter, 2.5);
    // The crust retraces the slice's upper edge, so the two curves need the same numbers or the
    // crust drifts off the slice.
    cairo_move_to(cr, 16, 26);
    cairo_curve_to(cr, 36, 14, 64, 14, 84, 26);
    set_colour(cr, palette::honey);
    cairo_set_line_width(cr, 7);
    cairo_stroke(cr);
    for (const auto& p : {std::array<double, 2>{40, 36}, {58, 38}, {50, 56}, {44, 48}}) {
        circle(cr, p[0], p[1], 5);
        paint_flat(cr, palette::coral, 1);
    }
}

void jelly(cairo_t* cr) {
    ellipse(cr, 50, 80, 34, 6);
    paint_soft(cr, palette::white, 2);
    cairo_move_to(cr, 24, 78);
    cairo_line_to(cr, 30, 30);
    cairo_curve_to(cr, 40, 22, 60, 22, 70, 30);
    cairo_line_to(cr, 76, 78);
    cairo_close_path(cr);
    paint_soft(cr, palette::berry, 2.5);
    for (double y : {44.0, 60.0}) {
        cairo_move_to(cr, 27, y);
        cairo_line_to(cr, 73, y);
    }
    set_colour(cr, shade(palette::berry, 0.25));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    shine(cr, 38, 40, 3, 10);
    circle(cr, 50, 22, 6);
    paint_soft(cr, palette::coral, 1.5);
}

void cake(cairo_t* cr) {
    rounded_rect(cr, 20, 40, 60, 44, 6);
    paint_soft(cr, palette::cream, 2.5);
    rounded_rect(cr, 20, 58, 60, 7, 3);
    paint_flat(cr, palette::rose);
    cairo_move_to(cr, 18, 44);
    // Each scallop spans 10 units. Its control points lie at y = 52, but the curve itself hangs
    // down to 50: (44 + 3 * 52 + 3 * 52 + 44) / 8.
    for (int i = 0; i <= 6; ++i) cairo_curve_to(cr, 18 + i * 10 + 3, 52, 18 + i * 10 + 7, 52, 18 + (i + 1) * 10, 44);
    cairo_line_to(cr, 82, 38);
    cairo_curve_to(cr, 70, 30, 30, 30, 18, 38);
    cairo_close_path(cr);
    paint_soft(cr, palette::rose, 2);
    circle(cr, 50, 28, 8);
    paint_soft(cr, palette::coral, 1.5);
}

void steak(cairo_t* cr) {
    cairo_move_to(cr, 20, 50);
    cairo_curve_to(cr, 18, 24, 60, 18, 78, 34);
    cairo_curve_to(cr, 92, 48, 78, 78, 54, 78);
    cairo_curve_to(cr, 34, 78, 22, 70, 20, 50);
    paint_soft(cr, shade(palette::coral, -0.2), 2.5);
    cairo_move_to(cr, 30, 50);
    cairo_curve_to(cr, 40, 40, 60, 44, 70, 56);
    set_colour(cr, palette::cream, 0.8);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    // The bars are part transparent and come after the streak of fat, so it still shows under
    // them.
    for (double x : {38.0, 52.0, 66.0}) {
        cairo_move_to(cr, x - 6, 36);
        cairo_line_to(cr, x + 4, 70);
    }
    set_colour(cr, shade(palette::ink, 0.1), 0.6);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

void icecream(cairo_t* cr) {
    cairo_move_to(cr, 34, 48);
    cairo_line_to(cr, 66, 48);
    cairo_line_to(cr, 50, 88);
    cairo_close_path(cr);
    paint_soft(cr, palette::honey, 2.5);
    // The lower scoops come first, then the top one over the seam between them. Their centres are
    // 20 apart with radius 13, so they overlap by 6 and together cover the cone's rim at y = 48.
    circle(cr, 40, 40, 13);
    paint_soft(cr, palette::mint, 2);
    circle(cr, 60, 40, 13);
    paint_soft(cr, palette::rose, 2);
    circle(cr, 50, 26, 13);
    paint_soft(cr, palette::cream, 2);
    circle(cr, 50, 13, 4);
    paint_soft(cr, palette::coral, 1.5);
}

void lemon(cairo_t* cr) {
    cairo_move_to(cr, 14, 52);
    cairo_curve_to(cr, 24, 24, 76, 24, 86, 52);
    cairo_curve_to(cr, 76, 80, 24, 80, 14, 52);
    paint_soft(cr, palette::butter, 2.5);
    ellipse(cr, 50, 30, 8, 3);
    paint_flat(cr, palette::leaf);
    shine(cr, 36, 44, 8, 3);
}

void cheese(cairo_t* cr) {
    cairo_move_to(cr, 16, 74);
    cairo_line_to(cr, 16, 46);
    cairo_line_to(cr, 80, 26);
    cairo_line_to(cr, 84, 74);
    cairo_close_path(cr);
    paint_soft(cr, mix(palette::butter, palette::grass, 0.25), 2.5);
    for (const auto& h : {std::array<double, 3>{34, 58, 6}, {58, 50, 5}, {68, 64, 4}, {44, 70, 3}}) {
        circle(cr, h[0], h[1], h[2]);
        paint_flat(cr, palette::honey);
    }
    // Green mould spots: an old cheese.
    for (const auto& m : {std::array<double, 2>{26, 52}, {70, 40}, {52, 62}}) {
        circle(cr, m[0], m[1], 4);
        set_colour(cr, palette::leaf, 0.75);
        cairo_fill(cr);
    }
}

// A food's number is its place here, and the same number indexes kitchen::kFoodDrop, so the orders
// must agree. With the size fixed at 20, leaving out a name would still compile and end the table
// with a null pointer.
constexpr std::array<Recipe, 20> kRecipes{burger, sausage, milkshake, onion,    cucumber, maize, pepper,
                                          sushi,  tomato,  tea,       fish,     milk,     eggs,  pizza,
                                          jelly,  cake,    steak,     icecream, lemon,    cheese};

}  // namespace

Canvas food_picture(int food, int size, double drop) {
    // A dropped drawing keeps its size in a picture grown by the drop on every
    // side, at the bottom of it: so its middle lies below the picture's.
    const int side = int(size * (1 + 2 * drop) + 0.5);
    Canvas c(side, side);
    cairo_t* cr = c.cr();
    cairo_translate(cr, (side - size) / 2.0, side - size);
    cairo_scale(cr, size / 100.0, size / 100.0);
    // at() throws for an unknown number. The recipe can work in its 100-unit box because the scale
    // above maps that to size pixels.
    kRecipes.at(std::size_t(food))(cr);
    return c;
}

Canvas lying_food_picture(int food) {
    return food_picture(food, kitchen::food_picture_size(food), kitchen::kFoodDrop.at(std::size_t(food)));
}

Canvas food_glow(const Canvas& food) {
    Canvas c(food.width(), food.height());
    cairo_t* cr = c.cr();
    // The canvas does not grow, so a halo wider than the food's clear border is cut off at the
    // edge; at 300 pixels the reach is 21.
    const double reach = food.width() * 0.07;
    // Rings of the food's outline, faintest furthest out, make a soft halo.
    for (int ring = 3; ring >= 1; --ring) {
        const double r = reach * ring / 3;
        for (int i = 0; i < 16; ++i) {
            const double a = i * M_PI / 8;
            // Opacity is 0.16, 0.26 and 0.36 for rings 3, 2 and 1. Overlapping copies build up:
            // where all sixteen of the outer ring meet, they already come to about 0.94.
            cairo_set_source_rgba(cr, 1.0, 0.96, 0.62, 0.16 + 0.1 * (3 - ring));
            // The mask takes the food's alpha and ignores its colours, so each copy is a flat
            // silhouette in the source colour, shifted in one of sixteen directions 22.5 degrees
            // apart.
            cairo_mask_surface(cr, food.surface(), std::cos(a) * r, std::sin(a) * r);
        }
    }
    return c;
}

}  // namespace assetgen::art
