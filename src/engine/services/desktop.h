#pragma once

#include <cstdint>
#include <string>

namespace dalomi {

// Shows a web address, or a file given by its absolute path, in the user's browser. It is handed over as one argument
// and never meets a command line. The caller vouches for it.
void ShowInBrowser(const std::string& target);

// The English name of the user's language in lower case, such as "korean".
std::string SystemLanguage();

int64_t UnixMilliseconds();

}  // namespace dalomi
