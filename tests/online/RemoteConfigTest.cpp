/*
 * Checks how served remote values reach the static GameConfig fields, which ones are refused, and
 * how they survive a restart through the preference store. GameRun stands for one run of the game:
 * a test creates the RemoteConfig component, sets values on `remote`, steps a frame and reads the
 * fields. Two runs on the same directory, one after the other, act as a restart. Since GameConfig
 * and RemoteConfig::ins are static and outlast a world, the fixture clears them after each test.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/analytics/LocalAnalytics.h"
#include "engine/runtime/Services.h"
#include "engine/serialize/ComponentRegistry.h"
#include "src/data/GameConfig.h"
#include "src/data/PrefsSystem.h"
#include "src/online/RemoteConfig.h"
#include "src/online/RemoteValueParse.h"
#include "tests/data/support/DataFixture.h"

namespace game {
namespace {

using Values = engine::MemoryRemoteValues::Values;

// A run of the game as far as remote values go: its preference store in `dir` (so a second
// run is a restart) and an analytics service whose values arrive when the test says.
struct GameRun {
  engine::World world;
  // Not owned: the analytics service in `world` holds the object, so this pointer is good for as
  // long as that service lives.
  engine::MemoryRemoteValues* remote = nullptr;
  int loads = 0;

  explicit GameRun(const testing::TempDir& dir) {
    testing::openStores(world, dir);
    auto source = std::make_unique<engine::MemoryRemoteValues>();
    // Taken before the move below, which leaves `source` empty.
    remote = source.get();
    auto& services = engine::Services::of(world);
    services.analytics =
        std::make_unique<engine::LocalAnalytics>(dir.path() / "events.jsonl", std::move(source));
    services.analytics->initialize();
    registerRemoteConfig(world.system<engine::ComponentRegistry>(), world);
  }
  // Closes the store so that a later run on the same directory can open it and find what this one
  // saved.
  ~GameRun() { world.system<PrefsSystem>().close(); }

  // As a scene builds it: the creation hook runs after the scene is wired, so the count
  // includes the raise at creation.
  RemoteConfig& create() {
    world.beginBuild();
    auto* config = world.createObject("RemoteConfig")->addComponent<RemoteConfig>();
    // Added before endBuild, since a listener added afterwards would miss the raise at creation.
    // It captures `this`, so a GameRun must stay where it was built.
    config->onRemoteConfigLoad.add([this] { ++loads; });
    world.endBuild();
    return *config;
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) world.step(1.0 / 60);
  }
};

class RemoteConfigTest : public ::testing::Test {
 protected:
  void TearDown() override {
    GameConfig::resetToDefaults();
    RemoteConfig::ins.reset();
  }
  // One directory for the whole test, which is what lets a second GameRun see the first one's
  // cache.
  testing::TempDir dir;
};

// One row: a key, the text served for it, and what its field must read afterwards. In the refused
// rows `expected` is the field's default, so a changed default has to be changed here too.
struct ServedCase {
  const char* name;
  const char* key;
  const char* served;  // nullptr: the key is not served
  // Reads the field as text, to compare with `expected`.
  std::string (*field)();
  const char* expected;
};

std::string health() { return std::to_string(GameConfig::maxHealth); }
// std::to_string prints a float with six decimals, hence expected texts such as "8.000000".
std::string speed() { return std::to_string(GameConfig::defaultBoxSpeed); }
std::string boxSize() { return std::to_string(GameConfig::defaultBoxSize); }
std::string noteDelay() { return std::to_string(GameConfig::noteDelay); }
std::string weeks() { return std::to_string(GameConfig::weekSortOrder); }
// Turns the 0 to 1 channels back into 0 to 255. Rounding is needed because a channel such as
// 17/255 may come back slightly below 17, which a plain cast would cut to 16.
std::string mainColor() {
  const engine::Color c = GameConfig::mainColor;
  return std::to_string(std::lround(c.r * 255)) + "," + std::to_string(std::lround(c.g * 255)) +
         "," + std::to_string(std::lround(c.b * 255)) + "," +
         std::to_string(std::lround(c.a * 255));
}

class RemoteValueTest : public RemoteConfigTest,
                        public ::testing::WithParamInterface<ServedCase> {};

TEST_P(RemoteValueTest, AServedValueOverwritesItsFieldOnlyWhenItIsUsable) {
  const ServedCase& c = GetParam();
  GameRun run(dir);
  run.create();
  Values values{{"TBTAVIDEO", "7"}};
  // A null `served` leaves the key out altogether, which is a different case from serving an empty
  // text.
  if (c.served) values[c.key] = c.served;
  run.remote->set(values);
  run.frames(1);
  EXPECT_EQ(c.field(), c.expected)
      << c.key << " served as '" << (c.served ? c.served : "none") << "'";
  EXPECT_EQ(GameConfig::minTimeBetweenMainAds, 7) << "the other keys still apply";
}

// A number must parse as a whole: "12.5" for an int is refused, not cut to 12. Short colours
// double each digit, so #0F08 reads as 00 FF 00 88, giving 0,255,0,136. Values that parse but
// cannot be played with, such as a speed of 0 or an infinite delay, also leave the default in
// place.
INSTANTIATE_TEST_SUITE_P(
    Values, RemoteValueTest,
    ::testing::Values(
        ServedCase{"Int", "MAXHEL", "50", health, "50"},
        ServedCase{"IntWithSpacesAndSign", "MAXHEL", " +45 ", health, "45"},
        ServedCase{"IntAsLetters", "MAXHEL", "fifty", health, "30"},
        ServedCase{"IntWithAFraction", "MAXHEL", "12.5", health, "30"},
        ServedCase{"IntEmpty", "MAXHEL", "", health, "30"},
        ServedCase{"IntMissing", "MAXHEL", nullptr, health, "30"},
        ServedCase{"HealthOfZero", "MAXHEL", "0", health, "30"},
        ServedCase{"NegativeHealth", "MAXHEL", "-4", health, "30"},
        ServedCase{"Float", "DTCDEF", "0.25", noteDelay, "0.250000"},
        ServedCase{"FloatWithoutAPoint", "DBSPEED", "10", speed, "10.000000"},
        ServedCase{"FloatWithAComma", "DBSPEED", "9,5", speed, "8.000000"},
        ServedCase{"FloatAsLetters", "DBSPEED", "fast", speed, "8.000000"},
        ServedCase{"SpeedOfZero", "DBSPEED", "0", speed, "8.000000"},
        ServedCase{"SpeedNaN", "DBSPEED", "nan", speed, "8.000000"},
        ServedCase{"SpeedInfinite", "DBSPEED", "inf", speed, "8.000000"},
        ServedCase{"NegativeNoteSize", "DBSIZE", "-1.6", boxSize, "1.600000"},
        ServedCase{"NoteDelayInfinite", "DTCDEF", "-inf", noteDelay, "0.175000"},
        ServedCase{"WeekOrder", "SDWEEKSRT", "213", weeks, "213"},
        ServedCase{"WeekOrderWithARepeatedDigit", "SDWEEKSRT", "1123", weeks, "123456789"},
        ServedCase{"ColourSixDigits", "maColor", "#ff0000", mainColor, "255,0,0,255"},
        ServedCase{"ColourThreeDigits", "maColor", "#f00", mainColor, "255,0,0,255"},
        ServedCase{"ColourFourDigits", "maColor", "#0F08", mainColor, "0,255,0,136"},
        ServedCase{"ColourEightDigits", "maColor", "#11223344", mainColor, "17,34,51,68"},
        ServedCase{"ColourWithoutHash", "maColor", "ff0000", mainColor, "160,221,255,255"},
        ServedCase{"ColourFiveDigits", "maColor", "#ff000", mainColor, "160,221,255,255"},
        ServedCase{"ColourNotHex", "maColor", "#gg0000", mainColor, "160,221,255,255"},
        ServedCase{"ColourByName", "maColor", "red", mainColor, "160,221,255,255"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RemoteConfigTest, ValuesThatWouldBreakPlayAreLoggedWithTheirReason) {
  GameRun run(dir);
  run.create();
  // Opened after create(), so the lines found belong to the application in the next frame.
  engine::LogCapture log;
  run.remote->set({{"MAXHEL", "0"}, {"SDWEEKSRT", "1223"}, {"DBSPEED", "letters"}});
  run.frames(1);
  EXPECT_TRUE(log.contains("MAXHEL = 0 must be above 0; keeping 30"));
  EXPECT_TRUE(log.contains("SDWEEKSRT = 1223 repeats a week digit; keeping 123456789"));
  EXPECT_FALSE(log.contains("DBSPEED")) << "a value that does not parse is skipped silently";
}

TEST_F(RemoteConfigTest, AppliesOnceAtCreationAndOnceWhenTheValuesAreFirstReady) {
  GameRun run(dir);
  RemoteConfig& config = run.create();
  EXPECT_EQ(&config, RemoteConfig::ins.get());
  EXPECT_EQ(run.loads, 1) << "raised at creation";
  run.frames(5);
  EXPECT_FALSE(config.isRemoteApplied);
  EXPECT_EQ(run.loads, 1);
  EXPECT_EQ(GameConfig::maxHealth, 30) << "first start without network: the defaults";

  run.remote->set({{"MAXHEL", "40"}});
  run.frames(1);
  EXPECT_TRUE(config.isRemoteApplied);
  EXPECT_EQ(run.loads, 2);
  EXPECT_EQ(GameConfig::maxHealth, 40);

  // The first set of served values has been applied by now, so a later set must change neither the
  // field nor the count.
  run.remote->set({{"MAXHEL", "60"}});
  run.frames(5);
  EXPECT_EQ(run.loads, 2) << "not read again in this run";
  EXPECT_EQ(GameConfig::maxHealth, 40);

  // Held as a Ref because it turns false once the component is destroyed, where a raw pointer
  // would dangle.
  engine::Ref<RemoteConfig> second = run.world.createObject("Again")->addComponent<RemoteConfig>();
  run.frames(1);
  EXPECT_FALSE(second) << "a later copy gives way to the live one";
  EXPECT_EQ(RemoteConfig::ins.get(), &config);
}

TEST_F(RemoteConfigTest, TheCurrentRunRebuildsItsSongListOnEachApplication) {
  GameRun run(dir);
  run.create();
  auto* level = testing::makeLevelController(run.world, testing::makeCatalogue({1, 1}));
  EXPECT_EQ(level->listSong.front()->id, "w0s0");
  // Digits count weeks from 1 while song ids count from 0, so "21" puts the second week first and
  // the list starts with w1s0.
  run.remote->set({{"SDWEEKSRT", "21"}});
  run.frames(1);
  EXPECT_EQ(level->listSong.front()->id, "w1s0");
}

TEST_F(RemoteConfigTest, TheCacheCarriesServedValuesAcrossARestart) {
  {
    GameRun first(dir);
    first.create();
    first.remote->set({{"MAXHEL", "44"}, {"DBSPEED", "9.5"}, {"maColor", "#00ff00"}});
    first.frames(1);
    EXPECT_EQ(Prefs::getString("MAXHEL"), "44");
    EXPECT_EQ(Prefs::getString("NATUSONG"), "") << "a key not served is cached as empty";
    EXPECT_TRUE(Prefs::hasKey("NATUSONG"));
  }
  // Without this reset the 44 checked below could simply be left over from the first run and would
  // prove nothing about the cache.
  GameConfig::resetToDefaults();
  RemoteConfig::ins.reset();

  GameRun second(dir);  // no network this time
  second.create();
  EXPECT_EQ(GameConfig::maxHealth, 44) << "applied from the cache at creation";
  EXPECT_FLOAT_EQ(GameConfig::defaultBoxSpeed, 9.5f);
  EXPECT_FLOAT_EQ(GameConfig::mainColor.g, 1.0f);
  second.frames(3);
  EXPECT_EQ(GameConfig::maxHealth, 44);

  // The service stops serving the key: its cache empties, and the next start keeps the default.
  second.remote->set({});
  second.frames(1);
  EXPECT_EQ(GameConfig::maxHealth, 44) << "the value applied earlier in the run stays";
  // The fallback "gone" tells the two cases apart: a removed key would return it, while a key
  // cached as empty returns "".
  EXPECT_EQ(Prefs::getString("MAXHEL", "gone"), "");
}

TEST_F(RemoteConfigTest, TheEditorReadsItsOverrideAndOverLongKeysAreLoggedButUsed) {
  GameRun run(dir);
  // Set before create(), so the component is built with the editor flag already on.
  run.world.flags().isEditor = true;
  run.create();
  run.remote->set({{"OBOXT", "1.25"}, {"ABCDEFGHIJKLMN", "7"}});
  run.frames(1);
  // The served 1.25 does not end up in the field when the editor flag is on.
  EXPECT_FLOAT_EQ(GameConfig::touchLineTolerance, 2.5f);

  engine::LogCapture log;
  // The key has 14 letters, over the limit of 12 named in the log line, yet its value is still
  // returned.
  EXPECT_EQ(RemoteConfig::GetRemoteInt("ABCDEFGHIJKLMN", 0), 7);
  EXPECT_TRUE(log.contains("ERROR : KEY IS NOT ALLOW THAN 12"));
  EXPECT_EQ(RemoteConfig::GetRemoteFloat("DBSPEED", 3.0f), 3.0f);
  // No line is logged when the caller's own default is returned.
  EXPECT_FALSE(log.contains("DBSPEED = "));
  run.remote->set({{"DBSPEED", "12.5"}});
  // The getter sees the new value at once, with no frame stepped, although the fields are filled
  // from served values just once in a run.
  EXPECT_EQ(RemoteConfig::GetRemoteFloat("DBSPEED", 3.0f), 12.5f);
  EXPECT_TRUE(log.contains("DBSPEED = 12.5"));
}

TEST(RemoteValueParseTest, NumbersReadTheSameInEveryLocale) {
  const char* previous = std::setlocale(LC_NUMERIC, nullptr);
  // Copied because a later setlocale call may overwrite the text that `previous` points to.
  const std::string saved = previous ? previous : "C";
  // A null result means the German locale is not installed. The test then runs in the C locale,
  // where a decimal comma is not put to the test.
  if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") == nullptr) std::setlocale(LC_NUMERIC, "C");
  EXPECT_EQ(parseRemoteFloat("0.175"), 0.175f);
  EXPECT_EQ(parseRemoteFloat("0,175"), std::nullopt);
  EXPECT_EQ(parseRemoteInt("1e3"), std::nullopt);
  // One above the largest 32-bit int, 2147483647; it must be refused and not wrapped or clamped.
  EXPECT_EQ(parseRemoteInt("2147483648"), std::nullopt) << "out of range";
  // The locale belongs to the whole process, so leaving it changed would affect the tests that run
  // after this one.
  std::setlocale(LC_NUMERIC, saved.c_str());
}

}  // namespace
}  // namespace game
