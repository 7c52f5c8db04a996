#!/usr/bin/env bash
# Speaks one quiz word with espeak-ng into a WAV for SDL2_mixer: a clear, slightly slow and bright
# voice, the silence around the word trimmed, a little air kept at both ends, peaks below full scale.
# Usage: speak_word.sh WORD OUT.wav
set -euo pipefail
word="$1"
out="$2"
mkdir -p "$(dirname "$out")"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
espeak-ng -v en-us -s 125 -p 55 -a 160 -w "$work/raw.wav" "$word"
sox -q "$work/raw.wav" -r 44100 -c 1 -b 16 "$work/out.wav" \
  silence 1 0.02 0.5% reverse silence 1 0.02 0.5% reverse gain -n -3 pad 0.05 0.12
mv "$work/out.wav" "$out"
