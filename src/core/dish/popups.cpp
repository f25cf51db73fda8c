/*
 * Binds a pause question's buttons when its object is created. The yes handler goes through a
 * virtual call and so reaches the concrete question's answer, while no is the same for them. Both
 * answers use the game manager given to Setting, so that call must come before a click.
 */
#include "core/dish/popups.h"

#include "core/dish/game_manager.h"
#include "core/widgets/messages.h"

namespace dalomi {

void PauseQuestion::OnCreate() {
  Owner()->Child("yes")->Get<Button>()->onClick = [this] { YesClicked(); };
  Owner()->Child("no")->Get<Button>()->onClick = [this] { NoClicked(); };
}

void PauseQuestion::NoClicked() { _gamemanager->ClickHomeButton(); }

void YesOrNo::OnStart() {
  Owner()->Child("Maintxt")->Get<Text>()->text = CurrentMessages().MSG_BackMainScene;
  Owner()->Child("yes/Yestxt")->Get<Text>()->text = CurrentMessages().Yes;
  Owner()->Child("no/Notxt")->Get<Text>()->text = CurrentMessages().No;
}

void YesOrNo::YesClicked() { _gamemanager->LeaveForMenu(); }

// Makes the same call as No before it ends the game, so the pause is lifted first.
void SkipOrContinue::YesClicked() {
  _gamemanager->ClickHomeButton();
  _gamemanager->EndGame(false);
}

}  // namespace dalomi
