// stagegen: draws the built-in stage, character and note-skin art and writes their templates.
//
// Everything it writes is original and procedural (shapes and a block font drawn in code):
//   content/resources/chars/default-player|default-gf|default-op(.json and folders)
//   content/resources/notes/default-note(.json and folder)
//   the further characters and note skins of the selection screens (SelectableContent.cpp)
//   and icons/<id> for every character and note skin (its picture on those screens).
//   content/resources/maps/default-map/ (shared stage art) and maps/<id>.json for "default-map"
//   and for every catalogue song that is built in (isIncludeInBuild not false) and every song
//   of an event catalogue (events/*.json).
//   content/resources/tutorial-*.json, story/ (tutorial markers, dialogue portraits) and
//   letters/ (letter-game tiles); the dialogue texts (maps/*Dialogue.txt) are written by hand.
// After writing, it checks that every note skin and the HUD's texts read on every stage
// (ContrastCheck.h) and fails, naming each element that does not.
// The output is checked in; run it again after changing the art or the catalogue:
//   cmake --build build/release --target stagegen && build/release/tools/stagegen/stagegen
// Options: --resources DIR (default: this checkout's content/resources).
// With --pack WEEKID --out DIR it writes only the stage templates of that week pack's songs
// (maps/<id>.json under DIR, each naming its song's tracks under "MusicData/"); the build
// makes the week packs this way.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "tools/stagegen/CharacterContent.h"
#include "tools/stagegen/ContrastCheck.h"
#include "tools/stagegen/NoteContent.h"
#include "tools/stagegen/SelectableContent.h"
#include "tools/stagegen/StageContent.h"
#include "tools/stagegen/StoryContent.h"

