// The swipe along a guide, and what it does to the food.

#include "engine/graphics/trail.h"
#include "stages/cut/cut.h"

namespace dalomi {
namespace {

constexpr float COLLECTDISTANCE = 75;
constexpr Seconds MOVEFOODACTIONTIME = 0.2s;
constexpr Seconds kPunchTime = 0.075s;
constexpr int kLiftedOrder = 30;
constexpr int kMarkOrder = 100;
constexpr Vec2 kTossLanding{1500, 720};

void Chop() { PlayEffectAgain("eff_2_1"); }

void Shred(Obj piece) {
  // The piece turns transparent rather than inactive, since its shreds are its children and would
  // vanish with it.
  piece->SetAlpha(0);
  for (const Obj child : piece->Children()) child->SetActive(child->name == "shred");
}

}  // namespace

void Cut::TossHint() {
  _seq.Kill();
  PlayEffect("eff_2_4");
  LockTouches();
  Tween::Kill(_tempObj);
  Tween::Rotate(_tempObj, 360, 0.55s, Turn::Full).Loops(kForever);
  Tween::Jump(_tempObj, kTossLanding, 100, 1, 1.5s).Ease(OutSine).OnComplete([this] {
    // With the hint gone, touchBegan can start trails, and the next press is no longer taken as a
    // toss.
    _tempObj = nullptr;
    Game().NarrPlay(0.5s);
    CreateDotImg();
    UnlockTouches();
  });
}

void Cut::StartTrail() {
  Destroy(_cutLineRenderer, 0.2s);
  _cutLineRenderer = Instantiate("Prefab/Cut/Trail", Panel());
  _cutLineRenderer->position = TouchPos();
  const float hue = Random::Real(0, 1);
  _cutLineRenderer->Get<Trail>()->startColor = Color::FromHsv(hue, 1, Random::Real(0.5F, 1));
}

void Cut::Trace() {
  const Vec2 touch = TouchPos();
  if (_cutDotObj) {
    for (std::size_t j = 0; j < _collectPosList.size(); ++j) {
      // The exchange runs only within reach, so a checkpoint is marked and rewarded once per
      // swipe, in whatever order the three are met.
      if (Distance(touch, _collectPosList[j]) >= COLLECTDISTANCE || std::exchange(_collectCnt[j], true)) continue;
      Game().ShowRightParticle(touch, true, true, 1, false);
      PlayEffect("eff_2_0");
    }
    if (std::ranges::count(_collectCnt, false) == 0) CutAlongLine();
  }
  if (_cutLineRenderer && !IsLocked()) _cutLineRenderer->position = touch;
}

void Cut::CutAlongLine() {
  const CutLine& line = Type().lines[_partCnt];
  PunchParts();
  if (!line.mark.empty())
    NewSprite("mark", StageSprite(line.mark), _currentFoodPartList[line.markedPart], {0, 0}, kMarkOrder)->SetScale(1);
  for (const PieceMove& move : line.pieces) MovePiece(move);
  // The address tells the last line from the others, so line has to stay a reference; a copy would
  // not match.
  if (&line == &Type().lines.back() && Type().movesRest) {
    for (const PieceMove& move : Type().rest) MovePiece(move);
  }
  if (line.spread) SpreadShadow(*line.spread);
  // MovePiece switches its pieces on, so hiding has to come after it.
  for (const int part : Type().hides) _currentFoodPartList[part]->SetActive(false);
  NextPart();
}

void Cut::PunchParts() {
  const auto& pieces = Type().lines[_partCnt].pieces;
  // An attached piece gets no punch or chop sound here; MovePiece shakes its parent instead.
  if (!pieces.empty() && std::ranges::count(Food().attached, pieces.front().part) > 0) return;

  std::vector<Obj> punched = _currentFoodPartList;
  // With _partCnt at 2, parts 0 to 2 are punched together with the folded picture.
  if (_pushObj) {
    // Noodles that are still to be cut lie hidden under the folded dough.
    punched.resize(_partCnt + 1);
    punched.push_back(_pushObj->Child("folded"));
  }
  Tween last;
  for (const Obj part : punched) {
    // A part hanging on another picture already scales with it.
    if (!part->Parent()->GetVisual()) last = Tween::PunchScale(part, Vec2(_plan.punch), kPunchTime);
  }
  if (_plan.chopsAtOnce) return Chop();
  // The punches last equally long, so the sound hangs on one of them and plays once.
  last.OnComplete(Chop);
}

void Cut::MovePiece(const PieceMove& move) {
  const Obj piece = _currentFoodPartList[move.part];
  piece->SetActive(true);
  if (piece->Parent() != _cutFoodPanel) return ShakeAction(piece->Parent(), ShakeStyle::Scale);

  if (Type().effect == CutEffect::Trim) Tween::Fade(piece, 0, 0.5s);
  if (Type().effect == CutEffect::Shred) Shred(piece);
  if (Type().liftsPieces) LiftPart(piece, kLiftedOrder);
  if (Type().pieceScale) piece->scale = *Type().pieceScale;
  if (move.turn) Tween::Rotate(piece, *move.turn, 0.1s);
  Tween::Move(piece, move.target, MOVEFOODACTIONTIME).Ease(OutBack).OnComplete([piece, style = Type().shakeStyle] {
    ShakeAction(piece, style);
  });
}

// The shadow's ends follow the outermost pieces, and it sinks with the lowest.
void Cut::SpreadShadow(const Rect& spread) {
  // For a quad from -200 to 200 and a spread from -40 to 60, stretch is 1 + 100 / 400 = 1.25 and
  // the shift is -40 + 50 = 10. The ends land at 10 - 250 = -240 and 10 + 250 = 260, each moved by
  // its own spread.
  const Rect whole = SpriteOf(_shadowImg)->quad;
  const float stretch = 1 + (spread.max.x - spread.min.x) / whole.Size().x;
  const Vec2 shift{spread.min.x + whole.min.x * (1 - stretch), spread.min.y};
  Tween::Scale(_shadowImg, Vec2{stretch, 1} * kPixelsPerUnit, MOVEFOODACTIONTIME);
  // Measured from kShadowPos, so spreads do not add up from line to line.
  Tween::Move(_shadowImg, kShadowPos + shift, MOVEFOODACTIONTIME);
}

void Cut::ShakeAction(Obj t, ShakeStyle style) {
  if (style == ShakeStyle::Scale) Tween::ShakeScale(t, {1.75F, 1.75F}, 1.5s, 7, 0);
  if (style == ShakeStyle::Position) Tween::ShakePosition(t, {3.5F, 3.5F}, kPunchTime, 7, 90);
}

}  // namespace dalomi
