#include "engine/services/asset_package.h"

#include <zip.h>

#include <nlohmann/json.hpp>

namespace dalomi {
namespace {

constexpr zip_uint64_t kMostUnpackedBytes = 512 << 20;
constexpr char kAtlasFolder[] = "atlases/";
constexpr char kAtlasSuffix[] = ".json";

using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

Archive OpenArchive(std::string_view zip) {
  zip_source_t* source = zip_source_buffer_create(zip.data(), zip.size(), 0, nullptr);
  Archive archive(source ? zip_open_from_source(source, ZIP_RDONLY, nullptr) : nullptr, &zip_discard);
  if (archive) return archive;
  zip_source_free(source);
  throw PackageError("the package is not a whole zip file");
}

std::string Unpack(zip_t* archive, const zip_stat_t& entry) {
  const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(archive, entry.index, 0), &zip_fclose);
  std::string bytes(entry.size, '\0');
  // The checksum is compared only by a read that runs into the end.
  char beyond;
  if (!file || zip_fread(file.get(), bytes.data(), bytes.size()) != std::ssize(bytes) ||
      zip_fread(file.get(), &beyond, 1) != 0) {
    throw PackageError(std::string("the package's entry ") + entry.name + " is damaged");
  }
  return bytes;
}

}  // namespace

AssetPackage::AssetPackage(std::string_view zip) {
  const Archive archive = OpenArchive(zip);
  zip_uint64_t room = kMostUnpackedBytes;
  for (zip_int64_t index = 0; index < zip_get_num_entries(archive.get(), 0); ++index) {
    zip_stat_t entry;
    if (zip_stat_index(archive.get(), index, 0, &entry) != 0) throw PackageError("the package's index is damaged");
    if (entry.size > room) throw PackageError("the package is too large");
    room -= entry.size;
    _entries[entry.name] = Unpack(archive.get(), entry);
  }
  for (const auto& [name, bytes] : _entries) {
    if (name.starts_with(kAtlasFolder) && name.ends_with(kAtlasSuffix)) CheckAtlas(name, bytes);
  }
}

void AssetPackage::CheckAtlas(const std::string& entry, const std::string& text) const {
  try {
    const auto atlas = nlohmann::json::parse(text);
    const auto& pages = atlas.at("pages");
    for (const auto& page : pages) {
      const auto file = page.at("file").get<std::string>();
      if (!Find(file)) throw PackageError("the package lacks " + file);
    }
    for (const auto& sprite : atlas.at("sprites")) {
      if (sprite.at("page").get<size_t>() >= pages.size()) throw PackageError(entry + " lacks a page");
    }
  } catch (const nlohmann::json::exception& error) {
    throw PackageError(entry + ": " + error.what());
  }
}

const std::string* AssetPackage::Find(std::string_view entry) const {
  const auto found = _entries.find(entry);
  return found == _entries.end() ? nullptr : &found->second;
}

const std::string* AssetPackage::FindAtlas(std::string_view atlas) const {
  return Find(kAtlasFolder + std::string(atlas) + kAtlasSuffix);
}

}  // namespace dalomi
