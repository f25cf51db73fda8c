/*
 * Reads an effect from YAML into a flat list of checked layers. ReadRecipe starts ReadEffect,
 * which passes each item to ReadItem; that either reads one layer through ReadLayer or follows
 * `like` back into ReadEffect. Layers come back up by value, and each level adds its own placing
 * and text. Allowed keys are checked before the values are read, so a misspelt or misplaced key is
 * a fault and not a silent default.
 */
#include "baker/sound/recipe.h"

#include <fmt/core.h>

#include <algorithm>

namespace dalomi::baker::sound {
namespace {

using Keys = std::set<std::string>;

constexpr double kLongest = 20;
constexpr int kDeepestLike = 8;

const Keys kEffectKeys = {"loop", "level", "room", "part"};
const Keys kPlacingKeys = {"at", "gain", "pitch"};
const Keys kLayerKeys = {"lowpass", "tremolo", "repeat", "every", "over", "vary", "climb", "fade"};
// Recorded layers refuse these, so their `decay` and `length` stay 0.
const Keys kEnvelopeKeys = {"decay", "length", "attack", "release"};

// `key` both marks the kind and holds its main value; `ownKeys` are those allowed beyond the
// common ones.
struct KindRow {
  std::string key;
  Kind kind;
  Keys ownKeys;
};
const KindRow kKinds[] = {
    {"tone", Kind::Tone, {"wave", "vibrato"}},
    {"noise", Kind::Noise, {"q", "vibrato"}},
    {"ring", Kind::Ring, {}},
    {"voice", Kind::Voice, {"vowels", "breath", "vibrato"}},
    {"tune", Kind::Tune, {"instrument", "step"}},
    {"say", Kind::Speech, {"pace"}},
};

const std::map<std::string, Wave> kWaves = {
    {"sine", Wave::Sine}, {"triangle", Wave::Triangle}, {"square", Wave::Square}, {"saw", Wave::Saw}};

const std::map<std::string, Formants> kVowels = {
    {"a", {900, 1400, 2900}}, {"e", {580, 2200, 3000}}, {"i", {360, 2700, 3400}},
    {"o", {520, 920, 2800}},  {"u", {380, 850, 2700}},  {"m", {260, 600, 2200}},
};

Keys Join(std::initializer_list<Keys> groups) {
  Keys keys;
  for (const Keys& group : groups) keys.insert(group.begin(), group.end());
  return keys;
}

template <typename Value>
const Value& Choose(const Entry& name, const std::map<std::string, Value>& choices, const char* what) {
  const auto found = choices.find(name.Text());
  if (found == choices.end()) name.Fail(fmt::format("there is no {} `{}`", what, name.Text()));
  return found->second;
}

Wobble ReadWobble(const Entry& layer, const std::string& key, double deepest) {
  if (!layer.Has(key)) return {};
  const std::vector<Entry> pair = layer[key].Items();
  if (pair.size() != 2) layer[key].Fail("expected [rate, depth]");
  return {pair[0].Number(0.1, 500), pair[1].Number(0, deepest)};
}

void ReadSource(const Entry& entry, const Entry& value, Layer& layer) {
  if (layer.kind == Kind::Speech) {
    // A bare text serves both languages; a map must hold both, since a missing one fails in
    // operator[].
    if (value.IsMap()) value.AllowOnly({"ko", "en"});
    layer.korean = (value.IsMap() ? value["ko"] : value).Text();
    layer.english = (value.IsMap() ? value["en"] : value).Text();
  } else if (layer.kind == Kind::Tune) {
    layer.tune = value.Text();
    layer.instrument = entry["instrument"].Number(0, 127);
  } else {
    layer.frequencies = value.Numbers(10, 16000);
  }
  if (layer.kind == Kind::Voice) {
    for (const Entry& vowel : entry["vowels"].Items()) layer.vowels.push_back(Choose(vowel, kVowels, "vowel"));
  }
  if (entry.Has("wave")) layer.wave = Choose(entry["wave"], kWaves, "wave");
  // Read for every kind: a key foreign to this one was refused in ReadLayer, so its default is
  // taken.
  layer.q = entry.NumberOr("q", 1, 0.1, 100);
  layer.breath = entry.NumberOr("breath", 0.1, 0, 1);
  layer.step = entry.NumberOr("step", 0.1, 0.02, 2);
  layer.pace = entry.NumberOr("pace", 1, 0.6, 2);
}

void ReadShape(const Entry& entry, Layer& layer) {
  if (entry.Has("decay") && entry.Has("length")) entry.Fail("a layer has either `decay` or `length`");
  layer.decay = entry.NumberOr("decay", 0, 0.002, kLongest);
  layer.length = entry.NumberOr("length", 0, 0.002, kLongest);
  if (layer.kind == Kind::Ring && layer.decay == 0) entry.Fail("`decay` is missing");
  // A decaying layer starts almost at once, while one with a length of 2 gets an attack of 0.5 and
  // a release of 1. Defaults skip the range check, so both may be 0 when neither `decay` nor
  // `length` is set.
  layer.attack = entry.NumberOr("attack", layer.decay > 0 ? 0.001 : layer.length / 4, 0.0001, kLongest);
  layer.release = entry.NumberOr("release", layer.length / 2, 0.0001, kLongest);
  layer.lowpass = entry.NumberOr("lowpass", 0, 20, 16000);
  layer.vibrato = ReadWobble(entry, "vibrato", 24);
  layer.tremolo = ReadWobble(entry, "tremolo", 1);
}

void ReadRepeats(const Entry& entry, Layer& layer) {
  layer.repeat = entry.NumberOr("repeat", 1, 1, 5000);
  layer.every = entry.NumberOr("every", 0, 0, kLongest);
  layer.over = entry.NumberOr("over", 0, 0, kLongest);
  layer.vary = entry.NumberOr("vary", 0, 0, 24);
  layer.climb = entry.NumberOr("climb", 0, -36, 36);
  layer.fade = entry.NumberOr("fade", 0, -60, 60);
}

Layer ReadLayer(const Entry& entry, const Keys& otherKeys) {
  // The first matching row wins. A second kind's key is then refused by AllowOnly, so a layer has
  // exactly one kind.
  const KindRow* row = std::ranges::find_if(kKinds, [&](const KindRow& kind) { return entry.Has(kind.key); });
  if (row == std::end(kKinds)) entry.Fail("a layer needs one of tone, noise, ring, voice, tune, say and like");
  Layer layer{entry.Where(), row->kind};
  entry.AllowOnly(Join({{row->key}, row->ownKeys, kLayerKeys, layer.IsRecorded() ? Keys{} : kEnvelopeKeys, otherKeys}));
  ReadSource(entry, entry[row->key], layer);
  ReadShape(entry, layer);
  ReadRepeats(entry, layer);
  return layer;
}

// Declared ahead because ReadItem and ReadEffect call each other.
Recipe ReadEffect(const Entry& effect, const Entries& effects, int depth);

// One item of `layers`: a layer of its own, or all the layers of another effect.
Recipe ReadItem(const Entry& item, const Keys& otherKeys, const Entries& effects, int depth) {
  Recipe recipe;
  if (item.Has("like")) {
    item.AllowOnly(Join({{"like"}, otherKeys}));
    // Depth starts at 0, so a chain of eight `like`s passes and the ninth fails. A circle is sure
    // to get that far.
    if (depth == kDeepestLike) item.Fail("`like` leads in a circle");
    recipe = ReadEffect(Choose(item["like"], effects, "effect"), effects, depth + 1);
  } else {
    recipe.layers = {ReadLayer(item, otherKeys)};
  }
  // Adds, so placings pile up through `like`: a borrowed layer at 0.5 under an item at 0.2 ends at
  // 0.7. A layer read here starts from 0.
  for (Layer& layer : recipe.layers) {
    layer.at += item.NumberOr("at", 0, 0, kLongest);
    layer.gain += item.NumberOr("gain", 0, -60, 20);
    layer.pitch += item.NumberOr("pitch", 0, -24, 24);
  }
  return recipe;
}

Recipe ReadEffect(const Entry& effect, const Entries& effects, int depth) {
  Recipe recipe;
  if (effect.Has("layers")) {
    effect.AllowOnly(Join({{"layers"}, kEffectKeys}));
    for (const Entry& item : effect["layers"].Items()) {
      // Only layers and text are taken over; the loop, level and room of an effect borrowed inside
      // `layers` are dropped.
      const Recipe part = ReadItem(item, kPlacingKeys, effects, depth);
      recipe.layers.insert(recipe.layers.end(), part.layers.begin(), part.layers.end());
      recipe.text += part.text;
    }
  } else {
    // The effect is itself the one item, so with `like` it inherits loop, level and room, which
    // serve as fallbacks below.
    recipe = ReadItem(effect, Join({kPlacingKeys, kEffectKeys}), effects, depth);
  }
  recipe.loop = effect.NumberOr("loop", recipe.loop, 0.1, kLongest);
  recipe.level = effect.NumberOr("level", recipe.level, -20, 6);
  recipe.room = effect.NumberOr("room", recipe.room, 0, 1);
  // Borrowed effects have put their text in first, so a change in one of them also changes the
  // text of each borrower.
  recipe.text += effect.Dump() + "\n";
  return recipe;
}

}  // namespace

bool Recipe::Speaks() const {
  return std::ranges::any_of(layers, [](const Layer& layer) { return layer.kind == Kind::Speech; });
}

bool Recipe::DiffersByLanguage() const {
  // Layers without speech have both texts empty and so count as equal.
  return std::ranges::any_of(layers, [](const Layer& layer) { return layer.korean != layer.english; });
}

Recipe ReadRecipe(const Entry& effect, const Entries& effects) {
  Recipe recipe = ReadEffect(effect, effects, 0);
  for (const Layer& layer : recipe.layers) {
    // Checked only once all is read, because the loop may come from the borrowing effect while the
    // layer comes from the borrowed one.
    if (layer.IsSteady() && recipe.loop == 0) {
      throw ContentError(layer.source, "outside a loop a layer needs `decay` or `length`");
    }
  }
  return recipe;
}

}  // namespace dalomi::baker::sound
