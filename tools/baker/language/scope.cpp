/*
 * Keeps names in a chain of constant bindings: adding a name makes a new head that shares the rest
 * with the old scope, which stays as it was. Lookups walk from the newest binding outwards, so a
 * later name hides an earlier one. Loops build on this by adding names to the scope they start
 * from, once per round.
 */
#include "baker/language/scope.h"

#include <fmt/core.h>

namespace dalomi::baker {

Scope Scope::With(std::string name, Value value) const {
  Scope inner;
  inner._innermost = std::make_shared<const Binding>(Binding{std::move(name), std::move(value), _innermost});
  return inner;
}

Scope Scope::With(const Value& names) const {
  if (!names.IsMap() && !names.IsNull()) throw ContentError(names.source, "expected a map of names to values");
  Scope inner = *this;
  for (size_t i = 0; i < names.keys.size(); ++i) inner = inner.With(names.keys[i], names.items[i]);
  return inner;
}

const Value* Scope::Find(std::string_view name) const {
  for (const Binding* binding = _innermost.get(); binding; binding = binding->outer.get()) {
    if (binding->name == name) return &binding->value;
  }
  return nullptr;
}

std::vector<Scope> Scope::Rounds(const Value& loop) const {
  std::vector<Scope> rounds;
  // Reads the size before the push, so `index` counts from 0.
  const auto nextRound = [&] { return With("index", Value::Number(static_cast<double>(rounds.size()))); };
  if (loop.IsList()) {
    // The row's names go on after `index`, so a row with its own `index` hides the counter.
    for (const Value& row : loop.items) rounds.push_back(nextRound().With(row));
    return rounds;
  }
  if (loop.keys.empty()) throw ContentError(loop.source, "'for' needs names and their values");
  for (size_t column = 0; column < loop.keys.size(); ++column) {
    // The first name sets the number of rounds. With x: 1..3 there are three, and a second name
    // with two values is an error.
    const std::vector<Value> values = Sequence(loop.items[column]);
    while (column == 0 && rounds.size() < values.size()) rounds.push_back(nextRound());
    if (values.size() != rounds.size()) {
      throw ContentError(loop.source, fmt::format("'{}' has {} values, but '{}' has {}", loop.keys[column],
                                                  values.size(), loop.keys[0], rounds.size()));
    }
    for (size_t i = 0; i < values.size(); ++i) rounds[i] = rounds[i].With(loop.keys[column], values[i]);
  }
  return rounds;
}

}  // namespace dalomi::baker
