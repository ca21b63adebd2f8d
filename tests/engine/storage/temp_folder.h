#pragma once
#include "tests/support/temp_dir.h"

namespace eng::storage::testing {

using TempFolder = testing_support::TempDir;

}  // namespace eng::storage::testing
