#pragma once

#include <httplib.h>

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace dalomi {

// A real HTTP server on a free loopback port. It answers each path as the test has said, well or badly, answers
// any other with 404, and records what it was asked.
class LoopbackServer {
 public:
  struct Answer {
    enum class Manner { Whole, CutOff, Endless, Never };

    std::string body;
    int status = 200;
    Manner manner = Manner::Whole;
    std::string location;
  };

  // A time-out that a busy computer does not run into.
  static constexpr std::chrono::minutes kPatience{10};

  LoopbackServer() {
    setenv("no_proxy", "127.0.0.1", 1);
    _server.set_read_timeout(kPatience).set_write_timeout(kPatience).set_socket_options(AllowRebinding);
    const auto handler = [this](const httplib::Request& request, httplib::Response& response) {
      Respond(Record(request), response);
    };
    _server.Get(".*", handler).Post(".*", handler).set_keep_alive_max_count(1);
    _port = _server.bind_to_any_port("127.0.0.1");
    _thread = std::thread([this] { _server.listen_after_bind(); });
    while (!_server.is_running()) std::this_thread::yield();
  }

  ~LoopbackServer() {
    Stop();
    close(_placeholder);
  }

  // From now on connections are refused.
  void Stop() {
    if (_stopped.exchange(true)) return;
    _stopped.notify_all();
    _server.stop();
    _thread.join();
    HoldPort();
  }

  std::string Url(const std::string& path = "") const { return "http://127.0.0.1:" + std::to_string(_port) + path; }

  void Serve(const std::string& path, Answer answer) {
    const std::lock_guard lock(_mutex);
    _answers[path] = std::move(answer);
  }

  // Each as "METHOD path", followed by a blank and the body if there is one.
  std::vector<std::string> Requests() const {
    const std::lock_guard lock(_mutex);
    return _requests;
  }

 private:
  // The library's default would let the servers of two tests share one port.
  static void AllowRebinding(int socket) {
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  }

  // Keeps the server of another test from taking the port and answering in this one's place.
  void HoldPort() {
    const sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(_port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    AllowRebinding(_placeholder);
    bind(_placeholder, reinterpret_cast<const sockaddr*>(&address), sizeof address);
  }

  Answer Record(const httplib::Request& request) {
    const std::lock_guard lock(_mutex);
    _requests.push_back(request.method + " " + request.path + (request.body.empty() ? "" : " " + request.body));
    const auto found = _answers.find(request.path);
    return found == _answers.end() ? Answer{.status = 404} : found->second;
  }

  void Respond(const Answer& answer, httplib::Response& response) {
    const char* type = "application/octet-stream";
    response.status = answer.status;
    if (!answer.location.empty()) response.set_header("Location", answer.location);
    switch (answer.manner) {
      case Answer::Manner::Whole:
        return response.set_content(answer.body, type);
      case Answer::Manner::CutOff:
        return response.set_content_provider(answer.body.size() + 1, type, [answer](size_t, size_t, auto& sink) {
          sink.write(answer.body.data(), answer.body.size());
          return false;
        });
      case Answer::Manner::Endless:
        return response.set_chunked_content_provider(type, [blanks = std::string(1 << 16, ' ')](size_t, auto& sink) {
          return sink.write(blanks.data(), blanks.size());
        });
      case Answer::Manner::Never:
        return _stopped.wait(false);
    }
  }

  httplib::Server _server;
  int _port = 0;
  int _placeholder = socket(AF_INET, SOCK_STREAM, 0);
  std::thread _thread;
  std::atomic<bool> _stopped = false;
  mutable std::mutex _mutex;
  std::map<std::string, Answer> _answers;
  std::vector<std::string> _requests;
};

}  // namespace dalomi
