// Linked into every test and benchmark program: the source and build folders
// as environment variables, so it finds its fixtures whoever runs it.
#include <cstdlib>

namespace {

const bool environment_set = [] {
    setenv("BURROW_SOURCE_DIR", BURROW_TEST_SOURCE_DIR, 0);
    setenv("BURROW_BINARY_DIR", BURROW_TEST_BINARY_DIR, 0);
    return true;
}();

}  // namespace
