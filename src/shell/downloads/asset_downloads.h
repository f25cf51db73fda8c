#pragma once

#include <functional>
#include <string>

#include "engine/graphics/atlas.h"
#include "engine/scene/routine.h"

// Routines that take things from an asset package, which is downloaded once for each address and version and comes
// from the cache after that. They run on whoever starts them.
namespace dalomi::AssetDownloads {

// The sixteen that the atlas package must hold.
std::vector<std::string> PackagedAtlases();

// These two open an alert that quits the app when the package cannot be had whole.
Routine DownAndAtlasSaved(std::string BundleURL, int version);
Routine DownAndSoundSaved(std::string BundleURL, int version, std::string effName);

// These log the failure, and call nothing back.
Routine CoDownAndCache(std::string BundleURL, int version);
void DownAssetBundle(std::string BundleURL, int version);
Routine LoadAssetBundle_Object(std::string BundleURL, int version, std::string assetName,
                               std::function<void(Obj)> callback);
Routine LoadAssetBundle_Sprite(std::string BundleURL, int version, std::string assetName,
                               std::function<void(Sprite)> callback, std::string spriteName);

Routine CCheckInternetConnection(std::function<void(bool)> callback);

}  // namespace dalomi::AssetDownloads
