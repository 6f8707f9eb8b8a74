/*
 * Starts play where "Game" cannot simply be loaded: for a song whose files come in a pack, and for
 * an audio file that must be analysed first. enterThroughPack creates a PackEntry object, whose
 * routine follows the pack download frame by frame and then loads the scene or reports failure.
 * enterCustomSong loads its screen at once and passes the file to the converter found there.
 */
#include "app/SongEntry.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "src/data/LevelController.h"
#include "src/data/packs/AssetDeliveryDownload.h"
#include "src/menus/custom/RhythmDataConverter.h"
#include "src/ui/AlphaLoading.h"
#include "src/ui/ToastManager.h"

namespace app {

namespace {

constexpr const char* kCustomSongScene = "CustomSong";

// Lives across the scene load it starts, then goes.
class PackEntry : public engine::Component {
 public:
  void Begin(std::shared_ptr<game::Song> song) { startRoutine(Run(std::move(song))); }

 private:
  // song is taken by value so the coroutine keeps it alive across its waits.
  engine::Routine Run(std::shared_ptr<game::Song> song) {
    if (game::AlphaLoading* overlay = game::AlphaLoading::Instance()) overlay->StartLoading();
    if (game::AssetDeliveryDownload* packs = game::AssetDeliveryDownload::Instance())
      packs->LoadPack(*song);
    for (;;) {
      // Fetched again every frame, as the object could be gone after a wait; a missing downloader
      // ends the loop and counts as a failure below.
      game::AssetDeliveryDownload* packs = game::AssetDeliveryDownload::Instance();
      if (packs == nullptr || packs->isDone) break;
      if (game::AlphaLoading* overlay = game::AlphaLoading::Instance())
        overlay->ShowCustomLoadingText(packs->statusText);
      co_await engine::WaitNextFrame{};
    }
    game::AssetDeliveryDownload* packs = game::AssetDeliveryDownload::Instance();
    // isDone alone does not mean success: the pack counts as loaded only when currentAsset is set.
    if (packs == nullptr || !packs->currentAsset) {
      if (game::ToastManager* toasts = game::ToastManager::Instance())
        toasts->showToast("Load asset fail, please try again!");
      if (game::AlphaLoading::HasInstance()) game::AlphaLoading::Instance()->EndLoading();
    } else {
      world().scenes().loadScene("Game");
    }
    // Both outcomes end here, because dontDestroyOnLoad keeps this object from going with the old
    // scene.
    world().destroy(&gameObject());
  }
};

}  // namespace

bool enterThroughPack(engine::World& world) {
  const game::LevelController* run = game::LevelController::ins.get();
  std::shared_ptr<game::Song> song = run != nullptr ? run->GetCurrentSong() : nullptr;
  // No run or no song also returns false, so the caller loads the scene itself.
  if (!song || song->isIncludeInBuild) return false;
  engine::GameObject* object = world.createObject("PackEntry");
  world.dontDestroyOnLoad(object);
  object->addComponent<PackEntry>()->Begin(std::move(song));
  return true;
}

bool enterCustomSong(engine::World& world, const std::string& file) {
  // The scene must be there when this returns, since the converter is looked up right after.
  if (!world.scenes().loadSceneNow(kCustomSongScene)) {
    engine::logError("Scene '{}' could not be started", kCustomSongScene);
    return false;
  }
  auto* converter = world.findObjectOfType<game::RhythmDataConverter>();
  if (converter == nullptr) {
    engine::logError("Scene '{}' has no RhythmDataConverter", kCustomSongScene);
    return false;
  }
  converter->AnalyzeFile(file);
  return true;
}

}  // namespace app
