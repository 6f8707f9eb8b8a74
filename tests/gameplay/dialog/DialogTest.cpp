// The dialogue box on texts written for each case, stepped at 60 frames a second.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "app/GameSetup.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Text.h"
#include "src/audio/AudioManager2.h"
#include "src/gameplay/dialog/Dialog.h"
#include "src/ui/motion/ImageAnimate.h"
#include "tests/support/ScratchFolder.h"

namespace game {
namespace {

constexpr double kFrame = 1.0 / 60.0;

// Rendering is off: the tests read the state of components, not pixels.
engine::EngineOptions options() {
  engine::EngineOptions o;
  o.dataDir = testsupport::processFolder("scratch", "dialog", false);
  o.render = false;
  return o;
}

// A dialogue box with portraits named Player, Rival and Coach (each with a frame animation)
// and a text, over a folder of texts written by the test.
class DialogWorld {
 public:
  // The audio manager's static state from an earlier test is reset before the game is set up on
  // this engine. The box is wired by hand, then hidden, so that Load has to show it.
  DialogWorld() : engine_(options()) {
    AudioManager2::ResetForTests();
    app::setUpGame(engine_);
    // Tests write their texts after this mount, and Load finds them by a path such as maps/two,
    // without the extension.
    engine_.services().resources->mountFolder("dialog-texts", texts_.path());
    engine::GameObject* box = world().createObject("Box");
    dialog = box->addComponent<Dialog>();
    player = portrait("Player", box);
    rival = portrait("Rival", box);
    coach = portrait("Coach", box);
    text = world().createObject("Text", &box->transform())->addComponent<engine::Text>();
    dialog->myPlayer = &player->gameObject();
    dialog->opPlayer = &rival->gameObject();
    dialog->dialogText = text;
    box->setActive(false);
    frame();
  }

  engine::World& world() { return engine_.world(); }
  void frame() { engine_.step(kFrame); }
  // Rounds to the nearest whole frame, so that 0.1 s gives 6 frames even if the division comes out
  // a little under 6.
  void seconds(double s) {
    for (int i = 0; i < static_cast<int>(s / kFrame + 0.5); ++i) frame();
  }
  // Writes maps/<name>.txt with exactly these bytes.
  void write(const std::string& name, const std::string& bytes) {
    std::filesystem::create_directories(texts_.path() / "maps");
    // The temporary stream closes at the end of the statement, so the file is complete before a
    // load. Binary mode keeps \r\n as given.
    std::ofstream(texts_.path() / "maps" / (name + ".txt"), std::ios::binary) << bytes;
  }
  // Counts the calls instead of setting a flag, so that a second report of the end would show.
  void load(const std::string& name) {
    dialog->Load(name, [this] { ++finished; });
  }
  // The player's portrait is not in the custom list; only Rival and Coach can be chosen by name.
  void useCustomPortraits() {
    dialog->isUseCustomCharacter = true;
    dialog->listCustomPlayer = {&rival->gameObject(), &coach->gameObject()};
  }
  bool shown(ImageAnimate* p) { return p->gameObject().activeSelf(); }

  Dialog* dialog = nullptr;
  ImageAnimate* player = nullptr;
  ImageAnimate* rival = nullptr;
  ImageAnimate* coach = nullptr;
  engine::Text* text = nullptr;
  int finished = 0;

 private:
  ImageAnimate* portrait(const std::string& name, engine::GameObject* box) {
    auto* anim = world().createObject(name, &box->transform())->addComponent<ImageAnimate>();
    // With autoPlay off, isPlaying shows what the dialogue did and not the portrait's own start.
    anim->autoPlay = false;
    return anim;
  }

