#!/usr/bin/env bash
# Makes one week pack: the charts, audio and stage templates of every catalogue song whose
# "weekId" is WEEKID, zipped as OUT with the folders a pack mounts (Level/, MusicData/, maps/).
# The build runs it for each week pack; the songs live nowhere else.
#
# usage: tools/content/make_pack.sh WEEKID OUT.zip CHARTGEN SYNTH STAGEGEN CMAKE
set -euo pipefail

[[ $# -eq 6 ]] || { echo "usage: make_pack.sh WEEKID OUT.zip CHARTGEN SYNTH STAGEGEN CMAKE" >&2; exit 2; }
pack="$1" out="$2" chartgen="$3" synth="$4" stagegen="$5" cmake="$6"
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
catalogue="$root/content/resources/SongData.json"
seconds=40
# shellcheck source=tools/content/charts.sh
source "$root/tools/content/charts.sh"
# The generators may be sanitizer builds; their exit leak reports are not the pack's concern.
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}"

command -v jq >/dev/null || { echo "make_pack: jq is needed to read the catalogue" >&2; exit 1; }
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/Level" "$scratch/MusicData" "$(dirname "$out")"

# Tempos of the pack's songs, in catalogue order; seeds far from the built-in songs'.
tempos=(112 138 126 94 146)
index=0
jq -r --arg pack "$pack" '.listSong[] | select(.weekId == $pack and .isIncludeInBuild == false)
    | [ (if (.fileId // "") == "" then .id else .fileId end),
        (if .hasVocal == false then "0" else "1" end),
        (.songName // .id), (.singer // "") ] | @tsv' "$catalogue" > "$scratch/songs.tsv"
[[ -s "$scratch/songs.tsv" ]] || { echo "make_pack: no song is in pack $pack" >&2; exit 1; }

while IFS=$'\t' read -r name vocal title singer; do
  bpm="${tempos[$((index % ${#tempos[@]}))]}"
  seed=$((index + 101))
  index=$((index + 1))
  write_charts "$chartgen" "$scratch/Level" "$name" "$bpm" "$seed" "$((seconds - 2))" "$title" \
    "$singer" >/dev/null
  mkdir -p "$scratch/tracks"
  write_song_audio "$synth" "$scratch/MusicData" "$name" "$vocal" "$bpm" "$seconds" "$seed" \
    "$scratch/tracks" >/dev/null
  rm -rf "$scratch/tracks"
done < "$scratch/songs.tsv"

"$stagegen" --pack "$pack" --out "$scratch" >/dev/null
rm -f "$scratch/songs.tsv"
(cd "$scratch" && "$cmake" -E tar cf "$out.tmp" --format=zip maps Level MusicData)
mv "$out.tmp" "$out"
echo "make_pack: $pack -> $out ($(du -h "$out" | cut -f1))"
