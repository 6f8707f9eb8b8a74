/*
 * Registers the dialogue, tutorial and letter-game components by name, and binds two of their
 * methods as actions that UI content can call.
 */
#include "src/gameplay/story/StoryComponents.h"

#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/UiCall.h"
#include "src/gameplay/dialog/Dialog.h"
#include "src/gameplay/dialog/DialogPortraits.h"
#include "src/gameplay/letters/TextGameController.h"
#include "src/gameplay/tutorial/TutorialController.h"

namespace game {

void registerStoryComponents(engine::ComponentRegistry& registry) {
  registry.add<Dialog>("Dialog");
  registry.add<DialogPortraits>("DialogPortraits");
  registry.add<TutorialController>("TutorialController");
  registry.add<TextGameController>("TextGameController");
}

void registerStoryActions(engine::UiActions& actions) {
  // Content refers to these actions by string, so a renamed one no longer matches the content that
  // uses it.
  actions.add<TextGameController>("Close", &TextGameController::Close);
  actions.add<Dialog>("Skip", &Dialog::Skip);
}

}  // namespace game
