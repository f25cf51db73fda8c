/*
 * Reads, writes, copies and lists files, and leaves alone what is already up to date. New contents
 * go to a temporary file beside the target, which is then renamed over it, so that a reader meets
 * the old contents or the new, but no mixture.
 */
#include "baker/common/files.h"

#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <fstream>

#include "baker/common/errors.h"

namespace dalomi::baker {

namespace fs = std::filesystem;

std::string ReadFile(const Path& file) {
  std::ifstream in(file, std::ios::binary);
  // On Linux a folder can be opened too, so opening alone does not prove that this is a file.
  if (!in || !fs::is_regular_file(file)) throw ContentError({file}, "cannot be read");
  std::string bytes(fs::file_size(file), '\0');
  if (!in.read(bytes.data(), std::ssize(bytes))) throw ContentError({file}, "cannot be read");
  return bytes;
}

void WriteIfChanged(const Path& file, std::string_view bytes) {
  // Sizes are compared first, which often spares reading the file.
  if (fs::exists(file) && fs::file_size(file) == bytes.size() && ReadFile(file) == bytes) return;
  if (file.has_parent_path()) fs::create_directories(file.parent_path());
  const Path temporary = TemporaryBeside(file);
  std::ofstream out(temporary, std::ios::binary);
  out.write(bytes.data(), std::ssize(bytes));
  // Closing flushes the last bytes, so a full disk may show only in the check after it.
  out.close();
  if (!out) {
    fs::remove(temporary);
    throw ContentError({file}, "cannot be written");
  }
  fs::rename(temporary, file);
}

void CopyIfChanged(const Path& from, const Path& to) {
  // A copy carries the time of its original, so that it is recognised without being read.
  const auto written = fs::last_write_time(from);
  if (fs::exists(to) && fs::last_write_time(to) == written && fs::file_size(to) == fs::file_size(from)) return;
  WriteIfChanged(to, ReadFile(from));
  fs::last_write_time(to, written);
}

// The process number separates bakers, and the serial separates calls within one. The leading dot
// keeps unfinished files out of `ListFiles`.
Path TemporaryBeside(const Path& file) {
  static std::atomic<unsigned> serial = 0;
  return file.parent_path() / fmt::format(".{}-{}-{}", getpid(), serial++, file.filename().string());
}

std::vector<Path> ListFiles(const Path& folder, std::string_view extension) {
  std::vector<Path> files;
  if (!fs::is_directory(folder)) return files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    // Only the file's own name counts; folders with a leading dot are still searched.
    const bool hidden = entry.path().filename().string().starts_with('.');
    if (hidden || !entry.is_regular_file()) continue;
    if (extension.empty() || entry.path().extension() == extension) files.push_back(entry.path());
  }
  std::ranges::sort(files);
  return files;
}

void RemoveStale(const Path& folder, const std::set<Path>& keep) {
  // Paths are compared as they are written, so `keep` must hold paths that start with this same
  // `folder`. Hidden files are not listed, and so stay.
  for (const Path& file : ListFiles(folder)) {
    if (!keep.contains(file)) fs::remove(file);
  }
}

}  // namespace dalomi::baker
