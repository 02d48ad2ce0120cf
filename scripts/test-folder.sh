#!/usr/bin/env bash
# Builds the tests of one folder of tests/ (view, platform, tools, ...) in the
# test command's sanitized build, build-test/, and runs them; further
# arguments go to CTest (-R NAME, for instance). The test command,
# scripts/test.sh, still builds and runs everything.
set -euo pipefail
cd "$(dirname "$0")/.."
if [[ $# -lt 1 || ! -f "tests/$1/CMakeLists.txt" ]]; then
  echo "usage: scripts/test-folder.sh FOLDER [CTEST ARGUMENTS...]  (FOLDER: a folder of tests/)" >&2
  exit 2
fi
folder="$1"
shift
scripts/install-deps.sh
source scripts/test-builds.sh

configure_sanitized > /dev/null
cmake --build build-test --target "tests/$folder/all"
ctest --test-dir build-test --output-on-failure -j"$(nproc)" -L "^$folder\$" "$@"
