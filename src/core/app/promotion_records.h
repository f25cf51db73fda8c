#pragma once

#include <cstdint>
#include <string>

// What the cross-promotion service has to say, as both menus keep it. The numbers are those that the service sends.
namespace dalomi {

struct Ads {
  enum class Kind { NO = -1, All, Interstitial, Banner };
};
struct Language {
  enum class Kind { Korean = 1, English, All };
};
struct Active {
  enum class Kind { Pause = -1, Active = 1 };
};
struct Youtube {
  enum class Kind { NO = -1, CHANNEL, VIDEO };
};
struct MoreApps {
  enum class Kind { NO = -1, COMPANY, APP };
};
struct Popup {
  enum class Kind { NO = -1, Ads, APP, WEB, CHANNEL, VIDEO };
};

struct Status_Info {
  Ads::Kind ads_kind{};
  Language::Kind language_kind{};
  // The lowest version of the app that the service accepts.
  int version_code = 0;
  std::string update_msg_kor;
  std::string update_msg_eng;
  Active::Kind active_kind{};
  std::string pause_msg_kor;
  std::string pause_msg_eng;
};

struct Youtube_Info {
  std::string key;
  Youtube::Kind kind{};
  std::string thumb_url;
};

struct More_Info {
  MoreApps::Kind kind{};
  std::string action;
  std::string icon;
  std::string packageName;
};

struct Popup_Info {
  std::string PictureUrl() const { return url + img; }

  Popup::Kind kind{};
  std::string packageName;
  std::string action;
  std::string url;
  std::string img;
  std::string text;
  int view_order = 0;
  std::string fix_date;
};

struct Event_Info {
  std::string tbl_key;
  std::string event_name;
  // Milliseconds between two showings.
  std::int64_t interval = 0;
  std::string event_link;
  std::string img_url;
  std::string btn_text;
  std::string fix_date;
};

}  // namespace dalomi
