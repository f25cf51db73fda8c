#pragma once

#include "engine/scene/behaviour.h"

namespace dalomi {

// Keeps its object as far from the left or right edge of the screen as it is at 16:9. The shell's scenes are not
// stretched, so a wider or narrower screen shows more or less of them.
class EdgeAnchor : public Behaviour {
 public:
  // Reads `side`.
  void Configure(const Data& properties) override;

 protected:
  void OnLateUpdate() override;

 private:
  enum class Side { Left, Right };

  Side _side = Side::Left;
  float _designX = 0;
};

// Gives its object's text, or else its image, one of two values by the language.
class ByLanguage : public Behaviour {
 public:
  // Reads `ko` and `en`.
  void Configure(const Data& properties) override;

 protected:
  void OnStart() override;

 private:
  std::string _korean;
  std::string _english;
};

}  // namespace dalomi
