/*
 * Checks names against the known sprites and skeletons and reports the unknown ones at the place
 * where they were written. An empty or null name means that nothing is referred to, and passes.
 */
#include "baker/objects/catalogue.h"

namespace dalomi::baker {

void Catalogue::CheckSprites(const Value& names, ErrorList& errors) const {
  for (const Value& item : names.items) CheckSprites(item, errors);
  // A list or map is done once its items are checked, and ToText below would throw on it.
  if (names.IsList() || names.IsMap()) return;
  const std::string name = names.ToText();
  if (!name.empty() && !sprites.contains(name)) errors.Add(names.source, "unknown sprite '" + name + "'");
}

void Catalogue::CheckSkeleton(const Value& skeleton, const Value* animation, ErrorList& errors) const {
  const std::string name = skeleton.ToText();
  if (name.empty()) return;
  const auto found = animationsBySkeleton.find(name);
  if (found == animationsBySkeleton.end()) {
    errors.Add(skeleton.source, "unknown skeleton '" + name + "'");
  } else if (animation && !animation->ToText().empty() && !found->second.contains(animation->ToText())) {
    errors.Add(animation->source, "skeleton '" + name + "' has no animation '" + animation->ToText() + "'");
  }
}

}  // namespace dalomi::baker
