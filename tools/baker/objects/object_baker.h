#pragma once

#include "baker/common/context.h"
#include "baker/objects/catalogue.h"

namespace dalomi::baker {

// Turns the objects of templates and scenes into the form that the game reads: every key present, shorthands spelled
// out as components, and every name checked.
class ObjectBaker {
 public:
  ObjectBaker(const Catalogue& catalogue, BakeContext& context) : _catalogue(catalogue), _context(context) {}

  Value Bake(const Value& object, const std::string& defaultName) const;

 private:
  Value Components(const Value& object) const;
  void CheckNames(const Value& component) const;

  const Catalogue& _catalogue;
  BakeContext& _context;
};

}  // namespace dalomi::baker
