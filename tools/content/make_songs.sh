#!/usr/bin/env bash
# Makes the demo charts and song audio for every built-in song of the catalogue and of the event
# catalogues (content/resources/events/*.json; week-pack songs are made by the build,
# tools/content/make_pack.sh):
#   content/resources/Level/<name>-easy.json, <name>.json, <name>-hard.json
#   content/MusicData/<name>_Inst.mp3 + <name>_Voices.mp3 (songs with vocals) or <name>.mp3
# <name> is the song's file id, or its id when it has none. Each song gets its own tempo and
# seed, so the same catalogue always gives the same files.
#
# usage: tools/content/make_songs.sh [BUILD_DIR]   (default: build/release)
set -euo pipefail
shopt -s nullglob

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
build="${1:-$root/build/release}"
catalogue="$root/content/resources/SongData.json"
levels="$root/content/resources/Level"
music="$root/content/MusicData"
seconds=40

# shellcheck source=tools/content/charts.sh
source "$root/tools/content/charts.sh"
chartgen="$(find_tool "$build" chartgen)"
synth="$(find_tool "$build" synth)"

command -v jq >/dev/null || { echo "make_songs: jq is needed to read the catalogue" >&2; exit 1; }
[[ -f "$catalogue" ]] || { echo "make_songs: no catalogue at $catalogue" >&2; exit 1; }

mkdir -p "$levels" "$music"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

# Tempos the songs cycle through: calm to lively, all with beats far enough apart to read.
tempos=(100 120 128 110 140 96 132 116 150 104 124 136 144)

index=0
# One line per song: name, vocals flag, title, singer. The event catalogues' songs come after
# the main catalogue's, so adding an event leaves the tempos and seeds of the others as they were;
# a song listed twice is made once.
jq -r '.listSong[] | select(.isIncludeInBuild != false) | [ (if (.fileId // "") == "" then .id else .fileId end),
                       (if .hasVocal == false then "0" else "1" end),
                       (.songName // .id), (.singer // "") ] | @tsv' \
  "$catalogue" "$root"/content/resources/events/*.json | awk -F'\t' '!seen[$1]++' |
while IFS=$'\t' read -r name vocal title singer; do
  bpm="${tempos[$((index % ${#tempos[@]}))]}"
  seed=$((index + 11))
  index=$((index + 1))
  echo "make_songs: $name at $bpm bpm (vocals: $vocal)"

  write_charts "$chartgen" "$levels" "$name" "$bpm" "$seed" "$((seconds - 2))" "$title" "$singer"

  write_song_audio "$synth" "$music" "$name" "$vocal" "$bpm" "$seconds" "$seed" "$scratch"
done

du -sh "$levels" "$music"
