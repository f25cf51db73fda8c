#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <string>

#include "baker/common/context.h"
#include "baker/sound/samples.h"

namespace dalomi::baker::sound {

// A clip to be baked. `recipe` holds everything that its sound depends on.
struct Clip {
  std::string group;
  std::string name;
  Source source;
  std::string recipe;
  int channels = 1;
  int quality = 4;
};

// The clips of one bake. It takes each from the cache or has it made and encoded, copies it into the content folder,
// and at the end writes the index. Several threads may add clips at once.
class Catalogue {
 public:
  explicit Catalogue(BakeContext& context) : _context(context) {}

  bool IsCached(const Clip& clip) const;
  // A fault in `make` is recorded at the clip's source.
  void Add(const Clip& clip, const std::function<Samples()>& make);
  // Also removes the clips of earlier bakes that are no longer wanted.
  void WriteIndex() const;

 private:
  struct Baked {
    Path file;
    double seconds;
  };

  void Bake(const Clip& clip, const std::function<Samples()>& make);

  BakeContext& _context;
  std::mutex _mutex;
  std::map<std::string, std::map<std::string, Baked>> _groups = {
      {"effects", {}}, {"music", {}}, {"narration_ko", {}}, {"narration_en", {}}};
};

}  // namespace dalomi::baker::sound
