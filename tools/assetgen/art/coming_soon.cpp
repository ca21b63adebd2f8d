// The coming-soon sign: a little wooden signboard showing a hammer and a saw,
// a safety cone at its foot and a hammer leaning on its post. The animated
// skeleton sways in "idle" and knocks three times with the hammer in "action";
// the still picture is the same sign in its resting pose.
#include <cmath>
#include <string>

#include "tools/assetgen/art/art.h"
#include "tools/assetgen/art/coming_soon_timing.h"
#include "tools/assetgen/art/house_layout.h"
#include "tools/assetgen/paint/style.h"
#include "tools/assetgen/spine/skeleton.h"

namespace assetgen::art {

namespace {

using spine::Ease;
using spine::Key;

// Idle is 150 frames at 30 frames a second, so any of its first 140 frames is a valid start.
constexpr double kIdleSeconds = 5.0;
constexpr double kActionSeconds = kSignActionSeconds;
// A reference to an array of exactly three, so adding a knock to the shared timing fails to
// compile until this line is changed too.
constexpr const double (&kKnocks)[3] = kSignKnocks;

// (x, y) is the free end of the handle and the point the hammer turns about. The head is centred
// on the other end, so the shape reaches 6 beyond length.
void hammer_shape(cairo_t* cr, double x, double y, double length, double angle) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    rounded_rect(cr, 0, -3, length, 6, 3);
    paint_soft(cr, palette::wood, 2);
    rounded_rect(cr, length - 6, -9, 12, 18, 3);
    paint_soft(cr, palette::stone, 2);
    cairo_restore(cr);
}

void saw_shape(cairo_t* cr, double x, double y, double length, double angle) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    cairo_move_to(cr, 8, -6);
    cairo_line_to(cr, length, -3);
    // Cuts the teeth from the tip back towards the grip, 5 apart. With length 50, t runs from 50
    // down to 10, which makes nine teeth; the last ends at x = 5, under the grip painted
    // afterwards.
    for (double t = length; t > 8; t -= 5) {
        cairo_line_to(cr, t - 2.5, 7);
        cairo_line_to(cr, t - 5, 4);
    }
    cairo_close_path(cr);
    paint_soft(cr, palette::stone, 1.5);
    rounded_rect(cr, -6, -8, 16, 16, 5);
    paint_soft(cr, palette::coral, 2);
    cairo_restore(cr);
}

Canvas posts() {
    Canvas c(112, 78);
    cairo_t* cr = c.cr();
    for (double x : {14.0, 84.0}) {
        rounded_rect(cr, x, 4, 14, 74, 6);
        paint_soft(cr, palette::wood_dark, 2.5);
    }
    // Tufts come after the posts so that they cover the posts' feet.
    for (double x : {10.0, 30.0, 80.0, 100.0}) {
        cairo_move_to(cr, x - 8, 78);
        cairo_curve_to(cr, x - 6, 66, x - 2, 64, x, 60);
        cairo_curve_to(cr, x + 2, 64, x + 6, 66, x + 8, 78);
        cairo_close_path(cr);
        paint_soft(cr, palette::grass, 1.5);
    }
    return c;
}

Canvas board() {
    Canvas c(140, 72);
    cairo_t* cr = c.cr();
    rounded_rect(cr, 3, 3, 134, 66, 16);
    paint_soft(cr, palette::honey, 4);
    rounded_rect(cr, 13, 12, 114, 48, 10);
    paint_soft(cr, palette::cream, 2.5);
    // Painted tools, crossed: anyone can read "we are still building here".
    saw_shape(c.cr(), 44, 50, 50, -0.6);
    hammer_shape(c.cr(), 96, 52, 44, -2.4);
    // Nails at the plank's corners.
    for (double x : {12.0, 128.0}) {
        circle(cr, x, 36, 3);
        paint_flat(cr, palette::wood_dark, 0);
    }
    return c;
}

Canvas cone() {
    Canvas c(34, 38);
    cairo_t* cr = c.cr();
    cairo_move_to(cr, 13, 3);
    cairo_line_to(cr, 21, 3);
    cairo_line_to(cr, 29, 32);
    cairo_line_to(cr, 5, 32);
    cairo_close_path(cr);
    paint_soft(cr, palette::apricot, 2);
    rounded_rect(cr, 9, 14, 16, 6, 3);
    paint_flat(cr, palette::white, 0);
    rounded_rect(cr, 1, 30, 32, 7, 3);
    paint_soft(cr, palette::coral, 2);
    return c;
}

Canvas hammer() {
    Canvas c(50, 22);
    hammer_shape(c.cr(), 3, 11, 40, 0);
    return c;
}

Canvas sparkle() {
    Canvas c(30, 30);
    cairo_t* cr = c.cr();
    cairo_move_to(cr, 15, 1);
    // Starts at 1 because the move above already placed the top point, 14 from the centre. Odd
    // steps use radius 5, which pinches the shape into four rays.
    for (int i = 1; i < 8; ++i) {
        const double a = i * M_PI / 4 - M_PI / 2, r = i % 2 ? 5 : 14;
        cairo_line_to(cr, 15 + std::cos(a) * r, 15 + std::sin(a) * r);
    }
    cairo_close_path(cr);
    paint_soft(cr, palette::butter, 1.5);
    return c;
}

