/*
 * Formats a line at most once, prints it to stderr through spdlog if its level reaches the
 * threshold, then hands it to the listeners in the order they registered. The level helpers and
 * Missing all end in Write, which reads the state they share: the threshold and the list of
 * listeners. Neither is locked, and the logger is spdlog's single-threaded kind, so all logging
 * belongs on one thread.
 */
#include "engine/base/log.h"

#include <cxxabi.h>
#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

#include <cstdlib>
#include <memory>
#include <vector>

namespace dalomi {

std::string TypeName(const std::type_info& type) {
  // The demangler allocates with malloc, hence free as the deleter. It returns null on failure,
  // and the raw name then serves.
  const std::unique_ptr<char, decltype(&std::free)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
  std::string name = demangled ? demangled.get() : type.name();
  constexpr std::string_view kNamespace = "dalomi::";
  return name.starts_with(kNamespace) ? name.substr(kNamespace.size()) : name;
}

namespace Log {
namespace {

Level printedFrom = Level::Warning;
std::vector<const Listener::Callback*> listeners;

void Print(Level level, const std::string& line) {
  static const auto logger = [] {
    auto made = spdlog::stderr_logger_st("game");
    made->set_pattern("%l: %v");
    // spdlog's default level would drop debug lines; the filtering is left to Write.
    made->set_level(spdlog::level::debug);
    return made;
  }();
  switch (level) {
    case Level::Debug:
      return logger->debug(line);
    case Level::Info:
      return logger->info(line);
    case Level::Missing:
      return logger->info("missing " + line);
    case Level::Warning:
      return logger->warn(line);
    case Level::Error:
      return logger->error(line);
  }
}

}  // namespace

void PrintFrom(Level level) { printedFrom = level; }

void Write(Level level, fmt::string_view format, fmt::format_args arguments) {
  // Spares the formatting when nobody would get the line.
  if (level < printedFrom && listeners.empty()) return;
  const std::string line = fmt::vformat(format, arguments);
  if (level >= printedFrom) Print(level, line);
  for (const auto* listener : listeners) (*listener)(level, line);
}

void Missing(std::string_view kind, std::string_view name) {
  Write(Level::Missing, "{} {}", fmt::make_format_args(kind, name));
}

Listener::Listener(Callback callback) : _callback(std::move(callback)) { listeners.push_back(&_callback); }

// The callback's address is the key, so a listener must stay where it was built.
Listener::~Listener() { std::erase(listeners, &_callback); }

}  // namespace Log
}  // namespace dalomi
