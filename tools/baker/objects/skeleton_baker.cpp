/*
 * Bakes bones, slots and animations into lists in which references by name have become indexes.
 * Bones are added first, then slots, which look up bones, then animations, which look up both,
 * because a lookup sees just what has been added so far. An animation is first completed from the
 * one it is like, and then its nested maps are flattened into timelines with sorted keys. Speed is
 * worked into the times on the way, so the baked form has no speed of its own.
 */
#include "baker/objects/skeleton_baker.h"

#include <algorithm>

#include "baker/language/yaml.h"
#include "baker/objects/fields.h"

namespace dalomi::baker {
namespace {

const std::set<std::string> kEases = {"smooth", "linear", "in", "out", "step"};
// An animation, its bones, one bone: what lies deeper is a timeline, which is replaced whole.
constexpr int kLevelsAboveTimelines = 3;

// The position in the list is the index that the baked data stores, as a double because Values
// hold numbers that way. The items must have a `name`, which NewName sees to.
std::optional<double> Lookup(const std::vector<Value>& named, const std::string& name) {
  const auto found = std::ranges::find(named, name, [](const Value& one) { return one.Find("name")->text; });
  return found == named.end() ? std::nullopt : std::optional<double>(found - named.begin());
}

double IndexOf(const std::vector<Value>& named, const std::string& kind, const std::string& name,
               const Source& source) {
  if (const auto index = Lookup(named, name)) return *index;
  throw ContentError(source, "unknown " + kind + " '" + name + "'");
}

// Makes names unique within one list, so that an index found by name is unambiguous. A bone and a
// slot may share a name.
Value NewName(const std::vector<Value>& named, const Value& written) {
  const Value name = TextField(written, "name");
  if (name.text.empty()) throw ContentError(name.source, "a name is missing");
  if (Lookup(named, name.text)) throw ContentError(name.source, "'" + name.text + "' is defined twice");
  return name;
}

// Merges maps down to `levels` and replaces what lies deeper. From an animation with 3, the steps
// go through "bones", then "arm", then "move", where 0 is left and the whole timeline is replaced
// instead of mixing its times with the old ones.
void Overlay(Value& base, const Value& over, int levels) {
  if (levels == 0 || !base.IsMap() || !over.IsMap()) {
    base = over;
    return;
  }
  for (size_t i = 0; i < over.keys.size(); ++i) {
    // The null added here is no map, so the call below replaces it with the new value. Set may
    // move the items, hence the fresh Find.
    if (!base.Find(over.keys[i])) base.Set(over.keys[i], {});
    Overlay(*base.Find(over.keys[i]), over.items[i], levels - 1);
  }
}

Value WithLikeness(const Value& animation, const Value& all, size_t depth = 0) {
  const Value* like = animation.Find("like");
  if (!like) return animation;
  const Value* model = all.Find(like->ToText());
  if (!model) throw ContentError(like->source, "unknown animation '" + like->ToText() + "'");
  // A chain without a loop can't be longer than the number of animations, so a greater depth means
  // that it goes round.
  if (depth > all.items.size()) throw ContentError(like->source, "an animation is like itself");
  Value result = WithLikeness(*model, all, depth + 1);
  // Speeds multiply along the chain: a model at 2 and a likeness at 1.5 give 3. The product is
  // taken before Overlay, which would replace the model's speed, and set after it.
  const double speed = NumberField(result, "speed", 1) * NumberField(animation, "speed", 1);
  Overlay(result, animation, kLevelsAboveTimelines);
  result.Set("speed", Value::Number(speed));
  return result;
}

}  // namespace

Value SkeletonBaker::Bake(const Value& skeleton, const Catalogue& catalogue, ErrorList& errors) {
  CheckKeys(skeleton, {"bones", "slots", "animations"}, errors);
  SkeletonBaker baker(catalogue, errors);
  const std::vector<Value>& bones = ListField(skeleton, "bones");
  // Bone 0 is the root, added here unless the list starts with it. Bones and slots that name no
  // parent or bone rely on it.
  if (bones.empty() || TextField(bones[0], "name").text != "root")
    baker.AddBone(MakeMap({{"name", Value::Text("root")}}));
  for (const Value& bone : bones) errors.Guard([&] { baker.AddBone(bone); });
  for (const Value& slot : ListField(skeleton, "slots")) errors.Guard([&] { baker.AddSlot(slot); });

  Value animations = MakeMap();
  const Value* written = skeleton.Find("animations");
  for (size_t i = 0; written && i < written->keys.size(); ++i) {
    const Value& animation = written->items[i];
    // Looks at the animation as written, before its likeness is filled in, so one that is like an
    // abstract animation is still baked.
    if (animation.Find("abstract") && animation.Find("abstract")->IsTrue()) continue;
    errors.Guard([&] { animations.Set(written->keys[i], baker.Animation(WithLikeness(animation, *written))); });
  }
  Value baked =
      MakeMap({{"bones", MakeList(baker._bones)}, {"slots", MakeList(baker._slots)}, {"animations", animations}});
  baked.source = skeleton.source;
  return baked;
}

void SkeletonBaker::AddBone(const Value& bone) {
  CheckKeys(bone, {"name", "parent", "at", "angle", "scale"}, _errors);
  // The first bone gets -1 for no parent. Others find theirs among the bones already added, so a
  // parent must be listed before its children and has the lower index.
  const double parent =
      _bones.empty() ? -1 : IndexOf(_bones, "bone", TextField(bone, "parent", "root").text, bone.source);
  Value baked = MakeMap({{"name", NewName(_bones, bone)}, {"parent", Value::Number(parent)}});
  CopyPlacement(bone, baked);
  _bones.push_back(std::move(baked));
}

void SkeletonBaker::AddSlot(const Value& slot) {
  CheckKeys(slot, {"name", "bone", "picture", "at", "angle", "scale", "colour", "alpha"}, _errors);
  std::vector<double> colour = ReadColour(TextField(slot, "colour", "#ffffff"));
  // Combines with the alpha in the colour itself: an `alpha` of 0.5 halves it.
  colour.back() *= NumberField(slot, "alpha", 1);
  Value baked =
      MakeMap({{"name", NewName(_slots, slot)},
               {"bone", Value::Number(IndexOf(_bones, "bone", TextField(slot, "bone", "root").text, slot.source))},
               {"picture", TextField(slot, "picture")},
               {"colour", MakeNumbers(colour)}});
  _catalogue.CheckSprites(*baked.Find("picture"), _errors);
  CopyPlacement(slot, baked);
  _slots.push_back(std::move(baked));
}

Value SkeletonBaker::Animation(const Value& animation) const {
  CheckKeys(animation, {"length", "bones", "slots", "like", "speed", "ease", "abstract"}, _errors);
  const double speed = NumberField(animation, "speed", 1);
  // Times are divided by the speed below, so zero has to be ruled out first.
  if (speed <= 0) throw ContentError(animation.source, "'speed' should be above zero");
  const Value ease = TextField(animation, "ease", "smooth");
  Value timelines = MakeList();
  // The singular serves as the kind in messages, and with an "s" it is the key in the animation.
  for (const std::string kind : {"bone", "slot"}) {
    const Value* targets = animation.Find(kind + "s");
    for (size_t i = 0; targets && i < targets->keys.size(); ++i) {
      const Value& written = targets->items[i];
      _errors.Guard([&] {
        if (kind == "bone") CheckKeys(written, {"move", "turn", "scale", "ease"}, _errors);
        if (kind == "slot") CheckKeys(written, {"picture", "colour", "alpha", "ease"}, _errors);
        // Indexes of bones and slots overlap, so a target has meaning just together with the kind
        // of its timeline.
        const double target = IndexOf(kind == "bone" ? _bones : _slots, kind, targets->keys[i], written.source);
        // The ease of a bone or slot goes before that of the animation, which itself falls back to
        // "smooth".
        AddTimelines(written, target, speed, written.Find("ease") ? TextField(written, "ease") : ease, timelines);
      });
    }
  }
  // AddTimelines leaves out empty timelines and sorts the others, so the last key exists and is
  // the latest. Without timelines the length is 0.
  double lastKey = 0;
  for (const Value& timeline : timelines.items)
    lastKey = std::max(lastKey, timeline.Find("keys")->items.back().items[0].number);
  // A written length still has to be scaled, while the key times already are: a length of 2 at
  // speed 4 becomes 0.5.
  const double length = animation.Find("length") ? animation.Find("length")->ToNumber() / speed : lastKey;
  return MakeMap({{"length", Value::Number(length)}, {"timelines", timelines}});
}

void SkeletonBaker::AddTimelines(const Value& written, double target, double speed, const Value& ease,
                                 Value& timelines) const {
  if (!kEases.contains(ease.text)) throw ContentError(ease.source, "unknown ease '" + ease.text + "'");
  // The kinds are taken in this order, whatever the order in the source.
  for (const std::string kind : {"move", "turn", "scale", "picture", "colour", "alpha"}) {
    const Value* timeline = written.Find(kind);
    if (!timeline || timeline->IsNull()) continue;
    if (!timeline->IsMap()) throw ContentError(timeline->source, "'" + kind + "' should map times to values");
    Value keys = MakeList();
    for (size_t i = 0; i < timeline->keys.size(); ++i) {
      // Map keys are text, so times are parsed here. Text that is no number, or a negative one, is
      // an error.
      const std::optional<double> time = ParseNumber(timeline->keys[i]);
      if (!time || *time < 0) throw ContentError(timeline->items[i].source, "'" + timeline->keys[i] + "' is no time");
      keys.items.push_back(Key(kind, *time / speed, timeline->items[i]));
    }
    // An empty timeline would leave Animation without a last key to read.
    if (keys.items.empty()) continue;
    // Times may be written in any order. Keys at equal times, such as "1" and "1.0", keep theirs.
    std::ranges::stable_sort(keys.items, {}, [](const Value& key) { return key.items[0].number; });
    timelines.items.push_back(
        MakeMap({{"kind", Value::Text(kind)}, {"target", Value::Number(target)}, {"ease", ease}, {"keys", keys}}));
  }
}

// A key is a flat list with its time in front, which the sorting and the length rely on. A move to
// [10, 20] at 0.5 becomes [0.5, 10, 20], and a colour takes five numbers.
Value SkeletonBaker::Key(const std::string& kind, double time, const Value& written) const {
  if (kind == "picture") {
    // Reports an unknown picture but still makes the key. An empty name passes and is kept as "".
    _catalogue.CheckSprites(written, _errors);
    return MakeList({Value::Number(time), Value::Text(written.ToText())});
  }
  std::vector<double> numbers = kind == "move"     ? ReadPoint(written)
                                : kind == "scale"  ? ReadScale(written)
                                : kind == "colour" ? ReadColour(written)
                                                   : std::vector{written.ToNumber()};
  numbers.insert(numbers.begin(), time);
  return MakeNumbers(numbers);
}

}  // namespace dalomi::baker
