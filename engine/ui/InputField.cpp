/*
 * Edits one line of UTF-8 text from the frame's typed input while the field has focus. onSelect()
 * gives focus and starts SDL text input, update() applies typing, Backspace and Enter, and
 * onDeselect() ends the edit. Edits and setText() go through changed(), which updates the view
 * before listeners and scene calls hear of the new text.
 */
#include "engine/ui/InputField.h"

#include <SDL.h>

#include "engine/input/Input.h"
#include "engine/serialize/Fields.h"
#include "engine/ui/EventSystem.h"

namespace engine {

namespace {
bool isContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }
}  // namespace

size_t utf8Length(std::string_view text) {
  size_t n = 0;
  for (char c : text) n += isContinuation(c) ? 0 : 1;
  return n;
}

void utf8PopBack(std::string& text) {
  while (!text.empty() && isContinuation(text.back())) text.pop_back();
  if (!text.empty()) text.pop_back();
}

// The cut falls on the first lead byte past the count, so the last character keeps its
// continuation bytes: for the bytes 61 C3 A9 and a count of 1 it returns just 61. The result
// points into the caller's text.
std::string_view utf8Prefix(std::string_view text, size_t count) {
  size_t seen = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (isContinuation(text[i])) continue;
    if (seen == count) return text.substr(0, i);
    ++seen;
  }
  return text;
}

void InputField::fields(Fields& f) {
  Selectable::fields(f);
  f("text", text_)("characterLimit", characterLimit)("textComponent", textComponent);
  f("placeholder", placeholder)("onValueChanged", onValueChangedCalls);
  f("onEndEdit", onEndEditCalls);
}

void InputField::setText(const std::string& value) {
  std::string_view limited = value;
  if (characterLimit > 0) limited = utf8Prefix(value, static_cast<size_t>(characterLimit));
  if (limited == text_) return;
  text_.assign(limited);
  changed();
}

void InputField::setTextWithoutNotify(const std::string& value) {
  text_ = value;
  refreshView();
}

void InputField::changed() {
  refreshView();
  // A listener may destroy this field, so the scene calls run only if the reference still holds.
  Ref<InputField> alive(this);
  onValueChanged.raise(text_);
  if (alive) UiActions::of(world()).invokeAll(onValueChangedCalls, UiArg::of(text_));
}

void InputField::refreshView() {
  if (Text* t = textComponent.get()) t->text = text_;
  if (Graphic* p = placeholder.get()) p->setEnabled(text_.empty());
}

void InputField::onSelect() {
  if (!isInteractable()) return;
  focused_ = true;
  if (SDL_WasInit(SDL_INIT_VIDEO) != 0) SDL_StartTextInput();
}

void InputField::onDeselect() {
  // Without focus there is no edit to end, so a second call reports nothing.
  if (!focused_) return;
  focused_ = false;
  if (SDL_WasInit(SDL_INIT_VIDEO) != 0) SDL_StopTextInput();
  Ref<InputField> alive(this);
  onEndEdit.raise(text_);
  if (alive) UiActions::of(world()).invokeAll(onEndEditCalls, UiArg::of(text_));
}

void InputField::update() {
  if (!focused_) return;
  const Input& input = Input::of(world());
  bool edited = false;
  if (!input.inputString().empty()) {
    size_t room = SIZE_MAX;
    if (characterLimit > 0) {
      size_t have = utf8Length(text_);
      // With a limit of 10 and 8 characters present, room is 2 and further typed characters are
      // dropped.
      room = have >= static_cast<size_t>(characterLimit) ? 0 : characterLimit - have;
    }
    std::string_view typed = utf8Prefix(input.inputString(), room);
    if (!typed.empty()) {
      text_.append(typed);
      edited = true;
    }
  }
  if (input.getKeyDown(SDLK_BACKSPACE) && !text_.empty()) {
    utf8PopBack(text_);
    edited = true;
  }
  if (edited) changed();
  if (input.getKeyDown(SDLK_RETURN) || input.getKeyDown(SDLK_KP_ENTER)) {
    auto& events = EventSystem::of(world());
    if (events.currentSelected() == &gameObject())
      events.setSelected(nullptr);
    else
      onDeselect();
  }
}

}  // namespace engine
