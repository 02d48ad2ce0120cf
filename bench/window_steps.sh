#!/usr/bin/env bash
# The window measured in the program: typing, Ctrl+wheel zooms, band zooms
# and scrolls driven with xdotool, and for each step the interface thread's
# own CPU time (the thread whose id is the process id: utime+stime from its
# /proc stat, and its exact run time from schedstat), first within 0.3 s of
# the input and then until every job has landed (the whole process and its
# glyph drawers idle for a second), with the CPU of the workers and drawers
# and the wall time until then. Each step
# leaves a screenshot early (NAME-early.png) and settled (NAME.png); the
# Edit menu is opened while jobs run and settled, with the time it took to
# show. Glyphs drawn coarse past the work bound are named on standard error,
# printed at the end.
#
#   bench/window_steps.sh pen BUILD SEED_BUILD PEN     # the costly pen
#   bench/window_steps.sh run BUILD PEN OUT costly     # «سلام من» on it
#   bench/window_steps.sh run BUILD PEN OUT plain TEXT # TEXT's lines
#
# BUILD is a release build (app/kelvasha, its stand-in pen in BUILD/pen);
# SEED_BUILD one with the tests (tests/platform/emf_seed_writer). `pen`
# copies the stand-in pen into PEN with the six glyph files of «سلام من»
# replaced by clip files of the tests' seeds: a star of 8,001 points (16,000
# corners) moved by one unit before each of 2,000 fills, nine such stars
# intersected and moved, a zigzag of 16,000 points xor'd, a box moved 2,040
# times under a meta region of 5,457 far-reaching cubics and under one of a
# 16,000-point polygon, and 200 pieces under a chain of 16 areas; its dot, a
# polyline of 16,383 lines under a mitred pen.
#
# The program runs on DISPLAY, a 1600 x 1000 screen whose window manager
# maximizes it (Xvfb :9 -screen 0 1600x1000x24 & DISPLAY=:9 openbox &), so
# that its zoom-in and Show Full Page buttons lie where the script clicks.
# MAXWAIT (default 120) bounds each step's wait for the jobs, in seconds.
set -euo pipefail
# Characters, not bytes, for typing the text one at a time.
export LC_ALL=C.UTF-8

if [ "${1:-}" = pen ]; then
  build=$2 seeds=$3 pen=$4
  mkdir -p "$pen"
  cp -r "$build/pen/." "$pen/"
  files=$(mktemp -d)
  trap 'rm -rf "$files"' EXIT
  "$seeds/tests/platform/emf_seed_writer" "$files"
  "$build/bench/hostile_glyph_files" "$files"
  # The seeds are numbered in the order of hostile_clips' lists.
  while read -r glyph file; do cp "$files/$file" "$pen/MetaFiles/$glyph.emf"; done <<EOF
ssin_alef_1 escaped_clips_23.emf
amim_1 escaped_clips_24.emf
smim_enoon escaped_clips_21.emf
ealef_la set_again_clips_25.emf
mlam_alef_he set_again_clips_29.emf
enoon_1 set_again_clips_33.emf
z_dot_1 glyph_25_the_same_points_as_16_383_lines__pen_12.emf
EOF
  exit 0
fi

[ "${1:-}" = run ] || { echo "usage: see the head of $0" >&2; exit 2; }
build=$(realpath "$2") pen=$3 out=$(realpath -m "$4") plan=$5 text=${6:-}
maxwait=${MAXWAIT:-120}
tick_ms=$((1000 / $(getconf CLK_TCK)))
mkdir -p "$out/config" "$out/drive"

cd "$pen"
XDG_CONFIG_HOME=$out/config KELVASHA_DRIVE_C=$out/drive "$build/app/kelvasha" >"$out/app.log" 2>&1 &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT

