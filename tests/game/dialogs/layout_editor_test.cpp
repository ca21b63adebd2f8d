// The desktop layout editor: Tab through the kinds, drag with snapping, Home
// writing the table file of a project copy in a temporary folder.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/core/regular_file.h"
#include "game/dialogs/dialog_layouts.h"
#include "game/input/room_touch.h"
#include "tests/game/dialogs/dialog_fixture.h"

namespace {

using namespace dialog_testing;

// A run given a source tree: the editor is on.
HarnessOptions with_source_tree(HarnessOptions o, const fs::path& tree) {
    o.project_directory = tree.string();
    return o;
}

struct Editor {
    testing_support::TempDir project;
    Harness h{with_source_tree(drawn(), project.path())};

    Editor() {
        enter_house(h);
        copy_layouts(project.path() / "game/dialogs/layouts");
    }
    void key(const std::string& name) {
        game::press_key(h.game(), name);
        h.steps(1);
    }
    std::string table_file(const char* name) {
        return *eng::read_regular_file(project.path() / "game/dialogs/layouts" / name);
    }
    game::obj_dlg_btn* button(int slot) {
        game::obj_dlg_btn* found = nullptr;
        h.rt().each<game::obj_dlg_btn>([&](game::obj_dlg_btn& b) {
            if (b.ind == slot) found = &b;
        });
        return found;
    }
};

TEST(LayoutEditor, TabOpensTheKindsInTurn) {
    Editor e;
    for (const char* kind : {"no_inet", "exit", "rate_us", "start_lang", "no_inet"}) {
        e.key("tab");
        auto* dlg = first<game::obj_dlg>(e.h);
        ASSERT_NE(dlg, nullptr);
        EXPECT_EQ(dlg->name, kind);
        game::close_dialogs(e.h.game());
    }
}

TEST(LayoutEditor, OnlyTheDesktopListens) {
    Harness h{with_source_tree(drawn(eng::platform::Os::android), "/a/source/tree")};
    enter_house(h);
    game::press_key(h.game(), "tab");
    h.steps(2);
    EXPECT_EQ(count<game::obj_dlg>(h), 0);
}

TEST(LayoutEditor, IsOffWithoutASourceTree) {
    Harness h{drawn()};
    enter_house(h);
    eng::log::Capture capture;
    for (const char* key : {"tab", "home", "tab"}) {
        game::press_key(h.game(), key);
        h.steps(2);
    }
    EXPECT_EQ(count<game::obj_dlg>(h), 0);
    EXPECT_EQ(capture.count("layout table"), 0) << "Home tried to write nothing";
}

TEST(LayoutEditor, DraggedButtonLinesUpAndHomeWritesTheTable) {
    Editor e;
    for (int i = 0; i < 2; ++i) {
        e.key("tab");
        game::close_dialogs(e.h.game());
    }
    e.key("tab");  // rate_us: buttons 0 and 1 on one row
    e.h.steps(1);
    e.key("tab");  // the editor mode
    auto* moved = e.button(1);
    ASSERT_NE(moved, nullptr);
    EXPECT_TRUE(moved->dev_mode);
    e.h.down(656, 375.5);
    e.h.steps(1);
    e.h.move(600, 300);
    e.h.steps(1);
    EXPECT_EQ(std::pair(moved->x, moved->y), std::pair(600.0, 300.0));
    e.h.move(600, 367);  // 8.5 units above the row of button 0
    e.h.steps(1);
    EXPECT_EQ(moved->y, e.button(0)->y);
    EXPECT_EQ(moved->x, 600);
    e.h.move(381, 250);  // 8 units right of button 0's column
    e.h.steps(1);
    EXPECT_EQ(std::pair(moved->x, moved->y), std::pair(e.button(0)->x, 250.0));
    e.h.move(600, 384);  // 8.5 units below the row
    e.h.steps(1);
    e.h.up();
    e.h.steps(2);
    EXPECT_EQ(count<game::obj_dlg>(e.h), 1);  // a press in the editor mode never acts
    EXPECT_FALSE(moved->md);

    const std::string before = e.table_file("get_btn_pos.txt");
    e.key("home");
    std::string expected = before;
    expected.replace(expected.find("\t\"1\"\t656\t375.5"), 14, "\t\"1\"\t600\t375.5");
    EXPECT_EQ(e.table_file("get_btn_pos.txt"), expected);
    EXPECT_EQ(game::get_btn_pos(e.h.game(), 1).x, 600);
    // The pieces left where they were write their own lines unchanged.
    std::ifstream source(source_layouts() / "get_text_pos.txt");
    std::stringstream text;
    text << source.rdbuf();
    EXPECT_EQ(e.table_file("get_text_pos.txt"), text.str());
}

TEST(LayoutEditor, TextSnapsToTheMiddleOfTheRoom) {
    Editor e;
    e.key("tab");  // no_inet
    e.h.steps(1);
    e.key("tab");
    auto* text = first<game::obj_dlg_text>(e.h);
    ASSERT_TRUE(text->dev_mode && text->mt_enable);
    e.h.down(text->x, text->y);
    e.h.steps(1);
    e.h.move(text->x + 14, text->y - 20);
    e.h.steps(1);
    EXPECT_EQ(text->x, 512);
    e.h.move(text->x + 16, text->y);
    e.h.steps(1);
    EXPECT_EQ(text->x, 528);
    e.h.up();
    e.h.steps(1);
    e.key("tab");  // the editor mode off again: a text takes no touches
    EXPECT_FALSE(text->dev_mode || text->mt_enable);
}

}  // namespace
