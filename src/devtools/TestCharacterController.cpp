/*
 * Drives a character from the keyboard: each frame the number keys set the mode first, then the
 * arrow keys act in it. Hold mode is the state with both flags false, so no third flag exists.
 */
#include "src/devtools/TestCharacterController.h"

#include <SDL2/SDL_keycode.h>

#include <array>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/serialize/Fields.h"
#include "src/gameplay/stage/Character.h"

namespace game {

namespace {
// Lane order of the board: left, down, up, right.
constexpr std::array<engine::KeyCode, 4> kLaneKeys{SDLK_LEFT, SDLK_DOWN, SDLK_UP, SDLK_RIGHT};
}  // namespace

void TestCharacterController::fields(engine::Fields& f) {
  f("character", character)("isSingMode", isSingMode)("isMissMode", isMissMode);
}

// Replaces whatever character the scene file set with the one found in the world.
void TestCharacterController::start() { character = world().findObjectOfType<Character>(); }

void TestCharacterController::update() {
  const engine::Input& input = engine::Input::of(world());
  if (input.getKeyDown(SDLK_0)) isSingMode = isMissMode = false;
  if (input.getKeyDown(SDLK_1)) {
    isSingMode = true;
    isMissMode = false;
  }
  if (input.getKeyDown(SDLK_2)) {
    isSingMode = false;
    isMissMode = true;
  }
  Character* actor = character.get();
  // The mode keys above work even without a character.
  if (actor == nullptr) return;
  for (int lane = 0; lane < static_cast<int>(kLaneKeys.size()); ++lane) {
    if (input.getKeyDown(kLaneKeys[lane])) {
      if (isSingMode)
        actor->Sing(lane);
      else if (isMissMode)
        actor->MissNote(lane);
      else
        actor->SingLongStart(lane);
    }
    // Only hold mode needs the release, to end the move that the press began.
    if (input.getKeyUp(kLaneKeys[lane]) && !isSingMode && !isMissMode) actor->SingLongEnd(lane);
  }
}

}  // namespace game
