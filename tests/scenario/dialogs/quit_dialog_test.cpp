// The quit dialog of the house screen, played through the executable: the
// back key opens it, "Yes" ends the game at once and cleanly.
#include <gtest/gtest.h>

#include "tests/scenario/support/scenario.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using testing_support::TempDir;

TEST(QuitDialogScenario, YesEndsTheGameWithTheSettingsOnDisk) {
    TempDir dir;
    // "Yes" stands at the quit dialog's button slot; the dump after it is never reached.
    const auto run =
        scenario::play(dir.path(), "wait 30\nexpect room rm_menu\nback\nwait 3\ntap obj_dlg_btn 0\nwait 30\ndump " +
                                       (dir.path() / "after.json").string() + "\n");
    ASSERT_EQ(run.exit_code, 0) << run.output;
    EXPECT_FALSE(fs::exists(dir.path() / "after.json")) << run.output;
    EXPECT_TRUE(fs::exists(dir.path() / "data" / "setting.json"));
}

TEST(QuitDialogScenario, BackKeyTwiceLeavesTheGameRunning) {
    TempDir dir;
    // The second back closes the dialog: a tap where its "Yes" stood then quits nothing.
    const auto run = scenario::play(dir.path(),
                                    "wait 30\nback\nwait 3\nback\nwait 3\ntap 508 354.5\nwait 12\n"
                                    "expect room rm_menu\ndump " +
                                        (dir.path() / "after.json").string() + "\n");
    ASSERT_EQ(run.exit_code, 0) << run.output;
    EXPECT_TRUE(fs::exists(dir.path() / "after.json")) << run.output;
}

}  // namespace
