/*
 * Counts a number of seconds down on the real-time clock and writes the rounded-up rest to a text.
 * StartRun sets the state, update takes off the elapsed time once per updateInterval, and Hold and
 * Stop gate update through held_ and isRunning. The end callback comes from update, not from Stop.
 */
#include "src/gameplay/hud/TimeCountDown.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/serialize/Fields.h"
#include "engine/ui/Text.h"
#include "src/foundation/GameUtils.h"

namespace game {

void TimeCountDown::fields(engine::Fields& f) {
  f("text", text)("isTimeFormat", isTimeFormat)("prefixTxt", prefixTxt)("endTxt", endTxt)(
      "time", time)("isRunning", isRunning)("isUpdateText", isUpdateText)(
      "lastWholeSeconds", lastWholeSeconds)("updateInterval", updateInterval);
}

double TimeCountDown::now() const { return world().time().realtimeSinceStartup; }

void TimeCountDown::start() {
  if (!text) text = getComponent<engine::Text>();
  // A time set in the scene starts by itself; the cast drops its fraction, so 2.5 runs as 2.
  if (time > 0) StartRun(static_cast<int>(time), onEnd, onSecond);
}

void TimeCountDown::StartRun(int seconds, std::function<void(bool)> endCallback,
                             std::function<void(int)> secondCallback) {
  time = static_cast<float>(seconds);
  lastTickTime = now();
  isRunning = true;
  held_ = false;
  isUpdateText = true;
  ++runSerial_;
  RefreshText();
  onEnd = std::move(endCallback);
  onSecond = std::move(secondCallback);
  lastWholeSeconds = seconds;
}

void TimeCountDown::Stop() {
  isRunning = false;
  held_ = false;
}

void TimeCountDown::Hold(bool held) {
  if (held == held_) return;
  // Booking the part of the interval already elapsed keeps it from being lost when lastTickTime
  // moves.
  held_ = held;
  // From here the clock counts again, or from the release on.
  if (held && isRunning) time -= static_cast<float>(now() - lastTickTime);
  lastTickTime = now();
}

void TimeCountDown::setText(const std::string& value) {
  if (text) text->setText(value);
}

void TimeCountDown::setUpdateTextFlag(bool value) { isUpdateText = value; }

int TimeCountDown::GetTime() const { return static_cast<int>(time); }

void TimeCountDown::update() {
  if (!isRunning || held_) return;
  // The test is strict and runs before the subtraction. From 3 with interval 1, ticks may leave
  // 1.99, 0.98 and -0.03: onSecond gets 2, 1 and 0, and onEnd follows on the next update.
  if (time < 0) {
    isRunning = false;
    const unsigned serial = runSerial_;
    if (onEnd) {
      // Held by copy: the callback may replace onEnd when it starts a new run.
      auto callback = onEnd;
      callback(true);
    }
    // A changed serial means the callback began a new run, whose time and text this frame must
    // leave alone.
    if (serial == runSerial_) return;
  }
  const double current = now();
  if (current < lastTickTime + updateInterval) return;
  time -= static_cast<float>(current - lastTickTime);
  const int whole = static_cast<int>(std::ceil(time));
  if (whole < lastWholeSeconds) {
    lastWholeSeconds = whole;
    if (onSecond) onSecond(whole);
  }
  RefreshText();
  lastTickTime = current;
}

void TimeCountDown::RefreshText() {
  if (!isUpdateText || !text) return;
  // The last interval can overshoot below zero; the count never shows a negative number.
  const int count = std::max(0, static_cast<int>(std::ceil(time)));
  text->setText(prefixTxt +
                (isTimeFormat ? GameUtils::FormatDuration(count) : std::to_string(count)) + endTxt);
}

}  // namespace game
