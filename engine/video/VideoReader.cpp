/*
 * Plays a video out of a byte vector through FFmpeg. open() builds a State whose openStreams()
 * connects the bytes to FFmpeg by way of read() and seekBytes(), checks the container, codec,
 * size, rate and length, and opens the decoder. After that decode() leaves one picture in the
 * State's frame, convert() turns that same picture into pixels, and seek() moves back to a key
 * frame and resets the decoder. These calls share the file position, decoder and frame, so they
 * must not overlap.
 */
#include "engine/video/VideoReader.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <cmath>
#include <cstring>
#include <mutex>

#include "engine/core/Log.h"

namespace engine {

namespace {

constexpr int kIoBufferSize = 32 * 1024;
// The containers a stage video comes in. Playlists and the like, which open further files or
// addresses, are never among them.
constexpr const char* kContainers = "mov,mp4,m4a,3gp,3g2,mj2,matroska,webm,avi";
constexpr AVCodecID kCodecs[] = {AV_CODEC_ID_MPEG4, AV_CODEC_ID_H264,  AV_CODEC_ID_HEVC,
                                 AV_CODEC_ID_VP8,   AV_CODEC_ID_VP9,   AV_CODEC_ID_AV1,
                                 AV_CODEC_ID_MJPEG, AV_CODEC_ID_THEORA};

std::string errorText(int code) {
  char text[AV_ERROR_MAX_STRING_SIZE] = {};
  av_strerror(code, text, sizeof text);
  return text;
}

// Prefers the average rate, such as 30000/1001 for about 29.97, and falls back to r_frame_rate.
// The 0 for no usable rate is refused later as below the minimum.
double rateOf(const AVStream& stream) {
  for (AVRational r : {stream.avg_frame_rate, stream.r_frame_rate})
    if (r.num > 0 && r.den > 0) return av_q2d(r);
  return 0;
}

// FFmpeg's own messages go to the game's logger, below the lines this reader writes itself:
// they help someone debugging a file, and would only be noise in a check.
void logFromFfmpeg(void* context, int level, const char* format, va_list arguments) {
  // FFmpeg's levels grow as messages matter less, so this drops info and debug output.
  if (level > AV_LOG_WARNING) return;
  // FFmpeg may send one line in several pieces and uses this value to remember whether a prefix is
  // due; each thread needs its own.
  thread_local int prefix = 1;
  char line[512];
  if (av_log_format_line2(context, level, format, arguments, line, sizeof line, &prefix) < 0)
    return;
  std::string text(line);
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  if (!text.empty()) logDebug("ffmpeg: {}", text);
}

void routeFfmpegLogs() {
  // The callback is set for the whole process, so one call serves every reader.
  static std::once_flag once;
  std::call_once(once, [] { av_log_set_callback(&logFromFfmpeg); });
}

}  // namespace

// Owns the FFmpeg objects of one reader. FFmpeg keeps a pointer to this State for its read and
// seek calls, so it must stay at one address, which holding it by unique_ptr ensures.
struct VideoReader::State {
  VideoBytes bytes;
  std::string name;
  int64_t position = 0;
  AVIOContext* io = nullptr;
  AVFormatContext* format = nullptr;
  AVCodecContext* codec = nullptr;
  AVPacket* packet = nullptr;
  AVFrame* frame = nullptr;
  SwsContext* scaler = nullptr;
  int stream = -1;
  double timeBase = 0;
  int64_t startPts = 0;
  bool draining = false;
  bool warned = false;
  VideoInfo info;

  // Also runs after an openStreams() that stopped halfway, as the free calls accept null pointers.
  // The format is closed before the io it reads from, and custom io is not freed by that close.
  // The buffer is freed through io because FFmpeg may have replaced the one first passed in.
  ~State() {
    sws_freeContext(scaler);
    av_frame_free(&frame);
    av_packet_free(&packet);
    avcodec_free_context(&codec);
    avformat_close_input(&format);
    if (io != nullptr) av_freep(&io->buffer);
    avio_context_free(&io);
  }

  // Says once per reader what went wrong inside the stream; playback goes on where it can.
  void warnOnce(const std::string& what) {
    if (warned) return;
    warned = true;
    logWarning("Video '{}': {}", name, what);
  }

  // Copies what is left, up to `size`: at position 90 of 100 bytes a request for 32 gives 10, and
  // the next one gives end of file.
  static int read(void* opaque, uint8_t* to, int size) {
    auto* s = static_cast<State*>(opaque);
    const auto total = static_cast<int64_t>(s->bytes->size());
    if (s->position >= total) return AVERROR_EOF;
    const int n = static_cast<int>(std::min<int64_t>(size, total - s->position));
    std::memcpy(to, s->bytes->data() + s->position, static_cast<size_t>(n));
    s->position += n;
    return n;
  }

