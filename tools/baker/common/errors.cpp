/*
 * Turns faults into text and gathers them under a mutex, so that threads can share one list. `Add`
 * and `Guard` both end in `Record`.
 */
#include "baker/common/errors.h"

namespace dalomi::baker {

std::string Source::ToString() const { return line > 0 ? file + ":" + std::to_string(line) : file; }

ContentError::ContentError(const Source& source, const std::string& message)
    : std::runtime_error(source.ToString() + ": " + message) {}

void ErrorList::Add(const Source& source, const std::string& message) { Record(ContentError(source, message).what()); }

bool ErrorList::Guard(const std::function<void()>& work) {
  try {
    work();
    // Anything thrown that does not derive from std::exception passes through.
    return true;
  } catch (const std::exception& error) {
    Record(error.what());
    return false;
  }
}

size_t ErrorList::Count() const {
  const std::lock_guard lock(_mutex);
  return _count;
}

std::vector<std::string> ErrorList::Messages() const {
  const std::lock_guard lock(_mutex);
  return {_messages.begin(), _messages.end()};
}

void ErrorList::Record(std::string message) {
  const std::lock_guard lock(_mutex);
  // The set drops a repeated message, but the count still rises. A step that meets a known fault
  // again is thus still seen to fail.
  _messages.insert(std::move(message));
  ++_count;
}

}  // namespace dalomi::baker
