#pragma once

#include "stages/finish/eat/eat_stage.h"

namespace dalomi {

struct BowlDish;

// The last stage of the dishes that are eaten a mouthful at a time. The child scoops from each item on the table and
// carries the tool to the character's mouth, or brings the item itself there by hand. Corn dogs get their toppings
// first.
class Eat_icecream : public EatStage {
 public:
  void SetManager(Handle<GameManager> gm) override;
  void SetFood(int gamemode) override;

 protected:
  bool TakesTouches() const override { return MakeFood::TakesTouches() && !IsLocked(); }
  void touchBegan() override;
  void touchMoved() override;
  void touchEnded() override;

 private:
  // Something on the table. Its children picture it after each bite.
  struct Item {
    Obj object;
    int bitesLeft;
    int picture;

    // A negative number puts bites back.
    void Take(int bites);
  };

  Routine Begin();
  Item* ItemInReach(Vec2 touch);
  bool IsAtMouth(Vec2 touch, float reach) const;

  void MoveTool(Vec2 touch);
  void Scoop(Item& item);
  void ShowToolPicture(int picture);
  void PickUp(Vec2 touch);
  void LetGo(bool isEaten);
  void EatAnimation();

  Obj ToppingFigure() const;
  void PrepareStep();
  Routine AddTopping();

  const BowlDish* _dish = nullptr;
  Obj _eatPannel;
  Obj _eatTool;
  std::vector<Item> _eatIcecreamList;
  // The item that is in the hand, or of which the tool carries a portion.
  Item* _picked = nullptr;
  Vec2 _originPos{0, 0};
  int _eatCnt = 0;
  bool _prepareStep = false;
  // Toppings done.
  int _successCnt = 0;
};

}  // namespace dalomi
