#pragma once

#include "core/stage/touch_following_stage.h"

namespace dalomi {

// What the baking, freezing and decorating stages share.
class FinishingStage : public TouchFollowingStage {
 protected:
  // Fills the gauge by one step of holding, cheers as it passes half-way, and returns the new fill.
  float FillGaugeByHolding();
};

}  // namespace dalomi
