#pragma once

#include <map>
#include <set>

#include "baker/language/value.h"

namespace dalomi::baker {

// The names that templates, scenes and skeletons may refer to.
struct Catalogue {
  std::set<std::string> sprites;
  std::map<std::string, std::set<std::string>> animationsBySkeleton;

  // Reports every name in `names`, at any depth, that is neither a sprite nor empty.
  void CheckSprites(const Value& names, ErrorList& errors) const;
  // `animation` may be absent or empty.
  void CheckSkeleton(const Value& skeleton, const Value* animation, ErrorList& errors) const;
};

}  // namespace dalomi::baker
