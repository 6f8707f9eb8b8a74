/*
 * Writes pictures, videos and JSON documents below one root folder and keeps a tally of files,
 * bytes and success. Each write makes its folders, saves the file and then counts it. A failure
 * only clears the success flag and the work goes on, so the flag has to be checked at the end. The
 * free functions at the bottom build pieces of JSON and touch no file.
 */
#include "tools/stagegen/ContentWriter.h"

#include <cmath>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/render/PixelImage.h"

namespace stagegen {

std::filesystem::path ContentWriter::fileOf(const std::string& path, const std::string& extension) {
  // The extension is appended as text, so a dot in the name survives. The path must be relative,
  // because joining an absolute one would drop the root.
  std::filesystem::path file = root_ / (path + extension);
  std::error_code ec;
  // With an error code this does not throw, and folders that already exist are no error. After a
  // failure the path is still returned.
  std::filesystem::create_directories(file.parent_path(), ec);
  if (ec) {
    engine::logError("stagegen: cannot make {}: {}", file.parent_path().string(), ec.message());
    ok_ = false;
  }
  return file;
}

void ContentWriter::counted(const std::filesystem::path& file) {
  std::error_code ec;
  // The size is read back from disk, so call this only once the file is complete. Writing one path
  // twice counts it twice.
  const auto size = std::filesystem::file_size(file, ec);
  if (ec) {
    ok_ = false;
    return;
  }
  ++files_;
  bytes_ += static_cast<size_t>(size);
}

void ContentWriter::png(const std::string& path, const Canvas& picture) {
  const auto file = fileOf(path, ".png");
  if (!engine::savePixelImagePng(picture.image(), file.string())) {
    ok_ = false;
    return;
  }
  counted(file);
}

void ContentWriter::video(const std::string& path, const videoenc::VideoSettings& settings,
                          const std::function<Canvas(int frame)>& draw) {
  const auto file = fileOf(path, ".mp4");
  const bool written = videoenc::writeVideo(file, settings, [&](int i, std::uint8_t* pixels) {
    // Each picture must be at least as large as the settings say, since every pixel of that area
    // is read.
    const Canvas picture = draw(i);
    auto* argb = reinterpret_cast<std::uint32_t*>(pixels);
    for (int y = 0; y < settings.height; ++y)
      for (int x = 0; x < settings.width; ++x) {
        const Rgba c = picture.at(x, y);
        // Packs the pixel as alpha, red, green, blue from the top byte down, with alpha forced to
        // full: 228, 52, 44 becomes 0xFFE4342C. Rows follow each other without padding.
        argb[y * settings.width + x] = 0xFF000000u | (std::uint32_t{c.r} << 16) |
                                       (std::uint32_t{c.g} << 8) | std::uint32_t{c.b};
      }
  });
  if (!written) {
    ok_ = false;
    return;
  }
  counted(file);
}

void ContentWriter::json(const std::string& path, const Json& doc, const std::string& extension) {
  const auto file = fileOf(path, extension);
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << doc.dump(1) << '\n';
  // Closing flushes the buffer, so a late write error shows in the check below and the size
  // counted is the full one.
  out.close();
  if (!out) {
    engine::logError("stagegen: cannot write {}", file.string());
    ok_ = false;
    return;
  }
  counted(file);
}

namespace {
// Four decimals are plenty for pivots and scales, and keep float noise out of the files.
double rounded(float v) { return std::round(static_cast<double>(v) * 10000) / 10000; }
}  // namespace

void ContentWriter::sheet(const std::string& folder, const std::string& sheetName,
                          const SheetPacker& packer) {
  std::vector<SheetEntry> entries;
  // Fills `entries` as well as returning the picture, so it must run before the loop.
  const Canvas picture = packer.build(entries);
  const std::string texture = folder + "/" + sheetName;
  png(texture, picture);
  for (const SheetEntry& e : entries) {
    Json sprite;
    sprite["texture"] = texture;
    sprite["rect"] = {e.x, e.y, e.w, e.h};
    // A pivot of 4/104 is stored as 0.0385.
    sprite["pivot"] = {rounded(e.pivotX), rounded(e.pivotY)};
    sprite["pixelsPerUnit"] = rounded(e.pixelsPerUnit);
    json(folder + "/" + e.name, sprite, ".sprite");
  }
}

Json objectNode(const std::string& name, Json components, Json children) {
  Json node;
  node["name"] = name;
  node["components"] = std::move(components);
  // The key is left out when there are no children; a null value counts as empty too.
  if (!children.empty()) node["children"] = std::move(children);
  return node;
}

Json spriteRenderer(const std::string& sprite, int sortingOrder, bool flipX) {
  Json c;
  c["type"] = "SpriteRenderer";
  // An empty name leaves the sprite out, and flipX is written only when set.
  if (!sprite.empty()) c["sprite"] = res(sprite);
  c["sortingOrder"] = sortingOrder;
  if (flipX) c["flipX"] = true;
  return c;
}

Json placed(Json node, double x, double y, double scale) {
  node["position"] = {x, y};
  // Scales x and y alike and leaves depth at 1; a scale of exactly 1 is not written.
  if (scale != 1) node["scale"] = {scale, scale, 1};
  return node;
}

Json rect(float x, float y, float w, float h) {
  Json r;
  // Both anchors are at the parent's middle, so x and y count from there and w and h are the plain
  // size.
  r["anchorMin"] = {0.5, 0.5};
  r["anchorMax"] = {0.5, 0.5};
  r["sizeDelta"] = {w, h};
  r["anchoredPosition"] = {x, y};
  return r;
}

}  // namespace stagegen
