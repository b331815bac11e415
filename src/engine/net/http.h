// The game's HTTP requests. They advance once a frame and never hold one up.
//
//   Http::Send(request).Then(*this, [this](const HttpResponse& response) { ... });
#pragma once

#include <functional>

#include "engine/net/http_transfers.h"
#include "engine/scene/ref.h"

namespace fp {

// A request that is under way. It runs to its end whether or not this is kept.
class PendingResponse {
 public:
  explicit PendingResponse(HttpTransfers::Result result) : result_(std::move(result)) {}

  bool IsDone() const { return result_->has_value(); }
  // Throws until it is done.
  const HttpResponse& Response() const { return result_->value(); }

  // Runs at the start of a later frame, inside a guard, unless the owner's life has ended by then.
  void Then(const Object& owner, std::function<void(const HttpResponse&)> continuation) const;

 private:
  HttpTransfers::Result result_;
};

class Http {
 public:
  static PendingResponse Send(const HttpRequest& request);

  // For runs on virtual time: each request finishes as it is sent and continues in the next frame,
  // so neither the order of answers nor their frame depends on the network.
  static void SetRepeatable(bool repeatable);

  // Keeps requests from timing out while no frames are run. It runs no continuation.
  static void Advance();
};

}  // namespace fp
