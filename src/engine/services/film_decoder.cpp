/*
 * Turns an Ogg Theora file into RGBA pictures on demand. The constructor splits the file's first
 * stream into packets and gives the first three, the headers, to the decoder; each packet after
 * them is one picture. Decode feeds packets strictly in order, since a picture may build on
 * earlier ones, and converts only the last from YCbCr. Picture n is therefore packet n + 3.
 */
#include "engine/services/film_decoder.h"

#include <theora/theoradec.h>

#include <algorithm>
#include <stdexcept>

#include "engine/services/files.h"

namespace dalomi {
namespace {

constexpr int kHeaderPackets = 3;

using Packet = std::vector<unsigned char>;

// The packets of the file's first stream.
std::vector<Packet> ReadPackets(const std::string& file) {
  ogg_sync_state sync;
  ogg_sync_init(&sync);
  std::ranges::copy(file, ogg_sync_buffer(&sync, std::ssize(file)));
  ogg_sync_wrote(&sync, std::ssize(file));

  std::vector<Packet> packets;
  ogg_page page;
  if (ogg_sync_pageout(&sync, &page) == 1) {
    ogg_stream_state stream;
    ogg_stream_init(&stream, ogg_page_serialno(&page));
    do {
      // Refuses pages with another serial number, so other streams in the file, such as sound, are
      // passed over.
      ogg_stream_pagein(&stream, &page);
      for (ogg_packet packet; ogg_stream_packetout(&stream, &packet) == 1;) {
        // Copied, because the packet points into memory that the stream reuses for later pages.
        packets.emplace_back(packet.packet, packet.packet + packet.bytes);
      }
    } while (ogg_sync_pageout(&sync, &page) == 1);
    ogg_stream_clear(&stream);
  }
  ogg_sync_clear(&sync);
  return packets;
}

// Adding 128, half of 256, rounds to the nearest. Luma 235 gives 298 * 219 = 65262, which becomes
// 255; luma 16 gives 0.
uint8_t ToByte(int in_256ths) { return static_cast<uint8_t>(std::clamp((in_256ths + 128) >> 8, 0, 255)); }

// Theora holds BT.601 colours with luma from 16 to 235.
void ToRgba(const th_info& info, const th_ycbcr_buffer planes, Pixels& picture) {
  // 1 where the colour planes are halved in that direction, otherwise 0. With halved rows, row 5
  // takes its colour from row 2.
  const int x_shift = planes[1].width < planes[0].width;
  const int y_shift = planes[1].height < planes[0].height;
  picture.width = static_cast<int>(info.pic_width);
  picture.height = static_cast<int>(info.pic_height);
  picture.data.resize(size_t{info.pic_width} * info.pic_height);
  Rgba* out = picture.data.data();
  for (int row = 0; row < picture.height; ++row) {
    // The planes hold the whole coded frame, of which the picture is a window that starts at pic_x
    // and pic_y.
    const int y = row + static_cast<int>(info.pic_y);
    const unsigned char* lumas = planes[0].data + y * planes[0].stride;
    const unsigned char* blues = planes[1].data + (y >> y_shift) * planes[1].stride;
    const unsigned char* reds = planes[2].data + (y >> y_shift) * planes[2].stride;
    for (unsigned x = info.pic_x; x < info.pic_x + info.pic_width; ++x) {
      const int luma = 298 * (lumas[x] - 16);
      const int blue = blues[x >> x_shift] - 128;
      const int red = reds[x >> x_shift] - 128;
      *out++ = {ToByte(luma + 409 * red), ToByte(luma - 100 * blue - 208 * red), ToByte(luma + 516 * blue), 255};
    }
  }
}

}  // namespace

struct FilmDecoder::Stream {
  Stream() { th_info_init(&info); }

  ~Stream() {
    // The decoder and the setup may still be null if the headers failed; both calls accept that.
    th_decode_free(decoder);
    th_setup_free(setup);
    th_info_clear(&info);
  }

  ogg_packet PacketAt(int index) {
    // The first header is accepted only if it is marked as the beginning of the stream.
    return {.packet = packets[index].data(), .bytes = std::ssize(packets[index]), .b_o_s = index == 0};
  }

  bool ReadHeaders() {
    th_comment comment;
    th_comment_init(&comment);
    // At least one picture must follow the headers. This also keeps PacketAt in range here and
    // gives the clamps on picture numbers a valid upper end.
    bool sound = Frames() > 0;
    for (int index = 0; sound && index < kHeaderPackets; ++index) {
      ogg_packet packet = PacketAt(index);
      sound = th_decode_headerin(&info, &comment, &setup, &packet) > 0;
    }
    th_comment_clear(&comment);
    if (sound) decoder = th_decode_alloc(&info, setup);
    return decoder != nullptr;
  }

  int Frames() const { return static_cast<int>(packets.size()) - kHeaderPackets; }
  double FramesPerSecond() const { return static_cast<double>(info.fps_numerator) / info.fps_denominator; }

  std::vector<Packet> packets;
  th_info info;
  th_setup_info* setup = nullptr;
  th_dec_ctx* decoder = nullptr;
};

FilmDecoder::FilmDecoder(const std::filesystem::path& file) : _stream(std::make_unique<Stream>()) {
  if (const auto bytes = ReadWholeFile(file)) _stream->packets = ReadPackets(*bytes);
  if (!_stream->ReadHeaders()) throw std::runtime_error(file.string() + " is missing or is not a Theora film");
}

FilmDecoder::~FilmDecoder() = default;

double FilmDecoder::Seconds() const { return _stream->Frames() / _stream->FramesPerSecond(); }

int FilmDecoder::FrameAt(double seconds) const {
  // Rounds down: at 25 pictures a second, 0.5 seconds is 12.5 and shows picture 12.
  return std::clamp(static_cast<int>(seconds * _stream->FramesPerSecond()), 0, _stream->Frames() - 1);
}

const Pixels& FilmDecoder::Decode(int frame) {
  frame = std::clamp(frame, 0, _stream->Frames() - 1);
  if (frame == _decoded) return _picture;
  // Feeding starts over at the first picture, a key frame that needs nothing before it, so the
  // decoder itself is kept. Going from picture 10 back to 4 feeds packets 3 to 7 again.
  if (frame < _decoded) _decoded = -1;
  while (_decoded < frame) {
    const ogg_packet packet = _stream->PacketAt(kHeaderPackets + ++_decoded);
    th_decode_packetin(_stream->decoder, &packet, nullptr);
  }
  th_ycbcr_buffer planes;
  th_decode_ycbcr_out(_stream->decoder, planes);
  ToRgba(_stream->info, planes, _picture);
  return _picture;
}

}  // namespace dalomi
