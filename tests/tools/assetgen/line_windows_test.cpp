// The voice lines said while the hamster acts fit their actions: the check
// the voice generators run on every line they speak. Each room's own lines
// are checked in its folder.
#include <gtest/gtest.h>

#include "tools/assetgen/voice/line_windows.h"

namespace {

TEST(LineWindows, ALineSaidAtNoActionMayBeAsLongAsItLikes) {
    assetgen::voice::VoiceLine line;
    line.name = line.pack_name = "a_line_said_at_no_action";
    line.source = "test.txt:1";
    EXPECT_NO_THROW(assetgen::voice::check_line_fits(line, "de", 60));
}

}  // namespace
