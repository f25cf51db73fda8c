// The steps in which a sauce is poured, a seasoning is shaken in, or chocolate is broken up.

#include "stages/boil/boil.h"

namespace dalomi {
namespace {

// From the finger to where the stream lands.
constexpr Vec2 kPourPoint{47.5F, -190};
constexpr float kFullScale = 98;
constexpr float kSplashScale = 50;
constexpr float kSecondsSavedPerScale = 0.045F;
constexpr float kChocolateReach = 150;
constexpr float kMeltingBowlRadius = 125;
// Over the bowl and the squares' puddles.
constexpr int kMeltOrder = 17;
constexpr Seconds kShakeEvery = 0.45s;

}  // namespace

void Boil::PreparePour() {
  if (Step().omelette.empty()) {
    _boilSources = NewSprite("source", MaterialSprite(Step().picture), _sourcesPanel, {0, 0}, kSourceOrder);
  } else {
    _boilSources = _omelette = Instantiate(Step().omelette, _sourcesPanel);
  }
  _boilSources->SetScale(0);
  _prop = Instantiate(Step().prop, Panel());
  _prop->name = "pouring";
  _prop->scale = {-kPixelsPerUnit, kPixelsPerUnit};
  _prop->SetOrder(PICKLAYERORDER);
  _prop->Get<Skeleton>()->PlayAfresh(2, "2", true);
  _prop->SetActive(false);
}

void Boil::Pour() {
  _material->position = _prop->position = TouchPos();
  if (!IsNear(kPotCentre - kPourPoint, COLLECTAREA)) return PausePour();
  _material->SetActive(false);
  _prop->SetActive(true);

  const float success_scale = Step().isSplash ? kSplashScale : kFullScale;
  if (!Step().broth.empty()) {
    LoopEffect(_recipe.pourSound);
    if (!std::exchange(_ganjangPour, true)) StartRoutine(PourSoySauce());
  } else if (_boilSources->scale.y >= success_scale) {
    StartRoutine(EndPour());
  } else if (!std::exchange(_isAtWork, true)) {
    LoopEffect(_recipe.pourSound);
    const Seconds whole = Step().isSplash ? 2s : 4s;
    Tween::Scale(_boilSources, success_scale + 2, whole - Seconds(kSecondsSavedPerScale * _boilSources->scale.x));
  }
}

void Boil::PausePour() {
  StopEffect(_recipe.pourSound);
  _prop->SetActive(false);
  _material->SetActive(true);
  if (std::exchange(_isAtWork, false)) Tween::Kill(_boilSources);
}

void Boil::StopPouring() {
  PausePour();
  CloseStep();
  CelebrateInPot();
  Tween::Fade(_material, 0, 1s);
}

Routine Boil::EndPour() {
  StopPouring();
  Tween::ShakeScale(_boilSources, _boilSources->scale * 0.025F, 1.5s, 2);
  if (IsDish(GameMode::Gimbab)) LoopEffect("eff_3_4");
  if (_omelette && _butter) _butter->SetActive(false);
  if (IsFryingPan()) {
    if (_omelette) {
      CookOmelette();
    } else {
      TurnBrothInto(_recipe.isDeepFried ? "deep_oil" : "oil", 1s);
      Tween::Fade(_boilSources, 0, 1s);
    }
    _smokeAnimation->PlayAfresh(1, "1", true);
    CompleteStep();
    co_return;
  }
  // The sauce takes the water's place: what the water became fades, or all of it where the sauce drains it, and
  // then the water goes, unless the sauce is cooked in it.
  if (Step().drainsWater || _hasBroth) FadeSkeleton(_waterAnimation, 0, 2s);
  co_await Timer(2s);
  if (!_recipe.keepsWater) _waterAnimation->SetActive(false);
  if (Step().bubbles) {
    LoopEffect("eff_boil_bubble");
    StartRoutine(ScaleAction(_boilSources), kMotion);
    Panel()->Child("bubbles")->SetActive(true);
  }
  CompleteStep();
}

// The egg sets over the oil, and soaks it up.
void Boil::CookOmelette() {
  constexpr Seconds kSetting = 1.5s;
  Tween::Fade(_omelette->Child("raw"), 0, kSetting);
  FadeSkeleton(_omelette->Child("cooked"), 1, kSetting);
  After(2s, [oil = _waterAnimation] {
    if (oil) oil->SetActive(false);
  });
}

// Soy sauce makes no puddle: once it has begun to flow it colours the broth, whatever the finger does.
Routine Boil::PourSoySauce() {
  TurnBrothInto(Step().broth, 2s);
  co_await Timer(2s);
  StopPouring();
  CompleteStep();
}

// Returns whether the press was the bottle's, which has a burst in place of the usual tap effect.
bool Boil::TapSeasoning() {
  if (!_prop) return false;
  const auto bottle = _prop->Get<Skeleton>();
  if (!bottle) {
    const int left = _prop->ChildCount() - _pourCnt;
    if (left > 0 && IsNear(_prop->position, kChocolateReach)) StartRoutine(BreakChocolate(_prop->Child(left - 1)));
    return false;
  }
  if (bottle->Alpha() < 1 || !IsNear(_prop->position, PICKDISTANCE)) return false;
  if (std::exchange(_isAtWork, true)) return true;
  PlayEffectAgain("eff_4_4");
  Burst(TouchPos());
  bottle->PlayAfresh(2, "2", false).OnComplete([this, bottle] {
    PlayIdle(bottle);
    AddSeasoningMark();
  });
  return true;
}

void Boil::AddSeasoningMark() {
  const Sprite sprite = MaterialSprite(Step().picture + std::to_string(++_pourCnt));
  const std::optional<int> on_broth = Step().markOrder;
  const Obj mark =
      NewSprite("mark", sprite, on_broth ? _sourcesPanel : _pieces, {0, 0}, on_broth.value_or(_sortOrderCnt));
  if (IsDish(GameMode::Pasta)) mark->tag = "notFade";
  mark->SetAlpha(0);
  Burst(kPotCentre);
  const Tween appears = Tween::Fade(mark, 1, 0.5s);
  if (_pourCnt < Step().taps) {
    appears.OnComplete([this] { _isAtWork = false; });
  } else {
    StartRoutine(EndSeasoning());
  }
}

Routine Boil::EndSeasoning() {
  const Obj bottle = _prop;
  CloseStep();
  FadeAway(bottle, 1s);
  constexpr Seconds kCooking = 3s;
  if (!Step().broth.empty()) TurnBrothInto(Step().broth, 1.5s, Step().cooksPieces ? kCooking : 0s);
  if (Step().cooksPieces) {
    for (const Obj piece : _pieces->Children()) Tween::Fade(Coat(piece, 0), 0, kCooking);
    co_await Timer(kCooking);
  } else {
    co_await Timer(0.5s);
    if (!Step().frames.empty()) StartRoutine(ZzambbongWaterAction(Step().frames), "ZzambbongWaterAction");
    const Vec2 area{250, 250};
    Celebrate(area, 0);
  }
  CompleteStep();
}

Routine Boil::BreakChocolate(Obj square) {
  const bool is_last = ++_pourCnt == _prop->ChildCount();
  const Vec2 tremble{0.1F, 0.1F};
  const Vec2 into_bowl = _prop->position - Vec2{0, 150};
  PlayEffectAgain("eff_4_7");
  co_await Tween::ShakePosition(square, tremble, 0.5s);
  Tween::Rotate(square, static_cast<float>(Random::Int(-30, 30)), 0.5s);
  co_await Tween::MoveWorld(square, into_bowl, 0.5s);
  square->SetOrder(square->Order() - 1);
  square->Child(0)->SetActive(true);
  // They all land on one spot, then tumble off one another down the bowl.
  KeepInPot(square, kMeltingBowlRadius);
  square->Add<Rigidbody>()->gravityScale = static_cast<float>(Random::Int(1, 3));
  AddCollider(square, Collider::Shape::OfSprite(square));
  StartRoutine(Wander(square), kMotion);
  if (is_last) StartRoutine(MeltChocolate());
}

// Each of the pot's contents trembles by the same share of its size: a holder drawn at a hundredth of a sprite's scale
// is marked to shake a hundredth as hard.
void Boil::SourceShakeAction() {
  for (const Obj content : _sourcesPanel->Children()) {
    const float strength = content->tag == "scale" ? 0.015F : 1.5F;
    Tween::ShakeScale(content, {strength, strength}, kShakeEvery, 1);
  }
}

Routine Boil::MeltChocolate() {
  const Obj melt = NewSprite("melt", MaterialSprite(Step().picture), _sourcesPanel, {0, 0}, kMeltOrder);
  melt->SetAlpha(0);
  PlayEffect("eff_fleni_fb_9");
  for (const auto part : _prop->GetAll<SpriteRenderer>()) Tween::Fade(part->Owner(), 0.25F, 5s);
  Tween::Fade(melt, 1, 5s);
  InvokeRepeating("SourceShakeAction", kShakeEvery, kShakeEvery, [this] { SourceShakeAction(); });
  co_await Timer(5s);
  CancelInvoke("SourceShakeAction");
  for (const auto part : _prop->GetAll<SpriteRenderer>()) Tween::Fade(part->Owner(), 0, 0.5s);
  CloseStep();
  Celebrate();
  CompleteStep();
}

}  // namespace dalomi
