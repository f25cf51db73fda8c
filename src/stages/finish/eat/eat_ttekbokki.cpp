// Laying the table, and handing each touch to the phase that is running.

#include "stages/finish/eat/eat_ttekbokki.h"

namespace dalomi {
namespace {

using enum GameMode;
using enum SubGameType;

constexpr int kPlateOrder = 2;
constexpr int kFirstPieceOrder = 20;
constexpr int kEggHalfOrder = 30;

}  // namespace

void Eat_ttekbokki::SetManager(Handle<GameManager> gm) {
  MakeFood::SetManager(gm);
  _dish = &PlatedDishOf(Dish());
  if (_dish->sidePanel)
    _side.emplace(Instantiate(fmt::format("Prefab/Eat/{}", _dish->sidePanel), Panel()), !IsDish(Shusi));
}

// The driver makes the eater after this, so only delayed steps may use it.
void Eat_ttekbokki::SetFood(int) {
  LockTouches();
  _gameSubStep = _dish->firstSubStep;
  NewDishSprite("plate", "1_a", _dish->plate, kPlateOrder);
  if (IsIn(Eat_Cutting)) {
    StartCutting();
  } else if (IsIn(Eat_Prepare)) {
    LayOutPreparing();
    SetUpPrepareStep();
  } else {
    SettingDisplayFood();
    StartRoutine(StartEating());
  }
  NarrateFirstStep();
}

// A dish that is eaten straight away stays locked until it has its fork.
void Eat_ttekbokki::OnStart() {
  if (!IsIn(Eatting)) StartRoutine(TouchPossible(0.5s));
}

// A line asked for here takes its column before the driver's entry line, but most are spoken after it.
void Eat_ttekbokki::NarrateFirstStep() {
  const bool is_korean = Util::getInstance().IsKorean();
  if (IsIn(Eatting)) return Game().NarrPlay(is_korean ? 3.5s : 5.0s);
  if (!_dish->firstLine) return;
  const auto [english, korean, on_stage_clock] = *_dish->firstLine;
  const Seconds delay = is_korean ? korean : english;
  on_stage_clock ? FirstNarr(delay) : Game().NarrPlay(delay);
}

Obj Eat_ttekbokki::NewDishSprite(std::string name, std::string_view suffix, Vec2 position, int order) {
  return NewSprite(std::move(name), StageSprite(DishSpriteName(suffix)), Panel(), position, order);
}

void Eat_ttekbokki::SettingDisplayFood() {
  for (const Obj served : std::exchange(_piece, {})) Destroy(served);
  for (int i = 0; i < kPlatedPieces; ++i) {
    const std::string name = DishSpriteName(fmt::format("2_a_{}", i + 1));
    const Vec2 place = _dish->pieces[i];
    const Sprite sprite = place == Vec2{0, 0} ? Sprite() : StageSprite(name);
    _piece.push_back(NewSprite(fmt::format("piece_{}", i + 1), sprite, Panel(), place, kFirstPieceOrder + i));
  }
  if (_egg) {
    for (const auto& [half, piece] : {std::pair{"right_half", 1}, {"left_half", 4}}) {
      _egg->Child(half)->Child(0)->SetOrder(kEggHalfOrder);
      _egg->Child(half)->SetParent(_piece[piece]);
    }
  }
  // Its back quarters come last in the table.
  if (IsDish(Hamburger)) {
    _piece[2]->SetOrder(kFirstPieceOrder - 2);
    _piece[3]->SetOrder(kFirstPieceOrder - 1);
  }
}

void Eat_ttekbokki::FinishPreparing() {
  Game()._currentSubGameType = Eatting;
  LockTouches();
  StartRoutine(StartEating());
  FirstNarr(1.5s);
}

void Eat_ttekbokki::touchBegan() {
  _isBeginTouch = true;
  if (IsIn(Eat_Prepare) && Style() == PrepareStyle::Tap) TapEgg(TouchPos());
  if (IsIn(Eatting)) PressEating(TouchPos());
}

void Eat_ttekbokki::touchMoved() {
  if (!_isBeginTouch) return;
  if (IsIn(Eat_Cutting)) {
    MoveBlade(TouchPos());
  } else if (IsIn(Eat_Prepare)) {
    DragPreparing(TouchPos());
  } else {
    DragEating(TouchPos());
  }
}

void Eat_ttekbokki::touchEnded() {
  if (!std::exchange(_isBeginTouch, false)) return;
  if (IsIn(Eat_Cutting)) {
    LiftBlade();
  } else if (IsIn(Eat_Prepare)) {
    ReleasePreparing(TouchPos());
  } else {
    ReleaseEating();
  }
}

}  // namespace dalomi
