/*
 * Asks its questions on one pair of buttons: setStep swaps the text, labels and handlers, so Yes
 * and No mean something else at each step. Moving on to a later step goes through ReShow, which
 * takes the panel away and brings it back. The stored rated flag holds back RandomShow, not a
 * direct ShowLikeQuestion.
 */
#include "src/ui/RatePopup.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/runtime/Services.h"
#include "engine/serialize/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "src/data/GameConfig.h"
#include "src/data/PrefKeys.h"
#include "src/data/PrefsSystem.h"

namespace game {

namespace {

// A button's label: the first text on it or among its children.
engine::Text* labelOf(engine::Button& button) {
  if (auto* own = button.getComponent<engine::Text>()) return own;
  return button.getComponentInChildren<engine::Text>(true);
}

// A key not yet stored reads as 0, so a new player counts as not rated.
bool hasRated() { return Prefs::getInt(PrefKeys::rated, 0) == 1; }

}  // namespace

void RatePopup::fields(engine::Fields& f) {
  Popup::fields(f);
  f("status", status)("btnYes", btnYes)("btnNo", btnNo);
}

void RatePopup::start() {
  Popup::start();
  ShowLikeQuestion();
}

void RatePopup::RandomShow() {
  const bool rated = hasRated();
  engine::logInfo(" Is rate {}", rated ? "True" : "False");
  if (rated || world().random().range(0, 3) != 0) return;
  ShowLikeQuestion();
  showPopup();
}

void RatePopup::setStep(const char* yesLabel, const char* noLabel, const std::string& question,
                        Action yes, Action no) {
  if (status) status->setText(question);
  engine::Ref<RatePopup> self = this;
  // Capturing self by reference works because wire runs only inside setStep; the click handler
  // outlives the call and so copies self.
  auto wire = [&self](engine::Button* button, const char* label, Action action) {
    if (button == nullptr) return;
    if (engine::Text* text = labelOf(*button)) text->setText(label);
    // Only the popup's own earlier step goes: the button's click sound stays.
    button->onClick.remove(self.get());
    // The last argument tags the handler with this popup, which is what the remove above matches;
    // untagged, earlier steps would pile up and one click would run several.
    button->onClick.add(
        [self, action] {
          if (self) (self.get()->*action)();
        },
        self.get());
  };
  wire(btnYes.get(), yesLabel, yes);
  wire(btnNo.get(), noLabel, no);
}

void RatePopup::ShowLikeQuestion() {
  // No leads to NotRate here, not to showUnlike, which is a button action of its own.
  setStep("Có chứ <3", "Ghét vãi", enjoy, &RatePopup::ShowLike, &RatePopup::NotRate);
}

void RatePopup::ShowLike() {
  setStep("Ngay và luôn", "Biến !!!", like, &RatePopup::RateNow, &RatePopup::RemindLater);
  ReShow();
}

void RatePopup::showUnlike() {
  setStep("Ok, sure", "No, thanks", dont_like, &RatePopup::RateNow, &RatePopup::RemindLater);
  ReShow();
}

void RatePopup::RateNow() {
  hidePopup();
  if (auto* services = engine::Services::current(); services && services->links)
    services->links->openUrl(GameConfig::storeUrl);
  // Stored even when no link service opened the page: the flag records the press, not a rating
  // given.
  Prefs::setInt(PrefKeys::rated, 1);
}

void RatePopup::NotRate() { hidePopup(); }

void RatePopup::RemindLater() {
  hidePopup();
  if (world().scenes().activeSceneName() == "main" &&
      world().flags().platform == engine::RuntimePlatform::Android)
    world().requestQuit();
}

}  // namespace game
