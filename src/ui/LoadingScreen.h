#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
class Text;
class SceneLoadOperation;
}  // namespace engine

namespace game {

// The first screen of the application: it loads "Main" and shows a fill bar and the
// percentage; when loading is slow, a hint to switch the network on with a countdown.
class LoadingScreen : public engine::Component {
 public:
  static constexpr const char* kFirstScene = "Main";
  static constexpr const char* kNetworkHint = "Bật mạng để tải bài hát mới...";

  engine::Ref<engine::Image> fill;
  engine::Ref<engine::Text> percentText;
  float minFillWidth = 76.86f;
  float maxFillWidth = 634.32f;
  float elapsed = 0;

  // The fill width and the text for a progress `p` (0..1) at `elapsed`; the frame's step.
  void Show(float p);

  void start() override;
  void update() override;
  void fields(engine::Fields& f) override;

 private:
  std::shared_ptr<engine::SceneLoadOperation> loadOperation;
};

// The text at progress `p` after `elapsed` seconds: the whole percent, or past 5 s above half
// the hint with the seconds left until the loading timeout (`timeoutMs`), never below 0.
std::string LoadingScreenText(float p, float elapsed, int timeoutMs);

}  // namespace game
