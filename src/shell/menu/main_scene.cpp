#include "shell/menu/main_scene.h"

#include "core/widgets/buttons.h"
#include "core/widgets/messages.h"
#include "engine/services/settings_store.h"
#include "shell/downloads/asset_downloads.h"
#include "shell/downloads/picture_files.h"
#include "shell/platform/android_manager.h"
#include "shell/platform/platform.h"
#include "shell/promotion/prompt_schedule.h"
#include "shell/scenes.h"
#include "shell/widgets/promotion_popup.h"

namespace dalomi {
namespace {

constexpr float kTapReach = 200;
constexpr int kTrick = 2;

struct LiteApp {
  const char* gameName;
  int requestType;
  int background;
};

// By build type.
constexpr LiteApp kApps[] = {
    {"TTeokbokki", 114, 0},   {"Icecream", 115, 1},   {"Gimbab", 119, 1}, {"IceFlake", 120, 1}, {"UhmukUdong", 145, 0},
    {"SpicyChicken", 128, 0}, {"BibimNoodle", 78, 1}, {"Cake", 112, 1},   {"Pizza", 113, 1},    {"Ramen", 79, 1},
};

SettingsStore& Store() { return *World::Get().settings; }

void StoreTime(const char* key, std::int64_t seconds) {
  Store().SetInt(key, static_cast<int>(seconds));
  Store().Save();
}

Popup_Info FirstThatWillDo(const std::vector<Popup_Info>& popups) {
  const auto found = std::ranges::find_if(
      popups, [](const Popup_Info& popup) { return !popup.img.empty() && !Bridge().get_is_install(popup.action); });
  return found == popups.end() ? Popup_Info{.kind = Popup::Kind::NO} : *found;
}

}  // namespace

void MainScene::OnCreate() {
  Util& util = Util::getInstance();
  const int build_type = static_cast<int>(util.appInfo.buildType);
  panel = Owner()->Child("panel");
  _dishFigure = panel->Child("figures")->FindChild(std::to_string(build_type));
  if (!_dishFigure) {
    Log::Warning("이동할 수 없는 게임 타입입니다.");
    return World::Get().LoadScene(kPackageMainScene);
  }
  const LiteApp& app = kApps[build_type];
  util.isPause = false;
  util.gameName = app.gameName;
  util.request_type = app.requestType;

  _front = Owner()->Child("topPannel");
  LodingImg = _front->Child("LodingImg");
  Fleni = panel->Child("Fleni");
  const Obj blind = _front->Child("blind");
  for (const Obj shown : {Fleni, _dishFigure, panel->Child("Bg")->Child(app.background), blind}) shown->SetActive(true);
  Tween::Fade(blind, 0, 1s).OnComplete([this, blind] {
    StartRoutine(getInfo(), "getInfo");
    Destroy(blind);
  });
  set_loading(true);
}

Routine MainScene::getInfo() {
  Util& util = Util::getInstance();
  if (!ThisRun()._isDownload) {
    co_await AssetDownloads::DownAndAtlasSaved(Constants::AssetBundle_DownLoad_Url::Atlas_Url(),
                                               util.currentGameVersion);
    ThisRun()._isDownload = true;
  }
  const Form form = {{"seq", std::to_string(util.request_type)}};
  co_await Ask(Platform::kLiteMenuPath, form, ReadLiteAnswer);
  const Status_Info& status = _answer.status;
  if (_answer.verdict == Verdict::Maintenance) {
    const std::string& message = util.IsKorean() ? status.pause_msg_kor : status.pause_msg_eng;
    co_return ShowLastAlert(BackKeyType::PAUSE, {message, CurrentMessages().Confirm});
  }
  if (_answer.verdict == Verdict::UpdateNeeded) {
    co_return ShowLastAlert(BackKeyType::UPDATE, {status.update_msg_kor, MyString.Confirm});
  }
  if (_is_network) {
    co_await KeepVideo(_answer.youtube);
    const More_Info more = ChooseMoreApps();
    co_await KeepMoreApps(more);
    if (ThisRun()._isFirst) co_await ChoosePrompts();
  }
  set_bg();
  show_popup();
  EnableInput();
}

More_Info MainScene::ChooseMoreApps() {
  Util::Shuffle(_answer.moreCandidates);
  for (const More_Info& candidate : _answer.moreCandidates) {
    if (!Bridge().get_is_install(candidate.action)) return candidate;
  }
  return _answer.more;
}

Routine MainScene::ChoosePrompts() {
  Util& util = Util::getInstance();
  util.popup_period = _answer.popupPeriod;
  util.review_period = _answer.reviewPeriod;
  util.popup_info = FirstThatWillDo(_answer.popups);
  if (util.popup_info.kind == Popup::Kind::NO) {
    Util::Shuffle(_answer.sparePopups);
    util.popup_info = FirstThatWillDo(_answer.sparePopups);
  }
  if (util.popup_info.kind != Popup::Kind::NO) co_await PictureFiles::Fetch(util.popup_info.PictureUrl());
}

void MainScene::set_bg() {
  if (!_is_network) return ShowLastAlert(BackKeyType::NETWORK_FAIL, NetworkAlert());
  Util::getInstance().CreateBgm(BGMManager::kMenuMusic);
  Util::getInstance().EffectNarrSetting(Util::getInstance().gameName);
  panel->Child("start_btn")->SetActive(true);
  panel->Child("start_btn")->Get<MyButton>()->onClick = IfTouchEnabled([this] { Start(); });

  const Obj more = panel->Child("controls/More");
  const Obj video = panel->Child("controls/Youtube");
  ShowVideo(video, ShowMoreApps(more));
  more->Child("icon")->Get<Button>()->onClick = IfTouchEnabled([this] {
    if (get_more_info_kind() >= MoreApps::Kind::COMPANY) Bridge().move_app(get_more_info_action());
  });
  video->Child("bg")->Get<Button>()->onClick = IfTouchEnabled([this] {
    if (get_youtube_info_kind() == Youtube::Kind::CHANNEL) Bridge().move_youtube_channel(get_youtube_info_key());
    if (get_youtube_info_kind() == Youtube::Kind::VIDEO) Bridge().move_youtube_video(get_youtube_info_key());
  });
  set_loading(false);
}

void MainScene::show_popup() {
  // Also without an answer, with what the run holds: the review prompt then comes over the network alert.
  const bool is_first = std::exchange(ThisRun()._isFirst, false);
  if (ShowLaunchPopup() || !is_first) return;
  const int answered = Store().GetInt(kReviewTimeKey, kNever);
  if (answered == kNever || HoursHavePassed(_server_time - answered, Util::getInstance().review_period)) {
    ShowReviewAlert([this] { StoreTime(kReviewTimeKey, _server_time); });
  }
}

bool MainScene::ShowLaunchPopup() {
  const int closed = Store().GetInt(kPopupTimeKey, 0);
  if (closed == kNever || !HoursHavePassed(_server_time - closed, Util::getInstance().popup_period)) return false;
  const TextureRef picture = PictureFiles::get_texture(Util::getInstance().popup_info.PictureUrl());
  if (!picture) return false;

  _backKeyTypeList.push_back(BackKeyType::POPUP);
  const auto close = [this] {
    PlayEffect(kButtonSound);
    popup_call(false);
  };
  _popupObj = PromotionPopup{.picture = picture,
                             .trigger = PromotionPopup::Trigger::Picture,
                             .onOpened = [this] { _isBackKeyEnabled = true; },
                             .onGo = [this] { popup_call(true); },
                             .onClose = close}
                  .Open(_front);
  return true;
}

void MainScene::popup_call(bool is_click) {
  _isTouchEnabled = true;
  StoreTime(kPopupTimeKey, _server_time);
  if (is_click) OpenPopupTarget(Util::getInstance().popup_info);
  removeBackKeyType();
  Destroy(_popupObj);
}

AlertTexts MainScene::QuitAlert() const { return {MyString.MSG_Finish, MyString.Yes, MyString.No}; }

void MainScene::OnLateUpdate() {
  MainMenu::OnLateUpdate();
  // The top layer's one lasting child is the spinner; any other covers the menu.
  if (!Input::Pressed() || !_front || _front->ChildCount() > 1 || _isActorBusy) return;
  const Vec2 touch = Util::getTouchPos(Owner());
  if (std::min(Distance(touch, Fleni->position), Distance(touch, _dishFigure->position)) < kTapReach) PlayActor();
}

void MainScene::PlayActor() {
  const std::string& dish = Util::getInstance().gameName;
  _isActorBusy = true;
  Log::Debug("Util.getInstance.gameName === {}", dish);

  for (const std::string& clip : {dish, std::string("revevuz_food"), std::string("eff_fleni_fb_0")}) PlayEffect(clip);
  if (dish == "SpicyChicken") PlayEffect("eff_main_chichen");
  PlayTrick(Fleni->Get<Skeleton>(), kTrick, [this] { _isActorBusy = false; });
  PlayTrick(_dishFigure->Get<Skeleton>(), kTrick);
}

void MainScene::Start() {
  _isBackKeyEnabled = _isTouchEnabled = false;
  PlayEffect(kButtonSound);
  panel->Child("start_btn")->Get<MyButton>()->enabled = false;
  Util::getInstance().setFinishMakeGameEvent([this] { goGame(); });
  Util::getInstance().makeGameObj();
}

void MainScene::goGame() {
  Util& util = Util::getInstance();
  util.is_korean = 1;
  Bridge().set_foodKind(static_cast<int>(MenuState::_foodKind));
  const Obj cover = Owner()->Child("cover");
  cover->SetActive(true);
  Tween::Fade(cover, 1, 1s).OnComplete([dish = util.gameName] { World::Get().LoadScene(dish); });
}

}  // namespace dalomi
