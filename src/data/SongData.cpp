/*
 * Turns a JSON catalogue into a `SongData`, one record at a time, so that a bad entry costs only
 * itself. `load` parses the text and passes the tree to `fromJson`, which reads the songs, the two
 * id lists and the optional event, filling records through their own `fields` methods. Malformed
 * input ends in a log line and an emptier catalogue, not in a null pointer. Ids are checked with
 * `isSafeSongId` before an entry is kept.
 */
#include "src/data/SongData.h"

#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/core/JsonParse.h"
#include "engine/core/Log.h"
#include "src/data/SongIdCheck.h"

namespace game {

namespace {

// Field errors of one record: logged with where they are; the field keeps its default.
class CatalogueContext : public engine::FieldContext {
 public:
  CatalogueContext(const std::string& source, std::string where)
      : source_(source), where_(std::move(where)) {}
  // Catalogue records are plain data, so a field that refers to a scene object or a resource
  // resolves to null here.
  engine::GameObject* objectAt(const std::string&) override { return nullptr; }
  std::shared_ptr<void> resource(std::type_index, const std::string&) override { return nullptr; }
  void error(const std::string& field, const std::string& reason) override {
    engine::logWarning("Catalogue {}: {} field '{}' ignored: {}", source_, where_, field, reason);
  }

