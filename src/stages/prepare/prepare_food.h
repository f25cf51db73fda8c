#pragma once

#include "core/stage/touch_following_stage.h"

namespace dalomi {

// The first stage of every dish. A shelf holds the dish's five ingredients among six decoys, and the child drags each
// ingredient onto its own sticker.
class PrepareFood : public TouchFollowingStage {
 public:
  void SetManager(Handle<GameManager> gm) override;
  void SetFood(int gamemode) override;

 protected:
  void OnStart() override;
  void touchBegan() override;
  void touchMoved() override;
  void touchEnded() override;

 private:
  bool IsOverOwnSticker() const;
  void PickUp(int index, Vec2 touch);
  void StartPulse();
  void Place();
  Routine HintAction();
  void HintAtIngredients();

  Obj _foodStuffPanel;
  Obj _foodStuffStickerPanel;
  // The ingredients, in the order of their stickers, and then the decoys.
  std::vector<Obj> _foodStuffList;
  std::vector<Obj> _foodStuffStickerList;

  // The held item: its index, its place on the shelf, and how far it is from the finger.
  Obj _tempSpr;
  int _indexNum = -1;
  Vec2 _tempPos{0, 0};
  Vec2 _realPos{0, 0};
  bool _inCollectedArea = false;
  Tween _hintAction;
};

}  // namespace dalomi
