/*
 * Brings a served song's missing files onto the device, the chart first and then the audio, and
 * reports through a shared ServedSongReady. ReadyServedSong checks the backend and the file name,
 * waits for the chart request, then runs fetchTrack for each missing track in turn and stops at
 * the first failure. Answer lets these routines await requests that report through callbacks. The
 * result is to be read only after the routine has ended, since fetchTrack also writes ok for each
 * track.
 */
#include "src/menus/ServedSongReady.h"

#include <filesystem>
#include <system_error>
#include <vector>

#include "engine/assets/Files.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioClipLoad.h"
#include "engine/core/AsyncOperation.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/net/Web.h"
#include "engine/runtime/Services.h"
#include "src/data/GameConfig.h"
#include "src/data/LevelController.h"
#include "src/data/Song.h"
#include "src/data/SongIdCheck.h"
#include "src/menus/OnlineSongs.h"
#include "src/online/GSHelper.h"
#include "src/online/GSRestAPI.h"
#include "src/online/ImageDownloader.h"
#include "src/song/chart/ChartSources.h"
#include "src/song/music/SongAudioFiles.h"

namespace game {

namespace {

// A song's tracks are a few MB; a longer answer is no song audio.
constexpr size_t kMaxTrackBytes = 32u << 20;
constexpr double kTrackStallSeconds = 15;

// An answer the routine waits for: a callback's value, once it runs.
template <typename T>
class Answer : public engine::AsyncOperation {
 public:
  // The value is stored before finish(), so the routine that wakes up finds it in place.
  void give(T v) {
    value = std::move(v);
    finish();
  }
  T value{};
};

// The static file host and its certificate: the backend client's, else the settings file's.
BackendSettings backendSettings() {
  if (GSRestAPI* client = GSRestAPI::Instance.get()) return client->Settings();
  return BackendSettings::Load(true);
}

// The error_code overload keeps a file that cannot be removed from throwing in the middle of a
// failure path.
void removeQuietly(const std::filesystem::path& file) {
  std::error_code ignored;
  std::filesystem::remove(file, ignored);
}

// One track into "MusicData/<track>.mp3", through a side file that is renamed once it decodes.
engine::Routine fetchTrack(std::string track, std::filesystem::path file,
                           std::shared_ptr<ServedSongReady> out) {
  // Reset for each track, since an earlier one may have left it true and the caller tests it after
  // every download.
  out->ok = false;
  engine::World* world = engine::World::current();
  const BackendSettings settings = backendSettings();
  const std::string& base = settings.backupServerUrl;
  if (world == nullptr || base.empty()) {
    engine::logError("Served song audio {}: no static file host is set", track);
    out->why = OnlineSongs::kNeedsNetworkToast;
    co_return;
  }
  std::error_code error;
  std::filesystem::create_directories(file.parent_path(), error);
  // The side file lies next to the final one, so the rename stays inside one folder, and a
  // download that was cut off is not taken for a finished track by the exists check.
  const std::filesystem::path part = file.string() + ".part";
  engine::WebRequest request;
  request.url = base + "/" + track + ".mp3";
  request.caFile = settings.caFile;
  request.maxBodyBytes = kMaxTrackBytes;
  request.timeoutSeconds = 0;  // a slow line may take long; only a stalled one is given up
  request.stallSeconds = kTrackStallSeconds;
  request.saveToFile = part.string();
  engine::logInfo("Served song audio :: {}", request.url);
  // Shared by the routine and the callback, so an answer that comes after the routine is gone
  // still has a live object to write to.
  auto answer = std::make_shared<Answer<engine::WebResponse>>();
  engine::Web::of(*world).send(std::move(request),
                               [answer](const engine::WebResponse& r) { answer->give(r); });
  co_await answer;
  const engine::WebResponse& r = answer->value;
  if (!r.ok()) {
    removeQuietly(part);
    engine::logError("Served song audio {} not fetched: {}", track,
                     r.answered() ? "HTTP " + std::to_string(r.status) : r.errorText);
    // A status such as 404 proves the host was reached, so the toast speaks of the audio; with no
    // answer at all it speaks of the network.
    out->why = r.answered() ? kServedAudioToast : OnlineSongs::kNeedsNetworkToast;
    co_return;
  }
  auto decode = std::make_shared<engine::AudioClipLoad>(part.string());
  co_await decode;
  const auto clip = decode->clip();
  // A decode that reports no failure is not enough: a missing clip or one of length 0 is refused
  // too.
  const bool sound = !decode->failed() && clip != nullptr && clip->length() > 0.0;
  decode.reset();  // the side file is closed before it is renamed or removed
  if (!sound) {
    removeQuietly(part);
    engine::logError("Served song audio {} does not decode; not kept", track);
    out->why = kServedAudioToast;
    co_return;
  }
  std::filesystem::rename(part, file, error);
  if (error) {
    removeQuietly(part);
    engine::logError("Served song audio {} cannot be stored: {}", track, error.message());
    out->why = kServedAudioToast;
    co_return;
  }
  out->ok = true;
}

}  // namespace

engine::Routine ReadyServedSong(std::shared_ptr<Song> song, std::shared_ptr<ServedSongReady> out) {
  out->ok = false;
  if (GameConfig::isCallApi <= 0 || GSHelper::Instance() == nullptr) {
    out->why = OnlineSongs::kNeedsNetworkToast;
    co_return;
  }
  const std::string fileName = song->GetFileName();
  // The name goes into the chart's file name and the backend request, so it is checked before
  // either is built.
  if (!isSafeSongId(fileName)) {
    engine::logError("Served song {}: its file name is not a plain name", song->id);
    out->why = kServedChartToast;
    co_return;
  }

  // The chart under the name the chart reader looks for at this difficulty.
  const LevelController* run = LevelController::ins.get();
  // Without a LevelController the normal chart is fetched.
  const int difficulty =
      run != nullptr ? static_cast<int>(run->gameDifficultMode) : kChartDifficultyNormal;
  const std::string chart = chartFileName(fileName, difficulty);
  if (!ImageDownloader::isFileExist("/" + chart + ".json")) {
    auto answer = std::make_shared<Answer<bool>>();
    GSHelper::Instance()->RQGetSongData(chart, [answer](bool ok) { answer->give(ok); });
    co_await answer;
    if (!answer->value) {
      engine::logError("Served song {}: chart {} not downloaded", song->id, chart);
      out->why = kServedChartToast;
      co_return;
    }
  }

  engine::Services* services = engine::Services::current();
  if (services == nullptr) co_return;
  // The instrumental is needed for every song, the voices only when it has vocals, so the loop
  // below runs once or twice.
  std::vector<std::string> tracks{song->GetInstFileName()};
  if (song->hasVocal) tracks.push_back(song->GetVoicesFileName());
  for (const std::string& track : tracks) {
    const auto file = services->files.dataPath(songAudioPath(track).substr(1));
    if (!file) {
      out->why = kServedAudioToast;
      co_return;
    }
    // fetchTrack puts a file under this name only after it has decoded, so its presence is enough.
    // If the second track failed last time, a retry downloads just that one.
    if (engine::Files::exists(*file)) continue;
    co_await fetchTrack(track, *file, out);
    if (!out->ok) co_return;
  }
  // Needed after the loop as well: when all tracks were already on the device, fetchTrack never
  // ran and ok is still false.
  out->ok = true;
}

}  // namespace game
