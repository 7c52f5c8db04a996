#!/usr/bin/env bash
# Starts tracetint in a real X11 window under Xvfb, clicks the demo button with xdotool and checks from
# the log that the click arrived; then resizes the window to landscape, checks that the button is drawn
# and clicked where the new layout puts it, and stops the game with SIGTERM to check it quits cleanly.
# Usage: xvfb_click_test.sh <tracetint>. Exits 77 (skipped) where Xvfb or xdotool is missing.
set -euo pipefail
tracetint="$1"

source "$(dirname "${BASH_SOURCE[0]}")/../xvfb_common.sh"

start_xvfb

SDL_AUDIODRIVER=dummy "$tracetint" --scene demo --data-dir "$work/data" >"$work/game.log" 2>&1 &
app_pid=$!

window="$(timeout 20 xdotool search --sync --onlyvisible --name "Trace & Tint" | head -n1)" || true
if [ -z "$window" ]; then
    echo "the game window did not appear"
    cat "$work/game.log"
    exit 1
fi
sleep 1  # let the first frames lay out the UI

# click_button <x> <y> <n>: clicks the window at (x, y) until the log shows the n-th button click.
click_button() {
    local clicked="Demo button clicked ($3)"
    for attempt in 1 2 3; do
        xdotool mousemove --window "$window" "$1" "$2" click 1
        if wait_for 3 grep -q "$clicked" "$work/game.log"; then return 0; fi
    done
    echo "click $3 at ($1, $2) did not reach the demo button"
    cat "$work/game.log"
    exit 1
}

# The demo button sits at the bottom centre: canvas (540, 230) of 1080 x 1920, in a 540 x 960 window.
click_button 270 845 1

# At 800 x 600 the canvas scales by sqrt(800/1080 * 600/1920) = 0.48: the button centre is at (400, 489)
# from the top left, and the old spot (270, 845) lies outside the window.
xdotool windowmove "$window" 0 0 windowsize "$window" 800 600
sleep 1
if command -v import >/dev/null && command -v convert >/dev/null; then
    import -window "$window" "$work/resized.png"
    colour="$(convert "$work/resized.png" -format '%[fx:int(255*p{400,470}.r)] %[fx:int(255*p{400,470}.b)]' info:)"
    read -r red blue <<<"$colour"
    if ((red > 120 || blue < 200)); then
        echo "after the resize the button is not drawn where it is laid out (colour $colour)"
        exit 1
    fi
fi
click_button 400 489 2

kill -TERM "$app_pid"
status=0
wait "$app_pid" || status=$?
app_pid=""
if [ "$status" -ne 0 ]; then
    echo "tracetint exited with $status after SIGTERM"
    cat "$work/game.log"
    exit 1
fi
grep -q "Application quit" "$work/game.log" || { echo "no quit notice in the log"; cat "$work/game.log"; exit 1; }
echo "click arrived and the game quit cleanly"
