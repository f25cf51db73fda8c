#pragma once

#include <vector>

#include "core/app/promotion_records.h"

namespace dalomi {

class SettingsStore;

// Decides from the stored settings which of the package menu's prompts are due, and notes when they were shown.
// Events go by the device's clock, the launch popup and the review prompt by the service's; both are in milliseconds.
class PromptSchedule {
 public:
  explicit PromptSchedule(SettingsStore& store) : _store(store) {}

  std::vector<Event_Info> DueEvents(const std::vector<Event_Info>& events, std::int64_t device_time);
  void NoteEventShown(const Event_Info& event, std::int64_t device_time);

  // A list with a new date starts again at its first popup, which is due at once. The list is not empty.
  void CheckPopUpResetTime(const std::vector<Popup_Info>& popups);
  // The popups take turns, one a run, whether or not that one is then shown.
  Popup_Info GetProperPopupInfo(std::vector<Popup_Info> popups);
  bool IsPopupDue(std::int64_t service_time, int period_hours) const;
  void NotePopupClosed(std::int64_t service_time);

  bool IsReviewDue(std::int64_t service_time, int period_hours) const;
  void NoteReviewAnswered(std::int64_t service_time);

 private:
  std::int64_t StoredTime(const std::string& key, std::int64_t fallback) const;
  bool TakeNewDate(const std::string& key, const std::string& fix_date);

  SettingsStore& _store;
};

// Both menus keep these two times, each in a form of its own.
inline constexpr char kPopupTimeKey[] = "PopupTime";
inline constexpr char kReviewTimeKey[] = "review_time";
// As a popup time it stops the popup for good; as a review time it means that the prompt was never answered.
inline constexpr int kNever = -1;

bool HoursHavePassed(double seconds, int hours);

}  // namespace dalomi