// Builds the whole skeleton afresh on each call, for both the animation and the still. The sparkle
// hangs from the board's bone, so it moves along when the board is knocked.
spine::Skeleton sign() {
    spine::Skeleton s;
    s.add_bone({"root", "", 0, 0, 0, 0});
    s.add_bone({"posts", "root", 0, 0, 0, 0});
    s.add_bone({"board", "root", 0, 62, 0, 30});
    s.add_bone({"cone", "root", -58, 0, 0, 20});
    s.add_bone({"hammer", "root", 60, 4, 72, 40});
    s.add_bone({"sparkle", "board", 62, 30, 0, 0});
    // The offset 39 is half the picture's height of 78, which puts the posts' feet on the bone;
    // the cone's 19 of 38 does the same.
    s.add_slot("posts", "posts", {"posts", posts(), 0, 39, 0});
    s.add_slot("cone", "cone", {"cone", cone(), 0, 19, 0});
    s.add_slot("board", "board", {"board", board(), 0, 12, 0});
    // The handle's end is drawn at x = 3 and the picture's centre is at 25, so an offset of 22
    // places that end on the bone and the hammer swings about it.
    s.add_slot("hammer", "hammer", {"hammer", hammer(), 22, 0, 0});
    s.add_slot("sparkle", "sparkle", {"sparkle", sparkle(), 0, 0, 0}, false);

    spine::Animation& idle = s.animation("idle");
    // Starts and ends at 0, so the loop repeats without a jump.
    idle.bones["board"].rotate = {{0, 0}, {1.25, 2.2}, {2.5, 0}, {3.75, -2.2}, {kIdleSeconds, 0}};
    idle.bones["cone"].scale = {{0, 1, 1}, {0.6, 1.06, 0.94}, {1.2, 1, 1}, {kIdleSeconds, 1, 1}};

    spine::Animation& action = s.animation("action");
    auto& hammer_bone = action.bones["hammer"];
    // The hammer stays lifted until 1.3, after the last knock at 1.15, and only then returns to
    // the post.
    hammer_bone.translate = {{0, 0, 0}, {0.25, -6, 46}, {1.3, -6, 46}, {kActionSeconds, 0, 0}};
    hammer_bone.rotate = {{0, 0}, {0.3, 40}};
    auto& board_bone = action.bones["board"];
    board_bone.translate = {{0, 0, 0}};
    board_bone.rotate = {{0, 0}};
    auto& spark = action.slots["sparkle"].rgba;
    auto& spark_scale = action.bones["sparkle"].scale;
    action.slots["sparkle"].attachment = {{kKnocks[0] - 0.01, "sparkle"}, {kActionSeconds, std::nullopt}};
    spark = {{0, 0xffffff00}};
    spark_scale = {{0, 0.4, 0.4}};
    // Keys are appended in time order, which holds only while knocks are more than 0.26 s apart:
    // the first knock's last key is at 0.70 and the second's first at 0.79. The last knock must
    // also finish before the action ends, here 1.40 against 1.6.
    for (double knock : kKnocks) {
        hammer_bone.rotate.push_back({knock, -12, 0, Ease::linear});
        hammer_bone.rotate.push_back({knock + 0.2, 40});
        // Pins the board at rest until the moment of the hit. Without this key it would start
        // sinking early, drifting from the previous key towards the one at knock + 0.06.
        board_bone.translate.push_back({knock, 0, 0, Ease::linear});
        board_bone.translate.push_back({knock + 0.06, 0, -4});
        board_bone.translate.push_back({knock + 0.2, 0, 0});
        board_bone.rotate.push_back({knock, 0, 0, Ease::linear});
        board_bone.rotate.push_back({knock + 0.06, -3});
        board_bone.rotate.push_back({knock + 0.2, 0});
        // The last byte is the alpha: invisible just before the hit, opaque 0.02 s after it, faded
        // out by 0.25 s. The scale drops back to 0.4 between knocks, while the sparkle cannot be
        // seen.
        spark.push_back({knock - 0.01, 0xffffff00, Ease::linear});
        spark.push_back({knock + 0.02, 0xffffffff});
        spark.push_back({knock + 0.25, 0xffffff00});
        spark_scale.push_back({knock - 0.01, 0.4, 0.4, Ease::linear});
        spark_scale.push_back({knock + 0.25, 1.4, 1.4});
    }
    // Closing keys bring the moving parts back to their starting values at the action's end, so
    // another animation can follow without a jump.
    hammer_bone.rotate.push_back({kActionSeconds, 0});
    board_bone.translate.push_back({kActionSeconds, 0, 0});
    board_bone.rotate.push_back({kActionSeconds, 0});
    spark.push_back({kActionSeconds, 0xffffff00});
    spark_scale.push_back({kActionSeconds, 0.4, 0.4});
    return s;
}

// The still sign: the setup pose, its feet placed so that
// the camera's placement of the still matches the skeleton on the house screen.
Canvas still_sign() {
    spine::Skeleton s = sign();
    constexpr int kWidth = 170, kHeight = 140;
    // Dividing by the sign's scale turns a distance on the house screen into picture pixels,
    // counted from the middle of the still at 70.
    const double feet = kHeight / 2.0 + (house::kSignFeet - house::kStillSignOffset) / house::kSignScale;
    return s.render_setup(kWidth, kHeight, kWidth / 2.0, feet);
}

}  // namespace

void add_coming_soon_jobs(std::vector<Job>& jobs) {
    const std::string folder = house::kFolder;
    // The folder is captured by value because the job runs after this function has returned.
    jobs.push_back({"coming_soon_anim", [folder] { return sign().write(folder + "coming_soon_anim.json"); }});
    jobs.push_back(png_job(folder + "coming_soon.png", still_sign));
}

}  // namespace assetgen::art
