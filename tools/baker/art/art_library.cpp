/*
 * Loads the art files below "art" and looks symbols up, first in the asking file, then among those
 * shared from "art/library".
 */
#include "baker/art/art_library.h"

namespace dalomi::baker {

ArtLibrary::ArtLibrary(const Path& data, ErrorList& errors) {
  for (const Path& path : ListFiles(data / "art", ".svg")) {
    // After a failure `_files.back()` would be an earlier file or none, hence the `continue`.
    if (!errors.Guard([&] { _files.push_back(std::make_unique<ArtFile>(path, errors)); })) continue;
    if (*path.lexically_relative(data / "art").begin() == "library") Share(*_files.back(), errors);
  }
}

const Drawing* ArtLibrary::FindSymbol(const std::string& name, const ArtFile& from) const {
  if (const Drawing* own = from.FindSymbol(name)) return own;
  const auto found = _shared.find(name);
  return found == _shared.end() ? nullptr : found->second;
}

void ArtLibrary::Share(const ArtFile& file, ErrorList& errors) {
  for (const Drawing& symbol : file.Symbols()) {
    // emplace keeps the first symbol of a name; later ones are just reported.
    const auto [first, added] = _shared.emplace(symbol.name, &symbol);
    if (added) continue;
    errors.Add(symbol.Where(),
               "symbol '" + symbol.name + "' is already defined at " + first->second->Where().ToString());
  }
}

}  // namespace dalomi::baker
