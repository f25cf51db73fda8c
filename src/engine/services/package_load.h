#pragma once

#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <string>

#include "engine/services/asset_package.h"
#include "engine/services/http.h"

namespace dalomi {

// Fetches one asset package by address and version: from the cache folder when it is there and sound, else from the
// network. A download enters the cache only after it has passed every check. Reading, checking and writing happen on
// another thread, so frames go on meanwhile.
class PackageLoad {
 public:
  // Throws PackageError when the package lacks what the caller needs. It runs on the other thread.
  using Check = std::function<void(const AssetPackage&)>;

  // With an empty cache folder nothing is cached.
  PackageLoad(HttpClient& http, const std::filesystem::path& cache_folder, std::string url, int version, Check check);

  // Moves the load on without waiting; true once it has ended.
  bool Poll();

  // After the end: the package, or null and the reason.
  std::shared_ptr<const AssetPackage> Package() const { return _outcome.package; }
  const std::string& Error() const { return _outcome.error; }

 private:
  enum class Phase { ReadingCache, Downloading, Storing, Ended };
  enum class Origin { Cache, Network };
  struct Outcome {
    std::shared_ptr<const AssetPackage> package;
    std::string error;
  };

  Outcome Open(std::string_view zip, Origin origin) const;
  Outcome ReadCache() const;
  Outcome Store() const;
  bool CollectWork();

  HttpClient& _http;
  std::filesystem::path _file;
  std::string _url;
  Check _check;
  Phase _phase = Phase::ReadingCache;
  std::shared_ptr<const HttpTransfer> _download;
  Outcome _outcome;
  // Last, because its destructor waits for the thread that reads the fields above.
  std::future<Outcome> _work;
};

}  // namespace dalomi
