#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "engine/input/touch_input.h"
#include "game/input/back_key.h"
#include "game/input/obj_bg.h"
#include "game/input/obj_mtPool.h"
#include "game/input/obj_screen_locker.h"
#include "game/shell/load_sprite.h"
#include "tests/game/input/input_fixture.h"

namespace {

using namespace input_testing;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Gives each test a game already in the test room. A probe is 100 x 100 around its position, so
// one at (200, 200) covers 150 to 250 on both axes; many coordinates below rest on this.
class TouchDispatch : public ::testing::Test {
protected:
    void SetUp() override { enter_test_room(h); }
    probe& add(const std::string& name, double x, double y, double depth = 0) {
        return add_probe(h, log, name, x, y, depth);
    }
    Harness h{drawn()};
    std::vector<std::string> log;
};

// Both fingers land in the same frame, yet only one press is logged, so the other finger's press
// goes to nobody. At 220, b covers 170 to 270 and both fingers hit both probes, which leaves the
// choice to depth and then to creation order.
TEST_F(TouchDispatch, OnePressPerFrameGoesToTheFrontMostHit) {
    struct Case {
        const char* what;
        double depth_a, depth_b;
        double bx;  // where b stands; a is at 200
        const char* pressed;
    };
    const Case cases[] = {
        {"two fingers on two buttons, b in front", 0, -5, 600, "b:pressed"},
        {"two fingers on two buttons, a in front", -5, 0, 600, "a:pressed"},
        {"overlapping, equal depth: the first created", 0, 0, 220, "a:pressed"},
        {"overlapping, b in front", 0, -1, 220, "b:pressed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        log.clear();
        probe& a = add("a", 200, 200, c.depth_a);
        probe& b = add("b", c.bx, 200, c.depth_b);
        h.down(200, 200, 0);
        h.down(c.bx, 200, 1);
        h.steps(1);
        EXPECT_THAT(log, ElementsAre(c.pressed));
        h.up(0);
        h.up(1);
        h.steps(1);
        a.destroy();
        b.destroy();
    }
}

// At 400 the finger is outside a's 150 to 250, but a still holds the touch: it keeps following the
// finger and hears the global release without having mt_global set. The device number returns to
// -1 after the lift.
TEST_F(TouchDispatch, LiftedOutsideGivesOnlyGlobalReleased) {
    probe& a = add("a", 200, 200);
    h.down(200, 200);
    h.steps(1);
    EXPECT_EQ(a.mt_devId_p, 0);
    EXPECT_TRUE(a.mt_over);
    h.move(400, 200);
    h.steps(1);
    EXPECT_FALSE(a.mt_over);
    EXPECT_DOUBLE_EQ(a.mt_mouse_x, 400);
    EXPECT_DOUBLE_EQ(a.mt_mouse_xprev, 200);
    h.up();
    h.steps(1);
    EXPECT_THAT(log, ElementsAre("a:pressed", "a:global_released"));
    EXPECT_EQ(a.mt_devId_p, -1);
}

// Leaving at (300, 200) does not cost the release, because the lift at (210, 230) is inside again.
// mt_over still ends up false, since no finger is left.
TEST_F(TouchDispatch, FingerThatLeavesAndComesBackIsReleasedInside) {
    probe& a = add("a", 200, 200);
    h.down(200, 200, 2);
    h.steps(1);
    const double path[][2] = {{300, 200}, {210, 230}};
    const bool over[] = {false, true};
    for (int i = 0; i < 2; ++i) {
        h.move(path[i][0], path[i][1], 2);
        h.steps(1);
        EXPECT_EQ(a.mt_over, over[i]) << i;
        EXPECT_DOUBLE_EQ(a.mt_mouse_y, path[i][1]);
    }
    h.up(2);
    h.steps(1);
    EXPECT_THAT(log, ElementsAre("a:pressed", "a:released", "a:global_released"));
    EXPECT_FALSE(a.mt_over);
}

// g stands far from the touch and takes part only as a listener. On the lift its event again comes
// before those of a, which still has the finger inside at (240, 245).
TEST_F(TouchDispatch, GlobalListenersHearEveryTouchBeforeThePress) {
    probe& g = add("g", 900, 500);
    g.mt_global = true;
    add("a", 200, 200);
    h.down(200, 200, 1);
    h.steps(1);
    EXPECT_EQ(g.mt_globalDevId, 1);
    h.move(240, 245, 1);
    h.steps(1);
    EXPECT_DOUBLE_EQ(g.mt_mouse_x, 240);  // follows the finger of its latest global press
    h.up(1);
    h.steps(1);
    EXPECT_THAT(log,
                ElementsAre("g:global_pressed", "a:pressed", "g:global_released", "a:released", "a:global_released"));
}

// An open dialog's locker catches every touch: a listener behind it hears of
// no new one, and a touch it followed from before still ends.
TEST_F(TouchDispatch, BehindAScreenLockerGlobalListenersHearNoNewTouch) {
    probe& behind = add("behind", 900, 500, 0);
    behind.mt_global = true;
    probe& in_front = add("front", 900, 100, -200);
    in_front.mt_global = true;
    h.down(600, 300, 0);  // a finger already down before the dialog came
    h.steps(1);
    log.clear();
    auto& locker = h.rt().create<game::obj_screen_locker>(0, 0);
    locker.depth = -100;
    h.down(200, 200, 1);
    h.steps(1);
    h.up(0);
    h.up(1);
    h.steps(1);
    EXPECT_THAT(log, ElementsAre("front:global_pressed", "behind:global_released", "behind:global_released",
                                 "front:global_released", "front:global_released"));
}

// g is both a listener and the instance that took the press, so global_released reaches it once in
// each role, with released in between.
TEST_F(TouchDispatch, ATrackingListenerHearsItsReleaseTwice) {
    probe& g = add("g", 200, 200);
    g.mt_global = true;
    h.tap(200, 200);
    h.steps(1);
    EXPECT_THAT(log,
                ElementsAre("g:global_pressed", "g:pressed", "g:global_released", "g:released", "g:global_released"));
}

// The disabled probe would win on depth and would also hear the touch as a listener, but it gets
// neither event and does not shield the probe behind it.
TEST_F(TouchDispatch, DisabledInstancesAreSkippedAltogether) {
    probe& front = add("front", 200, 200, -10);
    front.mt_global = true;
    front.mt_enable = false;
    add("back", 200, 200, 0);
    h.tap(200, 200);
    h.steps(1);
    EXPECT_THAT(log, ElementsAre("back:pressed", "back:released", "back:global_released"));
    EXPECT_EQ(front.mt_devId_p, -1);
}

TEST_F(TouchDispatch, InstancesWithoutACollisionAreaAreNeverHit) {
    probe& a = add("a", 200, 200, -10);
    a.sprite_index = eng::no_sprite;
    add("b", 200, 200, 0);
    h.tap(200, 200);
    EXPECT_THAT(log, ElementsAre("b:pressed"));
}

// A 100 x 100 picture with a transparent margin of 20 pixels around an opaque
// square, which has a transparent 20 x 20 hole in its middle.
void write_ring(const fs::path& assets) {
    eng::Image img{100, 100, std::vector<std::uint8_t>(100 * 100 * 4, 0)};
    // Opaque are rows and columns 20 to 79, except where both lie in 40 to 59. A pixel takes four
    // bytes, so (20, 20) begins at (20 * 100 + 20) * 4 = 8080.
    for (int y = 20; y < 80; ++y)
        for (int x = 20; x < 80; ++x)
            if (x < 40 || x >= 60 || y < 40 || y >= 60)
                std::fill_n(&img.rgba[static_cast<std::size_t>((y * 100 + x) * 4)], 4, std::uint8_t{255});
    fs::create_directories(assets / "builtin");
    eng::gfx::write_png(img, (assets / "builtin/spr_ring.png").string());
}

// The hit box is the box of the opaque pixels; a pixel-exact mask counts only
// the opaque pixels themselves. What the front instance does not take goes to
// the one behind it.
TEST_F(TouchDispatch, PressesOnTransparentPixelsGoThroughWhereTheMaskSaysSo) {
    write_ring(h.assets());
    const int ring = game::builtin_sprite(h.game(), "spr_ring");
    ASSERT_GE(ring, 0);
    struct Case {
        const char* what;
        // The centre is at 50, so the opaque box reaches 30 to each side: 29.5 falls into column
        // 79, the last opaque one, and 30.5 into column 80. At scale 2 these taps land at x 459
        // and 461.
        double dx, dy;  // from the centre, in the picture's pixels
        const char* box;
        const char* precise;
    };
    const Case cases[] = {
        {"on the square", -25, 0, "front:pressed", "front:pressed"},
        {"in the hole", 0, 0, "front:pressed", "back:pressed"},
        {"in the margin", -35, 0, "back:pressed", "back:pressed"},
        {"in the corner of the margin", 45, 45, "back:pressed", "back:pressed"},
        {"on the square's last column", 29.5, 0, "front:pressed", "front:pressed"},
        {"just right of it", 30.5, 0, "back:pressed", "back:pressed"},
    };
    // The box round must come first, because set_precise_mask changes the shared sprite and
    // nothing here turns it back.
    for (const bool precise : {false, true}) {
        if (precise) h.rt().graphics().set_precise_mask(ring);
        for (const double scale : {1.0, 2.0}) {
            for (const Case& c : cases) {
                SCOPED_TRACE(std::string(c.what) + (precise ? ", pixel-exact" : ", box") + " at scale " +
                             std::to_string(scale));
                log.clear();
                probe& front = add("front", 400, 300, -10);
                front.sprite_index = ring;
                front.image_xscale = front.image_yscale = scale;
                probe& back = add("back", 400, 300, 0);
                back.image_xscale = back.image_yscale = 3;  // under all of the front one
                // The largest offset is 45 * 2 = 90 and the back probe reaches 150, so a tap that
                // passes the front one lands on it.
                h.tap(400 + c.dx * scale, 300 + c.dy * scale);
                EXPECT_THAT(log, ElementsAre(precise ? c.precise : c.box));
                h.steps(1);
                front.destroy();
                back.destroy();
            }
        }
    }
}

// Down and up are both queued before the first step. The lift waits for the next frame, so a tap
// shorter than a frame still gives a press and a release.
TEST_F(TouchDispatch, AQuickTapIsPressedAndReleasedInTwoFrames) {
    add("a", 200, 200);
    h.down(200, 200);
    h.up();
    h.steps(1);
    EXPECT_THAT(log, ElementsAre("a:pressed"));
    h.steps(1);
    EXPECT_THAT(log, ElementsAre("a:pressed", "a:released", "a:global_released"));
}

TEST_F(TouchDispatch, AHandlerThatDestroysItsInstanceEndsItsEvents) {
    // Logs the release first and then destroys itself, which drops the global_released that a
    // plain probe would get next.
    struct self_destroying : probe {
        void on_released() override {
            probe::on_released();
            destroy();
        }
    };
    auto& a = h.rt().create<self_destroying>(200, 200, 0);
    a.name = "a";
    a.log = &log;
    h.tap(200, 200);
    h.steps(1);
    EXPECT_THAT(log, ElementsAre("a:pressed", "a:released"));
}

// A listener that puts a new instance under the finger at the first global
// press and lets the dispatcher run again, as furniture does with its items.
class item_giver : public game::mtObj {
    ENG_OBJECT(item_giver, game::mtObj)
public:
    std::vector<std::string>* log = nullptr;
    game::mtObj* given = nullptr;
    // Hands the press to the new item by name, wherever it lies.
    bool hands_over = false;
    double offset = 0;  // the item is made this far right of the finger
    void on_global_pressed() override {
        if (given) return;
        auto& item = runtime().create<probe>(mt_mouse_x + offset, mt_mouse_y, -100);
        item.name = "item";
        item.log = log;
        given = &item;
        auto* pool = runtime().first<game::obj_mtPool>();
        if (hands_over)
            pool->dispatch_again(item.id(), mt_globalDevId);
        else
            pool->dispatch_again();
    }
};

// The shelf lies under the finger from the start, but the press goes to the item, which the
// repeated pass finds in front at depth -100. The item then holds device 0 and follows the finger
// like any pressed instance.
TEST_F(TouchDispatch, ASecondPassLetsANewInstanceWinThePressOfTheFrame) {
    add("shelf", 200, 200, 0);
    auto& giver = h.rt().create<item_giver>(0, 0, 0);
    giver.mt_global = true;
    giver.log = &log;
    h.down(200, 200);
    h.steps(1);
    EXPECT_THAT(log, ElementsAre("item:pressed"));
    EXPECT_EQ(giver.given->mt_devId_p, 0);
    h.move(300, 250);
    h.steps(2);
    EXPECT_DOUBLE_EQ(giver.given->mt_mouse_x, 300);
}

TEST_F(TouchDispatch, ANewInstanceHandedThePressTakesItOffItsPictureToo) {
    add("shelf", 200, 200, 0);
    for (const bool hands_over : {false, true}) {
        SCOPED_TRACE(hands_over ? "handed over" : "left to the hit test");
        log.clear();
        auto& giver = h.rt().create<item_giver>(0, 0, 0);
        giver.mt_global = true;
        giver.log = &log;
        giver.hands_over = hands_over;
        giver.offset = 500;  // far from the finger
        h.down(200, 200, 2);
        h.steps(1);
        if (hands_over) {
            EXPECT_THAT(log, ElementsAre("item:pressed"));
            EXPECT_EQ(giver.given->mt_devId_p, 2);
        } else {
            EXPECT_THAT(log, ElementsAre("shelf:pressed"));
        }
        h.up(2);
        h.steps(1);
        giver.given->destroy();
        giver.destroy();
        h.steps(1);
    }
}

TEST(TouchDispatchWindow, WindowPixelsMapThroughTheViewAndMargins) {
    // 2000 x 575 is wider than the widest view: 1440 pixels of picture with
    // 280 pixels of margin on each side, the view starting at x = -208.
    std::vector<std::string> log;
    Harness wide{drawn(2000, 575)};
    enter_test_room(wide);
    // The touch below rests on this view, which starts at (1024 - 1440) / 2 = -208. Room x 500 is
    // 708 pixels into the picture and, with the margin of 280, at window pixel 988.
    ASSERT_DOUBLE_EQ(wide.rt().view().x, -208);
    probe& a = add_probe(wide, log, "a", 500, 300, 0);
    wide.game().input.push_down(0, {280 + 208 + 500, 300});
    wide.steps(1);
    EXPECT_THAT(log, ElementsAre("a:pressed"));
    EXPECT_DOUBLE_EQ(a.mt_mouse_x, 500);
    EXPECT_DOUBLE_EQ(a.mt_mouse_y, 300);
}

// Holds the back key at its depth and notes when it gets it.
class key_holder : public game::Object, public game::BackKeyHolder {
    ENG_OBJECT(key_holder, game::Object)
public:
    std::string name;
    std::vector<std::string>* log = nullptr;
    void on_back_key() override { log->push_back(name); }
};

// The smallest depth below 99999 wins, and a holder with track_back_key off is passed over even at
// -200. The game's background has depth 2 and would win against the holders at 5 and 99998.5, so
// its tracking is switched off first.
TEST_F(TouchDispatch, BackKeyGoesToTheFrontMostHolderBelowTheLimit) {
    struct Holder {
        const char* name;
        double depth;
        bool tracks;
    };
    struct Case {
        const char* what;
        std::vector<Holder> holders;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"smallest depth", {{"bg", 2, true}, {"dlg", -100, true}, {"off", -200, false}}, {"dlg"}},
        {"equal depth: the first created", {{"one", 5, true}, {"two", 5, true}}, {"one"}},
        {"99999 and more never", {{"far", 99999, true}, {"farther", 100500, true}}, {}},
        {"just below the limit", {{"far", 99998.5, true}}, {"far"}},
    };
    // obj_bg holds the key too; it stands aside here.
    h.rt().first<game::obj_bg>()->track_back_key = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        log.clear();
        std::vector<key_holder*> made;
        for (const Holder& hd : c.holders) {
            auto& k = h.rt().create<key_holder>(0, 0, hd.depth);
            k.name = hd.name;
            k.log = &log;
            k.track_back_key = hd.tracks;
            made.push_back(&k);
        }
        h.back();
        h.steps(1);
        EXPECT_EQ(log, c.expected);
        for (key_holder* k : made) k->destroy();
    }
}

