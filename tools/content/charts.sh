# Sourced by make_songs.sh and make_pack.sh: the three charts of one song.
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
