/*
 * Supplies the texts of the shared alerts and opens an alert under a given parent, handing the
 * pressed button to the caller's callback.
 */
#include "shell/widgets/alerts.h"

#include "core/app/util.h"
#include "core/widgets/messages.h"
#include "core/widgets/panels.h"

namespace dalomi {

AlertTexts NetworkAlert() { return {CurrentMessages().MSG_Network_Fail, CurrentMessages().Confirm}; }

AlertTexts ReviewAlert() { return {CurrentMessages().MSG_Review, CurrentMessages().Like, CurrentMessages().Later}; }

Handle<MyAlert> OpenAlert(Obj parent, const AlertTexts& texts, std::function<void(AlertButton)> on_answer) {
  const auto alert = Instantiate(Util::getInstance().alertPrefab, parent)->Get<MyAlert>();
  alert->setAlert(texts.message, texts.left, texts.right);
  // The cast rests on the order of AlertButton: 0 arrives as Left, 1 as Right.
  alert->alertEvent = [on_answer](int button) { on_answer(static_cast<AlertButton>(button)); };
  return alert;
}

}  // namespace dalomi
