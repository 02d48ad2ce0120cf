#!/usr/bin/env bash
# Installs what the project needs, builds the project with GCC under
# AddressSanitizer and UndefinedBehaviorSanitizer into build-test/ and runs
# every test through CTest; then builds it with clang under ThreadSanitizer
# into build-tsan/ (warnings as errors in both) and runs the tests of the
# drawing, the view and the exports there, whose code runs on worker threads.
# The 5,000-text round trip, which runs on one thread, runs in the first
# build only.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
source scripts/test-builds.sh

configure_sanitized
cmake --build build-test
ctest --test-dir build-test --output-on-failure -j"$(nproc)"

configure_thread_sanitized
cmake --build build-tsan
ctest --test-dir build-tsan --output-on-failure -j"$(nproc)" -L "^(platform|view|export)$" -LE "^long$"
