#pragma once
// Screenshot tests: a picture compared with a reference PNG in the source
// tree, each channel of each pixel within a tolerance. With the environment
// variable BURROW_UPDATE_REFERENCES=1 the reference is written instead; look
// at it before committing.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/image.h"

namespace testing_support {

// `reference` is relative to the source tree, e.g. "tests/engine/core/reference/x.png".
::testing::AssertionResult matches_reference_png(const eng::Image& actual, const std::string& reference,
                                                 int tolerance = 2);

}  // namespace testing_support
