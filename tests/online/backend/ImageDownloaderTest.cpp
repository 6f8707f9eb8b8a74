#include <SDL_image.h>
#include <gtest/gtest.h>

#include <fstream>
#include <optional>

#include "engine/assets/Files.h"
#include "engine/core/Log.h"
#include "engine/render/SdlPtr.h"
#include "engine/render/Sprite.h"
#include "src/online/ImageDownloader.h"
#include "src/online/PictureCodec.h"
#include "tests/online/backend/BackendTestWorld.h"
#include "tools/backend/lib/GeneratedPicture.h"

using namespace game;
using namespace game::testing;

namespace {

std::string bytesOf(const std::vector<uint8_t>& v) { return {v.begin(), v.end()}; }

// A 64 x 32 JPEG, made through SDL_image.
std::string jpegBytes(const std::filesystem::path& folder) {
  engine::SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, 64, 32, 32, SDL_PIXELFORMAT_RGBA32));
  SDL_FillRect(surface.get(), nullptr, SDL_MapRGBA(surface->format, 200, 40, 40, 255));
  const auto file = folder / "made.jpg";
  EXPECT_EQ(IMG_SaveJPG(surface.get(), file.string().c_str(), 90), 0) << IMG_GetError();
  return engine::Files::readText(file).value_or("");
}

class ImageDownloaderTest : public BackendTest {
 protected:
  // Downloads through the fake transport; the callback's answer, none when it never ran.
  std::optional<bool> fetch(const std::string& url, const std::string& name,
                            const std::string& type) {
    std::optional<bool> done;
    ImageDownloader::download(
        url, name, type, [&](bool ok) { done = ok; }, false);
    // Pictures are decoded on a worker; a download that never calls back is given a moment.
    until([&] { return done.has_value(); }, 1.0);
    return done;
  }
};

}  // namespace

TEST_F(ImageDownloaderTest, TextRoundTripsAndChartNamesWithTheirLeadingSlashResolve) {
  EXPECT_TRUE(ImageDownloader::writeText("/song-a.json", "{\"bpm\":1}"));
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "song-a.json")) << "the double slash is one";
  EXPECT_TRUE(ImageDownloader::isFileExist("/song-a.json"));
  EXPECT_TRUE(ImageDownloader::isFileExist("song-a.json"));
  EXPECT_EQ(ImageDownloader::loadText("/song-a.json"), "{\"bpm\":1}");
  EXPECT_TRUE(ImageDownloader::writeText("/song-a.json", "second"));
  EXPECT_EQ(ImageDownloader::loadText("/song-a.json"), "second") << "a later write replaces";
}

TEST_F(ImageDownloaderTest, MissingAndEmptyFilesGiveNothingOnlyTheMissingOneIsLogged) {
  std::ofstream(dir.path() / "empty").flush();
  engine::LogCapture log(spdlog::level::warn);
  EXPECT_EQ(ImageDownloader::loadText("missing"), "");
  EXPECT_EQ(log.lines().size(), 1u);
  log.clear();
  EXPECT_EQ(ImageDownloader::loadSprite("empty"), nullptr);
  EXPECT_TRUE(log.lines().empty()) << "an empty file is quietly none";
  EXPECT_EQ(ImageDownloader::loadSprite("missing"), nullptr);
  EXPECT_EQ(log.lines().size(), 1u) << "a missing one says so";
}

TEST_F(ImageDownloaderTest, PicturesAreStoredAsPngWhateverTheyCameAsJsonByteForByte) {
  auto& web = fake();
  web.scriptAnswer("/photo.jpg", 200, jpegBytes(dir.path()));
  web.scriptAnswer("/banner.png", 200, bytesOf(backend::generatedPicture("123456")));
  const std::string chart = "{\"a\": 1,\n \"b\":\"ư\"}\r\n";
  web.scriptAnswer("/chart.json", 200, chart);

  EXPECT_EQ(fetch("https://cdn.example.org/photo.jpg", "slot", "image"), true);
  const auto stored =
      engine::Files::readBytes(dir.path() / "slot").value_or(std::vector<uint8_t>{});
  ASSERT_GE(stored.size(), 8u);
  EXPECT_EQ(stored[1], 'P') << "stored as PNG";
  EXPECT_EQ(stored[2], 'N');
  auto sprite = ImageDownloader::loadSprite("slot");
  ASSERT_TRUE(sprite);
  EXPECT_EQ(sprite->rect.width, 64);
  EXPECT_EQ(sprite->rect.height, 32);
  EXPECT_EQ(sprite->pivot.x, 0.5f);
  EXPECT_EQ(sprite->pivot.y, 0.5f);

  EXPECT_EQ(fetch("https://cdn.example.org/banner.png", "slotbg", "image"), true);
  EXPECT_TRUE(ImageDownloader::loadSprite("slotbg"));

  EXPECT_EQ(fetch("https://cdn.example.org/chart.json", "/song-b.json", "json"), true);
  EXPECT_EQ(engine::Files::readText(dir.path() / "song-b.json"), chart);
}

