/*
 * Loads a content folder's files much as the game would and gathers the faults in one list.
 * Checker::run goes through the files first, then mounts the packs, checks the catalogues and
 * unmounts the packs, and last compares the registered component types with those the files place.
 * Checks report by logging: watched captures what a step logs and files it under a name. The file
 * pass fills the set of used types, so the component comparison must come after it.
 */
#include "src/devtools/ContentChecker.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/Services.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/serialize/SceneLoader.h"
#include "engine/serialize/Template.h"
#include "engine/video/VideoPlayer.h"
#include "src/data/SongData.h"
#include "src/devtools/ContentChecks.h"
#include "src/devtools/UnusedComponents.h"
#include "src/gameplay/stage/MapData.h"
#include "src/song/chart/LevelChart.h"
#include "src/song/music/SongAudioFiles.h"

namespace game {

namespace fs = std::filesystem;

namespace {

// Good for one run: the result is moved out at the end, and the catalogues read on the way are
// kept without a refresh. The world is held by reference and must outlive the checker.
class Checker {
 public:
  Checker(engine::World& world, fs::path folder, std::vector<fs::path> packRoots)
      : world_(world), folder_(std::move(folder)), packRoots_(std::move(packRoots)) {}

  std::vector<ContentProblem> run() {
    std::vector<fs::path> files;
    std::error_code ec;
    // With the error code, a folder that cannot be opened ends the loop instead of throwing.
    for (auto it = fs::recursive_directory_iterator(folder_, ec); !ec && it != fs::end(it);
         it.increment(ec))
      if (it->is_regular_file() && it->path().extension() == ".json") files.push_back(it->path());
    // Directory order is unspecified; sorting gives the problems the same order on each run.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) checkFile(file);
    // The packs are mounted after the file pass, so the scenes and templates above are built
    // without these mounts.
    const std::vector<std::string> packs = mountPacks();
    checkCatalogue();
    // Only the names mounted by this run are taken down, so mounts made by others stay.
    for (const auto& name : packs) resources().unmount(name);
    for (auto& line :
         unusedComponentProblems(world_.system<engine::ComponentRegistry>().names(), used_))
      problems_.push_back({"(components)", std::move(line)});
    // A member is not moved on return by itself, so the move is spelled out to spare a copy of the
    // list.
    return std::move(problems_);
  }

 private:
  // The generic form uses forward slashes on each platform, which the prefix tests such as
  // "scenes/" depend on.
  std::string relative(const fs::path& file) const {
    return fs::relative(file, folder_).generic_string();
  }

  // Runs `work` and turns every warning or error it logs into a problem of `file`.
  template <class Work>
  void watched(const std::string& file, Work&& work) {
    // Declared outside the block so that the lines outlive the capture, which ends before the
    // problems are recorded.
    std::vector<std::string> said;
    {
      engine::LogCapture capture(spdlog::level::warn);
      work();
      said = capture.lines();
    }
    for (auto& line : said) problems_.push_back({file, std::move(line)});
  }

  // Picks the check by path and shape. A JSON file that is neither chart, scene nor object tree
  // only has its syntax checked here.
  void checkFile(const fs::path& path) {
    const std::string file = relative(path);
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // The last argument turns exceptions off: bad text gives a discarded value, tested next.
    nlohmann::json document = nlohmann::json::parse(text.str(), nullptr, false);
    if (document.is_discarded()) {
      problems_.push_back({file, "not valid JSON"});
      return;
    }
    // Searching backwards from position 0 can only match at the start, so this is a prefix test.
    const bool isScene = file.rfind("scenes/", 0) == 0;
    const bool isChart = file.rfind("resources/Level/", 0) == 0;
    const bool isTree =
        document.is_object() && (document.contains("objects") || document.contains("components"));
    // Charts are tested first, so a file under "resources/Level/" is never built as an object
    // tree, whatever keys it has.
    if (isChart) {
      watched(file, [&] {
        const LevelChart chart = LevelChart::parse(text.str(), path.stem().string());
        if (chart.noteCount <= 0) engine::logError("the chart has no notes");
      });
    } else if (isScene || isTree) {
      // Developer files are still built and checked, but their types do not count as used.
      if (!isDeveloperContent(file)) collectTypes(document);
      watched(file, [&] { buildAndDrop(document, file); });
    }
  }

