/*
 * Compares dates and times kept as text in the settings store with the service's lists and the
 * caller's clock. TakeNewDate notices a changed fix_date and remembers it at once, which restarts
 * an event or the popup list. StoredTime returns the caller's fallback for a missing or unreadable
 * time, and that fallback decides the case: popup and review are then due, while an event waits
 * for a new date. CheckPopUpResetTime has to run before the popup is chosen and tested, as it
 * clears what those two steps read.
 */
#include "shell/promotion/prompt_schedule.h"

#include <algorithm>
#include <cmath>

#include "engine/services/settings_store.h"
#include "shell/whole_number.h"

namespace dalomi {
namespace {

constexpr char POPUP_RESET_TIME_KEY[] = "popup_reset_time_info";
constexpr char MUBRA_POPUP_SHOW_IDX_KEY[] = "popup_prev_idx";
constexpr char AFFILIATE_RESET_TIME_KEY[] = "affilate_reset_time_key_";
constexpr char AFFILIATE_LAST_SHOW_TIME[] = "affilate_last_show_time_";

// In floating point, which is exact for real times and cannot overflow on absurd ones.
double Elapsed(std::int64_t since, std::int64_t now) { return static_cast<double>(now) - static_cast<double>(since); }

}  // namespace

// Only whole seconds count: for one hour 3599.9 is too early and 3600 is enough. After a clock has
// gone back the seconds are negative, and no positive period has passed.
bool HoursHavePassed(double seconds, int hours) { return std::trunc(seconds) >= hours * 3600.0; }

// Asking also writes: an event with a new date is due in this call, but a second call finds the
// date already known and goes by the interval.
std::vector<Event_Info> PromptSchedule::DueEvents(const std::vector<Event_Info>& events, std::int64_t device_time) {
  std::vector<Event_Info> due;
  for (const Event_Info& event : events) {
    const std::string last_shown = AFFILIATE_LAST_SHOW_TIME + event.tbl_key;
    if (TakeNewDate(AFFILIATE_RESET_TIME_KEY + event.tbl_key, event.fix_date)) {
      _store.DeleteKey(last_shown);
      // With an interval of 1000 an event is due after 1001 milliseconds, not after exactly 1000.
      // With no time stored, the elapsed time is 0.
      due.push_back(event);
    } else if (Elapsed(StoredTime(last_shown, device_time), device_time) > static_cast<double>(event.interval)) {
      due.push_back(event);
    }
  }
  return due;
}

// This does not save the store, unlike the notes for the popup and the review.
void PromptSchedule::NoteEventShown(const Event_Info& event, std::int64_t device_time) {
  _store.SetString(AFFILIATE_LAST_SHOW_TIME + event.tbl_key, std::to_string(device_time));
}

void PromptSchedule::CheckPopUpResetTime(const std::vector<Popup_Info>& popups) {
  // The first popup's date stands for the whole list.
  if (!TakeNewDate(POPUP_RESET_TIME_KEY, popups.front().fix_date)) return;
  _store.DeleteKey(kPopupTimeKey);
  _store.DeleteKey(MUBRA_POPUP_SHOW_IDX_KEY);
}

Popup_Info PromptSchedule::GetProperPopupInfo(std::vector<Popup_Info> popups) {
  // The sort is stable, so popups of equal view_order keep the service's order and the stored turn
  // finds the same one each run.
  std::ranges::stable_sort(popups, {}, &Popup_Info::view_order);
  int turn = _store.GetInt(MUBRA_POPUP_SHOW_IDX_KEY, 0);
  // With three popups the turns go 0, 1, 2; the stored 3 is then out of range and starts again at
  // 0. This also covers a list that has become shorter.
  if (turn < 0 || turn >= std::ssize(popups)) turn = 0;
  _store.SetInt(MUBRA_POPUP_SHOW_IDX_KEY, turn + 1);
  return popups[turn];
}

bool PromptSchedule::IsPopupDue(std::int64_t service_time, int period_hours) const {
  const std::int64_t closed = StoredTime(kPopupTimeKey, 0);
  return closed != kNever && HoursHavePassed(Elapsed(closed, service_time) / 1000, period_hours);
}

void PromptSchedule::NotePopupClosed(std::int64_t service_time) {
  _store.SetString(kPopupTimeKey, std::to_string(service_time));
  _store.Save();
}

bool PromptSchedule::IsReviewDue(std::int64_t service_time, int period_hours) const {
  const std::int64_t answered = StoredTime(kReviewTimeKey, kNever);
  return answered == kNever || HoursHavePassed(Elapsed(answered, service_time) / 1000, period_hours);
}

void PromptSchedule::NoteReviewAnswered(std::int64_t service_time) {
  _store.SetString(kReviewTimeKey, std::to_string(service_time));
  _store.Save();
}

std::int64_t PromptSchedule::StoredTime(const std::string& key, std::int64_t fallback) const {
  return ParseWholeNumber<std::int64_t>(_store.GetString(key)).value_or(fallback);
}

bool PromptSchedule::TakeNewDate(const std::string& key, const std::string& fix_date) {
  // Dates are compared as text, so any change counts as new, even to an earlier date.
  if (_store.GetString(key, "-1") == fix_date) return false;
  _store.SetString(key, fix_date);
  return true;
}

}  // namespace dalomi
