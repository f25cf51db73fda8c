/*
 * Keeps results in files named by the MD5 digest of their recipe. `Fetch` calls `make` only when
 * the file is missing, and renames the finished temporary file into place, so a half-made result
 * is not taken for a whole one.
 */
#include "baker/common/cache.h"

#include <glib.h>

namespace dalomi::baker {

std::string Digest(std::string_view bytes) {
  gchar* text =
      g_compute_checksum_for_data(G_CHECKSUM_MD5, reinterpret_cast<const guchar*>(bytes.data()), bytes.size());
  std::string digest = text;
  g_free(text);
  return digest;
}

Path Cache::Locate(std::string_view recipe, std::string_view extension) const {
  const std::string digest = Digest(recipe);
  // A digest that starts with `3f` lies in the folder `3f`, which spreads the files over at most
  // 256 folders.
  return _folder / digest.substr(0, 2) / (digest + std::string(extension));
}

Path Cache::Fetch(std::string_view recipe, std::string_view extension,
                  const std::function<void(const Path&)>& make) const {
  const Path file = Locate(recipe, extension);
  if (std::filesystem::exists(file)) return file;
  std::filesystem::create_directories(file.parent_path());
  const Path temporary = TemporaryBeside(file);
  try {
    make(temporary);
  } catch (...) {
    std::filesystem::remove(temporary);
    throw;
  }
  std::filesystem::rename(temporary, file);
  return file;
}

}  // namespace dalomi::baker
