#pragma once

#include <optional>

#include "stages/finish/deco_recipe.h"
#include "stages/finish/finishing_stage.h"

namespace dalomi {

// The decorating stage. The child drags each sticker from a bar onto the dish, where its decoration piece appears; a
// dish may have several levels of stickers. The cake is first spread with cream.
//
// A decoration template has a child "friend", the second character. It may have "places", with a pale outline for each
// piece and, on a stack, a "top" that drops on at the end.
class Deco : public FinishingStage {
 public:
  void SetManager(Handle<GameManager> gm) override;

 protected:
  void OnStart() override;
  void touchBegan() override;
  void touchMoved() override;
  void touchEnded() override;

 private:
  static constexpr std::string_view kPlaced = "complete";

  const DecoRecipe& Recipe() const { return DecoRecipeOf(Dish()); }
  DropStyle Style() const { return static_cast<DropStyle>(Game()._decoStyle); }
  bool IsSpreadingCream() const { return Game()._currentSubGameType == SubGameType::Deco_Whipped; }
  bool IsStack() const { return IsDish(GameMode::Hamburger, GameMode::Sandwich); }
  // "<dish>_<level>_<kind>_<index + 1>": kind a is a background, b a piece and c a sticker.
  std::string SpriteName(char kind, int index) const;

  // deco_levels.cpp
  void NextStage();
  void MakeDecoration();
  void ShowNextBackground();
  Obj MakeSticker(int index);
  Obj MakePiece(int index);
  int PieceOrder(int index) const;
  void StickerAction();
  Routine ClearStage();
  void CloseStack();
  void Finish();

  // deco_cream.cpp
  void SetOutCream();
  Routine WhippedHintAction();
  void SpreadCream();
  void LiftKnife();
  void FinishCream();

  // deco.cpp
  void PickSticker(Vec2 touch);
  Obj MakeDraggedCopy();
  bool IsOverDropArea(Vec2 touch) const;
  void SetHint(bool is_over_area);
  void Drop(Vec2 touch);
  std::optional<int> FreePieceAt(Vec2 touch) const;
  int DistanceObject(Vec2 touchPos) const;
  void CompleteTouch(int piece);
  void ShowPiece(int index);
  Routine ShowParticle(Seconds period);

  Obj _stickerBar;
  Obj _decoObj;
  Obj _erasePanel;
  Obj _knife;
  // The copy of a piece that follows the finger.
  Obj _cloneObj;
  std::vector<Obj> _stickerSprList;
  std::vector<Obj> _decoSprList;
  int _pickNum = -1;
  int _successCnt = 0;
  int _subStageLevel = 1;
  // The copy pulses, because it is over a place where it may be dropped.
  bool _hintArea = false;
};

}  // namespace dalomi
