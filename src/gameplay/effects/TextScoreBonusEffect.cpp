/*
 * Shows one of four word objects with a coloured label and animates the label over one second.
 * PlayEffectByState picks the colour, PlayTextEffect sets the starting state, and update works out
 * scale and alpha from the elapsed time until it hides the word. A new call simply overwrites that
 * state, so at most one animation runs.
 */
#include "src/gameplay/effects/TextScoreBonusEffect.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/serialize/Fields.h"
#include "engine/tween/Ease.h"

namespace game {

namespace {

constexpr float kStartScale = 0.5f;
constexpr float kGrowSeconds = 0.1f;
constexpr float kHoldSeconds = 0.5f;
constexpr float kFadeSeconds = 0.4f;

}  // namespace

void TextScoreBonusEffect::fields(engine::Fields& f) {
  f("colorEffectBad", colorEffectBad)("colorEffectCool", colorEffectCool);
  f("colorEffectGood", colorEffectGood)("colorEffectPerfect", colorEffectPerfect);
  f("gTextBad", gTextBad)("gTextCool", gTextCool)("gTextGood", gTextGood);
  f("gTextPerfect", gTextPerfect)("mainText", mainText);
}

// Null for an unassigned word or a value outside the enum; callers test for it.
engine::GameObject* TextScoreBonusEffect::WordFor(ScoreJudgement judgement) const {
  switch (judgement) {
    case ScoreJudgement::PERFECT:
      return gTextPerfect.get();
    case ScoreJudgement::GOOD:
      return gTextGood.get();
    case ScoreJudgement::COOL:
      return gTextCool.get();
    case ScoreJudgement::BAD:
      return gTextBad.get();
  }
  return nullptr;
}

void TextScoreBonusEffect::PlayEffectByState(ScoreJudgement judgement, const std::string& text) {
  switch (judgement) {
    case ScoreJudgement::PERFECT:
      PlayTextEffect(judgement, text, colorEffectPerfect);
      return;
    case ScoreJudgement::GOOD:
      PlayTextEffect(judgement, text, colorEffectGood);
      return;
    case ScoreJudgement::COOL:
      PlayTextEffect(judgement, text, colorEffectCool);
      return;
    case ScoreJudgement::BAD:
      PlayTextEffect(judgement, text, colorEffectBad);
      return;
  }
}

void TextScoreBonusEffect::PlayTextEffect(ScoreJudgement word, const std::string& text,
                                          engine::Color color) {
  // All four are hidden first, because the word of an interrupted animation is still active.
  for (auto* each : {gTextBad.get(), gTextCool.get(), gTextGood.get(), gTextPerfect.get()})
    if (each != nullptr) each->setActive(false);
  if (engine::GameObject* shown = WordFor(word)) shown->setActive(true);
  engine::Text* label = mainText.get();
  if (label == nullptr) return;
  label->text = text;
  label->color = color;
  // A new judgement restarts the animation, so the old one can no longer hide the new word.
  label->transform().localScale = {kStartScale, kStartScale, 0};
  animating_ = true;
  elapsed_ = 0;
  // The fade multiplies this alpha, so a half transparent colour fades from 0.5 and does not jump
  // to 1.
  startAlpha_ = color.a;
  shownWord_ = word;
}

void TextScoreBonusEffect::update() {
  if (!animating_) return;
  engine::Text* label = mainText.get();
  if (label == nullptr) {
    animating_ = false;
    return;
  }
  elapsed_ += time().deltaTime;
  // Capped at 1, so the scale stays at full size after growing. At 0.05 s grow is 0.5, OutQuad
  // makes it 0.75 and the scale is 0.875.
  const float grow = std::min(elapsed_ / kGrowSeconds, 1.0f);
  const float eased = engine::ease(engine::Ease::OutQuad, grow);
  const float scale = kStartScale + (1.0f - kStartScale) * eased;
  label->transform().localScale = {scale, scale, eased};
  const float fadeStart = kGrowSeconds + kHoldSeconds;
  if (elapsed_ > fadeStart) {
    // At 0.8 s the fade is halfway, eased to 0.75, which leaves a quarter of the starting alpha.
    const float fade = std::min((elapsed_ - fadeStart) / kFadeSeconds, 1.0f);
    label->color.a = startAlpha_ * (1.0f - engine::ease(engine::Ease::OutQuad, fade));
  }
  // Tested after the fade, so even one long frame leaves the label at alpha 0 before the word
  // goes. The label object itself stays active.
  if (elapsed_ >= fadeStart + kFadeSeconds) {
    animating_ = false;
    if (engine::GameObject* shown = WordFor(shownWord_)) shown->setActive(false);
  }
}

}  // namespace game
