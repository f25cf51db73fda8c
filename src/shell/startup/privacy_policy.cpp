/*
 * Runs the consent step from the opened popup to the menu. SampleScene gives the popup two
 * addresses and a closing callback; the popup calls it when OK is pressed, and the consent is
 * stored before the scene fades out. Both rows report their ticks to one counter that switches the
 * OK button, and both "Read" buttons note their page in one field for the parent gate.
 */
#include "shell/startup/privacy_policy.h"

#include "core/app/app_info.h"
#include "core/widgets/buttons.h"
#include "engine/services/settings_store.h"
#include "shell/platform/android_manager.h"
#include "shell/platform/platform.h"
#include "shell/scenes.h"
#include "shell/widgets/parent_gate.h"

namespace dalomi {
namespace {

constexpr float FORM_WIDTH_MIN = 660;
constexpr float FORM_PADDING = 47;
// The room after the longer label, which holds the row's "Read" button.
constexpr float TEXT_PADDING = 94;

constexpr Color activeTextColor{73 / 255.0F, 42 / 255.0F, 21 / 255.0F, 1};
constexpr Color inactiveTextColor{129 / 255.0F, 129 / 255.0F, 129 / 255.0F, 1};

// A label is as wide as its text.
float FitLabel(Obj row) {
  const auto label = row->Child("label")->Get<Text>();
  return label->size.x = label->PreferredWidth();
}

}  // namespace

void PrivacyPolicyPopup::Open(std::string service_url, std::string privacy_url, std::function<void()> on_close) {
  _serviceUrl = std::move(service_url);
  _privacyUrl = std::move(privacy_url);
  _onClose = std::move(on_close);
  Owner()->SetActive(true);
}

void PrivacyPolicyPopup::OnCreate() {
  serviceForm = Owner()->Child("bg/serviceForm");
  privacyForm = Owner()->Child("bg/privacyForm");
  btnOk = Owner()->Child("bg/btnOk");
  Owner()->Child("parentGate")->Get<ParentGate>()->onSuccess = [this] { parentGateCall(); };
}

void PrivacyPolicyPopup::OnStart() {
  WireRow(serviceForm, Page::Terms);
  WireRow(privacyForm, Page::Policy);
  btnOk->Get<Button>()->onClick = [this] { OnButtonOk(); };
  // OK starts locked to match a tick count of 0, so both boxes have to start unticked.
  SetOkActive(false);
  Log::Debug("The consent popup is open");
}

void PrivacyPolicyPopup::WireRow(Obj row, Page page) {
  row->Get<Toggle>()->onChanged = [this](bool is_ticked) { OnValueChangeToggle(is_ticked); };
  row->Child("read")->Get<MyButton>()->onClick = [this, page] {
    OpenURL(AddressOf(page));
    // The gate's success callback takes no argument, so the chosen page is kept here for
    // parentGateCall.
    _parentGateType = page;
  };
}

void PrivacyPolicyPopup::OnValueChangeToggle(bool is_ticked) {
  // This counts changes and does not look at the boxes: two ticks make 2 and unlock OK, and taking
  // one back makes 1 and locks it.
  _toggleOnCount += is_ticked ? 1 : -1;
  SetOkActive(_toggleOnCount == 2);
}

void PrivacyPolicyPopup::OnButtonOk() {
  // Locked before the callback runs, so that another press right after does not call it again
  // while the scene fades.
  SetOkActive(false);
  if (_onClose) _onClose();
}

void PrivacyPolicyPopup::SetOkActive(bool is_active) {
  btnOk->Get<Button>()->interactable = is_active;
  btnOk->Child("lit")->SetActive(is_active);
  btnOk->Child("okText")->SetColor(is_active ? activeTextColor : inactiveTextColor);
  btnOk->Child("sign")->SetColor(is_active ? kWhite : inactiveTextColor.WithAlpha(0.5F));
}

void PrivacyPolicyPopup::OpenURL(const std::string& address) const { Bridge().open_webView(address); }

void PrivacyPolicyPopup::parentGateCall() const { Platform::Get().OpenOwnPage(AddressOf(_parentGateType)); }

// The layout is redone every frame, so it follows a label whose text changes. With labels of 500
// and 560 starting at x 60, the width is 560 + 60 + 94 = 714. That is over 660, so both rows
// become 714 wide and start at -357, the "Read" buttons sit at 714 - 47 = 667, and the background
// is 714 + 94 = 808. At 660 or less the rows keep the size they have.
void PrivacyPolicyPopup::OnLateUpdate() {
  const float longer_label = std::max(FitLabel(serviceForm), FitLabel(privacyForm));
  const float width = longer_label + serviceForm->Child("label")->position.x + TEXT_PADDING;
  const auto rows = {serviceForm, privacyForm};
  if (width > FORM_WIDTH_MIN) {
    for (const Obj row : rows) row->Get<Image>()->size.x = width;
  }
  for (const Obj row : rows) {
    const float row_width = row->Get<Image>()->size.x;
    row->position.x = -row_width / 2;
    row->Child("read")->position.x = row_width - TEXT_PADDING / 2;
  }
  Owner()->Child("bg")->Get<Image>()->size.x = serviceForm->Get<Image>()->size.x + 2 * FORM_PADDING;
}

void SampleScene::OnStart() {
  // The search takes in everything, because the popup may still be inactive: Open is what
  // activates it.
  const auto popup = Owner()->GetInChildren<PrivacyPolicyPopup>(Search::All);
  popup->Open(Constants::GetServiceURL(), Constants::GetPrivacyURL(), [this] { OnClosePopup(); });
}

void SampleScene::OnClosePopup() {
  Log::Debug("Next Scene");
  // LeaveIntro asks only whether this key exists, so storing any value would count as consent. It
  // is saved before the fade, so quitting during that second does not lose it.
  World::Get().settings->SetInt(kConsentKey, 1);
  World::Get().settings->Save();
  Tween::Fade(Owner()->Child("blind"), 1, 1s).Ease(InQuad).OnComplete([] { World::Get().LoadScene(MainMenuScene()); });
}

}  // namespace dalomi
