/*
 * Keeps the functions that expressions can call in a table, with the number of arguments each
 * accepts. CallFunction checks that number before the call, so the functions index their arguments
 * without a check. Colours travel as text: they are parsed on the way in and written as hex on the
 * way out.
 */
#include "baker/language/functions.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

#include "baker/language/colour.h"
#include "baker/language/random.h"

namespace dalomi::baker {
namespace {

using Arguments = const std::vector<Value>&;

// Expressions give angles in degrees, while sin and cos of the library take radians.
constexpr double kDegree = std::numbers::pi / 180;
constexpr size_t kAnyNumber = 1000;

// The lambdas in the table capture nothing, which lets them become plain function pointers.
struct Function {
  size_t fewest;
  size_t most;
  Value (*call)(Arguments);
};

Colour ToColour(const Value& value) {
  if (const auto colour = Colour::Parse(value.ToText())) return *colour;
  throw ContentError(value.source, "expected a colour, not '" + value.ToText() + "'");
}

// The alpha of `from` is kept. An amount above 1 overshoots `to`, and ToText then clamps the
// channels.
Value Mix(const Value& from, const Colour& to, const Value& amount) {
  return Value::Text(ToColour(from).MixedWith(to, amount.ToNumber()).ToText());
}

// Wraps round at both ends.
Value Pick(Arguments a) {
  // The choices are either one list or all arguments after the index.
  const auto choices = a.size() == 2 && a[1].IsList() ? a[1].items : std::vector(a.begin() + 1, a.end());
  const long count = std::ssize(choices);
  if (count == 0) throw ContentError(a[0].source, "nothing to pick from");
  // The remainder of a negative number is negative, so the count is added and the remainder taken
  // again. Of three choices, index -1 gives -1 + 3 = 2, the last, and index 4 gives 1.
  return choices[(static_cast<long>(std::floor(a[0].ToNumber())) % count + count) % count];
}

// `min` and `max` compare by number but return the winning argument itself, with its kind and
// source. `sqrt` takes a negative number as 0.
const std::map<std::string, Function> kFunctions = {
    {"sin", {1, 1, [](Arguments a) { return Value::Number(std::sin(a[0].ToNumber() * kDegree)); }}},
    {"cos", {1, 1, [](Arguments a) { return Value::Number(std::cos(a[0].ToNumber() * kDegree)); }}},
    {"abs", {1, 1, [](Arguments a) { return Value::Number(std::abs(a[0].ToNumber())); }}},
    {"floor", {1, 1, [](Arguments a) { return Value::Number(std::floor(a[0].ToNumber())); }}},
    {"round", {1, 1, [](Arguments a) { return Value::Number(std::round(a[0].ToNumber())); }}},
    {"sqrt", {1, 1, [](Arguments a) { return Value::Number(std::sqrt(std::max(0.0, a[0].ToNumber()))); }}},
    {"min", {1, kAnyNumber, [](Arguments a) { return std::ranges::min(a, {}, &Value::ToNumber); }}},
    {"max", {1, kAnyNumber, [](Arguments a) { return std::ranges::max(a, {}, &Value::ToNumber); }}},
    {"random",
     {3, 3,
      [](Arguments a) { return Value::Number(Random(a[0].ToText()).Between(a[1].ToNumber(), a[2].ToNumber())); }}},
    {"pick", {2, kAnyNumber, Pick}},
    {"darker", {2, 2, [](Arguments a) { return Value::Text(ToColour(a[0]).Darker(a[1].ToNumber()).ToText()); }}},
    {"lighter", {2, 2, [](Arguments a) { return Mix(a[0], kWhite, a[1]); }}},
    {"mix", {3, 3, [](Arguments a) { return Mix(a[0], ToColour(a[1]), a[2]); }}},
};

}  // namespace

Value CallFunction(const std::string& name, const std::vector<Value>& arguments, const Source& source) {
  const auto found = kFunctions.find(name);
  if (found == kFunctions.end()) throw ContentError(source, "unknown function '" + name + "'");
  const Function& function = found->second;
  if (arguments.size() < function.fewest || arguments.size() > function.most) {
    throw ContentError(source, "wrong number of arguments for '" + name + "'");
  }
  return function.call(arguments);
}

}  // namespace dalomi::baker
