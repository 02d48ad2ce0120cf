#!/usr/bin/env bash
# Installs what the project needs, builds the sanitized test configuration
# into build-test/ and runs every test through CTest; then builds the project
# with clang into build-clang/ (no sanitizers, warnings as errors) and runs
# the tests again there, so that both compilers keep building it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
# -O1 with line-table debug info: sanitizer reports keep their stack traces
# while the build costs a third of -O2 -g.
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" \
  -DKELV_SANITIZE=ON -DKELV_WERROR=ON -DKELV_BUILD_BENCH=OFF
cmake --build build-test
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir build-test --output-on-failure -j"$(nproc)"

CC=clang CXX=clang++ cmake -S . -B build-clang -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1" \
  -DKELV_WERROR=ON -DKELV_BUILD_BENCH=OFF
cmake --build build-clang
ctest --test-dir build-clang --output-on-failure -j"$(nproc)"
