#pragma once

#include <map>
#include <string>

namespace dalomi {

inline constexpr const char* kPackageAppId = "com.mubra.zozuradare.pack";
inline constexpr const char* kPizzaAppId = "com.mubra.dalomi.cook.pizza";
inline constexpr const char* kUhmukUdongAppId = "com.mubra.dalomi.cook.UhmukUdong";

// The addresses outside the program. The hosts are settings, and empty unless someone gives them.
struct Constants {
  // The build type: the package app, or the one dish of a single-dish app.
  enum class GameSubject {
    Pack = -1,
    TTeokbokki,
    Icecream,
    Gimbab,
    IceFlake,
    UhmukUdong,
    SpicyChicken,
    BibimNoodle,
    Cake,
    Pizza,
    Ramen
  };

  struct AssetBundle_DownLoad_Url {
    static std::string Base_Url() { return contentHost + "/zozuradare/AssetBundles/"; }
    static std::string getUrl(const std::string& url) { return Base_Url() + url; }
    static std::string Atlas_Url() { return getUrl("atlas/atlas"); }
  };

  static std::string GetPrivacyURL();
  static std::string GetServiceURL();

  // With their scheme and without a closing slash.
  static inline std::string policyHost;
  static inline std::string contentHost;
};

const char* NameOf(Constants::GameSubject subject);

// Which of the three apps is running, decided once from the application identifier.
struct AppInfo {
  bool IsPackage() const { return buildType == Constants::GameSubject::Pack; }

  Constants::GameSubject buildType = Constants::GameSubject::Pack;
  std::string appId;
  std::string bannerId;
  std::string interstitailId;
};

// The advertising identifiers of the apps, by application identifier. They are settings too.
struct AdvertisingIds {
  std::string appId;
  std::string bannerId;
  std::string interstitailId;

  static std::map<std::string, AdvertisingIds>& Configured() {
    static std::map<std::string, AdvertisingIds> ids;
    return ids;
  }
};

// The keys of the stored settings.
struct PlayerPrefsName {
  static constexpr const char* SOUND = "sound_enabled";
  static constexpr const char* LANGUAGE = "language";
  static constexpr const char* ISKOREAN = "is_korean";
  static constexpr const char* GAME_VERSION = "version_{0}";
  static constexpr const char* AUTO_PLAY = "autoplay_{0}";
};

}  // namespace dalomi
