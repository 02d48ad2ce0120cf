#!/usr/bin/env bash
# Installs what the project needs, builds the release configuration into
# build/, prepares the stand-in pens in build/pen/ when they are missing or
# older than their tool, and starts the program there, passing on the
# arguments. build/pen/ is the program's current folder, which holds both
# pens (pen "01" in MetaFiles/, pen "10" in Dalvek/font010/); the drive root
# stays the user's home (or KELVASHA_DRIVE_C when set), so that toolbar
# exports go to ~/KelvashaExport/, not into the build tree.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKELV_BUILD_TESTS=OFF
cmake --build "$root/build"

pen="$root/build/pen"
tool="$root/build/tools/standinpen"
stamp="$pen/MetaFiles/lett_info.dat"
if [[ ! -f "$stamp" || "$tool" -nt "$stamp" ]]; then
  "$tool" "$pen"
fi

# Paths given relative to where the command was run keep pointing there.
args=()
for arg in "$@"; do
  if [[ "$arg" != -* && "$arg" != /* ]]; then arg="$PWD/$arg"; fi
  args+=("$arg")
done

cd "$pen"
exec "$root/build/app/kelvasha" ${args[@]+"${args[@]}"}
