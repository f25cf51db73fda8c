/*
 * Runs the whole app inside a test: it builds a world from the setup, steps it by hand and plays
 * the part of finger, back key and network. Launching replaces the running world but keeps the
 * data folder, the local server and the request count, so a test can follow what lasts from one
 * run to the next. The waiting methods step the world until something is shown, and the tapping
 * methods build on them to find their target.
 */
#include "shell/device.h"

#include "app/game.h"
#include "engine/services/settings_store.h"
#include "playthrough/report.h"
#include "shell/scenes.h"
#include "support/sample_files.h"

namespace dalomi {
namespace {

// The real network client, watched.
class WatchedNetwork : public HttpClient {
 public:
  // Both references point into the fixture, so the count goes on across launches and a change of
  // the flag takes effect at the next poll.
  WatchedNetwork(int& requests, const bool& waits) : _requests(requests), _waits(waits) {}

  std::shared_ptr<const HttpTransfer> Send(const HttpRequest& request) override {
    _requests += IsWebAddress(request.url);
    return _transfers.emplace_back(_network->Send(request));
  }

  void Poll() override {
    // With the flag set, one poll lasts until every transfer sent so far is done, so an answer
    // arrives in the step that polls for it. Without it, a poll looks once and returns.
    do {
      _network->Poll();
      std::erase_if(_transfers, [](const auto& transfer) { return transfer->done; });
      if (!_transfers.empty()) std::this_thread::sleep_for(1ms);
    } while (_waits && !_transfers.empty());
  }

 private:
  int& _requests;
  const bool& _waits;
  std::unique_ptr<HttpClient> _network = MakeNetworkClient();
  std::vector<std::shared_ptr<const HttpTransfer>> _transfers;
};

void FailOnFault(Log::Level level, std::string_view line) {
  const bool is_missing = level == Log::Level::Missing && !IsDeliberateBlank(std::string(line));
  if (level == Log::Level::Error || is_missing) ADD_FAILURE() << line;
}

}  // namespace

bool RecordingPlugin::Call(std::string_view class_name, std::string_view method,
                           const std::vector<std::string>& arguments) {
  // Without a dot `rfind` gives `npos`, and adding 1 wraps to 0, so the whole name stays.
  const auto short_name = class_name.substr(class_name.rfind('.') + 1);
  calls.push_back(fmt::format("{}.{}({})", short_name, method, arguments.empty() ? "" : arguments[0]));
  return method == "isGdprSettingRequired" && isGdprRequired;
}

Device::Device() : _faults(FailOnFault) {
  _setup.dataFolder = _home / "data";
  _setup.systemLanguage = "english";
  _setup.timeout = LoopbackServer::kPatience;
  _setup.storeUrl = "https://store.test";
  _setup.videoUrl = "https://video.test";
  _setup.browser = [this](const std::string& target) { _opened.push_back(target); };
  // Read through `this` at each call, so a test can move the device's time while the app runs.
  _setup.clock = [this] { return _deviceTime; };
  _setup.makeNetwork = [this] { return std::make_unique<WatchedNetwork>(_networkRequests, _answersWithinAStep); };
}

void Device::Launch(const std::string& app, const std::string& scene) {
  // The old world must be gone first: the assignment below would build the new one while the old
  // one still existed.
  Close();
  _world = std::make_unique<World>();
  _world->applicationId = app;
  StartApp(*_world, _setup, scene);
  _world->Step();
}

void Device::Close() { _world.reset(); }

void Device::Wait(Seconds time) {
  for (int steps = ToSteps(time); steps > 0; --steps) _world->Step();
}

void Device::WaitUntil(const std::function<bool()>& condition) {
  // The budget of 3600 steps shrinks only while no spinner turns, or once a message shows over it.
  // Steps spent waiting for another thread are free.
  for (int steps_left = ToSteps(60s); !condition(); _world->Step()) {
    // While the spinner turns the game waits for another thread, which takes as long as this computer needs.
    if (FindObject("LodingImg") && !Shows("msg")) {
      std::this_thread::sleep_for(1ms);
    } else if (--steps_left < 0) {
      throw std::runtime_error("waited in vain in " + _world->SceneName());
    }
  }
}

void Device::WaitForScene(const std::string& scene) {
  SCOPED_TRACE(scene);
  WaitUntil([&] { return _world->SceneName() == scene; });
}

Obj Device::Find(const std::string& what) {
  // Texts are searched first and must match in full; an object's name counts only if no text does.
  for (const auto text : World::Get().Root().GetAll<Text>()) {
    if (text->text == what) return text->Owner();
  }
  return FindObject(what);
}

Vec2 Device::MiddleOf(const std::string& what) {
  const Obj object = Find(what);
  return object->GetVisual() ? object->GetVisual()->WorldBounds().Centre() : object->WorldPosition();
}

void Device::WaitFor(const std::string& what) {
  try {
    WaitUntil([&] { return Shows(what); });
  } catch (const std::runtime_error&) {
    throw std::runtime_error("never shown: " + what);
  }
}

void Device::Tap(const std::string& what) {
  WaitFor(what);
  Wait(0.4s);
  // The position is read after the wait, since an object that is still moving would be missed.
  Hold(MiddleOf(what), 0.1s);
}

void Device::Hold(Vec2 at, Seconds time) { Drag(at, at, time); }

void Device::Drag(Vec2 from, Vec2 to, Seconds time) {
  _world->input.Press(from);
  // The finger goes down at `from` for one step before it first moves. The last move has step
  // equal to steps and so ends exactly at `to`; a time of zero releases where it pressed.
  for (int step = 1, steps = ToSteps(time); step <= steps; ++step) {
    _world->Step();
    _world->input.Move(Lerp(from, to, static_cast<float>(step) / steps));
  }
  _world->input.Release();
  Wait(0.05s);
}

void Device::PressBack() {
  _world->input.BackKey();
  Wait(0.5s);
}

std::string Device::GateColour() {
  const std::string instruction = Find("instruction")->GetInChildren<Text>()->text;
  // The tag's colour and the English word must both match, so this reads the gate only while the
  // app speaks English.
  if (instruction.find("#FFD300>Yellow<") != std::string::npos) return "yellow";
  return instruction.find("#FF2841>Red<") != std::string::npos ? "red" : "green";
}

void Device::PassGate() {
  ASSERT_TRUE(Shows("parentGate"));
  // Nothing may have been opened before the gate is passed.
  ASSERT_THAT(_opened, testing::IsEmpty());
  Hold(MiddleOf(GateColour()), 2.1s);
  ASSERT_FALSE(Shows("parentGate"));
}

void Device::ServeAnswer(const std::string& path, const nlohmann::json& answer) {
  // The setup is handed over at launch, so an answer's address reaches the app with the next
  // `Launch`.
  _setup.serviceUrl = _server.Url();
  _server.Serve(path, {answer.dump()});
}

void Device::ServePictures(const std::vector<std::string>& names) {
  for (const std::string& name : names) _server.Serve("/" + name, {RedPicture(300, 200)});
}

std::vector<std::string> Device::RequestsTo(const std::string& path_start) const {
  auto requests = _server.Requests();
  // A line starts with the method, as in "GET /video.png", so the comparison begins after the
  // first space.
  std::erase_if(requests,
                [&](const std::string& line) { return !line.substr(line.find(' ') + 1).starts_with(path_start); });
  return requests;
}

}  // namespace dalomi
