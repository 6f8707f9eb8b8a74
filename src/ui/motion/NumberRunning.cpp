#include "src/ui/motion/NumberRunning.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/serialize/Fields.h"
#include "engine/ui/Text.h"
#include "src/foundation/GameUtils.h"

namespace game {

void NumberRunning::fields(engine::Fields& f) {
  f("text", text)("numFrom", numFrom)("numTo", numTo)("prefix", prefix)("suffix", suffix);
  f("timeRun", timeRun)("isDotFormat", isDotFormat);
}

void NumberRunning::awake() {
  if (!text) text = getComponent<engine::Text>();
}

void NumberRunning::startRun(double from, double to, float time, std::function<void()> done) {
  numFrom = from;
  numTo = to;
  float frame = this->time().deltaTime;
  if (!(frame > 0)) frame = 1.0f / static_cast<float>(std::max(1, this->time().targetFrameRate));
  const double perFrame = (to - from) / (static_cast<double>(time) / frame);
  // Converting an infinite, NaN or out-of-range value to int is undefined: such a run (time 0,
  // a tiny time, a huge range) ends on its first update instead.
  constexpr double kLimit = std::numeric_limits<std::int32_t>::max();
  finishNow_ = !(time > 0) || !std::isfinite(perFrame) || std::fabs(perFrame) >= kLimit;
  step = finishNow_ ? 0 : static_cast<std::int32_t>(std::trunc(perFrame));
  if (step == 0 && from < to) step = 1;
  if (step == 0 && from > to) step = -1;
  isRunning = true;
  onDone = std::move(done);
}

void NumberRunning::update() {
  if (!isRunning) return;
  const bool up = step >= 1 && numFrom < numTo - step;
  const bool down = step <= 0 && numFrom > numTo - step;
  if (!finishNow_ && (up || down)) {
    numFrom += step;
  } else {
    numFrom = numTo;
    isRunning = false;
    finishNow_ = false;
    engine::Ref<NumberRunning> alive(this);
    if (onDone) {
      const std::function<void()> done = onDone;  // it may start the next run
      done();
    }
    if (!alive) return;
  }
  setText(prefix + FormatNumber(numFrom) + suffix);
}

void NumberRunning::setText(const std::string& value) {
  if (!text) text = getComponent<engine::Text>();
  if (engine::Text* shown = text.get()) shown->setText(value);
}

std::string NumberRunning::FormatNumber(double value) const {
  if (isDotFormat) return GameUtils::FormatThousands(value);
  // The shortest text that reads back as the same number: "1000", "12.5".
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

}  // namespace game
