/*
 * Checks the state of the music time bar on its first frame and that it stays put while no song
 * plays, once as a player build and once as the editor.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "src/gameplay/hud/MusicTimeBar.h"
#include "tests/gameplay/hud/HudTestWorld.h"

namespace game {
namespace {

TEST(MusicTimeBar, StartsEmptyWithTheElapsedTimeOnlyInTheEditor) {
  for (bool editor : {false, true}) {
    hudtest::HudWorld w;
    w.world.flags().isEditor = editor;
    engine::GameObject* barObject = w.object("TimeBar");
    auto* bar = barObject->addComponent<MusicTimeBar>();
    bar->sliderTime = w.object("Slider", barObject)->addComponent<engine::Slider>();
    // Starts away from zero so that the 0 read after the first frame proves a reset.
    bar->sliderTime->setValue(0.7f);
    bar->txtTimeLeft = w.object("Left", barObject)->addComponent<engine::Text>();
    bar->txtTime = w.object("Elapsed", barObject)->addComponent<engine::Text>();
    bar->buttonSkipTime = w.object("Skip", barObject)->addComponent<engine::Button>();
    w.step();
    EXPECT_FLOAT_EQ(bar->sliderTime->value(), 0.0f);
    EXPECT_EQ(bar->txtTimeLeft->text, "00:00");
    // The elapsed time is visible only with the editor flag on, whereas the skip button is hidden
    // in both runs.
    EXPECT_EQ(bar->txtTime->gameObject().activeSelf(), editor);
    EXPECT_FALSE(bar->buttonSkipTime->gameObject().activeSelf());
    // Not playing: the bar stays as it is.
    w.step(5);
    EXPECT_EQ(bar->txtTimeLeft->text, "00:00");
  }
}

}  // namespace
}  // namespace game
