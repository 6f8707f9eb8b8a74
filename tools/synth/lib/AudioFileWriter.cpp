/*
 * Picks a libsndfile format from the path's extension, checks it, creates the target folder and
 * writes the buffer, logging the reason at each step that fails.
 */
#include "tools/synth/lib/AudioFileWriter.h"

#include <sndfile.h>

#include <filesystem>

#include "engine/core/Log.h"

namespace synth {

namespace {

// Returns 0 for an unknown extension, which the caller tests; matching is case-sensitive, so
// ".WAV" gives 0.
int formatFor(const std::string& extension) {
  if (extension == ".mp3") return SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III;
  if (extension == ".ogg") return SF_FORMAT_OGG | SF_FORMAT_VORBIS;
  if (extension == ".wav") return SF_FORMAT_WAV | SF_FORMAT_PCM_16;
  return 0;
}

}  // namespace

bool writeAudioFile(const std::string& path, const Buffer& samples) {
  const std::filesystem::path target(path);
  SF_INFO info{};
  info.samplerate = kRate;
  info.channels = 2;
  info.format = formatFor(target.extension().string());
  if (info.format == 0) {
    engine::logError("Unsupported audio file type: {}", path);
    return false;
  }
  // Runs before the disk is touched, so a rejected format leaves no new folder or file.
  if (!sf_format_check(&info)) {
    engine::logError("This libsndfile cannot write {}", path);
    return false;
  }
  std::error_code ec;
  if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path(), ec);
  SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
  if (!file) {
    engine::logError("Cannot write {}: {}", path, sf_strerror(nullptr));
    return false;
  }
  // A frame is one left and one right float: 88200 samples make 44100 frames.
  const sf_count_t frames = static_cast<sf_count_t>(samples.size() / 2);
  const sf_count_t written = sf_writef_float(file, samples.data(), frames);
  // Closed before the count is checked, so the handle is released on both paths.
  sf_close(file);
  if (written != frames) {
    engine::logError("Cannot write {}: short write", path);
    return false;
  }
  engine::logInfo("Wrote {} ({:.2f} s)", path, static_cast<double>(frames) / kRate);
  return true;
}

}  // namespace synth
