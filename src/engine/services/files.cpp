/*
 * Reads and writes files as a whole and judges file names. A write goes to a draft beside the
 * target, which is renamed over it only once its bytes are on disk.
 */
#include "engine/services/files.h"

#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <fstream>

namespace dalomi {
namespace {

bool WriteAll(int descriptor, std::string_view bytes) {
  while (!bytes.empty()) {
    // May take only part of the bytes, hence the loop.
    const ssize_t written = write(descriptor, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes.remove_prefix(written);
  }
  return true;
}

}  // namespace

std::optional<std::string> ReadWholeFile(const std::filesystem::path& file) {
  std::error_code error;
  const auto size = std::filesystem::file_size(file, error);
  if (error) return std::nullopt;
  std::string bytes(size, '\0');
  if (!std::ifstream(file, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
  return bytes;
}

bool WriteWholeFile(const std::filesystem::path& file, std::string_view bytes) {
  std::error_code error;
  std::filesystem::create_directories(file.parent_path(), error);
  // In the target's own folder, because a rename cannot cross file systems.
  std::string draft = file.parent_path() / ".draft-XXXXXX";
  const int descriptor = mkstemp(draft.data());
  if (descriptor < 0) return false;
  // Without the sync, the rename could reach the disk before the contents do.
  const bool on_disk = WriteAll(descriptor, bytes) && fsync(descriptor) == 0;
  if (close(descriptor) == 0 && on_disk && rename(draft.c_str(), file.c_str()) == 0) return true;
  unlink(draft.c_str());
  return false;
}

bool IsPlainFileName(std::string_view name) {
  // Unsigned, so that the bytes of non-ASCII letters do not count as below a blank.
  const auto forbidden = [](unsigned char c) { return c == '/' || c == '\\' || c < ' '; };
  return !name.empty() && name != "." && name != ".." && name.size() <= NAME_MAX &&
         std::ranges::none_of(name, forbidden);
}

}  // namespace dalomi