TEST_F(ImageDownloaderTest, FailuresNeverReportSuccessAndKeepTheEarlierFile) {
  auto& web = fake();
  ImageDownloader::writeText("slot", "earlier");
  web.scriptAnswer("/gone.png", 404, "<html>not found</html>");
  web.scriptAnswer("/page.png", 200, "<html>a page, not a picture</html>");
  // 8000 x 10 announced by the header: past the size cap, refused before decoding.
  std::string huge = bytesOf(backend::generatedPicture("123456"));
  for (int i = 0; i < 4; ++i) huge[16 + i] = "\0\0\x1f\x40"[i];
  web.scriptAnswer("/huge.png", 200, huge);
  struct Case {
    const char* url;
    std::optional<bool> done;
  } cases[] = {{"https://cdn.example.org/gone.png", std::nullopt},
               {"https://unreachable.example.org/x.png", std::nullopt},
               {"https://cdn.example.org/page.png", false},
               {"https://cdn.example.org/huge.png", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    EXPECT_EQ(fetch(c.url, "slot", "image"), c.done);
    EXPECT_EQ(ImageDownloader::loadText("slot"), "earlier");
  }

  // A name that is a folder cannot be written: false, never true.
  std::filesystem::create_directories(dir.path() / "taken");
  web.scriptAnswer("/ok.json", 200, "{}");
  EXPECT_EQ(fetch("https://cdn.example.org/ok.json", "taken", "json"), false);
  EXPECT_FALSE(ImageDownloader::writeText("taken", "x"));
}

// The cap is read from the header, so the header walk and the decoder must agree on what the
// file is: a marker without a length (RSTn) is two bytes, and bytes whose header says JPEG are
// decoded as JPEG only, never as what a format-guessing loader finds in the rest (an SVG).
TEST(PictureCodec, TheHeaderAndTheDecoderAgreeOnWhatAFileIs) {
  // SOI, RST0, a real frame header of 20000 x 20000, and 64 KB on a decoy of 1 x 1 where a
  // walker that reads a length after RST0 lands.
  std::string jpeg = "\xff\xd8\xff\xd0";
  const std::string frame("\x00\x11\x08\x4e\x20\x4e\x20\x03", 8);
  jpeg += "\xff\xc0" + frame + std::string(11, '\0');
  jpeg.resize(4 + 0xffc0, '\0');
  jpeg += std::string("\xff\xc0\x00\x11\x08\x00\x01\x00\x01\x03", 10) + std::string(11, '\0');
  const auto* bytes = reinterpret_cast<const uint8_t*>(jpeg.data());
  const auto size = PictureHeaderSize({bytes, jpeg.size()});
  ASSERT_TRUE(size);
  EXPECT_EQ(size->width, 20000);
  EXPECT_EQ(size->height, 20000);

  // A JPEG frame header of 8 x 8, then an SVG of 6000 x 6000.
  std::string polyglot = std::string("\xff\xd8\xff\xc0\x00\x11\x08\x00\x08\x00\x08\x03", 12) +
                         std::string(11, '\0') +
                         R"(<svg xmlns="http://www.w3.org/2000/svg" width="6000" height="6000">)"
                         R"(<rect width="6000" height="6000" fill="red"/></svg>)";
  engine::LogCapture log;
  const auto* mixed = reinterpret_cast<const uint8_t*>(polyglot.data());
  EXPECT_EQ(DecodePicture({mixed, polyglot.size()}, "polyglot"), nullptr);
  EXPECT_TRUE(log.contains("Picture polyglot cannot be decoded"));
}

TEST_F(ImageDownloaderTest, NamesThatWouldLeaveTheCacheAreRefusedBeforeAnyPath) {
  auto& web = fake();
  web.scriptAnswer("", 200, "{}");
  std::filesystem::create_directories(dir.path() / "sub");
  for (const char* name : {"../outside.json", "/../outside.json", "sub/inner.json", "sub\\x",
                           "//etc/passwd", "/tmp/abs", "..", "a\tb", "a\x7f", ""}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(ImageDownloader::isSafeName(name));
    EXPECT_FALSE(ImageDownloader::writeText(name, "x"));
    EXPECT_FALSE(ImageDownloader::isFileExist(name));
    EXPECT_EQ(ImageDownloader::download(
                  "https://cdn.example.org/a.json", name, "json", [](bool) {}, false),
              engine::WebHandle{});
  }
  EXPECT_TRUE(web.sent().empty());
  EXPECT_FALSE(std::filesystem::exists(dir.path().parent_path() / "outside.json"));
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "sub" / "inner.json"));
  for (const char* name :
       {"home-fullscreen", "home-fullscreenbg", "/nang-som.json", "result-Làng Gió"})
    EXPECT_TRUE(ImageDownloader::isSafeName(name)) << name;
}
