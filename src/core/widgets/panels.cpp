/*
 * Fills in alerts and popups and dims the screen behind them. For an alert, setAlert measures the
 * message, fits the box to it and ties each button that has a caption to Answer, which reports the
 * choice and destroys the alert. MyPanel and ImagePopup instead work out their size again at every
 * update.
 */
#include "core/widgets/panels.h"

#include "core/app/util.h"
#include "core/widgets/buttons.h"

namespace dalomi {
namespace {

constexpr float kBoxWidth = 530;
constexpr float kLowestBox = 200;
constexpr Vec2 kMessageSize{450, 500};
constexpr float kMargin = 40;
// The buttons are 150 by 60, in a band of their height whose middle stands 50 above the box's bottom.
constexpr float kButtonBand = 60;
constexpr float kButtonY = kButtonBand / 2 + 20;
constexpr float kButtonSpread = 125;
constexpr float kConfirmPadding = 160;
// What a scene that is not stretched shows at 20:9.
constexpr Vec2 kWidestScreen{1600, 720};

}  // namespace

// The alert's own object must carry a MyButton too; a pressed scale of 1 keeps the whole alert
// from growing under a finger.
void MyAlert::OnCreate() { Owner()->Get<MyButton>()->setPressedScale(1); }

void MyAlert::setAlert(const std::string& msgStr, const std::string& leftStr, const std::string& rightStr) {
  setAlert(1, kDesignCentre, msgStr, leftStr, rightStr);
}

void MyAlert::setAlert(float scale, Vec2 bgPos, const std::string& msgStr, const std::string& leftStr,
                       const std::string& rightStr) {
  Owner()->SetScale(1);
  Owner()->position = {0, 0};
  const Obj box = Owner()->Child("Bg");
  box->position = bgPos;
  // The box pops up from 70% of its final scale, so at scale 1 it goes from 0.7 to 1.
  box->SetScale(0.7F * scale);
  Tween::Scale(box, scale, 0.3s).Ease(OutBack);

  const auto message = box->Child("msg")->Get<Text>();
  // The size and the text must both be set before the height is measured, as the text wraps within
  // that size.
  message->size = kMessageSize;
  message->text = msgStr;
  const float text_height = message->PreferredHeight();
  _btnCnt = !leftStr.empty() + !rightStr.empty();
  // Two buttons under a text 100 high give 100 + 120 + 60 = 280, while a text 50 high without
  // buttons gives 170 and is raised to 200.
  const float height = std::max(text_height + 3 * kMargin + (_btnCnt > 0 ? kButtonBand : 0), kLowestBox);
  box->Get<Image>()->size = {kBoxWidth, height};
  // Positions count from the middle of the box: at height 280, a text 100 high is centred at 140 -
  // 40 - 50 = 50, and the buttons at 50 - 140 = -90.
  message->Owner()->position = {0, height / 2 - kMargin - text_height / 2};

  // A lone button stands in the middle, whichever side it is.
  const float spread = _btnCnt == 2 ? kButtonSpread : 0;
  ShowButton(box->Child("left_btn"), kLeft, leftStr, {-spread, kButtonY - height / 2});
  ShowButton(box->Child("right_btn"), kRight, rightStr, {spread, kButtonY - height / 2});
}

void MyAlert::ShowButton(Obj button, int answer, const std::string& caption, Vec2 position) {
  if (caption.empty()) return;
  button->SetActive(true);
  button->position = position;
  button->Child("Text")->Get<Text>()->text = caption;
  button->Get<MyButton>()->onClick = [this, answer] { Answer(answer); };
  if (answer == kRight || _btnCnt == 1) button->Get<MyButton>()->clickSound = MyButton::ClickSound::NONE;
}

void MyAlert::Answer(int button) {
  // The handler is taken out before it runs, so a second answer finds none and cannot report
  // twice.
  if (const auto call = std::exchange(alertEvent, nullptr)) call(button);
  Destroy(Owner());
}

void MyPanel::OnUpdate() { Owner()->scale = World::Get().screen.isStretched ? Vec2{1, 1} : Util::GetScreenScale(); }

void ImagePopup::Configure(const Data& properties) {
  confirmButton = Owner()->Child(properties["confirm_button"].As<std::string>());
  confirmText = Owner()->Child(properties["confirm_text"].As<std::string>());
}

void ImagePopup::OnUpdate() {
  confirmButton->Get<Image>()->size.x = confirmText->Get<Text>()->size.x + kConfirmPadding;
}

void ImagePopup::DestroyPopup() {
  // The handler runs while the popup still stands, before its object is destroyed.
  if (onDestroyed) onDestroyed();
  Destroy(Owner());
}

void PopupSetting::CloseBtnCall() {
  Util::getInstance().removeBackKeyType();
  Destroy(Owner());
}

void DarkBG::OnCreate() {
  const Obj dark = NewImage("dark", nullptr, Owner());
  // First among its siblings, so that the other children are drawn over it.
  dark->SetSiblingIndex(0);
  dark->Get<Image>()->isSolid = true;
  dark->Get<Image>()->size = kWidestScreen;
  dark->SetColor(kBlack.WithAlpha(0.6F));
  // onClicked is looked up at each tap, so it may be set after the backdrop is created.
  dark->Add<Button>()->onClick = [this] {
    if (onClicked) onClicked();
  };
}

}  // namespace dalomi
