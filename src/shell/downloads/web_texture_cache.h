#pragma once

#include <map>

#include "engine/graphics/texture.h"
#include "engine/scene/behaviour.h"

namespace dalomi {

// Pictures from the web, kept in memory by address for the rest of the run. A failed download gives null and is not
// remembered. A hit calls back at once, a miss in a later step.
class WebTextureCache : public Behaviour {
 public:
  using Callback = std::function<void(bool used_cache, TextureRef texture)>;

  static WebTextureCache& Instance();

  Routine CGetTexture(std::string url, Callback callback);
  void GetTexture(std::string url, Callback callback);
  // The sprite covers the whole picture, with its pivot in the middle.
  void GetSprite(std::string url, std::function<void(Sprite)> callback);

 private:
  std::map<std::string, TextureRef> textureCacheDict;
};

void DownloadTexture(const std::string& url, std::function<void(TextureRef)> callback);
void DownloadSprite(const std::string& url, std::function<void(Sprite)> callback);

}  // namespace dalomi
