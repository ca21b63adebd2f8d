#!/usr/bin/env bash
# Sets up, builds the Release build with its assets and starts the game.
# Every argument is passed on to the game (see ./run.sh --help).
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh release
exec build/release/apps/burrowland/burrowland --assets build/release/assets "$@"
