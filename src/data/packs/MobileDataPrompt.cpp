/*
 * Puts the mobile-data question to the player and hands the choice to a single callback. `Present`
 * instantiates the template and stores the callback in it; a button, `CloseAll` or the destruction
 * of the object then leads to `Answer`, which uses it up. A template that cannot be shown counts
 * as a no, so the asker is not left waiting. `registerPackComponents` makes the local delivery
 * service ask through `Present`.
 */
#include "src/data/packs/MobileDataPrompt.h"

#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/delivery/LocalAssetDelivery.h"
#include "engine/runtime/Services.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/serialize/Fields.h"
#include "engine/serialize/Template.h"
#include "engine/ui/Button.h"

namespace game {

void MobileDataPrompt::fields(engine::Fields& f) {
  f("acceptButton", acceptButton)("declineButton", declineButton);
}

void MobileDataPrompt::awake() {
  // The second argument marks the owner of the listener; `onDestroy` removes by the same pointer.
  if (acceptButton) acceptButton->onClick.add([this] { Answer(true); }, this);
  if (declineButton) declineButton->onClick.add([this] { Answer(false); }, this);
}

void MobileDataPrompt::onDestroy() {
  if (acceptButton) acceptButton->onClick.remove(this);
  if (declineButton) declineButton->onClick.remove(this);
  // Closed without a choice (its scene went away): that is a "no", never a wait for ever.
  Answer(false);
}

void MobileDataPrompt::Answer(bool accepted) {
  // Empty means already answered or not yet presented, which makes repeated calls harmless.
  if (!answer_) return;
  // The callback leaves the member before the object is destroyed, because `onDestroy` calls
  // `Answer(false)` and would otherwise answer a second time. The explicit null is needed: a
  // moved-from std::function may still hold something.
  auto answer = std::move(answer_);
  answer_ = nullptr;
  if (!isDestroyed()) world().destroy(&gameObject());
  // Runs last and from a local, so it touches no member of a prompt that is on its way out.
  answer(accepted);
}

void MobileDataPrompt::Present(engine::World& world, std::function<void(bool)> answer) {
  engine::Resources* resources = engine::Services::of(world).resources.get();
  auto prompt = resources ? resources->load<engine::Template>(kTemplate) : nullptr;
  engine::GameObject* object = prompt ? prompt->instantiate(world) : nullptr;
  MobileDataPrompt* shown = object ? object->getComponent<MobileDataPrompt>() : nullptr;
  if (shown == nullptr) {
    engine::logError("The mobile-data prompt {} cannot be shown; the download is declined",
                     kTemplate);
    // An instance without the prompt component is of no use and must not stay in the world.
    if (object != nullptr) world.destroy(object);
    answer(false);
    return;
  }
  // The question has to survive a scene change during the download; otherwise its destruction
  // would answer no.
  world.dontDestroyOnLoad(object);
  object->setActive(true);
  shown->answer_ = std::move(answer);
}

void MobileDataPrompt::CloseAll(engine::World& world) {
  std::vector<MobileDataPrompt*> shown;
  world.findObjectsOfType(shown, true);
  // The prompts are collected first, since answering destroys objects that the search would still
  // be walking over.
  for (MobileDataPrompt* prompt : shown) prompt->Answer(false);
}

void registerPackComponents(engine::ComponentRegistry& registry, engine::World& world) {
  registry.add<MobileDataPrompt>("MobileDataPrompt");
  auto* local =
      dynamic_cast<engine::LocalAssetDelivery*>(engine::Services::of(world).delivery.get());
  // Only the local delivery service takes a presenter; for another one the cast gives null and
  // nothing is set. The lambda keeps a reference to `world`, which must therefore outlive its use.
  if (local != nullptr)
    local->setConfirmationPresenter([&world](std::function<void(bool)> answer) {
      MobileDataPrompt::Present(world, std::move(answer));
    });
}

}  // namespace game
