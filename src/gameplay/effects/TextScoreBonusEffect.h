#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Text.h"
#include "src/gameplay/ScoreJudgement.h"

namespace game {

// The stage's judgement word with the combo text under it.
class TextScoreBonusEffect : public engine::Component {
 public:
  engine::Color colorEffectBad = engine::Color::white();
  engine::Color colorEffectCool = engine::Color::white();
  engine::Color colorEffectGood = engine::Color::white();
  engine::Color colorEffectPerfect = engine::Color::white();
  engine::Ref<engine::GameObject> gTextBad;
  engine::Ref<engine::GameObject> gTextCool;
  engine::Ref<engine::GameObject> gTextGood;
  engine::Ref<engine::GameObject> gTextPerfect;
  engine::Ref<engine::Text> mainText;

  void fields(engine::Fields& f) override;
  void update() override;

  void PlayEffectByState(ScoreJudgement judgement, const std::string& text);
  void PlayTextEffect(ScoreJudgement word, const std::string& text, engine::Color color);

 private:
  engine::GameObject* WordFor(ScoreJudgement judgement) const;

  // The word's animation: grow 0.1 s, hold 0.5 s, fade 0.4 s, then hide the word. Run by hand
  // rather than by tweens so that a judgement allocates nothing.
  bool animating_ = false;
  float elapsed_ = 0;
  float startAlpha_ = 1;
  ScoreJudgement shownWord_ = ScoreJudgement::BAD;
};

}  // namespace game
