// One frame of play on a dense chart: 16 notes per second (half the player's, every tenth one
// long), a board 150 units tall at speed 8 so about 300 notes stand on it, the player's notes
// tapped at the line by a scripted finger per lane and the opponent's playing themselves.
// Reports time per frame and heap allocations per frame once the board is full.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <string>
#include <vector>

#include "app/GameSetup.h"
#include "bench/support/AllocationCounter.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/screen/Screen.h"
#include "engine/runtime/Engine.h"
#include "engine/serialize/SceneLoader.h"
#include "engine/serialize/Template.h"
#include "src/audio/AudioManager2.h"
#include "src/data/GameConfig.h"
#include "src/gameplay/health/HealthBar.h"
#include "src/gameplay/session/GameController.h"
#include "src/song/chart/LevelChart.h"
#include "src/ui/motion/ImageAnimate.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr float kNotesPerSecond = 16;
constexpr float kSongSeconds = 200;
constexpr float kBoardHeight = 150;
const float kLaneX[4] = {-1.8f, -0.6f, 0.6f, 1.8f};

struct ChartNoteSpec {
  float time;
  int lane;
  bool player;
  float length;
};

std::vector<ChartNoteSpec> makeNotes() {
  std::vector<ChartNoteSpec> notes;
  const int count = static_cast<int>(kSongSeconds * kNotesPerSecond);
  for (int i = 0; i < count; ++i) {
    const float t = 0.5f + static_cast<float>(i) / kNotesPerSecond;
    const bool player = i % 2 == 0;
    // Every tenth note is held 0.4 s: 3.2 units at speed 8, a long note.
    const float length = i % 10 == 0 ? 0.4f : 0.0f;
    notes.push_back({t, (i / 2) % 4, player, length});
  }
  return notes;
}

std::string chartText(const std::vector<ChartNoteSpec>& notes) {
  std::string text = "{\"bpm\": 120, \"num_note\": " + std::to_string(notes.size()) +
                     ", \"track_1\": [{\"speed\": 1, \"notes\": [";
  for (size_t i = 0; i < notes.size(); ++i) {
    const auto& n = notes[i];
    text += i ? ",[" : "[";
    text += "{\"start_time\": " + std::to_string(n.time) +
            ", \"length\": " + std::to_string(n.length) +
            ", \"mustHitSection\": " + (n.player ? "true" : "false") +
            ", \"note_id\": " + std::to_string(n.lane) +
            ", \"notes\": [{\"start_time\": " + std::to_string(n.time) + "}]}]";
  }
  return text + "]}]}";
}

engine::EngineOptions options() {
  engine::EngineOptions o;
  o.dataDir =
      std::filesystem::temp_directory_path() / ("bench-play-frame-" + std::to_string(::getpid()));
  o.render = false;
  return o;
}

// A finger per lane that presses each of the player's notes as it meets the line and lets go
// a frame later (a long note: when its hold is over).
class Player {
 public:
  Player(engine::World& world, game::GameController& controller, std::vector<ChartNoteSpec> notes)
      : world_(world), controller_(controller) {
    for (const auto& n : notes)
      if (n.player) due_.push_back(n);
    auto* camera = controller.mainCamera.get();
    for (int lane = 0; lane < 4; ++lane)
      screen_[lane] = camera->worldToScreenPoint({kLaneX[lane], 0});
    engine::Input::of(world).addSource([this](engine::Input& input) { feed(input); });
  }

 private:
  void feed(engine::Input& input) {
    const float delay = game::GameConfig::musicDelay + game::GameConfig::noteDelay;
    const float music = controller_.musicController->GetCurrentTimePlay();
    for (int lane = 0; lane < 4; ++lane)
      if (releaseAt_[lane] >= 0 && music >= releaseAt_[lane]) {
        input.releaseTouch(lane, screen_[lane]);
        releaseAt_[lane] = -1;
      }
    while (next_ < due_.size() && music >= due_[next_].time + delay) {
      const auto& n = due_[next_++];
      if (releaseAt_[n.lane] >= 0) continue;
      input.pressTouch(n.lane, screen_[n.lane]);
      releaseAt_[n.lane] = music + (n.length > 0 ? n.length : 0.001f);
    }
  }

