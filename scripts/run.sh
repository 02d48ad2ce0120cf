#!/usr/bin/env bash
# Installs what the project needs, builds the release configuration into
# build/ and starts the program, passing on the arguments.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKELV_BUILD_TESTS=OFF
cmake --build "$root/build"
exec "$root/build/app/kelvasha" "$@"
