#pragma once

#include "baker/language/value.h"

namespace dalomi::baker {

// Calls one of the functions that expressions know.
Value CallFunction(const std::string& name, const std::vector<Value>& arguments, const Source& source);

}  // namespace dalomi::baker
