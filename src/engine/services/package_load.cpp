/*
 * Obtains a package in phases that Poll steps through: read the cache, download if that gave
 * nothing, then open, check and store the download. File work runs in the background and returns
 * an Outcome, which CollectWork puts into _outcome on the polling thread. The background work
 * reads the object's fields through `this`, so the object must stay in place until it ends.
 */
#include "engine/services/package_load.h"

#include <fmt/core.h>

#include "engine/base/log.h"
#include "engine/platform/background.h"
#include "engine/services/files.h"

namespace dalomi {
namespace {

constexpr std::chrono::minutes kTimeout(10);
// 256 << 20 is 268,435,456 bytes, or 256 MiB.
constexpr size_t kSizeLimit = 256 << 20;

// FNV-1a, because std::hash may change between builds and the cache outlives them.
uint64_t Fingerprint(std::string_view text) {
  uint64_t hash = 0xcbf29ce484222325;
  // As plain char, bytes above 127 could be negative and would change the hash from platform to
  // platform.
  for (const unsigned char c : text) hash = (hash ^ c) * 0x100000001b3;
  return hash;
}

}  // namespace

PackageLoad::PackageLoad(HttpClient& http, const std::filesystem::path& cache_folder, std::string url, int version,
                         Check check)
    : _http(http), _url(std::move(url)), _check(std::move(check)) {
  // The version is part of the name, so another version misses the cache and is downloaded.
  if (!cache_folder.empty()) _file = cache_folder / fmt::format("{:016x}-{}.zip", Fingerprint(_url), version);
  _work = InBackground([this] { return ReadCache(); });
}

// The phases are tested in order without `else`, so one call can pass through several: a transfer
// that is done on return from Send goes straight on to Storing.
bool PackageLoad::Poll() {
  if (_phase == Phase::ReadingCache && CollectWork()) {
    _phase = _outcome.package ? Phase::Ended : Phase::Downloading;
    if (!_outcome.package) _download = _http.Send({.url = _url, .timeout = kTimeout, .size_limit = kSizeLimit});
  }
  if (_phase == Phase::Downloading && _download->done) {
    _phase = Phase::Storing;
    _work = InBackground([this] { return Store(); });
  }
  if (_phase == Phase::Storing && CollectWork()) {
    _phase = Phase::Ended;
    // Only now, because Store reads the transfer on the other thread.
    _download.reset();
  }
  return _phase == Phase::Ended;
}

bool PackageLoad::CollectWork() {
  if (_work.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
  // A future gives its result once; the phase change after each success keeps this from being
  // called again for the same work.
  _outcome = _work.get();
  return true;
}

PackageLoad::Outcome PackageLoad::Open(std::string_view zip, Origin origin) const {
  try {
    auto package = std::make_shared<const AssetPackage>(zip);
    if (_check) _check(*package);
    // In the cache, checksums show that the pages are still those that passed.
    if (origin == Origin::Network) package->CheckPages();
    return {.package = std::move(package)};
  } catch (const PackageError& error) {
    return {.error = error.what()};
  }
}

PackageLoad::Outcome PackageLoad::ReadCache() const {
  const auto zip = ReadWholeFile(_file);
  return zip ? Open(*zip, Origin::Cache) : Outcome{};
}

PackageLoad::Outcome PackageLoad::Store() const {
  if (!_download->Succeeded()) return {.error = _download->error};
  Outcome outcome = Open(_download->body, Origin::Network);
  // A failed write costs only the cache entry; the package is still returned.
  if (outcome.package && !_file.empty() && !WriteWholeFile(_file, _download->body)) {
    Log::Warning("The package could not be cached as {}", _file.string());
  }
  return outcome;
}

}  // namespace dalomi
