#pragma once

#include "baker/language/json.h"

namespace dalomi::baker {

// Readers of the fields that objects, bones and slots have in common.
Value TextField(const Value& map, std::string_view key, const std::string& fallback = {});
double NumberField(const Value& map, std::string_view key, double fallback);
const std::vector<Value>& ListField(const Value& map, std::string_view key);

std::vector<double> ReadPoint(const Value& value);
// A point, or one number for both axes.
std::vector<double> ReadScale(const Value& value);
std::vector<double> ReadColour(const Value& value);

// Sets `at`, `angle` and `scale` of `baked`, with their defaults.
void CopyPlacement(const Value& written, Value& baked);

}  // namespace dalomi::baker