namespace {

using stagegen::Build;
using stagegen::CharacterLook;
using stagegen::Rgba;

stagegen::StageCast defaultCast() {
  stagegen::StageCast cast;
  cast.player = {"default-player",         Build::Player,          true,
                 Rgba{255, 214, 180, 255}, Rgba{60, 50, 70, 255},  Rgba{64, 140, 232, 255},
                 Rgba{46, 52, 96, 255},    Rgba{236, 70, 90, 255}, Rgba{236, 70, 90, 255}};
  cast.girlfriend = {"default-gf",
                     Build::Girlfriend,
                     false,
                     Rgba{250, 206, 176, 255},
                     Rgba{150, 52, 70, 255},
                     Rgba{224, 60, 96, 255},
                     Rgba{90, 40, 70, 255},
                     Rgba{60, 40, 50, 255},
                     Rgba{255, 220, 90, 255}};
  cast.opponent = {"default-op",
                   Build::Opponent,
                   false,
                   Rgba{214, 176, 150, 255},
                   Rgba{40, 30, 40, 255},
                   Rgba{120, 70, 170, 255},
                   Rgba{40, 34, 56, 255},
                   Rgba{30, 26, 36, 255},
                   Rgba{240, 190, 60, 255}};
  return cast;
}

// Story stages show their art's own colours.
constexpr Rgba kDaylight{255, 255, 255, 255};

// Ids name files; anything that could leave the maps folder is not written.
bool plainId(const std::string& id) {
  return !id.empty() && id.find_first_of("/\\.") == std::string::npos;
}

// Songs of week pack `pack` (an empty `pack`: the built-in songs and "default-map").
// Seconds into the song; the first story week's last song runs well past it.
constexpr double kLetterGameMusicTime = 20.0;

// A catalogue's document, or a discarded one when the file cannot be read or has no song list.
nlohmann::json readCatalogue(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  auto doc = nlohmann::json::parse(text.str(), nullptr, false);
  if (!in || doc.is_discarded() || !doc.contains("listSong") || !doc["listSong"].is_array())
    return nlohmann::json(nlohmann::json::value_t::discarded);
  return doc;
}

bool readStages(const std::filesystem::path& catalogue, const std::string& pack,
                std::vector<stagegen::StageFile>& out) {
  const auto doc = readCatalogue(catalogue);
  if (doc.is_discarded()) {
    engine::logError("stagegen: cannot read the catalogue {}", catalogue.string());
    return false;
  }
  if (pack.empty())
    out.push_back({"default-map", &stagegen::stageLooks().front(), kDaylight, "", ""});
  size_t last = 0;
  // The first story week tells its story: a dialogue before each song, and its last song
  // opens the letter game.
  int firstWeek = -1;
  if (pack.empty())
    for (const auto& song : doc["listSong"])
      if (song.is_object() && song.value("isIncludeInBuild", true) &&
          (firstWeek < 0 || song.value("week", 0) < firstWeek))
        firstWeek = song.value("week", 0);
  for (const auto& song : doc["listSong"]) {
    if (!song.is_object() || !song.contains("id") || !song["id"].is_string()) continue;
    const bool builtIn = song.value("isIncludeInBuild", true);
    if (pack.empty() ? !builtIn : builtIn || song.value("weekId", "") != pack) continue;
    const std::string id = song["id"];
    if (!plainId(id)) {
      engine::logWarning("stagegen: skipped song id '{}'", id);
      continue;
    }
    const int week = song.value("week", 0);
    // Each story week plays in its own scenery.
    stagegen::StageFile stage{id, &stagegen::lookForWeek(week), kDaylight, "", ""};
    if (!pack.empty()) {
      const std::string fileId = song.value("fileId", "");
      const std::string name = fileId.empty() ? id : fileId;
      if (song.value("hasVocal", true)) {
        stage.musicInst = "MusicData/" + name + "_Inst";
        stage.musicVoice = "MusicData/" + name + "_Voices";
      } else {
        stage.musicInst = "MusicData/" + name;
      }
    }
    stage.dialogue = pack.empty() && week == firstWeek;
    out.push_back(std::move(stage));
    if (out.back().dialogue) last = out.size() - 1;
  }
  if (!pack.empty() && out.empty()) {
    engine::logError("stagegen: no song of the catalogue is in pack '{}'", pack);
    return false;
  }
  if (last > 0) out[last].letterGameAt = kLetterGameMusicTime;
  return true;
}

// The event stage that has videos of its own.
constexpr const char* kVideoStage = "den-long";

// Tempo and length of a built-in chart ("Level/<id>.json"): its bpm and the end of its last
// segment, plus a bar; false when the chart cannot be read.
bool chartTiming(const std::filesystem::path& resources, const std::string& id, double& bpm,
                 double& seconds) {
  std::ifstream in(resources / "Level" / (id + ".json"), std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  const auto chart = nlohmann::json::parse(text.str(), nullptr, false);
  if (!in || !chart.is_object() || !chart.contains("bpm") || !chart["bpm"].is_number() ||
      !chart.contains("g1") || !chart["g1"].is_array())
    return false;
  bpm = chart["bpm"].get<double>();
  double endMs = 0;
  for (const auto& segment : chart["g1"])
    if (segment.is_object() && segment.contains("end_time") && segment["end_time"].is_number())
      endMs = std::max(endMs, segment["end_time"].get<double>());
  if (!(bpm > 0) || !(endMs > 0)) return false;
  seconds = endMs / 1000 + 4 * 60 / bpm;
  return true;
}

// The songs of every event catalogue ("events/<id>.json") get a built-in stage too; a song the
// main catalogue already has keeps the stage made for it there.
bool readEventStages(const std::filesystem::path& events, std::vector<stagegen::StageFile>& out) {
  std::error_code ec;
  if (!std::filesystem::is_directory(events, ec)) return true;
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(events, ec))
    if (entry.path().extension() == ".json") files.push_back(entry.path());
  std::sort(files.begin(), files.end());  // the same output whatever the folder's order
  bool ok = true;
  for (const auto& file : files) {
    const auto doc = readCatalogue(file);
    if (doc.is_discarded()) {
      engine::logError("stagegen: cannot read the event catalogue {}", file.string());
      ok = false;
      continue;
    }
    for (const auto& song : doc["listSong"]) {
      if (!song.is_object() || !song.contains("id") || !song["id"].is_string()) continue;
      const std::string id = song["id"];
      if (!plainId(id)) {
        engine::logWarning("stagegen: skipped event song id '{}'", id);
        continue;
      }
      const bool known = std::any_of(out.begin(), out.end(),
                                     [&](const stagegen::StageFile& s) { return s.id == id; });
      if (known) continue;
      out.push_back({id, &stagegen::stageLooks().front(), stagegen::kEventLight, "", ""});
      if (id == kVideoStage &&
          !chartTiming(events.parent_path(), id, out.back().videoBpm, out.back().videoSeconds)) {
        engine::logError("stagegen: cannot read the tempo of the video stage's chart");
        ok = false;
      }
      out.back().lanternCue = true;
    }
  }
  return ok;
}

// Every look and lighting the written stages use, once each.
std::vector<stagegen::StageView> viewsOf(const std::vector<stagegen::StageFile>& stages) {
  std::vector<stagegen::StageView> views;
  for (const stagegen::StageLook& look : stagegen::stageLooks())
    views.push_back({look.art, &look, kDaylight});  // a week pack's stages use them too
  for (const stagegen::StageFile& s : stages) {
    const bool known = std::any_of(views.begin(), views.end(), [&](const stagegen::StageView& v) {
      return v.look == s.look && v.tint.r == s.tint.r && v.tint.g == s.tint.g &&
             v.tint.b == s.tint.b;
    });
    if (known) continue;
    const bool lit = s.tint.r != 255 || s.tint.g != 255 || s.tint.b != 255;
    views.push_back({s.look->art + (lit ? " (lit for " + s.id + ")" : ""), s.look, s.tint});
  }
  return views;
}

}  // namespace

