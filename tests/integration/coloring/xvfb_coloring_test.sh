#!/usr/bin/env bash
# Coloring in a real X11 window under Xvfb, played with xdotool: open picture 1 from the list, turn
# the wheel over the picture to zoom in, drag to pan, click a region and check that the save file
# records the fill. Usage: xvfb_coloring_test.sh <tracetint> <content dir>. Exits 77 (skipped) where
# Xvfb or xdotool is missing.
set -euo pipefail
tracetint="$1"
content="$2"

source "$(dirname "${BASH_SOURCE[0]}")/../xvfb_common.sh"

fail() {
    echo "$1"
    cat "$work/game.log"
    exit 1
}

start_xvfb

SDL_AUDIODRIVER=dummy "$tracetint" --scene coloring --data-dir "$work/data" --content-dir "$content" \
    >"$work/game.log" 2>&1 &
app_pid=$!
window="$(timeout 20 xdotool search --sync --onlyvisible --name "Trace & Tint" | head -n1)" || true
[ -n "$window" ] || fail "the game window did not appear"
sleep 1.5

# The first entry of the list (canvas (196, 1444) of 1080 x 1920, in a 540 x 960 window); an opened
# picture is in the save file within a second.
opened() { grep -q '"1":{"category"' "$work/data/ZaverUdodSaveData.json" 2>/dev/null; }
for attempt in 1 2 3; do
    xdotool mousemove --window "$window" 98 258 click 1
    if wait_for 5 opened; then break; fi
done
opened || fail "picture 1 did not open"
sleep 2.5  # the curtain lifts

# Zoom in over the car, drag the picture to the left, then tap inside a car window.
xdotool mousemove --window "$window" 270 430
for step in 1 2 3 4; do xdotool click 4; sleep 0.1; done
xdotool mousedown 1 mousemove --window "$window" 240 430 mousemove --window "$window" 200 430 \
    mousemove --window "$window" 170 430 mouseup 1
sleep 0.5
xdotool mousemove --window "$window" 270 400 click 1
wait_for 5 grep -q '"elementIndex"' "$work/data/ZaverUdodSaveData.json" 2>/dev/null \
    || fail "the click after zooming and panning filled nothing"

kill -TERM "$app_pid"
wait "$app_pid" || true
app_pid=""
echo "zoomed, panned and filled a region"
