/*
 * Deals with the user's desktop: starts the browser opener as a child process, derives the
 * language from the environment, and reads the wall clock.
 */
#include "engine/services/desktop.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <map>
#include <thread>

#include "engine/base/log.h"

namespace dalomi {
namespace {

std::string LanguageCode() {
  for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* locale = std::getenv(variable);
    // The first variable that is set and not empty wins, cut at its first separator: "pt_BR.UTF-8"
    // gives "pt", "de:en" gives "de" and "C.UTF-8" gives "C".
    if (locale && *locale) return {locale, std::strcspn(locale, "_.@:")};
  }
  return "C";
}

}  // namespace

void ShowInBrowser(const std::string& target) {
  // The argument list takes pointers to writable characters, so both strings are local copies.
  std::string argument = target;
  std::string opener = "xdg-open";
  char* arguments[] = {opener.data(), argument.data(), nullptr};
  pid_t child = 0;
  // The error number is the return value; errno is not used for it.
  if (const int error = posix_spawnp(&child, opener.c_str(), nullptr, nullptr, arguments, environ)) {
    Log::Warning("Cannot show {}: {}: {}", target, opener, std::strerror(error));
    return;
  }
  // The opener may live as long as the browser does.
  std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

std::string SystemLanguage() {
  static const std::map<std::string, std::string> kNames = {
      {"C", "english"},  {"POSIX", "english"}, {"ar", "arabic"},    {"cs", "czech"},      {"da", "danish"},
      {"de", "german"},  {"el", "greek"},      {"en", "english"},   {"es", "spanish"},    {"fi", "finnish"},
      {"fr", "french"},  {"he", "hebrew"},     {"hi", "hindi"},     {"hu", "hungarian"},  {"id", "indonesian"},
      {"it", "italian"}, {"ja", "japanese"},   {"ko", "korean"},    {"nb", "norwegian"},  {"nl", "dutch"},
      {"pl", "polish"},  {"pt", "portuguese"}, {"ro", "romanian"},  {"ru", "russian"},    {"sv", "swedish"},
      {"th", "thai"},    {"tr", "turkish"},    {"uk", "ukrainian"}, {"vi", "vietnamese"}, {"zh", "chinese"}};
  const auto found = kNames.find(LanguageCode());
  // A language outside the table gives "unknown", but no setting at all gives "english", by way of
  // "C".
  return found == kNames.end() ? "unknown" : found->second;
}

int64_t UnixMilliseconds() {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  return std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
}

}  // namespace dalomi
