// The letter game on a panel built in code, with letters tapped through their tap relays.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/GameSetup.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PointerEventData.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiCall.h"
#include "src/audio/AudioManager2.h"
#include "src/gameplay/hud/TimeCountDown.h"
#include "src/gameplay/letters/TextGameController.h"
#include "src/ui/motion/ImageAnimate.h"
#include "src/ui/motion/OnTapSprite.h"
#include "tests/support/ScratchFolder.h"

namespace game {
namespace {

constexpr double kFrame = 1.0 / 60.0;

// Counts the events the scene binds, by the call's "arg".
class EventLog : public engine::Component {
 public:
  std::map<std::string, int> counts;
  // A name not seen before starts at 0 in the map, so events need no registration here.
  void Hit(const std::string& name) { ++counts[name]; }
};

// Rendering is off, and the data folder is a scratch one, so the tests neither draw nor touch a
// player's saved data.
engine::EngineOptions options() {
  engine::EngineOptions o;
  o.dataDir = testsupport::processFolder("scratch", "letters", false);
  o.render = false;
  return o;
}

// The name is what ties art to a letter and its frame, as in A0 and A1; the width and height set
// the proportions that a slot takes on.
std::shared_ptr<engine::Sprite> sprite(const std::string& name, float w, float h) {
  auto s = std::make_shared<engine::Sprite>();
  s->name = name;
  s->rect = {0, 0, w, h};
  return s;
}

// A letter game of `slots` slots (48 x 60 each) with art for A, B, N, G, S, O, M, Ư and "?";
// its countdown sits outside the panel, so only Close stops it.
class LetterWorld {
 public:
  // Builds the scene in dependency order: game setup first, then the Hit action that the bound
  // calls look up by name, then the objects. The closing frame lets the components start, so a
  // test begins with a closed game that is ready for Play.
  explicit LetterWorld(int slots = 8) : engine_(options()) {
    AudioManager2::ResetForTests();
    app::setUpGame(engine_);
    engine::UiActions::of(world()).add<EventLog>("Hit", &EventLog::Hit);
    events = world().createObject("Events")->addComponent<EventLog>();
    engine::GameObject* root = world().createObject("Letters");
    game = root->addComponent<TextGameController>();
    engine::GameObject* panel = world().createObject("Panel", &root->transform());
    // The panel is hidden before it gets any children, so slots and keys are not active until a
    // game opens.
    panel->setActive(false);
    for (int i = 0; i < slots; ++i) {
      engine::GameObject* slot = world().createObject("Slot", &panel->transform());
      slot->transform().setSizeDelta({48, 60});
      auto* anim = slot->addComponent<ImageAnimate>();
      anim->autoPlay = false;
      // The cover must be the first child of its slot, since covered() reads the front child.
      world().createObject("Cover", &slot->transform());
      game->missingTextList.push_back(anim);
      engine::GameObject* key = world().createObject("Key", &panel->transform());
      // Each pass adds one slot and one key, so both lists have the same length and a word that
      // fills the slots also has enough buttons.
      game->textList.push_back(key->addComponent<engine::Text>());
      key->addComponent<engine::BoxCollider2D>();
      key->addComponent<OnTapSprite>();
    }
    game->timeCountDown = world().createObject("Count")->addComponent<TimeCountDown>();
    for (const char* letter : {"A", "B", "N", "G", "S", "O", "M", "Ư", "1QUESTION"})
      for (int frame = 0; frame < 2; ++frame)
        game->missingAlphaBet.push_back(
            sprite(std::string(letter) + std::to_string(frame), 30, 60));
    // W has a single frame and is wider than the 48 of a slot, which lets a test see a slot grow
    // instead of shrink.
    game->missingAlphaBet.push_back(sprite("W0", 90, 60));
    bind(game->onTrueText, "true");
    bind(game->onWrongText, "wrong");
    bind(game->onCompleteText, "complete");
    bind(game->onOutOfTime, "late");
    bind(game->onClose, "close");
    frame();
  }

