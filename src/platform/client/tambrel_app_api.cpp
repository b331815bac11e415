/*
 * Sends the platform's calls and turns each response into a checked answer or a kind of failure.
 * The operations go through SendPostRequest or SendGetRequest, and CreateRequest fills the request
 * from the static environment and the current settings. The ApiCall that comes back wraps the
 * pending response, which Then checks, logs and hands on. ThenStoreLogin instead writes the token
 * and the signing key into the environment, so only requests created after that are signed with
 * them.
 */
#include "platform/client/tambrel_app_api.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/system/log.h"
#include "framework/core/strings.h"
#include "platform/client/json_fields.h"
#include "platform/client/platform_settings.h"
#include "platform/client/tambrel_app_currency.h"
#include "platform/client/tambrel_app_environment.h"

namespace fp {
namespace {

using Environment = TambrelAppEnvironment;

constexpr size_t kLongestLoggedBody = 1000;

// The login's answer carries these, and a platform may repeat them in any other answer, also
// before the game holds any of its own.
constexpr const char* kSecretFields[] = {"token", "mac_key"};

// At any depth.
void MaskSecretFields(nlohmann::ordered_json& json) {
  // Plain values end the recursion. Its depth is bounded because ParseOrderedValue has already
  // dropped what nests too far.
  if (!json.is_structured()) return;
  // `value` refers into the tree, so assigning to it changes `json` itself. For an array the key
  // is the element's index, hence the test for an object before names are compared.
  for (const auto& [key, value] : json.items()) {
    if (json.is_object() && std::ranges::count(kSecretFields, key)) {
      // Whatever the field holds is replaced whole, an object or array included.
      value = "***";
    } else {
      MaskSecretFields(value);
    }
  }
}

// A server, or something on the way to it, may quote the request's address back, so the secrets
// that the game holds are masked wherever they stand, in JSON or not.
std::string ForTheLog(std::string body) {
  // Text that is not JSON skips this step and is covered only by the replacements below.
  if (nlohmann::ordered_json json = ParseOrderedValue(body); !json.is_discarded()) {
    MaskSecretFields(json);
    body = CompactText(json);
  }
  // The token travels as a request parameter, so a quoted address may hold it in its escaped form.
  for (const std::string& secret :
       {Environment::token, UrlEscape(Environment::token), Environment::macKey}) {
    // Both secrets are empty until the host or a login sets them, and an empty text marks nothing
    // to mask.
    if (!secret.empty()) body = ReplaceAll(body, secret, "***");
  }
  // The cut comes last. Done earlier, it could split a secret and leave a first part that the
  // search no longer matches, or turn JSON into text that cannot be parsed.
  return body.substr(0, kLongestLoggedBody);
}

// Every field of the platform's answers that counts points.
constexpr const char* kPointsFields[] = {"cash_balance", "reward_amount", "balance"};

// A status of 4xx: the platform read the request and would not carry it out.
constexpr int kRefusedStatusClass = 4;

// True when there is a body to read.
bool Succeeded(const HttpResponse& response, const std::string& label) {
  // The body alone decides. A response that is ok but empty still fails, with the warning and no
  // error text.
  if (!response.body.empty()) return true;
  Log::Warning("接口请求失败-{}", label);
  if (!response.ok()) Log::Info("The platform request failed: {}", response.error);
  return false;
}

// A body that is not a JSON object is left to fail when it is read.
const char* ImpossibleAmountIn(const std::string& body) {
  try {
    return ApiAnswer(body).ImpossibleAmount();
  } catch (const std::runtime_error&) {
    // Null means no objection, so handOn carries on and throws when it builds the ApiAnswer.
    return nullptr;
  }
}

// With an empty body, status 404 gives 404 / 100 = 4 and so kRefused, while 500 gives 5 and
// kUnknown. A body that did arrive but was not handled is kUnknown too, since the platform may
// have acted on the request.
ApiFailure FailureOf(const HttpResponse& response) {
  const bool refused = response.unsent || response.status / 100 == kRefusedStatusClass;
  return refused && response.body.empty() ? ApiFailure::kRefused : ApiFailure::kUnknown;
}

}  // namespace

// Copies of an answer share one parsed tree, which is read-only after this.
ApiAnswer::ApiAnswer(const std::string& body)
    : json_(std::make_shared<nlohmann::json>(ParseObject(body, "The platform's answer"))) {}

// A field that is missing or null raises no objection. One below 0, above INT_MAX or of the wrong
// kind, such as an array, is reported by name, the last through the exception that IntegerField
// throws.
const char* ApiAnswer::ImpossibleAmount() const {
  for (const char* field : kPointsFields) {
    try {
      const std::optional<int64_t> points = IntegerField(*json_, field);
      if (points && !TambrelAppCurrency::IsPointsAmount(*points)) return field;
    } catch (const std::runtime_error&) {
      return field;
    }
  }
  return nullptr;
}

// False means missing or null; a field of the wrong kind throws instead.
bool ApiAnswer::Has(const char* field) const { return IntegerField(*json_, field).has_value(); }

// At 200 points to a hundredth, 1000 points give 5. Ask Has first where a missing field must
// differ from a real 0.
int ApiAnswer::Cash(const char* field) const {
  return TambrelAppCurrency::convertQZDAmountToCashAmount(IntegerField(*json_, field).value_or(0));
}

std::string ApiAnswer::Text(const char* field) const { return RequiredText(*json_, field); }

void ApiCall::Then(const Object& owner, std::string label,
                   std::function<void(const ApiAnswer&)> succeeded,
                   std::function<void(ApiFailure)> failed) const {
  // The label and both functions are copied into the callback, because the response can arrive
  // after this method has returned.
  pending_.Then(owner, [label, succeeded, failed](const HttpResponse& response) {
    const auto handOn = [&] {
      // The amounts are checked before `succeeded` runs, so it never sees an answer with an
      // impossible one in the known points fields.
      if (const char* field = ImpossibleAmountIn(response.body)) {
        Log::Warning("接口请求失败-{}: \"{}\" holds no amount that can be, in {}", label, field,
                     ForTheLog(response.body));
        return false;
      }
      Log::Info("接口请求成功-{} {}", label, ForTheLog(response.body));
      succeeded(ApiAnswer(response.body));
      return true;
    };
    // This turns true only when handOn gets to its end. An exception from reading the answer or
    // from `succeeded` itself leaves it false, so `failed` can run after `succeeded` has done part
    // of its work; the body is not empty then, which makes the failure kUnknown.
    bool handled = false;
    if (Succeeded(response, label)) Guarded([&] { handled = handOn(); });
    // `failed` may be left out, and calling an empty std::function would throw. `succeeded` has no
    // such test and must be given.
    if (!handled && failed) failed(FailureOf(response));
  });
}

// `stored` runs after both values are in place, so a request it starts is signed with them. An
// empty response leaves the old values as they are and does not run it.
void ApiCall::ThenStoreLogin(const Object& owner, std::function<void()> stored) const {
  pending_.Then(owner, [stored](const HttpResponse& response) {
    if (!Succeeded(response, "登陆")) return;
    const ApiAnswer answer(response.body);
    Environment::token = answer.Text("token");
    Environment::macKey = answer.Text("mac_key");
    if (stored) stored();
  });
}

// The one operation here that signs as a login, with a key made from the Basic credentials instead
// of the stored one.
ApiCall TambrelAppApi::loginInByDeviceId() { return SendPostRequest(kLoginPath, {}, true); }

ApiCall TambrelAppApi::obtainCashReward(int rewardAmount) {
  return SendPostRequest(kCashRewardPath, CashRewardParameters(rewardAmount), false);
}

ApiCall TambrelAppApi::obtainNewbReward() {
  // The package id can come from the host, so it is escaped before it becomes part of the path.
  return SendPostRequest(
      "sandbox_games/" + UrlEscape(Environment::packageId) + "/receive_special_newb_reward", {},
      false);
}

ApiCall TambrelAppApi::obtainLevelReward(int levelId) {
  // The leading slash, which the other paths lack, makes no difference: JoinUrl leaves one between
  // address and path.
  return SendPostRequest(
      "/sandbox_games/stivelmorn/" + UrlEscape(Environment::packageId) + "/rewards",
      {{"progress_index", std::to_string(levelId)}}, false);
}

ApiCall TambrelAppApi::GetCashBalance() { return SendGetRequest(kBalancePath, {}, false); }

ApiCall TambrelAppApi::SendPostRequest(const std::string& uri, const HttpParameters& parameters,
                                       bool useBasicAuth) {
  HttpRequest request = CreateRequest(uri, parameters, useBasicAuth);
  // The method must be set before Send. CreateRequest does not choose one, and SendGetRequest
  // relies on the default.
  request.method = HttpMethod::kPost;
  return ApiCall(Http::Send(request));
}

ApiCall TambrelAppApi::SendGetRequest(const std::string& uri, const HttpParameters& parameters,
                                      bool useBasicAuth) {
  return ApiCall(Http::Send(CreateRequest(uri, parameters, useBasicAuth)));
}

HttpRequest TambrelAppApi::CreateRequest(const std::string& uri, const HttpParameters& parameters,
                                         bool useBasicAuth) {
  // The identity copies the environment's values at this moment, so a login that ends later does
  // not change a request already made.
  const PlatformIdentity identity{.token = Environment::token,
                                  .macKey = Environment::macKey,
                                  .deviceId = Environment::deviceId,
                                  .shumeiDeviceId = Environment::shumeiDeviceId,
                                  .appChannel = Environment::appChannel,
                                  .appVersion = Environment::appVersion,
                                  .country = Environment::country};
  return SignedRequest(CreateClient(), identity, useBasicAuth ? Signing::Login : Signing::Normal,
                       uri, parameters);
}

PlatformClient TambrelAppApi::CreateClient() {
  return {CreateBaseUrl(), CreateBasicAuthUsername(), CreateBasicAuthPassword()};
}

// The address is looked up anew for each request, so a change of settings, environment or country
// counts from the next one on.
std::string TambrelAppApi::CreateBaseUrl() {
  return PlatformSettings::Current().AddressFor(Environment::environment,
                                                Environment::GetRealCountry());
}

std::string TambrelAppApi::CreateBasicAuthUsername() {
  return PlatformSettings::Current().CredentialsFor(Environment::environment).user;
}

std::string TambrelAppApi::CreateBasicAuthPassword() {
  return PlatformSettings::Current().CredentialsFor(Environment::environment).password;
}

}  // namespace fp
