/*
 * Signs the host's own requests to the reward platform and turns each answer into a plain value or
 * an empty one. The constructor fixes the address, credentials and device identity, and LogIn adds
 * the token and MAC key. From then on Grant, Balance and UserInfoText all draw on that same
 * identity_. Each request goes through Ask, so a refused or malformed answer ends as a logged
 * warning.
 */
#include "desktop/host/host_account.h"

#include <nlohmann/json.hpp>

#include "engine/net/http_transfers.h"
#include "engine/system/device.h"
#include "engine/system/files.h"
#include "engine/system/log.h"
#include "platform/client/json_fields.h"
#include "platform/client/platform_settings.h"
#include "platform/client/tambrel_app_environment.h"

namespace fp {
namespace {

constexpr char kEnvironment[] = "production";
// The splash stays up this long when the platform says nothing.
constexpr float kPatienceSeconds = 4;

std::string DeviceId() {
  const std::string file = Device::persistentDataPath + "/Host/device_id";
  std::string id;
  Guarded([&] {
    if (Files::Exists(file)) id = Files::Read(file);
  });
  // Still empty when the file is missing or blank, or when reading it failed.
  if (id.empty()) {
    id = NewRandomIdentifier();
    // The id is returned even if this write fails; the next start then makes a different one.
    Guarded([&] { Files::Replace(file, id); });
  }
  return id;
}

}  // namespace

HostAccount::HostAccount(const std::string& country, bool fake) : fake_(fake) {
  const PlatformSettings& settings = PlatformSettings::Current();
  const PlatformSettings::Credentials& credentials = settings.CredentialsFor(kEnvironment);
  client_ = {settings.AddressFor(kEnvironment, country), credentials.user, credentials.password};
  const std::string deviceId = DeviceId();
  // One id serves both device fields. The token stays empty here, so IsLoggedIn is false until
  // LogIn.
  identity_ = {.deviceId = deviceId,
               .shumeiDeviceId = deviceId,
               .appChannel = TambrelAppEnvironment::kDefaultAppChannel,
               .appVersion = TambrelAppEnvironment::kDefaultAppVersion,
               .country = country};
}

// What `read` makes of the answer; its empty value when anything fails.
template <class Read>
auto HostAccount::Ask(HttpMethod method, Signing signing, const std::string& path,
                      const HttpParameters& own, Read read) const {
  HttpRequest request = SignedRequest(client_, identity_, signing, path, own);
  request.method = method;
  request.timeout_seconds = kPatienceSeconds;
  const HttpResponse response = FetchNow(request);
  std::string failure = response.error;
  try {
    if (response.ok()) return read(ParseObject(response.body, "The answer"));
  } catch (const std::exception& error) {
    // Parsing and `read` both run inside the try, so a missing field lands here and its text
    // becomes the reason logged.
    failure = error.what();
  }
  Log::Warning("The host's request for {} failed: {}", path, failure);
  // Spelled as the type that `read` returns, because `auto` must deduce the same type from both
  // returns. For LogIn it is a pair of empty values.
  return std::invoke_result_t<Read, nlohmann::json>();
}

void HostAccount::LogIn() {
  // Both are assigned together, even on failure: a second login that fails clears the old token
  // and key too.
  std::tie(identity_.token, identity_.macKey) =
      Ask(HttpMethod::kPost, Signing::Login, kLoginPath, {}, [](const nlohmann::json& answer) {
        return std::pair{RequiredText(answer, "token"), RequiredText(answer, "mac_key")};
      });
}

std::string HostAccount::UserInfoText() const {
  return CompactText({{"fake", fake_},
                      {"environment",
                       {{"isOversea", identity_.country != "cn"},
                        {"deviceCountry", identity_.country},
                        {"env", kEnvironment},
                        {"deviceId", identity_.deviceId},
                        {"shumeiDeviceId", identity_.shumeiDeviceId},
                        {"appVersion", identity_.appVersion},
                        {"appChannel", identity_.appChannel},
                        {"token", identity_.token},
                        {"mac", identity_.macKey},
                        {"packageId", TambrelAppEnvironment::kDefaultPackageId}}}});
}

std::optional<int64_t> HostAccount::Grant(int points) const {
  // This answer names its field "cash_balance", while the one for Balance says "balance".
  return Ask(HttpMethod::kPost, Signing::Normal, kCashRewardPath, CashRewardParameters(points),
             [](const nlohmann::json& answer) { return IntegerField(answer, "cash_balance"); });
}

std::optional<int64_t> HostAccount::Balance() const {
  return Ask(HttpMethod::kGet, Signing::Normal, kBalancePath, {},
             [](const nlohmann::json& answer) { return IntegerField(answer, "balance"); });
}

}  // namespace fp