// The handler asks for another pass each time, but the press it has just taken is not delivered
// again in that step. Two presses queued together come out one per step, and the third step finds
// nothing.
TEST_F(TouchDispatch, BackKeyIsSeenOncePerPress) {
    struct pass_maker : key_holder {
        void on_back_key() override {
            key_holder::on_back_key();
            runtime().first<game::obj_mtPool>()->dispatch_again();
        }
    };
    h.rt().first<game::obj_bg>()->track_back_key = false;
    auto& k = h.rt().create<pass_maker>(0, 0, 0);
    k.name = "k";
    k.log = &log;
    k.track_back_key = true;
    h.back();
    h.back();
    h.steps(1);
    EXPECT_THAT(log, ElementsAre("k"));
    h.steps(1);
    EXPECT_THAT(log, ElementsAre("k", "k"));  // the second press comes a frame later
    h.steps(1);
    EXPECT_THAT(log, ElementsAre("k", "k"));
}

// A skeleton of a small room piece: a 1 x 1 picture and, on the bone "lid",
// an outline 40 x 40 around (100, 0) from the skeleton's origin (y up in the
// file), which the animation "lift" moves 200 up; the animation "bare" shows
// no outline at all.
void write_piece_skeleton(const fs::path& assets) {
    const fs::path dir = assets / "pieces";
    fs::create_directories(dir);
    write_white_png(dir / "piece.png", 1, 1);
    std::ofstream(dir / "piece.atlas") << "piece.png\nsize: 1, 1\nfilter: Linear, Linear\ndot\n  bounds: 0, 0, 1, 1\n";
    // Both keys of "lift" hold y at 200, so the outline stands in the same place at whatever
    // moment of the animation the test presses.
    std::ofstream(dir / "piece.json") << R"({
  "skeleton": {"spine": "4.1.24"},
  "bones": [{"name": "root"}, {"name": "lid", "parent": "root", "x": 100}],
  "slots": [{"name": "dot", "bone": "root", "attachment": "dot"}, {"name": "hit", "bone": "lid", "attachment": "outline"}],
  "skins": [{"name": "default", "attachments": {
    "dot": {"dot": {"width": 1, "height": 1}},
    "hit": {"outline": {"type": "boundingbox", "vertexCount": 4, "vertices": [-20, -20, 20, -20, 20, 20, -20, 20]}}}}],
  "animations": {
    "lift": {"bones": {"lid": {"translate": [{"y": 200}, {"time": 1, "y": 200}]}}},
    "bare": {"slots": {"hit": {"attachment": [{"name": null}]}}}
  }
})";
}

