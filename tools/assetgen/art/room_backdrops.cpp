// The garage's backdrop, empty for now: the background piece of its
// skeleton-built scene (one region, with the furniture animation names so that
// the scene can treat it like any piece).
#include "tools/assetgen/art/room_backdrops.h"

#include <cstring>
#include <stdexcept>
#include <string>

#include "tools/assetgen/art/art.h"
#include "tools/assetgen/spine/skeleton.h"

namespace assetgen::art {

namespace {

constexpr double kW = kBackdropWidth, kH = kBackdropHeight;
// The reference frame's bottom edge (575 units below its top) lies here in the backdrop.
constexpr double kFrameTop = (kH - house::kCoverHeight) / 2;

Canvas garage_backdrop() {
    Canvas canvas(kBackdropWidth, kBackdropHeight);
    cairo_t* cr = canvas.cr();
    const house::RoomColours& c = room_colours("garage");
    paint_room_shell(cr, c, kFrameTop + 440);
    // The big roller door at the back, closed.
    rounded_rect(cr, kW * 0.36, kFrameTop + 70, kW * 0.28, 370, 10);
    paint_soft(cr, palette::stone, 5);
    for (double y = kFrameTop + 100; y < kFrameTop + 440; y += 34) {
        cairo_move_to(cr, kW * 0.36 + 8, y);
        cairo_line_to(cr, kW * 0.64 - 8, y);
    }
    set_colour(cr, shade(palette::stone, -0.2));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // An oil spot on the floor.
    ellipse(cr, kW * 0.3, kFrameTop + 520, 60, 12);
    set_colour(cr, shade(palette::stone, -0.4), 0.35);
    cairo_fill(cr);
    return canvas;
}

// A scene's background piece: the backdrop as its one region, centred on the
// piece's origin (the room centre), resting in every furniture animation.
OutFiles background_piece(const std::string& json_path, Canvas backdrop) {
    spine::Skeleton s;
    s.add_bone({"root", "", 0, 0, 0, 0});
    s.add_slot("background", "root", {"background", std::move(backdrop), 0, 0, 0});
    for (const char* name : {"close_idle", "open", "open_idle", "close"})
        s.animation(name).slots["background"].rgba = {{0, 0xffffffff}, {1.0, 0xffffffff}};
    return s.write(json_path);
}

}  // namespace

const house::RoomColours& room_colours(const char* name) {
    for (const house::Opening& o : house::kOpenings)
        if (o.name == name) return o.colours;
    throw std::logic_error(std::string("no room ") + name);
}

void paint_wallpaper(cairo_t* cr, const house::RoomColours& c, double width, double floor_y) {
    cairo_rectangle(cr, 0, 0, width, floor_y);
    paint_soft(cr, c.wall, 0);
    for (double y = 40; y < floor_y - 20; y += 70)
        for (double x = (int(y) / 70 % 2) * 45 + 30; x < width; x += 90) {
            circle(cr, x, y, 11);
            set_colour(cr, c.pattern, 0.55);
            cairo_fill(cr);
        }
}

void paint_room_shell(cairo_t* cr, const house::RoomColours& c, double floor_y) {
    paint_wallpaper(cr, c, kW, floor_y);
    cairo_rectangle(cr, 0, floor_y, kW, kH - floor_y);
    paint_soft(cr, c.floor, 0);
    for (double x = 60; x < kW + 100; x += 128) {
        cairo_move_to(cr, x, floor_y + 8);
        cairo_line_to(cr, x - 60, kH);
    }
    set_colour(cr, shade(c.floor, -0.15), 0.7);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    rounded_rect(cr, -10, floor_y - 14, kW + 20, 22, 6);
    paint_soft(cr, c.trim, 3);
}

void add_room_backdrop_jobs(std::vector<Job>& jobs) {
    jobs.push_back({"bg_garage_0", [] {
                        return background_piece("burrow_land/garage/bg_garage/bg_garage_0.json", garage_backdrop());
                    }});
}

}  // namespace assetgen::art
