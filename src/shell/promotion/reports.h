#pragma once

#include <string>

namespace dalomi {

// The package menu tells the service what it showed and what was opened, and waits for no answer.
enum class LogType { Show, Click };
enum class LogKind { Home, Youtube, More, Popup };

void set_log(LogType type, LogKind kind, const std::string& packageName);
void set_event_log(const std::string& eventName, LogType type);

}  // namespace dalomi
