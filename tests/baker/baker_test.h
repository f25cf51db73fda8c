#pragma once

#include <gmock/gmock.h>

#include "baker/common/context.h"
#include "baker/language/json.h"

namespace dalomi::baker {

// A data folder, a content folder and a cache that last for one test.
class BakerTest : public testing::Test {
 protected:
  ~BakerTest() override { std::filesystem::remove_all(_root); }

  void Write(const Path& file, const std::string& text) { WriteIfChanged(_context.data / file, text); }
  Value Baked(const Path& file) const { return FromJson(ReadFile(_context.out / file)); }

  static std::string Json(const Value& value) {
    std::string json = ToJson(value);
    std::erase_if(json, [](char letter) { return letter == '"' || letter == '\n'; });
    return json;
  }

  // The faults so far, with paths that start at the data folder.
  std::vector<std::string> Faults() const {
    std::vector<std::string> messages = _context.errors.Messages();
    const std::string prefix = _context.data.string() + "/";
    for (std::string& message : messages) {
      for (size_t at; (at = message.find(prefix)) != std::string::npos;) message.erase(at, prefix.size());
    }
    return messages;
  }

  const Path _root = TemporaryBeside(Path(testing::TempDir()) / "baker");
  BakeContext _context{_root / "data", _root / "content", Cache(_root / "cache"), 2};
};

}  // namespace dalomi::baker