ticks_of() { sed 's/^.*) //' "$1" | awk '{print $12 + $13}'; }
ui_ticks() { ticks_of "/proc/$pid/task/$pid/stat"; }
ui_ns() { awk '{print $1}' "/proc/$pid/task/$pid/schedstat"; }
# The program's CPU with its drawer processes': those running, and those
# ended and reaped (cutime and cstime).
all_ticks() {
  local ticks child
  ticks=$(sed 's/^.*) //' "/proc/$pid/stat" | awk '{print $12 + $13 + $14 + $15}')
  for child in $(pgrep -P "$pid"); do ticks=$((ticks + $(ticks_of "/proc/$child/stat" 2>/dev/null || echo 0))); done
  echo "$ticks"
}
load() { cut -d' ' -f1-3 /proc/loadavg; }
shot() { import -window root "$out/$1.png"; }

# Waits until the whole process has used at most 2 ticks of CPU in a second.
settle() {
  local last now start=$SECONDS
  last=$(all_ticks)
  while ((SECONDS - start < maxwait)); do
    sleep 1
    now=$(all_ticks)
    ((now - last <= 2)) && return 0
    last=$now
  done
  echo "  (not settled after ${maxwait} s)"
}

# The box of the dark pixels on the canvas in a screenshot, as WxH+X+Y.
ink_in() { convert "$1" -crop 1570x790+5+120 +repage -threshold 50% -format '%@' info: 2>/dev/null || true; }

# step NAME COMMAND...: runs the input and waits for every job to land.
step() {
  local name=$1 t0 u0 n0 a0 t1 u1 n1 a1 early
  shift
  t0=$(date +%s.%N) u0=$(ui_ticks) n0=$(ui_ns) a0=$(all_ticks)
  "$@"
  sleep 0.3
  early=$(ui_ns)
  shot "$name-early"
  settle
  t1=$(date +%s.%N) u1=$(ui_ticks) n1=$(ui_ns) a1=$(all_ticks)
  shot "$name"
  printf '%-22s ink %-18s ui %5d ms (stat %5d ms)  first 0.3 s %5d ms  workers %6.1f s  to settled %5.1f s  load %s\n' \
    "$name" "$(ink_in "$out/$name.png")" $(((n1 - n0) / 1000000)) $(((u1 - u0) * tick_ms)) \
    $(((early - n0) / 1000000)) "$(echo "($a1 - $a0 - $u1 + $u0) * $tick_ms / 1000" | bc -l)" \
    "$(echo "$t1 - $t0 - 1" | bc -l)" "$(load)"
}

# Opens the Edit menu, says how long it took to show, and closes it.
menu_answers() {
  local name=$1 before t0 t1
  before=$(xdotool search --onlyvisible --pid $pid 2>/dev/null | wc -l)
  t0=$(date +%s%N)
  xdotool key alt+e
  while (($(xdotool search --onlyvisible --pid $pid 2>/dev/null | wc -l) <= before)); do
    (($(date +%s%N) - t0 > 5000000000)) && break
    sleep 0.01
  done
  t1=$(date +%s%N)
  shot "$name"
  xdotool key Escape
  echo "  menu shown after $(((t1 - t0) / 1000000)) ms (load $(load))"
}

