#pragma once

#include "core/app/util.h"
#include "engine/engine.h"
#include "engine/services/http.h"
#include "shell/promotion/answers.h"
#include "shell/widgets/alerts.h"

namespace dalomi {

// What the package menu and the single-dish menu have in common: a spinner, alerts, the back key, and the request to
// the promotion service with the video and more-apps records that it fills.
class MainMenu : public Behaviour {
 protected:
  using BackKeyType = Util::BackKeyType;
  using AnswerReader = std::optional<Answer> (*)(std::string_view, const Asker&);

  // What is remembered from one visit of a menu to the next, for as long as the world lives.
  struct Run : Component {
    bool _isFirst = true;
    bool _isDownload = false;
  };
  static Run& ThisRun();

  // Reads `spinner`, its three sprites.
  void Configure(const Data& properties) override;
  void OnLateUpdate() override;

  void set_loading(bool is_loding);
  void EnableInput() { _isBackKeyEnabled = _isTouchEnabled = true; }
  // A click handler that does nothing while touches are off.
  std::function<void()> IfTouchEnabled(std::function<void()> action);
  // Plays a figure's animation once, on the track of that number, and then its idling again.
  static void PlayTrick(Handle<Skeleton> figure, int trick, std::function<void()> on_done = nullptr);

  // What is open, last on top.
  virtual std::vector<BackKeyType>& BackKeys() = 0;
  void removeBackKeyType();
  // Closes whatever is on top.
  virtual void backKeyReturn();
  virtual void popup_call(bool is_click) = 0;
  static void OpenPopupTarget(const Popup_Info& popup);

  // The entry is on the stack until the alert is answered.
  void ShowAlert(BackKeyType entry, const AlertTexts& texts, std::function<void(AlertButton)> on_answer);
  // For PAUSE, UPDATE and NETWORK_FAIL: the back key does nothing, and the one button quits.
  void ShowLastAlert(BackKeyType entry, const AlertTexts& texts);
  void ShowReviewAlert(std::function<void()> note_answered);
  virtual AlertTexts QuitAlert() const = 0;

  // Sets `_is_network`, and if that is true `_answer`, `_server_time` and Util's status.
  Routine Ask(std::string path, Form form, AnswerReader read);
  // These hand a record to Util, store its copy and fetch its picture.
  static Routine KeepVideo(Youtube_Info video);
  static Routine KeepMoreApps(More_Info more);
  // Each shows its control, with the cached picture on the named child, if there is something to offer.
  bool ShowMoreApps(Obj control) const;
  bool ShowVideo(Obj control, bool is_beside_more_apps) const;

  // The live record once the service has answered, and the stored copy until then.
  std::string get_more_info_icon() const;
  std::string get_more_info_action() const;
  MoreApps::Kind get_more_info_kind() const;
  std::string get_youtube_info_url() const;
  std::string get_youtube_info_key() const;
  Youtube::Kind get_youtube_info_kind() const;

  // The parent of alerts and popups.
  Obj _front;
  Obj LodingImg;
  Obj _popupObj;
  Obj _curAlertObj;
  bool _isBackKeyEnabled = false;
  bool _isTouchEnabled = false;
  bool _isActorBusy = false;
  bool _is_network = false;
  std::int64_t _server_time = 0;
  Answer _answer;

 private:
  void load();
  void show_finish_alert();

  std::vector<Sprite> _loadSprList;
  int _loadCnt = -1;
};

}  // namespace dalomi
