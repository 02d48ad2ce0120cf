#!/usr/bin/env bash
# Every hostile glyph family of the tests and every metafile fuzz seed drawn
# through `kelvtool emf-render` at a few sizes, one process a drawing: a line
# each with its CPU seconds (user and system), its wall seconds and how it
# ended: exact; coarse (its file named on standard error); refused (not
# taken as a glyph picture); or stopped past the time limit. Then the
# largest CPU and wall times of those drawn, and how many ended each way.
#
#   bench/hostile_emf_render.sh BUILD [SIDE...]
#
# BUILD holds kelvtool, the fuzz seeds' writer and hostile_glyph_files: a
# release build with tests and benchmarks, made with
#   cmake -S . -B build-rel -G Ninja -DCMAKE_BUILD_TYPE=Release -DKELV_BUILD_BENCH=ON
#   cmake --build build-rel --target kelvtool emf_seed_writer hostile_glyph_files
# The square sides default to 160 1000 4000 pixels; LIMIT (default 120) is
# each drawing's limit in wall seconds.
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "$1")
shift
sides=("$@")
[ ${#sides[@]} -gt 0 ] || sides=(160 1000 4000)
limit=${LIMIT:-120}

files=$(mktemp -d)
scratch=$(mktemp -d)
trap 'rm -rf "$files" "$scratch"' EXIT
cp tests/data/emf/good/*.emf tests/data/emf/bad/*.emf "$files"/
"$build/tests/platform/emf_seed_writer" "$files"
"$build/bench/hostile_glyph_files" "$files"

TIMEFORMAT='%U %S %R'
printf '%-56s %5s %8s %8s  %s\n' file side cpu_s wall_s result
for file in "$files"/*.emf; do
  for side in "${sides[@]}"; do
    rc=0
    { time timeout "$limit" "$build/tools/kelvtool" emf-render "$file" "$scratch/out.png" "$side" "$side" \
        2>"$scratch/said"; } 2>"$scratch/time" || rc=$?
    read -r user system wall <"$scratch/time"
    if [ "$rc" -eq 124 ]; then result="stopped past ${limit} s"
    elif [ "$rc" -ne 0 ]; then result="refused: $(head -c 100 "$scratch/said")"
    elif grep -q "drawn coarser" "$scratch/said"; then result=coarse
    else result=exact
    fi
    cpu=$(awk -v u="$user" -v s="$system" 'BEGIN { printf "%.2f", u + s }')
    printf '%-56s %5s %8s %8s  %s\n' "$(basename "$file")" "$side" "$cpu" "$wall" "$result"
  done
done | tee "$scratch/table"
awk '$6 == "exact" || $6 == "coarse" { if ($3 > cpu) cpu = $3; if ($4 > wall) wall = $4 }
     NR > 1 { n[$6 ~ /^refused/ ? "refused" : $6]++ }
     END { printf "largest of those drawn: %.2f s CPU, %.2f s wall\n", cpu, wall
           for (k in n) printf "%s: %d\n", k, n[k] }' "$scratch/table"
