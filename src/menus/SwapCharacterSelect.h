#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
}  // namespace engine

namespace game {

struct Song;

// The playable-side switch of a song row: side 1 is free, side 2 (singing the opponent's part)
// opens per song with one rewarded video, or from the start for the default ids.
class SwapCharacterSelect : public engine::Component {
 public:
  engine::Ref<engine::Image> char1Image;
  engine::Ref<engine::Image> char2Image;
  engine::Ref<engine::GameObject> gSelect1;
  engine::Ref<engine::GameObject> gSelect2;
  engine::Ref<engine::GameObject> gLockChar2;
  std::shared_ptr<Song> swapSong;
  bool isSwapCharacter = false;

  void fields(engine::Fields& f) override;

  void Init(std::shared_ptr<Song> song);
  void SelectChar1();
  void SelectChar2();
  void RefreshSwapLock();

 private:
  void OnSwapUnlockRewarded(const std::shared_ptr<Song>& unlocked);
};

}  // namespace game
