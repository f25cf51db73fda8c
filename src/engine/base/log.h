#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>
#include <string_view>
#include <typeinfo>

namespace dalomi {

// A class's name without its namespace.
std::string TypeName(const std::type_info& type);

namespace Log {

enum class Level { Debug, Info, Missing, Warning, Error };

// Lines below this level are not printed. By default that is Warning.
void PrintFrom(Level level);
void Write(Level level, fmt::string_view format, fmt::format_args arguments);

template <class... Args>
void Debug(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Debug, format, fmt::make_format_args(args...));
}
template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Info, format, fmt::make_format_args(args...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Warning, format, fmt::make_format_args(args...));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Error, format, fmt::make_format_args(args...));
}
// Content that was asked for and not found. The line is "<kind> <name>".
void Missing(std::string_view kind, std::string_view name);

// Hears every line, printed or not, for as long as it lives.
class Listener {
 public:
  using Callback = std::function<void(Level, std::string_view)>;

  explicit Listener(Callback callback);
  Listener(const Listener&) = delete;
  ~Listener();

 private:
  Callback _callback;
};

}  // namespace Log

// Runs a callback of the game. If it throws, that is logged as an error in `owner` and everything else goes on.
template <class Callback>
void Guarded(const std::type_info& owner, Callback&& callback) {
  try {
    callback();
  } catch (const std::exception& error) {
    Log::Error("{}: {}", TypeName(owner), error.what());
  }
}

}  // namespace dalomi
