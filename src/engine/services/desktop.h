#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace dalomi {

// Shows an http or https address in the user's browser, and refuses any other. The address is handed over as one
// argument and never meets a command line.
bool OpenInBrowser(const std::string& address);
// The same for a page that came with the game.
bool OpenFileInBrowser(const std::filesystem::path& page);

// The English name of the user's language in lower case, such as "korean".
std::string SystemLanguage();

int64_t UnixMilliseconds();

}  // namespace dalomi
