#pragma once

#include <functional>
#include <map>

#include "core/app/app_info.h"
#include "core/app/promotion_records.h"
#include "engine/engine.h"
#include "sound/bgm_manager.h"
#include "sound/effect_narration_manager.h"

namespace dalomi {

// The one service object of the app: made on first use, kept across scenes. It holds what screens and stages share,
// and offers their small common services.
class Util : public Behaviour {
 public:
  enum class AtlasName {
    BackGroundAtlas,
    BoilAtras,
    CardAtlas,
    CommonAtlas,
    CutAtlas,
    DecoAtlas,
    EatAtlas,
    FreezeAtlas,
    MakeRice,
    MixAtlas,
    OpEdAtlas,
    OvenAtlas,
    PourAndChurnAtlas,
    PowderAtlas,
    PrepareFoodAtlas,
    WashAtlas,
    SIZE
  };
  enum class BackKeyType {
    NONE = 0,
    PAUSE = 2,
    UPDATE,
    POPUP,
    REVIEW,
    FINISH_ALERT,
    NETWORK_FAIL = 8,
    SETTING,
    CHANGE_LANGUAGE,
    PARENTGATE,
    EVENT
  };

  static Util& getInstance();
  static const char* NameOf(AtlasName atlas);
  static void LoadAppInfoJsonData(AppInfo& data);

  bool IsKorean() const { return is_korean == 1; }
  // From the atlas dictionary. Throws if the scene has not supplied that atlas.
  const Atlas& GetAtlas(AtlasName atlas) const;

  // These make the present scene's sound services.
  void EffectNarrSetting(const std::string& foodkind);
  void CreateBgm(int gameNum);

  // The sideways stretch that fits the 16:9 layout to the screen.
  static Vec2 GetScreenScale();
  static Vec2 GetTouchPosition() { return Input::Position(); }
  // The pointer in `parent`'s own space, never below its origin.
  static Vec2 getTouchPos(Obj parent);

  // Inactive, without a parent, at scale 1.
  Obj getArrowObj(int num) const;
  // A scale of (0, 0) stands for (100, 100).
  static Obj CloneObj(const std::string& template_path, Obj parentTransform, Vec2 localpos, Vec2 localScale);
  static std::string get_img_name(std::string_view url);

  template <class Items>
  static void Shuffle(Items& items) {
    for (int i = 1, count = static_cast<int>(items.size()); i < count; ++i)
      std::swap(items[i - 1], items[Random::Int(i - 1, count)]);
  }
  template <class Items>
  static void ShuffleArray(Items& items) {
    for (int i = 0, count = static_cast<int>(items.size()); i < count; ++i) {
      const int first = Random::Int(0, count);
      std::swap(items[first], items[Random::Int(0, count)]);
    }
  }

  // makeGameObj calls the callback one frame later, whatever becomes of the scene.
  void setFinishMakeGameEvent(std::function<void()> call) { _finishMakeGame = std::move(call); }
  void makeGameObj();
  void removeBackKeyType();

  // Passed on to the platform bridge, once the shell has started one.
  void show_banner_ads(bool is_visible) const;
  std::function<void(bool)> onShowBannerAds;

  Handle<EffectNarrationManager> _effectNarrationManager;
  Handle<BGMManager> _bgmManager;
  AppInfo appInfo;
  std::string gameName;
  int request_type = 0;
  std::string alertPrefab = "default/Prefabs/Alert";
  int currentGameVersion = 0;
  // A piece in the pot has met the spatula.
  bool _coliderChecked = false;
  int is_korean = 0;
  bool isPause = false;
  bool isSoundEnabled = true;
  // Added to some positions to make room for a banner. None is ever shown.
  float _bannerHeight = 0;
  std::map<std::string, std::shared_ptr<const Atlas>, std::less<>> _atlasDict;
  std::vector<BackKeyType> _backKeyTypeList{BackKeyType::NONE};
  bool isChangeLanguage = false;
  int _gameNum = -1;

  // The promotion service's last answer. Periods are hours.
  Status_Info status_info;
  Youtube_Info youtube_info;
  More_Info more_info;
  Popup_Info popup_info;
  int popup_period = 0;
  int review_period = 0;

 private:
  void Init();
  Routine FinishMakingGame();

  static inline Handle<Util> _instance;
  std::function<void()> _finishMakeGame;
};

// Short ways to the present scene's effects. Without a sound set they do nothing.
void PlayEffect(const std::string& name);
// Also while the same effect still plays.
void PlayEffectAgain(const std::string& name, float volume = 1);
void LoopEffect(const std::string& name);
void StopEffect(std::string_view name);

}  // namespace dalomi
