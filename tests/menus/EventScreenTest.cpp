/*
 * Checks the event screen: what its rows show, what the play button does next, and where the
 * screen goes when its data is missing. The fixture builds template rows by hand, lets
 * EventController fill its list from them in one frame, and then reads the rows back as short
 * strings. Progress lives in the preferences, as the week reached and one received mark per week,
 * so a test writes these before it calls makeScreen. Scene entries are delayed, which is why tests
 * let time run before they read the recorded switches.
 */
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/ui/Button.h"
#include "src/data/PrefKeys.h"
#include "src/menus/EventController.h"
#include "src/menus/WeekEventItem.h"
#include "tests/menus/MenuTestWorld.h"

namespace game::testing {
namespace {

// One name serves as the scene, the event in analytics names and the prefix of the preference
// keys.
constexpr const char* kEvent = "LeHoiTrang";

// The catalogue's event (week 0 easy with two rewards, week 1 hard with one) on a screen
// built from plain rows; the scenes it enters are stubs.
class EventScreenTest : public MenuTest {
 protected:
  void SetUp() override {
    // The base set-up comes first: it prepares the services and the game that the run and the song
    // data need.
    MenuTest::SetUp();
    run = &makeRun();
    run->eventSongData = engine.services().resources->load<SongData>("events/LeHoiTrang");
    for (const char* name : {"Game", kEvent, "ModeSelect", "WeekSelect"}) stubScene(name);
  }
  // The value counts the weeks passed. With 1, week 0 is done and week 1 is current; with 2, both
  // of this event's weeks are done.
  void setReached(int week) { Prefs::setInt(std::string(kEvent) + "current-week-unlock", week); }
  // Needs `templates` to be set already: the row is created under it, and its three marks are
  // looked up by their path from there.
  WeekEventItem* row(const char* name, WeekEventItemType type) {
    engine::GameObject* o = world().createObject(name, &templates->transform());
    o->addComponent<engine::Button>();
    auto* item = o->addComponent<WeekEventItem>();
    item->type = type;
    for (const char* part : {"Glow", "Done", "Next"}) world().createObject(part, &o->transform());
    item->gGlow = world().find(std::string("Templates/") + name + "/Glow");
    item->gFinished = world().find(std::string("Templates/") + name + "/Done");
    item->gNext = world().find(std::string("Templates/") + name + "/Next");
    item->txtName = makeText("Name", o);
    item->txtHardMode = makeText("Mode", o);
    item->tRewardHolder = &world().createObject("Icons", &o->transform())->transform();
    engine::GameObject* icon = world().createObject("Icon", &o->transform());
    // The icon's text sits on a child, which is where labels() looks for it.
    makeText("Label", icon);
    item->gRewardItemTemplate = icon;
    return item;
  }
  EventController& makeScreen() {
    templates = world().createObject("Templates");
    auto* week = row("Week", WeekEventItemType::week);
    auto* reward = row("Reward", WeekEventItemType::reward);
    auto* panel = row("Panel", WeekEventItemType::reward);
    engine::GameObject* o = world().createObject("Screen");
    screen = o->addComponent<EventController>();
    screen->gWeekItem = &week->gameObject();
    screen->gRewardItem = &reward->gameObject();
    // The receive panel is handed over as the item itself, not as a template object, so tests read
    // its state directly.
    screen->gRewardReceive = panel;
    screen->tListHolder = &world().createObject("List", &o->transform())->transform();
    screen->txtName = makeText("Title", o);
    // The templates are switched off before the first frame, in which the screen builds its list.
    templates->setActive(false);
    panel->gameObject().setActive(false);
    frames(1);
    // The first call only starts the recording. It must come before the awaited scene change,
    // since earlier loads are not listed.
    switches();
    return *screen;
  }
  std::vector<WeekEventItem*> rows() {
    std::vector<WeekEventItem*> out;
    for (engine::Transform* t : screen->tListHolder->children())
      out.push_back(t->gameObject().getComponent<WeekEventItem>());
    return out;
  }
  // Puts the marks before the bar and the texts after it. A reward row with neither mark nor text
  // gives "|  ", the bar followed by two spaces.
  static std::string state(const WeekEventItem& item) {
    std::string s = item.gGlow->activeSelf() ? "glow " : "";
    s += item.gFinished->activeSelf() ? "done " : "";
    s += item.gNext->activeSelf() ? "next " : "";
    s += item.isClaimable() ? "claim " : "";
    return s + "| " + item.txtName->text + " " + item.txtHardMode->text;
  }
  static std::vector<std::string> labels(const WeekEventItem& item) {
    std::vector<std::string> out;
    for (engine::Transform* icon : item.tRewardHolder->children())
      out.push_back(icon->gameObject().getComponentInChildren<engine::Text>(true)->text);
    return out;
  }
  bool received(int week) { return Prefs::getInt(PrefKeys::eventReward(kEvent, week), 0) > 0; }

