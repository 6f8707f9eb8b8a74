/*
 * Decodes audio through libsndfile into interleaved float clips of one or two channels. A path or
 * a byte span is opened into an SNDFILE handle and passed to decodeOpened, which turns exceptions
 * into an error text, and on to decodeSamples, which owns the handle from its first statement. The
 * decode functions hand back null with a reason in `error`, while loadFromFile and create log
 * theirs. Samples are read until the decoder stops giving frames, so the length in the header only
 * guides the first reservation.
 */
#include "engine/audio/AudioClip.h"

#include <sndfile.h>

#include <algorithm>
#include <cstring>
#include <exception>
#include <filesystem>
#include <span>

#include "engine/core/Log.h"

namespace engine {

namespace {

struct SndFileCloser {
  void operator()(SNDFILE* file) const { sf_close(file); }
};

// Frames per read, not samples: with six channels the chunk buffer holds 8192 * 6 = 49152 floats.
constexpr sf_count_t kReadChunkFrames = 8192;
// A header's frame count is a claim. What is reserved up front is bounded by what the file's
// size can plausibly hold (MP3 at 128 kbit/s carries about 5.5 samples a byte); a longer file
// grows the buffer as it decodes.
constexpr std::uint64_t kReservedSamplesPerByte = 8;

}  // namespace

// Checks nothing, so callers must pass a nonzero channel count; create and decodeSamples do that
// first. frameCount_ is declared before samples_ and so is computed while the parameter still
// holds its data; with the two members swapped it would count a moved-from vector.
AudioClip::AudioClip(std::string name, int frequency, int channels, std::vector<float> samples)
    : name_(std::move(name)),
      frequency_(frequency),
      channels_(channels),
      frameCount_(static_cast<int64_t>(samples.size()) / channels),
      samples_(std::move(samples)) {}

std::shared_ptr<AudioClip> AudioClip::create(std::string name, int frequency, int channels,
                                             std::vector<float> samples) {
  // The remainder is reached only with one or two channels, so it cannot divide by zero. It
  // refuses half frames, such as 5 samples for stereo. Empty clips are refused too, because the
  // mixer wraps loops with a remainder by the frame count.
  if (frequency <= 0 || channels < 1 || channels > 2 || samples.empty() ||
      samples.size() % static_cast<size_t>(channels) != 0) {
    logError("Invalid audio clip '{}': {} Hz, {} channels, {} samples", name, frequency, channels,
             samples.size());
    return nullptr;
  }
  return std::make_shared<AudioClip>(std::move(name), frequency, channels, std::move(samples));
}

namespace {

// Reads every frame of an opened file into float PCM; empty with `error` set on failure.
std::shared_ptr<AudioClip> decodeSamples(SNDFILE* opened, const SF_INFO& info,
                                         std::uint64_t fileBytes, const std::string& label,
                                         const std::string& name, std::string& error) {
  // Ownership is taken before the first check, so each return below, and an exception from a
  // growing buffer, closes the handle.
  std::unique_ptr<SNDFILE, SndFileCloser> file(opened);
  if (!file) {
    // With a null handle sf_strerror tells why the last open failed.
    error = "Cannot decode audio file " + label + ": unsupported or damaged data (" +
            sf_strerror(nullptr) + ")";
    return nullptr;
  }
  if (info.channels < 1 || info.samplerate <= 0) {
    error = "Cannot decode audio file " + label + ": bad format";
    return nullptr;
  }

  // More than two channels keep only front left and right; the mixer is stereo.
  const int inChannels = info.channels;
  const int outChannels = inChannels == 1 ? 1 : 2;
  std::vector<float> samples;
  if (info.frames > 0) {
    const std::uint64_t claimed = static_cast<std::uint64_t>(info.frames) * outChannels;
    // A 1000-byte file that claims 1,000,000 stereo frames asks for 2,000,000 samples but reserves
    // only 8000. A file size of 0 reserves nothing, and the decode still works.
    samples.reserve(static_cast<size_t>(std::min(claimed, fileBytes * kReservedSamplesPerByte)));
  }
  std::vector<float> chunk(static_cast<size_t>(kReadChunkFrames) * inChannels);
  for (;;) {
    // The count returned is in frames, hence the multiplication by the channel count below. Zero
    // or less ends the loop for both end of data and a decode error; sf_error tells them apart
    // afterwards.
    const sf_count_t got = sf_readf_float(file.get(), chunk.data(), kReadChunkFrames);
    if (got <= 0) break;
    if (inChannels == outChannels) {
      samples.insert(samples.end(), chunk.begin(), chunk.begin() + got * inChannels);
    } else {
      for (sf_count_t f = 0; f < got; ++f) {
        // Frame f starts at f * inChannels: with six channels, frame 2 takes samples 12 and 13 and
        // drops 14 to 17.
        samples.push_back(chunk[f * inChannels]);
        samples.push_back(chunk[f * inChannels + 1]);
      }
    }
  }
  if (samples.empty()) {
    error = "Audio file has no samples: " + label;
    return nullptr;
  }
  // An error after some frames were decoded keeps what there is; only a file without a single
  // frame fails.
  if (sf_error(file.get()) != SF_ERR_NO_ERROR) {
    logWarning("Audio file {} is damaged, kept {} decoded frames", label,
               samples.size() / outChannels);
  }
  return std::make_shared<AudioClip>(name, info.samplerate, outChannels, std::move(samples));
}

// Any failure while decoding (a file that decodes past the memory there is) is this file's
// "cannot decode", never an exception on the caller's thread.
std::shared_ptr<AudioClip> decodeOpened(SNDFILE* opened, const SF_INFO& info,
                                        std::uint64_t fileBytes, const std::string& label,
                                        const std::string& name, std::string& error) {
  try {
    return decodeSamples(opened, info, fileBytes, label, name, error);
  } catch (const std::exception& failure) {
    error = "Cannot decode audio file " + label + ": " + failure.what();
    return nullptr;
  }
}

// A cursor over bytes it does not own; memSeek and memRead keep `at` within 0 and the size.
struct MemoryReader {
  std::span<const std::uint8_t> bytes;
  sf_count_t at = 0;
};

sf_count_t memLength(void* user) {
  return static_cast<sf_count_t>(static_cast<MemoryReader*>(user)->bytes.size());
}
sf_count_t memSeek(sf_count_t offset, int whence, void* user) {
  auto* r = static_cast<MemoryReader*>(user);
  sf_count_t size = static_cast<sf_count_t>(r->bytes.size());
  sf_count_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? r->at : size;
  // Seeks past either end stop at the end instead of failing: in 100 bytes, 50 past SEEK_END lands
  // on 100.
  r->at = std::clamp<sf_count_t>(base + offset, 0, size);
  return r->at;
}
sf_count_t memRead(void* out, sf_count_t count, void* user) {
  auto* r = static_cast<MemoryReader*>(user);
  sf_count_t left = static_cast<sf_count_t>(r->bytes.size()) - r->at;
  // A read near the end comes back short: at 90 of 100 bytes, a request for 4096 copies 10, and
  // the next one copies 0.
  sf_count_t n = std::clamp<sf_count_t>(count, 0, left);
  std::memcpy(out, r->bytes.data() + r->at, static_cast<size_t>(n));
  r->at += n;
  return n;
}
// Fills the write slot of SF_VIRTUAL_IO; the stream is opened for reading only.
sf_count_t memWrite(const void*, sf_count_t, void*) { return 0; }
sf_count_t memTell(void* user) { return static_cast<MemoryReader*>(user)->at; }

}  // namespace

std::shared_ptr<AudioClip> AudioClip::decodeFile(const std::string& path, std::string& error) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) {
    error = "Audio file not found: " + path;
    return nullptr;
  }
  const std::uint64_t size = std::filesystem::file_size(path, ec);
  SF_INFO info{};
  SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
  // If the size cannot be read, 0 is passed, which costs only the up-front reservation.
  return decodeOpened(file, info, ec ? 0 : size, path, std::filesystem::path(path).stem().string(),
                      error);
}

std::shared_ptr<AudioClip> AudioClip::decodeMemory(std::span<const std::uint8_t> bytes,
                                                   const std::string& name, std::string& error) {
  // libsndfile keeps the pointer to `reader` and calls back through it while decoding. The handle
  // is closed inside decodeOpened, before this local goes away.
  MemoryReader reader{bytes};
  SF_VIRTUAL_IO io{memLength, memSeek, memRead, memWrite, memTell};
  SF_INFO info{};
  SNDFILE* file = sf_open_virtual(&io, SFM_READ, &info, &reader);
  return decodeOpened(file, info, bytes.size(), name, name, error);
}

std::shared_ptr<AudioClip> AudioClip::loadFromFile(const std::string& path) {
  std::string error;
  auto clip = decodeFile(path, error);
  if (!clip) logError("{}", error);
  return clip;
}

}  // namespace engine
