#pragma once

#include <functional>
#include <map>

#include "baker/common/files.h"
#include "baker/language/scope.h"

namespace dalomi::baker {

// The named entries of some YAML files, which may extend one another. Hands them out with `extends`, `params`,
// `with`, `for`, `if` and ${...} worked out.
class Entries {
 public:
  enum class Kind {
    Unique,
    Objects,  // Unique too, and a child is by default named after what it extends.
    Shared,   // Several files may each have an entry of one name.
  };

  Entries(Kind kind, ErrorList& errors) : _kind(kind), _errors(errors) {}

  void AddFiles(const std::vector<Path>& files);
  void Add(const Value& document);
  // Visits the entries that are not abstract, in the order of their files. Faults are reported, not thrown.
  void ForEach(const std::function<void(const std::string& name, Value value)>& visit) const;
  Value Expand(const Value& written, const Scope& scope = {}, int depth = 0) const;

 private:
  struct Entry {
    std::string name;
    Value written;
    Scope scope;
  };

  void AddEntry(Entry entry);
  const Entry& Base(const Value& name) const;
  // `parameters` comes in as what the extender sets, and goes out with every parameter that was declared.
  Value ExpandMap(const Value& written, Scope scope, Value& parameters, int depth) const;
  Value Inherit(const Value& written, Scope& scope, const Value& given, Value& declared, int depth) const;
  // One scope for each time that a map value or list item is there, after its `for` and `if`.
  std::vector<Scope> Repeats(const Value& written, const Scope& scope) const;
  Scope Declare(const Value* defaults, Scope scope, const Value& given, Value& declared) const;

  Kind _kind;
  ErrorList& _errors;
  std::vector<Entry> _entries;
  std::multimap<std::string, size_t> _index;
};

}  // namespace dalomi::baker
