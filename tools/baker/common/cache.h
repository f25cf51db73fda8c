#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "baker/common/files.h"

namespace dalomi::baker {

// 32 hexadecimal digits that stand for `bytes`.
std::string Digest(std::string_view bytes);

// Keeps costly results under the digest of their recipe: a text that holds everything the result depends on, with a
// version of the code that makes it. Entries appear in one step and never change, so several bakers can share a folder.
class Cache {
 public:
  explicit Cache(Path folder) : _folder(std::move(folder)) {}

  // Where the result of `recipe` lies, or will lie. `extension` starts with a dot.
  Path Locate(std::string_view recipe, std::string_view extension) const;
  // The file made from `recipe`. If there is none yet, `make` writes it to the temporary path that it is given.
  Path Fetch(std::string_view recipe, std::string_view extension, const std::function<void(const Path&)>& make) const;

 private:
  Path _folder;
};

}  // namespace dalomi::baker
