// Reads one HTTP request from the bytes of a connection as they come, and holds no more of it than
// a request may be long: a client that sends without end is turned away once it passes a bound.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "server/form.h"

namespace fp::server {

struct HttpRequest {
  std::string method;
  std::string path;  // Decoded, without the query.
  std::string authorization;
  Parameters parameters;  // From the query and a form body.
};

class RequestReader {
 public:
  enum class State { kReading, kDone, kFailed };

  // What a request may hold, in bytes. The request line counts its end of line.
  static constexpr size_t kLongestRequestLine = 8192;
  static constexpr size_t kLongestHeaderLine = 8192;
  static constexpr size_t kLongestHead = 16384;
  static constexpr size_t kMostHeaders = 100;
  static constexpr size_t kLongestBody = 8192;

  // Reads on from where the last call stopped. Bytes after the end of the request are ignored.
  State Take(std::string_view bytes);

  State state() const { return state_; }
  // The status to answer with once it has failed: 400, 413 or 414.
  int failure() const { return failure_; }
  // True once, when the client waits for a go-ahead before it sends the body.
  bool TakeContinue() { return std::exchange(continue_, false); }
  const HttpRequest& request() const { return request_; }

 private:
  State Fail(int status);
  State TakeLine();
  State FinishHead();
  State FinishBody();

  State state_ = State::kReading;
  int failure_ = 0;
  bool continue_ = false;
  bool in_body_ = false;
  bool form_ = false;
  bool first_line_read_ = false;
  size_t head_length_ = 0;
  size_t body_length_ = 0;
  std::string line_, target_, body_;
  std::vector<std::pair<std::string, std::string>> headers_;
  HttpRequest request_;
};

}  // namespace fp::server
