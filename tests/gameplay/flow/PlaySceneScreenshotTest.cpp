// Offscreen pictures of the real "Game" scene in play and on its result screen, checked loosely
// and kept in the scratch folder for a developer to look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/platform/screen/Screen.h"
#include "engine/render/PixelImage.h"
#include "engine/ui/Text.h"
#include "src/data/LevelController.h"
#include "src/foundation/StringUtils.h"
#include "src/gameplay/hud/GameUI.h"
#include "src/gameplay/hud/HudFormat.h"
#include "src/gameplay/notes/BoxBase.h"
#include "src/gameplay/session/GameController.h"
#include "tests/gameplay/flow/FlowTestWorld.h"

namespace game {
namespace {

using testing::active;
using testing::PlayScene;

// The first shown text below `root` that holds `part`; null when none does.
const engine::Text* shownTextWith(const engine::GameObject& root, const std::string& part) {
  std::vector<engine::Text*> texts;
  root.getComponentsInChildren(texts);
  for (const engine::Text* text : texts)
    if (text->text.find(part) != std::string::npos) return text;
  return nullptr;
}

// Notes on the board well inside the main camera's view, not just peeking in at an edge.
int notesInView(PlayScene& play) {
  GameController& c = play.c();
  if (!c.mainCamera) return 0;
  const engine::Rect view =
      c.mainCamera->camera2D(engine::Screen::of(play.world()).size()).visibleWorldRect();
  constexpr float kInset = 1.0f;  // about a note's size, in world units
  const engine::Rect inner{view.x + kInset, view.y + kInset, view.width - 2 * kInset,
                           view.height - 2 * kInset};
  int count = 0;
  for (ObjectPool* pool : {&c.boxSquarePool, &c.boxSquareLongPool})
    for (const auto& ref : pool->usedObjects())
      if (active(ref) && ref->getComponent<BoxBase>() != nullptr &&
          inner.contains(ref->transform().position().xy()))
        ++count;
  return count;
}

// A drawn picture, not a blank one: many colours, none covering nearly all of it.
void expectDrawn(const engine::PixelImage& picture, const std::string& what) {
  ASSERT_FALSE(picture.empty()) << what;
  std::unordered_map<uint32_t, size_t> counts;
  for (size_t i = 0; i + 3 < picture.rgba.size(); i += 4)
    ++counts[uint32_t{picture.rgba[i]} << 16 | uint32_t{picture.rgba[i + 1]} << 8 |
             uint32_t{picture.rgba[i + 2]}];
  size_t commonest = 0;
  for (const auto& [colour, n] : counts) commonest = std::max(commonest, n);
  const size_t pixels = picture.rgba.size() / 4;
  EXPECT_GE(counts.size(), 16u) << what << ": a handful of flat colours at most";
  EXPECT_LT(commonest, pixels * 9 / 10) << what << ": one colour covers nearly all of it";
}

// Draws the current frame into `path`; the engine logs where it went.
engine::PixelImage shoot(PlayScene& play, const std::filesystem::path& path) {
  engine::PixelImage picture;
  EXPECT_TRUE(play.screenshot(path.string(), picture)) << path;
  return picture;
}

TEST(PlaySceneScreenshot, PlayAndResultScreensAreDrawnWithTheSessionsTexts) {
  const auto shots = testing::scratchFolder("play-shots");
  std::filesystem::create_directories(shots);
  PlayScene play({"--scene", "Game"});
  GameController& c = play.c();
  ASSERT_TRUE(play.until([&] { return c.isPlaying(); }, 15));
  ASSERT_TRUE(play.until(
      [&] { return !active(c.gameUI->gStartGameCountDown) && notesInView(play) > 0; }, 30, true))
      << "notes come onto the board after the start countdown";

  const engine::PixelImage playing = shoot(play, shots / "play.png");
  expectDrawn(playing, "play");
  const engine::GameObject& hud = c.gameUI->gameObject();
  ASSERT_TRUE(hud.activeInHierarchy());
  const engine::Text* scoreLine = shownTextWith(hud, "Score:");
  ASSERT_NE(scoreLine, nullptr) << "the score line is shown";
  EXPECT_NE(scoreLine->text.find("Accuracy:"), std::string::npos) << scoreLine->text;
  const auto song = LevelController::ins->GetCurrentSong();
  ASSERT_NE(song, nullptr);
  EXPECT_NE(scoreLine->text.find(song->songName), std::string::npos) << scoreLine->text;

  ASSERT_TRUE(play.until([&] { return active(c.gameUI->gGameResult); }, 90, true));
  play.seconds(0.2);  // the result text is filled at the screen's first frame
  const engine::PixelImage result = shoot(play, shots / "result.png");
  expectDrawn(result, "result");
  const engine::GameObject& screen = *c.gameUI->gGameResult;
  EXPECT_NE(shownTextWith(screen, "Score:" + StringUtils::getNumberDot(c.score)), nullptr);
  EXPECT_NE(shownTextWith(screen, "Accuracy:" + DefaultNumber(c.GetAccuracy()) + "%"), nullptr);
  const engine::ImageDifference difference = engine::compareImages(playing, result, 16);
  ASSERT_TRUE(difference.sameSize);
  EXPECT_GT(difference.pixelsOverTolerance, result.rgba.size() / 4 / 20)
      << "the result screen changes the picture";
}

}  // namespace
}  // namespace game
