#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
struct Sprite;
}  // namespace engine

namespace game {

// Disc pictures of the song cards: an id fragment per picture, the first picture the fallback.
class SongDiscAvatar : public engine::Component {
 public:
  static inline engine::Ref<SongDiscAvatar> ins;

  std::vector<std::string> listId;
  std::vector<std::shared_ptr<engine::Sprite>> listAvatar;

  void awake() override;
  void fields(engine::Fields& f) override;

  // The picture of the first entry whose fragment the song id contains; entry 0 otherwise
  // (none when the table has no pictures).
  std::shared_ptr<engine::Sprite> getAvatar(const std::string& songId) const;
};

}  // namespace game
