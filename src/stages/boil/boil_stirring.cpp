// The two steps with a gauge: stirring, which counts sideways movement, and frying, which counts the spatula's hits.

#include "stages/boil/boil.h"

namespace dalomi {
namespace {

using Blend = BoilStep::Blend;

constexpr float CHANGEPOSCHECK = 0.075F;
// This is 1/350, so some 350 counted movements take the gauge from empty to full.
constexpr float kStirShare = 0.0028571428F;
constexpr float kFryingArea = 340;
constexpr Vec2 kStirCentre = FromTop(819, 397);
constexpr Vec2 kToolFromFinger{50, 50};
constexpr Vec2 kCatchToolPos{1138, 259};
constexpr int kOverPiecesOrder = 18;
constexpr int kTossedOrder = 100;

struct Hop {
  float height;
  Seconds time;
};
// Each bounce is lower than the last. Together they take 0.85 + 0.55 + 0.35 + 0.35 = 2.1 seconds,
// which must stay below the 2.5 seconds that CatchFood waits before it moves the plate.
constexpr std::array<Hop, 4> kHops{{{300, 0.85s}, {150, 0.55s}, {75, 0.35s}, {30, 0.35s}}};

void AddAlpha(Obj object, float amount) { object->SetAlpha(object->Alpha() + amount); }

// How fast each of the sauce's layers shows, or goes again, in steps of the stir's own pace.
std::array<float, 3> LayerRates(Blend blend, float gauge) {
  // A rate is multiplied by the pace in BlendContents and added once for each counted movement.
  // For One, 1 x 0.003 over 350 movements gives 1.05, so the layer is just opaque at the end. For
  // Brisk, with its pace of 0.006, the first layer is opaque after half of them, then drops back
  // to about half while the second comes up.
  switch (blend) {
    case Blend::One:
      return {1, 0, 0};
    case Blend::Brisk:
      return gauge < 0.5F ? std::array<float, 3>{1, 0, 0} : std::array<float, 3>{-0.5F, 1, 0};
    case Blend::Thickening:
      return {1, gauge < 0.5F ? 0 : 1.75F, 0};
    case Blend::ThreeStages:
      if (gauge < 0.3F) return {1.5F, 0, 0};
      return gauge < 0.6F ? std::array<float, 3>{-2, 2, 0} : std::array<float, 3>{0, -3, 3};
  }
  return {};
}

}  // namespace

void Boil::MakeGauge() { MakeGaugeBar({FromTop(861, 655), FromTop(861, 655), FromTop(585, 654)}, Step().gauge); }

void Boil::CheerGauge(int spread) {
  const float gauge = GaugeFill();
  if (_fifths.Reach(gauge)) Burst(kPotCentre + Vec2{Random::Int(-spread, spread), Random::Int(-100, 100)});
  CheerHalfWay(gauge);
}

void Boil::FadeGauge() {
  Util::getInstance()._effectNarrationManager->StopAllEffectSound();
  // Each part is destroyed only when its own fade has ended, and the callback keeps its own copy
  // of the handle because the loop has long finished by then.
  for (const Obj part : {_gaugeBackground, _gaugeBar, _gaugeIcon})
    Tween::Fade(part, 0, 1s).OnComplete([part] { Destroy(part); });
}

// What is stirred in stages dissolves everything, and melted chocolate lies in a bowl: those layers cover the pieces.
void Boil::PrepareStirring() {
  const bool covers = Step().blend == Blend::ThreeStages || _sourcesPanel->FindChild("melt");
  // The names given here are a contract: BlendContents finds the layers by number, and ResetStage
  // treats "layer_2" apart from the others.
  for (int i = 0; i < std::ssize(Step().layers); ++i) {
    const int order = covers ? kOverPiecesOrder : kSourceOrder;
    const Obj layer =
        NewSprite(fmt::format("layer_{}", i), MaterialSprite(Step().layers[i]), _sourcesPanel, {0, 0}, order);
    layer->SetScale(kPixelsPerUnit * Step().layerScale);
    layer->SetAlpha(0);
  }
  MakeGauge();
  StartRoutine(HintAction(), "HintAction");
}

Routine Boil::HintAction() {
  co_await 3s;
  // An arrow left from an earlier stir is shown again rather than made a second time.
  if (_arrowSpr) {
    _arrowSpr->SetActive(true);
    co_return;
  }
  _arrowSpr = NewArrow(1, kPotCentre + Vec2{0, _recipe.arrowRise});
  _arrowSpr->scale.x *= -1;
  Tween::Rotate(_arrowSpr, 360, 2s, Turn::Full).Loops(kForever);
}

void Boil::Stir() {
  TakeTool();
  _material->position = TouchPos() + kToolFromFinger;
  // The tool follows the finger everywhere, but only movement near the pot goes on to mix.
  if (!IsNear(kPotCentre, kToolArea)) return;
  if (_arrowSpr) _arrowSpr->SetActive(false);
  MixBowl();
}

void Boil::MixBowl() {
  constexpr float kFastForward = 10;
  const Vec2 touch = TouchPos();
  if (Time::Scale() >= kFastForward) FillGauge(1);
  const float angle = Degrees(std::atan2(touch.y - kStirCentre.y, touch.x - kStirCentre.x));
  // The contents turn by the difference from the first touch, so they don't jump when the stir
  // begins: a first angle of 30 degrees and a present one of 75 turn them by 45.
  if (!_firstAngle) _firstAngle = angle;
  for (const Obj content : _sourcesPanel->Children()) Tween::Rotate(content, angle - *_firstAngle, 0.2s);

  if (!_beginTouchPos) _beginTouchPos = touch;
  // Only sideways movement counts, and the reference point stays put until a movement is counted.
  // Slow movement therefore adds up: from 400, a touch at 400.05 is ignored, but one at 400.1 is
  // far enough.
  if (std::abs(touch.x - _beginTouchPos->x) <= CHANGEPOSCHECK) return;
  // The flag is true once the first movement has been made, so this sound plays once until
  // ResetStage clears it.
  if (!std::exchange(_isFirst, true)) PlayEffect("eff_fleni_fb_10");
  PlayEffect("eff_5_1");
  BlendContents();
  CheerGauge(100);
  // The test comes before this movement's share is added, so a gauge that has just filled ends the
  // stir at the next counted movement. It is an exact comparison: the fill has to stop at 1, not
  // pass it.
  if (GaugeFill() == 1) {
    StartRoutine(EndStirring());
    return;
  }
  FillGauge(kStirShare);
  _beginTouchPos = touch;
}

void Boil::BlendContents() {
  constexpr float kLingering = 0.001F;
  constexpr float kMelting = 0.005F;
  constexpr float kDrained = 0.01F;
  constexpr int kPotContents = 3;
  const float pace = Step().blend == Blend::Brisk ? 0.006F : 0.003F;
  const std::array<float, 3> rates = LayerRates(Step().blend, GaugeFill());
  for (int i = 0; i < std::ssize(rates); ++i) {
    // A step may have fewer than three layers; the numbers without a sprite are skipped.
    if (const Obj layer = _sourcesPanel->FindChild(fmt::format("layer_{}", i))) AddAlpha(layer, rates[i] * pace);
  }
  for (const Obj piece : _pieces->Children()) {
    // Marks fade as a whole. Those tagged "notFade" lose only about 0.35 over a full stir of 350
    // movements, so they stay visible.
    if (piece->name == "mark") {
      AddAlpha(piece, piece->tag == "notFade" ? -kLingering : -pace);
    } else {
      // Only the raw top coat fades, which uncovers the cooked one beneath.
      AddAlpha(Coat(piece, 0), -pace);
    }
  }
  // The butter melts and the water drains once for each of the pot's three layers of contents every stirring frame,
  // so that both are gone a fifth of the way through the stir.
  for (int content = 0; content < kPotContents; ++content) {
    for (const Obj frame : _butter ? _butter->Children() : std::vector<Obj>{}) AddAlpha(frame, -kMelting);
    if (Step().drainsWater && _waterAnimation->Alpha() > kDrained) AddAlpha(_waterAnimation, -kMelting);
  }
}

// Where more is to go into the pot after the stir, what floats in it keeps moving; otherwise every floating piece
// stops where its last shake has left it, and only bubbles.
Routine Boil::EndStirring() {
  // Locking comes before the first wait, so that a further touch cannot start this routine again
  // while the tool fades.
  CloseStep();
  if (IsLastStep()) SettlePieces();
  if (Step().lineAfter) Game().NarrPlay(*Step().lineAfter);
  // The arrow waits three seconds before it shows; a quicker stir would otherwise get its hint
  // after the end.
  StopRoutine("HintAction");
  FadeGauge();
  if (!_recipe.isDry) _smokeAnimation->PlayAfresh(2, "2", true);
  co_await Tween::Fade(_material, 0, 1s);
  if (IsLastStep()) {
    TurnFireOffAndComplete();
    co_return;
  }
  CompleteStep();
  // Step() is read here after CompleteStep, so this relies on the counter not having moved on yet.
  if (Step().emptiesPot) ResetStage();
}

void Boil::SettlePieces() {
  for (const Obj piece : _pieces->Children()) {
    if (!piece->Get<Rigidbody>()) continue;
    // This stops the motion by name, again on each pass. BoilCompleteAction is started without
    // that name, so the pieces already settled keep bubbling.
    StopRoutine(kMotion);
    Tween::Kill(piece);
    StartRoutine(BoilCompleteAction(piece));
  }
}

// One batch of syrup is done: it fades from the pot, which is ready for the next fruit.
void Boil::ResetStage() {
  Celebrate();
  // With these three cleared, the next stir takes its own first angle and reference point, and
  // plays its opening sound again.
  _isFirst = false;
  _firstAngle.reset();
  _beginTouchPos.reset();
  for (const Obj content : _sourcesPanel->Children()) {
    // The last layer, the finished syrup, fades out over two seconds while the others go at once.
    // The container of the pieces stays, since later steps still use it.
    if (content->name == "layer_2") {
      Tween::Fade(content, 0, 2s).OnComplete([content] { Destroy(content); });
    } else if (content != _pieces) {
      Destroy(content);
    }
  }
}

// A hit that came as the last gauge filled must not count in this one.
void Boil::PrepareFrying() {
  Util::getInstance()._coliderChecked = false;
  // The body is kinematic because Fry sets its position from the finger.
  _material->Add<Rigidbody>()->type = Rigidbody::Type::Kinematic;
  AddCollider(_material, Collider::Shape::Box({1, 1}, {-0.25F, -0.6F}));
  MakeGauge();
}

void Boil::Fry() {
  TakeTool();
  _material->position = TouchPos() + kToolFromFinger;
  // Leaving the pan clears _isAtWork, so coming back starts the frying loop afresh.
  if (!IsNear(kPotCentre, kFryingArea)) return RestSpatula();
  if (!std::exchange(_isFirst, true)) PlayEffect("eff_fleni_fb_10");
  if (!std::exchange(_isAtWork, true)) {
    StopEffect("eff_5_1");
    LoopEffect("eff_5_1");
  }
  MixFood();
}

void Boil::RestSpatula() {
  _isAtWork = false;
  StopEffect("eff_5_1");
}

void Boil::MixFood() {
  // Browning goes on with every call while the spatula is over the pan, but the gauge needs hits:
  // about 50 of them at 0.02, or 100 at 0.01 when deep-fried. The pieces can therefore brown
  // before the gauge is full.
  const float browning = _recipe.isDeepFried ? 0.006F : 0.003F;
  const float share_of_hit = _recipe.isDeepFried ? 0.01F : 0.02F;
  for (const Obj piece : _pieces->Children()) {
    AddAlpha(Coat(piece, 0), -browning);
    if (_recipe.isDeepFried && GaugeFill() > 0.5F) AddAlpha(Coat(piece, 1), -browning);
  }
  CheerGauge(150);
  if (GaugeFill() == 1) {
    StartRoutine(EndFrying());
  } else if (std::exchange(Util::getInstance()._coliderChecked, false)) {
    Tween::Fill(_gaugeBar, GaugeFill() + share_of_hit, 0.1s);
  }
}

Routine Boil::EndFrying() {
  const Vec2 area{450, 350};
  CloseStep();
  FadeGauge();
  Celebrate(area, 0);
  // Without its collider the fading spatula no longer pushes the food about.
  Destroy(_material->Get<Collider>());
  // However quick the child was, what is served is cooked through.
  for (const Obj piece : _pieces->Children()) {
    // All coats but the last fade: with three, numbers 0 and 1 go and number 2 remains.
    for (int depth = 0; depth + 1 < piece->ChildCount(); ++depth) Tween::Fade(Coat(piece, depth), 0, 1s);
  }
  co_await Tween::Fade(_material, 0, 1s);
  co_await CatchFood();
  IsLastStep() ? TurnFireOffAndComplete() : CompleteStep();
  if (Step().lineAfter) Game().NarrPlay(*Step().lineAfter);
}

Routine Boil::CatchFood() {
  const Obj plate = Panel()->Child("plate");
  StopRoutine(kMotion);
  // What an earlier frying step left on the plate makes way for the new food.
  for (const Obj served : plate->Children()) Destroy(served);
  plate->position = kCatchToolPos;
  plate->SetAlpha(0);
  co_await Tween::Fade(plate, 1, 0.5s);

  const Sequence bounces = NewSequence();
  const std::array<const char*, 3> stopped{"eff_17_down", "eff_new_jump", "eff_new_jump"};
  for (std::size_t hop = 0; hop < stopped.size(); ++hop) {
    // The waits follow the hops, so the sounds come as the food lands, at 0.85, 1.4 and 1.75
    // seconds. The fourth landing makes none.
    bounces.Wait(kHops.at(hop).time).Call([sound = stopped.at(hop)] {
      StopEffect(sound);
      PlayEffectAgain("eff_new_jump");
    });
  }
  // The target is in world coordinates, because the pieces become children of the plate only after
  // their last hop.
  const Vec2 landing = plate->WorldPosition() + Vec2{0, 25};
  for (const Obj piece : _pieces->Children()) {
    const auto anywhere = [] { return static_cast<float>(Random::Int(-100, 100)); };
    const Vec2 scatter = Step().landsCentred ? Vec2{0, 0} : Vec2{anywhere(), anywhere()};
    TossOntoPlate(piece, plate, landing + scatter);
  }
  // By now the 2.1 seconds of hops are over and the pieces belong to the plate, so they leave with
  // it.
  co_await Timer(2.5s);
  const Vec2 away = kCatchToolPos + Vec2{550, -200};
  co_await Tween::Move(plate, away, 0.75s);
}

void Boil::TossOntoPlate(Obj piece, Obj plate, Vec2 place) {
  TakeOutOfPot(piece);
  for (const Obj coat : piece->Children()) coat->SetOrder(kTossedOrder);
  Tween::Rotate(piece, Random::Real(-20, 20), kHops[0].time);
  Tween::Scale(piece, 80, kHops[0].time);
  const Sequence toss = NewSequence();
  for (const Hop& hop : kHops) toss.Append(Tween::JumpWorld(piece, place, hop.height, 1, hop.time));
  toss.Call([piece, plate] { piece->SetParent(plate); });
}

}  // namespace dalomi
