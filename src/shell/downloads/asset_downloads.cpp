#include "shell/downloads/asset_downloads.h"

#include "core/app/util.h"
#include "core/widgets/panels.h"
#include "engine/base/log.h"
#include "engine/services/package_load.h"
#include "shell/platform/platform.h"
#include "shell/widgets/alerts.h"

namespace dalomi::AssetDownloads {
namespace {

using Package = std::shared_ptr<const AssetPackage>;

// Leaves `package` null on failure.
Routine Load(std::string url, int version, PackageLoad::Check check, Package& package) {
  const auto& folder = Platform::Get().Setup().dataFolder;
  Log::Debug("url == {}", url);
  PackageLoad load(Platform::Get().Http(), folder.empty() ? folder : folder / "packages", url, version, check);
  while (!load.Poll()) co_await NextFrame();
  package = load.Package();
  if (!package) Log::Warning("WWW 다운로드에 에러가 생겼습니다.:{}", load.Error());
}

void ShowFailureAlert() {
  Util::getInstance()._backKeyTypeList.push_back(Util::BackKeyType::NETWORK_FAIL);
  OpenAlert(nullptr, NetworkAlert(), [](AlertButton) { World::Get().Quit(); })->Owner()->SetSiblingIndex(0);
}

void RequireEveryAtlas(const AssetPackage& package) {
  for (const std::string& name : PackagedAtlases()) package.LoadAtlas(name);
}

Obj BuildObject(const AssetPackage& package, const std::string& name) {
  const std::string* baked = package.Find("templates/" + name + ".json");
  return baked ? Build(Data::Parse(*baked, name)) : nullptr;
}

}  // namespace

std::vector<std::string> PackagedAtlases() {
  std::vector<std::string> names;
  for (int atlas = 0; atlas < static_cast<int>(Util::AtlasName::SIZE); ++atlas) {
    names.emplace_back(Util::NameOf(static_cast<Util::AtlasName>(atlas)));
  }
  return names;
}

Routine DownAndAtlasSaved(std::string BundleURL, int version) {
  Package package;
  co_await Load(BundleURL, version, RequireEveryAtlas, package);
  if (!package) co_return ShowFailureAlert();
  for (const std::string& name : PackagedAtlases()) {
    Util::getInstance()._atlasDict[name] = package->LoadAtlas(name);
    co_await NextFrame();
  }
}

Routine DownAndSoundSaved(std::string BundleURL, int version, std::string effName) {
  Package package;
  co_await Load(BundleURL, version, nullptr, package);
  const std::string name = "EffectNarrationManager_" + effName + (Util::getInstance().IsKorean() ? "" : "_en");
  const Obj sound_set = package ? BuildObject(*package, name) : nullptr;
  if (!sound_set) co_return ShowFailureAlert();
  Util::getInstance()._effectNarrationManager = sound_set->Get<EffectNarrationManager>();
}

Routine CoDownAndCache(std::string BundleURL, int version) {
  Package package;
  co_await Load(BundleURL, version, nullptr, package);
}

void DownAssetBundle(std::string BundleURL, int version) {
  Util::getInstance().StartRoutine(CoDownAndCache(std::move(BundleURL), version));
}

Routine LoadAssetBundle_Object(std::string BundleURL, int version, std::string assetName,
                               std::function<void(Obj)> callback) {
  Package package;
  co_await Load(BundleURL, version, nullptr, package);
  if (package) callback(BuildObject(*package, assetName));
}

Routine LoadAssetBundle_Sprite(std::string BundleURL, int version, std::string assetName,
                               std::function<void(Sprite)> callback, std::string spriteName) {
  const PackageLoad::Check has_atlas = [assetName](const AssetPackage& loaded) { loaded.LoadAtlas(assetName); };
  Package package;
  co_await Load(BundleURL, version, has_atlas, package);
  if (package) callback(package->LoadAtlas(assetName)->GetSprite(spriteName));
}

Routine CCheckInternetConnection(std::function<void(bool)> callback) {
  const Platform& platform = Platform::Get();
  const auto check = platform.Http().Send(
      {.method = HttpRequest::Method::Head, .url = platform.Setup().connectionCheckUrl, .timeout = 5s});
  while (!check->done) co_await NextFrame();
  if (callback) callback(check->Succeeded());
}

}  // namespace dalomi::AssetDownloads
