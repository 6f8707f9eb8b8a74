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
  if (text != nullptr) text->setText("Highscore: " + StringUtils::getNumberDot(score));
  gameObject().setActive(score > 0);
}

}  // namespace game
