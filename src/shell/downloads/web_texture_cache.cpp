#include "shell/downloads/web_texture_cache.h"

#include "engine/base/log.h"
#include "engine/services/picture.h"
#include "shell/platform/platform.h"
#include "shell/single_instance.h"

namespace dalomi {
namespace {

Sprite SpriteOver(const TextureRef& texture) {
  const Vec2 size = texture->Size();
  const auto page =
      std::make_shared<Page>(Page{.size = size, .decode = [texture](float) { return texture->GetPixels(); }});
  const Rect centred = Rect::Around({0, 0}, size);
  return std::make_shared<SpriteData>(
      SpriteData{.page = page, .rect = {{0, 0}, size}, .quad = centred, .bounds = centred});
}

}  // namespace

WebTextureCache& WebTextureCache::Instance() { return SingleInstance<WebTextureCache>("WebTextureCache"); }

Routine WebTextureCache::CGetTexture(std::string url, Callback callback) {
  const bool used_cache = url.empty() || textureCacheDict.contains(url);
  if (!used_cache) co_await NextFrame();
  if (!used_cache && !textureCacheDict.contains(url)) {
    const auto download = Platform::Get().GetPicture(url);
    while (!download->done) co_await NextFrame();
    if (auto pixels = DecodePicture(download->body)) {
      textureCacheDict[url] = std::make_shared<Texture>(std::move(*pixels));
    } else {
      Log::Info("{} : {}", url, download->Succeeded() ? "not a picture" : download->error);
    }
  }
  const auto found = textureCacheDict.find(url);
  if (callback) callback(used_cache, found == textureCacheDict.end() ? nullptr : found->second);
}

void WebTextureCache::GetTexture(std::string url, Callback callback) {
  StartRoutine(CGetTexture(std::move(url), std::move(callback)));
}

void WebTextureCache::GetSprite(std::string url, std::function<void(Sprite)> callback) {
  GetTexture(std::move(url), [callback](bool, const TextureRef& texture) {
    if (callback) callback(texture ? SpriteOver(texture) : nullptr);
  });
}

void DownloadTexture(const std::string& url, std::function<void(TextureRef)> callback) {
  const auto pass_on = [callback](bool, TextureRef texture) {
    if (callback) callback(std::move(texture));
  };
  url.empty() ? pass_on(true, nullptr) : WebTextureCache::Instance().GetTexture(url, pass_on);
}

void DownloadSprite(const std::string& url, std::function<void(Sprite)> callback) {
  DownloadTexture(url, [=](const TextureRef&) { WebTextureCache::Instance().GetSprite(url, callback); });
}

}  // namespace dalomi
