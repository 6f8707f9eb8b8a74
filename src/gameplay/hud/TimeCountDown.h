#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
}

namespace game {

// A countdown text on real time (a paused game clock does not hold it), with an end callback
// that runs once per run and a callback for each new whole second.
class TimeCountDown : public engine::Component {
 public:
  engine::Ref<engine::Text> text;
  bool isTimeFormat = false;
  std::string prefixTxt;
  std::string endTxt;
  float time = 0;
  bool isRunning = false;
  bool isUpdateText = false;
  int lastWholeSeconds = 0;
  std::function<void(bool)> onEnd;
  std::function<void(int)> onSecond;
  float updateInterval = 1;
  // Seconds of real time since start-up; kept in double so long sessions keep their precision.
  double lastTickTime = 0;

  void fields(engine::Fields& f) override;
  void start() override;
  void update() override;

  void StartRun(int seconds, std::function<void(bool)> onEnd, std::function<void(int)> onSecond);
  void Stop();
  // A held countdown keeps its time: the real time while it is held does not count.
  void Hold(bool held);
  bool isHeld() const { return held_; }
  void setText(const std::string& value);
  void setUpdateTextFlag(bool value);
  int GetTime() const;

 private:
  void RefreshText();
  bool held_ = false;
  double now() const;
  // A restart from inside onEnd bumps this, so the ending frame can tell.
  unsigned runSerial_ = 0;
};

}  // namespace game
