#pragma once

#include <memory>
#include <string>

#include "baker/art/image.h"

namespace dalomi::baker {

// Encodes frames, over black, as an Ogg file with one Theora stream. Width and height are multiples of 16.
class TheoraWriter {
 public:
  TheoraWriter(int width, int height, int framesPerSecond);
  ~TheoraWriter();

  void Add(const Image& frame, bool last);
  const std::string& Bytes() const { return _bytes; }

 private:
  struct Codec;

  void FlushPages();

  std::unique_ptr<Codec> _codec;
  std::string _bytes;
};

}  // namespace dalomi::baker
