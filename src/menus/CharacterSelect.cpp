#include "src/menus/CharacterSelect.h"

#include "engine/core/GameObject.h"
#include "engine/serialize/Fields.h"
#include "engine/ui/Button.h"

namespace game {

void CharacterSelect::fields(engine::Fields& f) { f("nextButton", nextButton); }

void CharacterSelect::awake() {
  if (nextButton) nextButton->onClick.add([this] { OnNextClicked(); }, this);
}

void CharacterSelect::onDestroy() {
  if (nextButton) nextButton->onClick.remove(this);
}

void CharacterSelect::Open() { gameObject().setActive(true); }

void CharacterSelect::Open(std::function<void()> next) {
  if (next) onNext = std::move(next);
  if (nextButton) nextButton->gameObject().setActive(true);
  Open();
}

void CharacterSelect::Close() { gameObject().setActive(false); }

// The panel stays: the caller's flow may end here (no ad), and a scene change closes it.
void CharacterSelect::OnNextClicked() {
  if (onNext) onNext();
}

}  // namespace game
