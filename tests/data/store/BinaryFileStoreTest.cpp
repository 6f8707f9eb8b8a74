/*
 * Saves objects by key through BinaryFileStore and loads them back from a scratch folder. A key
 * becomes a .dat file there, and a load answers with a value or with none, so a file that is
 * missing, damaged or of another type ends as an empty optional. The fixture points the store at
 * the folder before any test saves.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Log.h"
#include "src/data/BinaryFileStore.h"
#include "tests/data/support/DataFixture.h"

namespace game {
namespace {

using testing::TempDir;

class ObjectFiles : public ::testing::Test {
 protected:
  ObjectFiles() : store(world.system<BinaryFileStore>()) { store.setDataFolder(folder.path()); }
  TempDir folder;
  // Declared before store, which refers to a system inside it: members are built in this order.
  // The folder comes first of all and so is removed last.
  engine::World world;
  BinaryFileStore& store;
};

TEST_F(ObjectFiles, RoundTripsAndNamesFilesByKey) {
  // Multi-byte text and a string of no length in the middle must both come back unchanged.
  ASSERT_TRUE(store.SaveObject(std::vector<std::string>{"một", "", "ba"}, "lists"));
  EXPECT_TRUE(std::filesystem::exists(folder.path() / "lists.dat"));
  EXPECT_EQ(store.LoadObject<std::vector<std::string>>("lists"),
            (std::vector<std::string>{"một", "", "ba"}));
  ASSERT_TRUE(store.SaveObject(std::string("text"), ""));
  // An empty key still gets a file, under a fixed name.
  EXPECT_TRUE(std::filesystem::exists(folder.path() / "gamedata.dat"));
  EXPECT_EQ(store.LoadObject<std::string>(""), "text");
  ASSERT_TRUE(store.SaveObject(-42, "n"));
  EXPECT_EQ(store.LoadObject<int>("n"), -42);
}

TEST_F(ObjectFiles, AShorterObjectReplacesALongerOneWhole) {
  // Nothing of the 50 earlier entries may remain behind the single new one.
  ASSERT_TRUE(store.SaveObject(std::vector<std::string>(50, "long entry"), "k"));
  ASSERT_TRUE(store.SaveObject(std::vector<std::string>{"x"}, "k"));
  EXPECT_EQ(store.LoadObject<std::vector<std::string>>("k"), std::vector<std::string>{"x"});
}

TEST_F(ObjectFiles, AnswersNoneForMissingForeignBrokenOrOtherTypeFiles) {
  EXPECT_FALSE(store.LoadObject<std::string>("missing").has_value());

  ASSERT_TRUE(store.SaveObject(7, "typed"));
  // The number loads only as what it was saved as; asking for another type gives none, not a
  // misread value.
  EXPECT_FALSE(store.LoadObject<std::vector<std::string>>("typed").has_value());
  EXPECT_FALSE(store.LoadObject<std::string>("typed").has_value());

  ASSERT_TRUE(store.SaveObject(std::vector<std::string>{"abc", "def"}, "cut"));
  const auto file = folder.path() / "cut.dat";
  // Two bytes short, the file is refused whole rather than read as a shorter list.
  std::filesystem::resize_file(file, std::filesystem::file_size(file) - 2);
  EXPECT_FALSE(store.LoadObject<std::vector<std::string>>("cut").has_value());

  std::ofstream(folder.path() / "foreign.dat") << "not ours at all";
  EXPECT_FALSE(store.LoadObject<std::string>("foreign").has_value());
}

TEST_F(ObjectFiles, KeysThatAreNotPlainFileNamesAreRefused) {
  engine::LogCapture log;
  // Both kinds of slash and the bare parent name are turned down, for saving and loading alike.
  for (const char* key : {"../escape", "a/b", "..", "a\\b"}) {
    EXPECT_FALSE(store.SaveObject(1, key)) << key;
    EXPECT_FALSE(store.LoadObject<int>(key).has_value()) << key;
  }
  // Where ../escape would have landed, one level above the data folder.
  EXPECT_FALSE(std::filesystem::exists(folder.path().parent_path() / "escape.dat"));
  EXPECT_TRUE(log.contains("not a plain file name"));
}

}  // namespace
}  // namespace game