TEST_F(TouchDispatch, ASkeletonIsHitInsideItsOutlinesAsTheyArePosedOnly) {
    write_piece_skeleton(h.assets());
    probe& piece = add("piece", 400, 300);
    piece.sprite_index = game::loadSprite(h.game(), "pieces/piece.json", "spr_piece");
    piece.skeleton_animation_set("bare");
    h.steps(1);
    // For the piece at (400, 300) the unmoved outline would cover x 480 to 520 and y 280 to 320 on
    // screen; lifted, it covers y 80 to 120. So (515, 115) is inside and (525, 100) is 5 too far
    // right.
    const struct {
        const char* animation;
        double x, y;
        bool hit;
    } cases[] = {
        {"bare", 500, 300, false},  // no outline: never hit
        {"lift", 500, 300, false},  // the outline has moved up with its bone
        {"lift", 515, 115, true},   // 200 up on screen, inside the corner
        {"lift", 525, 100, false},  // just right of it
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.animation) + " " + std::to_string(c.x) + "," + std::to_string(c.y));
        piece.skeleton_animation_set(c.animation);
        // This step lets the new animation pose the skeleton before the finger comes down. The log
        // is cleared only after it, so nothing earlier counts.
        h.steps(1);
        log.clear();
        h.down(c.x, c.y);
        h.steps(1);
        h.up();
        h.steps(1);
        EXPECT_EQ(!log.empty() && log.front() == "piece:pressed", c.hit);
    }
    // Scaled and turned with the instance, as it is drawn: mirrored, the outline lies left of the origin.
    piece.image_xscale = -1;
    piece.skeleton_animation_set("lift");
    h.steps(1);
    log.clear();
    // The mirrored outline is centred at x 400 - 100 = 300 and covers 280 to 320, so the finger
    // lands in its middle.
    h.down(300, 100);
    h.steps(1);
    EXPECT_THAT(log, ElementsAre("piece:pressed"));
}

}  // namespace
