/*
 * Turns a run of images into the bytes of an Ogg stream. Each image is split into luma and chroma
 * planes, the encoder makes packets of them, and the pages built from those packets are appended
 * to one string. The constructor writes the header packets, so they come before the frames. Frames
 * go in by order of time, and the final one needs `last`, which marks the end of the stream.
 */
#include "baker/film/theora_writer.h"

#include <theora/theoraenc.h>

#include <stdexcept>

namespace dalomi::baker {
namespace {

constexpr int kQuality = 34;
constexpr int kStreamSerial = 1;

// BT.601 with studio range, and one chroma sample for four pixels.
struct Planes {
  std::vector<unsigned char> luma, blue, red;

  explicit Planes(const Image& frame) {
    const auto channel = [&](int x, int y, int shift) { return static_cast<int>(frame.At(x, y) >> shift & 255); };
    const auto four = [&](int x, int y, int shift) {
      return channel(x, y, shift) + channel(x + 1, y, shift) + channel(x, y + 1, shift) + channel(x + 1, y + 1, shift);
    };
    for (int y = 0; y < frame.height; ++y) {
      for (int x = 0; x < frame.width; ++x) {
        // Black gives 16 and white gives 16 + 219 = 235, the two ends of the range.
        luma.push_back(16 + ((66 * channel(x, y, 16) + 129 * channel(x, y, 8) + 25 * channel(x, y, 0) + 128) >> 8));
        // A block reaches to x + 1 and y + 1, so both sizes have to be even.
        if (x % 2 != 0 || y % 2 != 0) continue;
        const int r = four(x, y, 16), g = four(x, y, 8), b = four(x, y, 0);
        // The sums cover four pixels, hence a shift of 10 instead of 8. Pure blue has b = 1020 and
        // gives 128 + 112 = 240.
        blue.push_back(128 + ((-38 * r - 74 * g + 112 * b + 512) >> 10));
        red.push_back(128 + ((112 * r - 94 * g - 18 * b + 512) >> 10));
      }
    }
  }
};

}  // namespace

struct TheoraWriter::Codec {
  th_enc_ctx* encoder = nullptr;
  ogg_stream_state stream{};

  ~Codec() {
    // This also runs when the constructor throws for want of an encoder, with a null encoder and a
    // zeroed stream.
    th_encode_free(encoder);
    ogg_stream_clear(&stream);
  }
};

TheoraWriter::TheoraWriter(int width, int height, int framesPerSecond) : _codec(std::make_unique<Codec>()) {
  th_info info;
  th_info_init(&info);
  info.frame_width = info.pic_width = width;
  info.frame_height = info.pic_height = height;
  info.fps_numerator = framesPerSecond;
  info.fps_denominator = info.aspect_numerator = info.aspect_denominator = 1;
  info.pixel_fmt = TH_PF_420;
  info.quality = kQuality;
  _codec->encoder = th_encode_alloc(&info);
  if (!_codec->encoder) throw std::runtime_error("the film encoder refuses its settings");
  ogg_stream_init(&_codec->stream, kStreamSerial);

  th_comment comment;
  th_comment_init(&comment);
  // Flushing after each header gives it a page of its own, which Theora demands for the first one.
  for (ogg_packet packet; th_encode_flushheader(_codec->encoder, &comment, &packet) > 0;) {
    ogg_stream_packetin(&_codec->stream, &packet);
    FlushPages();
  }
  th_comment_clear(&comment);
}

// Defined here because the unique_ptr needs the complete Codec to delete it.
TheoraWriter::~TheoraWriter() = default;

void TheoraWriter::Add(const Image& frame, bool last) {
  Planes planes(frame);
  const int halfWidth = frame.width / 2, halfHeight = frame.height / 2;
  th_ycbcr_buffer buffer = {{frame.width, frame.height, frame.width, planes.luma.data()},
                            {halfWidth, halfHeight, halfWidth, planes.blue.data()},
                            {halfWidth, halfHeight, halfWidth, planes.red.data()}};
  if (th_encode_ycbcr_in(_codec->encoder, buffer) != 0) throw std::runtime_error("the film encoder refuses a frame");
  for (ogg_packet packet; th_encode_packetout(_codec->encoder, last, &packet) > 0;)
    ogg_stream_packetin(&_codec->stream, &packet);
  FlushPages();
}

void TheoraWriter::FlushPages() {
  // A flush gives out pages that are not yet full, so no packet waits for the next frame.
  for (ogg_page page; ogg_stream_flush(&_codec->stream, &page) != 0;) {
    _bytes.append(page.header, page.header + page.header_len).append(page.body, page.body + page.body_len);
  }
}

}  // namespace dalomi::baker
