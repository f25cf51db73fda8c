/*
 * Reads baked skeletons from JSON, shares them by name and writes animation values into poses. The
 * constructor fills bones, slots, set-up pose and animations; Apply then samples the channels of
 * one animation at a given time and sets their targets. Load looks in `loaded` first, which does
 * not keep anything alive, while keptForScene does so until ForgetScene is called.
 */
#include "engine/skeleton/skeleton_data.h"

#include "engine/base/content.h"

namespace dalomi {
namespace {

std::map<std::string, std::weak_ptr<const SkeletonData>> loaded;
// What this scene has read is kept until the next: its stages bring the cast back again and again, and reading a
// skeleton again took most of a frame.
std::vector<std::shared_ptr<const SkeletonData>> keptForScene;

using Channel = SkeletonData::Channel;
using Kind = Channel::Kind;

BonePose ReadPlacement(const Data& entry) {
  return {entry.Get("at", Vec2{0, 0}), entry.Get("angle", 0.0F), entry.Get("scale", Vec2{1, 1})};
}

Channel ReadChannel(const Data& entry) {
  Channel channel;
  entry.Read("kind", channel.kind,
             {{"move", Kind::Move},
              {"turn", Kind::Turn},
              {"scale", Kind::Scale},
              {"picture", Kind::Picture},
              {"colour", Kind::Colour},
              {"alpha", Kind::Alpha}});
  entry.Read("target", channel.target);
  // "step" has no curve: ValueAt then holds a key's value until the next key.
  entry.Read("ease", channel.easing,
             {{"smooth", InOutSine}, {"linear", Linear}, {"in", InQuad}, {"out", OutQuad}, {"step", std::nullopt}});
  for (const Data& key : entry["keys"].Items()) {
    // Relies on the kind read above: a picture key is a time and a name, the others a time and up
    // to four numbers.
    if (channel.kind == Kind::Picture) {
      channel.keys.push_back({.time = key[0].As<float>(), .picture = LoadSprite(key[1].As<std::string>())});
      continue;
    }
    auto numbers = key.As<std::vector<float>>();
    // Missing numbers become 0, so [0.5, 30] gives the time 0.5 and the value 30, 0, 0, 0.
    numbers.resize(5);
    channel.keys.push_back({numbers[0], {numbers[1], numbers[2], numbers[3], numbers[4]}});
  }
  return channel;
}

}  // namespace

const Channel::Key& Channel::KeyBefore(float time) const {
  // Needs at least one key, in ascending order of time. With keys at 0, 0.5 and 1, the time 0.5
  // finds the key at 0.5; a time before the first key gives the first.
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  return next == keys.begin() ? *next : *(next - 1);
}

Color Channel::ValueAt(float time) const {
  const Key& key = KeyBefore(time);
  // Outside the range of the keys the nearest one's value holds. Past this line a later key
  // exists, and the divisor below is above zero.
  if (!easing || time <= key.time || &key == &keys.back()) return key.value;
  const Key& next = *(&key + 1);
  // With keys at 1 and 3, the time 1.5 gives a share of 0.25 before easing.
  return Lerp(key.value, next.value, Eased(*easing, (time - key.time) / (next.time - key.time)));
}

SkeletonData::SkeletonData(std::string skeleton_name, const Data& baked) : name(std::move(skeleton_name)) {
  for (const Data& entry : baked["bones"].Items()) {
    bones.push_back({entry["name"].As<std::string>(), entry.Get("parent", -1)});
    // `bones` and setupPose.bones grow together, so one index serves both; the slots below work
    // the same way.
    setupPose.bones.push_back(ReadPlacement(entry));
  }
  for (const Data& entry : baked["slots"].Items()) {
    const BonePose place = ReadPlacement(entry);
    slots.push_back({entry["name"].As<std::string>(), entry["bone"].As<int>(),
                     Affine::From(place.position, place.angle, place.scale)});
    setupPose.slots.push_back({LoadSprite(entry.Get<std::string>("picture", "")), entry.Get("colour", kWhite)});
  }
  for (const auto& [animation_name, entry] : baked["animations"].Entries()) {
    Animation& animation = animations[animation_name] = {animation_name, entry["length"].As<float>()};
    for (const Data& channel : entry["timelines"].Items()) {
      // Channels without keys are dropped because KeyBefore and Apply read the first key
      // unchecked.
      if (channel["keys"].Size() > 0) animation.channels.push_back(ReadChannel(channel));
    }
  }
}

std::shared_ptr<const SkeletonData> SkeletonData::Load(const std::string& name) {
  auto data = loaded[name].lock();
  if (!data) {
    loaded[name] = data =
        std::make_shared<SkeletonData>(name, Data::Load(Content::Folder() / "skeletons" / (name + ".json")));
  }
  // Also done for data that was still alive, so that it lasts through this scene; the count
  // prevents duplicates.
  if (std::ranges::count(keptForScene, data) == 0) keptForScene.push_back(data);
  return data;
}

void SkeletonData::ForgetScene() { keptForScene.clear(); }

// Movement, angle and scale start from the set-up pose, not from the present one, so repeated
// calls do not add up: a set-up angle of 10 with a value of 30 gives 40 every time. Whatever no
// channel targets is left alone.
void SkeletonData::Apply(const Animation& animation, float time, Pose& pose) const {
  for (const Channel& channel : animation.channels) {
    const auto target = static_cast<std::size_t>(channel.target);
    const Color value = channel.kind == Kind::Picture ? Color{} : channel.ValueAt(time);
    switch (channel.kind) {
      case Kind::Move:
        pose.bones[target].position = setupPose.bones[target].position + Vec2{value.r, value.g};
        break;
      case Kind::Turn:
        pose.bones[target].angle = setupPose.bones[target].angle + value.r;
        break;
      case Kind::Scale:
        pose.bones[target].scale = setupPose.bones[target].scale * Vec2{value.r, value.g};
        break;
      case Kind::Picture:
        // Before its first key the set-up picture shows, whereas number channels already take
        // their first key's value.
        pose.slots[target].picture =
            time < channel.keys.front().time ? setupPose.slots[target].picture : channel.KeyBefore(time).picture;
        break;
      case Kind::Colour:
        pose.slots[target].color = value;
        break;
      case Kind::Alpha:
        // Changes the opacity alone, so a colour channel later in the list would overwrite it.
        pose.slots[target].color.a = value.r;
        break;
    }
  }
}

}  // namespace dalomi
