/*
 * Shows the tap bursts and moves the lane receptors. addTouchEffect takes a burst from the pool,
 * or creates one, and queues it in pendingEffects_ with its release time; ReleaseDueTouchEffects
 * later hands the due ones back for reuse. A tap dips its receptor and lets it rise again, while a
 * hold keeps it down from StartLoopTouchAnim until StopLoopTouchAnime.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/haptics/Haptics.h"
#include "engine/tween/TweenSystem.h"
#include "src/gameplay/effects/TouchEffect.h"
#include "src/gameplay/session/GameController.h"
#include "src/ui/motion/ImageAnimate.h"

namespace game {

namespace {

constexpr float kReceptorDip = -0.18f;
constexpr float kReceptorSeconds = 0.1f;
constexpr double kDefaultEffectSeconds = 1.0;

ImageAnimate* receptor(const std::vector<engine::Ref<ImageAnimate>>& list, int lane) {
  if (lane < 0 || static_cast<size_t>(lane) >= list.size()) return nullptr;
  return list[static_cast<size_t>(lane)].get();
}

}  // namespace

void GameController::addTouchEffect(engine::Vector3 position, int index) {
  engine::GameObject* effect = touchEffectPool.Take();
  if (effect == nullptr) {
    // The stage's own effect comes before the scene's template; with neither, the hit shows no
    // burst.
    const auto& source = mapData && mapData->tapEffect ? mapData->tapEffect : touchEffectTemplate;
    if (!source) return;
    effect = source->instantiate(world());
    if (effect == nullptr) return;
    touchEffectPool.AddInUse(effect);
  }
  effect->transform().localPosition = position;
  TouchEffect* burst = effect->getComponent<TouchEffect>();
  if (burst != nullptr) burst->Play(index);
  // Released by the frame loop after `time` seconds, without a routine per hit. A stage effect
  // without a TouchEffect goes back after the default second, so the pool does not grow by one
  // object per hit.
  const double seconds = burst != nullptr ? burst->time : kDefaultEffectSeconds;
  pendingEffects_.push_back({effect, time().time + seconds});
}

void GameController::ReleaseDueTouchEffects() {
  if (pendingEffects_.empty()) return;
  const double now = time().time;
  // Compacts the list in place, keeping its order. With release times 3, 9, 4, 8 and now at 5, the
  // entries 9 and 8 move to slots 0 and 1 and the list shrinks to 2.
  size_t kept = 0;
  for (size_t i = 0; i < pendingEffects_.size(); ++i) {
    PendingEffect& entry = pendingEffects_[i];
    if (entry.releaseAt <= now) {
      // An effect destroyed in the meantime has nothing to give back; its entry is still dropped.
      if (entry.object) touchEffectPool.Release(entry.object.get());
      continue;
    }
    if (kept != i) pendingEffects_[kept] = std::move(entry);
    ++kept;
  }
  pendingEffects_.resize(kept);
}

void GameController::PlayTouchAnim(int lane) {
  ImageAnimate* anim = receptor(listTouchEffect, lane);
  if (anim == nullptr) return;
  anim->isLoop = false;
  anim->Play();
  auto& tweens = world().system<engine::TweenSystem>();
  engine::Transform* t = &anim->transform();
  // The rise is chained to the end of the dip, so the whole movement takes 0.2 seconds.
  tweens.localMoveY(*t, kReceptorDip, kReceptorSeconds).onComplete([t, &tweens] {
    tweens.localMoveY(*t, 0, kReceptorSeconds);
  });
}

void GameController::StartLoopTouchAnim(int lane) {
  ImageAnimate* anim = receptor(listTouchEffect, lane);
  if (anim != nullptr) {
    anim->isLoop = true;
    anim->Play();
    world().system<engine::TweenSystem>().localMoveY(anim->transform(), kReceptorDip,
                                                     kReceptorSeconds);
  }
  // Outside the receptor check, so a hold on a lane without a receptor still vibrates;
  // StopLoopTouchAnime ends the vibration the same way.
  engine::Haptics::of(world()).playContinuous(0.05f, 0.1f, 5.0f);
}

void GameController::StopLoopTouchAnime(int lane) {
  if (ImageAnimate* anim = receptor(listTouchEffect, lane)) {
    anim->Stop();
    world().system<engine::TweenSystem>().localMoveY(anim->transform(), 0, kReceptorSeconds);
  }
  engine::Haptics::of(world()).stopContinuous();
}

}  // namespace game
