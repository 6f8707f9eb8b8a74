#!/usr/bin/env bash
# Makes the charts and audio the local backend's sample serves for the songs of its catalogue
# (tools/backend/sample/catalogue.json):
#   tools/backend/sample/charts/<id>-easy.json, <id>.json, <id>-hard.json
#   tools/backend/sample/static/<id>_Inst.mp3 + <id>_Voices.mp3 (songs with vocals) or <id>.mp3
# The songs are short, so the sample stays small; the same catalogue always gives the same files.
#
# usage: tools/content/make_served_songs.sh [BUILD_DIR]   (default: build/release)
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
build="${1:-$root/build/release}"
sample="$root/tools/backend/sample"
seconds=16

# shellcheck source=tools/content/charts.sh
source "$root/tools/content/charts.sh"
chartgen="$(find_tool "$build" chartgen)"
synth="$(find_tool "$build" synth)"
command -v jq >/dev/null || { echo "make_served_songs: jq is needed" >&2; exit 1; }

mkdir -p "$sample/charts" "$sample/static"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

tempos=(112 126 104 138)
index=0
jq -r '.list_songs[] | [ (if (.file_id // "") == "" then .song_id else .file_id end),
                         (if .isHaveVoice == false then "0" else "1" end),
                         (.name // .song_id), (.singer // "") ] | @tsv' \
  "$sample/catalogue.json" |
while IFS=$'\t' read -r name vocal title singer; do
  bpm="${tempos[$((index % ${#tempos[@]}))]}"
  seed=$((index + 71))
  index=$((index + 1))
  echo "make_served_songs: $name at $bpm bpm (vocals: $vocal)"
  write_charts "$chartgen" "$sample/charts" "$name" "$bpm" "$seed" "$((seconds - 2))" "$title" \
    "$singer"
  write_song_audio "$synth" "$sample/static" "$name" "$vocal" "$bpm" "$seconds" "$seed" "$scratch"
done
du -sh "$sample/charts" "$sample/static"
