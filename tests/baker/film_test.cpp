/*
 * Bakes a short film whose brightness follows its time, decodes it again with libtheora and
 * compares one pixel per frame. The decoder reads the whole file from memory, page by page and
 * packet by packet.
 */
#include <theora/theoradec.h>

#include <cstring>

#include "baker/baker_test.h"
#include "baker/film/films.h"

namespace dalomi::baker {
namespace {

// The brightness of the top left pixel of each frame.
std::vector<int> DecodeCorners(const std::string& bytes) {
  ogg_sync_state sync;
  ogg_stream_state stream;
  th_info info;
  th_comment comment;
  th_setup_info* setup = nullptr;
  th_dec_ctx* decoder = nullptr;
  ogg_sync_init(&sync);
  th_info_init(&info);
  th_comment_init(&comment);
  std::memcpy(ogg_sync_buffer(&sync, std::ssize(bytes)), bytes.data(), bytes.size());
  ogg_sync_wrote(&sync, std::ssize(bytes));

  std::vector<int> corners;
  for (ogg_page page; ogg_sync_pageout(&sync, &page) == 1;) {
    if (ogg_page_bos(&page)) ogg_stream_init(&stream, ogg_page_serialno(&page));
    ogg_stream_pagein(&stream, &page);
    for (ogg_packet packet; ogg_stream_packetout(&stream, &packet) == 1;) {
      // Header packets give a positive result and are skipped. Zero marks the first video packet,
      // which must not be lost: it falls through, creates the decoder from the headers read so far
      // and is decoded at once.
      if (!decoder && th_decode_headerin(&info, &comment, &setup, &packet) != 0) continue;
      if (!decoder) decoder = th_decode_alloc(&info, setup);
      th_ycbcr_buffer planes;
      th_decode_packetin(decoder, &packet, nullptr);
      th_decode_ycbcr_out(decoder, planes);
      corners.push_back(planes[0].data[0]);
    }
  }
  th_decode_free(decoder);
  th_setup_free(setup);
  th_comment_clear(&comment);
  ogg_stream_clear(&stream);
  ogg_sync_clear(&sync);
  return corners;
}

using Films = BakerTest;

TEST_F(Films, EachFrameIsDrawnAtItsTime) {
  Write("art/films/fade.svg",
        R"(<svg film="fade" seconds="1.5" fps="2"><rect width="64" height="64" fill="#fff" opacity="${t}"/></svg>)");
  BakeFilms(_context);
  const auto about = [](int luma) { return testing::AllOf(testing::Gt(luma - 5), testing::Lt(luma + 5)); };
  // 1.5 s at 2 frames a second makes three frames, with t at 0, 0.5 and 1. Video brightness runs
  // from 16 for black to 235 for white, so the middle frame lies near 126.
  EXPECT_THAT(DecodeCorners(ReadFile(_context.out / "films/fade.ogv")),
              testing::ElementsAre(about(16), about(126), about(235)));
}

}  // namespace
}  // namespace dalomi::baker