int main(int argc, char** argv) {
  std::filesystem::path resources =
      std::filesystem::path(RHYTHM_SOURCE_DIR) / "content" / "resources";
  std::string pack;
  std::filesystem::path packOut;
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--resources" && i + 1 < args.size()) {
      resources = args[++i];
    } else if (args[i] == "--pack" && i + 1 < args.size()) {
      pack = args[++i];
    } else if (args[i] == "--out" && i + 1 < args.size()) {
      packOut = args[++i];
    } else {
      std::cerr << "usage: stagegen [--resources DIR] [--pack WEEKID --out DIR]\n";
      return 2;
    }
  }
  if (!pack.empty() && (packOut.empty() || !plainId(pack))) {
    std::cerr << "stagegen: --pack needs a plain week id and --out DIR\n";
    return 2;
  }
  std::vector<stagegen::StageFile> stages;
  if (!readStages(resources / "SongData.json", pack, stages)) return 1;
  if (pack.empty() && !readEventStages(resources / "events", stages)) return 1;

  const stagegen::StageCast cast = defaultCast();
  if (!pack.empty()) {
    stagegen::ContentWriter out(packOut);
    stagegen::writePackStages(out, cast, stages);
    if (!out.ok()) return 1;
    engine::logInfo("stagegen: wrote {} stages of pack {} under {}", out.files(), pack,
                    packOut.string());
    return 0;
  }

  stagegen::ContentWriter out(resources);
  stagegen::writeCharacter(out, cast.player, true);
  stagegen::writeCharacter(out, cast.girlfriend, false);
  stagegen::writeCharacter(out, cast.opponent, false);
  stagegen::writeNoteSkin(out, "default-note", stagegen::defaultNoteStyle());
  stagegen::writeSelectableContent(out);
  stagegen::writeStages(out, cast, stages);
  stagegen::writeStoryContent(out);
  if (!out.ok()) return 1;
  // What was written must read in play: every note skin on every stage.
  const auto problems =
      stagegen::checkContrast(viewsOf(stages), {{"default-note", stagegen::defaultNoteStyle()},
                                                {"note-den-long", stagegen::lanternNoteStyle()}});
  for (const std::string& problem : problems) engine::logError("stagegen: {}", problem);
  if (!problems.empty()) return 1;
  engine::logInfo("stagegen: wrote {} files ({} bytes) under {}", out.files(), out.bytes(),
                  resources.string());
  return 0;
}
