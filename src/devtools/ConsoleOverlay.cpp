/*
 * Provides an in-game console that the backquote key opens and closes. A line entered in the input
 * field reaches `onEndEdit`, which cleans it and passes it to `Submit`; that runs it through the
 * console service and gathers what was logged meanwhile. `show` keeps the latest lines and
 * rebuilds the output text from them. `installConsoleOverlay` creates the object from its
 * template, keeps it across scene changes and starts it closed.
 */
#include "src/devtools/ConsoleOverlay.h"

#include <SDL2/SDL_keycode.h>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/runtime/Services.h"
#include "engine/serialize/Fields.h"
#include "engine/serialize/Template.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace game {

namespace {

// Strips both ends only: "` god mode " becomes "god mode", with the inner space kept. Text made up
// of nothing but these characters becomes empty.
std::string trimmed(std::string text) {
  // The key that opens the console may land in the field in the same frame.
  const auto keep = [](char c) { return c != '`' && c != ' ' && c != '\t' && c != '\r'; };
  while (!text.empty() && !keep(text.back())) text.pop_back();
  size_t start = 0;
  while (start < text.size() && !keep(text[start])) ++start;
  return text.substr(start);
}

}  // namespace

void ConsoleOverlay::fields(engine::Fields& f) {
  f("panel", panel)("input", input)("output", output)("maxLines", maxLines);
}

void ConsoleOverlay::awake() {
  if (engine::InputField* field = input.get()) {
    field->onEndEdit.add([this](const std::string& text) { onEndEdit(text); }, this);
    subscribed_ = true;
  }
}

void ConsoleOverlay::onDestroy() {
  if (subscribed_)
    if (engine::InputField* field = input.get()) field->onEndEdit.remove(this);
}

bool ConsoleOverlay::isOpen() const { return panel && panel->activeSelf(); }

void ConsoleOverlay::setOpen(bool open) {
  if (!panel) return;
  // Switched before the selection changes, so that if losing the selection ends the edit,
  // `onEndEdit` already finds the console closed and does not run the half-typed line.
  panel->setActive(open);
  auto& events = engine::EventSystem::of(world());
  // Closing clears the selection, so that typing no longer goes to the hidden field.
  events.setSelected(open && input ? &input->gameObject() : nullptr);
}

void ConsoleOverlay::update() {
  if (engine::Input::of(world()).getKeyDown(SDLK_BACKQUOTE)) setOpen(!isOpen());
}

void ConsoleOverlay::onEndEdit(const std::string& text) {
  if (!isOpen()) return;
  const std::string line = trimmed(text);
  // Emptied without notifying, so that the reset is not taken for input, and before the command
  // runs, so that the field is clear whatever the command does.
  if (engine::InputField* field = input.get()) field->setTextWithoutNotify("");
  // The command may itself close the console, which is why `isOpen` is asked again before the
  // field is selected.
  if (!line.empty()) Submit(line);
  // Keep typing: the edit ended on Enter, the console stays open.
  if (isOpen() && input) engine::EventSystem::of(world()).setSelected(&input->gameObject());
}

void ConsoleOverlay::Submit(const std::string& line) {
  show("> " + line);
  std::vector<std::string> said;
  {
    // A command's reply is whatever it logs, so the capture has to surround `execute`. The block
    // ends it before the lines are shown, and `said` carries them out.
    engine::LogCapture capture(spdlog::level::info);
    engine::Services::of(world()).console.execute(line);
    said = capture.lines();
  }
  for (const auto& text : said) show(text);
}

void ConsoleOverlay::show(const std::string& line) {
  // With `maxLines` at 3, a fourth line pushes out the first. Zero or a negative value still keeps
  // one line, the newest.
  lines_.push_back(line);
  while (static_cast<int>(lines_.size()) > std::max(1, maxLines)) lines_.pop_front();
  // Without an output view the lines are still kept, and the next call that finds one shows them
  // all.
  if (engine::Text* view = output.get()) {
    std::string all;
    for (const auto& text : lines_) {
      if (!all.empty()) all += '\n';
      all += text;
    }
    view->text = all;
  }
}

ConsoleOverlay* installConsoleOverlay(engine::World& world) {
  auto* services = world.findSystem<engine::Services>();
  auto asset =
      services ? services->resources->load<engine::Template>(ConsoleOverlay::kTemplate) : nullptr;
  engine::GameObject* object = asset ? asset->instantiate(world) : nullptr;
  ConsoleOverlay* overlay = object ? object->getComponent<ConsoleOverlay>() : nullptr;
  if (overlay == nullptr) {
    engine::logError("No console overlay: template {} is missing or broken",
                     ConsoleOverlay::kTemplate);
    // A template that lacks the overlay component leaves an instance behind, which is removed
    // before giving up.
    if (object != nullptr) world.destroy(object);
    return nullptr;
  }
  world.dontDestroyOnLoad(object);
  // Whatever state the template was saved in, the console starts hidden. This also clears the
  // current selection if the overlay has a panel.
  overlay->setOpen(false);
  return overlay;
}

}  // namespace game
