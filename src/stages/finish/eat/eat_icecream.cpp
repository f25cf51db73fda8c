/*
 * Runs the feeding of a dish from its first prompt to the end of the game. SetManager must come
 * first, as it sets `_dish` and lists the items; SetFood then starts Begin, which opens the stage
 * to touches. While `_prepareStep` is set, a tap goes to the toppings. After that touches either
 * move the tool or, with `handEat`, the item itself, and `_picked` carries the choice from one
 * touch handler to the next. Both ways meet in EatAnimation, which counts the bites and finishes
 * on the last.
 */
#include "stages/finish/eat/eat_icecream.h"

#include <numeric>

#include "stages/finish/eat/bowl_dish.h"

namespace dalomi {
namespace {

// The reach of a tap on a topping, and of the mouth for an item that is let go.
constexpr float COLLECTAREA = 100;
constexpr int PICKED_SORTINGORDER = 5;
constexpr int kEmptyTool = 0;
constexpr int kToppingHolder = 4;

}  // namespace

// `picture` and `bitesLeft` move in opposite directions, so an item needs a picture for each bite
// and one for its start. An item of 3 bites goes from picture 0 with 3 left to picture 1 with 2
// left, and Take(-1) reverses that.
void Eat_icecream::Item::Take(int bites) {
  object->Child(picture)->SetActive(false);
  picture += bites;
  bitesLeft -= bites;
  object->Child(picture)->SetActive(true);
}

void Eat_icecream::SetManager(Handle<GameManager> gm) {
  MakeFood::SetManager(gm);
  _dish = &BowlDishOf(Dish());
  _eatPannel = Instantiate(fmt::format("Prefab/Eat/{}", _dish->panel), Panel());
  _eatTool = _eatPannel->Child("EatTool");
  for (int i = 0; const int bites : _dish->bitesPerItem) {
    // `_picked` points into this list, so it must not grow once touches begin.
    _eatIcecreamList.push_back(
        {.object = _eatPannel->Child(i++), .bitesLeft = bites, .picture = _dish->isTopped ? 1 : 0});
  }
}

void Eat_icecream::SetFood(int) { StartRoutine(Begin()); }

// Each topping speaks the line after the prompt, so the toppings wait for the prompt before they can be tapped.
Routine Eat_icecream::Begin() {
  const Seconds korean_gap = IsDish(GameMode::Candy) ? 3.5s : 2.0s;
  co_await 2s;
  if (_dish->isTopped) {
    PrepareStep();
  } else {
    UnlockTouches();
    OpenWide(2);
  }
  co_await (Util::getInstance().IsKorean() ? korean_gap : Seconds(4s));
  if (!Game()._skipped) Game().NarrPlay(0s);
  if (_dish->isTopped) UnlockTouches();
}

void Eat_icecream::touchBegan() {
  const Vec2 touch = TouchPos();
  if (_prepareStep) {
    if (Distance(touch, ToppingFigure()->position) < COLLECTAREA) StartRoutine(AddTopping());
  } else if (Game().handEat) {
    PickUp(touch);
  } else {
    _eatTool->position = touch;
    _eatTool->SetActive(true);
  }
  _isBeginTouch = true;
  MakeFood::touchBegan();
}

void Eat_icecream::touchMoved() {
  if (!_isBeginTouch || _prepareStep) return;
  const Vec2 touch = TouchPos();
  if (!Game().handEat) return MoveTool(touch);
  if (!_picked) return;
  _picked->object->position = touch;
  if (IsAtMouth(touch, _dish->biteReach)) LetGo(true);
}

void Eat_icecream::touchEnded() {
  if (!std::exchange(_isBeginTouch, false)) return;
  _eatTool->SetActive(false);
  if (!_picked) return;
  // Letting go is judged by a wider reach than dragging: Candy is eaten within 25 while it moves,
  // but within 100 when released.
  if (Game().handEat) return LetGo(IsAtMouth(TouchPos(), COLLECTAREA));
  // Scoop took the bite already, so a portion that did not reach the mouth is put back.
  std::exchange(_picked, nullptr)->Take(-1);
  ShowToolPicture(kEmptyTool);
}

Eat_icecream::Item* Eat_icecream::ItemInReach(Vec2 touch) {
  const auto found = std::ranges::find_if(_eatIcecreamList, [&](const Item& item) {
    // The first match in list order is taken, not the nearest. Finished items stay on the table,
    // so they are passed over by their count.
    return item.bitesLeft > 0 && Distance(item.object->position, touch) < _dish->reach;
  });
  return found == _eatIcecreamList.end() ? nullptr : &*found;
}

bool Eat_icecream::IsAtMouth(Vec2 touch, float reach) const {
  return Distance(touch, Mouth() + _dish->mouthOffset) < reach;
}

void Eat_icecream::MoveTool(Vec2 touch) {
  _eatTool->position = touch;
  // Eating comes first because it clears `_picked`, which lets the same move scoop again if an
  // item is in reach.
  if (_picked && IsAtMouth(touch, _dish->biteReach)) EatAnimation();
  if (Item* item = _picked ? nullptr : ItemInReach(touch)) Scoop(*item);
}

void Eat_icecream::Scoop(Item& item) {
  _picked = &item;
  item.Take(1);
  Burst(item.object->position);
  // Tool picture 0 is the empty one, so item 0 shows picture 1. `_eatCnt` counts bites already
  // eaten: LunchBox's third bite reads entry 2, which is picture 1.
  ShowToolPicture(_dish->toolPictures.empty() ? item.object->SiblingIndex() + 1 : _dish->toolPictures[_eatCnt]);
}

void Eat_icecream::ShowToolPicture(int picture) {
  for (const Obj child : _eatTool->Children()) child->SetActive(child->SiblingIndex() == picture);
}

void Eat_icecream::PickUp(Vec2 touch) {
  if (_picked) return;
  _picked = ItemInReach(touch);
  if (!_picked) return;
  _originPos = _picked->object->position;
  _picked->object->Child(_picked->picture)->SetOrder(PICKED_SORTINGORDER);
  Burst(touch);
}

void Eat_icecream::LetGo(bool isEaten) {
  Item& item = *std::exchange(_picked, nullptr);
  // The item goes back to its place even when eaten, since just one bite of it is gone.
  item.object->position = _originPos;
  if (!isEaten) return;
  item.Take(1);
  EatAnimation();
}

void Eat_icecream::EatAnimation() {
  _picked = nullptr;
  ShowToolPicture(kEmptyTool);
  // Gimbab has 3 + 3 + 2 = 8 bites, so its eighth is the last.
  const bool is_last = ++_eatCnt == std::reduce(_dish->bitesPerItem.begin(), _dish->bitesPerItem.end());
  Bite(_dish->bite, _dish->bite, _dish->happy, is_last, _dish->munchVolume);
  if (!is_last) return;
  _eatTool->SetActive(false);
  RevealCard(kEatingCard);
  LockTouches();
  After(0.5s, [this] {
    Game()._isEndGame = true;
    Game().EndGame(true);
  });
}

// This moves on as soon as `_successCnt` rises, and has no figure to give once the last topping is
// done.
Obj Eat_icecream::ToppingFigure() const { return _eatPannel->Child(kToppingHolder)->Child(_successCnt); }

void Eat_icecream::PrepareStep() {
  _prepareStep = true;
  FadeSkeleton(ToppingFigure(), 1, 1s);
}

Routine Eat_icecream::AddTopping() {
  const Obj figure = ToppingFigure();
  const Obj hotdog = _eatIcecreamList[_successCnt].object;
  // Touches stay locked to the end of the routine, so a second tap can't start the same topping
  // twice or ask for a figure after the last one.
  LockTouches();
  Game().NarrPlay(0s);
  figure->Get<Skeleton>()->PlayAfresh(0, "2", false);
  co_await 1s;
  Burst(hotdog->position);
  Tween::Fade(hotdog->Child(1), 1, 1s);
  FadeSkeleton(figure, 0, 1s);
  co_await 1s;
  figure->SetActive(false);
  // The plain picture is hidden after the topped one has faded in over it, so the item doesn't
  // vanish in between. Picture 1 is where a topped item starts its bites.
  hotdog->Child(0)->SetActive(false);

  if (++_successCnt < std::ssize(_eatIcecreamList)) {
    PrepareStep();
    co_await 1s;
  } else {
    Game().NarrPlay(1s);
    co_await JumpToTable();
    _prepareStep = false;
    OpenWide(1);
  }
  UnlockTouches();
}

}  // namespace dalomi
