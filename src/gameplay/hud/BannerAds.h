#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

// A house-banner slot. This build has no banner list from the backend, so a slot never sets
// itself up and its visible root keeps the state the scene gave it; the slot only carries the
// settings that screens write (the result screen sets its id).
class BannerAds : public engine::Component {
 public:
  engine::Ref<engine::GameObject> gShow;
  std::string id;
  std::string url;
  engine::Ref<engine::Image> image;
  engine::Ref<engine::Image> imageBg;
  engine::Ref<engine::Text> text;
  bool isLoadFromServer = false;
  bool isBannerSetUp = false;

  void fields(engine::Fields& f) override;
};

}  // namespace game
