/*
 * Encodes text for requests, judges web addresses, and wraps one HTTP client in another that
 * answers chosen addresses from files. A request for such an address waits until the next Poll,
 * which reads its file, while any other goes straight to the inner client. Senders thus see a
 * packaged answer arrive just as they would one from the network.
 */
#include "engine/services/http.h"

#include <fmt/core.h>
#include <strings.h>

#include <algorithm>
#include <cctype>

#include "engine/services/files.h"

namespace dalomi {
namespace {

class PackagedClient : public HttpClient {
 public:
  PackagedClient(std::map<std::string, std::filesystem::path> answers, std::unique_ptr<HttpClient> otherwise)
      : _answers(std::move(answers)), _otherwise(std::move(otherwise)) {}

  std::shared_ptr<const HttpTransfer> Send(const HttpRequest& request) override {
    // The whole address must match, including any query; the method and the form play no part.
    if (!_answers.contains(request.url)) return _otherwise->Send(request);
    // The sender gets a read-only view of the same transfer that Poll later fills in.
    return _waiting.emplace_back(request, std::make_shared<HttpTransfer>()).second;
  }

  void Poll() override {
    // The list is taken out first, so each request is answered once.
    for (const auto& [request, transfer] : std::exchange(_waiting, {})) Answer(request, *transfer);
    _otherwise->Poll();
  }

 private:
  void Answer(const HttpRequest& request, HttpTransfer& transfer) const {
    const auto& file = _answers.at(request.url);
    auto body = ReadWholeFile(file);
    // Set for failures too; what tells them apart is `error`.
    transfer.done = true;
    if (!body) {
      transfer.error = "cannot read " + file.string();
      return;
    }
    transfer.progress = 1;
    if (request.method != HttpRequest::Method::Head) transfer.body = std::move(*body);
  }

  std::map<std::string, std::filesystem::path> _answers;
  std::unique_ptr<HttpClient> _otherwise;
  std::vector<std::pair<HttpRequest, std::shared_ptr<HttpTransfer>>> _waiting;
};

bool HasHostAfter(std::string_view scheme, std::string_view address) {
  return address.size() > scheme.size() && strncasecmp(address.data(), scheme.data(), scheme.size()) == 0 &&
         address[scheme.size()] != '/';
}

}  // namespace

std::string UrlEncode(std::string_view text) {
  std::string encoded;
  for (const unsigned char c : text) {
    // The test for ASCII keeps the locale from letting other letters through. A blank becomes %20,
    // and a two-byte letter becomes two escapes.
    const bool unreserved = (c < 0x80 && std::isalnum(c)) || c == '-' || c == '.' || c == '_' || c == '~';
    encoded += unreserved ? std::string(1, static_cast<char>(c)) : fmt::format("%{:02X}", c);
  }
  return encoded;
}

std::string EncodeForm(const Form& form) {
  std::string encoded;
  for (const auto& [name, value] : form) {
    encoded += fmt::format("{}{}={}", encoded.empty() ? "" : "&", UrlEncode(name), UrlEncode(value));
  }
  return encoded;
}

bool IsWebAddress(std::string_view address) {
  return (HasHostAfter("http://", address) || HasHostAfter("https://", address)) &&
         std::ranges::none_of(address, [](unsigned char c) { return c <= ' ' || c == 0x7f; });
}

std::unique_ptr<HttpClient> MakePackagedClient(std::map<std::string, std::filesystem::path> answers,
                                               std::unique_ptr<HttpClient> otherwise) {
  return std::make_unique<PackagedClient>(std::move(answers), std::move(otherwise));
}

}  // namespace dalomi
