/*
 * Feeds real and deliberately malformed archives to the two zip entry points: makeZipSource, which
 * opens a pack for reading single entries, and checkZipPack, which goes through a whole pack.
 * Their results read in opposite ways. makeZipSource gives an empty pointer on failure, while
 * checkZipPack gives a description of the problem and an empty result for a good pack. Both take
 * the same ZipLimits, so most tests put one archive through both.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/assets/ZipSource.h"
#include "engine/core/Log.h"
#include "tests/engine/assets/TempFolder.h"
#include "tests/support/ZipFiles.h"

namespace engine {
namespace {

using testsupport::writeFile;
using testsupport::writeZip;

// Headers that claim more than the cap are never believed: nothing is allocated for them, and
// the read fails as "cannot read this entry", in the mounted source and in the pack check.
TEST(ZipSource, AnEntryClaimingAHugeSizeCannotBeReadAndAllocatesNothing) {
  // The claimed size goes into the archive's headers; the name only labels failures.
  struct Case {
    const char* name;
    std::uint64_t claimed;
  };
  // 4,000,000,000 still fits the classic 32-bit size field, whose limit is 4,294,967,295; the
  // other two need the ZIP64 field. 2^63 would turn negative in a signed 64-bit integer, and the
  // all-ones value wraps to 0 if 1 is added to it.
  for (const Case& c :
       {Case{"4 GB", 4000000000ull}, Case{"ZIP64 2^63", 1ull << 63}, Case{"ZIP64 max", ~0ull}}) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    writeFile(folder / "lying.zip", testsupport::lyingZip(c.claimed));
    LogCapture log;
    auto source = makeZipSource(folder / "lying.zip", ZipLimits{});
    ASSERT_TRUE(source) << "the archive itself opens";
    EXPECT_FALSE(source->read("a.txt"));
    EXPECT_TRUE(log.contains("cannot read this entry a.txt"));
    const auto bad = checkZipPack(folder / "lying.zip");
    ASSERT_TRUE(bad);
    // Dereferencing is allowed only because the ASSERT above has shown that a problem was
    // reported.
    EXPECT_NE(bad->find("cannot"), std::string::npos) << *bad;
  }
}

TEST(ZipSource, AHeaderThatUndersellsItsEntryIsCaughtByItsSize) {
  TempFolder folder;
  // The header claims just 3 bytes, which no size cap would object to. The mismatch with the real
  // data has to be noticed while the entry is being read.
  writeFile(folder / "short.zip", testsupport::lyingZip(3));
  LogCapture log;
  auto source = makeZipSource(folder / "short.zip", ZipLimits{});
  ASSERT_TRUE(source);
  EXPECT_FALSE(source->read("a.txt"));
  EXPECT_TRUE(checkZipPack(folder / "short.zip"));
}

TEST(ZipSource, EntriesPastTheCapsAreRefusedAndSmallOnesRead) {
  TempFolder folder;
  const std::string big(200000, 'z');  // packs to a few hundred bytes
  writeZip(folder / "bomb.zip", {{"small.txt", "ok"}, {"big.txt", big}});
  ZipLimits limits;
  // The cap lies between the 2 bytes of small.txt and the 200,000 of big.txt. It applies to the
  // unpacked size, since the packed data is far smaller.
  limits.maxEntryBytes = 100000;
  LogCapture log;
  auto source = makeZipSource(folder / "bomb.zip", limits);
  ASSERT_TRUE(source);
  EXPECT_EQ(source->read("small.txt"), (std::vector<std::uint8_t>{'o', 'k'}));
  EXPECT_FALSE(source->read("big.txt"));
  EXPECT_TRUE(log.contains("cannot read this entry big.txt"));
  EXPECT_TRUE(checkZipPack(folder / "bomb.zip", limits));

  // Each entry under its cap, all of them over the pack's.
  limits.maxEntryBytes = 300000;
  // big.txt now passes its own cap of 300,000, but the entries add up to 200,002 bytes against a
  // total of 150,000.
  limits.maxTotalBytes = 150000;
  EXPECT_TRUE(checkZipPack(folder / "bomb.zip", limits));
  limits.maxTotalBytes = 300000;
  // Starts at 0 so that a progress callback which is not called, or stops early, fails the final
  // check for 1.0.
  float last = 0;
  EXPECT_FALSE(checkZipPack(folder / "bomb.zip", limits, [&](float p) { last = p; }));
  EXPECT_EQ(last, 1.0f);
}

TEST(ZipSource, TruncatedOrForeignFilesAreNotPacks) {
  TempFolder folder;
  writeZip(folder / "whole.zip", {{"Level/a.json", std::string(5000, 'a') + "end"}});
  const auto whole = std::filesystem::file_size(folder / "whole.zip");
  std::filesystem::copy_file(folder / "whole.zip", folder / "cut.zip");
  // A zip keeps its central directory at the end, so cutting the file in half removes the index
  // needed to find the entries.
  std::filesystem::resize_file(folder / "cut.zip", whole / 2);
  writeFile(folder / "text.zip", "not a zip at all");
  LogCapture log;
  // The control case: the uncut archive passes, so the failure of cut.zip comes from the cut
  // alone.
  EXPECT_FALSE(checkZipPack(folder / "whole.zip"));
  for (const char* name : {"cut.zip", "text.zip", "missing.zip"}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(makeZipSource(folder / name, ZipLimits{}));
    EXPECT_TRUE(checkZipPack(folder / name));
  }
}

TEST(ZipSource, EntriesThatWouldLeaveThePackRootAreRefused) {
  TempFolder folder;
  // The second name looks as if it stays inside, but "maps/.." is already the root and the next
  // ".." climbs above it. Names have to be resolved as a whole, not just checked for a leading
  // "..".
  writeZip(folder / "evil.zip",
           {{"../escape.txt", "bad"}, {"maps/../../up.txt", "bad"}, {"ok.txt", "fine"}});
  LogCapture log;
  EXPECT_FALSE(checkZipPack(folder / "evil.zip"));
  // Counted before the source is opened, so the two messages come from the pack check alone.
  // Refused entries are skipped and do not fail the pack.
  EXPECT_EQ(log.count("refused entry"), 2u);
  auto source = makeZipSource(folder / "evil.zip", ZipLimits{});
  ASSERT_TRUE(source);
  EXPECT_TRUE(source->read("ok.txt"));
}

}  // namespace
}  // namespace engine
