#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiCall.h"

namespace engine {

// A one-line UTF-8 text entry. A press focuses it; while focused it takes the typed text of the
// frame, Backspace removes the last character (not the last byte), Enter ends the edit. Losing
// focus ends the edit too. `textComponent` shows the text, `placeholder` shows while it is empty.
class InputField : public Selectable {
 public:
  int characterLimit = 0;  // characters, 0 for none
  Ref<Text> textComponent;
  Ref<Graphic> placeholder;
  Event<const std::string&> onValueChanged;
  Event<const std::string&> onEndEdit;
  std::vector<UiCall> onValueChangedCalls;
  std::vector<UiCall> onEndEditCalls;

  void fields(Fields& f) override;
  void onEnable() override { refreshView(); }
  void update() override;
  void onSelect() override;
  void onDeselect() override;

  const std::string& text() const { return text_; }
  void setText(const std::string& value);
  void setTextWithoutNotify(const std::string& value);
  bool isFocused() const { return focused_; }

 private:
  void changed();
  void refreshView();
  std::string text_;
  bool focused_ = false;
};

// Characters (code points) of UTF-8 text; stray continuation bytes count as none.
size_t utf8Length(std::string_view text);
// Drops the last code point.
void utf8PopBack(std::string& text);
// The first `count` code points.
std::string_view utf8Prefix(std::string_view text, size_t count);

}  // namespace engine
