/*
 * Checks how relative paths are kept inside a root folder, how the data and asset folders are
 * chosen, and how files are read and replaced. Tests that touch the disk work in a temporary
 * folder, and refusals and failures are checked both by the returned value and by the logged
 * message.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/assets/Files.h"
#include "engine/assets/SafePath.h"
#include "engine/core/Log.h"
#include "tests/engine/assets/TempFolder.h"

namespace engine {
namespace {

TEST(SafePathTest, PathsThatLeaveTheirRootAreRefusedAndLogged) {
  struct Case {
    std::string relative;
    bool refused;
    std::string joined;
  };
  // What counts is where the path ends up: "a/../b" stays inside, "a/../../secret" does not. An
  // empty path and "." name the root itself and are refused too, and the last case needs an
  // explicit length to carry its zero byte into the string.
  const std::vector<Case> cases = {
      {"Level/song1-hard.json", false, "/root/Level/song1-hard.json"},
      {"a/./b", false, "/root/a/b"},
      {"a/../b", false, "/root/b"},
      {"a//b/", false, "/root/a/b"},
      {"..", true, ""},
      {"../secret", true, ""},
      {"a/../../secret", true, ""},
      {"MusicData/../../../etc/passwd", true, ""},
      {"/etc/passwd", true, ""},
      {"", true, ""},
      {".", true, ""},
      {std::string("a\0b", 3), true, ""},
  };
  for (const auto& c : cases) {
    // A new capture for each case, so the check for an empty log sees no lines from earlier
    // refusals.
    LogCapture log;
    const auto joined = resolveInside("/root", c.relative);
    EXPECT_EQ(!joined.has_value(), c.refused) << c.relative;
    if (c.refused) {
      EXPECT_TRUE(log.contains("would leave its root")) << c.relative;
    } else {
      EXPECT_EQ(joined->string(), c.joined);
      EXPECT_TRUE(log.lines().empty());
    }
  }
}

TEST(FilesTest, DataFolderFollowsXdgThenHome) {
  // The values are copied before setenv, which may invalidate what getenv returned. Afterwards the
  // pointers serve only to tell an unset variable from an empty one.
  const char* savedXdg = std::getenv("XDG_DATA_HOME");
  const char* savedHome = std::getenv("HOME");
  const std::string xdg = savedXdg ? savedXdg : "";
  const std::string home = savedHome ? savedHome : "";

  ::setenv("XDG_DATA_HOME", "/x/data", 1);
  ::setenv("HOME", "/home/p", 1);
  EXPECT_EQ(Files::defaultDataFolder(), std::filesystem::path("/x/data/rhythm"));
  ::setenv("XDG_DATA_HOME", "relative/ignored", 1);  // the XDG rules ignore relative paths
  EXPECT_EQ(Files::defaultDataFolder(), std::filesystem::path("/home/p/.local/share/rhythm"));
  ::unsetenv("XDG_DATA_HOME");
  EXPECT_EQ(Files::defaultDataFolder(), std::filesystem::path("/home/p/.local/share/rhythm"));

  // Puts the process environment back for later tests. The checks above are EXPECTs, so a failed
  // one does not skip this.
  savedXdg ? ::setenv("XDG_DATA_HOME", xdg.c_str(), 1) : ::unsetenv("XDG_DATA_HOME");
  savedHome ? ::setenv("HOME", home.c_str(), 1) : ::unsetenv("HOME");
}

TEST(FilesTest, FolderOverridesAndContainedPaths) {
  Files files("/data", "/assets");
  EXPECT_EQ(files.dataPath("MusicData/x.mp3")->string(), "/data/MusicData/x.mp3");
  EXPECT_EQ(files.assetPath("MusicData/x.mp3")->string(), "/assets/MusicData/x.mp3");
  LogCapture log;
  EXPECT_FALSE(files.dataPath("../x.dat").has_value());
  EXPECT_TRUE(log.contains("would leave its root"));
  files.setDataFolder("/elsewhere");
  EXPECT_EQ(files.dataFolder(), std::filesystem::path("/elsewhere"));
  EXPECT_EQ(Files().assetsFolder(), std::filesystem::path(RHYTHM_SOURCE_DIR) / "content");
}

TEST(FilesTest, AtomicWriteReplacesWholeFileAndLeavesNoTemporaries) {
  TempFolder folder;
  // Nothing here creates "sub", so the first write has to make the parent folder itself.
  const auto file = folder / "sub" / "gamedata.dat";
  ASSERT_TRUE(Files::writeAtomic(file, std::string_view("a much longer first content")));
  ASSERT_TRUE(Files::writeAtomic(file, std::string_view("short")));
  EXPECT_EQ(Files::readText(file).value_or(""), "short");  // no stale tail

  // Zero bytes in front and at the end show that the length comes from the data, not from a
  // terminator.
  const std::vector<std::uint8_t> bytes = {0, 1, 2, 255, 0};
  ASSERT_TRUE(Files::writeAtomic(file, bytes));
  EXPECT_EQ(Files::readBytes(file).value(), bytes);

  int entries = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder / "sub")) {
    ++entries;
  }
  // Only the target may remain; a leftover temporary would make it two.
  EXPECT_EQ(entries, 1);
}

TEST(FilesTest, FailedAtomicWriteKeepsTheOldFile) {
  TempFolder folder;
  const auto file = folder / "target";
  std::filesystem::create_directories(file / "inside");  // a folder cannot be replaced by a file
  LogCapture log;
  // The target is a non-empty folder, so the final replace step fails; its content has to survive.
  EXPECT_FALSE(Files::writeAtomic(file, std::string_view("x")));
  EXPECT_TRUE(log.contains("Cannot replace"));
  EXPECT_TRUE(std::filesystem::is_directory(file / "inside"));
  int entries = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.path())) {
    ++entries;
  }
  EXPECT_EQ(entries, 1);  // the temporary was removed
}

TEST(FilesTest, ReadingMissingFilesAnswersNothing) {
  TempFolder folder;
  LogCapture log;
  EXPECT_FALSE(Files::exists(folder / "none"));
  EXPECT_FALSE(Files::exists(folder.path()));  // a folder is not a file
  EXPECT_FALSE(Files::readText(folder / "none").has_value());
  EXPECT_FALSE(Files::readBytes(folder.path()).has_value());
  // Two, one for each failed read: the exists() calls above add no such message.
  EXPECT_EQ(log.count("Cannot read"), 2u);
}

}  // namespace
}  // namespace engine
