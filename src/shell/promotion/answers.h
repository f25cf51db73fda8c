#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "core/app/promotion_records.h"

namespace dalomi {

enum class Verdict { Open, Maintenance, UpdateNeeded };

// One answer of the cross-promotion service, read whole before anything acts on it. Unless the verdict is Open only
// the time and the status are read, and the prompts are read only on the first menu visit of a run.
struct Answer {
  Verdict verdict = Verdict::Open;
  // The service's clock: milliseconds for the package menu, seconds for the single-dish menu.
  std::int64_t time = 0;
  Status_Info status;
  Youtube_Info youtube;
  More_Info more;
  std::vector<More_Info> moreCandidates;

  int popupPeriod = 0;
  int reviewPeriod = 0;
  std::vector<Event_Info> events;
  std::vector<Popup_Info> popups;
  // Drawn from at random when none of `popups` will do.
  std::vector<Popup_Info> sparePopups;
};

struct Asker {
  std::string applicationId;
  int versionCode = 0;
  bool isKorean = false;
  bool isFirstVisit = false;
};

// These give nothing, and a warning in the log, for text that is not JSON, lacks a key or has a wrong type.
std::optional<Answer> ReadPackageAnswer(std::string_view text, const Asker& asker);
std::optional<Answer> ReadLiteAnswer(std::string_view text, const Asker& asker);

}  // namespace dalomi
