#pragma once

#include "engine/scene/behaviour.h"
#include "engine/skeleton/skeleton.h"

namespace dalomi {

// A part of a figure drawn apart from its skeleton, so that it can show while the skeleton is hidden: it turns from
// its own angle as far as a bone of that skeleton has turned from the set-up pose. `figure` is the path from the
// part's parent to the figure, `bone` the bone's name.
class TurnsWithBone : public Behaviour {
 public:
  void Configure(const Data& properties) override;

 protected:
  void OnCreate() override;
  void OnLateUpdate() override { Follow(); }

 private:
  void Follow();

  std::string _figurePath;
  std::string _bone;
  Handle<Skeleton> _skeleton;
  float _restAngle = 0;
};

}  // namespace dalomi
