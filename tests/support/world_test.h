#pragma once

#include <gmock/gmock.h>

#include "engine/engine.h"

namespace dalomi {

// A fresh world. An error that the test does not take with TakeErrors fails it.
class WorldTest : public testing::Test {
 protected:
  ~WorldTest() override { EXPECT_THAT(_errors, testing::IsEmpty()); }

  void Step(int steps = 1) {
    for (int i = 0; i < steps; ++i) world.Step();
  }
  void Wait(Seconds time) { Step(ToSteps(time)); }
  void Tap(Vec2 at) {
    world.input.Press(at);
    world.input.Release();
    Step(2);
  }
  std::vector<std::string> TakeErrors() { return std::exchange(_errors, {}); }
  // A call that notes "<name>@<frame>" in `notes`.
  std::function<void()> Note(std::string name) {
    return [this, name] { notes.push_back(fmt::format("{}@{}", name, Time::Frame())); };
  }

  std::vector<std::string> notes;
  World world;

 private:
  std::vector<std::string> _errors;
  Log::Listener _listener{[this](Log::Level level, std::string_view line) {
    if (level == Log::Level::Error) _errors.emplace_back(line);
  }};
};

}  // namespace dalomi
