#pragma once

#include <memory>
#include <vector>

#include "baker/language/value.h"

namespace dalomi::baker {

// The names that an expression can see. Scopes are cheap to copy and never change; inner names hide outer ones.
class Scope {
 public:
  Scope With(std::string name, Value value) const;
  // Adds every key of a map.
  Scope With(const Value& names) const;
  const Value* Find(std::string_view name) const;

  // One scope for each round of a `for`, with `index` set. `loop` is a list of maps, or a map of sequences that
  // step together.
  std::vector<Scope> Rounds(const Value& loop) const;

 private:
  struct Binding {
    std::string name;
    Value value;
    std::shared_ptr<const Binding> outer;
  };

  std::shared_ptr<const Binding> _innermost;
};

}  // namespace dalomi::baker
