/*
 * Works out which app is running and what depends on it. LoadAppInfoJsonData matches the world's
 * application identifier against the known apps and fills in build type and advertising
 * identifiers, while the URL functions build policy pages for the current language.
 */
#include "core/app/app_info.h"

#include "core/app/util.h"

namespace dalomi {
namespace {

std::string PolicyPage(std::string_view page) {
  return fmt::format("{}/policy/{}/{}/", Constants::policyHost, Util::getInstance().IsKorean() ? "kr" : "en", page);
}

}  // namespace

std::string Constants::GetPrivacyURL() { return PolicyPage("privacy"); }
std::string Constants::GetServiceURL() { return PolicyPage("service"); }

const char* NameOf(Constants::GameSubject subject) {
  constexpr const char* kNames[] = {"Pack",         "TTeokbokki",  "Icecream", "Gimbab", "IceFlake", "UhmukUdong",
                                    "SpicyChicken", "BibimNoodle", "Cake",     "Pizza",  "Ramen"};
  // The enum starts at -1, so the index is one higher: Pizza is 8 and its name is at 9.
  return kNames[static_cast<int>(subject) + 1];
}

void Util::LoadAppInfoJsonData(AppInfo& data) {
  using enum Constants::GameSubject;
  static const std::map<std::string, Constants::GameSubject> kApps = {
      {kPackageAppId, Pack}, {kPizzaAppId, Pizza}, {kUhmukUdongAppId, UhmukUdong}};
  // Cleared first, so an unknown identifier ends as the package app with empty advertising
  // identifiers.
  data = {};
  if (const auto app = kApps.find(World::Get().applicationId); app != kApps.end()) {
    // An app without configured identifiers gets an empty entry here, not an error.
    const AdvertisingIds& ids = AdvertisingIds::Configured()[app->first];
    data = {app->second, ids.appId, ids.bannerId, ids.interstitailId};
  }
  Log::Debug("data.buildType :: {}", dalomi::NameOf(data.buildType));
  Log::Debug("data.appId :: {}", data.appId);
  Log::Debug("data.bannerId :: {}", data.bannerId);
  Log::Debug("data.interstitailId :: {}", data.interstitailId);
}

}  // namespace dalomi
