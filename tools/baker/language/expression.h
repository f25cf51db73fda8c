#pragma once

#include "baker/language/scope.h"

namespace dalomi::baker {

Value Evaluate(std::string_view expression, const Scope& scope, const Source& source);

// Fills in every ${...}. Text that is exactly one of them gives that value, whatever its kind.
Value Interpolate(std::string_view text, const Scope& scope, const Source& source);

// A condition may be written with or without the ${...} round it.
bool Holds(std::string_view condition, const Scope& scope, const Source& source);

}  // namespace dalomi::baker
