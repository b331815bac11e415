// An HTTP request and its answer, as plain values.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace fp {

enum class HttpMethod { kGet, kPost };

// Names and values, in the order in which they are sent.
using HttpParameters = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
  HttpMethod method = HttpMethod::kGet;
  std::string url;            // Only http and https are spoken.
  HttpParameters parameters;  // The query of a GET, the form fields of a POST.
  std::string user;           // With `password`, for Basic authentication; empty for none.
  std::string password;
  bool follow_redirects = false;
  float timeout_seconds = 10;
};

struct HttpResponse {
  bool ok() const { return error.empty(); }

  int status = 0;     // 0 when no answer came.
  std::string body;   // Empty unless the request succeeded with a status of 2xx.
  std::string error;  // Why it failed. Never holds the address, whose query may be secret.
  // Not a byte of the request left this machine, as when nobody listens at the address, so the
  // other end cannot have acted on it.
  bool unsent = false;
};

}  // namespace fp
