/*
 * Lays one value over another, changing the first in place. Merge chooses by kind: maps go key by
 * key, lists of maps go item by item, matched by name, and other values are replaced. The helpers
 * call Merge again for what they hold, so the same rules apply at every depth.
 */
#include "baker/language/merge.h"

#include <algorithm>

#include "baker/language/json.h"

namespace dalomi::baker {
namespace {

// An empty list passes too, so laying one over a list of maps leaves the inherited items as they
// are.
bool IsListOfMaps(const Value& value) { return value.IsList() && std::ranges::all_of(value.items, &Value::IsMap); }

std::vector<Value>::iterator FindNamed(std::vector<Value>& items, const Value& name) {
  return std::ranges::find_if(
      items, [&](const Value& item) { return item.Find("name") && item.Find("name")->ToText() == name.ToText(); });
}

std::vector<Value>::iterator TakePlace(std::vector<Value>& items, Value& item) {
  for (const std::string_view key : {"before", "after"}) {
    if (!item.Find(key) || !item.Find(key)->IsText()) continue;
    // Taking the key out keeps it from the finished item; it serves just to find the place.
    const Value name = *item.Take(key);
    const auto neighbour = FindNamed(items, name);
    if (neighbour == items.end()) throw ContentError(name.source, "nothing in this list is named '" + name.text + "'");
    return key == "after" ? neighbour + 1 : neighbour;
  }
  return items.end();
}

void MergeLists(std::vector<Value>& items, std::vector<Value> over, Merging merging) {
  // Items of `over` that share a name are siblings; only inherited ones are merged into.
  std::vector<Value> inherited = items;
  for (Value& item : over) {
    const Value* name = item.Find("name");
    if (name && FindNamed(inherited, *name) != inherited.end()) {
      const auto same = FindNamed(items, *name);
      // Must be read before the merge, which moves the item away.
      const bool moves = item.Find("before") || item.Find("after");
      Merge(*same, std::move(item), merging);
      if (!moves) continue;
      // The merged item is lifted out of the list and put in again below. It goes first, so that
      // it cannot be found as its own neighbour.
      item = std::move(*same);
      items.erase(same);
    }
    const auto place = TakePlace(items, item);
    items.insert(place, std::move(item));
  }
}

// `at` and `top` are two spellings of an object's position.
void DropOldPosition(Value& base, const Value& over) {
  // If the base has `top` and the child gives `at`, the old `top` goes, or the object would have
  // two positions. Nothing is dropped when either side has both.
  if (over.Find("at") && !over.Find("top") && base.Find("top") && !base.Find("at")) base.Take("top");
  if (over.Find("top") && !over.Find("at") && base.Find("at") && !base.Find("top")) base.Take("at");
}

void MergeMaps(Value& base, Value over, Merging merging) {
  if (merging == Merging::Objects) DropOldPosition(base, over);
  for (size_t i = 0; i < over.keys.size(); ++i) {
    Value* old = base.Find(over.keys[i]);
    Value& item = over.items[i];
    if (!old) {
      base.Set(over.keys[i], std::move(item));
      continue;
    }
    // A single map on one side is wrapped as a list of one, so that it is merged with the other
    // side's list instead of being replaced by it.
    if (over.keys[i] == "components" && old->IsMap() && item.IsList()) *old = MakeList({*old});
    if (over.keys[i] == "components" && old->IsList() && item.IsMap()) item = MakeList({item});
    Merge(*old, std::move(item), merging);
  }
  // Later errors about the merged map point to the place that was laid over it.
  base.source = over.source;
}

}  // namespace

void Merge(Value& base, Value over, Merging merging) {
  if (base.IsMap() && over.IsMap()) {
    MergeMaps(base, std::move(over), merging);
  } else if (IsListOfMaps(base) && IsListOfMaps(over)) {
    MergeLists(base.items, std::move(over.items), merging);
  } else if (!over.IsNull() || !base.IsMap()) {
    // Null does not get here over a map, so a key with nothing after it keeps the inherited map.
    // Over any other kind, null replaces the value.
    base = std::move(over);
  }
}

}  // namespace dalomi::baker