  LevelController* run = nullptr;
  EventController* screen = nullptr;
  engine::GameObject* templates = nullptr;
};

TEST_F(EventScreenTest, RowsShowWeeksRewardsAndWhatCanBeClaimed) {
  setReached(1);
  makeScreen();
  EXPECT_EQ(screen->txtName->text, "LỄ HỘI TRĂNG RẰM");
  EXPECT_EQ(run->gameMode, GameMode::EventMode);
  const auto list = rows();
  // Two weeks, each followed by its reward row.
  ASSERT_EQ(list.size(), 4u);
  EXPECT_EQ(state(*list[0]), "done next | ĐÊM HỘI EASY");
  // Week 0 is passed and its reward not yet received, so this row can be claimed, while the reward
  // of week 1 cannot.
  EXPECT_EQ(state(*list[1]), "glow next claim |  ");
  EXPECT_EQ(state(*list[2]), "glow next | RƯỚC ĐÈN HARD");
  EXPECT_EQ(state(*list[3]), "|  ") << "week 1 not passed yet; the last reward row ends the list";
  EXPECT_EQ(labels(*list[1]), (std::vector<std::string>{"GIRLFRIEND", "ARROW"}));
  EXPECT_EQ(labels(*list[3]), (std::vector<std::string>{"PLAYER"}));
  EXPECT_STREQ(WeekEventItem::RewardLabel(RewardType::OpponentCharacter), "OPPONENT");
  // 9 stands for a value outside the enum, which must still give a label.
  EXPECT_STREQ(WeekEventItem::RewardLabel(static_cast<RewardType>(9)), "PLAYER");
  EXPECT_LT(list[0]->transform().anchoredPosition().y, 1.0f);
  EXPECT_LT(list[1]->transform().anchoredPosition().y, list[0]->transform().anchoredPosition().y)
      << "rows stack down the list";

  // Tapping the claimable row collects its rewards.
  list[1]->getComponent<engine::Button>()->press();
  EXPECT_TRUE(received(0));
  // The panel's own flag is read because its parent, Templates, was switched off in makeScreen.
  EXPECT_TRUE(screen->gRewardReceive->gameObject().activeSelf());
}

TEST_F(EventScreenTest, PlayCollectsTheRewardDueThenPlaysTheCurrentWeekAtItsDifficulty) {
  setReached(1);
  makeScreen().PlayNextWeek();
  EXPECT_TRUE(received(0)) << "the reward of the week just finished comes first";
  EXPECT_TRUE(screen->gRewardReceive->gameObject().activeSelf());
  EXPECT_FALSE(screen->gRewardReceive->gNext->activeSelf());
  EXPECT_EQ(designEvents("Event:LeHoiTrang:receive_reward_week_0"), 1u);
  screen->PlayNextWeek();  // ignored while the reload is under way
  // Brackets the reload: nothing at 2.9 seconds, and the event scene entered by 4.2.
  seconds(2.9);
  EXPECT_TRUE(switches().empty());
  seconds(1.3);
  EXPECT_EQ(switches(), (std::vector<std::string>{kEvent})) << "the screen is entered again";

  // The received mark is kept in the preferences, so on this new screen the same button goes on to
  // play week 1.
  makeScreen().PlayNextWeek();
  screen->PlayNextWeek();  // a second press while the entry runs
  seconds(1.3);
  // The list is cumulative: the earlier reload is still in it, and the two presses added one
  // "Game".
  EXPECT_EQ(switches(), (std::vector<std::string>{kEvent, "Game"}));
  EXPECT_EQ(run->gameDifficultMode, DifficultMode::hard);
  EXPECT_EQ(run->GetCurrentSong()->id, "mua-lan");
  EXPECT_EQ(designEvents("Event:LeHoiTrang:play_week_1"), 1u);
}

TEST_F(EventScreenTest, AFinishedEventStartsOverAtWeekZero) {
  setReached(2);
  // Both rewards are marked as received; one still due would be collected first instead of
  // starting the event over.
  for (int week : {0, 1}) Prefs::setInt(PrefKeys::eventReward(kEvent, week), 1);
  makeScreen();
  EXPECT_EQ(state(*rows()[2]), "done next | RƯỚC ĐÈN HARD");
  screen->PlayNextWeek();
  // Week and stored progress are back at 0 right after the press, before any scene has loaded.
  EXPECT_EQ(run->currentWeek, 0);
  EXPECT_EQ(Prefs::getInt(std::string(kEvent) + "current-week-unlock", -1), 0);
  seconds(1.3);
  EXPECT_EQ(switches(), (std::vector<std::string>{"Game"}));
  EXPECT_EQ(run->gameDifficultMode, DifficultMode::easy);
  EXPECT_EQ(run->GetCurrentSong()->id, "den-long");
  EXPECT_EQ(designEvents("Event:LeHoiTrang:play_week_0"), 1u);
}

TEST_F(EventScreenTest, MissingDataLeavesForTheFallbackAndTheScrollTargetStaysInRange) {
  run->eventSongData = nullptr;
  expectedProblems = {"Event data null error"};
  makeScreen();
  EXPECT_TRUE(log.contains("Event data null error"));
  seconds(1.3);
  EXPECT_EQ(switches(), (std::vector<std::string>{"WeekSelect"}));

  struct Case {
    int week, last;
    float target;
  };
  // The target is week / last held within 0 and 1: 1 of 3 gives 1/3, 3 of 2 would be 1.5 and gives
  // 1, and -1 gives 0. A last week of 0 gives 0, with no division by zero.
  for (const Case& c : std::vector<Case>{
           {0, 0, 0}, {3, 0, 0}, {1, 2, 0.5f}, {1, 3, 1 / 3.0f}, {3, 2, 1}, {-1, 2, 0}})
    EXPECT_FLOAT_EQ(EventController::ScrollTarget(c.week, c.last), c.target)
        << c.week << " of " << c.last;
}

}  // namespace
}  // namespace game::testing
