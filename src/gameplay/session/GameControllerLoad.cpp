// Stage loading: the stage, the chosen characters and note skin, the tap line, the song, the
// beat and health wiring, the camera fit and the board's travel distance.
#include <string>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/screen/Screen.h"
#include "engine/runtime/Services.h"
#include "engine/serialize/SceneLoader.h"
#include "src/data/DataHooks.h"
#include "src/data/GameConfig.h"
#include "src/data/LevelController.h"
#include "src/data/PrefsSystem.h"
#include "src/data/packs/AssetDeliveryDownload.h"
#include "src/gameplay/flow/StageChoice.h"
#include "src/gameplay/flow/StageWiring.h"
#include "src/gameplay/session/GameController.h"
#include "src/gameplay/stage/NoteThemeData.h"
#include "src/ui/ToastManager.h"

namespace game {

namespace {

engine::Resources* resourcesOf(engine::World& world) {
  return engine::Services::of(world).resources.get();
}

std::shared_ptr<engine::Template> loadTemplate(engine::World& world, const std::string& path) {
  engine::Resources* resources = resourcesOf(world);
  if (resources == nullptr) {
    engine::logError("No resources to load {} from", path);
    return nullptr;
  }
  return resources->load<engine::Template>(path);
}

// Where a song's own stage comes from: the built-in "maps/" folder, or the loaded week pack.
struct StageSource {
  std::shared_ptr<engine::Template> stage;
  bool missingPack = false;  // the song's week pack is not the loaded one
};

StageSource songStageSource(engine::World& world, const Song& song, bool allowEditorStandIn) {
  StageSource source;
  if (!isSafeResourceId(song.id)) {
    engine::logError("Song id '{}' is not a plain name; no stage for it", song.id);
    return source;
  }
  if (song.isIncludeInBuild) {
    source.stage = loadTemplate(world, "maps/" + song.id);
    return source;
  }
  if (allowEditorStandIn && world.flags().isEditor) {
    const LevelController* run = LevelController::ins.get();
    const auto week0 = run ? run->GetWeekSong(0) : std::vector<std::shared_ptr<Song>>{};
    if (!week0.empty()) source.stage = loadTemplate(world, "maps/" + week0.front()->id);
    return source;
  }
  if (auto pack = AssetDeliveryDownload::LoadedPackOf(song.weekId)) {
    source.stage = pack->LoadAsset(song.id);
    return source;
  }
  source.missingPack = true;
  return source;
}

engine::GameObject* instantiate(engine::World& world, const engine::Template& stage,
                                engine::Transform* parent) {
  engine::GameObject* object = stage.instantiate(world, parent);
  if (object != nullptr) object->setActive(true);
  return object;
}

void setActive(const engine::Ref<Character>& character, bool active) {
  if (character) character->gameObject().setActive(active);
}

// Puts a copy of `replacement` where the stage's `current` character stands and removes
// `current`; answers the copy's character, or `current` when there is nothing to put in.
Character* putInPlace(GameController& controller, Character* current,
                      engine::GameObject* replacement, const std::string& what) {
  if (replacement == nullptr) return current;
  auto* character = replacement->getComponent<Character>();
  if (character == nullptr || current == nullptr) {
    engine::logError("Cannot put {} '{}' on the stage: {}", what, replacement->name(),
                     character == nullptr ? "it has no Character" : "the stage has no such place");
    controller.world().destroy(replacement);
    return current;
  }
  controller.mapData->SwapCharacter(*character, *current, true);
  controller.world().destroy(&current->gameObject());
  return character;
}

// A copy of one of the song stage's characters, lent to the chosen stage.
engine::GameObject* copyOf(engine::World& world, const engine::Ref<Character>& character) {
  if (!character) return nullptr;
  return engine::SceneLoader(world).instantiate(character->gameObject());
}

std::string missingAssetError(const std::string& folder, const std::string& id) {
  return "Nhan vat da chon khong ton tai trong thu muc " + folder +
         " - kiem tra lai id nhan vat cua o chon: " + id;
}

// Loads "chars/" + id and answers a fresh copy, or none (logged) when the asset is missing.
engine::Routine loadChosenCharacter(GameController& controller, std::string id,
                                    engine::Ref<engine::GameObject>& out) {
  out = nullptr;
  engine::Resources* resources = resourcesOf(controller.world());
  if (resources == nullptr) co_return;
  auto request = resources->loadAsync<engine::Template>("chars/" + id);
  co_await request;
  const std::shared_ptr<engine::Template> asset = request->result();
  if (!asset) {
    engine::logError("{}", missingAssetError("chars", id));
    co_return;
  }
  out = asset->instantiate(controller.world());
}

// Step 2: the stage under `background`, and the song's own stage when another one is chosen.
// False when the session has to go back to the menus.
bool createStage(GameController& c, const Song& song, StageChoice& choice,
                 engine::Ref<MapData>& songMap) {
  engine::World& world = c.world();
  std::shared_ptr<engine::Template> stageTemplate;
  if (!choice.map.empty()) {
    stageTemplate = loadTemplate(world, "maps/" + choice.map);
    if (!stageTemplate) {
      engine::logError("Chosen stage {} is not found; playing on the song's own stage", choice.map);
      Prefs::deleteKey(StageChoice::kMapKey);
      choice.map.clear();
    }
  }
  // A test scene's stage wins over both; the song's own stage then only lends its music.
  const DataHooks* hooks = DataHooks::get();
  const auto testStage = hooks && hooks->testStage ? hooks->testStage() : nullptr;
  if (testStage) stageTemplate = testStage;
  const bool lendMusic = stageTemplate != nullptr;
  const StageSource source = songStageSource(world, song, !lendMusic);
  if (source.missingPack) {
    engine::logError("Map is not found from downloaded asset {}", song.weekId);
    return false;
  }
  if (!lendMusic) {
    stageTemplate = source.stage;
  } else {
    engine::GameObject* lender =
        source.stage ? instantiate(world, *source.stage, nullptr) : nullptr;
    if (lender != nullptr) {
      lender->setActive(false);
      songMap = lender->getComponent<MapData>();
    }
    if (!choice.map.empty()) Prefs::deleteKey(StageChoice::kMapKey);
  }
  engine::GameObject* stage =
      stageTemplate ? instantiate(world, *stageTemplate, &c.background->transform()) : nullptr;
  c.mapData = stage ? stage->getComponent<MapData>() : nullptr;
  if (stage != nullptr && !c.mapData) world.destroy(stage);
  if (c.mapData && songMap) {
    c.mapData->musicInst = songMap->musicInst;
    c.mapData->musicVoice = songMap->musicVoice;
  }
  // The developer's test stage plays with its own characters: the song lends its music only.
  if (testStage && songMap) {
    world.destroy(&songMap->gameObject());
    songMap = nullptr;
  }
  return true;
}

// Steps 7 to 9: the chosen characters where the stage allows them, else the lending stage's.
engine::Routine settleCharacters(GameController& c, const StageChoice& choice,
                                 engine::Ref<MapData> songMap) {
  engine::World& world = c.world();
  engine::Ref<engine::GameObject> loaded;
  const bool changeable = c.mapData->isAllowChangeCharacter;

  if (!choice.player.empty() && changeable) {
    co_await loadChosenCharacter(c, choice.player, loaded);
    if (!c.mapData) co_return;
    c.mapData->myPlayer = putInPlace(c, c.mapData->myPlayer.get(), loaded.get(), "player");
  } else if (songMap) {
    c.mapData->myPlayer =
        putInPlace(c, c.mapData->myPlayer.get(), copyOf(world, songMap->myPlayer), "player");
  }
  setActive(c.mapData->myPlayer, true);

  // A stage whose girlfriend is its opponent settles that character with the opponent.
  const bool ownGirlfriend =
      c.mapData->girlFriendPlayer && c.mapData->girlFriendPlayer != c.mapData->opPlayer;
  if (ownGirlfriend && !choice.girlfriend.empty() && changeable) {
    co_await loadChosenCharacter(c, choice.girlfriend, loaded);
    if (!c.mapData) co_return;
    c.mapData->girlFriendPlayer =
        putInPlace(c, c.mapData->girlFriendPlayer.get(), loaded.get(), "girlfriend");
  } else if (ownGirlfriend && songMap && songMap->girlFriendPlayer) {
    c.mapData->girlFriendPlayer =
        putInPlace(c, c.mapData->girlFriendPlayer.get(), copyOf(world, songMap->girlFriendPlayer),
                   "girlfriend");
  }
  setActive(c.mapData->girlFriendPlayer, true);

  // A chosen opponent plays one song only.
  const bool opponentIsGirlfriend = c.mapData->girlFriendPlayer == c.mapData->opPlayer;
  if (!choice.opponent.empty() && changeable) {
    Prefs::deleteKey(StageChoice::kOpponentKey);
    co_await loadChosenCharacter(c, choice.opponent, loaded);
    if (!c.mapData) co_return;
    c.mapData->opPlayer = putInPlace(c, c.mapData->opPlayer.get(), loaded.get(), "opponent");
  } else if (songMap) {
    c.mapData->opPlayer =
        putInPlace(c, c.mapData->opPlayer.get(), copyOf(world, songMap->opPlayer), "opponent");
  }
  if (opponentIsGirlfriend) c.mapData->girlFriendPlayer = c.mapData->opPlayer;
  setActive(c.mapData->opPlayer, true);
}

// Step 11: the chosen skin's tap line and note templates, else the stage's or the scene's.
engine::Routine settleTapLine(GameController& c, std::string skinId) {
  engine::World& world = c.world();
  if (!skinId.empty()) {
    engine::Resources* resources = resourcesOf(world);
    auto request = resources ? resources->loadAsync<engine::Template>("notes/" + skinId) : nullptr;
    if (request) co_await request;
    if (!c.mapData) co_return;
    const std::shared_ptr<engine::Template> asset = request ? request->result() : nullptr;
    engine::GameObject* skin = asset ? asset->instantiate(world) : nullptr;
    NoteThemeData* theme = skin ? skin->getComponent<NoteThemeData>() : nullptr;
    if (theme != nullptr && theme->tapArea) {
      skin->setActive(false);
      c.mapData->tapArea = theme->tapArea;
      if (theme->shortNote) c.boxSquareTemplate = theme->shortNote;
      if (theme->longNote) c.boxSquareLongTemplate = theme->longNote;
      engine::Transform& line = theme->tapArea->transform();
      engine::Transform* holder = line.parent();
      line.setParent(holder ? holder->parent() : nullptr, true);
      c.tTapArea = &line;
      co_return;
    }
    engine::logError("{}", missingAssetError("notes", skinId));
    if (skin != nullptr) world.destroy(skin);
  }
  if (c.mapData->shortNote) c.boxSquareTemplate = c.mapData->shortNote;
  if (c.mapData->longNote) c.boxSquareLongTemplate = c.mapData->longNote;
  engine::GameObject* line = nullptr;
  if (c.mapData->tapArea)
    line = engine::SceneLoader(world).instantiate(*c.mapData->tapArea, &c.transform());
  else if (c.gDefaultTapArea)
    line = c.gDefaultTapArea->instantiate(world, &c.transform());
  if (line != nullptr) {
    line->transform().setPosition({0, GameConfig::linePositionY, 0});
    line->transform().setEulerZ(0);
    c.tTapArea = &line->transform();
  }
}

// Step 15: the camera shows the same width on every narrow screen; the board follows it. The
// screen here is its safe area, so no notch covers a lane or the tap line.
void fitCamera(GameController& c) {
  engine::Camera* camera = c.mainCamera ? c.mainCamera.get() : engine::Camera::main(c.world());
  const engine::Screen& screen = engine::Screen::of(c.world());
  if (camera == nullptr || screen.height() <= 0) return;
  const float oldSize = camera->orthographicSize;
  c.FitToCamera(oldSize, c.boardFit.fit(*camera, screen));
}

constexpr const char* kNoStageToast = "Bài hát này chưa chơi được: thiếu sân khấu của bài";
constexpr const char* kNoNotesToast = "Bài hát này chưa chơi được: bản nhạc không có nốt nào";

// Without its stage or without notes the song cannot be played: the player is told, not left
// on a black screen or in a silent song that ends at 100%.
void tellSongCannotBePlayed(const char* why) {
  if (ToastManager* toasts = ToastManager::Instance()) toasts->showToast(why);
}

}  // namespace

engine::Routine GameController::LoadMapData(std::shared_ptr<Song> song) {
  if (!song) {
    engine::logError("No song to build a stage for");
    GoToHome();
    co_return;
  }

  // 1. The player's choices.
  StageChoice choice = StageChoice::Read();

  // 2. The stage; without a background the scene's own is used.
  engine::Ref<MapData> songMap;
  if (background && !createStage(*this, *song, choice, songMap)) {
    tellSongCannotBePlayed(kNoStageToast);
    GoToHome();
    co_return;
  }
  if (!mapData) {
    engine::logError("No stage for song {}", song->id);
    if (songMap) world().destroy(&songMap->gameObject());
    tellSongCannotBePlayed(kNoStageToast);
    GoToHome();
    co_return;
  }
  setActive(mapData->myPlayer, false);
  setActive(mapData->opPlayer, false);
  setActive(mapData->girlFriendPlayer, false);

  // 3. Start animations run beside the rest of the loading.
  if (mapData->listStartAnimation.empty())
    OnStartAnimationDone();
  else
    StartStartAnimation();

  // 4. The chart and the song audio.
  if (musicController) {
    musicController->Init(song, CreateMusicSession());
    // An analysed custom song makes its notes from the audio, not from the chart.
    const LevelController* run = LevelController::ins.get();
    const bool notesFromChart = run == nullptr || !run->customSongData;
    if (notesFromChart && musicController->levelData.segments.empty()) {
      engine::logError("Song {}: the chart has no notes; it is not played", song->id);
      tellSongCannotBePlayed(kNoNotesToast);
      GoToHome();
      co_return;
    }
    musicController->LoadMusic(song);
  } else {
    engine::logError("No song controller on the play scene");
  }

  // 5. Camera focus alternation; a chart without a tempo never alternates.
  const int bpm = musicController ? musicController->bpm : 0;
  focusInterval = ComputeFocusInterval(static_cast<float>(bpm));
  engine::logInfo(" time change focus num {} + bpm {} ", GameConfig::focusChangeBeats, bpm);

  // 6. Board, counters and speed.
  _Replay();

  // 7 to 9. Characters.
  co_await settleCharacters(*this, choice, songMap);
  if (!mapData) co_return;
  if (songMap) world().destroy(&songMap->gameObject());

  // 10. The song's other side, when it is open.
  if (LevelController* run = LevelController::ins.get(); run && run->isSwapCharacter) {
    if (song->IsSwapCharacterUnlocked())
      mapData->SwapCharacter();
    else
      run->isSwapCharacter = false;
  }

  // 11. Note skin and tap line.
  co_await settleTapLine(*this, choice.note);
  if (!mapData) co_return;
  if (!tTapArea) {
    engine::logError("No tap line: neither the skin, the stage nor the scene brings one");
    GoToHome();
    co_return;
  }

  // 12. The tap line shows when play starts; its receptors, one per lane.
  tTapArea->gameObject().setActive(isAnimationDone);
  collectTouchEffects(*this);

  // 13 and 14. Beats and health.
  wireBeats(*this);
  wireHealth(*this);

  // 15 and 16. Camera, travel distance and speed.
  fitCamera(*this);
  ComputeDistanceMoving();
  resetSpeed();

  isStageLoaded = true;
  startGame(1);
}

void GameController::FitToCamera(float oldSize, float newSize) {
  const float ratio = oldSize > 0 ? newSize / oldSize : 1.0f;
  if (bottom1Transform) bottom1Transform->localPosition = bottom1Transform->localPosition * ratio;
  if (topTransform) topTransform->localPosition = topTransform->localPosition * ratio;
  if (tTapArea) tTapArea->localPosition = engine::Vector3{0, GameConfig::linePositionY, 0} * ratio;
  if (background) {
    engine::Vector3& scale = background->transform().localScale;
    scale = scale * ratio;
  }
}

void GameController::ComputeDistanceMoving() {
  if (defaulBoxPos.empty() || !defaulBoxPos.front() || !tTapArea) {
    engine::logError("No lane spawn point or tap line to measure the board from");
    distanceMoving = 0;
    return;
  }
  distanceMoving = defaulBoxPos.front()->position().y - tTapArea->position().y;
  engine::logInfo("distanceMoving :: {}", distanceMoving);
}

}  // namespace game
