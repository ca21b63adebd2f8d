// The kitchen: the backdrop with the furniture's bodies and insides (the
// food that lies behind a door shows through when it opens, so the insides
// belong to the backdrop), the skeleton of everything that opens, and the
// twenty foods with their glows.
#include "tools/assetgen/rooms/kitchen/kitchen.h"

#include <string>

#include "tools/assetgen/art/art.h"
#include "tools/assetgen/art/room_art.h"
#include "tools/assetgen/art/room_backdrops.h"
#include "tools/assetgen/rooms/kitchen/foods.h"
#include "tools/assetgen/rooms/kitchen/kitchen_art.h"
#include "tools/assetgen/rooms/kitchen/kitchen_jobs.h"
#include "tools/assetgen/rooms/kitchen/kitchen_pieces.h"
#include "tools/assetgen/rooms/kitchen/kitchen_preview.h"

namespace assetgen::art {

namespace {

using kitchen::kOriginX;
using kitchen::kOriginY;
using kitchen::Look;

// A rectangle given relative to the skeleton's origin, drawn on the backdrop.
void body(cairo_t* cr, double left, double top, double right, double bottom, Rgb colour, double radius = 10) {
    rounded_rect(cr, kOriginX + left, kOriginY + top, right - left, bottom - top, radius);
    paint_soft(cr, colour, 4);
}

// What is seen behind a piece once it is open.
void inside(cairo_t* cr, const kitchen::Slot& s) {
    const double x = kOriginX + s.left, y = kOriginY + s.top, w = s.right - s.left, h = s.bottom - s.top;
    switch (s.look) {
        case Look::fridge:
            rounded_rect(cr, x + 2, y + 2, w - 4, h - 4, 8);
            paint_soft(cr, palette::white, 2);
            for (double shelf = y + h * 0.45; shelf < y + h; shelf += h * 0.45) {
                rounded_rect(cr, x + 6, shelf, w - 12, 5, 2);
                paint_flat(cr, palette::sky, 1);
            }
            break;
        case Look::cupboard:
        case Look::oven:
            rounded_rect(cr, x + 2, y + 2, w - 4, h - 4, 6);
            paint_soft(cr, s.look == Look::oven ? shade(palette::ink, 0.15) : palette::wood_dark, 2);
            rounded_rect(cr, x + 5, y + h * 0.62, w - 10, 4, 2);
            paint_flat(cr, s.look == Look::oven ? palette::stone : palette::wood, 0);
            break;
        case Look::window:
            rounded_rect(cr, x - 8, y - 8, w + 16, h + 16, 14);
            paint_soft(cr, palette::coral, 4);
            rounded_rect(cr, x, y, w, h, 8);
            paint_soft(cr, palette::sky, 0);
            cairo_save(cr);
            rounded_rect(cr, x, y, w, h, 8);
            cairo_clip(cr);
            ellipse(cr, x + w * 0.3, y + h, w * 0.7, h * 0.3);
            paint_soft(cr, palette::grass, 0);
            ellipse(cr, x + w * 0.72, y + h * 0.3, w * 0.16, h * 0.1);
            paint_flat(cr, palette::white);
            cairo_restore(cr);
            rounded_rect(cr, x - 14, y + h - 4, w + 28, 14, 5);
            paint_soft(cr, palette::cream, 3);
            break;
        case Look::pizza_box:
            rounded_rect(cr, x + 3, y + 3, w - 6, h - 6, 4);
            paint_soft(cr, mix(palette::wood, palette::cream, 0.6), 2);
            break;
        default: break;
    }
}

}  // namespace

Canvas kitchen_backdrop() {
    Canvas canvas(kBackdropWidth, kBackdropHeight);
    cairo_t* cr = canvas.cr();
    paint_room_shell(cr, kitchen::kColours, kOriginY + 96);
    // Tiles behind the counter and the stove.
    for (double x = -230; x < 336; x += 28)
        for (double y = -70; y < 14; y += 28) {
            rounded_rect(cr, kOriginX + x + 1, kOriginY + y + 1, 26, 26, 4);
            set_colour(cr, palette::white, 0.45);
            cairo_fill(cr);
        }
    // The bodies of the furniture; the doors, drawers and lids are the skeleton's.
    body(cr, -500, -182, -371, 98, palette::coral);        // tall cupboard on the left
    body(cr, -92, -190, 70, -78, palette::coral);          // wall cupboard over the counter
    body(cr, 180, -190, 338, -78, palette::coral);         // wall cupboard over the oven
    body(cr, 70, -190, 180, -180, palette::wood, 3);       // the kettle's shelf
    body(cr, 78, -160, 172, -96, palette::stone, 18);      // cooker hood
    body(cr, -225, 26, 336, 132, palette::wood);           // the counter's cupboard
    body(cr, -232, 12, 342, 32, palette::cream, 6);        // the worktop
    body(cr, 118, 8, 196, 14, palette::ink, 3);            // the hob under the pot
    body(cr, 334, -128, 512, 134, palette::sky_pale, 16);  // the fridge
    for (const kitchen::Slot& s : kitchen::kSlots)
        if (s.need_already_create) inside(cr, s);
    return canvas;
}

spine::Skeleton kitchen_skeleton() {
    spine::Skeleton s;
    s.add_bone({"root", "", 0, 0, 0, 0});
    // The boxes inside the cupboard are drawn before its door, which hides them while it is shut.
    for (int i = 0; i < kitchen::kSlotCount; ++i)
        if (i != kitchen::kCupboardWithBoxes) add_kitchen_piece(s, i);
    add_kitchen_piece(s, kitchen::kCupboardWithBoxes);
    return s;
}

void add_kitchen_jobs(std::vector<Job>& jobs) {
    using namespace game::kitchen;
    const std::string folder = kitchen::kFolder;
    jobs.push_back(png_job(folder + backdrop_file, kitchen_backdrop));
    const std::string environment = folder + environment_file, hamster = folder + hamster_file;
    jobs.push_back({environment, [environment] { return kitchen_skeleton().write(environment); }});
    jobs.push_back({hamster, [hamster] { return eating_hamster().write(hamster); }});
    for (int food = 0; food < kitchen::kFoodCount; ++food) {
        const std::string n = std::to_string(food);
        const std::string picture_path = folder + food_file_prefix + n + ".png";
        const std::string glow_path = folder + food_glow_file_prefix + n + ".png";
        jobs.push_back({picture_path, [food, picture_path, glow_path] {
                            Canvas picture = lying_food_picture(food);
                            const std::string glow = food_glow(picture).png();
                            return OutFiles{{picture_path, picture.png()}, {glow_path, glow}};
                        }});
    }
}

namespace {

// Each verdict a taste can bring, in a meal of that taste.
void add_kitchen_line_windows(std::vector<voice::LineWindow>& windows) {
    using game::kitchen::Taste;
    for (const char* line : game::kitchen::tasty_lines)
        windows.push_back({line, "a tasty meal", kitchen::kVerdictAt, kitchen::meal_seconds(Taste::tasty)});
    windows.push_back({game::kitchen::not_tasty_line, "a meal not tasty", kitchen::kVerdictAt,
                       kitchen::meal_seconds(Taste::not_tasty)});
    windows.push_back(
        {game::kitchen::spoiled_line, "a spoiled meal", kitchen::kVerdictAt, kitchen::meal_seconds(Taste::spoiled)});
}

constexpr RoomArt kitchen_art{.row = &game::kitchen::house_row,
                              .colours = kitchen::kColours,
                              .add_sound_jobs = add_kitchen_sound_jobs,
                              .add_jobs = add_kitchen_jobs,
                              .add_line_windows = add_kitchen_line_windows,
                              .preview = kitchen_preview};
const RoomArtRegistration registration{kitchen_art};

}  // namespace

}  // namespace assetgen::art
