#pragma once

#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace dalomi {

// The fields of a form post, in the order in which they are sent.
using Form = std::vector<std::pair<std::string, std::string>>;

std::string UrlEncode(std::string_view text);
std::string EncodeForm(const Form& form);

// Whether an address is http or https, names a host, and holds no blank or control character.
bool IsWebAddress(std::string_view address);

struct HttpRequest {
  enum class Method { Get, Head, Post };

  Method method = Method::Get;
  std::string url;
  Form form;
  // For the whole request, in real time.
  std::chrono::milliseconds timeout = std::chrono::seconds(10);
  size_t size_limit = 1 << 20;
};

// A request under way, as its sender sees it. It runs to its end whether or not the sender keeps it.
struct HttpTransfer {
  bool Succeeded() const { return done && error.empty(); }

  bool done = false;
  // From 0 to 1, as far as the server has said how much there is.
  float progress = 0;
  // Says what went wrong: no connection, an error status, a time-out, a cut-off or oversized body.
  std::string error;
  // Empty unless the request succeeded.
  std::string body;
};

// Sends requests without ever waiting. Transfers change only inside Poll, which is called once a frame.
class HttpClient {
 public:
  virtual ~HttpClient() = default;
  virtual std::shared_ptr<const HttpTransfer> Send(const HttpRequest& request) = 0;
  virtual void Poll() = 0;
};

// The client for the real network: http and https only, also after a redirect, with certificates verified. It opens
// no socket before the first request for a web address.
std::unique_ptr<HttpClient> MakeNetworkClient();

// A client that answers the given addresses from files, and hands every other request on.
std::unique_ptr<HttpClient> MakePackagedClient(std::map<std::string, std::filesystem::path> answers,
                                               std::unique_ptr<HttpClient> otherwise);

}  // namespace dalomi
