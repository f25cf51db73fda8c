#include "shell/widgets/alerts.h"

#include "core/my_string.h"
#include "core/util.h"
#include "core/widgets/my_alert.h"

namespace dalomi {

AlertTexts NetworkAlert() { return {Messages().MSG_Network_Fail, Messages().Confirm}; }

AlertTexts ReviewAlert() { return {Messages().MSG_Review, Messages().Like, Messages().Later}; }

Handle<MyAlert> OpenAlert(Obj parent, const AlertTexts& texts, std::function<void(AlertButton)> on_answer) {
  const auto alert = Instantiate(Util::alertPrefab, parent)->Get<MyAlert>();
  alert->setAlert(texts.message, texts.left, texts.right);
  alert->alertEvent = [on_answer](int button) { on_answer(static_cast<AlertButton>(button)); };
  return alert;
}

}  // namespace dalomi
