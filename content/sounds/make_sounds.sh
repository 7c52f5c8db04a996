#!/usr/bin/env bash
# Synthesises the game's sounds with sox into OUT_DIR. Everything is soft: peaks well below full
# scale, no hard attacks, loops whose ends meet (tremolo rates fit a whole number of cycles).
# Usage: make_sounds.sh OUT_DIR
set -euo pipefail
out="$1"
mkdir -p "$out"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

RATE=44100
fx() { sox -q -n -r "$RATE" -c 1 -b 16 "$@"; }

# --- effects -----------------------------------------------------------------------------------

# Pencil on paper: bright pink noise in a narrow band, stroking five times a second (1.2 s = 6 strokes).
fx "$work/pencil.wav" synth 1.2 pinknoise band 3400 1600 highpass 900 tremolo 5 75
sox -q "$work/pencil.wav" "$out/pencil_scratch.wav" gain -n -16

# Crayon: darker, waxier rub, four strokes a second (1.5 s = 6 strokes).
fx "$work/crayon.wav" synth 1.5 brownnoise band 700 500 highpass 180 tremolo 4 65
sox -q "$work/crayon.wav" "$out/crayon_rub.wav" gain -n -16

# Outline finished: a round bubble pop, pitch falling, with a little room.
fx "$out/outline_pop.wav" synth 0.16 sine 1100-380 fade h 0.004 0.16 0.12 reverb 20 50 40 gain -n -6

# Button: a short wooden tock.
fx "$out/button_click.wav" synth 0.07 sine 760-520 fade h 0.002 0.07 0.06 lowpass 2500 gain -n -9

# Panel: a gentle whoosh of air swelling and fading.
fx "$work/whoosh.wav" synth 0.5 pinknoise band 1300 1100 lowpass 3000 fade q 0.22 0.5 0.26
sox -q "$work/whoosh.wav" "$out/panel_whoosh.wav" gain -n -12

# Win: a rising C major bell arpeggio that rings out together.
chime_notes=(C5 E5 G5 C6)
mix=()
for i in "${!chime_notes[@]}"; do
  note="${chime_notes[$i]}"
  delay=$(awk "BEGIN { print $i * 0.11 }")
  fx "$work/chime$i.wav" synth 1.4 pluck "$note" synth 1.4 sine amod "$note" 0 fade l 0.005 1.4 1.2 pad "$delay"
  mix+=("$work/chime$i.wav")
done
sox -q -m "${mix[@]}" "$work/chime.wav"
sox -q "$work/chime.wav" "$out/win_chime.wav" reverb 30 50 60 gain -n -5

# --- music -------------------------------------------------------------------------------------

# One voice of a tune: NOTES is "note:beats ..." ("r" rests), each note a soft pluck that rings
# for its length. Writes exactly the sum of the beats.
voice() {
  local file="$1" beat="$2" level="$3" notes="$4"
  local args=() first=1
  for item in $notes; do
    local note="${item%%:*}" beats="${item##*:}"
    local length
    length=$(awk "BEGIN { print $beats * $beat }")
    ((first)) || args+=(":")
    first=0
    if [[ "$note" == r ]]; then
      args+=(synth "$length" sine 220 vol 0)
    else
      args+=(synth "$length" pluck "$note" fade l 0.01 "$length" 0.06 vol "$level")
    fi
  done
  fx "$file" "${args[@]}"
}

# A held three-note chord per bar ("C4-E4-G4"): sine tones swelling in and out, so bars and the
# loop join without clicks.
pad() {
  local file="$1" bar="$2" level="$3" chords="$4"
  local args=() first=1
  for chord in $chords; do
    ((first)) || args+=(":")
    first=0
    IFS=- read -ra tones <<<"$chord"
    args+=(synth "$bar" sine "${tones[0]}" sine "${tones[1]}" sine "${tones[2]}"
           fade q 0.4 "$bar" 0.6 vol "$level")
  done
  sox -q -n -r "$RATE" -c 3 "$file.chords.wav" "${args[@]}"
  sox -q "$file.chords.wav" -b 16 "$file" remix -
}

tune() {
  local name="$1"
  shift
  sox -q -m "$@" "$work/$name.wav"
  sox -q -V1 "$work/$name.wav" -C 4 "$out/$name.ogg" lowpass 3200 reverb 40 50 70 gain -n -9 \
    trim 0 "$(soxi -D "${1}")"
}

# "Meadow": an easy-going C major walk at 96 beats a minute, eight bars of four.
beat=0.625
voice "$work/meadow_melody.wav" $beat 0.55 "
  E4:1 G4:1 A4:1 G4:1   E4:1 D4:1 C4:2
  D4:1 E4:1 G4:1 E4:1   D4:2 r:2
  E4:1 G4:1 A4:1 C5:1   A4:1 G4:1 E4:2
  D4:1 E4:1 D4:1 C4:1   C4:2 r:2"
voice "$work/meadow_bass.wav" $beat 0.5 "
  C3:2 G2:2  A2:2 E2:2  F2:2 C3:2  G2:2 G2:2
  C3:2 G2:2  A2:2 E2:2  F2:2 G2:2  C3:2 r:2"
pad "$work/meadow_pad.wav" 2.5 0.05 "C4-E4-G4 A3-C4-E4 F3-A3-C4 G3-B3-D4 C4-E4-G4 A3-C4-E4 F3-A3-C4 C4-E4-G4"
tune music_meadow "$work/meadow_melody.wav" "$work/meadow_bass.wav" "$work/meadow_pad.wav"

# "Clouds": a slow F major lullaby in three, 80 beats a minute, eight bars.
beat=0.75
voice "$work/clouds_melody.wav" $beat 0.5 "
  A4:2 C5:1   Bb4:2 G4:1   A4:2 F4:1   G4:3
  A4:2 C5:1   D5:2 C5:1    A4:1 G4:1 F4:1   F4:2 r:1"
voice "$work/clouds_bass.wav" $beat 0.45 "
  F2:3  G2:3  F2:3  C3:3
  F2:3  Bb2:3 C3:3  F2:2 r:1"
pad "$work/clouds_pad.wav" 2.25 0.05 "F3-A3-C4 G3-Bb3-D4 F3-A3-C4 C3-E3-G3 F3-A3-C4 Bb2-D3-F3 C3-E3-G3 F3-A3-C4"
tune music_clouds "$work/clouds_melody.wav" "$work/clouds_bass.wav" "$work/clouds_pad.wav"
