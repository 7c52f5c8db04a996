#!/usr/bin/env bash
# A house ad closed by a real click: the second launch of the game shows an app-open house ad after the
# loading screen; under Xvfb, xdotool clicks its close button once the countdown is over, and the game
# goes on to the menu (its banner shows). Usage: xvfb_house_ad_test.sh <tracetint>.
# Exits 77 (skipped) where Xvfb or xdotool is missing.
set -euo pipefail
tracetint="$1"

source "$(dirname "${BASH_SOURCE[0]}")/../xvfb_common.sh"

ads_has() { grep -q "$1" "$work/data/ads.jsonl" 2>/dev/null; }
fail() {
    echo "$1"
    cat "$work/game.log"
    cat "$work/data/ads.jsonl" 2>/dev/null || true
    exit 1
}

cat >"$work/ads.json" <<'JSON'
{"network": {"initLatency": 0.1, "appOpen": {"loadLatency": 0.2, "houseAdSeconds": 1}}}
JSON

# The first launch only counts the session.
SDL_AUDIODRIVER=dummy "$tracetint" --headless --fixed-dt 0.1 --frames 30 --data-dir "$work/data" \
    --ads "$work/ads.json" >/dev/null 2>&1
rm -f "$work/data/ads.jsonl"

start_xvfb

SDL_AUDIODRIVER=dummy "$tracetint" --data-dir "$work/data" --ads "$work/ads.json" >"$work/game.log" 2>&1 &
app_pid=$!
window="$(timeout 20 xdotool search --sync --onlyvisible --name "Trace & Tint" | head -n1)" || true
[ -n "$window" ] || fail "the game window did not appear"

wait_for 30 ads_has '"callback":"displayed","format":"app_open"' || fail "no app-open house ad after the loading"
sleep 1.5  # the countdown, then the close button
# The close button: 110 canvas units in from the top-right corner of the 1080 x 1920 canvas, in the
# 540 x 960 window.
for attempt in 1 2 3; do
    xdotool mousemove --window "$window" 485 55 click 1
    if wait_for 3 ads_has '"callback":"hidden","format":"app_open"'; then break; fi
done
ads_has '"callback":"hidden","format":"app_open"' || fail "the close button did not close the house ad"
# Play goes on: the menu comes and its banner is shown.
wait_for 10 grep -q -- "---------------------ShowBanner" "$work/game.log" || fail "the game did not go on"
kill -TERM "$app_pid"
wait "$app_pid" || true
app_pid=""
echo "house ad closed by a real click"
