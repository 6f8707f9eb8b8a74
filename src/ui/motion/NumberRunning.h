#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

// Counts a number shown in a text from one value to another, one fixed step per frame, then
// shows the target and runs the completion once.
class NumberRunning : public engine::Component {
 public:
  engine::Ref<engine::Text> text;  // the one on its object when not set
  double numFrom = 0;
  double numTo = 0;
  std::string prefix;
  std::string suffix;
  float timeRun = 0;  // not used
  bool isDotFormat = false;
  std::function<void()> onDone;
  std::int32_t step = 0;
  bool isRunning = false;

  void fields(engine::Fields& f) override;
  void awake() override;
  void update() override;

  // Steps so that the count takes about `time` seconds at the current frame length. A time of
  // 0 or less, or a step too large for an int, ends the run on its first update.
  void startRun(double from, double to, float time, std::function<void()> done = {});
  void setPrefix(const std::string& value) { prefix = value; }
  void setSuffic(const std::string& value) { suffix = value; }
  void setText(const std::string& value);

 private:
  std::string FormatNumber(double value) const;
  bool finishNow_ = false;
};

}  // namespace game
