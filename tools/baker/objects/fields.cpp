/*
 * Reads typed fields out of maps, falling back to a default when a key is absent and throwing a
 * ContentError at the field when its value has the wrong form. Placement combines these readers,
 * so that a baked map has its position, angle and scale written out.
 */
#include "baker/objects/fields.h"

#include "baker/language/colour.h"

namespace dalomi::baker {

Value TextField(const Value& map, std::string_view key, const std::string& fallback) {
  const Value* field = map.Find(key);
  Value text = Value::Text(field ? field->ToText() : fallback);
  // A default takes the line of the map, so an error about it still has a place to point to. A key
  // written without a value gives "" and not the fallback.
  text.source = field ? field->source : map.source;
  return text;
}

double NumberField(const Value& map, std::string_view key, double fallback) {
  return map.Find(key) ? map.Find(key)->ToNumber() : fallback;
}

const std::vector<Value>& ListField(const Value& map, std::string_view key) {
  // Static, because a reference to it is returned. Otherwise the reference points into `map` and
  // lasts as long as that.
  static const std::vector<Value> kNone;
  const Value* field = map.Find(key);
  if (!field || field->IsNull()) return kNone;
  if (!field->IsList()) throw ContentError(field->source, "'" + std::string(key) + "' should be a list");
  return field->items;
}

std::vector<double> ReadPoint(const Value& value) {
  if (!value.IsList() || value.items.size() != 2) throw ContentError(value.source, "expected [x, y]");
  return {value.items[0].ToNumber(), value.items[1].ToNumber()};
}

std::vector<double> ReadScale(const Value& value) {
  // One number serves both axes: 0.5 becomes [0.5, 0.5].
  return value.IsList() ? ReadPoint(value) : std::vector<double>(2, value.ToNumber());
}

std::vector<double> ReadColour(const Value& value) {
  const std::optional<Colour> colour = Colour::Parse(value.ToText());
  if (!colour) throw ContentError(value.source, "expected a colour in quotes, such as \"#ffc83d\"");
  return {colour->r, colour->g, colour->b, colour->a};
}

void CopyPlacement(const Value& written, Value& baked) {
  baked.Set("at", MakeNumbers(written.Find("at") ? ReadPoint(*written.Find("at")) : std::vector{0.0, 0.0}));
  baked.Set("angle", Value::Number(NumberField(written, "angle", 0)));
  baked.Set("scale", MakeNumbers(written.Find("scale") ? ReadScale(*written.Find("scale")) : std::vector{1.0, 1.0}));
}

}  // namespace dalomi::baker