  // The component types a document places, wherever they sit in it.
  void collectTypes(const nlohmann::json& node) {
    if (node.is_object()) {
      if (const auto it = node.find("components"); it != node.end() && it->is_array())
        for (const auto& component : *it)
          if (component.is_object() && component.contains("type") && component["type"].is_string())
            used_.insert(component["type"].get<std::string>());
      // The walk enters every value, including the components just read, so a type nested in a
      // component's own data is found too.
      for (const auto& [key, value] : node.items()) collectTypes(value);
    } else if (node.is_array()) {
      for (const auto& value : node) collectTypes(value);
    }
  }

  // Builds real objects in the world. The stage checks need them alive, so they run between
  // building and destroying.
  void buildAndDrop(const nlohmann::json& document, const std::string& file) {
    auto roots = engine::SceneLoader(world_).build(document, file);
    if (file.rfind("resources/maps/", 0) == 0) {
      checkStageMusic(roots, file);
      checkStageVideos(roots);
    }
    // Removed at once, so that these objects are gone before the next file is built.
    for (engine::GameObject* root : roots) world_.destroyImmediate(root);
  }

  // Stages carry their music, or the song's audio files do.
  void checkStageMusic(const std::vector<engine::GameObject*>& roots, const std::string& file) {
    // MapData is looked for on the first root only; a document without roots gets the same error
    // as one without the component.
    const MapData* stage = roots.empty() ? nullptr : roots.front()->getComponent<MapData>();
    if (stage == nullptr) {
      engine::logError("a stage without MapData");
      return;
    }
    // "resources/maps/nang-som.json" gives "nang-som", which is compared with the song ids.
    const std::string name = fs::path(file).stem().string();
    // An instrumental clip on the stage settles the matter: its name is checked and the song's
    // audio files are not looked up.
    if (stage->musicInst) {
      CheckMapDataMusic(*stage, name);
      return;
    }
    const std::shared_ptr<Song> song = songNamed(name);
    if (!song) return;
    if (!hasAudio(song->GetInstFileName()))
      engine::logError("no music on the stage and no file {}",
                       songAudioPath(song->GetInstFileName()));
    if (song->hasVocal && !hasAudio(song->GetVoicesFileName()))
      engine::logError("no voices on the stage and no file {}",
                       songAudioPath(song->GetVoicesFileName()));
  }

  // Every video of a stage opens and gives its first frame.
  void checkStageVideos(const std::vector<engine::GameObject*>& roots) {
    std::vector<engine::VideoPlayer*> players;
    for (engine::GameObject* root : roots) root->getComponentsInChildren(players, true);
    for (const engine::VideoPlayer* player : players) {
      const std::string& object = player->gameObject().name();
      if (!player->clip) {
        engine::logError("the video player on '{}' has no clip", object);
        continue;
      }
      // Other clips have no frame to decode.
      if (!player->clip->isVideo()) continue;
      const auto reader = player->clip->openReader();
      double first = 0;
      if (reader && !reader->decode(first))
        engine::logError("the video '{}' on '{}' has no frame", player->clip->name, object);
    }
  }

  // True only when the track resolves to a path and a file is there; the error code makes a failed
  // lookup count as absent instead of throwing.
  bool hasAudio(const std::string& track) const {
    const auto path = resolveSongAudio(engine::Services::of(world_).files, songAudioPath(track));
    std::error_code ec;
    return path && fs::exists(*path, ec);
  }

  // The song of the main catalogue or of an event catalogue with that id.
  std::shared_ptr<Song> songNamed(const std::string& id) {
    // Shared with checkCatalogue, so whichever comes first loads it. A failed load leaves it null
    // and the next caller tries again.
    if (!catalogue_) catalogue_ = resources().load<SongData>("SongData");
    // The main catalogue goes first, so it wins when an event catalogue has a song of the same id.
    std::vector<std::shared_ptr<SongData>> all = {catalogue_};
    for (const auto& [file, events] : eventCatalogues()) all.push_back(events);
    // A catalogue that did not load counts as empty here; checkCatalogue reports it.
    for (const auto& songs : all)
      for (const auto& song : songs ? songs->listSong : std::vector<std::shared_ptr<Song>>{})
        if (song && song->id == id) return song;
    return nullptr;
  }

