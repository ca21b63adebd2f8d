// Burrowland: the desktop and headless executable.
#include "apps/burrowland/app.h"
#include "apps/burrowland/options.h"

int main(int argc, char** argv) {
    app::Options options;
    if (auto exit_code = app::parse_options(argc, argv, options)) return *exit_code;
    return app::run(options, argv[0]);
}
