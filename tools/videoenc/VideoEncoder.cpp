/*
 * Encodes frames drawn by a callback into a video file through FFmpeg. writeVideo prepares the
 * container, stream, encoder and output file, writes the header, then has the callback fill an RGB
 * buffer for each index, converts it to YUV 4:2:0 and sends it to the encoder. Finished packets
 * are written as they come back, and a null frame drains the rest before the trailer. One Encoding
 * object holds the FFmpeg pointers, so an early return releases whatever was set up.
 */
#include "tools/videoenc/VideoEncoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include <vector>

#include "engine/core/Log.h"

namespace videoenc {

namespace {

// Owns every FFmpeg object of one encoding.
struct Encoding {
  AVFormatContext* format = nullptr;
  AVCodecContext* codec = nullptr;
  AVStream* stream = nullptr;
  AVFrame* frame = nullptr;
  AVPacket* packet = nullptr;
  SwsContext* scaler = nullptr;

  // Also runs after a setup that stopped halfway, which works because these free functions accept
  // null. The file is closed before the context that holds its handle is freed.
  ~Encoding() {
    sws_freeContext(scaler);
    av_packet_free(&packet);
    av_frame_free(&frame);
    avcodec_free_context(&codec);
    if (format != nullptr && !(format->oformat->flags & AVFMT_NOFILE)) avio_closep(&format->pb);
    avformat_free_context(format);
  }

  // Sends `input` (null: the end) and writes every packet the encoder gives back.
  bool encode(AVFrame* input) {
    if (avcodec_send_frame(codec, input) < 0) return false;
    // One frame can yield no packet or several, so this reads until the encoder wants more input
    // (EAGAIN) or is fully drained (EOF).
    for (;;) {
      const int result = avcodec_receive_packet(codec, packet);
      if (result == AVERROR(EAGAIN) || result == AVERROR_EOF) return true;
      if (result < 0) return false;
      // The muxer may change the stream's time unit when it writes the header. With a 1/15360 unit
      // at 30 frames a second, encoder tick 1 becomes 512.
      av_packet_rescale_ts(packet, codec->time_base, stream->time_base);
      packet->stream_index = stream->index;
      // This call takes over the packet's data and leaves the packet blank, so it can be reused
      // without an unref.
      if (av_interleaved_write_frame(format, packet) < 0) return false;
    }
  }
};

}  // namespace

bool writeVideo(const std::filesystem::path& file, const VideoSettings& settings,
                const DrawFrame& draw) {
  auto fail = [&](const char* what) {
    engine::logError("Cannot write the video {}: {}", file.string(), what);
    return false;
  };
  Encoding e;
  const std::string path = file.string();
  if (avformat_alloc_output_context2(&e.format, nullptr, nullptr, path.c_str()) < 0)
    return fail("no container for its extension");
  const AVCodec* encoder = avcodec_find_encoder_by_name(settings.codec.c_str());
  if (encoder == nullptr) return fail("no such encoder");
  e.stream = avformat_new_stream(e.format, nullptr);
  e.codec = avcodec_alloc_context3(encoder);
  if (e.stream == nullptr || e.codec == nullptr) return fail("out of memory");
  e.codec->width = settings.width;
  e.codec->height = settings.height;
  e.codec->time_base = {1, settings.frameRate};
  e.codec->framerate = {settings.frameRate, 1};
  e.codec->pix_fmt = AV_PIX_FMT_YUV420P;
  e.codec->gop_size = 2 * settings.frameRate;  // a key frame every 2 s keeps seeks short
  e.codec->max_b_frames = 0;
  // The flag and the value work together to ask for a constant quantiser instead of a bit rate.
  // FF_QP2LAMBDA converts the quantiser to the encoder's lambda units.
  e.codec->flags |= AV_CODEC_FLAG_QSCALE;
  e.codec->global_quality = FF_QP2LAMBDA * settings.quality;
  // Some containers, MP4 among them, keep the codec headers once in the file header. The encoder
  // must know this before it opens.
  if (e.format->oformat->flags & AVFMT_GLOBALHEADER) e.codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
  if (avcodec_open2(e.codec, encoder, nullptr) < 0) return fail("the encoder does not open");
  // Copied after opening, because the encoder may produce its header data only then.
  if (avcodec_parameters_from_context(e.stream->codecpar, e.codec) < 0)
    return fail("no stream parameters");
  e.stream->time_base = e.codec->time_base;
  e.stream->avg_frame_rate = e.codec->framerate;
  if (!(e.format->oformat->flags & AVFMT_NOFILE) &&
      avio_open(&e.format->pb, path.c_str(), AVIO_FLAG_WRITE) < 0)
    return fail("the file does not open");
  if (avformat_write_header(e.format, nullptr) < 0) return fail("no header");
  e.frame = av_frame_alloc();
  e.packet = av_packet_alloc();
  if (e.frame == nullptr || e.packet == nullptr) return fail("out of memory");
  e.frame->format = AV_PIX_FMT_YUV420P;
  e.frame->width = settings.width;
  e.frame->height = settings.height;
  // The buffer is sized from the format, width and height, so those must be set first.
  if (av_frame_get_buffer(e.frame, 0) < 0) return fail("out of memory");
  e.scaler =
      sws_getContext(settings.width, settings.height, AV_PIX_FMT_RGB32, settings.width,
                     settings.height, AV_PIX_FMT_YUV420P, SWS_BICUBIC, nullptr, nullptr, nullptr);
  if (e.scaler == nullptr) return fail("no colour conversion");
  const int pitch = settings.width * 4;
  // One buffer serves all frames, so `draw` finds the previous picture in it and must overwrite
  // whatever should change.
  std::vector<std::uint8_t> argb(static_cast<size_t>(pitch) * static_cast<size_t>(settings.height));
  for (int i = 0; i < settings.frames; ++i) {
    draw(i, argb.data());
    // The encoder may still hold the previous picture's buffer; if so, this gives the frame its
    // own copy before it is overwritten.
    if (av_frame_make_writable(e.frame) < 0) return fail("out of memory");
    const std::uint8_t* planes[1] = {argb.data()};
    sws_scale(e.scaler, planes, &pitch, 0, settings.height, e.frame->data, e.frame->linesize);
    // Timestamps count frames, matching the time base of 1 / frameRate: at 30 frames a second,
    // index 45 is shown at 1.5 s.
    e.frame->pts = i;
    e.frame->quality = e.codec->global_quality;  // a fixed quantiser is asked for per frame
    if (!e.encode(e.frame)) return fail("a frame does not encode");
  }
  if (!e.encode(nullptr)) return fail("the last frames do not encode");
  // Must follow the last packet, since formats such as MP4 complete their index here.
  if (av_write_trailer(e.format) < 0) return fail("no trailer");
  return true;
}

}  // namespace videoenc
