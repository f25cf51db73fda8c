/*
 * Finds the content folder once and keeps each document read from it in a map shared by Find,
 * Require and Forget.
 */
#include "engine/base/content.h"

#include <unordered_map>

namespace dalomi::Content {
namespace {

namespace fs = std::filesystem;

std::unordered_map<std::string, Data> documents;

fs::path Locate() {
  std::error_code ignored;
  const fs::path program_folder = fs::read_symlink("/proc/self/exe", ignored).parent_path();
  // The first candidate that holds an "atlases" folder wins, so the order decides when several
  // exist. Paths are taken from the program, not from the working directory.
  for (const char* candidate : {"content", "../share/dalomi-kitchen", "../content", "../../content"}) {
    if (fs::exists(program_folder / candidate / "atlases", ignored)) return program_folder / candidate;
  }
  return program_folder / "content";
}

}  // namespace

const fs::path& Folder() {
  static const fs::path folder = Locate().lexically_normal();
  return folder;
}

bool IsBaked() {
  return std::ranges::all_of(std::initializer_list<const char*>{"atlases", "scenes", "sound/index.json"},
                             [](const char* part) { return fs::exists(Folder() / part); });
}

Data Find(const std::string& name) {
  if (const auto known = documents.find(name); known != documents.end()) return known->second;
  const fs::path file = Folder() / (name + ".json");
  // A missing file is remembered as empty and not looked for again until forgotten. A damaged one
  // throws before the entry is made, so the next call tries again.
  return documents[name] = fs::is_regular_file(file) ? Data::Load(file) : Data();
}

void Forget(std::string_view prefix) {
  // "tables/" drops "tables/narration"; an empty prefix drops everything.
  std::erase_if(documents, [prefix](const auto& document) { return document.first.starts_with(prefix); });
}

Data Require(const std::string& name) {
  Data document = Find(name);
  if (!document) throw std::runtime_error("the baked content has no " + name);
  return document;
}

}  // namespace dalomi::Content