  engine::World& world() { return engine_.world(); }
  void frame() { engine_.step(kFrame); }
  void seconds(double s) {
    for (int i = 0; i < static_cast<int>(s / kFrame + 0.5); ++i) frame();
  }
  // Reading an event that never fired inserts it with a count of 0, so tests can ask for any name.
  int count(const std::string& event) { return events->counts[event]; }
  // Plays exactly this word.
  void play(const std::string& word, float seconds = 5) {
    // The table holds one row with weight 1, so the draw has a single outcome as long as the row's
    // time fits the 60 s passed to Play.
    game->dataConfig = {TextGameTextList{seconds, 1, {word}}};
    game->Play(60);
  }
  // Presses the collider of the shown button that carries `letter` (the first one when several
  // do), as the pointer does.
  bool tap(const std::string& letter) {
    for (const auto& ref : game->textList) {
      engine::Text* key = ref.get();
      // Visibility is checked through the parents as well: once the panel is hidden, a key whose
      // own flag is still on cannot be pressed, and tap() returns false.
      if (key->gameObject().activeInHierarchy() && key->text == letter) {
        engine::PointerEventData press;
        // The relay is called directly with the collider filled in, so no ray cast or screen
        // position is involved.
        press.collider = key->getComponent<engine::BoxCollider2D>();
        key->getComponent<OnTapSprite>()->onPointerDown(press);
        return true;
      }
    }
    return false;
  }
  // Looks at each key's own flag, so the result tells which buttons the word uses whether or not
  // the panel is visible.
  std::vector<std::string> shownKeys() {
    std::vector<std::string> out;
    for (const auto& key : game->textList)
      if (key->gameObject().activeSelf()) out.push_back(key->text);
    return out;
  }
  bool covered(size_t slot) {
    const auto& children = game->missingTextList[slot]->transform().children();
    return children.front()->gameObject().activeSelf();
  }

  TextGameController* game = nullptr;
  EventLog* events = nullptr;

