/*
 * Unpacks a zip held in memory into a map of entries and checks it on the way in. The constructor
 * unpacks every entry under one shared size limit, then reads each atlas index to collect the page
 * files it names. Whether those pages decode is left to CheckPages. LoadAtlas reads only from the
 * map, so the zip's own bytes are not needed once the constructor returns.
 */
#include "engine/services/asset_package.h"

#include <zip.h>

#include "engine/graphics/atlas.h"
#include "engine/services/picture.h"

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
  // Opening takes over the source only when it succeeds, so after a failure it must be freed here.
  // A null source is accepted.
  zip_source_free(source);
  throw PackageError("the package is not a whole zip file");
}

std::string Unpack(zip_t* archive, const zip_stat_t& entry) {
  const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(archive, entry.index, 0), &zip_fclose);
  std::string bytes(entry.size, '\0');
  // The checksum is compared only by a read that runs into the end.
  char beyond;
  // The read past the end must return exactly 0: 1 means more data than the index promised, and a
  // negative result means a wrong checksum.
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
    // Checked before the subtraction, since `room` is unsigned and would wrap, and before Unpack
    // allocates the size that the index claims. With 100 bytes left, an entry of 100 fits and one
    // of 101 is refused.
    if (entry.size > room) throw PackageError("the package is too large");
    room -= entry.size;
    _entries[entry.name] = Unpack(archive.get(), entry);
  }
  // A separate pass, because an atlas may come before its pages in the zip.
  for (const auto& [name, bytes] : _entries) {
    if (name.starts_with(kAtlasFolder) && name.ends_with(kAtlasSuffix)) ListPages(name, bytes);
  }
}

void AssetPackage::ListPages(const std::string& entry, const std::string& text) {
  try {
    for (const Data& page : Data::Parse(text, entry)["pages"].Items()) {
      const std::string& file = *_pageFiles.insert(page["file"].As<std::string>()).first;
      if (!Find(file)) throw PackageError("the package lacks " + file);
    }
  } catch (const std::exception& error) {
    throw PackageError(error.what());
  }
}

void AssetPackage::CheckPages() const {
  for (const std::string& file : _pageFiles) {
    // Never null: ListPages has refused any package that lacks a listed page, and the entries do
    // not change afterwards.
    const std::string& page = *Find(file);
    // The header is tested first, so a picture that it rules out is never decoded.
    if (!HeaderFits(page, kLargestPageSide) || !Pixels::DecodePremultiplied(page)) {
      throw PackageError("the package's page " + file + " is damaged or too large");
    }
  }
}

const std::string* AssetPackage::Find(std::string_view entry) const {
  const auto found = _entries.find(entry);
  return found == _entries.end() ? nullptr : &found->second;
}

std::shared_ptr<const Atlas> AssetPackage::LoadAtlas(const std::string& name) const {
  const std::string entry = kAtlasFolder + name + kAtlasSuffix;
  const std::string* index = Find(entry);
  if (!index) throw PackageError("the package lacks the atlas " + name);
  // The reader shares ownership of the package, so the package must itself be held by a
  // shared_ptr; otherwise shared_from_this throws.
  const auto read_page = [self = shared_from_this()](const std::string& file) {
    const std::string& bytes = self->_entries.at(file);
    return std::vector<char>(bytes.begin(), bytes.end());
  };
  try {
    const Data atlas = Data::Parse(*index, entry);
    if (!atlas["pages"] || !atlas["sprites"]) throw PackageError(entry + " is not an atlas");
    return std::make_shared<Atlas>(name, atlas, read_page);
  } catch (const std::exception& error) {
    throw PackageError(error.what());
  }
}

}  // namespace dalomi