  // Declared before the engine, so it is made first and removed last: the folder exists for as
  // long as the engine has it mounted.
  testsupport::TestFolder texts_;
  engine::Engine engine_;
};

TEST(Dialog, TwoLinesTypeWithTheirSpeakersAndTheLastTapCloses) {
  DialogWorld w;
  w.write("two", ":player:Hello\n:rival:Hi\n");
  w.load("maps/two");
  EXPECT_TRUE(w.dialog->gameObject().activeSelf());
  EXPECT_EQ(w.dialog->speaker(), "player");
  EXPECT_TRUE(w.shown(w.player));
  EXPECT_FALSE(w.shown(w.rival));
  EXPECT_TRUE(w.player->isPlaying) << "the talking portrait animates while typing";
  // 0.1 s at 0.05 s a character gives two letters. The 0.3 s that follow cover the other three,
  // which need 0.15 s.
  w.seconds(0.1);
  EXPECT_EQ(w.text->text, "He") << "0.05 s a character";
  w.seconds(0.3);
  EXPECT_EQ(w.text->text, "Hello");
  EXPECT_FALSE(w.dialog->isTyping());
  EXPECT_FALSE(w.player->isPlaying) << "typing done: the portrait stops";

  w.dialog->Skip();
  EXPECT_EQ(w.dialog->speaker(), "rival");
  EXPECT_FALSE(w.shown(w.player));
  EXPECT_TRUE(w.shown(w.rival));
  w.seconds(0.2);
  EXPECT_EQ(w.text->text, "Hi");

  w.dialog->Skip();  // past the empty last line
  EXPECT_TRUE(w.dialog->isClosed());
  EXPECT_FALSE(w.dialog->gameObject().activeSelf());
  EXPECT_EQ(w.finished, 1);
  // Tries the ways to end the dialogue again, a tap on the closed box and hiding it once more;
  // neither may call back.
  w.dialog->Skip();
  w.dialog->gameObject().setActive(true);
  w.dialog->gameObject().setActive(false);
  EXPECT_EQ(w.finished, 1) << "onFinished runs once";
}

TEST(Dialog, ATapWhileTypingShowsTheWholeLineAndStopsTheVoice) {
  DialogWorld w;
  w.write("two", ":player:Hello\n:rival:Hi\n");
  w.load("maps/two");
  // One frame is shorter than the 0.05 s of a character, so the line is still being typed when the
  // tap comes.
  w.frame();
  ASSERT_TRUE(w.dialog->isTyping());
  w.dialog->Skip();
  EXPECT_EQ(w.text->text, "Hello");
  EXPECT_FALSE(w.dialog->isTyping()) << "typing and the voice loop end together";
  EXPECT_FALSE(w.player->isPlaying);
  EXPECT_EQ(w.dialog->speaker(), "player") << "the same tap does not move on";
  w.dialog->Skip();
  EXPECT_EQ(w.dialog->speaker(), "rival");
}

TEST(Dialog, TextVariants) {
  struct Case {
    const char* name;
    std::string bytes;
    bool custom;
    std::string textId;  // set on the dialogue; the text is then written under that id
    const char* text;    // the first line as typed
    const char* speaker;
    int shownPortrait;  // 0 player, 1 rival, 2 coach, -1 none
    int tapsToClose;    // after the first line is typed
  };
  // Without custom portraits the speaker "player" shows the player and any other name here, even
  // an empty one, shows the rival. With them the object named Coach answers to "coach" but not to
  // "Coach". The first character of a line is dropped as a whole character: the speech balloon
  // takes four bytes.
  const Case cases[] = {
      {"one line", ":player:Only\n", false, "", "Only", "player", 0, 1},
      {"custom coach", ":coach:Go team\n", true, "", "Go team", "coach", 2, 1},
      {"custom Coach matches no portrait", ":Coach:Go\n", true, "", "Go", "Coach", -1, 1},
      {"id override", ":rival:From the id\n", false, "fixture-id", "From the id", "rival", 1, 1},
      {"CRLF", ":player:Hello\r\n:rival:Hi\r\n", false, "", "Hello", "player", 0, 2},
      {"later colons stay in the text", ":rival:Time: now\n", false, "", "Time: now", "rival", 1,
       1},
      {"multibyte first character and speaker", "💬người:Xin chào 🎵\n", false, "", "Xin chào 🎵",
       "người", 1, 1},
      {"no colon: the whole line is the rival's", "Just words\n", false, "", "Just words", "", 1,
       1},
      {"short lines are skipped", "ab\n\n:player:Long enough\n", false, "", "Long enough", "player",
       0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new world for each case, so portraits, speaker and the finished count start fresh.
    DialogWorld w;
    if (c.custom) w.useCustomPortraits();
    if (!c.textId.empty()) {
      w.dialog->dialogTextId = c.textId;
      w.write(c.textId, c.bytes);
      // No text is written under this path, so a typed line proves that dialogTextId took
      // precedence over it.
      w.load("maps/not-this-one");
    } else {
      w.write("case", c.bytes);
      w.load("maps/case");
    }
    // Longer than any first line needs: the 11 characters of "From the id" take 0.55 s. A tap on a
    // line still being typed would only complete it and upset the count of taps.
    w.seconds(1.0);
    EXPECT_EQ(w.text->text, c.text);
    EXPECT_EQ(w.dialog->speaker(), c.speaker);
    ImageAnimate* portraits[] = {w.player, w.rival, w.coach};
    if (c.custom) {
      EXPECT_EQ(w.shown(w.rival), c.shownPortrait == 1);
      EXPECT_EQ(w.shown(w.coach), c.shownPortrait == 2);
      if (c.shownPortrait == 2) {
        // A match also makes the chosen portrait the dialogue's myPlayer.
        EXPECT_EQ(w.dialog->myPlayer.get(), &w.coach->gameObject());
      }
    } else {
      for (int i = 0; i < 2; ++i) EXPECT_EQ(w.shown(portraits[i]), c.shownPortrait == i) << i;
    }
    for (int tap = 0; tap < c.tapsToClose; ++tap) {
      // Checked before each tap, so closing too early fails as well as closing too late.
      EXPECT_FALSE(w.dialog->isClosed()) << "tap " << tap;
      w.dialog->Skip();
      w.seconds(1.0);
    }
    EXPECT_TRUE(w.dialog->isClosed());
    EXPECT_EQ(w.finished, 1);
  }
}

TEST(Dialog, RandomModeShowsOneRealLine) {
  for (uint32_t seed = 1; seed <= 12; ++seed) {
    DialogWorld w;
    // Seeded before Load, so that a failing seed gives the same pick again. The text mixes in an
    // empty and a two-letter line, which must not be picked under any of the twelve seeds.
    w.world().random().seed(seed);
    w.dialog->isRandomText = true;
    w.write("many", ":rival:One\n\nab\n:rival:Two\n:rival:Three\n");
    w.load("maps/many");
    w.seconds(1.0);
    const std::string shown = w.text->text;
    EXPECT_TRUE(shown == "One" || shown == "Two" || shown == "Three") << seed << ": " << shown;
    EXPECT_TRUE(w.dialog->gameObject().activeSelf()) << seed;
    // One tap closes the box: the other lines of the text do not follow.
    w.dialog->Skip();
    EXPECT_TRUE(w.dialog->isClosed()) << seed;
  }
}

TEST(Dialog, AMissingTextClosesAndStillReportsTheEnd) {
  // The empty id leaves the path given to Load in force, and that has no text either. In all three
  // cases the log names the path given to Load, not the id.
  for (const char* id : {"", "../../secret", "no-such-text"}) {
    SCOPED_TRACE(id);
    DialogWorld w;
    engine::LogCapture log;
    w.dialog->dialogTextId = id;
    w.load("maps/nothing");
    EXPECT_TRUE(w.dialog->isClosed());
    EXPECT_FALSE(w.dialog->gameObject().activeSelf()) << "a closed dialogue is not shown";
    EXPECT_EQ(w.finished, 1);
    EXPECT_TRUE(log.contains("Error load text assets maps/nothing"));
  }
}

TEST(Dialog, HidingTheBoxClosesIt) {
  DialogWorld w;
  w.write("two", ":player:Hello\n:rival:Hi\n");
  w.load("maps/two");
  w.frame();
  w.dialog->gameObject().setActive(false);
  EXPECT_TRUE(w.dialog->isClosed());
  EXPECT_FALSE(w.dialog->isTyping());
  EXPECT_EQ(w.finished, 1);
  // The box has already reported its end, so destroying it must not report again; the frame lets
  // the destruction go through.
  w.world().destroy(&w.dialog->gameObject());
  w.frame();
  EXPECT_EQ(w.finished, 1);
}

}  // namespace
}  // namespace game
