#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/platform/delivery/ScriptedAssetDelivery.h"
#include "engine/runtime/Services.h"
#include "engine/ui/RecyclingListView.h"
#include "src/data/GameConfig.h"
#include "src/data/GameStatic.h"
#include "src/data/LevelController.h"
#include "src/data/PlayCounter.h"
#include "src/data/PrefKeys.h"
#include "src/data/PrefsSystem.h"
#include "src/data/packs/AssetDeliveryDownload.h"
#include "src/gameplay/session/GameController.h"
#include "src/menus/ListSongController.h"
#include "src/menus/SongUI.h"
#include "src/ui/AlphaLoading.h"
#include "tests/menus/MenuChecks.h"
#include "tests/menus/MenuGameWalk.h"

namespace {

constexpr const char* kPackSong = "rung-truc";  // week 3, from the week pack
constexpr const char* kPack = "week4pack";

enum class From { SongList, StoryWeek };
enum class Outcome {
  Fails,        // the service answers with an error
  Stalls,       // some bytes, then nothing for longer than the stall time
  ArrivesSlow,  // the whole pack at 1 Mbit/s: far longer than the stall time
};

struct PackCase {
  const char* name;
  From from;
  Outcome outcome;
};

// A week pack entered from the song list or from a story week, through the real scenes, over
// a delivery service the test drives; whatever the pack does, the player is never stuck.
class PackEntryWalk : public testsupport::MenuGameWalk,
                      public ::testing::WithParamInterface<PackCase> {
 protected:
  PackEntryWalk() : MenuGameWalk("pack-entry-walk") { overlayFrames = 180; }
  void SetUp() override {
    auto delivery = std::make_unique<engine::ScriptedAssetDelivery>();
    scripted = delivery.get();
    engine.services().delivery = std::move(delivery);
    MenuGameWalk::SetUp();
    game::PlayCounter::SetGamesPlayed(1);  // the menus lead to mode select, no interstitial
    game::Prefs::setInt(game::PrefKeys::currentWeekUnlock, 3);
    game::GameStatic::setSongStatus(kPackSong, 1);
  }
  void TearDown() override {
    game::GameConfig::resetToDefaults();
    EXPECT_FALSE(log.contains("is not in the scene table"));
  }

  void tapObject(engine::GameObject* object) {
    ASSERT_NE(object, nullptr);
    ASSERT_TRUE(object->activeInHierarchy()) << object->name();
    ASSERT_TRUE(testsupport::tapUi(world(), *object));
    frames(4);
  }
  void toSongList() {
    toModeSelect();
    tap("UI/SafeArea/FreePlay");
    ASSERT_TRUE(reach("LevelSelect"));
    ASSERT_TRUE(overlayGone());
  }
  // The pack song's row, scrolled to as a player would before pressing its play button.
  game::SongUI* packRow() {
    auto* list = world().findObjectOfType<game::ListSongController>();
    if (list == nullptr) return nullptr;
    const auto& rows = list->listSongs;
    const auto at = std::find_if(rows.begin(), rows.end(),
                                 [](const auto& song) { return song->id == kPackSong; });
    if (at == rows.end()) return nullptr;
    list->scroller->jumpToRow(static_cast<int>(at - rows.begin()));
    frames(3);
    return testsupport::shownSongRow(world(), kPackSong);
  }
  void pressPlay() {
    if (GetParam().from == From::SongList) {
      game::SongUI* row = packRow();
      ASSERT_NE(row, nullptr);
      tapObject(row->playButton.get());
    } else {
      tap("UI/SafeArea/WeekPicker/Box/Start");
    }
  }
  // The retrieval the press started, once the entry's 1 s wait is over.
  std::shared_ptr<engine::AssetPackRequest> requestAfter(size_t retrievals) {
    if (!framesUntil([&] { return scripted->retrievals().size() > retrievals; }, 120))
      return nullptr;
    return scripted->request(kPack);
  }
  // Reports progress every half second for `seconds` of game time, at `bytesPerSecond` of a
  // pack of `bytes`.
  void trickle(engine::AssetPackRequest& request, double seconds, double bytesPerSecond,
               double bytes) {
    double received = 0;
    for (double t = 0; t < seconds; t += 0.5) {
      received = std::min(bytes, received + bytesPerSecond * 0.5);
      request.report(engine::AssetPackStatus::Downloading, static_cast<float>(received / bytes));
      frames(30);
    }
  }

  engine::ScriptedAssetDelivery* scripted = nullptr;
};

TEST_P(PackEntryWalk, EveryButtonWorksAfterAFailedOrSlowPack) {
  const PackCase& c = GetParam();
  if (c.from == From::SongList) {
    ASSERT_NO_FATAL_FAILURE(toSongList());
  } else {
    ASSERT_NO_FATAL_FAILURE(toModeSelect());
    tap("UI/SafeArea/Story");
    for (int i = 0; i < 3; ++i) tap("UI/SafeArea/WeekPicker/Box/Next");
    ASSERT_EQ(game::LevelController::ins->currentWeek, 3);
  }
  const std::string screen = scene();
  ASSERT_NO_FATAL_FAILURE(pressPlay());
  auto request = requestAfter(0);
  ASSERT_TRUE(request) << "the song's week pack is asked for";
  const double packBytes = 3.0 * 1024 * 1024;
  const double oneMegabit = 1e6 / 8;

  if (c.outcome == Outcome::ArrivesSlow) {
    trickle(*request, packBytes / oneMegabit, oneMegabit, packBytes);
    EXPECT_FALSE(log.contains("made no progress")) << "a slow pack is waited for";
    EXPECT_TRUE(game::AlphaLoading::HasInstance()) << "its progress stays on screen";
    const auto zip = std::filesystem::path(RHYTHM_PACK_DIR) / (std::string(kPack) + ".zip");
    request->succeed({kPack, zip, true});
    ASSERT_TRUE(reach("Game", 900));
    ASSERT_TRUE(framesUntil(
        [] {
          return game::GameController::THIS &&
                 game::GameController::THIS->gameState == game::GameState::PLAYING;
        },
        1800))
        << "the pack's song plays";
    EXPECT_EQ(game::LevelController::ins->GetCurrentSong()->id, kPackSong);
    return;
  }

  if (c.outcome == Outcome::Fails) {
    request->fail(engine::AssetPackError::NetworkError, "connection refused");
  } else {
    trickle(*request, 5, oneMegabit, packBytes);
    frames(60 * game::GameConfig::loadingTimeoutMs / 1000 + 30);
    EXPECT_TRUE(log.contains("made no progress")) << "a stalled pack is given up";
    EXPECT_TRUE(request->cancelRequested());
  }
  ASSERT_TRUE(
      framesUntil([] { return testsupport::toastShown("Load asset fail, please try again!"); }, 60))
      << "the player is told";
  ASSERT_TRUE(overlayGone());
  EXPECT_EQ(scene(), screen) << "the player stays where the press was";
  EXPECT_TRUE(framesUntil([] { return testsupport::menuMusicPlays(); }, 60))
      << "the menu music comes back";

  // The same press works again (a second try at the pack)...
  ASSERT_NO_FATAL_FAILURE(pressPlay());
  auto again = requestAfter(1);
  ASSERT_TRUE(again) << "a second press starts a second try";
  again->fail(engine::AssetPackError::NetworkError, "connection refused");
  ASSERT_TRUE(overlayGone());

  // ...and so does the way on: back from the song list, free play from mode select.
  if (c.from == From::SongList) {
    tap("UI/SafeArea/BackButton");
    ASSERT_TRUE(reach("ModeSelect"));
  } else {
    tap("UI/SafeArea/WeekPicker/Box/Close");
    tap("UI/SafeArea/FreePlay");
    ASSERT_TRUE(reach("LevelSelect"));
  }
  EXPECT_TRUE(overlayGone());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PackEntryWalk,
    ::testing::Values(PackCase{"SongListFails", From::SongList, Outcome::Fails},
                      PackCase{"SongListStalls", From::SongList, Outcome::Stalls},
                      PackCase{"SongListArrivesSlow", From::SongList, Outcome::ArrivesSlow},
                      PackCase{"StoryWeekFails", From::StoryWeek, Outcome::Fails},
                      PackCase{"StoryWeekStalls", From::StoryWeek, Outcome::Stalls},
                      PackCase{"StoryWeekArrivesSlow", From::StoryWeek, Outcome::ArrivesSlow}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
