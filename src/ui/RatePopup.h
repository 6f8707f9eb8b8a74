#pragma once

#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "src/ui/Popup.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

// Asks whether the player likes the game and, if so, to rate it on the store page.
class RatePopup : public Popup {
 public:
  static inline const std::string enjoy =
      "Bạn yêu quí có thích trò chơi này hay cần thêm bài hát không?";
  static inline const std::string like = "Hãy bình luận trên trang ứng dụng giúp mình nhé?";
  static inline const std::string dont_like = "Méo thích thì thôi :))";

  engine::Ref<engine::Text> status;
  engine::Ref<engine::Button> btnYes;
  engine::Ref<engine::Button> btnNo;

  // One time in three, until the player has rated: the question.
  void RandomShow();
  void ShowLikeQuestion();
  void ShowLike();
  void showUnlike();
  void RateNow();
  void NotRate();
  void RemindLater();

  void start() override;
  void fields(engine::Fields& f) override;

 private:
  using Action = void (RatePopup::*)();
  void setStep(const char* yesLabel, const char* noLabel, const std::string& question, Action yes,
               Action no);
};

}  // namespace game
