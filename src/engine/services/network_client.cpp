/*
 * Runs HTTP requests side by side on libcurl's multi interface without blocking the caller. Send
 * wraps a request in an Exchange and hands out a shared HttpTransfer; Poll lets libcurl move the
 * data, fills in the HttpTransfer of an exchange that has ended, then drops the exchange.
 * Transfers advance only inside Poll, so it has to be called regularly. Because the HttpTransfer
 * is shared, a caller may keep it after its exchange is gone.
 */
#include <curl/curl.h>
#include <fmt/core.h>

#include "engine/services/http.h"

namespace dalomi {
namespace {

constexpr char kProtocols[] = "http,https";
constexpr long kMostRedirects = 5;
// A large download may take long as a whole, but not stand still for longer than this.
constexpr long kStallSeconds = 15;

// One request inside libcurl, from the moment it joins the multi handle until it leaves it.
class Exchange {
 public:
  Exchange(CURLM* multi, const HttpRequest& request) : _multi(multi), _size_limit(request.size_limit) {
    curl_easy_setopt(_easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(_easy, CURLOPT_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(_easy, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(_easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(_easy, CURLOPT_MAXREDIRS, kMostRedirects);
    curl_easy_setopt(_easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(_easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(_easy, CURLOPT_NOSIGNAL, 1L);
    // Otherwise a time-out during a slow name look-up would hold the frame until the look-up ends.
    curl_easy_setopt(_easy, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(_easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
    curl_easy_setopt(_easy, CURLOPT_CONNECTTIMEOUT, kStallSeconds);
    // Less than 1 byte a second for kStallSeconds on end aborts the transfer.
    curl_easy_setopt(_easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(_easy, CURLOPT_LOW_SPEED_TIME, kStallSeconds);
    curl_easy_setopt(_easy, CURLOPT_WRITEFUNCTION, &Exchange::Receive);
    // libcurl keeps this bare address, so an Exchange must not be copied or moved while it runs.
    curl_easy_setopt(_easy, CURLOPT_WRITEDATA, this);
    if (request.method == HttpRequest::Method::Head) curl_easy_setopt(_easy, CURLOPT_NOBODY, 1L);
    if (request.method == HttpRequest::Method::Post) {
      // The copying option is needed: the encoded form is a temporary that dies at the end of this
      // statement.
      curl_easy_setopt(_easy, CURLOPT_COPYPOSTFIELDS, EncodeForm(request.form).c_str());
    }
    curl_multi_add_handle(_multi, _easy);
  }

  Exchange(const Exchange&) = delete;
  Exchange& operator=(const Exchange&) = delete;

  ~Exchange() {
    // The handle must leave the multi handle before it is freed.
    curl_multi_remove_handle(_multi, _easy);
    curl_easy_cleanup(_easy);
  }

  CURL* Handle() const { return _easy; }
  std::shared_ptr<const HttpTransfer> Transfer() const { return _transfer; }

  void Finish(CURLcode result) {
    _transfer->done = true;
    _transfer->error = Describe(result);
    // A failed transfer hands over no body, and its progress stays where it was.
    if (!_transfer->error.empty()) return;
    _transfer->progress = 1;
    _transfer->body = std::move(_body);
  }

 private:
  static size_t Receive(char* data, size_t, size_t size, void* exchange) {
    // Any return value other than `size` makes libcurl end the transfer with CURLE_WRITE_ERROR,
    // which Describe turns into the message about size.
    return static_cast<Exchange*>(exchange)->Append({data, size}) ? size : 0;
  }

  bool Append(std::string_view bytes) {
    // The body never outgrows the limit, so the subtraction cannot wrap. With a limit of 100 and
    // 90 bytes held, 10 more are taken and 11 refused.
    if (bytes.size() > _size_limit - _body.size()) return false;
    _body += bytes;
    curl_off_t total = 0;
    curl_easy_getinfo(_easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
    // Without a known length, libcurl reports -1 and the progress is left alone.
    if (total > 0) _transfer->progress = static_cast<float>(_body.size()) / static_cast<float>(total);
    return true;
  }

  std::string Describe(CURLcode result) const {
    if (result == CURLE_WRITE_ERROR) return fmt::format("the answer is larger than {} bytes", _size_limit);
    if (result != CURLE_OK) return curl_easy_strerror(result);
    long status = 0;
    curl_easy_getinfo(_easy, CURLINFO_RESPONSE_CODE, &status);
    return status / 100 == 2 ? "" : fmt::format("HTTP status {}", status);
  }

  CURLM* _multi;
  CURL* _easy = curl_easy_init();
  size_t _size_limit;
  std::string _body;
  std::shared_ptr<HttpTransfer> _transfer = std::make_shared<HttpTransfer>();
};

class NetworkClient : public HttpClient {
 public:
  ~NetworkClient() override {
    // Must come first, because the destructor of an Exchange still uses the multi handle.
    _exchanges.clear();
    if (_multi) curl_multi_cleanup(_multi);
  }

  std::shared_ptr<const HttpTransfer> Send(const HttpRequest& request) override {
    if (!IsWebAddress(request.url)) {
      // A refused address yields a transfer that is already done, so callers handle it like any
      // other failure.
      return std::make_shared<HttpTransfer>(HttpTransfer{.done = true, .error = "not an http or https address"});
    }
    if (!_multi) _multi = curl_multi_init();
    auto exchange = std::make_unique<Exchange>(_multi, request);
    CURL* handle = exchange->Handle();
    return _exchanges.emplace(handle, std::move(exchange)).first->second->Transfer();
  }

  void Poll() override {
    if (_exchanges.empty()) return;
    int count = 0;
    curl_multi_perform(_multi, &count);
    while (const CURLMsg* message = curl_multi_info_read(_multi, &count)) {
      if (message->msg != CURLMSG_DONE) continue;
      // The result is read before the erase, since removing the easy handle invalidates the
      // message.
      const auto finished = _exchanges.find(message->easy_handle);
      finished->second->Finish(message->data.result);
      _exchanges.erase(finished);
    }
  }

 private:
  CURLM* _multi = nullptr;
  std::map<CURL*, std::unique_ptr<Exchange>> _exchanges;
};

}  // namespace

std::unique_ptr<HttpClient> MakeNetworkClient() { return std::make_unique<NetworkClient>(); }

}  // namespace dalomi
