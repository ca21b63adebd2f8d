// Dialog windows: their content one frame after opening, the four kinds with
// their layout slots, and every way of closing them.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/dialogs/dialog_kinds.h"
#include "tests/game/dialogs/dialog_fixture.h"

namespace {

using namespace dialog_testing;

// Opens a dialog from its own step, as the game's openers do.
class obj_test_opener : public game::Object {
    ENG_OBJECT(obj_test_opener, game::Object)
public:
    // Empty means there is nothing to open. on_step clears it after opening, so one assignment
    // gives one dialog and not a new one each step.
    std::string kind;
    void on_step() override {
        if (kind.empty()) return;
        game::open_dialog(game(), kind);
        kind.clear();
    }
};

// The opener calls open_dialog from inside its step. After that step the frame, its locker and its
// close button exist; the text, button and picture follow one step later. Code that looks up a
// piece therefore has to let two steps pass.
TEST(Dialogs, ContentAppearsOnTheSecondFrame) {
    Harness h{drawn()};
    enter_house(h);
    h.rt().create<obj_test_opener>(0, 0).kind = "no_inet";
    h.steps(1);
    ASSERT_EQ(count<game::obj_dlg>(h), 1);
    EXPECT_EQ(count<game::obj_screen_locker>(h), 1);
    EXPECT_EQ(count<game::obj_btn_close>(h), 1);
    // Counts can't be negative, so a sum of zero means that none of the three sorts of piece
    // exists yet.
    EXPECT_EQ(count<game::obj_dlg_text>(h) + count<game::obj_dlg_btn>(h) + count<game::obj_dlg_pic>(h), 0);
    h.steps(1);
    EXPECT_EQ(count<game::obj_dlg_text>(h), 1);
    EXPECT_EQ(count<game::obj_dlg_btn>(h), 1);
    EXPECT_EQ(count<game::obj_dlg_pic>(h), 1);
}

// What one kind must show after two steps. closable stands for three things that go together: the
// close button, the smaller frame scale and the frame's listening to the back key.
struct KindCase {
    std::string name;
    std::vector<std::pair<double, double>> buttons;  // positions in creation order
    std::pair<double, double> text;
    int pictures;
    bool closable;
};

// Positions are compared exactly, which works because whole and half units have exact double
// values. The button list is compared as a whole, so a missing, extra or reordered button fails as
// well as a displaced one.
TEST(Dialogs, EachKindPlacesItsPiecesAtTheirSlots) {
    const std::vector<KindCase> cases{
        {"no_inet", {{516, 374.5}}, {512, 298.5}, 1, true},
        {"exit", {{508, 354.5}}, {512, 224.5}, 0, true},
        {"rate_us", {{373, 375.5}, {656, 375.5}}, {512, 246.5}, 1, true},
        {"start_lang", {{277, 397.5}, {511, 397.5}, {746, 397.5}}, {512, 294.5}, 1, false},
    };
    for (const KindCase& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h{drawn()};
        enter_house(h);
        game::open_dialog(h.game(), c.name);
        h.steps(2);
        std::vector<std::pair<double, double>> buttons;
        h.rt().each<game::obj_dlg_btn>([&](const game::obj_dlg_btn& b) {
            buttons.emplace_back(b.x, b.y);
            EXPECT_EQ(b.depth, -101);
        });
        EXPECT_EQ(buttons, c.buttons);
        auto* text = first<game::obj_dlg_text>(h);
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(std::pair(text->x, text->y), c.text);
        EXPECT_EQ(text->col, 14651441);
        EXPECT_EQ(count<game::obj_dlg_pic>(h), c.pictures);
        EXPECT_EQ(count<game::obj_btn_close>(h), c.closable ? 1 : 0);
        auto* dlg = first<game::obj_dlg>(h);
        EXPECT_EQ(std::pair(dlg->x, dlg->y), std::pair(512.0, 287.5));
        // The three closable kinds draw their frame at 1.5; start_lang, which can't be dismissed,
        // draws it at 2.
        EXPECT_EQ(dlg->image_xscale, c.closable ? 1.5 : 2);
        EXPECT_EQ(dlg->track_back_key, c.closable);
    }
}

// A kind without any pieces still gets its frame, locker and close button, so the player isn't
// stuck behind a locker: one press of the back key removes all three in a single step.
TEST(Dialogs, UnknownKindLeavesAnEmptyFrameThatStillCloses) {
    Harness h{drawn()};
    enter_house(h);
    game::open_dialog(h.game(), "no_such_kind");
    h.steps(2);
    EXPECT_EQ(dialog_instances(h), 3);  // frame, locker, close button
    h.back();
    h.steps(1);
    EXPECT_EQ(dialog_instances(h), 0);
}

// One way to dismiss an open no_inet dialog. act only sends the input; the test does the stepping
// afterwards. The button cases read the position from the live object, so they keep working when a
// layout slot moves.
struct CloseWay {
    const char* name;
    std::function<void(Harness&)> act;
};

TEST(Dialogs, EveryWayOfClosingRemovesEverything) {
    const std::vector<CloseWay> ways{
        {"back key", [](Harness& h) { h.back(); }},
        {"tap outside", [](Harness& h) { h.tap(30, 30); }},
        {"close button",
         [](Harness& h) {
             auto* close = first<game::obj_btn_close>(h);
             h.tap(close->x, close->y);
         }},
        {"OK button",
         [](Harness& h) {
             auto* ok = first<game::obj_dlg_btn>(h);
             h.tap(ok->x, ok->y);
         }},
    };
    for (const CloseWay& way : ways) {
        SCOPED_TRACE(way.name);
        Harness h{drawn()};
        enter_house(h);
        game::open_dialog(h.game(), "no_inet");
        h.steps(2);
        // Frame, locker and close button, plus the one text, one button and one picture of
        // no_inet.
        ASSERT_EQ(dialog_instances(h), 6);
        way.act(h);
        h.steps(12);  // a button's press animation runs its action after eight frames
        EXPECT_EQ(dialog_instances(h), 0);
    }
}

TEST(Dialogs, TapInsideTheFrameKeepsTheDialog) {
    Harness h{drawn()};
    enter_house(h);
    game::open_dialog(h.game(), "exit");
    h.steps(2);
    h.tap(350, 300);  // on the panel, beside every piece
    // As long as a button press would need to run its action, so a delayed close would show up
    // too.
    h.steps(12);
    EXPECT_EQ(count<game::obj_dlg>(h), 1);
}

// Each dialog brings its own locker and close button, yet one tap has to clear both sets; a locker
// left behind would keep the count above zero.
TEST(Dialogs, TwoDialogsCloseTogether) {
    Harness h{drawn()};
    enter_house(h);
    game::open_dialog(h.game(), "no_inet");
    game::open_dialog(h.game(), "exit");
    h.steps(2);
    EXPECT_EQ(count<game::obj_screen_locker>(h), 2);
    auto* close = first<game::obj_btn_close>(h);  // both close buttons stand on the same spot
    h.tap(close->x, close->y);
    h.steps(12);
    EXPECT_EQ(dialog_instances(h), 0);
}

TEST(Dialogs, StartLangIgnoresTheBackKeyAndTapsOutside) {
    Harness h{drawn()};
    enter_house(h);
    game::open_dialog(h.game(), "start_lang");
    h.steps(2);
    // Taken from the running dialog instead of written as a number, so the test holds whatever
    // pieces the kind has.
    const int before = dialog_instances(h);
    h.back();
    h.steps(2);
    h.tap(20, 20);
    h.steps(12);
    EXPECT_EQ(dialog_instances(h), before);
    EXPECT_EQ(count<game::obj_dlg>(h), 1);  // the back key did not open the quit dialog either
    EXPECT_EQ(first<game::obj_dlg>(h)->name, "start_lang");
}

// Three presses of the back key: the first opens the exit dialog, the second closes it, and the
// third opens it again so that its button can be tapped.
TEST(Dialogs, BackKeyOnTheHouseScreenOpensExitAndYesEndsTheGame) {
    Harness h{drawn()};
    enter_house(h);
    h.back();
    h.steps(2);
    auto* dlg = first<game::obj_dlg>(h);
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(dlg->name, "exit");
    h.back();  // reaches the dialog in front, which closes
    h.steps(1);
    EXPECT_EQ(count<game::obj_dlg>(h), 0);

    h.back();
    h.steps(2);
    // The exit kind has a single button slot, so the first button found is the one that confirms.
    auto* yes = first<game::obj_dlg_btn>(h);
    ASSERT_NE(yes, nullptr);
    h.tap(yes->x, yes->y);
    // Stops as soon as the game has ended, so an ended game is never stepped; the limit of twelve
    // leaves room for the press animation.
    for (int i = 0; i < 12 && !h.rt().ended(); ++i) h.steps(1);
    EXPECT_TRUE(h.rt().ended());
}

// The exit dialog belongs to the house screen: in rm_langSel the same key must leave the screen
// without a dialog.
TEST(Dialogs, BackKeyElsewhereOpensNothing) {
    Harness h{drawn()};
    enter_house(h);
    h.rt().room_goto(h.game().rooms.rm_langSel);
    h.steps(2);
    h.back();
    h.steps(2);
    EXPECT_EQ(count<game::obj_dlg>(h), 0);
}

// A button whose routine isn't there must still shrink and spring back. Three steps after the tap
// its scale is below 1, ten steps later it is exactly 1 again, and the dialog is still open.
TEST(Dialogs, MissingActionStillPlaysThePress) {
    Harness h{drawn()};
    enter_house(h);
    game::open_dialog(h.game(), "start_lang");  // its routines belong to the language selection
    h.steps(2);
    auto* btn = first<game::obj_dlg_btn>(h);
    h.tap(btn->x, btn->y);
    h.steps(3);
    EXPECT_LT(first<game::obj_dlg_btn>(h)->image_xscale, 1);
    h.steps(10);
    EXPECT_EQ(first<game::obj_dlg_btn>(h)->image_xscale, 1);
    EXPECT_EQ(count<game::obj_dlg>(h), 1);
}

}  // namespace
