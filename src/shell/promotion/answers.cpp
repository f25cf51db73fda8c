/*
 * Turns the JSON text of the two menus' service answers into an Answer, or into nothing when
 * reading it throws. TryToRead parses the text and runs one of the two readers, which take their
 * values through Record; its accessors throw on a missing key or an unfit value, and a single
 * catch then drops the whole answer. Both readers fill in the time and the status first, let Judge
 * set the verdict and return early unless it is Open. The prompts come last, and only for a first
 * visit.
 */
#include "shell/promotion/answers.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "shell/whole_number.h"

namespace dalomi {
namespace {

// As much as an alert can show with its button still on the screen. Laying out all that an answer may hold would
// stop the game for hours.
std::string CutToFit(std::string text) {
  constexpr size_t kMostBytes = 300;
  constexpr int kMostLines = 5;
  size_t end = 0;
  // The count starts at 1 for the first line, so the fifth line break makes it 6 and ends the loop
  // on that break. "a\nb\nc\nd\ne\nf" stops at index 9 and keeps the five lines from a to e.
  for (int lines = 1; end < std::min(text.size(), kMostBytes); ++end) {
    if (text[end] == '\n' && ++lines > kMostLines) break;
  }
  // In UTF-8 the bytes after the first of a letter have the form 10xxxxxx. If the cut falls inside
  // a letter, it moves back to that letter's first byte: a three-byte letter at 299 to 301 is
  // dropped whole and 299 bytes stay. For a text that fits, text[end] is the closing null, and
  // nothing moves. The JSON parser accepts only valid UTF-8, so a first byte is found before the
  // start is passed.
  const auto continues_letter = [](char byte) { return (byte & 0xC0) == 0x80; };
  while (continues_letter(text[end])) --end;
  return text.erase(end);
}

// A JSON object whose keys are all required.
class Record {
 public:
  explicit Record(const nlohmann::json& object) : _object(object) {}

  // A key set to null counts as absent. The other accessors throw for an absent key, so an
  // optional one has to be asked for here first.
  bool Has(const char* key) const { return _object.contains(key) && !_object.at(key).is_null(); }
  Record Part(const char* key) const { return Record(_object.at(key)); }
  std::string Text(const char* key) const { return _object.at(key).get<std::string>(); }
  std::string ShownText(const char* key) const { return CutToFit(Text(key)); }

  // Takes a value that may come as text or as a bare number: both "7" and 7 give the text 7. Text
  // does not go through dump(), which would put quotes around it.
  std::string ScalarAsText(const char* key) const {
    const auto& value = _object.at(key);
    if (value.is_structured()) Reject(key);
    return value.is_string() ? Text(key) : value.dump();
  }

  template <class Integer = int>
  Integer Number(const char* key) const {
    // The range is checked as a double before the conversion, since converting a floating-point
    // value that does not fit is undefined. An int has 31 digits, so 2147483647 passes, while
    // 2147483648 and -2147483648 are both rejected. A fraction is cut off: 2.9 is read as 2.
    const auto& value = _object.at(key);
    if (!value.is_number() || std::abs(value.get<double>()) >= std::ldexp(1, std::numeric_limits<Integer>::digits)) {
      Reject(key);
    }
    return value.get<Integer>();
  }

  // Accepts 60000 and "60000" alike. Text that is not a whole number is rejected like any other
  // bad value.
  std::int64_t NumberOrItsText(const char* key) const {
    if (!_object.at(key).is_string()) return Number<std::int64_t>(key);
    const auto number = ParseWholeNumber<std::int64_t>(Text(key));
    if (!number) Reject(key);
    return *number;
  }

  // Group is the struct around the enum, as Ads is for Ads::Kind. The number is cast as it stands,
  // so the enumerators must keep the values that the service sends.
  template <class Group>
  typename Group::Kind KindOf(const char* key) const {
    return static_cast<typename Group::Kind>(Number(key));
  }

  // Checks that each item is an object before wrapping it. An empty array gives an empty list, but
  // a missing key throws.
  std::vector<Record> List(const char* key) const {
    const auto& list = _object.at(key);
    if (!list.is_array()) Reject(key);
    std::vector<Record> records;
    for (const auto& item : list) {
      if (!item.is_object()) Reject(key);
      records.emplace_back(item);
    }
    return records;
  }

 private:
  [[noreturn]] static void Reject(const char* key) { throw std::runtime_error(fmt::format("bad value for '{}'", key)); }

