/*
 * Turns images into WebP bytes and back with libwebp. Pixels are 32-bit words with alpha in the
 * highest byte, which a little-endian machine stores as blue, green, red, alpha; that is why the
 * decoder is asked for BGRA.
 */
#include "baker/atlas/webp.h"

#include <webp/decode.h>
#include <webp/encode.h>

#include <stdexcept>

namespace dalomi::baker {

constexpr float kLossyQuality = 80;

std::string EncodeWebp(const Image& image, Encoding encoding) {
  WebPConfig config;
  WebPPicture picture;
  if (!WebPConfigInit(&config) || !WebPPictureInit(&picture))
    throw std::runtime_error("libwebp does not match its headers");
  if (encoding == Encoding::Lossy) {
    config.quality = kLossyQuality;
    config.method = 3;
    config.use_sharp_yuv = 1;
    config.alpha_filtering = 0;
  } else {
    // Level 0 is the fastest lossless preset; level 1 spends a little more time on a smaller file.
    WebPConfigLosslessPreset(&config, encoding == Encoding::QuickExact ? 0 : 1);
  }
  // Without this, libwebp may alter the colour of fully transparent pixels.
  config.exact = 1;
  WebPMemoryWriter writer;
  WebPMemoryWriterInit(&writer);
  // libwebp wants pixels that it may write to, so it gets a copy.
  std::vector<uint32_t> pixels = image.pixels;
  picture.use_argb = 1;
  picture.width = picture.argb_stride = image.width;
  picture.height = image.height;
  picture.argb = pixels.data();
  picture.writer = WebPMemoryWrite;
  picture.custom_ptr = &writer;
  const bool encoded = WebPEncode(&config, &picture);
  std::string bytes(writer.mem, writer.mem + writer.size);
  WebPMemoryWriterClear(&writer);
  // Frees only what libwebp allocated itself; the pixels still belong to the vector.
  WebPPictureFree(&picture);
  if (!encoded) throw std::runtime_error("a picture could not be encoded");
  return bytes;
}

Image DecodeWebp(const std::string& bytes) {
  const auto* data = reinterpret_cast<const uint8_t*>(bytes.data());
  int width = 0, height = 0;
  WebPGetInfo(data, bytes.size(), &width, &height);
  Image image(width, height);
  if (!WebPDecodeBGRAInto(data, bytes.size(), reinterpret_cast<uint8_t*>(image.pixels.data()), image.pixels.size() * 4,
                          width * 4)) {
    throw std::runtime_error("a picture in the cache is damaged; remove the cache folder");
  }
  return image;
}

}  // namespace dalomi::baker
