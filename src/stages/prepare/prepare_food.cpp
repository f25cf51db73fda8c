/*
 * Fills a shelf with ingredients and decoys and lets the child drag each ingredient onto its
 * sticker. The place in _foodStuffList carries the meaning: the first five items are the
 * ingredients, and item k belongs to sticker k. PickUp() remembers the item and its home,
 * touchMoved() carries it, and touchEnded() either calls Place() or sends it back. A hint routine
 * runs between drags, and the fifth success ends the game.
 */
#include "stages/prepare/prepare_food.h"

namespace dalomi {
namespace {

constexpr float FOODTOUCHDISTANCE = 90;
constexpr int FOODSTUFFORDERLAYER = 1;
constexpr int TOUCHEDFOODORDERLAYER = 15;
constexpr int MAXFOODORDERLAYER = 20;
constexpr int SUCCESSCOMPLETE = 5;
constexpr int kStickerOrder = 6;
constexpr int kEchoOrder = 30;
constexpr int kDecoyRows = 11;
constexpr int kDecoyColumns = 4;
constexpr float kRestScale = 100;
constexpr float kSwollenScale = 115;
// Given to an item as its name once it is on its sticker, which takes it out of touches and hints.
constexpr std::string_view kPlaced = "complete";

constexpr std::array<Vec2, 11> kShelfSlots = {
    FromTop(160, 129),  FromTop(160, 294), FromTop(105, 456),  FromTop(289, 456), FromTop(477, 129), FromTop(665, 129),
    FromTop(1072, 107), FromTop(974, 272), FromTop(1163, 272), FromTop(974, 441), FromTop(1163, 441)};

// Sticker 0 is at 251 from the left and sticker 4 at 1027.
Vec2 StickerPlace(int sticker) { return FromTop(251 + 194 * static_cast<float>(sticker), 619); }

// Items of any height stand on a plank 78 below their slot.
Vec2 StandingAt(Obj item, Vec2 slot) { return slot + Vec2{0, SpriteOf(item)->Size().y / 2 - 78}; }

// Adds decoys from different rows, none of them an ingredient, until the shelf is full.
void AddDecoys(std::vector<std::string>& names, const Data& decoys) {
  std::array<bool, kDecoyRows> is_row_used{};
  while (names.size() < kShelfSlots.size()) {
    const int row = Random::Int(0, kDecoyRows);
    const auto name = decoys[row][Random::Int(0, kDecoyColumns)].As<std::string>();
    // A rejected draw is simply repeated. Five ingredients leave six places, to be filled from
    // eleven rows.
    if (is_row_used[row] || std::ranges::count(names, name) > 0) continue;
    is_row_used[row] = true;
    names.push_back(name);
  }
}

}  // namespace

void PrepareFood::SetManager(Handle<GameManager> gm) {
  MakeFood::SetManager(gm);
  _foodStuffPanel = Panel()->Child(2);
  _foodStuffStickerPanel = Panel()->Child(3);
  UnlockTouches();
}

void PrepareFood::SetFood(int) {
  const Data shelf = Content::Require("tables/shelf");
  auto names = shelf["ingredients"][Game().Plan().name].As<std::vector<std::string>>();
  auto slots = kShelfSlots;
  // The slots are shuffled and not the names, since the order of the names tells ingredients from
  // decoys.
  Util::ShuffleArray(slots);
  AddDecoys(names, shelf["decoys"]);
  for (std::size_t i = 0; i < slots.size(); ++i) {
    const Obj item = _foodStuffList.emplace_back(Instantiate("Prefab/PrepareFood/" + names[i], _foodStuffPanel));
    item->SetOrder(FOODSTUFFORDERLAYER);
    item->SetScale(kRestScale);
    // A picture 200 high gets its centre 22 above the slot.
    item->position = StandingAt(item, slots[i]);
  }
  StartRoutine(HintAction(), "HintAction");
  for (int k = 0; k < SUCCESSCOMPLETE; ++k) {
    const Sprite sprite = StageSprite(fmt::format("{}_d_{}", DishNumber(), k + 1));
    _foodStuffStickerList.push_back(
        NewSprite(fmt::format("FoodSticker_{}", k), sprite, _foodStuffStickerPanel, StickerPlace(k), kStickerOrder));
  }
}

void PrepareFood::OnStart() {
  MakeFood::OnStart();
  StartRoutine(TouchPossible(2s));
}

void PrepareFood::touchBegan() {
  if (IsLocked()) return;
  const Vec2 touch = TouchPos();
  // Takes the first match in the list, not the nearest one.
  const auto found = std::ranges::find_if(_foodStuffList, [touch](Obj item) {
    return Distance(item->position, touch) < FOODTOUCHDISTANCE && item->name != kPlaced;
  });
  // With nothing found this is the size of the list, 11, so a miss is treated like a decoy in the
  // next line.
  const int index = static_cast<int>(found - _foodStuffList.begin());
  index < SUCCESSCOMPLETE ? Game().ShowRightParticle(touch, true, true, 0, false) : MakeFood::touchBegan();
  if (found != _foodStuffList.end()) PickUp(index, touch);
}

void PrepareFood::PickUp(int index, Vec2 touch) {
  PlayEffectAgain("eff_catched");
  StopRoutine("HintAction");
  _isBeginTouch = true;
  _indexNum = index;
  _tempSpr = _foodStuffList[index];
  _tempPos = _tempSpr->position;
  // Keeps the item from jumping under the finger: an item at (300, 200) touched at (290, 210)
  // stays (10, -10) away from it.
  _realPos = _tempPos - touch;
  Tween::Kill(_tempSpr);
  _tempSpr->SetScale(kRestScale);
  _tempSpr->SetOrder(MAXFOODORDERLAYER);
  // Cutting the punch short leaves the item enlarged in the hand.
  After(0.07s, [this] { Tween::Kill(_tempSpr); });
  Tween::PunchScale(_tempSpr, {35, 35}, 0.15s);
}

bool PrepareFood::IsOverOwnSticker() const {
  // A decoy has no sticker, so its index rules it out before any place is worked out.
  return _indexNum < SUCCESSCOMPLETE && Distance(StickerPlace(_indexNum), _tempSpr->position) < FOODTOUCHDISTANCE;
}

void PrepareFood::touchMoved() {
  if (!IsFollowingTouch()) return;
  _tempSpr->position = TouchPos() + _realPos;
  // Only crossing the edge of the sticker's area matters; moves that stay on one side leave the
  // scaling alone.
  if (IsOverOwnSticker() == _inCollectedArea) return;
  _inCollectedArea = !_inCollectedArea;
  _hintAction.Kill();
  if (_inCollectedArea) {
    Tween::Scale(_tempSpr, kRestScale, 0.05s).OnComplete([this] { StartPulse(); });
  } else {
    _tempSpr->SetScale(kSwollenScale);
  }
}

void PrepareFood::StartPulse() {
  // The tween that leads here may complete after the item has been dragged out again or let go.
  if (!_inCollectedArea) return;
  _hintAction.Kill();
  _hintAction = NewSequence()
                    .Append(Tween::Scale(_tempSpr, kSwollenScale, 0.25s))
                    .Append(Tween::Scale(_tempSpr, kRestScale, 0.35s))
                    .Loops(kForever);
}

void PrepareFood::touchEnded() {
  if (!IsFollowingTouch()) return;
  StopRoutine("HintAction");
  _hintAction.Kill();
  Tween::Kill(_tempSpr);
  // Back to rest size first, so that Place() does not clone an enlarged item.
  _tempSpr->SetScale(kRestScale);
  if (IsOverOwnSticker()) {
    Place();
  } else {
    _tempSpr->position = _tempPos;
    _tempSpr->SetOrder(FOODSTUFFORDERLAYER);
  }
  // Place() needs _tempSpr, so it is cleared only now.
  _tempSpr = nullptr;
  _inCollectedArea = _isBeginTouch = false;
  // The last placement locks the touches, and then no new hint is wanted.
  if (!IsLocked()) StartRoutine(HintAction(), "HintAction");
}

void PrepareFood::Place() {
  const Obj sticker = _foodStuffStickerList[_indexNum];
  Burst(sticker->position, 1);
  CharacterSnd();
  // The item is renamed and not removed from the list, because removal would shift the indices
  // that match items to stickers.
  _tempSpr->name = kPlaced;
  _tempSpr->position = StandingAt(_tempSpr, sticker->position);
  _tempSpr->SetOrder(TOUCHEDFOODORDERLAYER);
  sticker->SetAlpha(0);

  // The copy is taken after the item has its final position, so it swells right above it, and it
  // is destroyed when its punch is over.
  const Obj echo = Clone(_tempSpr, Panel());
  echo->SetAlpha(0.5F);
  echo->SetOrder(kEchoOrder);
  Tween::PunchScale(echo, {50, 50}, 1s, 1).Ease(OutBack).OnComplete([echo] { Destroy(echo); });

  const bool is_last = ++Game()._successCnt == SUCCESSCOMPLETE;
  PlayAction(Game()._mainCharacter, 2, is_last);
  if (!is_last) return;
  RevealCard(StageNumber());
  LockTouches();
  Game().EndGame(true);
}

Routine PrepareFood::HintAction() {
  for (;;) {
    // Hints come 2.5s after the start and every 5s from then on; one that falls in a pause is
    // skipped.
    co_await 2.5s;
    if (!IsPaused()) HintAtIngredients();
    co_await 2.5s;
  }
}

void PrepareFood::HintAtIngredients() {
  for (const Obj item : std::span(_foodStuffList).first(SUCCESSCOMPLETE)) {
    if (item->name == kPlaced || IsLocked()) continue;
    Tween::Kill(item);
    item->SetScale(kRestScale);
    // Three rounds of 1s, matching the three sounds below and over well before the next hint.
    Tween::PunchScale(item, {10, 10}, 1s, 1, 0).Loops(3);
  }
  NewSequence()
      .Call([this] {
        // Asked again at each sound, since the sequence plays on after this method returns and the
        // game may be won meanwhile.
        if (!IsLocked()) PlayEffect("eff_1_1");
      })
      .Wait(1s)
      .Loops(3);
}

}  // namespace dalomi
