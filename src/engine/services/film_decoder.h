#pragma once

#include <filesystem>
#include <memory>

#include "engine/graphics/pixels.h"

namespace dalomi {

// The pictures of an Ogg Theora film, by time. Nothing is decoded until a picture is asked for, so a film that nobody
// watches costs no more than reading its file.
class FilmDecoder {
 public:
  // Throws std::runtime_error, naming the file, when it is missing or holds no film.
  explicit FilmDecoder(const std::filesystem::path& file);
  ~FilmDecoder();

  double Seconds() const;
  // The number of the picture that shows at a time; the last one from the end on.
  int FrameAt(double seconds) const;
  // Valid until the next call. Going back decodes again from the start.
  const Pixels& Decode(int frame);

 private:
  struct Stream;
  std::unique_ptr<Stream> _stream;
  Pixels _picture;
  int _decoded = -1;
};

}  // namespace dalomi
