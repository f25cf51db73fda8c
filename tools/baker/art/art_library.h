#pragma once

#include <memory>

#include "baker/art/art_file.h"

namespace dalomi::baker {

// Every art source of a data folder, and the symbols that they share.
class ArtLibrary {
 public:
  // A file that cannot be read is reported and left out.
  ArtLibrary(const Path& data, ErrorList& errors);

  const std::vector<std::unique_ptr<ArtFile>>& Files() const { return _files; }
  // A file's own symbols hide the shared ones.
  const Drawing* FindSymbol(const std::string& name, const ArtFile& from) const;

 private:
  void Share(const ArtFile& file, ErrorList& errors);

  std::vector<std::unique_ptr<ArtFile>> _files;
  std::map<std::string, const Drawing*> _shared;
};

}  // namespace dalomi::baker
