/*
 * Makes the free-play song list usable from data by entering its classes and button handlers under
 * text names. The first block registers the component types, and the second binds action names to
 * member functions of those types. Nothing is created or called here; both registries are only
 * filled.
 */
#include "src/menus/SongListComponents.h"

#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/UiCall.h"
#include "src/menus/FreePlayController.h"
#include "src/menus/ListSongController.h"
#include "src/menus/SongUI.h"
#include "src/menus/SwapCharacterSelect.h"

namespace game {

void registerSongListComponents(engine::ComponentRegistry& registry, engine::UiActions& actions) {
  // The string is the name the type is registered under and is independent of the C++ class name.
  // Renaming the class alone leaves the registered name as it was.
  registry.add<FreePlayController>("FreePlayController");
  registry.add<ListSongController>("ListSongController");
  registry.add<SongUI>("SongUI");
  registry.add<SwapCharacterSelect>("SwapCharacterSelect");

  // Each action pairs a handler with its owning type, so the same action text could be used for
  // another component. The names repeat the methods' own spelling, capitals included: "searchSong"
  // but "Play".
  actions.add<FreePlayController>("selectListSong", &FreePlayController::selectListSong);
  actions.add<FreePlayController>("OnBackButtonClick", &FreePlayController::OnBackButtonClick);
  actions.add<FreePlayController>("hideUnlockSongScreen",
                                  &FreePlayController::hideUnlockSongScreen);
  actions.add<ListSongController>("searchSong", &ListSongController::searchSong);
  actions.add<ListSongController>("searchSongValueChange",
                                  &ListSongController::searchSongValueChange);
  actions.add<ListSongController>("onToggleSearchBySongName",
                                  &ListSongController::onToggleSearchBySongName);
  actions.add<ListSongController>("onToggleSearchBySinger",
                                  &ListSongController::onToggleSearchBySinger);
  actions.add<ListSongController>("tryAnotherKeyword", &ListSongController::tryAnotherKeyword);
  actions.add<ListSongController>("unlockAllSong", &ListSongController::unlockAllSong);
  actions.add<SongUI>("Play", &SongUI::Play);
  actions.add<SongUI>("viewAdsToUnlock", &SongUI::viewAdsToUnlock);
  actions.add<SongUI>("toggleLikeSong", &SongUI::toggleLikeSong);
  actions.add<SongUI>("DownloadSong", &SongUI::DownloadSong);
  actions.add<SongUI>("ShowLeaderBoard", &SongUI::ShowLeaderBoard);
  actions.add<SwapCharacterSelect>("SelectChar1", &SwapCharacterSelect::SelectChar1);
  actions.add<SwapCharacterSelect>("SelectChar2", &SwapCharacterSelect::SelectChar2);
}

}  // namespace game
