// The back key, the option button and the pause.

#include "core/dish/game_manager.h"
#include "core/dish/popups.h"

namespace dalomi {
namespace {

constexpr float kOptionButtonReach = 50;

}  // namespace

void GameManager::OnUpdate() {
  if (_isLeaving) return;
  if (Input::BackKey() && _currentGameStage != Opening) ClickHomeButton();
  if (Input::Pressed()) {
    touchBegan();
  } else if (Input::Released()) {
    touchEnded();
  }
}

void GameManager::touchBegan() {
  if (Input::IsOverWidget() || !_isLoadAssetBundle || Util::getInstance().isPause || IsInEnding()) return;
  if (Distance(Util::getTouchPos(game_panel), _optionBtn->position) < kOptionButtonReach) ClickHomeButton();
}

void GameManager::ClickHomeButton() {
  if (_currentGameType == GameType::Wash) StopEffect("eff_6_1");
  PlayEffect(kButtonSound);
  Util::getInstance().isPause ? Resume() : Pause();
}

void GameManager::Pause() {
  Util& util = Util::getInstance();
  Tween::PauseAll();
  for (const auto skeleton : game_panel->GetAll<Skeleton>()) {
    _pausedTimeScales.emplace_back(skeleton, std::exchange(skeleton->timeScale, 0));
  }
  util.isPause = true;
  ShowPopup(PopupState::Open);
  Time::SetScale(0);
  util._effectNarrationManager->PauseAllSound();
  util._bgmManager->PauseAllSound();
}

// Each skeleton gets its own speed back: dough that no finger holds must stay still.
void GameManager::Resume() {
  Util& util = Util::getInstance();
  Tween::ResumeAll();
  for (const auto& [skeleton, time_scale] : std::exchange(_pausedTimeScales, {})) {
    if (skeleton) skeleton->timeScale = time_scale;
  }
  util.isPause = false;
  ShowPopup(PopupState::Close);
  Time::SetScale(1);
  util._effectNarrationManager->PlayAllSound();
  util._bgmManager->PlayAllSound();
}

void GameManager::ShowPopup(PopupState state) {
  CoverImage->SetActive(state == PopupState::Open);
  if (state == PopupState::Close) return Destroy(FindWithTag("Popup"));
  const Obj popup = Instantiate("default/Prefabs/YesNoPopup", canvas);
  popup->Get<YesOrNo>()->Setting(this);
  popup->position = kDesignCentre;
  // The dish is stretched to the window, but its words and pictures keep their shapes.
  if (World::Get().screen.isStretched) popup->scale = Vec2{1 / Util::GetScreenScale().x, 1};
}

}  // namespace dalomi