wheel() { # X Y BUTTON COUNT [ctrl]
  xdotool mousemove "$1" "$2"
  [ "${5:-}" != ctrl ] || xdotool keydown ctrl
  xdotool click --repeat "$4" --delay 30 "$3"
  [ "${5:-}" != ctrl ] || xdotool keyup ctrl
}
# The ink's box on the screen now, as X0 Y0 X1 Y1.
ink() {
  shot ink
  ink_in "$out/ink.png" | awk -F'[x+]' '{print $3 + 5, $4 + 120, $3 + 5 + $1, $4 + 120 + $2}'
}
at_ink() { # the wheel at the ink's middle: BUTTON COUNT [ctrl]
  local x0 y0 x1 y1
  read -r x0 y0 x1 y1 < <(ink)
  wheel $(((x0 + x1) / 2)) $(((y0 + y1) / 2)) "$@"
}
band() { # a zoom band over the middle PART (0 to 1) of the ink's box
  local x0 y0 x1 y1 cx cy hw hh
  read -r x0 y0 x1 y1 < <(ink)
  cx=$(((x0 + x1) / 2)) cy=$(((y0 + y1) / 2))
  hw=$(echo "($x1 - $x0) * $1 / 2 + 2" | bc) hh=$(echo "($y1 - $y0) * $1 / 2 + 2" | bc)
  xdotool mousemove 387 60 click 1
  sleep 0.2
  xdotool mousemove $((cx - hw)) $((cy - hh)) mousedown 1 mousemove $cx $cy mousemove $((cx + hw)) $((cy + hh)) mouseup 1
}
# A band zoom, then while its jobs run the Edit menu and a selection moved.
band_then_inputs() {
  band "$1"
  sleep 0.2
  menu_answers menu-while-jobs-run
  xdotool key ctrl+a Left
  sleep 0.1
  shot arrow-while-jobs-run
}
full_page() { xdotool mousemove 465 60 click 1; }
# Types TEXT into the text dialog a right click opens, once it shows, a
# character at a time (xdotool drops some of a string of characters its
# keymap lacks), and checks it by copying the dialog's text back: typed
# again, up to three times, until it reads the same.
type_chars() {
  local text=$1 i
  for ((i = 0; i < ${#text}; i++)); do
    if [ "${text:i:1}" = $'\n' ]; then xdotool key Return; else xdotool type --delay 60 "${text:i:1}"; fi
    sleep 0.05
  done
}
type_text() {
  local before attempt
  before=$(xdotool search --onlyvisible --pid $pid | wc -l)
  xdotool mousemove 1500 300 click 3
  until (($(xdotool search --onlyvisible --pid $pid | wc -l) > before)); do sleep 0.1; done
  # Keys typed before the dialog has the focus are lost.
  xdotool windowactivate --sync "$(xdotool search --onlyvisible --pid $pid | tail -1)" 2>/dev/null || true
  sleep 1
  for attempt in 1 2 3; do
    type_chars "$1"
    sleep 0.3
    xdotool key ctrl+a ctrl+c
    sleep 0.3
    [ "$(xclip -o -selection clipboard 2>/dev/null)" = "$1" ] && break
    echo "  typed «$(xclip -o -selection clipboard 2>/dev/null)», typing again" >&2
    xdotool key ctrl+a Delete
  done
  xdotool key ctrl+End
  shot typed
}
sleep 3
xdotool windowactivate --sync "$(xdotool search --sync --onlyvisible --pid $pid | tail -1)" key ctrl+n
sleep 1.5
settle

case $plan in
costly)
  type_text "سلام من"
  step lay-out xdotool key Tab Tab Return
  for i in 1 2 3; do step "wheel-in-$i" at_ink 4 5 ctrl; done
  step band-whole band 1
  menu_answers menu-settled
  step scroll-down wheel 800 500 5 3
  step scroll-up wheel 800 500 4 3
  step band-middle-and-inputs band_then_inputs 0.3
  for i in 1 2 3; do step "wheel-out-$i" at_ink 5 10 ctrl; done
  step full-page full_page
  ;;
plain)
  type_text "$(cat "$text")"
  step lay-out xdotool key Tab Tab Return
  for i in 1 2 3; do step "wheel-out-small-$i" at_ink 5 5 ctrl; done
  step band-whole band 1
  for i in 1 2 3 4; do step "band-$i" band 0.35; done
  step scroll-down wheel 800 500 5 3
  step scroll-up wheel 800 500 4 3
  for i in 1 2 3; do step "wheel-out-$i" wheel 800 500 5 10 ctrl; done
  step full-page full_page
  ;;
esac
echo "named on standard error:"
grep -v XDG_RUNTIME "$out/app.log" || true
