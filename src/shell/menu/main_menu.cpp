#include "shell/menu/main_menu.h"

#include "core/widgets/panels.h"
#include "engine/services/settings_store.h"
#include "shell/downloads/picture_files.h"
#include "shell/platform/android_manager.h"
#include "shell/platform/platform.h"
#include "shell/single_instance.h"

namespace dalomi {
namespace {

constexpr Seconds kSpinnerFrame = 0.35s;
// Without the more-apps icon, the video control closes the gap.
constexpr float kMoreAppsWidth = 130;

constexpr char kVideoKindKey[] = "youtube_info_kind";
constexpr char kVideoUrlKey[] = "youtube_info_url";
constexpr char kVideoKeyKey[] = "youtube_info_key";
constexpr char kMoreKindKey[] = "more_info_kind";
constexpr char kMoreIconKey[] = "more_info_icon";
constexpr char kMoreActionKey[] = "more_info_action";

SettingsStore& Store() { return *World::Get().settings; }

bool ShowPicture(Obj control, std::string_view child, const std::string& url) {
  const TextureRef picture = PictureFiles::get_texture(url);
  if (!picture) return false;
  control->Child(child)->Get<RawImage>()->texture = picture;
  control->SetActive(true);
  return true;
}

}  // namespace

MainMenu::Run& MainMenu::ThisRun() { return SingleInstance<Run>("MenuRun"); }

void MainMenu::Configure(const Data& properties) { _loadSprList = LoadSprites(properties["spinner"]); }

void MainMenu::OnLateUpdate() {
  if (Input::BackKey() && _isBackKeyEnabled && !BackKeys().empty()) backKeyReturn();
}

void MainMenu::set_loading(bool is_loding) {
  LodingImg->SetActive(is_loding);
  CancelInvoke("load");
  if (is_loding) InvokeRepeating("load", 0s, kSpinnerFrame, [this] { load(); });
}

void MainMenu::load() {
  _loadCnt = (_loadCnt + 1) % std::ssize(_loadSprList);
  SetSprite(LodingImg->Child(0), _loadSprList[_loadCnt]);
}

std::function<void()> MainMenu::IfTouchEnabled(std::function<void()> action) {
  return [this, action] {
    if (_isTouchEnabled) action();
  };
}

void MainMenu::PlayTrick(Handle<Skeleton> figure, int trick, std::function<void()> on_done) {
  figure->Play(trick, std::to_string(trick), false).OnComplete([figure, on_done] {
    if (on_done) on_done();
    figure->PlayAfresh(1, "1", true);
  });
}

void MainMenu::removeBackKeyType() {
  if (!BackKeys().empty()) BackKeys().pop_back();
}

void MainMenu::backKeyReturn() {
  switch (BackKeys().back()) {
    case BackKeyType::NONE:
      return show_finish_alert();
    case BackKeyType::POPUP:
      return popup_call(false);
    case BackKeyType::FINISH_ALERT:
    case BackKeyType::REVIEW:
    case BackKeyType::CHANGE_LANGUAGE:
      return _curAlertObj->Get<MyAlert>()->onClickRightBtn();
    default:
      return;
  }
}

void MainMenu::OpenPopupTarget(const Popup_Info& popup) {
  if (popup.kind == Popup::Kind::APP) Bridge().move_app(popup.action);
  if (popup.kind == Popup::Kind::CHANNEL) Bridge().move_youtube_channel(popup.action);
  if (popup.kind == Popup::Kind::VIDEO) Bridge().move_youtube_video(popup.action);
  if (popup.kind == Popup::Kind::WEB) Bridge().move_web(popup.action);
}

void MainMenu::ShowAlert(BackKeyType entry, const AlertTexts& texts, std::function<void(AlertButton)> on_answer) {
  BackKeys().push_back(entry);
  _curAlertObj = OpenAlert(_front, texts, [this, on_answer](AlertButton button) {
                   removeBackKeyType();
                   on_answer(button);
                 })->Owner();
}

void MainMenu::ShowLastAlert(BackKeyType entry, const AlertTexts& texts) {
  ShowAlert(entry, texts, [entry](AlertButton) {
    if (entry == BackKeyType::UPDATE) Bridge().update_app();
    World::Get().Quit();
  });
}

void MainMenu::ShowReviewAlert(std::function<void()> note_answered) {
  ShowAlert(BackKeyType::REVIEW, ReviewAlert(), [note_answered](AlertButton button) {
    note_answered();
    if (button == AlertButton::Left) Bridge().move_review();
  });
}

void MainMenu::show_finish_alert() {
  _isTouchEnabled = false;
  ShowAlert(BackKeyType::FINISH_ALERT, QuitAlert(), [this](AlertButton button) {
    if (button == AlertButton::Left) return World::Get().Quit();
    _isTouchEnabled = true;
  });
}

Routine MainMenu::Ask(std::string path, Form form, AnswerReader read) {
  Log::Debug("<color=blue>Request :</color> url:{}{}\n{}", Platform::Get().Setup().serviceUrl, path, EncodeForm(form));
  const auto request = Platform::Get().PostToService(path, form);
  while (!request->done) co_await NextFrame();
  if (!request->Succeeded()) co_return Log::Warning("The service did not answer: {}", request->error);

  auto answer = read(request->body, {.applicationId = World::Get().applicationId,
                                     .versionCode = Bridge().get_version_code(),
                                     .isKorean = Util::getInstance().IsKorean(),
                                     .isFirstVisit = ThisRun()._isFirst});
  if (!answer) co_return;
  _is_network = true;
  _answer = std::move(*answer);
  _server_time = _answer.time;
  Util::getInstance().status_info = _answer.status;
}

Routine MainMenu::KeepVideo(Youtube_Info video) {
  Util::getInstance().youtube_info = video;
  Store().SetInt(kVideoKindKey, static_cast<int>(video.kind));
  Store().SetString(kVideoUrlKey, video.thumb_url);
  Store().SetString(kVideoKeyKey, video.key);
  Store().Save();
  co_await PictureFiles::Fetch(video.thumb_url);
}

Routine MainMenu::KeepMoreApps(More_Info more) {
  Util::getInstance().more_info = more;
  Log::Debug("icon str = {}", more.icon);
  Store().SetInt(kMoreKindKey, static_cast<int>(more.kind));
  Store().SetString(kMoreIconKey, more.icon);
  Store().SetString(kMoreActionKey, more.action);
  Store().Save();
  co_await PictureFiles::Fetch(more.icon);
}

bool MainMenu::ShowMoreApps(Obj control) const {
  return get_more_info_kind() != MoreApps::Kind::NO && ShowPicture(control, "icon", get_more_info_icon());
}

bool MainMenu::ShowVideo(Obj control, bool is_beside_more_apps) const {
  if (get_youtube_info_kind() == Youtube::Kind::NO || !ShowPicture(control, "thumb", get_youtube_info_url()))
    return false;
  if (!is_beside_more_apps) control->position.x += kMoreAppsWidth;
  control->Child("play")->SetActive(get_youtube_info_kind() == Youtube::Kind::VIDEO);
  return true;
}

std::string MainMenu::get_more_info_icon() const {
  return _is_network ? Util::getInstance().more_info.icon : Store().GetString(kMoreIconKey);
}

std::string MainMenu::get_more_info_action() const {
  return _is_network ? Util::getInstance().more_info.action : Store().GetString(kMoreActionKey);
}

MoreApps::Kind MainMenu::get_more_info_kind() const {
  return _is_network ? Util::getInstance().more_info.kind : MoreApps::Kind{Store().GetInt(kMoreKindKey, -1)};
}

std::string MainMenu::get_youtube_info_url() const {
  return _is_network ? Util::getInstance().youtube_info.thumb_url : Store().GetString(kVideoUrlKey);
}

std::string MainMenu::get_youtube_info_key() const {
  return _is_network ? Util::getInstance().youtube_info.key : Store().GetString(kVideoKeyKey);
}

Youtube::Kind MainMenu::get_youtube_info_kind() const {
  return _is_network ? Util::getInstance().youtube_info.kind : Youtube::Kind{Store().GetInt(kVideoKindKey, -1)};
}

}  // namespace dalomi
