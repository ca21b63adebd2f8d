#pragma once
#include "apps/burrowland/options.h"

namespace app {

// Runs the game until the window closes, the game ends, the frames are
// counted out or the script is done; returns the process's exit code.
int run(const Options& options, const char* argv0);

}  // namespace app
