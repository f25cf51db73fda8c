#include "engine/services/desktop.h"

#include <spawn.h>
#include <spdlog/spdlog.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <map>
#include <thread>

#include "engine/services/http.h"

namespace dalomi {
namespace {

bool Launch(std::string target) {
  std::string opener = "xdg-open";
  char* arguments[] = {opener.data(), target.data(), nullptr};
  pid_t child = 0;
  if (const int error = posix_spawnp(&child, opener.c_str(), nullptr, nullptr, arguments, environ)) {
    spdlog::warn("Cannot show {}: {}: {}", target, opener, std::strerror(error));
    return false;
  }
  // The opener may live as long as the browser does.
  std::thread([child] { waitpid(child, nullptr, 0); }).detach();
  return true;
}

std::string LanguageCode() {
  for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* locale = std::getenv(variable);
    if (locale && *locale) return {locale, std::strcspn(locale, "_.@:")};
  }
  return "C";
}

}  // namespace

bool OpenInBrowser(const std::string& address) {
  if (IsWebAddress(address)) return Launch(address);
  spdlog::warn("Not opened, because it is no http or https address: {}", address);
  return false;
}

bool OpenFileInBrowser(const std::filesystem::path& page) { return Launch(std::filesystem::absolute(page)); }

std::string SystemLanguage() {
  static const std::map<std::string, std::string> kNames = {
      {"C", "english"},  {"POSIX", "english"}, {"ar", "arabic"},    {"cs", "czech"},      {"da", "danish"},
      {"de", "german"},  {"el", "greek"},      {"en", "english"},   {"es", "spanish"},    {"fi", "finnish"},
      {"fr", "french"},  {"he", "hebrew"},     {"hi", "hindi"},     {"hu", "hungarian"},  {"id", "indonesian"},
      {"it", "italian"}, {"ja", "japanese"},   {"ko", "korean"},    {"nb", "norwegian"},  {"nl", "dutch"},
      {"pl", "polish"},  {"pt", "portuguese"}, {"ro", "romanian"},  {"ru", "russian"},    {"sv", "swedish"},
      {"th", "thai"},    {"tr", "turkish"},    {"uk", "ukrainian"}, {"vi", "vietnamese"}, {"zh", "chinese"}};
  const auto found = kNames.find(LanguageCode());
  return found == kNames.end() ? "unknown" : found->second;
}

int64_t UnixMilliseconds() {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  return std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
}

}  // namespace dalomi
