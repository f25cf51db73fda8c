#pragma once

#include "baker/common/files.h"
#include "baker/language/value.h"

namespace dalomi::baker {

// A YAML file as it is written. Quoted scalars are text; plain ones may be numbers or booleans. Keys may repeat.
Value LoadYaml(const Path& file);

// Throws unless `map` is a map, or empty, and reports its keys that are not `known`.
void CheckKeys(const Value& map, std::initializer_list<std::string_view> known, ErrorList& errors);

}  // namespace dalomi::baker
