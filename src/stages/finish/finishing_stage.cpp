/*
 * Compares the gauge before and after one fixed step, so the half-way cheer sounds on the crossing
 * step alone.
 */
#include "stages/finish/finishing_stage.h"

namespace dalomi {
namespace {

constexpr float kFillPerStep = 0.002F;
constexpr float kHalfWay = 0.5F;

}  // namespace

float FinishingStage::FillGaugeByHolding() {
  const float before = GaugeFill();
  const float fill = FillGauge(kFillPerStep);
  if (before < kHalfWay && fill >= kHalfWay) PlayEffect(fmt::format("eff_fleni_fb_{}", Random::Int(6, 8)));
  return fill;
}

}  // namespace dalomi
