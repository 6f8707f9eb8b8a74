#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace game {

class BoxBase;
class Dialog;
class GameController;

// The first story song as the tutorial: while the song plays it watches the notes near the
// tap line and holds the song with a prompt at four kinds of moment (a hand over a player note
// let past the line, a warning and a dialogue for the first opponent note, a hand and a
// dialogue for the first long note, a warning and a dialogue for the first wrong tap or miss).
// Tapping a note answers a prompt; closing a dialogue answers its own prompt. Opponent notes
// stay hidden until the first hand prompt has been answered.
class TutorialController : public engine::Component {
 public:
  static constexpr const char* kHandTemplate = "tutorial-hand";
  static constexpr const char* kWarningTemplate = "tutorial-warning";
  static constexpr const char* kDialogTemplate = "tutorial-opponent-note";
  static constexpr const char* kLongNoteText = "tutorial-long-note";
  static constexpr const char* kWrongTapText = "tutorial-wrong-tap";

  engine::Ref<engine::GameObject> hintObject;
  bool isOpponentHintShown = false;
  bool isLongNoteHintShown = false;
  bool isWrongTapHintShown = false;

  void start() override;
  void update() override;
  void onDestroy() override;

  void OnTouchBox(BoxBase* box);
  void OnMissOrWrongTap(BoxBase* box);

 private:
  GameController* Game() const;
  engine::GameObject* Create(const char* name) const;
  // Places a marker on the tap line at x, as the prompt's hint object.
  engine::GameObject* ShowMarker(const char* name, float x);
  // A dialogue box from its template, with `textId` when given; none (logged) when the
  // template cannot be made.
  Dialog* CreateDialog(const char* textId);
  void Pause();
  // What closing a prompt's dialogue does: resume the pause it made (when that pause is still
  // the one holding the song), remove its own marker, then `extra`.
  std::function<void()> Completion(engine::Ref<engine::GameObject> marker,
                                   std::function<void()> extra = nullptr);
  bool ScanShortNotes(GameController& game);
  bool ScanLongNotes(GameController& game);

  engine::Ref<GameController> game_;
  engine::Ref<Dialog> openDialog_;
  // Counts the tutorial's pauses, so a late dialogue close cannot end a later prompt's pause.
  unsigned pauseSerial_ = 0;
};

}  // namespace game
