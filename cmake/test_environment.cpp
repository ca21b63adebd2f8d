// Linked into every test program: the source and build folders as environment
// variables, so a test finds its fixtures whether ctest or a person runs it.
#include <cstdlib>

namespace {

const bool environment_set = [] {
    setenv("BURROW_SOURCE_DIR", BURROW_TEST_SOURCE_DIR, 0);
    setenv("BURROW_BINARY_DIR", BURROW_TEST_BINARY_DIR, 0);
    return true;
}();

}  // namespace
