#pragma once

#include "core/stage/make_food.h"

namespace dalomi {

// What the baking, freezing and decorating stages share: a press counts only while touches are unlocked, and every
// accepted press is followed by a release, even if the finger was lifted during a pause.
class FinishingStage : public MakeFood {
 protected:
  void OnUpdate() override;
  void touchBegan() override;

  bool IsFollowingTouch() const { return _isBeginTouch && !IsLocked(); }
  // The clip of the dish's character laughing.
  std::string Laugh() const { return "eff_" + Game().characterStr + "_haha"; }
  // Fills the gauge by one step of holding, cheers as it passes half-way, and returns the new fill.
  float FillGaugeByHolding();
};

}  // namespace dalomi
