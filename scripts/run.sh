#!/usr/bin/env bash
# Installs what the project needs, builds the release configuration into
# build/ and runs what can run so far.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DKELV_BUILD_TESTS=OFF
cmake --build build
echo
echo "Built. The application window does not exist yet; what runs so far is the developer tool:"
build/tools/kelvtool || true
