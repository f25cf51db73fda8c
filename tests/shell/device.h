#pragma once

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "engine/engine.h"
#include "shell/platform/platform.h"
#include "support/loopback_server.h"
#include "support/scratch_folder.h"

namespace dalomi {

// A plugin with both objects, which notes every call as "Class.method(argument)".
struct RecordingPlugin : NativePlugin {
  std::string CurrentActivity() const override { return "activity"; }
  bool getInstance(std::string_view) override { return true; }
  bool Call(std::string_view class_name, std::string_view method, const std::vector<std::string>& arguments) override;
  std::vector<Message> TakeMessages() override { return std::exchange(messages, {}); }

  std::vector<std::string> calls;
  std::vector<Message> messages;
  bool isGdprRequired = false;
};

// A computer on which the app is started, used by finger and back key, and started again, with one data folder and a
// real server beside it. Any error in the log, or missing content, fails the test.
class Device : public testing::Test {
 protected:
  Device();

  // Ends the run before, if there is one. Without a scene it starts where the app does.
  void Launch(const std::string& app, const std::string& scene = "");
  void Close();

  void Wait(Seconds time);
  // Throws if it does not come true within a minute of the game's time.
  void WaitUntil(const std::function<bool()>& condition);
  void WaitForScene(const std::string& scene);

  // What is on screen, by the object's name or by its text.
  static Obj Find(const std::string& what);
  static bool Shows(const std::string& what) { return static_cast<bool>(Find(what)); }
  static Vec2 MiddleOf(const std::string& what);
  void WaitFor(const std::string& what);
  // Waits for it to appear and come to rest.
  void Tap(const std::string& what);
  void Hold(Vec2 at, Seconds time);
  void Drag(Vec2 from, Vec2 to, Seconds time);
  void PressBack();
  // The name of the button that the gate's text asks for.
  static std::string GateColour();
  void PassGate();

  // Serves the answer, and a small picture for each of these names.
  void ServeAnswer(const std::string& path, const nlohmann::json& answer);
  void ServePictures(const std::vector<std::string>& names);
  std::vector<std::string> RequestsTo(const std::string& path_start) const;
  std::vector<std::string> TakeOpened() { return std::exchange(_opened, {}); }
  static SettingsStore& Store() { return *World::Get().settings; }

  ScratchFolder _home;
  LoopbackServer _server;
  PlatformSetup _setup;
  std::int64_t _deviceTime = 1'700'000'000'000;
  // So that what arrives before the title ends does not depend on how busy this computer is.
  bool _answersWithinAStep = true;
  int _networkRequests = 0;
  std::unique_ptr<World> _world;

 private:
  std::vector<std::string> _opened;
  Log::Listener _faults;
};

}  // namespace dalomi