  // Every "resources/events/<id>.json" with its catalogue (none when it does not load).
  const std::vector<std::pair<std::string, std::shared_ptr<SongData>>>& eventCatalogues() {
    // The flag marks the reading as done, not the list, which may rightly be empty.
    if (eventsRead_) return events_;
    eventsRead_ = true;
    std::vector<fs::path> files;
    std::error_code ec;
    for (auto it = fs::directory_iterator(folder_ / "resources" / "events", ec);
         !ec && it != fs::end(it); it.increment(ec))
      if (it->path().extension() == ".json") files.push_back(it->path());
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
      std::ifstream in(file, std::ios::binary);
      std::stringstream text;
      text << in.rdbuf();
      const auto document = nlohmann::json::parse(text.str(), nullptr, false);
      // A file that does not parse keeps its entry with a null catalogue, so that checkCatalogue
      // can name it.
      events_.emplace_back(relative(file), document.is_discarded()
                                               ? nullptr
                                               : SongData::fromJson(document, relative(file)));
    }
    return events_;
  }

  std::vector<std::string> mountPacks() {
    std::vector<std::string> mounted;
    std::error_code ec;
    for (const auto& root : packRoots_)
      for (auto it = fs::directory_iterator(root, ec); !ec && it != fs::end(it); it.increment(ec)) {
        // The prefix sets these mounts apart from the game's own: a pack "week1.zip" becomes
        // "content-check-week1".
        const std::string name = "content-check-" + it->path().stem().string();
        // Folders and ".zip" files are tried; anything else in a pack root is passed over without
        // a problem.
        const bool ok = it->is_directory() ? resources().mountFolder(name, it->path())
                        : it->path().extension() == ".zip" ? resources().mountZip(name, it->path())
                                                           : false;
        if (ok) mounted.push_back(name);
      }
    return mounted;
  }

  // A song row shows the two sides' icons: a missing one would be a blank square.
  void checkIcons(const SongData& songs) {
    for (const auto& song : songs.listSong) {
      if (!song) continue;
      // An empty name means no icon and is accepted; only a given name is looked up.
      for (const std::string* icon : {&song->myCharacterIcon, &song->opCharacterIcon})
        if (!icon->empty() && !resources().exists<engine::Sprite>(*icon))
          engine::logError("song {} names the icon {}, which is not among the pictures", song->id,
                           *icon);
    }
  }

  void checkCatalogue() {
    watched("resources/SongData.json", [&] {
      if (!catalogue_) catalogue_ = resources().load<SongData>("SongData");
      if (!catalogue_) {
        engine::logError("the catalogue does not load");
        return;
      }
      CheckSongData(*catalogue_);
      checkIcons(*catalogue_);
    });
    // An event's songs are played from the application's files like the catalogue's.
    for (const auto& entry : eventCatalogues()) {
      const auto& events = entry.second;  // a named local: clang 14 cannot capture a binding
      watched(entry.first, [&] {
        if (!events) {
          engine::logError("the event catalogue does not load");
          return;
        }
        CheckSongData(*events);
        checkIcons(*events);
      });
    }
  }

  // Dereferenced without a test: the world's services must already hold their resources.
  engine::Resources& resources() { return *engine::Services::of(world_).resources; }

  engine::World& world_;
  fs::path folder_;
  std::vector<fs::path> packRoots_;
  std::shared_ptr<SongData> catalogue_;
  std::vector<std::pair<std::string, std::shared_ptr<SongData>>> events_;
  bool eventsRead_ = false;
  std::vector<ContentProblem> problems_;
  std::set<std::string> used_;
};

}  // namespace

// Each call makes its own Checker, so no cached catalogue or problem carries over to the next.
std::vector<ContentProblem> checkContent(engine::World& world, const fs::path& contentFolder,
                                         const std::vector<fs::path>& packRoots) {
  return Checker(world, contentFolder, packRoots).run();
}

}  // namespace game
