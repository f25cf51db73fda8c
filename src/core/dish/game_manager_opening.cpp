// A dish's opening and ending, and the ways out of it.

#include "core/app/menu_state.h"
#include "core/cards/cards.h"
#include "core/dish/game_manager.h"

namespace dalomi {
namespace {

using enum GameMode;
using AtlasName = Util::AtlasName;

constexpr int kCoverOrder = 10000;
constexpr int kCoverOverPopupOrder = 30003;
constexpr float kEndingCardReach = 150;

// From 2 s into the opening to its end.
Seconds OpeningLength(GameMode dish, bool korean) {
  struct Length {
    Seconds korean;
    Seconds english;
  };
  static const std::map<GameMode, Length> kOwnLengths = {
      {Candy, {16s, 16s}},    {Omurice, {13.5s, 9.5s}},   {ApplePie, {12.5s, 12.5s}},
      {Pasta, {12.5s, 9.5s}}, {Croquette, {9.5s, 12.5s}}, {FishGrill, {10.5s, 9.5s}},
  };
  if (const auto own = kOwnLengths.find(dish); own != kOwnLengths.end())
    return korean ? own->second.korean : own->second.english;
  // Dishes without an entry above have one length for both languages: Ramen 13.5 s, Cake 9.5 s.
  return IsAnyOf(dish, Jajangmyeon, Ramen, Icecream, Sandwich, Mandu, Zzambbong, Macarong, Shusi, FishBread) ? 13.5s
                                                                                                             : 9.5s;
}

// From when a tap can leave the ending until it ends by itself.
Seconds EndingLength(GameMode dish) { return IsAnyOf(dish, Sandwich, Hotdog, Mandu) ? 18s : 15s; }

void FadeAllSprites(Obj parent, float alpha) {
  for (const auto sprite : parent->GetAll<SpriteRenderer>())
    Tween::Fade(sprite->Owner(), alpha, GameManager::SCENE_FADETIME);
}

}  // namespace

// Runs twice. The first pass, with true, waits two frames, hides the loading picture and starts
// the second, which waits two more before it shows the opening.
Routine GameManager::StartOpenning(bool isOpened) {
  Util& util = Util::getInstance();
  util.EffectNarrSetting(util.appInfo.IsPackage() ? PlanOf(MenuState::_foodKind).name : NameOf(util.appInfo.buildType));
  co_await NextFrame();
  co_await NextFrame();
  if (!isOpened) {
    ShowOpening();
    co_return;
  }
  set_loading(false);
  StartRoutine(StartOpenning(false));
}

void GameManager::ShowOpening() {
  const Obj stage_object = CurrentStageObject();
  stage_object->SetActive(true);
  _isLoadAssetBundle = true;
  SetSprite(stage_object->Child(kBackground), DishSprite(AtlasName::OpEdAtlas, "op"));
  stage_object->Child(kBackground)->SetOrder(1);
  Util::getInstance().CreateBgm(0);

  const Obj cover = NewCover(1, kCoverOrder);
  Tween::Fade(cover, 0, SCENE_FADETIME).OnComplete([this, cover] {
    Destroy(cover);
    _stagePages = PagesOfStage(Level_1);
  });
  _optionBtn = stage_object->Child(kOptionButton);
  _optionBtn->SetActive(true);
  // No card number is at or below -1, so no card is turned on here; ShowCard does that during the
  // stages.
  MakeCard(-1);
  MakeEndingCards();

  After(1s, [this] { NarrPlay(NARRATION_SOUND_WAIT_TIME); });
  // Taps are let in at 2 s, and the opening ends by itself after its length: for Cake at 2 + 9.5 =
  // 11.5 s.
  NewSequence()
      .Wait(2s)
      .Call([this] { _isEndGame = false; })
      .Wait(OpeningLength(_currentGameMode, Util::getInstance().IsKorean()))
      .Call([this] { EndOpenning(); });
}

void GameManager::EndOpenning() {
  // Both a tap and the timer of ShowOpening lead here. SetChildFade moves the stage on through
  // NextStage, so the later call stops at this check.
  if (_currentGameStage != Opening) return;
  const Util& util = Util::getInstance();
  SetChildFade(CurrentStageObject());
  util._bgmManager->PlayBgm(true, BGMManager::kNextSlot);
  // The line to stop is the last one taken, at _narrCnt - 1. This must come before NarrPlay, which
  // raises the count.
  StartRoutine(util._effectNarrationManager->StopNarrationSound(NarrationLine(_narrCnt - 1), false));
  NarrPlay(NARRATION_SOUND_WAIT_TIME);
}

void GameManager::MakeCard(int cardnum) {
  _cardsParent = Instantiate("Prefab/etc/Cards_1", game_panel);
  for (int i = 1; i < _cardsParent->ChildCount(); ++i) {
    SetSprite(_cardsParent->Child(i)->Child(1), DishSprite(AtlasName::CardAtlas, std::to_string(i)));
    if (i <= cardnum) _cardsParent->Child(i)->SetActive(true);
  }
}

void GameManager::MakeEndingCards() {
  _endingCardsParent = Instantiate("Prefab/etc/Ending_Card", game_panel);
  for (int i = 0; i < _endingCardsParent->ChildCount(); ++i) {
    // These cards count from 0 and the pictures from 1, so card 0 shows the same picture as child
    // 1 in MakeCard.
    SetSprite(_endingCardsParent->Child(i)->Child(2), DishSprite(AtlasName::CardAtlas, std::to_string(i + 1)));
  }
}

void GameManager::StartEnding() {
  Log::Debug("repeat game");
  NarrPlay(NARRATION_SOUND_WAIT_TIME);
  SetSprite(CurrentStageObject()->Child(kBackground), DishSprite(AtlasName::OpEdAtlas, "ed"));
  CurrentStageObject()->SetActive(true);
  FadeAllSprites(_cardsParent, 0);
  _endingCardsParent->SetActive(true);
  FadeAllSprites(_endingCardsParent, 1);
  // After 4 s a tap can leave; without one the ending closes by itself, for Cake at 4 + 15 = 19 s.
  // The package goes on to the next dish, a single-dish build to its main scene.
  NewSequence().Wait(4s).Call([this] { _repeatGame = true; }).Wait(EndingLength(_currentGameMode)).Call([this] {
    Util::getInstance().appInfo.IsPackage() ? RepeatGame() : EndGame_LITE();
  });
}

void GameManager::touchEnded() {
  if (_isEndGame || Util::getInstance().isPause || !_isLoadAssetBundle || Input::IsOverWidget()) return;
  if (_currentGameStage == Opening) {
    PlayEffect("eff_catched");
    EndOpenning();
  } else if (IsInEnding()) {
    TapEnding(Util::getTouchPos(game_panel));
  }
}

void GameManager::TapEnding(Vec2 touch) {
  Obj nearest;
  // Starting at the reach makes it the limit as well: a card must be closer than 150. With cards
  // at 120 and 90 the second wins.
  float nearest_distance = kEndingCardReach;
  for (const Obj card : _endingCardsParent->Children()) {
    const float distance = Distance(touch, card->WorldPosition());
    if (distance >= nearest_distance) continue;
    nearest = card;
    nearest_distance = distance;
  }
  // Cards answer only once the stage before has faded out and been switched off. A tap that gets
  // no card can repeat the game in the package and does nothing in a single-dish build.
  if (nearest && !_gameGameObjectArray[_currentGameStage - 1]->IsActiveSelf()) {
    nearest->Get<EndingCardObject>()->ClickEndingCard();
  } else if (_repeatGame && Util::getInstance().appInfo.IsPackage()) {
    RepeatGame();
  }
}

void GameManager::RepeatGame() {
  Leave(kCoverOrder, [] {
    // The modulo brings the last dish back to the first. The result is also the scene's offset, so
    // the dish scenes must follow FoodKind order.
    const int next = (static_cast<int>(MenuState::_foodKind) + 1) % kDishCount;
    MenuState::_foodKind = static_cast<FoodKind>(next);
    Log::Debug("buildSceneIndex :: {}", next + kFirstDishBuildIndex);
    World::Get().LoadScene(next + kFirstDishBuildIndex);
  });
}

void GameManager::EndGame_LITE() {
  Util::getInstance().show_banner_ads(false);
  Leave(kCoverOrder, [] { World::Get().LoadScene(kLiteMainScene); });
}

void GameManager::LeaveForMenu() {
  Log::Debug("Leaving for the menu");
  Util& util = Util::getInstance();
  ShowPopup(PopupState::Close);
  util.isPause = true;
  // Pause set the time scale to 0, and Resume is not called on this way out, so it is put back
  // here. isPause stays true until the next dish's StartgameSetting.
  Time::SetScale(1);
  util._effectNarrationManager->PauseAllSound();
  util._bgmManager->PauseAllSound();
  Leave(kCoverOverPopupOrder, [&util] {
    util.show_banner_ads(false);
    World::Get().LoadScene(util.appInfo.IsPackage() ? kPackageMainScene : kLiteMainScene);
  });
}

void GameManager::Leave(int order, std::function<void()> leave) {
  // exchange gives the old value, so the first caller passes and later ones return. A tap and the
  // ending's timer together therefore move on by one dish, not two.
  if (std::exchange(_isLeaving, true)) return;
  Tween::Fade(NewCover(0, order), 1, SCENE_FADETIME).OnComplete(std::move(leave));
}

Obj GameManager::NewCover(float alpha, int order) {
  const Obj cover =
      NewSprite("blind", LoadSprite("default/BackgroundNavyGridSprite"), game_panel, -kDesignCentre, order);
  cover->SetScale(1000);
  cover->SetColor(kBlack.WithAlpha(alpha));
  return cover;
}

}  // namespace dalomi
