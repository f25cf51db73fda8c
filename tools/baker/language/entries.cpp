/*
 * Stores entries as they are written, each with the scope it was found in, and works them out when
 * ForEach visits them. Expansion goes down through maps and lists, and ExpandMap and Inherit call
 * one another along a chain of `extends`. Because this waits until the visit, an entry may extend
 * one that is added later, so the files should all be added first. The work on each entry runs in
 * its own guard of the error list.
 */
#include "baker/language/entries.h"

#include <utility>

#include "baker/language/expression.h"
#include "baker/language/json.h"
#include "baker/language/merge.h"
#include "baker/language/yaml.h"

namespace dalomi::baker {
namespace {

// The depth grows by one with each step along `extends`, so a circle of entries ends in an error
// instead of endless recursion.
constexpr int kLongestDescent = 40;

bool IsDirective(std::string_view key) {
  return key == "extends" || key == "params" || key == "with" || key == "for" || key == "if";
}

}  // namespace

void Entries::AddFiles(const std::vector<Path>& files) {
  for (const Path& file : files) _errors.Guard([&] { Add(LoadYaml(file)); });
}

void Entries::Add(const Value& document) {
  if (!document.IsMap() && !document.IsNull())
    throw ContentError(document.source, "expected a map of names to entries");
  Value declared;
  // Nothing is given to the params of a file, so their defaults hold for its entries.
  const Scope fileScope = Declare(document.Find("params"), {}, {}, declared);
  for (size_t i = 0; i < document.keys.size(); ++i) {
    if (document.keys[i] == "params") continue;
    const Value& written = document.items[i];
    _errors.Guard([&] {
      for (const Scope& scope : Repeats(written, fileScope)) {
        // The name is filled in for each round, so a `for` can make several entries whose names
        // differ by the loop's variable.
        AddEntry({Interpolate(document.keys[i], scope, written.source).ToText(), written, scope});
      }
    });
  }
}

void Entries::AddEntry(Entry entry) {
  // The first entry of a name stays and a later one is reported, except for Shared, where both are
  // kept.
  if (const auto first = _index.find(entry.name); first != _index.end() && _kind != Kind::Shared) {
    _errors.Add(entry.written.source,
                "'" + entry.name + "' is already defined at " + _entries[first->second].written.source.ToString());
    return;
  }
  // The index holds positions, not pointers, because the vector moves its entries as it grows.
  _index.emplace(entry.name, _entries.size());
  _entries.push_back(std::move(entry));
}

void Entries::ForEach(const std::function<void(const std::string&, Value)>& visit) const {
  for (const Entry& entry : _entries) {
    // This looks at the entry as written. Inherit removes an inherited `abstract`, so a child of
    // an abstract entry is visited.
    const Value* abstract = entry.written.Find("abstract");
    if (abstract && abstract->IsTrue()) continue;
    _errors.Guard([&] {
      Value value = Expand(entry.written, entry.scope);
      value.Take("abstract");
      visit(entry.name, std::move(value));
    });
  }
}

const Entries::Entry& Entries::Base(const Value& name) const {
  const auto [first, last] = _index.equal_range(name.ToText());
  if (first == last) throw ContentError(name.source, "there is no '" + name.ToText() + "' to extend");
  // Among entries of one name, the one from the file of the extender wins; failing that, the one
  // added first.
  for (auto found = first; found != last; ++found) {
    if (_entries[found->second].written.source.file == name.source.file) return _entries[found->second];
  }
  return _entries[first->second];
}

Value Entries::Expand(const Value& written, const Scope& scope, int depth) const {
  if (written.IsText()) return Interpolate(written.text, scope, written.source);
  if (written.IsMap()) {
    Value parameters;
    return ExpandMap(written, scope, parameters, depth);
  }
  if (!written.IsList()) return written;
  Value list{.kind = Value::Kind::List, .source = written.source};
  for (const Value& item : written.items) {
    for (const Scope& round : Repeats(item, scope)) {
      Value& made = list.items.emplace_back(Expand(item, round, depth));
      if (_kind == Kind::Objects && item.Find("extends") && !made.Find("name")) {
        // The default is the last part of the path: extending a/b gives the name b. A name that
        // was inherited counts as given.
        made.Set("name", Value::Text(Path(Expand(*item.Find("extends"), round).ToText()).filename()));
      }
    }
  }
  return list;
}

Value Entries::ExpandMap(const Value& written, Scope scope, Value& parameters, int depth) const {
  // The same argument carries values in and out, so what came in is set aside before Declare fills
  // it again.
  const Value given = std::exchange(parameters, {});
  scope = Declare(written.Find("params"), scope, given, parameters);
  // This has to come before the own fields, because it adds the parameters of the base to the
  // scope they are worked out in.
  Value result = Inherit(written, scope, given, parameters, depth);

  Value own{.kind = Value::Kind::Map, .source = written.source};
  for (size_t i = 0; i < written.keys.size(); ++i) {
    if (IsDirective(written.keys[i])) continue;
    const Value& item = written.items[i];
    for (const Scope& round : Repeats(item, scope)) {
      const std::string key = Interpolate(written.keys[i], round, item.source).ToText();
      // Rounds of a `for` on a field must therefore give different keys.
      if (own.Find(key)) throw ContentError(item.source, "'" + key + "' is given twice");
      own.Set(key, Expand(item, round, depth));
    }
  }
  Merge(result, std::move(own), _kind == Kind::Objects ? Merging::Objects : Merging::Values);
  return result;
}

Value Entries::Inherit(const Value& written, Scope& scope, const Value& given, Value& declared, int depth) const {
  const Value with = written.Find("with") ? Expand(*written.Find("with"), scope, depth) : Value{};
  const Value* name = written.Find("extends");
  if (!name) {
    // Without a base, `with` just names values for the fields of this map.
    scope = scope.With(with);
    return {};
  }
  if (depth > kLongestDescent) throw ContentError(name->source, "an entry extends itself");

  Value passed = given;
  for (size_t i = 0; i < declared.keys.size(); ++i) passed.Set(declared.keys[i], declared.items[i]);
  for (size_t i = 0; i < with.keys.size(); ++i) {
    // A name that this entry declares has already taken in the given value, so `with` may build on
    // it: given size 3, a `with` of ${size * 2} passes 6. For a name it does not declare, the
    // value from the extender wins over `with`.
    if (declared.Find(with.keys[i]) || !given.Find(with.keys[i])) passed.Set(with.keys[i], with.items[i]);
  }
  const Entry& base = Base(Expand(*name, scope));
  if (!base.written.IsMap()) throw ContentError(name->source, "only a map can be extended");
  // The base is worked out in its own scope, so names of the extender reach it through `passed`.
  // Afterwards `passed` holds what the base and its ancestors declared.
  Value inherited = ExpandMap(base.written, base.scope, passed, depth + 1);
  inherited.Take("abstract");

  for (size_t i = 0; i < with.keys.size(); ++i) {
    if (!passed.Find(with.keys[i]))
      _errors.Add(with.items[i].source, "'" + base.name + "' has no parameter '" + with.keys[i] + "'");
  }
  // The parameters of the base count as declared here too, so a further extender can set them. A
  // name already in scope keeps its value.
  for (size_t i = 0; i < passed.keys.size(); ++i) {
    if (declared.Find(passed.keys[i])) continue;
    declared.Set(passed.keys[i], passed.items[i]);
    if (!scope.Find(passed.keys[i])) scope = scope.With(passed.keys[i], passed.items[i]);
  }
  return inherited;
}

std::vector<Scope> Entries::Repeats(const Value& written, const Scope& scope) const {
  const Value* loop = written.Find("for");
  std::vector<Scope> rounds = loop ? scope.Rounds(Expand(*loop, scope)) : std::vector{scope};
  if (const Value* condition = written.Find("if")) {
    // The condition is tested in each round and may use the loop's variable. If no round is left,
    // the item is absent.
    std::erase_if(rounds, [&](const Scope& round) { return !Holds(condition->ToText(), round, condition->source); });
  }
  return rounds;
}

Scope Entries::Declare(const Value* defaults, Scope scope, const Value& given, Value& declared) const {
  for (size_t i = 0; defaults && i < defaults->keys.size(); ++i) {
    const std::string& key = defaults->keys[i];
    // Each default sees the parameters before it, so their order matters. With width 2 and height
    // ${width * 3}, height is 6, or 12 if width is given as 4.
    declared.Set(key, given.Find(key) ? *given.Find(key) : Expand(defaults->items[i], scope));
    scope = scope.With(key, *declared.Find(key));
  }
  return scope;
}

}  // namespace dalomi::baker
