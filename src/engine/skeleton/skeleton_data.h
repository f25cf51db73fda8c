#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/graphics/atlas.h"
#include "engine/tween/easing.h"

namespace dalomi {

struct BonePose {
  Vec2 position{0, 0};
  float angle = 0;
  Vec2 scale{1, 1};
};

struct SlotPose {
  Sprite picture;
  Color color = kWhite;
};

struct Pose {
  std::vector<BonePose> bones;
  std::vector<SlotPose> slots;
};

// What all copies of one skeleton share: its bones, slots, set-up pose and animations.
struct SkeletonData {
  struct Bone {
    std::string name;
    int parent = -1;
  };
  struct Slot {
    std::string name;
    int bone = 0;
    Affine toBone;
  };
  // The keys of one property of one bone or slot.
  struct Channel {
    enum class Kind { Move, Turn, Scale, Picture, Colour, Alpha };
    struct Key {
      float time = 0;
      // As many of the four numbers as the property has.
      Color value;
      Sprite picture;
    };

    Color ValueAt(float time) const;
    const Key& KeyBefore(float time) const;

    Kind kind = Kind::Move;
    int target = 0;
    // Empty if values jump from key to key.
    std::optional<Easing> easing = InOutSine;
    std::vector<Key> keys;
  };
  struct Animation {
    std::string name;
    float length = 0;
    std::vector<Channel> channels;
  };

  SkeletonData(std::string skeleton_name, const Data& baked);
  static std::shared_ptr<const SkeletonData> Load(const std::string& name);
  // Lets go of what the scene read, apart from what is still shown.
  static void ForgetScene();
  // Sets the properties that the animation keys, and leaves the others.
  void Apply(const Animation& animation, float time, Pose& pose) const;

  std::string name;
  std::vector<Bone> bones;
  std::vector<Slot> slots;
  Pose setupPose;
  std::map<std::string, Animation, std::less<>> animations;
};

}  // namespace dalomi
