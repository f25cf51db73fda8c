/*
 * Adds the bone's turn since the set-up pose to the part's rest angle, at creation and at each
 * late update.
 */
#include "engine/skeleton/turns_with_bone.h"

namespace dalomi {

void TurnsWithBone::Configure(const Data& properties) {
  _figurePath = properties["figure"].As<std::string>();
  _bone = properties["bone"].As<std::string>();
}

void TurnsWithBone::OnCreate() {
  _restAngle = Owner()->angle;
  _skeleton = Owner()->Parent()->Child(_figurePath)->Get<Skeleton>();
  Follow();
}

void TurnsWithBone::Follow() {
  if (!_skeleton) return;
  const float angle = _skeleton->Bone(_bone).angle;
  const SkeletonData& data = _skeleton->GetData();
  const auto index = std::ranges::find(data.bones, _bone, &SkeletonData::Bone::name) - data.bones.begin();
  // A rest angle of 10 with a bone set up at 30 and now at 45 gives 25.
  Owner()->angle = _restAngle + angle - data.setupPose.bones[index].angle;
}

}  // namespace dalomi
