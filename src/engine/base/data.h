#pragma once

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/math.h"

namespace dalomi {

// A read-only view of baked content: a number, text, list or map. A key or index that is not there gives an empty
// view, which is false. Reading a value of the wrong kind throws, naming the file and the key.
class Data {
 public:
  Data() = default;
  static Data Parse(std::string_view json, std::string origin = "text");
  static Data Load(const std::filesystem::path& file);

  explicit operator bool() const { return _value != nullptr; }
  Data operator[](std::string_view key) const;
  Data operator[](int index) const;
  int Size() const;
  bool IsList() const;
  bool IsText() const;
  std::vector<Data> Items() const;
  std::vector<std::pair<std::string, Data>> Entries() const;

  // T is bool, int, float, std::string, Vec2, Color, Rect, or a std::vector of those.
  template <class T>
  T As() const {
    T value{};
    Convert(value);
    return value;
  }
  template <class T>
  T Get(std::string_view key, T fallback) const {
    Read(key, fallback);
    return fallback;
  }
  // Leaves `field` alone if there is no such key.
  template <class T>
  void Read(std::string_view key, T& field) const {
    if (const Data value = (*this)[key]) value.Convert(field);
  }
  // A field that stays empty if there is no such key.
  template <class T>
  void Read(std::string_view key, std::optional<T>& field) const {
    if (const Data value = (*this)[key]) field = value.As<T>();
  }
  template <class Enum>
  void Read(std::string_view key, Enum& field, std::initializer_list<std::pair<std::string_view, Enum>> names) const {
    const Data value = (*this)[key];
    if (!value) return;
    for (const auto& [name, meaning] : names) {
      if (name != value.As<std::string>()) continue;
      field = meaning;
      return;
    }
    value.Fail("one of its known names");
  }

  // The same map, remembering which keys are asked for, so that a misspelt one can be reported.
  Data Watched() const;
  std::optional<std::string> FirstUnaskedKey() const;

 private:
  struct Document;

  Data Part(const void* value, std::string_view key) const;
  [[noreturn]] void Fail(std::string_view expected) const;
  void Convert(bool& out) const;
  void Convert(int& out) const;
  void Convert(float& out) const;
  void Convert(std::string& out) const;
  void Convert(Vec2& out) const;
  void Convert(Color& out) const;
  void Convert(Rect& out) const;
  template <class T>
  void Convert(std::vector<T>& out) const {
    if (!IsList()) Fail("a list");
    out.clear();
    for (const Data& item : Items()) out.push_back(item.As<T>());
  }

  std::shared_ptr<const Document> _document;
  const void* _value = nullptr;
  std::string _key;
  std::shared_ptr<std::vector<const void*>> _asked;
};

// "#rrggbb" or "#rrggbbaa".
std::optional<Color> ParseColor(std::string_view text);

}  // namespace dalomi
