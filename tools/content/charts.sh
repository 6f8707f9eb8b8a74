# Sourced by make_songs.sh, make_pack.sh and make_served_songs.sh: the charts and audio of
# one song, and the built tools.
# write_charts CHARTGEN OUT_DIR NAME BPM SEED SECONDS TITLE SINGER
#   writes OUT_DIR/NAME-easy.json, NAME.json and NAME-hard.json
write_charts() {
  local chartgen="$1" dir="$2" name="$3" bpm="$4" seed="$5" seconds="$6" title="$7" singer="$8"
  local difficulty file density
  for difficulty in easy normal hard; do
    case "$difficulty" in
      easy) file="$name-easy"; density=1.0 ;;
      normal) file="$name"; density=1.8 ;;
      hard) file="$name-hard"; density=2.8 ;;
    esac
    "$chartgen" --bpm "$bpm" --seconds "$seconds" --density "$density" --seed "$seed" \
      --difficulty "$difficulty" --name "$title" --singer "$singer" --out "$dir/$file.json"
  done
}

# find_tool BUILD_DIR NAME: the path of the built tool NAME under BUILD_DIR/tools, or exits.
find_tool() {
  local found
  found="$(find "$1/tools" -type f -name "$2" -perm -u+x 2>/dev/null | head -n 1)"
  if [[ -z "$found" ]]; then
    echo "$(basename "$0"): $2 not found under $1/tools; build it first" >&2
    exit 1
  fi
  echo "$found"
}

# write_song_audio SYNTH OUT_DIR NAME VOCAL BPM SECONDS SEED SCRATCH
#   writes OUT_DIR/NAME_Inst.mp3 + NAME_Voices.mp3 when VOCAL is 1, else OUT_DIR/NAME.mp3 (a
#   song without vocals has one file: its instrumental mix)
write_song_audio() {
  local synth="$1" dir="$2" name="$3" vocal="$4" bpm="$5" seconds="$6" seed="$7" scratch="$8"
  "$synth" song --bpm "$bpm" --seconds "$seconds" --seed "$seed" --out "$scratch" \
    --name "$name" --format mp3
  if [[ "$vocal" == "1" ]]; then
    mv "$scratch/${name}_Inst.mp3" "$dir/${name}_Inst.mp3"
    mv "$scratch/${name}_Voices.mp3" "$dir/${name}_Voices.mp3"
  else
    mv "$scratch/${name}_Inst.mp3" "$dir/${name}.mp3"
    rm -f "$scratch/${name}_Voices.mp3"
  fi
}
