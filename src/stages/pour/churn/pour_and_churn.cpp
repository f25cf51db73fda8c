/*
 * Runs a dish as a chain of steps that share one bowl, one contents panel and one held item.
 * SetFood builds the play and dresses the bowl, so SetManager, which finds the bowl and panel, has
 * to run before it. NextMaterial clears the last step's state, shows the material and calls the
 * set-out function of the step's style. The touch handlers pass the pointer to that style's other
 * functions until one of them closes the step through CompleteAction. That locks touches, advances
 * _gameSubStep and schedules NextMaterial, which ends the play once no steps are left.
 */
#include "stages/pour/churn/pour_and_churn.h"

namespace dalomi {

using enum PourStyle;

// A null press falls back to the base class's tap handling and a null drag or release is skipped,
// but setOut is called unchecked, so each row needs one. PickMaterial serves Tilt, ShapeFill and
// Drop, and ReleaseJar the first two, so changing either affects several styles.
const PourAndChurn::Actions& PourAndChurn::StyleActions() const {
  using P = PourAndChurn;
  static const std::map<PourStyle, Actions> kActions = {
      {Tap, {&P::SetOutTap, &P::PressTap, nullptr, nullptr}},
      {Tilt, {&P::Prepare, &P::PickMaterial, &P::DragTilt, &P::ReleaseJar}},
      {Churn, {&P::SetOutChurn, nullptr, &P::DragWhisk, &P::ReleaseWhisk}},
      {ShapeFill, {&P::SetOutShape, &P::PickMaterial, &P::DragOverCells, &P::ReleaseJar}},
      {Drop, {&P::SetOutDrop, &P::PickMaterial, &P::DragDrop, &P::ReleaseDrop}},
      {ButterCut, {&P::SetOutButter, &P::PressButter, &P::DragButter, &P::ReleaseButter}},
      {Spoon, {&P::SetOutDishes, &P::PressSpoon, &P::DragSpoon, &P::ReleaseSpoon}},
      {FishFlip, {&P::SetOutFoil, nullptr, &P::DragFoil, &P::ReleaseFoil}},
      {Tray, {&P::SetOutTray, &P::PressTray, &P::DragTray, &P::ReleaseTray}},
      {Brush, {&P::SetOutBrush, nullptr, &P::DragBrush, &P::ReleaseBrush}},
      {Squeeze, {&P::SetOutSqueeze, &P::PressSqueeze, &P::DragSqueeze, &P::ReleaseSqueeze}},
  };
  // A style without a row makes at() throw, so a new PourStyle needs its row before a dish uses
  // it.
  return kActions.at(Style());
}

void PourAndChurn::SetManager(Handle<GameManager> gm) {
  MakeFood::SetManager(gm);
  Instantiate("Prefab/Character/PourAndChurn_" + gm->characterStr, Panel());
  _bowl = Panel()->Child(0);
  _sourcesPanel = Panel()->Child(1);
}

void PourAndChurn::SetFood(int) {
  _play = PourPlay(Game().dishData, _secondPlay);
  // Sub-steps count from firstStep, not from 0. With firstStep 3 and two steps, StepsLeft() gives
  // 2 at sub-step 3, 1 at 4 and 0 at 5.
  _gameSubStep = _play.firstStep;
  for (const PourStep& step : _play.steps)
    _backdropPages.Add(Util::getInstance().GetAtlas(Util::AtlasName::BackGroundAtlas).GetSprite(step.backdrop));
  DressBowl();
  NextMaterial();
}

void PourAndChurn::DressBowl() {
  _bowl->position = _play.bowlAt;
  SetSprite(_bowl, StageSprite(_play.bowl.at(0)));
  SetSprite(_bowl->Child(0), StageSprite(_play.bowl.at(1)));
  _sourcesPanel->position = _play.contentsAt;
  SetMixes(_play.mixes);
  Contents(kFirstMix)->SetScale(_play.mixScale);
  Contents(kThirdMix)->SetScale(_play.thirdMixScale);
  SetSprite(Contents(kLiquid), StageSprite(_play.liquid));
  Contents(kLiquid)->SetScale(_play.liquidScale);
}

// Takes at most three names, as at() throws on a fourth. The third goes to child 3 of the panel,
// because child 2 is the liquid. Layers start transparent, and stirring brings them up.
void PourAndChurn::SetMixes(const std::vector<std::string>& mixes) {
  constexpr std::array kMixLayers{kFirstMix, kSecondMix, kThirdMix};
  for (int i = 0; i < std::ssize(mixes); ++i) {
    const Obj layer = Contents(kMixLayers.at(i));
    SetSprite(layer, StageSprite(mixes[i]));
    layer->SetOrder(_play.mixOrder + i);
    layer->SetAlpha(0);
  }
}

void PourAndChurn::NextMaterial() {
  // Has to come first: past the last step, Step() would throw.
  if (StepsLeft() == 0) return EndPlay();
  Log::Debug("_gameSubStep == {}", _gameSubStep);
  _isActing = false;
  _doneCnt = 0;
  _pickedTempObj = nullptr;
  After(Style() == Squeeze ? 2.0s : 0.5s, [this] { ShowHint(); });
  Narrate();
  // The material must exist before the style's set-out runs, since SwapMaterialFor fades it
  // straight away.
  ShowMaterial();
  (this->*StyleActions().setOut)();
}

void PourAndChurn::Narrate() {
  if (Step().silent) return;
  if (_gameSubStep != _play.firstStep) return Game().NarrPlay(0s);
  FirstNarr(Util::getInstance().IsKorean() ? Step().lineAfter : Step().englishLineAfter);
}

void PourAndChurn::ShowMaterial() {
  _material = nullptr;
  if (!Step().material) return;
  _material = NewSprite(fmt::format("material_{}", _gameSubStep),
                        StageSprite(fmt::format("5_0_a_{}", *Step().material)), Panel(), _firstPos + Step().shift, 1);
  _material->SetAlpha(0);
  Tween::Fade(_material, 1, 1s);
}

void PourAndChurn::ShowHint() {
  if (_pickedTempObj || IsAnyOf(Style(), Tap, ButterCut, Brush)) return;
  const std::vector<Obj> wanted = Style() == Tray    ? _shapeBowl->Children()
                                  : Style() == Spoon ? std::vector{_shapeBowl->Child(0), _shapeBowl->Child(1)}
                                                     : std::vector{_material};
  for (const Obj object : wanted) {
    if (object) StartRoutine(HintBounce(object), "HintBounce");
  }
}

// The caller's last flag and animation number are dropped: the base class is given false,
// animation 2 and 1s. The delay sets only when the next step begins, and the end of the play comes
// after 2s whatever was asked.
void PourAndChurn::CompleteAction(bool endGame, const std::string& subSound, bool, int, Seconds delay) {
  MakeFood::CompleteAction(endGame, subSound, false, 2, 1s);
  StopRoutine("HintBounce");
  LockTouches();
  ++_gameSubStep;
  Invoke("NextMaterial", StepsLeft() == 0 ? 2s : delay, [this] { NextMaterial(); });
}

// The cook goes on cheering after a play's last step.
void PourAndChurn::CompleteWithLaugh(Seconds delay) { CompleteAction(StepsLeft() == 1, Laugh(), false, 2, delay); }

// StepsLeft() is read before CompleteAction advances the sub-step, so the last step is the one
// with 1 left, not 0.
void PourAndChurn::CompleteWithPraise(Seconds delay) { CompleteAction(StepsLeft() == 1, "", false, 2, delay); }

void PourAndChurn::EndPlay() {
  _play.card ? RevealCard(*_play.card) : PlayEffect("eff_success");
  Game().EndGame(_play.changesMusic);
  DestroyGauge();
}

void PourAndChurn::OnUpdate() {
  // Ends the stroke on the player's behalf, so that a held item still goes through its style's
  // release.
  if (_pauseWatch.HasResumedWithoutFinger() && IsCurrentStage()) touchEnded();
}

void PourAndChurn::touchBegan() {
  if (IsLocked()) return;
  // Until a touch has begun with the stage unlocked, touchMoved and touchEnded do nothing.
  _isBeginTouch = true;
  const auto press = StyleActions().press;
  if (!press || !(this->*press)(TouchPos())) MakeFood::touchBegan();
}

void PourAndChurn::touchMoved() {
  if (!_isBeginTouch || IsLocked()) return;
  if (_pickedTempObj) StopRoutine("HintBounce");
  if (const auto drag = StyleActions().drag) (this->*drag)(TouchPos());
}

void PourAndChurn::touchEnded() {
  if (!_isBeginTouch || IsLocked()) return;
  if (const auto release = StyleActions().release) (this->*release)(TouchPos());
  _isBeginTouch = false;
}

void PourAndChurn::UnlockAfter(Seconds delay) {
  After(delay, [this] { UnlockTouches(); });
}

void PourAndChurn::CelebrateAddition() {
  if (!_play.icy) return Sparkle({250, 250}, _bowl->position, 1);
  Sparkle(kWideSparkle, kMixingPoint, 0, true);
}

void PourAndChurn::ShowCatch(Vec2 position) {
  PlayEffectAgain("eff_catched");
  Game().ShowRightParticle(position, true, false, 0, false);
}

bool PourAndChurn::PickMaterial(Vec2 touch) {
  if (Distance(touch, _material->position) >= PICKDISTANCE) return false;
  ShowCatch(_material->position);
  _pickedTempObj = _material;
  _material->SetOrder(PICKLAYERORDER);
  return true;
}

void PourAndChurn::PutBack() {
  _pickedTempObj->position = _firstPos;
  // DragSqueeze hides the bottle while it is over the food, so letting go there must show it
  // again.
  _pickedTempObj->SetActive(true);
  _pickedTempObj = nullptr;
}

Obj PourAndChurn::NewPart(const std::string& name) const { return Instantiate("Prefab/PourAndChurn/" + name, Panel()); }

Obj PourAndChurn::AddToBowl(const std::string& sprite, int order) const {
  return NewSprite("source", StageSprite(sprite), _sourcesPanel, {0, 0}, order);
}

// The material is shown for a moment, then gives way to its working form.
void PourAndChurn::SwapMaterialFor(void (PourAndChurn::*follow_up)()) {
  // The working form appears after 2s, one of waiting and one of fading, and the unlock at 4s
  // leaves it time to fade in. The step must have a material.
  NewSequence().Wait(1s).Append(Tween::Fade(_material, 0, 1s)).Call([this, follow_up] {
    _material->SetActive(false);
    (this->*follow_up)();
  });
  UnlockAfter(4s);
}

void PourAndChurn::FadeIn(Obj parent) {
  for (const auto sprite : parent->GetAll<SpriteRenderer>(Search::All)) {
    if (sprite->Owner()->tag != "notFade") Tween::Fade(sprite->Owner(), 1, 1s);
  }
}

}  // namespace dalomi
