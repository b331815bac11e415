/*
 * Ties transfers to the frame loop. Send starts a transfer in the one Service, Then stores a
 * continuation for it, and the Receive step advances the transfers before running the
 * continuations whose answers are in. In repeatable mode Send also finishes the transfer, but the
 * continuation still waits for that step.
 */
#include "engine/net/http.h"

#include "engine/engine.h"
#include "engine/system/log.h"

namespace fp {
namespace {

struct Continuation {
  PendingResponse pending;
  std::function<void(const HttpResponse&)> run;
};

struct Service {
  Service() {
    Engine::AddFrameStep(Engine::Phase::Receive, [this] { Step(); });
  }

  void Step() {
    transfers.Advance();
    // The list is emptied before the loop because a continuation may call Then and add to it. Such
    // additions wait for the next step, even if their answer is already there.
    for (Continuation& continuation : std::exchange(continuations, {})) {
      if (continuation.pending.IsDone()) {
        Guarded([&] { continuation.run(continuation.pending.Response()); });
      } else {
        continuations.push_back(std::move(continuation));
      }
    }
  }

  HttpTransfers transfers;
  std::vector<Continuation> continuations;
  bool repeatable = false;
};

Service& TheService() {
  // Built on first use, which also adds its frame step. That step holds the service's address, so
  // the object must stay in place.
  static Service service;
  return service;
}

}  // namespace

void PendingResponse::Then(const Object& owner,
                           std::function<void(const HttpResponse&)> continuation) const {
  TheService().continuations.push_back({*this, Owned(owner, std::move(continuation))});
}

PendingResponse Http::Send(const HttpRequest& request) {
  Service& service = TheService();
  const PendingResponse pending(service.transfers.Start(request));
  if (service.repeatable) service.transfers.Finish();
  return pending;
}

void Http::SetRepeatable(bool repeatable) { TheService().repeatable = repeatable; }

void Http::Advance() { TheService().transfers.Advance(); }

}  // namespace fp