 private:
  // Held by reference: the source string must outlive the context, which `readRecord` ensures by
  // using both within one call.
  const std::string& source_;
  std::string where_;
};

// Works for a record type that has a `fields(engine::Fields&)` method; here these are `Song` and
// `EventData`.
template <typename T>
void readRecord(const nlohmann::json& node, T& record, const std::string& source,
                std::string where) {
  CatalogueContext context(source, std::move(where));
  engine::Fields f(node, context);
  record.fields(f);
}

std::shared_ptr<Song> readSong(const nlohmann::json& node, size_t index,
                               const std::string& source) {
  const std::string where = "song " + std::to_string(index);
  if (!node.is_object()) {
    engine::logError("Catalogue {}: {} is not an object; skipped", source, where);
    return nullptr;
  }
  auto song = std::make_shared<Song>();
  readRecord(node, *song, source, where);
  // An id of the wrong type also ends here, because a field error leaves the member at its empty
  // default.
  if (!node.contains("id") || song->id.empty()) {
    engine::logError("Catalogue {}: {} has no id; skipped", source, where);
    return nullptr;
  }
  if (!isSafeSongId(song->id)) {
    engine::logError("Catalogue {}: {} has an unsafe id '{}'; skipped", source, where, song->id);
    return nullptr;
  }
  // An empty `fileId` is accepted, since `GetFileName` then falls back to the id checked above.
  if (!song->fileId.empty() && !isSafeSongId(song->fileId)) {
    engine::logError("Catalogue {}: song '{}' has an unsafe fileId '{}'; skipped", source, song->id,
                     song->fileId);
    return nullptr;
  }
  if (song->songName.empty()) {
    engine::logWarning("Catalogue {}: song '{}' has no songName; its id stands in", source,
                       song->id);
    song->songName = song->id;
  }
  // Has to come after the name fallback, or the Unicode copy would be made from the empty name. It
  // also replaces whatever the record itself held in the two Unicode fields.
  song->UpdateUnicodeNames();
  return song;
}

// A list of song ids under `key`; a missing key is an empty list, a bad entry is left out.
std::vector<std::string> readIdList(const nlohmann::json& node, const char* key,
                                    const std::string& source) {
  std::vector<std::string> ids;
  auto list = node.find(key);
  if (list == node.end() || list->is_null()) return ids;
  if (!list->is_array()) {
    engine::logError("Catalogue {}: '{}' is not a list; ignored", source, key);
    return ids;
  }
  for (const auto& id : *list) {
    // The type test must come first: reading a number as a string throws, and `load` would then
    // give up the whole catalogue instead of this one entry.
    if (id.is_string() && isSafeSongId(id.get<std::string>())) {
      ids.push_back(id.get<std::string>());
    } else {
      engine::logError("Catalogue {}: '{}' holds {}, not a song id; left out", source, key,
                       id.dump());
    }
  }
  return ids;
}

}  // namespace

std::vector<std::string> SongData::BuiltInSongIds() const {
  std::vector<std::string> ids;
  for (const auto& song : listSong)
    if (song->isIncludeInBuild) ids.push_back(song->id);
  return ids;
}

void SongData::AddSong(const std::string& songName, const std::string& fileId,
                       const std::string& singer, const std::string& id) {
  // The same rule as for songs read from a file, so that `listSong` gets no unchecked id by this
  // route either.
  if (!isSafeSongId(id) || (!fileId.empty() && !isSafeSongId(fileId))) {
    engine::logError("Song '{}' (file '{}') has an unsafe id; not added", id, fileId);
    return;
  }
  // The flags say locked, not online, with song data and with vocals. There is no check for
  // duplicates: adding an id twice gives two entries.
  listSong.push_back(
      std::make_shared<Song>(id, fileId, songName, singer, false, false, true, true));
}

// Drops the list's references only; a song that the current run or a menu still shares lives on.
void SongData::ClearSongs() { listSong = {}; }

std::shared_ptr<SongData> SongData::fromJson(const nlohmann::json& node,
                                             const std::string& source) {
  auto data = std::make_shared<SongData>();
  if (!node.is_object()) {
    engine::logError("Catalogue {}: not a JSON object; no songs loaded", source);
    return data;
  }
  auto songs = node.find("listSong");
  if (songs == node.end() || !songs->is_array()) {
    engine::logError("Catalogue {}: 'listSong' is missing or not a list; no songs loaded", source);
  } else {
    // The index counts places in the file, skipped entries included, so "song 2" in the log is the
    // third element of the array.
    for (size_t i = 0; i < songs->size(); ++i)
      if (auto song = readSong((*songs)[i], i, source)) data->listSong.push_back(std::move(song));
  }
  data->defaultUnlockSongIds = readIdList(node, "defaultUnlockSongIds", source);
  data->newsSongIds = readIdList(node, "newsSongIds", source);
  auto event = node.find("eventData");
  // An explicit null counts the same as a missing event and is not logged.
  if (event != node.end() && !event->is_null()) {
    if (!event->is_object()) {
      engine::logError("Catalogue {}: 'eventData' is not an object; ignored", source);
    } else {
      // Read into a local first, so that a rejected event leaves `data->eventData` unset instead
      // of half filled. A missing `eventId` stays empty and fails the id check.
      EventData eventData;
      readRecord(*event, eventData, source, "eventData");
      if (!isSafeSongId(eventData.eventId)) {
        engine::logError("Catalogue {}: event id '{}' is missing or unsafe; event ignored", source,
                         eventData.eventId);
      } else {
        data->eventData = std::move(eventData);
      }
    }
  }
  return data;
}

std::shared_ptr<SongData> SongData::load(const engine::ResourceFile& file) {
  const std::string source = file.source + "/" + file.path + file.extension;
  nlohmann::json node;
  std::string error;
  // A catalogue is a flat list of records; deeper nesting is never content.
  engine::JsonLimits limits;
  limits.maxDepth = 32;
  if (!engine::parseJson(file.text(), node, error, limits)) {
    engine::logError("Catalogue {}: not valid JSON ({}); no songs loaded", source, error);
    return std::make_shared<SongData>();
  }
  // The JSON library reports a wrong type by throwing. Songs read before the throw are lost as
  // well, because the object under construction goes with it, and the caller gets an empty
  // catalogue.
  try {
    return fromJson(node, source);
  } catch (const nlohmann::json::exception& error) {
    engine::logError("Catalogue {}: unreadable ({}); no songs loaded", source, error.what());
    return std::make_shared<SongData>();
  }
}

void registerCatalogueLoader(engine::Resources& resources) {
  resources.registerLoader<SongData>(
      [](const engine::ResourceFile& file) { return SongData::load(file); }, {".json"});
}

}  // namespace game
