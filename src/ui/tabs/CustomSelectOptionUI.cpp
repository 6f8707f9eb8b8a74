/*
 * Keeps one object of a list active and moves that choice by button or by code. On start it counts
 * the options, wires the buttons and selects index 0. A step changes the index first, then
 * refreshes arrows and options, and raises its callbacks last, so a listener finds the stepper
 * already up to date.
 */
#include "src/ui/tabs/CustomSelectOptionUI.h"

#include "engine/core/GameObject.h"
#include "engine/serialize/Fields.h"
#include "engine/ui/Button.h"

namespace game {

void CustomSelectOptionUI::fields(engine::Fields& f) {
  f("isCircleLoop", isCircleLoop)("optionObjs", optionObjs)("btnNext", btnNext);
  f("btnPrevious", btnPrevious)("btnSelection", btnSelection);
  f("onNextAction", onNextActionCalls)("onPreviousAction", onPreviousActionCalls);
}

void CustomSelectOptionUI::bind(engine::Button* button, void (CustomSelectOptionUI::*step)()) {
  if (button == nullptr) return;
  // Whatever was bound before is dropped, so one press makes one step, even if two of the fields
  // name the same button.
  button->onClick.clear();
  button->onClickCalls.clear();
  // The button may outlive the stepper: the handler checks it is still there.
  button->onClick.add(
      [self = engine::Ref<CustomSelectOptionUI>(this), step] {
        if (CustomSelectOptionUI* stepper = self.get()) (stepper->*step)();
      },
      this);
}

void CustomSelectOptionUI::start() {
  optionCount = static_cast<std::int32_t>(optionObjs.size());
  bind(btnNext.get(), &CustomSelectOptionUI::SelectNext);
  bind(btnPrevious.get(), &CustomSelectOptionUI::SelectPrevious);
  bind(btnSelection.get(), &CustomSelectOptionUI::SelectNext);
  // The index is still -1 here, so 0 counts as a change and is shown. With no options the range
  // check refuses 0.
  SetCurrentSelection(0);
}

void CustomSelectOptionUI::SelectNext() {
  if (!isCircleLoop && currentIndex >= optionCount - 1) return;
  // With three options, 2 + 1 equals the count and wraps to 0.
  currentIndex = currentIndex + 1 == optionCount ? 0 : currentIndex + 1;
  UpdateArrowButtons();
  ShowCurrentOption();
  raise(onNextAction, onNextActionCalls);
}

void CustomSelectOptionUI::SelectPrevious() {
  if (!isCircleLoop && currentIndex <= 0) return;
  currentIndex -= 1;
  // With three options, stepping back from 0 gives -1 and lands on 2.
  if (currentIndex < 0) currentIndex = optionCount - 1;
  UpdateArrowButtons();
  ShowCurrentOption();
  raise(onPreviousAction, onPreviousActionCalls);
}

void CustomSelectOptionUI::SetCurrentSelection(std::int32_t index) {
  if (index < 0 || index == currentIndex || index >= optionCount) return;
  currentIndex = index;
  ShowCurrentOption();
  UpdateArrowButtons();
}

void CustomSelectOptionUI::ShowCurrentOption() {
  // The count dates from start, so the list's present size is checked as well.
  for (std::int32_t i = 0; i < optionCount && i < static_cast<std::int32_t>(optionObjs.size()); ++i)
    if (engine::GameObject* option = optionObjs[static_cast<size_t>(i)].get())
      option->setActive(i == currentIndex);
}

void CustomSelectOptionUI::UpdateArrowButtons() {
  if (isCircleLoop) return;
  if (engine::Button* next = btnNext.get())
    next->gameObject().setActive(currentIndex < optionCount - 1);
  if (engine::Button* previous = btnPrevious.get())
    previous->gameObject().setActive(currentIndex > 0);
}

void CustomSelectOptionUI::raise(std::function<void(std::int32_t)> callback,
                                 const std::vector<engine::UiCall>& calls) {
  // A callback may move the selection or destroy this object. The index is copied so both kinds of
  // listener get the same one, and `alive` is tested before `calls`, which refers to a member.
  const std::int32_t index = currentIndex;
  engine::Ref<CustomSelectOptionUI> alive(this);
  if (callback) callback(index);
  if (alive && !calls.empty())
    engine::UiActions::of(world()).invokeAll(calls, engine::UiArg::of(static_cast<float>(index)));
}

}  // namespace game
