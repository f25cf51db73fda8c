/*
 * Turns a written object and its children into complete maps with defaults filled in. The
 * components are first listed from their written form, then the shorthand keys of the object are
 * laid on them, and at the end the names of sprites and skeletons in the result are checked. That
 * order lets names from shorthands and from written components pass the same check. Baking
 * recurses into children, and problems go to the error list of the shared context.
 */
#include "baker/objects/object_baker.h"

#include <algorithm>

#include "baker/language/merge.h"
#include "baker/language/yaml.h"
#include "baker/objects/fields.h"

namespace dalomi::baker {
namespace {

constexpr double kScreenHeight = 720;

struct Shorthand {
  const char* type;
  std::vector<std::string> keys;  // The first one brings the component about.
};

// The order matters: a spelled-out component moves to the front, so the later SpriteRenderer ends
// up before Skeleton.
const Shorthand kShorthands[] = {{"Skeleton", {"skeleton", "order", "alpha", "play"}},
                                 {"SpriteRenderer", {"sprite", "order", "colour", "alpha", "mask"}}};

// Flattens nested lists and maps into one list of components in written order.
void ListComponents(const Value& written, std::vector<Value>& components) {
  if (written.IsList()) {
    for (const Value& item : written.items) ListComponents(item, components);
    return;
  }
  if (!written.IsMap() && !written.IsNull())
    throw ContentError(written.source, "expected component names, each with its properties");
  for (size_t i = 0; i < written.keys.size(); ++i) {
    // A list under a name gives one component for each of its maps, so two maps make two
    // components of that type. A null gives a component without properties.
    for (const Value& properties : written.items[i].IsList() ? written.items[i].items : std::vector{written.items[i]}) {
      if (!properties.IsMap() && !properties.IsNull())
        throw ContentError(properties.source, "expected a map of properties");
      if (properties.Find("type"))
        throw ContentError(properties.source, "'type' names the component, and cannot be a property");
      // `type` goes in before the properties, and SpellOut relies on its being there in each
      // component.
      components.push_back(MakeMap({{"type", Value::Text(written.keys[i])}}));
      Merge(components.back(), properties);
    }
  }
}

// Returns the keys of `object` that it used.
std::vector<std::string> SpellOut(const Shorthand& shorthand, const Value& object, std::vector<Value>& components) {
  auto listed =
      std::ranges::find_if(components, [&](const Value& one) { return one.Find("type")->text == shorthand.type; });
  if (listed == components.end()) {
    // Without a listed component, the first key has to be present to make one. Returning no keys
    // lets Components report the others, such as a lone `order`.
    if (!object.Find(shorthand.keys[0])) return {};
    // Inserting may move the vector's storage, so the iterator is taken anew.
    listed = components.insert(listed, MakeMap({{"type", Value::Text(shorthand.type)}}));
  }
  for (const std::string& key : shorthand.keys) {
    // What the object says wins over the same property in the listed component.
    if (const Value* given = object.Find(key)) listed->Set(key, *given);
    // Names become text even if they were written as numbers, whether they came from the object or
    // from the component.
    if (listed->Find(key) && (key == shorthand.keys[0] || key == "play")) listed->Set(key, TextField(*listed, key));
    // Called just for its exception on a bad colour. The property itself stays as written.
    if (listed->Find(key) && key == "colour") ReadColour(*listed->Find(key));
  }
  // Moves this component to the front and keeps the order of the rest.
  std::rotate(components.begin(), listed, listed + 1);
  return shorthand.keys;
}

// Goes by the key alone, so "idle_sprite" counts and "sprite_count" does not.
bool NamesSprites(const std::string& key) {
  return key == "sprite" || key == "sprites" || key == "picture" || key.ends_with("_sprite") ||
         key.ends_with("_sprites");
}

}  // namespace

Value ObjectBaker::Bake(const Value& object, const std::string& defaultName) const {
  CheckKeys(object,
            {"name", "tag", "active", "at", "top", "scale", "angle", "children", "components", "sprite", "order",
             "colour", "alpha", "mask", "skeleton", "play"},
            _context.errors);
  Value baked = MakeMap({{"name", TextField(object, "name", defaultName)},
                         {"tag", TextField(object, "tag", "Untagged")},
                         {"active", Value::Bool(!object.Find("active") || object.Find("active")->IsTrue())}});
  baked.source = object.source;
  CopyPlacement(object, baked);
  if (const Value* top = object.Find("top")) {
    if (object.Find("at")) _context.errors.Add(top->source, "give 'at' or 'top', not both");
    // `top` is measured down from the top edge of the screen, while `at` goes up: a top of [100,
    // 50] becomes an `at` of [100, 670]. It must follow CopyPlacement, which sets `at` to its
    // default.
    baked.Set("at", MakeNumbers({ReadPoint(*top)[0], kScreenHeight - ReadPoint(*top)[1]}));
  }
  // Written relative to the data folder, so the output does not depend on where that folder lies.
  const Source source{"data" / Path(object.source.file).lexically_relative(_context.data), object.source.line};
  baked.Set("source", Value::Text(source.ToString()));
  baked.Set("components", Components(object));
  Value children = MakeList();
  for (const Value& child : ListField(object, "children")) {
    _context.errors.Guard([&] { children.items.push_back(Bake(child, "")); });
  }
  baked.Set("children", std::move(children));
  return baked;
}

Value ObjectBaker::Components(const Value& object) const {
  Value components = MakeList();
  if (const Value* written = object.Find("components")) ListComponents(*written, components.items);
  // `order` and `alpha` belong to both shorthands, so a key is fine if either of them used it.
  std::set<std::string> used;
  for (const Shorthand& shorthand : kShorthands) {
    for (const std::string& key : SpellOut(shorthand, object, components.items)) used.insert(key);
  }
  for (const Shorthand& shorthand : kShorthands) {
    for (const std::string& key : shorthand.keys) {
      // Inserting the key also keeps a shared one such as `order` from being reported twice.
      if (!object.Find(key) || !used.insert(key).second) continue;
      _context.errors.Add(object.Find(key)->source, "'" + key + "' has no sprite or skeleton to go with");
    }
  }
  for (const Value& component : components.items) CheckNames(component);
  return components;
}

void ObjectBaker::CheckNames(const Value& component) const {
  for (size_t i = 0; i < component.keys.size(); ++i) {
    if (NamesSprites(component.keys[i])) _catalogue.CheckSprites(component.items[i], _context.errors);
  }
  // Applies to whatever component has a `skeleton` key, not just to the type Skeleton.
  if (const Value* skeleton = component.Find("skeleton"))
    _catalogue.CheckSkeleton(*skeleton, component.Find("play"), _context.errors);
}

}  // namespace dalomi::baker
