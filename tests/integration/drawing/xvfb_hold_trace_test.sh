#!/usr/bin/env bash
# Tracing in a real X11 window under Xvfb, played with xdotool: a first launch opens drawing level 1;
# holding the mouse button over the canvas draws the first outline, and releasing it stops the line.
# The drawn line is the only large dark shape on the canvas, so its length is read from screenshots
# as the number of dark pixels. Usage: xvfb_hold_trace_test.sh <tracetint> <content dir>.
# Exits 77 (skipped) where Xvfb, xdotool or ImageMagick is missing.
set -euo pipefail
tracetint="$1"
content="$2"

for tool in import convert; do
    if ! command -v "$tool" >/dev/null; then
        echo "$tool is not installed: skipped"
        exit 77
    fi
done

source "$(dirname "${BASH_SOURCE[0]}")/../xvfb_common.sh"

fail() {
    echo "$1"
    cat "$work/game.log"
    exit 1
}

start_xvfb

SDL_AUDIODRIVER=dummy "$tracetint" --data-dir "$work/data" --content-dir "$content" --log-level debug \
    >"$work/game.log" 2>&1 &
app_pid=$!
window="$(timeout 20 xdotool search --sync --onlyvisible --name "Trace & Tint" | head -n1)" || true
[ -n "$window" ] || fail "the game window did not appear"

# The HUD shows the level icon once level 1 is built behind the loading screen.
wait_for 30 grep -q "Event SetLevelIcon" "$work/game.log" || fail "drawing level 1 did not start"

# dark_pixels: how many pixels of the window are near black (the traced line, the pencil's tip).
dark_pixels() {
    import -window "$window" "$work/shot.png"
    convert "$work/shot.png" -colorspace gray -threshold 30% -negate -format '%[fx:int(w*h*mean+0.5)]' info:
}
# settled <out var>: waits until two screenshots 0.3 s apart agree within a few pixels.
settled() {
    local before after
    before="$(dark_pixels)"
    for attempt in $(seq 1 30); do
        sleep 0.3
        after="$(dark_pixels)"
        if (((after > before ? after - before : before - after) <= 50)); then
            printf -v "$1" '%s' "$after"
            return 0
        fi
        before="$after"
    done
    return 1
}
settled start || fail "the canvas never came to rest before the hold"

# Hold over the middle of the canvas until the line has grown by a good stretch, then let go
# before it can close the outline.
xdotool mousemove --window "$window" 270 700 mousedown 1
grown() { held="$(dark_pixels)"; ((held > start + 2000)); }
if ! wait_for 15 grown; then
    xdotool mouseup 1
    fail "holding the mouse drew nothing (dark pixels $start -> $held)"
fi
grown_more="$(dark_pixels)"
xdotool mouseup 1
((grown_more > held)) || fail "the line stopped growing while the mouse was still held ($held -> $grown_more)"

# After the release the pencil lifts away; then the line keeps its length.
settled released || fail "the canvas kept changing after the release"
sleep 1.5
later="$(dark_pixels)"
(((later > released ? later - released : released - later) <= 100)) \
    || fail "the line kept changing after the release ($released -> $later dark pixels)"
if [ "$(grep -c "Vibrate" "$work/game.log")" -gt 1 ]; then
    fail "the outline was completed during the hold, so the release stopped nothing"
fi

kill -TERM "$app_pid"
wait "$app_pid" || true
app_pid=""
echo "dark pixels: $start at rest, $held -> $grown_more while held, $released -> $later after release"
