/*
 * Copies the parent's opacity at creation and in each late update; without a parent that has a
 * visual, the object keeps its own.
 */
#include "core/effects/shares_alpha.h"

namespace dalomi {

void SharesAlpha::Follow() {
  const Obj parent = Owner()->Parent();
  if (parent && parent->GetVisual()) Owner()->SetAlpha(parent->Alpha());
}

}  // namespace dalomi
