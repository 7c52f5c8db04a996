#!/usr/bin/env bash
# Synthesises the mini-games' sounds with sox into OUT_DIR: click (a letter or a button), success (a
# piece or letter fits), fail (it does not: soft, never a buzzer), good (the puzzle is complete) and
# win (the level is won).
# Usage: make_sounds.sh OUT_DIR
set -euo pipefail
out="$1"
mkdir -p "$out"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fx() { sox -q -n -r 44100 -c 1 -b 16 "$@"; }

fx "$out/click.wav" synth 0.06 sine 900-600 fade h 0.002 0.06 0.05 lowpass 3000 gain -n -9

# Two rising plucked notes.
fx "$work/s1.wav" synth 0.22 pluck E5 fade l 0.005 0.22 0.15
fx "$work/s2.wav" synth 0.3 pluck B5 fade l 0.005 0.3 0.22 pad 0.08
sox -q -m "$work/s1.wav" "$work/s2.wav" "$out/success.wav" gain -n -6

# A low, round "bonk" sliding down.
fx "$out/fail.wav" synth 0.28 sine 330-190 fade h 0.01 0.28 0.2 tremolo 18 30 gain -n -8

# A bright three-note "ta-da".
parts=()
notes=(G5 B5 D6)
for i in 0 1 2; do
  delay=$(awk "BEGIN { print $i * 0.09 }")
  fx "$work/g$i.wav" synth 0.6 pluck "${notes[$i]}" fade l 0.005 0.6 0.45 pad "$delay"
  parts+=("$work/g$i.wav")
done
sox -q -m "${parts[@]}" "$work/good.wav"
sox -q "$work/good.wav" "$out/good.wav" reverb 25 50 50 gain -n -6

# A longer bell fanfare up the C major chord, ringing out.
parts=()
notes=(C5 E5 G5 C6 E6)
for i in 0 1 2 3 4; do
  delay=$(awk "BEGIN { print $i * 0.12 }")
  fx "$work/w$i.wav" synth 1.6 pluck "${notes[$i]}" synth 1.6 sine amod "${notes[$i]}" 0 fade l 0.005 1.6 1.3 pad "$delay"
  parts+=("$work/w$i.wav")
done
sox -q -m "${parts[@]}" "$work/win.wav"
sox -q "$work/win.wav" "$out/win.wav" reverb 35 50 70 gain -n -5
