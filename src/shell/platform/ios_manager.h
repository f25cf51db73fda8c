#pragma once

#include <string>

#include "engine/scene/component.h"

namespace dalomi {

// What the plugin of the other phone platform would report to. Nothing in this build calls it.
class IOSManager : public Component {
 public:
  static constexpr float IPAD_BANNER = 70;

  static IOSManager& GetInstance();

  void Init() {}
  const std::string& GetiOSLocalPath() const { return resourcePath; }
  // A text that is no number is ignored.
  void SetBannerHeight(std::string_view text);
  float GetBannerHeight() const { return _bannerHeight; }
  void SetAdsState(std::string_view text) { isEndAds = text == "on"; }

  bool isEndAds = false;
  std::string resourcePath;

 protected:
  void OnCreate() override;

 private:
  float _bannerHeight = 0;
};

}  // namespace dalomi
