// The pieces in the pot, and the motions that keep them simmering.

#include "stages/boil/boil.h"

namespace dalomi {
namespace {

constexpr float MAXMOVETIME = 150;
constexpr float MAXROTATETIME = 35;
constexpr Seconds kBobPeriod = 0.025s;
// Three pieces set about the middle, in the units of the sauce that was poured before them and has grown to 98.
constexpr std::array<Vec2, 3> kTrio{{{0, 1}, {0.75F, -0.75F}, {-1, -0.5F}}};
constexpr float kPouredScale = 98;

Vec2 RandomWithin(Vec2 bound) { return {Random::Real(-bound.x, bound.x), Random::Real(-bound.y, bound.y)}; }

void Buoy(Obj piece, float gravity) {
  if (const auto body = piece->Get<Rigidbody>()) body->gravityScale = Random::Real(-gravity, gravity);
}

}  // namespace

void Boil::AddPieces(const Pieces& kind) {
  for (int batch = 0; batch < kind.batches; ++batch) {
    for (int index = 0; index < kind.count; ++index) {
      const Obj piece = NewPiece(kind, index, batch);
      // What is set down off the pot's middle lies still there, where the pot would draw back in what moves.
      if (kind.at == Vec2{0, 0}) SetMoving(piece, kind);
    }
  }
}

Obj Boil::NewPiece(const Pieces& kind, int index, int batch) {
  const Obj piece = NewObject(fmt::format("multi + {}", index), _pieces);
  piece->tag = "multi";
  piece->SetScale(kPixelsPerUnit * kind.scale);
  piece->SetWorldPosition(LandingSpot(kind, index));
  if (kind.isTurned) piece->angle = static_cast<float>(Random::Int(-90, 90));
  if (kind.liesUnder) piece->SetSiblingIndex(0);
  const int above = kind.orderStep * index + kind.batchStep * batch;
  for (int layer = _recipe.isDeepFried ? 3 : 2; layer > 0; --layer) {
    const Sprite sprite = MaterialSprite(fmt::format("{}{}-{}", kind.picture, kind.first + index, layer));
    const int order = layer == 2 ? kind.cookedOrder.value_or(kind.order - 1) : kind.order + 1 - layer;
    NewSprite("coat", sprite, piece, {0, 0}, order + above)->SetScale(1);
  }
  return piece;
}

// A random spot is any of the pot's, each time afresh, so two pieces may well land on one.
Vec2 Boil::LandingSpot(const Pieces& kind, int index) {
  if (kind.place == Pieces::Place::Centre) return kPotCentre + kind.at;
  if (kind.place == Pieces::Place::Trio) return kPotCentre + kTrio.at(index) * kPouredScale;
  if (kind.place == Pieces::Place::OwnSpot) return _recipe.spots.at(index);
  return _recipe.spots.at(Random::Int(0, static_cast<int>(_recipe.spots.size())));
}

void Boil::SetMoving(Obj piece, const Pieces& kind) {
  constexpr float kFryingBob = 50;
  KeepInPot(piece);
  if (IsFryingPan()) {
    MakeBuoyant(piece, Collider::Shape::OfSprite(Coat(piece, 0)));
    StartRoutine(Bob(piece, kind.bob > 0 ? kind.bob : kFryingBob), kMotion);
    StartRoutine(RotateAction(piece, Pieces::Rock::Lively), kMotion);
    return;
  }
  if (kind.outlined) MakeBuoyant(piece, Collider::Shape::OfSprite(Coat(piece, 0)));
  if (kind.box) MakeBuoyant(piece, Collider::Shape::Box(*kind.box));
  if (kind.bob > 0) StartRoutine(Bob(piece, kind.bob), kMotion);
  if (kind.wanders) StartRoutine(Wander(piece), kMotion);
  if (kind.rock != Pieces::Rock::None) StartRoutine(RotateAction(piece, kind.rock), kMotion);
}

// Depth 0 is the raw top layer.
Obj Boil::Coat(Obj piece, int depth) { return piece->Child(piece->ChildCount() - 1 - depth); }

Routine Boil::Bob(Obj t, float gravity) {
  while (t) {
    Buoy(t, gravity);
    co_await kBobPeriod;
  }
}

// The bubbling dies down once the stirring is over, the sooner the more pieces there are.
Routine Boil::BoilCompleteAction(Obj t) {
  while (t) {
    Buoy(t, boilCompleteGravity);
    if (boilCompleteGravity > 0) boilCompleteGravity -= 0.005F;
    co_await kBobPeriod;
  }
}

Routine Boil::Drift(Obj t) {
  while (t) {
    if (_moveTime <= MAXMOVETIME) _moveTime += 30;
    const Vec2 bound = IsDish(GameMode::TTeokbokki) ? Vec2{100, 50} : Vec2(_moveTime);
    Tween::MoveWorld(t, kInPotPlace + RandomWithin(bound), 1.5s);
    co_await Timer(1s);
  }
}

// Each drift overlaps the next, and a shake of a few units trembles on top.
Routine Boil::Wander(Obj t) {
  while (t) {
    Tween::MoveWorldBy(t, RandomWithin({20, 20}), 3s);
    Tween::ShakePosition(t, RandomWithin({10, 10}), 5s, 0, 90).Ease(InBack);
    co_await Timer(1.5s);
  }
}

// A lively piece swings ever more irregularly as the boil gets going; a gentle one rolls in long, slow swings.
Routine Boil::RotateAction(Obj t, Pieces::Rock style) {
  while (t) {
    if (style == Pieces::Rock::Gentle) {
      Tween::ShakeRotation(t, 50, 5s, 1, 10).Ease(InBack);
      co_await Timer(0.5s);
      continue;
    }
    if (_rotateTime <= MAXROTATETIME) _rotateTime += 0.4F;
    Tween::ShakeRotation(t, 100, 2s, 0, _rotateTime).Ease(InBack);
    co_await Timer(0.05s);
  }
}

Routine Boil::ScaleAction(Obj t) {
  while (t) {
    Tween::ShakeScale(t, {1, 1}, 5s, 1, 90).Ease(InBack);
    co_await Timer(1.5s);
  }
}

// The broth boils in two pictures that take turns, four times a second, until the stage ends.
Routine Boil::ZzambbongWaterAction(std::string frames) {
  const Obj boil = Instantiate(frames, Panel());
  const Obj first = boil->Child(0);
  const Obj second = boil->Child(1);
  Tween::Fade(first, 1, 1s);
  Tween::Fade(second, 1, 1s);
  FadeSkeleton(_waterAnimation, 0, 0.5s);
  for (bool shows_first = true; boil; shows_first = !shows_first) {
    first->SetActive(shows_first);
    second->SetActive(!shows_first);
    co_await Timer(0.25s);
  }
}

}  // namespace dalomi
