/*
 * Reads a sprite's tag into a SpriteSource, with the sheet's root supplying the atlas and dishes
 * that the tag leaves out.
 */
#include "baker/art/sprite_source.h"

#include <algorithm>

namespace dalomi::baker {

SpriteSource SpriteSource::Read(const Drawing& sprite) {
  Element tag = sprite.file->Read(sprite.node, sprite.scope);
  const pugi::xml_node sheet = sprite.file->Root();
  SpriteSource source;
  source.atlas = tag.Get("atlas", sheet.attribute("atlas").value());
  source.dishes = SplitWords(tag.Get("dishes", sheet.attribute("dishes").value()));
  // Sorted so that the same dishes in another order compare equal.
  std::ranges::sort(source.dishes);
  source.border = tag.Numbers("border", 4, 4);
  source.centred = tag.Flag("centre");
  if (const auto n = tag.Numbers("box", 4, 4); !n.empty()) {
    if (n[2] <= 0 || n[3] <= 0) throw ContentError(tag.source, "a box needs a width and a height");
    source.box = Box{n[0], n[1], n[2], n[3]};
  }
  // What remains after the known names are taken is an error, which catches misspelt attributes.
  tag.TakeGroup({"name", "atlas", "dishes", "border", "centre", "box"});
  if (!tag.attributes.empty())
    throw ContentError(tag.source, "<sprite> has no attribute '" + tag.attributes.begin()->first + "'");
  return source;
}

}  // namespace dalomi::baker
