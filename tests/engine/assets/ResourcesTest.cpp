/*
 * Exercises path-based resource loading against real files in a temporary folder: type-specific
 * loaders, the shared cache, mounted folder and zip packs, path checks and asynchronous requests.
 * A load names a path without its extension, and the requested type decides which loader and
 * extensions apply. Asynchronous requests finish inside update, so a test that waits for one has
 * to keep calling update on the same Resources object. Failures are expected as empty results plus
 * a log message, not as exceptions.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "engine/assets/JsonAsset.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Log.h"
#include "tests/engine/assets/TempFolder.h"
#include "tests/support/ZipFiles.h"

namespace engine {
namespace {

// A type with no loader of its own until a test registers one. It records what the loader was
// given.
struct Clip {
  std::string name;
  size_t size = 0;
};

using testsupport::writeFile;
using testsupport::writeZip;

// Drives a request to completion by calling update, since sleeping alone would not finish it. It
// gives up after 2000 rounds of at least 1 ms, about two seconds, and then records a test failure
// but still returns whatever result the request holds. Callers therefore check the returned
// pointer too.
template <class T>
std::shared_ptr<T> waitFor(Resources& resources,
                           const std::shared_ptr<ResourceRequest<T>>& request) {
  for (int i = 0; i < 2000 && !request->isDone(); ++i) {
    resources.update();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_TRUE(request->isDone());
  return request->result();
}

class ResourcesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    writeFile(folder_ / "builtin/Level/song1-hard.json", R"({"song":{"speed":2}})");
    writeFile(folder_ / "builtin/maps/weekDialogue.txt", "\xEF\xBB\xBFline one\nline two\n");
    writeFile(folder_ / "builtin/Level/broken.json", "{ not json");
    writeFile(folder_ / "builtin/Audio/confirmMenu.ogg", "OggS....");
  }
  std::filesystem::path builtIn() const { return folder_ / "builtin"; }

  TempFolder folder_;
};

TEST_F(ResourcesTest, TextAndJsonLoadByPathWithoutExtension) {
  Resources resources(builtIn());
  auto chart = resources.load<TextAsset>("Level/song1-hard");
  ASSERT_TRUE(chart);
  EXPECT_EQ(chart->name, "song1-hard");
  EXPECT_EQ(chart->text, R"({"song":{"speed":2}})");

  auto dialogue = resources.load<TextAsset>("maps/weekDialogue");
  ASSERT_TRUE(dialogue);
  EXPECT_EQ(dialogue->text, "line one\nline two\n");  // byte-order mark dropped from the text
  // The raw bytes keep the three-byte mark that the text loses: 21 bytes against 18 characters.
  EXPECT_EQ(dialogue->bytes.size(), dialogue->text.size() + 3);

  // The same file serves two types, each through its own loader.
  auto data = resources.load<JsonAsset>("Level/song1-hard");
  ASSERT_TRUE(data);
  EXPECT_EQ(data->data["song"]["speed"], 2);
}

TEST_F(ResourcesTest, CacheSharesOneObjectPerPathAndType) {
  Resources resources(builtIn());
  auto first = resources.load<TextAsset>("Level/song1-hard");
  // Compares pointers, not contents. The "./" step is normalised away before the cache lookup, so
  // both spellings reach one entry.
  EXPECT_EQ(resources.load<TextAsset>("Level/./song1-hard"), first);
  EXPECT_TRUE(resources.load<JsonAsset>("Level/song1-hard"));  // its own entry, other type

  auto held = resources.load<TextAsset>("maps/weekDialogue");
  first.reset();
  // An entry is unused when nobody outside the cache holds its object. The JSON result was dropped
  // at once and the chart text was released by the reset, which makes two.
  EXPECT_EQ(resources.unloadUnused(), 2u);  // the chart text and the JSON; `held` stays
  EXPECT_EQ(resources.load<TextAsset>("maps/weekDialogue"), held);
}

TEST_F(ResourcesTest, MissingBadAndEscapingPathsAreLoggedAndAnswerEmpty) {
  Resources resources(builtIn());
  // This file really exists one level above the root, where "../outside" points, so it is the path
  // check that refuses the load and not a missing file.
  writeFile(folder_ / "outside.txt", "secret");
  struct Case {
    std::string path;
    std::string logged;
  };
  // The second and third cases leave the root in different ways, by climbing and by an absolute
  // path, and have to give the same message.
  const std::vector<Case> cases = {
      {"Level/none", "Resource not found: \"Level/none\""},
      {"../outside", "would leave its root"},
      {"/etc/hostname", "would leave its root"},
      {"Level/song1-hard.json", "Resource not found"},  // the extension is not part of a path
  };
  for (const auto& c : cases) {
    LogCapture log;
    EXPECT_FALSE(resources.load<TextAsset>(c.path)) << c.path;
    EXPECT_TRUE(log.contains(c.logged))
        << c.path << " logged: " << ::testing::PrintToString(log.lines());
  }
  LogCapture log;
  // A parse failure gives an empty result for this type only; the file stays loadable as another
  // type.
  EXPECT_FALSE(resources.load<JsonAsset>("Level/broken"));
  EXPECT_TRUE(log.contains("is not valid JSON"));
  EXPECT_TRUE(resources.load<TextAsset>("Level/broken"));  // still fine as text
}

TEST_F(ResourcesTest, RegisteredLoaderTriesItsExtensionsInOrderAndFailuresAreContained) {
  Resources resources(builtIn());
  // Extensions are tried in the order given. There is no confirmMenu.mp3, so the search moves on
  // to ".ogg" and the loader receives that extension with the file's 8 bytes.
  resources.registerLoader<Clip>(
      [](const ResourceFile& file) {
        return std::make_shared<Clip>(Clip{file.name + file.extension, file.bytes.size()});
      },
      {".mp3", ".ogg", ".wav"});
  auto clip = resources.load<Clip>("Audio/confirmMenu");
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->name, "confirmMenu.ogg");
  EXPECT_EQ(clip->size, 8u);

  // A local type nobody registers. Loading it must log and answer empty even though the path names
  // an existing file.
  struct Unregistered {};
  LogCapture log;
  EXPECT_FALSE(resources.load<Unregistered>("Audio/confirmMenu"));
  EXPECT_TRUE(log.contains("No resource loader"));

  // Registering again for the same type replaces the earlier loader. The exception must not leave
  // load: its text goes to the log and the caller gets an empty pointer.
  resources.registerLoader<Clip>(
      [](const ResourceFile&) -> std::shared_ptr<Clip> { throw std::runtime_error("bad header"); },
      {".ogg"});
  // The clip loaded above would otherwise be answered from the cache and the throwing loader would
  // not run.
  resources.clearCache();
  EXPECT_FALSE(resources.load<Clip>("Audio/confirmMenu"));
  EXPECT_TRUE(log.contains("bad header"));
}

TEST_F(ResourcesTest, MountedPacksComeFirstLatestFirstUntilUnmounted) {
  writeFile(folder_ / "pack1/Level/song1-hard.json", "from folder pack");
  writeZip(folder_ / "pack2.zip",
           {{"Level/song1-hard.json", "from zip pack"}, {"Level/week9-easy.txt", "zip only"}});
  Resources resources(builtIn());
  // Loaded and held before any mount, so the loads below also show that a mount changes the answer
  // for a path already in the cache.
  auto builtInChart = resources.load<TextAsset>("Level/song1-hard");

  ASSERT_TRUE(resources.mountFolder("week1", folder_ / "pack1"));
  EXPECT_EQ(resources.load<TextAsset>("Level/song1-hard")->text, "from folder pack");
  ASSERT_TRUE(resources.mountZip("week2", folder_ / "pack2.zip"));
  // The list is in search order, latest mount first, which is why week2 precedes week1.
  EXPECT_EQ(resources.mounted(), (std::vector<std::string>{"week2", "week1"}));
  EXPECT_EQ(resources.load<TextAsset>("Level/song1-hard")->text, "from zip pack");
  EXPECT_EQ(resources.load<TextAsset>("Level/week9-easy")->text, "zip only");
  EXPECT_TRUE(resources.exists<TextAsset>("Level/week9-easy"));

  ASSERT_TRUE(resources.unmount("week2"));
  // Removing the top pack uncovers the next one down, not the built-in file straight away.
  EXPECT_EQ(resources.load<TextAsset>("Level/song1-hard")->text, "from folder pack");
  EXPECT_FALSE(resources.exists<TextAsset>("Level/week9-easy"));
  ASSERT_TRUE(resources.unmount("week1"));
  EXPECT_EQ(resources.load<TextAsset>("Level/song1-hard")->text, builtInChart->text);

  LogCapture log;
  EXPECT_FALSE(resources.unmount("week1"));
  EXPECT_FALSE(resources.mountZip("bad", folder_ / "missing.zip"));
  EXPECT_FALSE(resources.mountFolder("bad", folder_ / "missing"));
  // One message for each of the three refused calls: an unknown name, a missing zip and a missing
  // folder. The failed mounts also leave no entry behind.
  EXPECT_EQ(log.count("Cannot"), 3u);
  EXPECT_TRUE(resources.mounted().empty());
}

TEST_F(ResourcesTest, ZipEntriesOutsideTheArchiveRootCannotBeReached) {
  writeZip(folder_ / "evil.zip", {{"../escape.txt", "bad"}, {"ok.txt", "fine"}});
  Resources resources(builtIn());
  // One bad entry name does not make the whole archive unusable; the pack mounts and its other
  // entries can be read.
  ASSERT_TRUE(resources.mountZip("evil", folder_ / "evil.zip"));
  LogCapture log;
  EXPECT_FALSE(resources.load<TextAsset>("../escape"));
  EXPECT_TRUE(log.contains("would leave its root"));
  EXPECT_EQ(resources.load<TextAsset>("ok")->text, "fine");
}

TEST_F(ResourcesTest, AsyncLoadFinishesOnUpdateWithProgressAndResult) {
  Resources resources(builtIn());
  auto request = resources.loadAsync<JsonAsset>("Level/song1-hard");
  auto missing = resources.loadAsync<TextAsset>("Level/none");
  EXPECT_FALSE(request->isDone());  // the loader only runs inside update
  // Capturing starts before the first update, because the message about the missing resource is
  // expected while loads are being finished.
  LogCapture log;
  auto data = waitFor(resources, request);
  ASSERT_TRUE(data);
  EXPECT_EQ(data->data["song"]["speed"], 2);
  EXPECT_EQ(request->progress(), 1.0f);
  // A failed load also counts as done. Its request ends with an empty result and does not stay
  // pending.
  EXPECT_FALSE(waitFor(resources, missing));
  EXPECT_TRUE(log.contains("Resource not found: \"Level/none\""));
  EXPECT_EQ(resources.pendingLoads(), 0u);

  // Shares the cache with sync loads; a cached resource is done at once.
  EXPECT_EQ(resources.load<JsonAsset>("Level/song1-hard"), data);
  auto cached = resources.loadAsync<JsonAsset>("Level/song1-hard");
  EXPECT_TRUE(cached->isDone());
  EXPECT_EQ(cached->result(), data);

  // A path that leaves the root is refused when the request is made, so it is done without any
  // update.
  auto refused = resources.loadAsync<TextAsset>("../outside");
  EXPECT_TRUE(refused->isDone());
  EXPECT_FALSE(refused->result());
}

TEST_F(ResourcesTest, ManyAsyncLoadsAllFinishAndDestructionWithPendingLoadsIsClean) {
  std::vector<std::shared_ptr<ResourceRequest<TextAsset>>> requests;
  {
    Resources resources(builtIn());
    // Even indices ask for the chart and odd ones for the dialogue, 25 requests each, so many
    // requests for one path are in flight together.
    for (int i = 0; i < 50; ++i) {
      requests.push_back(
          resources.loadAsync<TextAsset>(i % 2 ? "maps/weekDialogue" : "Level/song1-hard"));
    }
    for (const auto& request : requests) ASSERT_TRUE(waitFor(resources, request));
    // Requests 0 and 2 name the same path and must share one object, even though both were made
    // before either had finished.
    EXPECT_EQ(requests[0]->result(), requests[2]->result());
    // With the cache filled, the next 20 loads would be done at once and nothing would be pending
    // at destruction.
    resources.clearCache();
    // The returned requests are dropped immediately and update is not called again, so Resources
    // is destroyed with nobody waiting for these loads.
    for (int i = 0; i < 20; ++i) resources.loadAsync<TextAsset>("Level/song1-hard");
  }  // the worker stops with loads still queued
  SUCCEED();
}

}  // namespace
}  // namespace engine
