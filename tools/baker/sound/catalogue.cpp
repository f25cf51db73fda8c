/*
 * Turns clips into encoded files in the content folder, doing the costly work only for sounds that
 * the cache lacks. Add wraps Bake so that a failing clip becomes a recorded fault, and Bake
 * encodes, copies and then registers the clip in the groups that WriteIndex reads. Only that
 * registration is locked, so WriteIndex, which takes no lock, must run after the last Add has
 * returned.
 */
#include "baker/sound/catalogue.h"

#include <fmt/core.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "baker/sound/studio.h"

namespace dalomi::baker::sound {
namespace {

// Raise this with any change to the code that changes how clips sound.
constexpr int kVersion = 8;

// The name is left out, so clips of one group with the same quality and recipe share one cached
// file.
std::string CacheKey(const Clip& clip) {
  return fmt::format("sound {} {} {}\n{}", kVersion, clip.group, clip.quality, clip.recipe);
}

// The name becomes a file name, so a slash or a dot, which could lead out of the group's folder,
// is refused.
bool IsFitForFile(const std::string& name) {
  return !name.empty() && std::ranges::all_of(name, [](unsigned char letter) {
    return std::isalnum(letter) || letter == '_' || letter == '-' || letter == '@';
  });
}

}  // namespace

bool Catalogue::IsCached(const Clip& clip) const {
  return std::filesystem::exists(_context.cache.Locate(CacheKey(clip), ".ogg"));
}

void Catalogue::Add(const Clip& clip, const std::function<Samples()>& make) {
  _context.errors.Guard([&] {
    try {
      Bake(clip, make);
    } catch (const ContentError&) {
      // Keeps the place that the fault already names; other exceptions get the clip's source.
      throw;
    } catch (const std::exception& error) {
      throw ContentError(clip.source, error.what());
    }
  });
}

void Catalogue::Bake(const Clip& clip, const std::function<Samples()>& make) {
  if (!IsFitForFile(clip.name)) throw ContentError(clip.source, "a clip's name is made of letters, digits, _ and -");
  const Path cached = _context.cache.Fetch(CacheKey(clip), ".ogg", [&](const Path& target) {
    Studio().WriteOgg(target, make(), clip.channels, clip.quality);
  });
  const Baked baked{Path("sound") / clip.group / (clip.name + ".ogg"), OggSeconds(cached)};
  CopyIfChanged(cached, _context.out / baked.file);
  const std::lock_guard lock(_mutex);
  if (!_groups[clip.group].emplace(clip.name, baked).second) {
    throw ContentError(clip.source, fmt::format("`{}` is defined twice", clip.name));
  }
}

void Catalogue::WriteIndex() const {
  const Path indexFile = _context.out / "sound/index.json";
  // The index lies in the folder that RemoveStale sweeps, so it must count as wanted too.
  std::set<Path> wanted = {indexFile};
  nlohmann::json index;
  for (const auto& [group, clips] : _groups) {
    index[group] = nlohmann::json::object();
    for (const auto& [name, baked] : clips) {
      index[group][name] = {{"file", baked.file.string()}, {"seconds", baked.seconds}};
      wanted.insert(_context.out / baked.file);
    }
  }
  WriteIfChanged(indexFile, index.dump(1));
  RemoveStale(_context.out / "sound", wanted);
}

}  // namespace dalomi::baker::sound
