// Picking, dragging and placing stickers.

#include "stages/finish/deco.h"

namespace dalomi {
namespace {

using enum GameMode;

constexpr float PICKAREA = 100;
constexpr float COLLECTAREA = 250;
constexpr int PICKEDORDER = 20;
constexpr float kOwnPieceArea = 200;
constexpr float kFreePieceArea = 150;
constexpr float kUsedStickerAlpha = 0.35F;
constexpr int kOwnPieceOrder = 10;

// Gives one order to all renderers of the piece, nested ones included, so that it moves between
// layers as a whole.
void SetOrderOfParts(Obj piece, int order) {
  for (const auto part : piece->GetAll<SpriteRenderer>(Search::All)) part->order = order;
}

}  // namespace

void Deco::SetManager(Handle<GameManager> gm) {
  MakeFood::SetManager(gm);
  _stickerBar = Panel()->Child("bar");
}

void Deco::OnStart() {
  MakeFood::OnStart();
  NextStage();
  InvokeRepeating("StickerAction", 3s, 3s, [this] { StickerAction(); });
}

// Indices count from 0 but picture names from 1: dish 27, level 1, kind 'b' and index 0 give
// "27_1_b_1".
std::string Deco::SpriteName(char kind, int index) const {
  return fmt::format("{}_{}_{}_{}", DishNumber(), _subStageLevel, kind, index + 1);
}

void Deco::touchBegan() {
  // Tested once, ahead of both base classes, so a locked touch reaches neither.
  if (IsLocked()) return;
  FinishingStage::touchBegan();
  MakeFood::touchBegan();
}

void Deco::touchMoved() {
  if (!IsFollowingTouch()) return;
  if (IsSpreadingCream()) return SpreadCream();
  const Vec2 touch = TouchPos();
  // Picking happens during the move, so a finger that slides onto a sticker also takes it. The
  // second test covers the case where none was in reach.
  if (!_cloneObj) PickSticker(touch);
  if (!_cloneObj) return;
  SetHint(IsOverDropArea(touch));
  _cloneObj->position = touch;
}

void Deco::touchEnded() {
  if (!IsFollowingTouch()) return;
  // Cleared before the other exits, so that the touch is over whether cream, a sticker or nothing
  // was being handled.
  _isBeginTouch = false;
  if (IsSpreadingCream()) return LiftKnife();
  if (!_cloneObj) return;
  // The copy goes whether or not the drop succeeds; Drop needs only the touch and _pickNum.
  Destroy(std::exchange(_cloneObj, nullptr));
  Drop(TouchPos());
}

void Deco::PickSticker(Vec2 touch) {
  for (int i = 0; i < Recipe().stickers; ++i) {
    // CompleteTouch renames a used sticker to kPlaced, which takes it out of the choice here. Of
    // several in reach, the lowest index wins.
    if (_stickerSprList[i]->name == kPlaced || Distance(touch, StickerCentre(i, Recipe().stickers)) >= PICKAREA)
      continue;
    PlayEffectAgain("eff_catched");
    _pickNum = i;
    _cloneObj = MakeDraggedCopy();
    return;
  }
}

Obj Deco::MakeDraggedCopy() {
  const Obj copy = Clone(_decoSprList[_pickNum], Panel());
  if (const char* sprites = Recipe().draggedSprites)
    SetSprite(copy, StageSprite(sprites + std::to_string(_pickNum + 1)));
  copy->name = "dragged";
  // Draws the copy above the placed pieces, whose orders start at 10 and rise with their index.
  SetOrderOfParts(copy, PICKEDORDER);
  copy->SetActive(true);
  return copy;
}

bool Deco::IsOverDropArea(Vec2 touch) const {
  switch (Style()) {
    case DropStyle::OnDish:
      return Distance(touch, Recipe().centre) < COLLECTAREA;
    case DropStyle::OnOwnPiece:
      return Distance(touch, _decoSprList[_pickNum]->position) < kOwnPieceArea;
    case DropStyle::OnFreePiece:
      return std::ranges::any_of(_decoSprList, [touch](Obj piece) {
        return piece->name != kPlaced && Distance(touch, piece->position) < kFreePieceArea;
      });
  }
  return false;
}

void Deco::SetHint(bool is_over_area) {
  // Acts only when the finger enters or leaves the area; otherwise each move would start another
  // endless punch.
  if (std::exchange(_hintArea, is_over_area) == is_over_area) return;
  if (is_over_area) {
    Tween::PunchScale(_cloneObj, {10, 10}, 0.55s, 0, 1).Loops(kForever);
  } else {
    Tween::Kill(_cloneObj);
    // Killing the tween leaves the copy at whatever size it had reached, so the normal scale is
    // set again.
    _cloneObj->SetScale(kPixelsPerUnit);
  }
}

void Deco::Drop(Vec2 touch) {
  if (Style() == DropStyle::OnFreePiece) {
    const auto piece = FreePieceAt(touch);
    if (!piece) return;
    Burst(_decoSprList[*piece]->position);
    return CompleteTouch(DistanceObject(touch));
  }
  // A miss ends here with nothing marked, so the sticker can be picked again.
  if (!IsOverDropArea(touch)) return;
  const bool has_own_place = Style() == DropStyle::OnOwnPiece;
  // Later pieces lie over earlier ones: index 3 gets order 13. This has to precede CompleteTouch,
  // because ShowPiece passes the piece's order on to its parts.
  if (has_own_place && !IsStack() && !IsDish(Omurice)) _decoSprList[_pickNum]->SetOrder(kOwnPieceOrder + _pickNum);
  StartRoutine(ShowParticle(has_own_place ? 0.3s : 0.2s));
  CompleteTouch(_pickNum);
}

// The first piece in reach decides, even if a later one is free.
std::optional<int> Deco::FreePieceAt(Vec2 touch) const {
  const auto piece =
      std::ranges::find_if(_decoSprList, [touch](Obj p) { return Distance(touch, p->position) < kFreePieceArea; });
  if (piece == _decoSprList.end() || (*piece)->name == kPlaced) return std::nullopt;
  return static_cast<int>(piece - _decoSprList.begin());
}

// Picks the nearest piece, and the lower index if two are equally near.
int Deco::DistanceObject(Vec2 touchPos) const {
  const auto nearest =
      std::ranges::min_element(_decoSprList, {}, [touchPos](Obj piece) { return Distance(touchPos, piece->position); });
  return static_cast<int>(nearest - _decoSprList.begin());
}

// The sticker is found by _pickNum and the piece by the argument; the two differ when a sticker
// may go onto any free piece.
void Deco::CompleteTouch(int piece) {
  LockTouches();
  const Obj sticker = _stickerSprList[_pickNum];
  Tween::Fade(sticker, kUsedStickerAlpha, 0.25s);
  sticker->name = kPlaced;
  PlayEffectAgain(Laugh());
  ShowPiece(piece);

  // Raised once per placed sticker; the result chooses between waiting for the next one, going on
  // to another level and finishing.
  const bool is_level_done = ++_successCnt == Recipe().stickers;
  CompleteAction(is_level_done, "", true, 2, 1s);
  if (!is_level_done) {
    StartRoutine(TouchPossible(0.5s));
  } else if (_subStageLevel < Game()._decoMaxLevel) {
    StartRoutine(ClearStage());
  } else {
    Finish();
  }
}

void Deco::ShowPiece(int index) {
  const Obj piece = _decoSprList[index];
  if (Recipe().draggedSprites) {
    // The piece takes the picture of the sticker that was dragged, not of its own index: sticker
    // index 1 dropped on piece index 2 shows picture 2. Its new name then keeps FreePieceAt from
    // offering it again.
    SetSprite(piece, StageSprite(SpriteName('b', _pickNum)));
    piece->name = kPlaced;
  }
  // The soup is carried in a ladle, and fills the bowl.
  if (IsDish(Zzambbong) && index == 0) SetSprite(piece, StageSprite("27_1_b_1_2"));
  if (!IsStack()) SetOrderOfParts(piece, piece->Order());
  piece->SetActive(true);
  // Not each decoration has these markers; where it does, the one under the piece is hidden.
  if (const Obj places = _decoObj->FindChild("places")) places->Child(index)->SetActive(false);
}

Routine Deco::ShowParticle(Seconds period) {
  for (int burst = 0; burst < Recipe().bursts; ++burst) {
    if (Style() == DropStyle::OnOwnPiece) {
      Burst(_decoSprList[_pickNum]->position + Vec2{Random::Real(-50, 50), Random::Real(-50, 50)});
    } else {
      // Scatters the bursts up to 120 to either side and between 20 and 240 above the centre.
      Burst(Recipe().centre + Vec2{Random::Int(-120, 120), 120 + Random::Int(-100, 120)});
    }
    co_await period;
  }
}

}  // namespace dalomi