  // Not owned: a Record, and each one made from it by Part or List, is valid only while the parsed
  // document lives.
  const nlohmann::json& _object;
};

// A pause outranks an update, so a paused service with a newer version still gives Maintenance.
// The app's own version counts as current: with version 12 running, 12 gives Open and 13 gives
// UpdateNeeded.
Verdict Judge(const Status_Info& status, const Asker& asker) {
  if (status.active_kind == Active::Kind::Pause) return Verdict::Maintenance;
  return status.version_code > asker.versionCode ? Verdict::UpdateNeeded : Verdict::Open;
}

Ads::Kind AllowedAds(bool banner, bool interstitial) {
  if (banner) return interstitial ? Ads::Kind::All : Ads::Kind::Banner;
  return interstitial ? Ads::Kind::Interstitial : Ads::Kind::NO;
}

void ReadPackagePrompts(const Record& root, const Asker& asker, Answer& answer) {
  for (const Record& event : root.List("event_info")) {
    answer.events.push_back({.tbl_key = event.Text("tbl_key"),
                             .event_name = event.Text("event_name"),
                             .interval = event.NumberOrItsText("interval"),
                             .event_link = event.Text("event_link"),
                             .img_url = event.Text("img_url"),
                             .btn_text = event.ShownText("btn_text"),
                             .fix_date = event.ScalarAsText("fix_date")});
  }
  for (const Record& popup : root.List("popup_list")) {
    const std::string package = popup.Has("package") ? popup.Text("package") : "";
    // Popups without a package and those for the running app are skipped before their other keys
    // are read, so a gap in such an entry does not spoil the answer.
    if (package.empty() || package == asker.applicationId) continue;
    answer.popups.push_back({.kind = Popup::Kind::APP,
                             .packageName = package,
                             .action = package,
                             .url = popup.Text("img_url"),
                             .img = popup.Text("img"),
                             .text = popup.ShownText("img_text"),
                             .view_order = popup.Number("view_order"),
                             .fix_date = popup.ScalarAsText("fix_date")});
  }
  answer.popupPeriod = root.Number("popup_period");
  answer.reviewPeriod = root.Number("review_period");
}

Answer ReadPackage(const Record& root, const Asker& asker) {
  // Milliseconds since 1970 are far beyond the range of an int, hence the wider type.
  Answer answer{.time = root.Number<std::int64_t>("time")};
  const Record status = root.Part("status_info");
  // Only the number 1 switches an ad type on, and any language but "korean" counts as English.
  answer.status = {
      .ads_kind = AllowedAds(status.Number("use_banner") == 1, status.Number("use_interstitial") == 1),
      .language_kind = status.Text("language") == "korean" ? Language::Kind::Korean : Language::Kind::English,
      .version_code = status.Number("version_code"),
      .active_kind = status.KindOf<Active>("active")};
  answer.verdict = Judge(answer.status, asker);
  // The keys below are not required of an answer that closes the menu.
  if (answer.verdict != Verdict::Open) return answer;

  const Record video = root.Part("youtube_info");
  answer.youtube = {.key = video.Text("link"), .kind = Youtube::Kind::VIDEO, .thumb_url = video.Text("img")};
  const Record more = root.Part("more_info");
  const std::string package = more.Text("package");
  answer.more = {.kind = MoreApps::Kind::APP, .action = package, .icon = more.Text("icon"), .packageName = package};
  if (asker.isFirstVisit) ReadPackagePrompts(root, asker, answer);
  return answer;
}

More_Info ReadLiteMore(const Record& more) {
  return {.kind = more.KindOf<MoreApps>("kind"), .action = more.Text("action"), .icon = more.Text("icon")};
}

std::vector<Popup_Info> ReadLitePopups(const std::vector<Record>& list, const Asker& asker) {
  std::vector<Popup_Info> popups;
  for (const Record& popup : list) {
    // The picture is chosen by language here, so only the key for the asker's language has to be
    // present.
    popups.push_back({.kind = popup.KindOf<Popup>("kind"),
                      .action = popup.Text("pack"),
                      .url = popup.Text("img_url"),
                      .img = popup.Text(asker.isKorean ? "img_kor" : "img_eng")});
  }
  return popups;
}

Answer ReadLite(const Record& root, const Asker& asker) {
  Answer answer{.time = root.Number("time")};
  const Record status = root.Part("status_info");
  answer.status = {.ads_kind = status.KindOf<Ads>("ads"),
                   .language_kind = status.KindOf<Language>("language"),
                   .version_code = status.Number("version_code"),
                   .update_msg_kor = status.ShownText("update_msg_kor"),
                   .update_msg_eng = status.ShownText("update_msg_eng"),
                   .active_kind = status.KindOf<Active>("active"),
                   .pause_msg_kor = status.ShownText("pause_msg_kor"),
                   .pause_msg_eng = status.ShownText("pause_msg_eng")};
  answer.verdict = Judge(answer.status, asker);
  if (answer.verdict != Verdict::Open) return answer;

  const Record video = root.Part("youtube_info");
  answer.youtube = {.key = video.Text("youtube_key"),
                    .kind = video.KindOf<Youtube>("youtube_kind"),
                    .thumb_url = video.Text("youtube_thumb")};
  answer.more = ReadLiteMore(root.Part("more_default"));
  for (const Record& more : root.List("more_list")) {
    // Only the candidates carry a package name of their own; more_default is read without one.
    answer.moreCandidates.emplace_back(ReadLiteMore(more)).packageName = more.Text("package");
  }
  if (!asker.isFirstVisit) return answer;

  answer.popupPeriod = root.Number("popup_period");
  answer.popups = ReadLitePopups(root.List("popup_must_list"), asker);
  answer.sparePopups = ReadLitePopups(root.List("popup_last_list"), asker);
  answer.reviewPeriod = root.Number("review_period");
  return answer;
}

std::optional<Answer> TryToRead(Answer (*read)(const Record&, const Asker&), std::string_view text,
                                const Asker& asker) {
  Log::Debug("{}", text);
  try {
    // The parsed document is a temporary that lives until this statement ends, which covers the
    // whole read. The Answer holds copies and no Record, so it can outlive the document.
    return read(Record(nlohmann::json::parse(text)), asker);
  } catch (const std::exception& error) {
    Log::Warning("The service's answer cannot be used: {}", error.what());
    return std::nullopt;
  }
}

}  // namespace

std::optional<Answer> ReadPackageAnswer(std::string_view text, const Asker& asker) {
  return TryToRead(ReadPackage, text, asker);
}

std::optional<Answer> ReadLiteAnswer(std::string_view text, const Asker& asker) {
  return TryToRead(ReadLite, text, asker);
}

}  // namespace dalomi