 private:
  // Each call targets the event log and passes the event's name as its argument, so one handler
  // can count all five lists separately.
  void bind(std::vector<engine::UiCall>& list, const std::string& name) {
    list.push_back(engine::UiCall{events, "Hit", name});
  }
  engine::Engine engine_;
};

TEST(LetterGame, RowsArePickedByWeightAmongThoseThatFit) {
  LetterWorld w;
  // A fixed seed makes the draws repeat from run to run, so the share measured below does not vary
  // by chance.
  w.world().random().seed(7);
  w.game->dataConfig = {TextGameTextList{5.9f, 1, {"FIVE"}}, TextGameTextList{20, 1, {"LATE"}}};
  for (int i = 0; i < 50; ++i) {
    EXPECT_EQ(w.game->RandomText(10), "FIVE") << "the 20 s row does not fit 10 s";
    EXPECT_EQ(w.game->timeLimit, 5) << "the row's time, truncated";
  }
  // Weights 1 and 3 give the second row 3 of 4 draws, or 0.75. Over 4000 draws the standard error
  // is about 0.007, so the tolerance of 0.03 is more than four times that.
  w.game->dataConfig = {TextGameTextList{5, 1, {"ONE"}}, TextGameTextList{5, 3, {"THREE"}}};
  int three = 0;
  const int draws = 4000;
  for (int i = 0; i < draws; ++i) three += w.game->RandomText(10) == "THREE" ? 1 : 0;
  EXPECT_NEAR(static_cast<double>(three) / draws, 0.75, 0.03);

  // Times from the table file that no int holds (converting them as they are is undefined).
  const struct {
    // Out-of-range times are held to what an int can store: a hugely negative time and NaN give 0,
    // and 1e30 gives the largest int. The NaN row is still picked, so it counts as fitting.
    float time;
    float maximum;
    int limit;
  } farRows[] = {{-1e30f, 10, 0}, {std::nanf(""), 10, 0}, {1e30f, 3e38f, 2147483647}};
  for (const auto& row : farRows) {
    w.game->dataConfig = {TextGameTextList{row.time, 1, {"FAR"}}};
    EXPECT_EQ(w.game->RandomText(row.maximum), "FAR") << row.time;
    EXPECT_EQ(w.game->timeLimit, row.limit) << row.time;
  }

  // An empty table, a row that is too long and a row of weight 0 all leave nothing to draw. The
  // fallback word then comes with its own limit of 12, even though the caller allowed only 10.
  for (const auto& table : {std::vector<TextGameTextList>{},
                            std::vector<TextGameTextList>{TextGameTextList{30, 1, {"LONG"}}},
                            std::vector<TextGameTextList>{TextGameTextList{5, 0, {"NONE"}}}}) {
    w.game->dataConfig = table;
    EXPECT_EQ(w.game->RandomText(10), "HAHA");
    EXPECT_EQ(w.game->timeLimit, 12);
  }
}

TEST(LetterGame, SetUpSlotsAndShuffledButtons) {
  struct Case {
    const char* name;
    std::string word;
    int slots;
    std::vector<std::string> letters;
    std::vector<std::string> firstFrames;  // of each slot
  };
  // The word is split into characters, not bytes: Ư takes two bytes in UTF-8 but fills one slot. A
  // word longer than the slots keeps its beginning, so BANANAS in 4 slots becomes BANA. The
  // question mark finds its art under the name 1QUESTION.
  const Case cases[] = {
      {"spaces removed",
       "NANG SOM",
       8,
       {"N", "A", "N", "G", "S", "O", "M"},
       {"N0", "A0", "N0", "G0", "S0", "O0", "M0"}},
      {"cut to the slots", "BANANAS", 4, {"B", "A", "N", "A"}, {"B0", "A0", "N0", "A0"}},
      {"question mark", "AB?", 8, {"A", "B", "?"}, {"A0", "B0", "1QUESTION0"}},
      {"non-ASCII letter", "ƯNG", 8, {"Ư", "N", "G"}, {"Ư0", "N0", "G0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The number of slots is fixed when the world is built, so each case needs its own.
    LetterWorld w(c.slots);
    w.play(c.word);
    EXPECT_TRUE(w.game->isOpen());
    EXPECT_EQ(w.game->letters(), c.letters);
    EXPECT_EQ(w.game->lettersFound, 0);
    for (size_t i = 0; i < static_cast<size_t>(c.slots); ++i) {
      ImageAnimate* slot = w.game->missingTextList[i].get();
      const bool used = i < c.letters.size();
      EXPECT_EQ(slot->gameObject().activeSelf(), used) << i;
      // An unused slot is only required to be hidden; its art and size are not looked at.
      if (!used) continue;
      EXPECT_TRUE(w.covered(i)) << i;
      ASSERT_EQ(slot->spriteList.size(), 2u) << i;
      EXPECT_EQ(slot->spriteList[0]->name, c.firstFrames[i]) << i;
      EXPECT_FLOAT_EQ(slot->transform().sizeDelta().x, 30.0f) << "30 x 60 art at height 60";
    }
    std::vector<std::string> keys = w.shownKeys();
    std::vector<std::string> expected = c.letters;
    // The buttons are shuffled, so both lists are sorted before comparing. Repeated letters still
    // count: NANG SOM needs two N buttons.
    std::sort(keys.begin(), keys.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(keys, expected) << "the buttons hold the word's letters";
  }
}

TEST(LetterGame, ALetterWithoutArtKeepsItsSlot) {
  LetterWorld w;
  engine::LogCapture log;
  w.play("AZ");
  ImageAnimate* slot = w.game->missingTextList[1].get();
  EXPECT_TRUE(slot->gameObject().activeSelf());
  EXPECT_TRUE(slot->spriteList.empty());
  // With no art there are no proportions to follow, so the slot keeps the width of 48 it was built
  // with.
  EXPECT_FLOAT_EQ(slot->transform().sizeDelta().x, 48.0f);
  EXPECT_TRUE(log.contains("no letter art for 'Z'"));
  // W's art is 90 wide: the slot widens to keep its proportions.
  w.play("W");
  // The height stays 60, so art of 90 x 60 gives 60 * 90 / 60 = 90.
  EXPECT_FLOAT_EQ(w.game->missingTextList[0]->transform().sizeDelta().x, 90.0f);
}

TEST(LetterGame, TappingTheLettersInOrderCompletesTheWord) {
  LetterWorld w;
  w.play("BOM");
  // No frame passes between the taps, so each one is judged and uncovers its slot at once.
  for (const char* letter : {"B", "O", "M"}) ASSERT_TRUE(w.tap(letter)) << letter;
  EXPECT_EQ(w.count("true"), 3);
  EXPECT_EQ(w.count("complete"), 1);
  EXPECT_EQ(w.count("close"), 1);
  EXPECT_EQ(w.count("wrong"), 0);
  EXPECT_FALSE(w.game->isOpen());
  for (size_t i = 0; i < 3; ++i) EXPECT_FALSE(w.covered(i)) << i;
  w.seconds(8);  // past the 5 s budget
  EXPECT_EQ(w.count("late"), 0) << "no time-out follows a finished word";
  EXPECT_EQ(w.count("close"), 1);
}

TEST(LetterGame, AWrongLetterClosesTheGame) {
  LetterWorld w;
  w.play("BOM");
  ASSERT_TRUE(w.tap("B"));
  // The second slot expects O, so M is wrong here although the word contains it; being in the word
  // is not enough.
  ASSERT_TRUE(w.tap("M"));
  EXPECT_EQ(w.count("true"), 1);
  EXPECT_EQ(w.count("wrong"), 1);
  EXPECT_EQ(w.count("close"), 1);
  EXPECT_FALSE(w.game->isOpen());
  EXPECT_FALSE(w.tap("O")) << "the closed game's buttons are hidden";
  // The countdown object lies outside the closed panel and would go on running by itself, so the
  // absence of a late event shows that closing stopped it.
  w.seconds(8);
  EXPECT_EQ(w.count("late"), 0);
}

TEST(LetterGame, EitherButtonOfARepeatedLetterFits) {
  LetterWorld w;
  w.play("ANNA");
  // Letters are matched by value, not by button. With the keys shuffled, the first A that tap()
  // finds may be the one made for the last slot, and it must still count.
  for (const char* letter : {"A", "N", "N", "A"}) ASSERT_TRUE(w.tap(letter)) << letter;
  EXPECT_EQ(w.count("complete"), 1);
  EXPECT_EQ(w.count("wrong"), 0);
}

TEST(LetterGame, RunningOutOfTimeClosesOnce) {
  LetterWorld w;
  w.play("BOM", 3);
  ASSERT_TRUE(w.tap("B"));
  // 2.5 s is inside the 3 s budget and 3.5 s is past it; the correct tap before does not extend
  // the time.
  w.seconds(2.5);
  EXPECT_TRUE(w.game->isOpen());
  w.seconds(1.0);
  EXPECT_EQ(w.count("late"), 1);
  EXPECT_EQ(w.count("close"), 1);
  EXPECT_FALSE(w.game->isOpen());
  // A new game starts afresh.
  w.play("OM", 3);
  // Play has to reset the progress left by the timed-out game, where one letter had been found;
  // otherwise O would be compared with the second letter.
  EXPECT_EQ(w.game->lettersFound, 0);
  EXPECT_TRUE(w.game->isOpen());
  ASSERT_TRUE(w.tap("O"));
  ASSERT_TRUE(w.tap("M"));
  // The counts run across both games, so this one completion can only come from the second.
  EXPECT_EQ(w.count("complete"), 1);
}

TEST(LetterGame, NoPlaySessionLeavesTheObjectWhereItIs) {
  LetterWorld w;  // first frame ran without any play session
  // The constructor's frame has already run, so the static instance is set by now.
  EXPECT_EQ(TextGameController::ins.get(), w.game);
  EXPECT_EQ(w.game->transform().parent(), nullptr);
}

}  // namespace
}  // namespace game
