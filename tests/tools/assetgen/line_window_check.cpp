#include "tests/tools/assetgen/line_window_check.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "tools/assetgen/voice/line_windows.h"

namespace line_window_check {

void expect_line_leaves(const std::string& name, double leaves) {
    SCOPED_TRACE(name);
    assetgen::voice::VoiceLine line;
    line.name = line.pack_name = name;
    line.source = "test.txt:1";
    EXPECT_NO_THROW(assetgen::voice::check_line_fits(line, "de", leaves - 0.01));
    try {
        assetgen::voice::check_line_fits(line, "de", leaves + 0.01);
        ADD_FAILURE() << "no complaint";
    } catch (const std::runtime_error& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find("test.txt:1"), std::string::npos) << message;
        EXPECT_NE(message.find(" in de "), std::string::npos) << message;
    }
}

}  // namespace line_window_check
