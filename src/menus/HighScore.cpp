/*
 * Fills a score label from the stored high score of its id, at start and again whenever
 * RefreshInfo is called with a new id.
 */
#include "src/menus/HighScore.h"

#include "engine/core/GameObject.h"
#include "engine/serialize/Fields.h"
#include "engine/ui/Text.h"
#include "src/data/GameStatic.h"
#include "src/foundation/StringUtils.h"

namespace game {

void HighScore::fields(engine::Fields& f) { f("id", id); }

void HighScore::start() { RefreshInfo(id); }

void HighScore::RefreshInfo(const std::string& newId) {
  id = newId;
  const int score = GameStatic::getHighScore(id);
  engine::Text* text = nullptr;
  for (engine::Transform* child : transform().children())
    if ((text = child->gameObject().getComponentInChildren<engine::Text>(true)) != nullptr) break;
  if (text == nullptr) text = getComponent<engine::Text>();
  // In place, so a row rebinding to another song keeps the label's buffer.
  if (text != nullptr) text->text.assign("Highscore: ").append(StringUtils::getNumberDot(score));
  // The text is written even for a score of 0, which hides the object; a later call with a
  // positive score shows it again.
  gameObject().setActive(score > 0);
}

}  // namespace game
