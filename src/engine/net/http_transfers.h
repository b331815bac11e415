// A set of HTTP transfers that advance only when asked to. It belongs to one thread. The game's
// own requests go through `Http`, which drives one of these from the frame.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/net/http_message.h"

namespace fp {

class HttpTransfers {
 public:
  // Holds the response once the transfer has ended.
  using Result = std::shared_ptr<const std::optional<HttpResponse>>;

  HttpTransfers();
  ~HttpTransfers();  // Abandons what is still in flight.

  Result Start(const HttpRequest& request);

  // Sends and receives whatever can be without waiting.
  void Advance();

  // Blocks until every transfer has ended or timed out.
  void Finish();

 private:
  struct Transfer;

  void* multi_;  // libcurl's handle.
  std::vector<std::unique_ptr<Transfer>> transfers_;
};

// Blocks until the answer is in. Not for the main thread.
HttpResponse FetchNow(const HttpRequest& request);

}  // namespace fp
