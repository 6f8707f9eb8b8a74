#pragma once

#include <deque>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class InputField;
class Text;
class World;
}  // namespace engine

namespace game {

// The developer console in the window: the backquote key shows or hides a panel with a command
// line and the last lines of output. Only made when the game runs with the console switched on.
class ConsoleOverlay : public engine::Component {
 public:
  static constexpr const char* kTemplate = "devtools/ConsoleOverlay";

  engine::Ref<engine::GameObject> panel;
  engine::Ref<engine::InputField> input;
  engine::Ref<engine::Text> output;
  int maxLines = 10;

  void awake() override;
  void update() override;
  void onDestroy() override;
  void fields(engine::Fields& f) override;

  bool isOpen() const;
  void setOpen(bool open);
  // Runs one typed line and shows it with what it logged.
  void Submit(const std::string& line);

 private:
  void onEndEdit(const std::string& text);
  void show(const std::string& line);

  std::deque<std::string> lines_;
  bool subscribed_ = false;
};

// Puts a persistent console overlay into the world; null (logged) when its template is missing.
ConsoleOverlay* installConsoleOverlay(engine::World& world);

}  // namespace game
