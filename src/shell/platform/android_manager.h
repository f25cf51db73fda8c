#pragma once

#include <optional>

#include "engine/scene/behaviour.h"
#include "shell/platform/native_plugin.h"

namespace dalomi {

// The bridge to the native plugin. It is made and set up on first use and lives as long as the world. A call on an
// object that the plugin does not have does nothing, and a question to it is answered with no.
class AndroidManager : public Behaviour {
 public:
  static AndroidManager& GetInstance();

  // Its purpose is that the bridge exists.
  void StartNative() const;

  void GdprSetting() const;
  bool IsGdprSettingRequired() const;
  void ShowBannerAds(bool is_visible) const;
  int get_banner_rest_height() const { return _bannerPixelHeight; }

  void move_app(const std::string& package) const;
  void show_app_page(const std::string& package) const;
  void move_youtube_channel(const std::string& key) const;
  void move_youtube_video(const std::string& key) const { move_youtube_channel(key); }
  void show_youtube(const std::string& link) const;
  void open_webView(const std::string& address) const;
  void privacy_call() const;
  void move_web(const std::string& address) const;
  void update_app() const;

  // The plugin offers none of these, so the answers are fixed.
  int get_version_code() const { return 0; }
  bool get_is_install(const std::string& /*package*/) const { return false; }
  void move_review() const {}
  void set_foodKind(int /*food_kind*/) const {}
  void set_langauge(int /*is_korean*/) const {}

  bool isEndAds = false;
  bool _isShowConsentForm = false;

 protected:
  void OnUpdate() override;

 private:
  // The class name of one of the plugin's objects, if it has that object.
  using PluginObject = std::optional<std::string_view>;

  void Init();
  void Receive(const NativePlugin::Message& message);
  static bool Call(PluginObject object, std::string_view log, std::string_view method,
                   const std::vector<std::string>& arguments = {});

  PluginObject _utilInstance;
  PluginObject _admobManagerInstance;
  int _bannerPixelHeight = 0;
};

inline AndroidManager& Bridge() { return AndroidManager::GetInstance(); }

}  // namespace dalomi
