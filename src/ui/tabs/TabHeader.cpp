/*
 * Switches a tab header between its two looks and keeps its group exclusive. The group is looked
 * up at start; before that, or without one, a header changes only itself.
 */
#include "src/ui/tabs/TabHeader.h"

#include "engine/core/GameObject.h"
#include "engine/serialize/Fields.h"
#include "engine/ui/Text.h"
#include "src/data/GameConfig.h"
#include "src/ui/tabs/TabController.h"

namespace game {

void TabHeader::fields(engine::Fields& f) {
  f("active", active)("listObjActive", listObjActive)("objInActive", objInActive)("text", text);
}

void TabHeader::start() { tabController = getComponentInParent<TabController>(); }

void TabHeader::setActive(bool value) {
  // The group calls back into this method with false, on this header too. That call skips this
  // branch, so the recursion stops there.
  if (value && !active)
    if (TabController* group = tabController.get()) group->DisableAllTab();
  active = value;
  for (size_t i = 0; i < listObjActive.size(); ++i)
    if (engine::GameObject* shown = listObjActive[i].get()) shown->setActive(active);
  if (engine::GameObject* hidden = objInActive.get()) hidden->setActive(!active);
  if (engine::Text* label = text.get())
    label->color = active ? GameConfig::mainColor : engine::Color::white();
}

}  // namespace game
