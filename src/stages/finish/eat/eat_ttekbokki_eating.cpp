// Feeding the pieces and the side dishes to the character.

#include "stages/finish/eat/eat_ttekbokki.h"

namespace dalomi {
namespace {

using enum GameMode;

// How near the mouth food is eaten while it is held, and when it is let go.
constexpr float kBiteReach = 65;
constexpr float kReleaseReach = 135;
constexpr int kCarriedLift = 50;
constexpr Seconds kDrinkTime = 2.25s;
constexpr int kBiteTrack = 3;
constexpr int kBite = 3;
constexpr int kPleased = 4;

void Lift(Obj piece, int orders) {
  for (const auto sprite : piece->GetAll<SpriteRenderer>()) sprite->order += orders;
}

}  // namespace

Routine Eat_ttekbokki::StartEating() {
  Game()._isEndGame = true;
  co_await 1s;
  if (IsDish(Croquette)) FirstNarr(Util::getInstance().IsKorean() ? 3.0s : 5.5s);
  Game()._mainCharacter->SetMix("1", "2", 0.25s);
  _eatTool = Instantiate(fmt::format("Prefab/Eat/{}", _dish->tool), Panel());
  if (_pan) SettingDisplayFood();
  if (_dish->IsFinishedAtTable()) co_await JumpToTable();
  UnlockTouches();
  OpenWide(1);
}

// Beside a drink, the tool is seen only while it carries a piece.
void Eat_ttekbokki::PressEating(Vec2 touch) {
  _eatTool->position = touch;
  if (!_side) _eatTool->SetActive(true);
}

void Eat_ttekbokki::DragEating(Vec2 touch) {
  _eatTool->position = touch;
  if (_side) _side->MoveCarrier(touch);
  if (IsCarrying()) {
    if (IsHeldToMouth(touch)) TakeBite();
  } else if (_side && _side->Take(touch)) {
    Burst(touch);
  } else if (!_side || !_side->IsDrinkAway()) {
    PickPiece(touch);
  }
}

// Beside a drink it is the finger that counts, and elsewhere the piece. For a croquette either will do.
bool Eat_ttekbokki::IsHeldToMouth(Vec2 touch) const {
  if (IsDish(Shusi)) return false;
  if (_side && Distance(touch, Mouth()) < kBiteReach) return true;
  return _carried && (!_side || IsDish(Croquette)) && Distance(_carried->WorldPosition(), Mouth()) < kBiteReach;
}

void Eat_ttekbokki::ReleaseEating() {
  _eatTool->SetActive(false);
  if (!IsCarrying()) return;
  if (Distance(_carried ? _carried->WorldPosition() : _eatTool->position, Mouth()) < kReleaseReach) {
    TakeBite();
  } else {
    _carried ? PutPieceBack() : _side->PutBack();
  }
}

void Eat_ttekbokki::PickPiece(Vec2 touch) {
  const auto piece = std::ranges::find_if(_piece, [&](Obj on_plate) {
    return on_plate->IsActiveSelf() && Distance(on_plate->position, touch) < _dish->pickRadius;
  });
  if (piece == _piece.end()) return;
  _carried = *piece;
  _rememberPos = _carried->position;
  Burst(_rememberPos);
  PlayEffect("eff_1_1");
  _eatTool->SetActive(true);
  Lift(_carried, kCarriedLift);
  const Obj tip = _eatTool->Child(0);
  _carried->SetParent(tip);
  _carried->SetWorldPosition(tip->WorldPosition() - Vec2{0, _dish->hang});
}

void Eat_ttekbokki::PutPieceBack() {
  const Obj piece = std::exchange(_carried, nullptr);
  piece->SetParent(Panel());
  piece->position = _rememberPos;
  Lift(piece, -kCarriedLift);
}

// Touches stay open after the last bite, for whatever is left on the table.
void Eat_ttekbokki::TakeBite() {
  const bool is_drink = _side && _side->IsCarryingDrink();
  if (const Obj piece = _carried) {
    PutPieceBack();
    piece->SetActive(false);
  } else {
    _side->Consume();
  }
  if (is_drink) After(kDrinkTime, [this] { _side->ReturnDrink(); });

  const bool is_last = ++_eatCnt == _dish->bites;
  if (is_last || (_side && !IsDish(Shusi))) _eatTool->SetActive(false);
  Bite(kBiteTrack, is_drink ? _dish->sip : kBite, kPleased, _eatCnt >= _dish->bites);
  if (!is_last) return;
  RevealCard(kEatingCard);
  Game().EndGame(true);
}

}  // namespace dalomi
