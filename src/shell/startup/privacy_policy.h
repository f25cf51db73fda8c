#pragma once

#include "engine/engine.h"

namespace dalomi {

// Present in the stored settings once the terms and the policy have been accepted.
inline constexpr char kConsentKey[] = "isCheckPrivacy";

// Asks for the terms of service and the privacy policy to be accepted: a row for each, with a box to tick and a
// button to read it, and an OK button that works once both are ticked. It is as wide as its longer label needs.
class PrivacyPolicyPopup : public Behaviour {
 public:
  void Open(std::string service_url, std::string privacy_url, std::function<void()> on_close);

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnLateUpdate() override;

 private:
  enum class Page { Terms, Policy };

  void WireRow(Obj row, Page page);
  void OnValueChangeToggle(bool is_ticked);
  void OnButtonOk();
  void SetOkActive(bool is_active);
  void OpenURL(const std::string& address) const;
  void parentGateCall() const;
  const std::string& AddressOf(Page page) const { return page == Page::Policy ? _privacyUrl : _serviceUrl; }

  Obj serviceForm;
  Obj privacyForm;
  Obj btnOk;
  std::string _serviceUrl;
  std::string _privacyUrl;
  std::function<void()> _onClose;
  int _toggleOnCount = 0;
  Page _parentGateType = Page::Terms;
};

// Drives the consent scene: opens the popup, stores the consent and goes on to the menu.
class SampleScene : public Behaviour {
 protected:
  void OnStart() override;

 private:
  void OnClosePopup();
};

}  // namespace dalomi