  static int64_t seekBytes(void* opaque, int64_t offset, int whence) {
    auto* s = static_cast<State*>(opaque);
    const auto total = static_cast<int64_t>(s->bytes->size());
    // FFmpeg may add this flag to `whence`; left in, it would make the comparisons below fail.
    whence &= ~AVSEEK_FORCE;
    // A question about the size only; the position must not move.
    if (whence == AVSEEK_SIZE) return total;
    int64_t base = 0;
    if (whence == SEEK_CUR)
      base = s->position;
    else if (whence == SEEK_END)
      base = total;
    else if (whence != SEEK_SET)
      return AVERROR(EINVAL);
    // Bounding the offset by the file size first keeps the sum below from overflowing.
    if (offset > total || offset < -total) return AVERROR(EINVAL);
    const int64_t to = base + offset;
    if (to < 0 || to > total) return AVERROR(EINVAL);
    s->position = to;
    return to;
  }

  // Empty when the file is playable, else what is wrong with it.
  std::string openStreams() {
    // Must come from av_malloc, since FFmpeg may free or reallocate it. Until the io context
    // exists it belongs to this function.
    auto* buffer = static_cast<unsigned char*>(av_malloc(kIoBufferSize));
    if (buffer == nullptr) return "out of memory";
    io = avio_alloc_context(buffer, kIoBufferSize, 0, this, &State::read, nullptr,
                            &State::seekBytes);
    if (io == nullptr) {
      av_free(buffer);
      return "out of memory";
    }
    format = avformat_alloc_context();
    if (format == nullptr) return "out of memory";
    format->pb = io;
    format->flags |= AVFMT_FLAG_CUSTOM_IO;
    AVDictionary* options = nullptr;
    // Limits which demuxers may be tried, and the next option keeps a container from making FFmpeg
    // open anything by protocol; the bytes come through io alone.
    av_dict_set(&options, "format_whitelist", kContainers, 0);
    av_dict_set(&options, "protocol_whitelist", "none", 0);
    int result = avformat_open_input(&format, nullptr, nullptr, &options);
    // The open leaves unused entries in the dictionary, so it is freed on success and failure
    // alike.
    av_dict_free(&options);
    if (result < 0) {
      format = nullptr;  // freed by the failed open
      return "not a video file it can read (" + errorText(result) + ")";
    }
    result = avformat_find_stream_info(format, nullptr);
    if (result < 0) return "no readable stream information (" + errorText(result) + ")";
    const AVCodec* decoder = nullptr;
    stream = av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
    if (stream == AVERROR_DECODER_NOT_FOUND) return "an unknown codec";
    if (stream < 0) return "no video stream";
    const AVStream& s = *format->streams[stream];
    const AVCodecParameters& p = *s.codecpar;
    if (std::find(std::begin(kCodecs), std::end(kCodecs), p.codec_id) == std::end(kCodecs))
      return std::string("the codec ") + avcodec_get_name(p.codec_id) +
             ", which the player does not decode";
    // Checked before any frame buffer is made from these numbers: at the limit one frame takes
    // 4096 * 4096 * 4 bytes, or 64 MiB.
    if (p.width <= 0 || p.height <= 0 || p.width > kVideoMaxSide || p.height > kVideoMaxSide)
      return "a picture of " + std::to_string(p.width) + " x " + std::to_string(p.height) +
             " px; the player takes 1 to " + std::to_string(kVideoMaxSide) + " px a side";
    const double rate = rateOf(s);
    // Written as a negated range so that NaN is refused as well.
    if (!(rate >= kVideoMinFrameRate && rate <= kVideoMaxFrameRate))
      return fmt::format("{:g} frames per second; the player takes {:g} to {:g}", rate,
                         kVideoMinFrameRate, kVideoMaxFrameRate);
    if (s.time_base.num <= 0 || s.time_base.den <= 0) return "no time base";
    timeBase = av_q2d(s.time_base);
    startPts = s.start_time != AV_NOPTS_VALUE ? s.start_time : 0;
    double length = 0;
    // A stream's duration counts its own ticks: 900000 at a time base of 1/90000 is 10 seconds.
    // The container's duration, used as the fallback, counts microseconds.
    if (s.duration != AV_NOPTS_VALUE && s.duration > 0)
      length = static_cast<double>(s.duration) * timeBase;
    else if (format->duration != AV_NOPTS_VALUE && format->duration > 0)
      length = static_cast<double>(format->duration) / AV_TIME_BASE;
    // VideoStream divides by the length to count passes, so zero must not get through.
    if (!(length > 0 && std::isfinite(length))) return "no length";

    codec = avcodec_alloc_context3(decoder);
    if (codec == nullptr) return "out of memory";
    result = avcodec_parameters_to_context(codec, &p);
    if (result < 0) return "unusable codec parameters (" + errorText(result) + ")";
    codec->thread_count = 1;  // it decodes on its own worker already
    result = avcodec_open2(codec, decoder, nullptr);
    if (result < 0) return "a decoder that does not open (" + errorText(result) + ")";
    packet = av_packet_alloc();
    frame = av_frame_alloc();
    if (packet == nullptr || frame == nullptr) return "out of memory";
    info = {p.width, p.height, rate, length, avcodec_get_name(p.codec_id)};
    return {};
  }
};

std::unique_ptr<VideoReader> VideoReader::open(VideoBytes bytes, const std::string& name) {
  routeFfmpegLogs();
  if (!bytes || bytes->empty()) {
    logError("Video '{}' cannot be played: the file is empty", name);
    return nullptr;
  }
  auto state = std::make_unique<State>();
  // The State shares ownership of the bytes, so they outlive every read() even if the clip is
  // gone.
  state->bytes = std::move(bytes);
  state->name = name;
  const std::string problem = state->openStreams();
  if (!problem.empty()) {
    logError("Video '{}' cannot be played: {}", name, problem);
    return nullptr;
  }
  return std::make_unique<VideoReader>(std::move(state));
}

VideoReader::VideoReader(std::unique_ptr<State> state) : state_(std::move(state)) {}
VideoReader::~VideoReader() = default;

const VideoInfo& VideoReader::info() const { return state_->info; }

// Asks the decoder for a picture first and feeds it another packet only when it wants more, since
// one packet need not yield one picture.
bool VideoReader::decode(double& time) {
  State& s = *state_;
  for (;;) {
    av_frame_unref(s.frame);
    int result = avcodec_receive_frame(s.codec, s.frame);
    if (result == 0) {
      // convert() and its callers' buffers rely on the size in `info`, so a frame of another size
      // must not reach them.
      if (s.frame->width != s.info.width || s.frame->height != s.info.height) {
        s.warnOnce("the picture changes size inside the stream; such frames are skipped");
        continue;
      }
      const int64_t pts = s.frame->best_effort_timestamp;
      // With startPts 9000, a pts of 99000 and a time base of 1/90000, the time is 1 second.
      time = pts == AV_NOPTS_VALUE
                 ? 0
                 : (static_cast<double>(pts) - static_cast<double>(s.startPts)) * s.timeBase;
      if (!std::isfinite(time) || time < 0) time = 0;
      return true;
    }
    if (result == AVERROR_EOF) return false;
    if (result != AVERROR(EAGAIN)) {
      s.warnOnce("decoding stopped (" + errorText(result) + ")");
      return false;
    }
    if (s.draining) return false;
    result = av_read_frame(s.format, s.packet);
    if (result < 0) {
      if (result != AVERROR_EOF) s.warnOnce("the file breaks off (" + errorText(result) + ")");
      s.draining = true;
      // A null packet starts draining: the decoder hands out the pictures it still holds, then
      // reports the end.
      avcodec_send_packet(s.codec, nullptr);
      continue;
    }
    // Packets of other streams, such as sound, are read past.
    if (s.packet->stream_index == s.stream) {
      result = avcodec_send_packet(s.codec, s.packet);
      if (result < 0 && result != AVERROR(EAGAIN))
        s.warnOnce("a damaged frame was skipped (" + errorText(result) + ")");
    }
    av_packet_unref(s.packet);
  }
}

void VideoReader::convert(std::uint8_t* pixels) {
  State& s = *state_;
  const auto source = static_cast<AVPixelFormat>(s.frame->format);
  // Reuses the scaler while size and pixel format stay the same, else frees it and makes a new
  // one, so the result must replace the old pointer.
  s.scaler = sws_getCachedContext(s.scaler, s.info.width, s.info.height, source, s.info.width,
                                  s.info.height, AV_PIX_FMT_RGB32, SWS_BILINEAR, nullptr, nullptr,
                                  nullptr);
  if (s.scaler == nullptr || s.frame->data[0] == nullptr) {
    s.warnOnce("a frame in a pixel format that cannot be converted was left black");
    std::memset(pixels, 0, static_cast<size_t>(pitch()) * static_cast<size_t>(s.info.height));
    return;
  }
  uint8_t* planes[4] = {pixels, nullptr, nullptr, nullptr};
  const int strides[4] = {pitch(), 0, 0, 0};
  sws_scale(s.scaler, s.frame->data, s.frame->linesize, 0, s.info.height, planes, strides);
}

bool VideoReader::seek(double seconds) {
  State& s = *state_;
  // In doubles and clamped: a file's start and length can be anything a header says.
  const double ticks =
      static_cast<double>(s.startPts) + std::clamp(seconds, 0.0, s.info.length) / s.timeBase;
  // Two seconds at a time base of 1/90000 with startPts 9000 is tick 189000. The clamp comes
  // before the cast because converting a double outside the int64 range is undefined.
  const auto target = static_cast<int64_t>(std::clamp(ticks, -9e18, 9e18));
  int result = av_seek_frame(s.format, s.stream, target, AVSEEK_FLAG_BACKWARD);
  // If the target cannot be reached, the start of the stream is tried, then any position up to
  // timestamp 0.
  if (result < 0) result = av_seek_frame(s.format, s.stream, s.startPts, AVSEEK_FLAG_BACKWARD);
  if (result < 0) result = avformat_seek_file(s.format, -1, INT64_MIN, 0, 0, 0);
  // Drops pictures from the old position and ends draining; without it a decoder that had reached
  // the end would take no packets after a loop's seek(0).
  avcodec_flush_buffers(s.codec);
  s.draining = false;
  if (result < 0) s.warnOnce("it cannot seek (" + errorText(result) + ")");
  return result >= 0;
}

}  // namespace engine
