/*
 * Builds the forms that tell the service what was shown or clicked, and posts them through
 * Platform. The two public functions supply only their own fields; Report puts the common ones in
 * front and drops the returned transfer, so callers learn nothing of a failure.
 */
#include "shell/promotion/reports.h"

#include "engine/scene/world.h"
#include "shell/platform/platform.h"

namespace dalomi {
namespace {

std::string NameOf(LogType type) { return type == LogType::Show ? "show" : "click"; }

void Report(const std::string& topic, const Form& details) {
  Form form = {
      {"package", World::Get().applicationId}, {"country", Platform::Get().Setup().systemLanguage}, {"os", "android"}};
  form.insert(form.end(), details.begin(), details.end());
  Platform::Get().PostToService("/rpc/mobile/advertise/" + topic, std::move(form));
}

}  // namespace

// Popups are reported for both types. Home passes only with Show, Youtube and More only with
// Click; other pairs end without a report.
void set_log(LogType type, LogKind kind, const std::string& packageName) {
  const bool is_show = type == LogType::Show;
  const bool is_popup = kind == LogKind::Popup;
  // The home screen is only ever shown, and its two controls only clicked.
  if (!is_popup && is_show != (kind == LogKind::Home)) return;
  Report(NameOf(type),
         {{is_show ? "popup_package" : "click_package", kind == LogKind::Youtube ? "youtube" : packageName},
          {"home", is_popup ? "0" : "1"},
          {"list", "0"},
          {"banner", "0"},
          {"popup", is_popup ? "1" : "0"}});
}

void set_event_log(const std::string& eventName, LogType type) {
  Report("event", {{"event_name", eventName}, {"type", NameOf(type)}});
}

}  // namespace dalomi
