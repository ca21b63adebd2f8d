#!/usr/bin/env bash
# Sets up and builds, runs the whole test suite, then runs it again in the
# address and undefined-behaviour sanitizer build.
set -euo pipefail
cd "$(dirname "$0")"
jobs=${BURROW_JOBS:-$(nproc)}

scripts/setup.sh release
(cd build/release && ctest --output-on-failure -j "$jobs")

scripts/setup.sh asan
(cd build/asan && ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
  UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
  ctest --output-on-failure -j "$jobs")
