#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// A video file's bytes, shared by the clip and every reader playing it.
using VideoBytes = std::shared_ptr<const std::vector<std::uint8_t>>;

struct VideoInfo {
  int width = 0;
  int height = 0;
  double frameRate = 0;  // frames per second
  double length = 0;     // seconds
  std::string codec;
};

// Past these a file is refused instead of played: a picture this size or rate is no stage
// video, and its frames would not fit the memory or the time of a game frame.
inline constexpr int kVideoMaxSide = 4096;
inline constexpr double kVideoMinFrameRate = 1;
inline constexpr double kVideoMaxFrameRate = 240;

// Reads one video file held in memory: demuxes its video stream, decodes it and converts
// frames to 32-bit ARGB rows (SDL_PIXELFORMAT_ARGB8888, width * 4 bytes a row). Only a few
// containers and codecs are taken, and the file can open nothing else. One thread at a time.
class VideoReader {
  struct State;

 public:
  // Null, with a log line naming `name` and what is wrong, when the bytes are not a video
  // this reader plays.
  static std::unique_ptr<VideoReader> open(VideoBytes bytes, const std::string& name);
  // Made by open(), from the streams it opened.
  explicit VideoReader(std::unique_ptr<State> state);
  ~VideoReader();
  VideoReader(const VideoReader&) = delete;
  VideoReader& operator=(const VideoReader&) = delete;

  const VideoInfo& info() const;
  int pitch() const { return info().width * 4; }

  // Decodes the next frame; `time` is its time in seconds from the start of the video.
  // False at the end of the stream (a broken stream ends where it breaks, logged once).
  bool decode(double& time);
  // Converts the frame last decoded into `pixels` (pitch() * height bytes).
  void convert(std::uint8_t* pixels);
  // Back to the key frame at or before `seconds`; the frames decoded next lead up to it.
  bool seek(double seconds);

 private:
  std::unique_ptr<State> state_;
};

}  // namespace engine
