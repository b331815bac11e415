// The platform's HTTP API. A request is on its way as soon as its operation is called.
//
//   TambrelAppApi::GetCashBalance().Then(*this, "更新钱包", [this](const ApiAnswer& answer) {
//     Show(answer.Cash("balance"));
//   });
#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/net/http.h"
#include "platform/client/request_signing.h"

namespace fp {

// How a request ended that brought no answer to read.
enum class ApiFailure {
  kRefused,  // The platform turned it down, or it never left the phone: nothing was done.
  kUnknown,  // It may have been carried out: the answer was lost, late, or could not be read.
};

class ApiAnswer {
 public:
  // Throws unless the body is a JSON object.
  explicit ApiAnswer(const std::string& body);

  // The first field that should hold points but holds no amount that can be, or null. Such an
  // answer is not read at all.
  const char* ImpossibleAmount() const;

  bool Has(const char* field) const;
  // A field that holds points, converted to cash; 0 when it is missing.
  int Cash(const char* field) const;
  // Throws when it is missing.
  std::string Text(const char* field) const;

 private:
  std::shared_ptr<const nlohmann::json> json_;
};

class ApiCall {
 public:
  explicit ApiCall(PendingResponse pending) : pending_(std::move(pending)) {}

  // Logs the outcome under `label`, and on success hands the answer on. No answer, an empty one, a
  // time-out and a status outside 2xx are all the same failure, which runs `failed`. So does an
  // answer that cannot be read, or whose amounts cannot be.
  void Then(const Object& owner, std::string label, std::function<void(const ApiAnswer&)> succeeded,
            std::function<void(ApiFailure)> failed = {}) const;

  // For the login, whose answer must stay out of the log: stores its token and signing key.
  void ThenStoreLogin(const Object& owner, std::function<void()> stored = {}) const;

 private:
  PendingResponse pending_;
};

class TambrelAppApi {
 public:
  // The answers' fields: "token" and "mac_key"; "cash_balance"; "reward_amount" twice; "balance".
  static ApiCall loginInByDeviceId();
  static ApiCall obtainCashReward(int rewardAmount);  // in points
  static ApiCall obtainNewbReward();
  static ApiCall obtainLevelReward(int levelId);
  static ApiCall GetCashBalance();

  // `useBasicAuth` selects the login's way of signing; Basic authentication is always sent.
  static ApiCall SendPostRequest(const std::string& uri, const HttpParameters& parameters,
                                 bool useBasicAuth);
  static ApiCall SendGetRequest(const std::string& uri, const HttpParameters& parameters,
                                bool useBasicAuth);
  static HttpRequest CreateRequest(const std::string& uri, const HttpParameters& parameters,
                                   bool useBasicAuth);
  static PlatformClient CreateClient();
  static std::string CreateBaseUrl();
  static std::string CreateBasicAuthUsername();
  static std::string CreateBasicAuthPassword();
};

}  // namespace fp
