#pragma once

#include "baker/objects/catalogue.h"

namespace dalomi::baker {

// Turns one skeleton into the form that the game reads: indices in place of names, and sorted timelines.
class SkeletonBaker {
 public:
  static Value Bake(const Value& skeleton, const Catalogue& catalogue, ErrorList& errors);

 private:
  SkeletonBaker(const Catalogue& catalogue, ErrorList& errors) : _catalogue(catalogue), _errors(errors) {}

  void AddBone(const Value& bone);
  void AddSlot(const Value& slot);
  Value Animation(const Value& animation) const;
  void AddTimelines(const Value& written, double target, double speed, const Value& ease, Value& timelines) const;
  Value Key(const std::string& kind, double time, const Value& written) const;

  const Catalogue& _catalogue;
  ErrorList& _errors;
  std::vector<Value> _bones;
  std::vector<Value> _slots;
};

}  // namespace dalomi::baker
