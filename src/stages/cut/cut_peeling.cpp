// Rubbing the skin off a potato.

#include "core/painting/painter_progress_checker.h"
#include "stages/cut/cut.h"

namespace dalomi {
namespace {

// Rub compares progress against this strictly, so a skin at exactly 0.9 is not finished yet.
constexpr float COMPLETEAREA = 0.9F;
constexpr float kPeelBitReach = 200;
constexpr Vec2 kPeelerOffset{0, -170};
constexpr Vec2 kHintSweep{100, 0};

// Rounds to whole percents so that Rub can ignore tiny gains: 0.412 and 0.414 both give 41, while
// 0.416 gives 42.
long Percent(float progress) { return std::lround(progress * 100); }

}  // namespace

void Cut::SkinMake() {
  _skinCutObj = Instantiate("Prefab/Cut/SkinCut", Panel());
  // Starting half a sweep to the left, 50 units, centres the arrow's 100-unit swing on the skin.
  _arrowSpr = NewArrow(4, _skinCutObj->Child("skin")->position - kHintSweep / 2.0F, 90);
  _arrowSeq = Bob(_arrowSpr, kHintSweep, 0.5s);
}

void Cut::Rub() {
  const Obj skin = _skinCutObj->Child("skin");
  const Obj peeler = _skinCutObj->Child("peeler");
  peeler->position = TouchPos() + kPeelerOffset;
  peeler->SetActive(true);
  _arrowSpr->SetActive(false);
  PaintAt(skin, Input::Position());

  const float progress = PaintProgress(skin);
  // The exchange stores the new progress and hands back the old one, so each call is measured
  // against the call before it.
  const bool has_advanced = Percent(std::exchange(beforeCheckValue, progress)) != Percent(progress);
  ++_skinOffCnt;
  if (!has_advanced || Distance(TouchPos(), skin->position) >= kPeelBitReach) {
    StopPeelBits();
  } else if (!_startSkinOffAction && _skinOffCnt % 2 == 0) {
    // Reached only on even counts with no routine running. The routine raises the flag itself,
    // which keeps later strokes from starting a second one.
    StartRoutine(SkinOffAction(), "SkinOffAction");
  }
  if (progress > COMPLETEAREA) StartRoutine(CompleteSkinOffAction(), "CompleteSkinOffAction");
}

void Cut::EndRubbing() {
  StopPeelBits();
  _skinCutObj->Child("peeler")->SetActive(false);
  _arrowSpr->SetActive(true);
  EndPainting(_skinCutObj->Child("skin"));
}

void Cut::StopPeelBits() {
  StopRoutine("SkinOffAction");
  // A stopped routine never gets to its own last line, so the flag has to be cleared here or Rub
  // could not start the bits again.
  _startSkinOffAction = false;
}

// It also stops by itself, since a release during a pause never arrives.
Routine Cut::SkinOffAction() {
  _startSkinOffAction = true;
  const Obj pictures = _skinCutObj->Child("bits");
  while (Input::Held()) {
    const Obj bit = Clone(pictures->Child(Random::Int(0, pictures->ChildCount())), Panel());
    bit->position = TouchPos();
    bit->SetActive(true);
    Tween::Jump(bit, bit->position - Vec2{Random::Int(-100, 100), 200}, 150, 1, 0.5s).Ease(OutSine);
    // The fade outlasts the half-second jump, and its end destroys the bit. With a new bit each
    // 0.35 s, about three are alive at once.
    Tween::Fade(bit, 0, 1s).OnComplete([bit] { Destroy(bit); });
    PlayEffect("eff_21_peelingpotato");
    co_await 0.35s;
  }
  _startSkinOffAction = false;
}

Routine Cut::CompleteSkinOffAction() {
  const Obj skin = _skinCutObj->Child("skin");
  LockTouches();
  HideArrow();
  skin->SetActive(false);
  StopPeelBits();
  Tween::Fade(_skinCutObj->Child("peeler"), 0, 0.5s);
  Celebrate(skin->position);
  // With cutting next, the potato stays on the board, and EndFood hides _skinCutObj later.
  // Otherwise the peeled potato goes into the bowl and the stage ends here.
  if (FollowingStep() == CutStep::Cutting) {
    Game().NarrPlay(1.5s);
    Cheer(false);
    co_await 1.5s;
    NextStep();
    co_return;
  }

  const Obj peeled = _skinCutObj->Child("peeled");
  Tween::Fade(_skinCutObj->Child("shadow"), 0, 2s);
  co_await 1.5s;
  PlayEffect("eff_2_4");
  Tween::Scale(peeled, 0, 0.85s);
  // Shrinking and jumping both take 0.85 s, so waiting for the jump covers both.
  co_await Tween::Jump(peeled, Bowl()->position, 300, 1, 0.85s);
  FillBowl("heap_whole_potato");
  Cheer(true);
  PlayEffect("eff_success");
  EndStage();
}

}  // namespace dalomi
