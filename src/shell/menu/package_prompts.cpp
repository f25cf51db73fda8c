/*
 * Asks the promotion service what the package menu may offer, then shows it. getInfo() sends the
 * request, deals with a closing verdict, fills the menu through set_bg() and, on the first visit
 * of a run, starts show_popup(). That routine shows the due events one after another, then the
 * launch popup, or asks for a review if neither appeared. An event or launch popup puts an entry
 * on the back key stack, and closing it has to take that entry off.
 */
#include "core/widgets/messages.h"
#include "core/widgets/panels.h"
#include "shell/downloads/picture_files.h"
#include "shell/downloads/web_texture_cache.h"
#include "shell/menu/package_scene_manager.h"
#include "shell/platform/android_manager.h"
#include "shell/platform/platform.h"
#include "shell/promotion/prompt_schedule.h"
#include "shell/promotion/reports.h"
#include "shell/widgets/promotion_popup.h"

namespace dalomi {
namespace {

PromptSchedule Schedule() { return PromptSchedule(*World::Get().settings); }

// Events are timed by this clock, the launch popup and the review by _server_time, so the two must
// not be mixed.
std::int64_t DeviceTime() { return Platform::Get().Setup().clock(); }

}  // namespace

Routine PackageSceneManager::getInfo() {
  Util& util = Util::getInstance();
  util.EffectNarrSetting("Package");
  const Form form = {{"package_name", World::Get().applicationId},
                     {"os", "android"},
                     {"language", util.IsKorean() ? "korean" : "english"}};
  co_await Ask(Platform::kPackageMenuPath, form, ReadPackageAnswer);
  if (_answer.verdict == Verdict::Maintenance) {
    co_return ShowLastAlert(BackKeyType::PAUSE, {CurrentMessages().MSG_Maintenance, CurrentMessages().Confirm});
  }
  if (_answer.verdict == Verdict::UpdateNeeded) {
    co_return ShowLastAlert(BackKeyType::UPDATE, {CurrentMessages().MSG_Update, CurrentMessages().Confirm});
  }
  // Without a network the routine still goes on to set_bg(), which shows the alert.
  if (_is_network) {
    co_await KeepVideo(_answer.youtube);
    co_await KeepMoreApps(_answer.more);
    if (ThisRun()._isFirst) co_await ChoosePrompts();
  }
  set_bg();

  // This decides for the events and the review as well: with kind NO or a period of kNever,
  // show_popup() does not start at all.
  const bool has_prompts = _is_network && util.popup_info.kind != Popup::Kind::NO && util.popup_period != kNever;
  // ShowTitle() clears _isFirst when it ends, which may happen while the picture is being fetched;
  // the prompts are then left out and input is enabled at once.
  if (has_prompts && ThisRun()._isFirst) {
    StartRoutine(show_popup(), "show_popup");
  } else {
    EnableInput();
  }
}

Routine PackageSceneManager::ChoosePrompts() {
  Util& util = Util::getInstance();
  _eventInfoList = Schedule().DueEvents(_answer.events, DeviceTime());
  util.popup_period = _answer.popupPeriod;
  util.review_period = _answer.reviewPeriod;
  // The events and both periods are set by now; without popups only popup_info keeps its old
  // value.
  if (_answer.popups.empty()) co_return;
  Schedule().CheckPopUpResetTime(_answer.popups);
  util.popup_info = Schedule().GetProperPopupInfo(_answer.popups);
  co_await PictureFiles::Fetch(util.popup_info.PictureUrl());
}

void PackageSceneManager::set_bg() {
  set_loading(false);
  if (!_is_network) return ShowLastAlert(BackKeyType::NETWORK_FAIL, NetworkAlert());
  ShowVideo(youtube_obj, ShowMoreApps(more_obj));
}

Routine PackageSceneManager::show_popup() {
  for (const Event_Info& event : _eventInfoList) co_await ShowEvent(event);
  // ShowLaunchPopup() stands first so that it runs even after an event; in the other order ||
  // would skip it.
  const bool has_shown_popup = ShowLaunchPopup() || !_eventInfoList.empty();
  if (!has_shown_popup) {
    if (Schedule().IsReviewDue(_server_time, Util::getInstance().review_period)) {
      ShowReviewAlert([this] { Schedule().NoteReviewAnswered(_server_time); });
      HoldBehindTitle(_curAlertObj);
    }
    EnableInput();
  }
  ThisRun()._isFirst = false;
}

Routine PackageSceneManager::ShowEvent(Event_Info event) {
  // Shared with the download, whose callback may come after goGameCall() has stopped this routine.
  const auto picture = std::make_shared<std::optional<TextureRef>>();
  DownloadTexture(event.img_url, [picture](TextureRef texture) { *picture = std::move(texture); });
  Schedule().NoteEventShown(event, DeviceTime());
  // Between two events the menu is live, and what the child opened meanwhile is dealt with first.
  while (!*picture || BackKeys().back() != BackKeyType::NONE) co_await NextFrame();

  BackKeys().push_back(BackKeyType::EVENT);
  set_event_log(event.event_name, LogType::Show);
  _eventName = event.event_name;
  _eventLink = event.event_link;
  _popupObj = PromotionPopup{.picture = **picture,
                             .buttonText = event.btn_text,
                             .onOpened = [this] { _isBackKeyEnabled = true; },
                             .onGo = [this] { ParentGateCall(ParentGate_Callback::AffiliateEvent); },
                             .onClose = [this] { _popupObj->Get<ImagePopup>()->DestroyPopup(); }}
                  .Open(_front);
  _popupObj->Get<ImagePopup>()->onDestroyed = [this] {
    _isTouchEnabled = true;
    removeBackKeyType();
  };
  // No callback clears _popupObj; the wait below ends when the handle turns empty with the
  // destroyed popup.
  HoldBehindTitle(_popupObj);
  while (_popupObj) co_await NextFrame();
}

bool PackageSceneManager::ShowLaunchPopup() {
  const Util& util = Util::getInstance();
  if (_answer.popups.empty() || !Schedule().IsPopupDue(_server_time, util.popup_period)) return false;
  const TextureRef picture = PictureFiles::get_texture(util.popup_info.PictureUrl());
  // Left before the stack is touched, so a missing picture leaves no entry behind.
  if (!picture) return false;

  BackKeys().push_back(BackKeyType::POPUP);
  set_log(LogType::Show, LogKind::Popup, util.popup_info.packageName);
  _popupObj = PromotionPopup{.picture = picture,
                             .title = util.popup_info.text,
                             .buttonText = util.IsKorean() ? "앱스토어 가기" : "Go to Store",
                             .onOpened = [this] { _isBackKeyEnabled = true; },
                             .onGo = [this] { ParentGateCall(ParentGate_Callback::ShowAppPage); },
                             .onClose = [this] { popup_call(false); }}
                  .Open(_front);
  HoldBehindTitle(_popupObj);
  return true;
}

// While the title is up the prompt stays inactive, and ShowTitle() activates it at the end.
void PackageSceneManager::HoldBehindTitle(Obj prompt) const { prompt->SetActive(!IntroImg->IsActive()); }

// Ends the launch popup for both answers. After the gate, PopupCall() has already removed
// PARENTGATE, so removeBackKeyType() takes off POPUP here.
void PackageSceneManager::popup_call(bool is_click) {
  _isTouchEnabled = true;
  Schedule().NotePopupClosed(_server_time);
  const Popup_Info& popup = Util::getInstance().popup_info;
  if (is_click && popup.kind == Popup::Kind::APP) {
    Bridge().show_app_page(popup.action);
    set_log(LogType::Click, LogKind::Popup, popup.packageName);
  } else if (is_click) {
    OpenPopupTarget(popup);
  }
  removeBackKeyType();
  Destroy(_popupObj);
}

}  // namespace dalomi
