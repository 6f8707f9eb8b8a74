/*
 * Describes a stage as data that other gameplay code reads directly, with the player and opponent
 * slots open to change during play. SwapCharacter is the only behaviour, and it keeps the slots,
 * scene positions and mirroring in step.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/video/VideoPlayer.h"
#include "engine/assets/TextAsset.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/serialize/Template.h"
#include "src/gameplay/stage/Character.h"
#include "src/gameplay/stage/NoteMappingData.h"

namespace game {

// A forward declaration is enough for the reference below; MapData.cpp includes the full type.
class TextScoreBonusEffect;

// The root of a stage template: its characters, animations, note templates, tap line, music,
// built-in charts and health rules.
class MapData : public engine::Component {
 public:
  // Can point to another character after SwapCharacter or an animation event, so read it again
  // instead of keeping a copy.
  engine::Ref<Character> myPlayer;
  engine::Ref<Character> opPlayer;
  // Takes no part in the side swap.
  engine::Ref<Character> girlFriendPlayer;
  engine::Ref<TextScoreBonusEffect> textScoreBonusEffect;
  std::vector<engine::Ref<engine::GameObject>> listStartAnimation;
  std::vector<engine::Ref<engine::GameObject>> listEndAnimation;
  std::vector<engine::Ref<engine::GameObject>> listLoseAnimation;
  std::vector<engine::Ref<engine::GameObject>> listTick;
  engine::Ref<engine::GameObject> tapArea;
  std::shared_ptr<engine::Template> shortNote;
  std::shared_ptr<engine::Template> longNote;
  std::shared_ptr<engine::Template> tapEffect;
  std::shared_ptr<engine::AudioClip> backgroundMusicStart;
  std::shared_ptr<engine::AudioClip> backgroundMusicEnd;
  std::shared_ptr<engine::AudioClip> musicInst;
  std::shared_ptr<engine::AudioClip> musicVoice;
  std::vector<std::shared_ptr<engine::TextAsset>> noteDatas;
  std::shared_ptr<NoteMappingData> noteMappingData;
  engine::Ref<engine::VideoPlayer> videoPlayer;
  float enemyDamage = 0;
  std::int32_t maxHealth = 0;
  bool isAllowChangeCharacter = true;
  // Controls both the exchange of places and the mirrored directions; when false, SwapCharacter
  // still exchanges the two references.
  bool isAllowSwapPosition = true;
  engine::Ref<engine::Animator> animCustomGameOver;

  void fields(engine::Fields& f) override;

  // Player and opponent change sides.
  void SwapCharacter();
  // Puts `first` where `second` stands and `second` where `first` stood.
  void SwapCharacter(Character& first, Character& second, bool useSelectionScale);
};

}  // namespace game
