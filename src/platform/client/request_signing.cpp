/*
 * Builds a complete platform request, signed but not sent. The signature is a SHA-1 digest over
 * labelled values and a key, and it travels as the parameter "mac" beside the values it was made
 * from.
 */
#include "platform/client/request_signing.h"

#include "engine/net/encoding.h"
#include "engine/system/time.h"

namespace fp {
namespace {

// With exactly one slash between them, whichever of the two brings its own.
std::string JoinUrl(const std::string& base, const std::string& path) {
  // Each test counts as 1 or 0, so one slash at most is cut from either side: "a/" with "/b" and
  // "a" with "b" both give "a/b".
  return base.substr(0, base.size() - base.ends_with('/')) + '/' +
         path.substr(path.starts_with('/'));
}

}  // namespace

std::string TambrelAppUtility::CreateTimeStamp() {
  return std::to_string(static_cast<int64_t>(Clock::Now()));
}

HttpRequest SignedRequest(const PlatformClient& client, const PlatformIdentity& identity,
                          Signing signing, const std::string& path, const HttpParameters& own) {
  // The time and the random text are taken once and kept, since the digest and the parameters must
  // hold the same values.
  const std::string timestamp = TambrelAppUtility::CreateTimeStamp();
  const std::string randomText = NewRandomIdentifier();
  const bool login = signing == Signing::Login;
  // A login leaves the token out of the digest, yet the "token" parameter is still sent with
  // whatever the identity holds.
  const std::string tokenPart = login ? "" : "token=" + identity.token;
  const std::string key = login ? Sha1Hex(client.user + client.password) : identity.macKey;
  // The parts follow each other without separators, as in
  // "token=Ttimestamp=5random_str=Rmac_key=K". A change to their order or spelling gives another
  // digest.
  const std::string mac =
      Sha1Hex(tokenPart + "timestamp=" + timestamp + "random_str=" + randomText + "mac_key=" + key);

  HttpRequest request{.url = JoinUrl(client.baseUrl, path),
                      .parameters = {{"token", identity.token},
                                     {"timestamp", timestamp},
                                     {"random_str", randomText},
                                     {"mac", mac},
                                     {"device_id", identity.deviceId},
                                     {"shumei_device_id", identity.shumeiDeviceId},
                                     {"app_channel", identity.appChannel},
                                     {"app_version", identity.appVersion},
                                     {"device_country", identity.country}},
                      .user = client.user,
                      .password = client.password};
  request.parameters.insert(request.parameters.end(), own.begin(), own.end());
  return request;
}

}  // namespace fp