  engine::World& world_;
  game::GameController& controller_;
  std::vector<ChartNoteSpec> due_;
  size_t next_ = 0;
  engine::Vector2 screen_[4];
  float releaseAt_[4] = {-1, -1, -1, -1};
};

void BM_PlayFrame(benchmark::State& state) {
  engine::Engine engine(options());
  engine::World& world = engine.world();
  game::AudioManager2::ResetForTests();
  app::setUpGame(engine);
  const auto fixture = std::filesystem::path(RHYTHM_SOURCE_DIR) / "tests/gameplay/fixture";
  engine.services().resources->mountFolder("session-fixture", fixture / "resources");
  engine::Screen::of(world).setSize(540, 960);
  engine::logger()->set_level(spdlog::level::warn);
  engine::SceneLoader(world).buildFile((fixture / "session-scene.json").string());
  auto* controller = world.findObjectOfType<game::GameController>();
  engine.step(kFrame);

  // The stage in place, as stage loading leaves it.
  auto stage = engine.services().resources->load<engine::Template>("maps/fixture");
  controller->mapData = stage->instantiate(world, &controller->background->transform())
                            ->getComponent<game::MapData>();
  std::vector<game::ImageAnimate*> receptors;
  controller->tTapArea->gameObject().getComponentsInChildren(receptors, true);
  for (auto* r : receptors) controller->listTouchEffect.push_back(r);
  for (auto& lane : controller->defaulBoxPos) lane->localPosition.y = kBoardHeight;
  controller->distanceMoving = kBoardHeight;
  controller->ChangeSpeed(8);
  controller->healthBar->Reset(*controller->mapData);
  controller->isStageLoaded = true;
  game::GameController::notDie = true;

  const auto notes = makeNotes();
  auto song = std::make_shared<game::Song>();
  song->id = "bench";
  song->hasVocal = false;
  const auto samples = static_cast<size_t>((kSongSeconds + 30) * 8000);
  controller->mapData->musicInst =
      engine::AudioClip::create("silence", 8000, 1, std::vector<float>(samples, 0.0f));
  auto& music = *controller->musicController;
  music.Init(song, controller->CreateMusicSession());
  music.levelData = game::LevelChart::parse(chartText(notes), "bench");
  music.LoadMusic(song);
  controller->OnStartAnimationDone();
  Player player(world, *controller, notes);

  // Warm-up: the countdown, the 18.75 s lead-in and a full board long enough for the pools to
  // reach the board's peak.
  for (int i = 0; i < 60 * 60; ++i) engine.step(kFrame);
  const auto poolSize = [&] {
    const auto& a = controller->boxSquarePool;
    const auto& b = controller->boxSquareLongPool;
    return a.usedObjects().size() + a.freeObjects().size() + b.usedObjects().size() +
           b.freeObjects().size();
  };
  const size_t made = poolSize();

  const long before = benchAllocations.load();
  for (auto _ : state) engine.step(kFrame);
  const long after = benchAllocations.load();
  const size_t onBoard = controller->boxSquarePool.usedObjects().size() +
                         controller->boxSquareLongPool.usedObjects().size();
  state.counters["notes_made_in_run"] = static_cast<double>(poolSize() - made);
  state.counters["allocs_per_frame"] =
      static_cast<double>(after - before) / static_cast<double>(state.iterations());
  state.counters["notes_on_board"] = static_cast<double>(onBoard);
  state.counters["score"] = controller->score;
  state.counters["playing"] = controller->isPlaying() ? 1 : 0;
  game::GameController::notDie = false;
}

}  // namespace

// 6000 frames: 100 s of the song after a 60 s warm-up, well inside its 200 s.
BENCHMARK(BM_PlayFrame)->Iterations(6000)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
