#!/usr/bin/env bash
# Regenerates the game's effects and menu music under content/resources/Audio/ with the synth tool.
# usage: tools/content/make_sounds.sh [path/to/synth]
set -euo pipefail

root="$(cd "$(dirname "$0")/../.." && pwd)"
synth="${1:-$root/build/dev/tools/synth/cli/synth}"
out="$root/content/resources/Audio"
mkdir -p "$out"

if [[ ! -x "$synth" ]]; then
  echo "synth program not found at $synth (build the 'synth' target or pass its path)" >&2
  exit 1
fi

# name kind
effects=(
  "confirmMenu chime"
  "clickText click"
  "gameOverEnd sting"
  "intro1 tick"
  "intro2 tick"
  "intro3 tick"
  "intro4 tick"
  "intro5 blip"
  "missnote1 thud"
  "missnote2 thud"
  "missnote3 thud"
  "se_bt click"
  "se_bt_ok blip"
  "se_bt_cancel thud"
  "pixelText tick"
)

for entry in "${effects[@]}"; do
  read -r name kind <<<"$entry"
  "$synth" sfx --name "$name" --kind "$kind" --out "$out" --format wav
done

# Four bars at 100 bpm; the loop renderer wraps its tails so it repeats without a seam.
"$synth" loop --bpm 100 --seconds 9.6 --out "$out/menuMusic.ogg"
