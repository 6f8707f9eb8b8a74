#pragma once

#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tools/stagegen/Raster.h"
#include "tools/stagegen/SheetPacker.h"
#include "tools/videoenc/VideoEncoder.h"

namespace stagegen {

using Json = nlohmann::ordered_json;

// Writes resource files under one resources folder; paths are resource paths without their
// extension ("chars/default-player/sheet"). Counts what it wrote and remembers failures.
class ContentWriter {
 public:
  explicit ContentWriter(std::filesystem::path resources) : root_(std::move(resources)) {}

  void png(const std::string& path, const Canvas& picture);
  void json(const std::string& path, const Json& doc, const std::string& extension = ".json");
  // Packs the pictures into "<folder>/<sheetName>.png" and writes one sprite description per
  // picture ("<folder>/<name>.sprite").
  void sheet(const std::string& folder, const std::string& sheetName, const SheetPacker& packer);
  // An MPEG-4 video ("<path>.mp4") of the frames `draw` paints.
  void video(const std::string& path, const videoenc::VideoSettings& settings,
             const std::function<Canvas(int frame)>& draw);

  bool ok() const { return ok_; }
  size_t files() const { return files_; }
  size_t bytes() const { return bytes_; }

 private:
  std::filesystem::path fileOf(const std::string& path, const std::string& extension);
  void counted(const std::filesystem::path& file);

  std::filesystem::path root_;
  bool ok_ = true;
  size_t files_ = 0;
  size_t bytes_ = 0;
};

// "res:" + path, the way templates name resources.
inline std::string res(const std::string& path) { return "res:" + path; }

// Pieces of scene documents.
Json objectNode(const std::string& name, Json components, Json children = Json::array());
// Without a sprite (empty) it shows what another component draws into it, as a video does.
Json spriteRenderer(const std::string& sprite, int sortingOrder, bool flipX = false);
// The node at (x, y) of its parent, scaled evenly when `scale` is not 1.
Json placed(Json node, double x, double y, double scale = 1);
Json rect(float x, float y, float w, float h);

}  // namespace stagegen
