// Laying out a level of stickers, and what follows its last one.

#include "stages/finish/deco.h"

namespace dalomi {
namespace {

using enum GameMode;

constexpr Vec2 kBarShown = FromTop(640, 643.5F);
// The height on the screen from which stickers are measured within the bar.
constexpr float kBarMiddle = 75;
constexpr int kStickerOrder = 5;
constexpr int kFirstPieceOrder = 4;
constexpr int kBetweenBackgroundsOrder = 2;
constexpr int kBackgrounds = 2;
constexpr float kStackTopRest = FromTop(0, 171).y;

// Full opacity doubles as the mark of an unused sticker, so even a slightly faded one is left out
// of the wave.
bool IsUnused(Obj sticker) { return sticker->Alpha() == 1; }

}  // namespace

void Deco::NextStage() {
  if (IsSpreadingCream()) return SetOutCream();
  StartRoutine(TouchPossible(1.5s));
  Tween::Move(_stickerBar, kBarShown, 1.5s);
  // After a cream stage, or from the second level on, the decoration already exists and is kept.
  if (!_decoObj) MakeDecoration();
  if (_subStageLevel > 1) ShowNextBackground();
  // This drops the handles and does not destroy the objects. ClearStage has faded the old ones,
  // and indexes start again from 0.
  _stickerSprList.clear();
  _decoSprList.clear();
  for (int i = 0; i < Recipe().stickers; ++i) {
    _stickerSprList.push_back(MakeSticker(i));
    _decoSprList.push_back(MakePiece(i));
  }
}

void Deco::MakeDecoration() {
  _decoObj = Instantiate(fmt::format("Prefab/Deco/{}", Recipe().decoration), Panel());
  Game()._subCharacter = _decoObj->Child("friend");
}

void Deco::ShowNextBackground() {
  // The backgrounds must be the first two children of the template, since they are found by index.
  for (int i = 0; i < kBackgrounds; ++i) {
    SetSprite(_decoObj->Child(i), StageSprite(SpriteName('a', i)));
    Tween::Fade(_decoObj->Child(i), 1, 1s);
  }
}

Obj Deco::MakeSticker(int index) {
  const Obj sticker = IsDish(Gimbab) ? Instantiate(fmt::format("Prefab/Deco/{}", index + 1), _stickerBar)
                                     : NewSprite("", StageSprite(SpriteName('c', index)), _stickerBar);
  sticker->name = std::to_string(index);
  sticker->SetOrder(kStickerOrder);
  // The bar has just been told to slide in, so its own height is not yet the final one. A fixed
  // height is used instead, and just x comes from the bar.
  sticker->position =
      (StickerCentre(index, Recipe().stickers) - Vec2{_stickerBar->position.x, kBarMiddle}) / kPixelsPerUnit;
  sticker->SetScale(1);
  return sticker;
}

Obj Deco::MakePiece(int index) {
  const std::string name = SpriteName('b', index);
  const Sprite whole = StageAtlas().Probe(name);
  // Positions of all levels lie in one list. With 5 stickers, piece 2 of level 2 is at 2 + 5 * 1 =
  // 7; a list that is too short throws.
  const Vec2 place = Game()._decoPosList.at(index + Recipe().stickers * (_subStageLevel - 1));
  const Obj piece =
      NewSprite(std::to_string(index), whole ? whole : StageSprite(name + "-1"), _decoObj, place, PieceOrder(index));
  // A piece with no sprite of its own name is drawn in two parts. The second is a child, so it
  // moves and hides with the first.
  if (!whole) NewSprite("second_part", StageSprite(name + "-2"), piece)->SetScale(1);
  piece->SetActive(false);
  if (const Obj places = _decoObj->FindChild("places")) places->Child(index)->position = place;
  return piece;
}

int Deco::PieceOrder(int index) const {
  if (IsDish(Icecream) && index == 0) return kBetweenBackgroundsOrder;
  const bool is_lifted = IsDish(Omurice) && index >= Recipe().stickers - 2;
  // Orders go up in twos: 4, 6, 8 and so on. The last two of Omurice's five pieces get 10 + 3 = 13
  // and 12 + 3 = 15.
  return kFirstPieceOrder + 2 * index + (is_lifted ? 3 : 0);
}

void Deco::StickerAction() {
  if (_cloneObj || _stickerSprList.empty()) return;
  const Sequence wave = NewSequence();
  for (const Obj sticker : _stickerSprList) {
    if (!IsUnused(sticker)) continue;
    wave.Call([sticker] {
      // Checked again because the wave takes time: a fifth sticker's turn comes after 4 * 0.35 =
      // 1.4s, and it may have been used by then.
      if (IsUnused(sticker)) Tween::PunchScale(sticker, {0.15F, 0.15F}, 0.7s, 1, 1);
    });
    wave.Wait(0.35s);
  }
}

Routine Deco::ClearStage() {
  _successCnt = 0;
  // Sprite names and piece positions depend on the level, so it must rise before NextStage.
  ++_subStageLevel;
  for (int jump = 0; jump < 2; ++jump) {
    co_await 1s;
    PlayEffect("eff_new_jump");
  }
  for (const Obj holder : {_stickerBar, _decoObj}) {
    for (const Obj child : holder->Children()) {
      if (child->Get<SpriteRenderer>()) Tween::Fade(child, 0, 0.9s);
    }
  }
  // Longer than the 0.9s fades, so the old level is gone before new children join the same
  // holders.
  co_await 1s;
  NextStage();
  ResetAnimation();
}

void Deco::CloseStack() {
  Tween::MoveY(_decoObj->Child("places/top"), kStackTopRest, 1s).Ease(OutBack);
  // OutBack passes its target early and then settles, so the pieces squash well before the 1s move
  // ends.
  After(0.45s, [this] {
    for (const Obj piece : _decoSprList) Tween::PunchScale(piece, {5, 0}, 0.5s, 1, 1);
  });
  After(0.6s, [] { PlayEffect("eff_catched"); });
}

void Deco::Finish() {
  CancelInvoke("StickerAction");
  if (IsStack()) CloseStack();
  RevealCard(StageNumber() - Recipe().cardOffset);
  Game().EndGame(true);
}

}  // namespace dalomi
