/*
 * Runs HTTP requests on one libcurl multi handle. Start wraps a request in a Transfer, which sets
 * up an easy handle and joins it to the multi handle. Advance moves all transfers on and turns
 * those that have ended into responses, written to an optional that the caller shares. A transfer
 * leaves the list right after that, so an empty list means that nothing is in flight, and Finish
 * relies on this.
 */
#include "engine/net/http_transfers.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <algorithm>

#include "engine/net/encoding.h"

namespace fp {
namespace {

constexpr char kProtocols[] = "http,https";
// 8 << 20 is 8,388,608 bytes, or 8 MiB.
constexpr size_t kLongestBody = 8 << 20;
constexpr long kMostRedirects = 5;
constexpr int kLongestSleepMilliseconds = 100;

std::string Encode(const HttpParameters& parameters) {
  std::string encoded;
  for (const auto& [name, value] : parameters) {
    // Puts '&' between pairs only: a=1 and b=2 give "a=1&b=2".
    if (!encoded.empty()) encoded += '&';
    encoded += UrlEscape(name) + '=' + UrlEscape(value);
  }
  return encoded;
}

size_t Receive(char* bytes, size_t, size_t count, void* destination) {
  std::string& body = *static_cast<std::string*>(destination);
  // libcurl takes any return value other than count as a failed write, so an answer that is too
  // long ends the transfer with an error instead of a cut body.
  if (body.size() + count > kLongestBody) return 0;
  body.append(bytes, count);
  return count;
}

CURLM* NewMulti() {
  // The static runs libcurl's global set-up once, before the first multi handle is made.
  [[maybe_unused]] static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
  return curl_multi_init();
}

}  // namespace

struct HttpTransfers::Transfer {
  Transfer(CURLM* multi, const HttpRequest& request) : multi(multi) {
    std::string url = request.url;
    const std::string parameters = Encode(request.parameters);
    if (request.method == HttpMethod::kPost) {
      // This also makes the request a POST, even with no parameters. libcurl keeps a copy, as the
      // local string is gone once the constructor returns.
      curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, parameters.c_str());
    } else if (!parameters.empty()) {
      // With a=2, "/list" becomes "/list?a=2" and "/list?x=1" becomes "/list?x=1&a=2".
      url += (url.find('?') == std::string::npos ? '?' : '&') + parameters;
    }
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    if (!request.user.empty()) {
      curl_easy_setopt(easy, CURLOPT_USERNAME, request.user.c_str());
      curl_easy_setopt(easy, CURLOPT_PASSWORD, request.password.c_str());
    }
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, long{request.follow_redirects});
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMostRedirects);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    // A proxy from the environment cannot reach this machine's loopback.
    if (url.starts_with("http://127.0.0.1:")) curl_easy_setopt(easy, CURLOPT_PROXY, "");
    // 3 seconds become 3000. libcurl reads 0 as no limit at all.
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout_seconds * 1000));
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Otherwise a time-out waits for a name lookup that hangs, and the frame with it.
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
    // On a kept connection that has died, libcurl would send a payment request a second time.
    curl_easy_setopt(easy, CURLOPT_FORBID_REUSE, 1L);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Receive);
    // libcurl keeps this address, so a Transfer must not move. The list holds pointers, which lets
    // it grow while transfers run.
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &body);
    curl_multi_add_handle(multi, easy);
  }

  ~Transfer() {
    // The handle has to leave the multi handle before it is freed.
    curl_multi_remove_handle(multi, easy);
    curl_easy_cleanup(easy);
  }

  void End(CURLcode code) {
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    HttpResponse& response = result->emplace(HttpResponse{.status = static_cast<int>(status)});
    if (code != CURLE_OK) {
      response.error = curl_easy_strerror(code);
      // No request bytes went out if, say, the connection was refused.
      long sent = 0;
      curl_easy_getinfo(easy, CURLINFO_REQUEST_SIZE, &sent);
      response.unsent = sent == 0;
    } else if (status / 100 != 2) {
      response.error = fmt::format("Status {}", status);
    } else {
      // The division drops the last two digits: 204 gives 2 and gets here, 304 gives 3 and becomes
      // the error "Status 304".
      response.body = std::move(body);
    }
  }

  CURLM* multi;
  CURL* easy = curl_easy_init();
  std::string body;
  std::shared_ptr<std::optional<HttpResponse>> result =
      std::make_shared<std::optional<HttpResponse>>();
};

HttpTransfers::HttpTransfers() : multi_(NewMulti()) {}

HttpTransfers::~HttpTransfers() {
  // The transfers go first, because their destructors still need the multi handle.
  transfers_.clear();
  curl_multi_cleanup(multi_);
}

HttpTransfers::Result HttpTransfers::Start(const HttpRequest& request) {
  return transfers_.emplace_back(std::make_unique<Transfer>(multi_, request))->result;
}

void HttpTransfers::Advance() {
  if (transfers_.empty()) return;
  int count = 0;
  curl_multi_perform(multi_, &count);
  while (const CURLMsg* message = curl_multi_info_read(multi_, &count)) {
    const auto ended = std::ranges::find(transfers_, message->easy_handle, &Transfer::easy);
    (*ended)->End(message->data.result);
    // Must follow End: destroying the transfer removes its handle, and libcurl's message does not
    // survive that.
    transfers_.erase(ended);
  }
}

void HttpTransfers::Finish() {
  for (Advance(); !transfers_.empty(); Advance()) {
    // Sleeps until a connection has something to do, so that the loop does not spin.
    curl_multi_poll(multi_, nullptr, 0, kLongestSleepMilliseconds, nullptr);
  }
}

HttpResponse FetchNow(const HttpRequest& request) {
  HttpTransfers transfers;
  const HttpTransfers::Result result = transfers.Start(request);
  transfers.Finish();
  // Both levels are filled here, since a transfer leaves the list only after End has stored its
  // response.
  return **result;
}

}  // namespace fp
