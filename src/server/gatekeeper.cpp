#include "server/gatekeeper.h"

#include <limits>

#include "server/crypto.h"
#include "server/ledger.h"

namespace fp::server {
namespace {

// How far a request's timestamp may be from the platform's clock.
constexpr int64_t kToleranceSeconds = 300;

}  // namespace

std::string Login::Account() const { return Ledger::Account(country, device_id); }

Gatekeeper::Gatekeeper(std::vector<Credentials> accepted, Clock clock)
    : accepted_(std::move(accepted)), clock_(std::move(clock)) {}

const Login& Gatekeeper::LogIn(const Request& request) {
  const Credentials& credentials = Authenticate(request);
  CheckSignature(request, "", Sha1Hex(credentials.user + credentials.password));
  const Login login{.token = RandomSecret(),
                    .mac_key = RandomSecret(),
                    .device_id = request.Identifier("device_id"),
                    .country = request.Identifier("device_country")};
  return logins_[login.token] = login;
}

const Login& Gatekeeper::Admit(const Request& request) {
  Authenticate(request);
  const auto found = logins_.find(request.Text("token"));
  if (found == logins_.end()) throw Refusal(Status::kUnauthorized, "unknown token");
  const Login& login = found->second;
  CheckSignature(request, "token=" + login.token, login.mac_key);
  if (request.Text("device_id") != login.device_id) {
    throw Refusal(Status::kUnauthorized, "the token belongs to another device");
  }
  return login;
}

const Credentials& Gatekeeper::Authenticate(const Request& request) const {
  for (const Credentials& credentials : accepted_) {
    const std::string expected = "Basic " + Base64(credentials.user + ":" + credentials.password);
    if (SecretsEqual(request.authorization, expected)) return credentials;
  }
  throw Refusal(Status::kUnauthorized, "wrong user name or password");
}

void Gatekeeper::CheckSignature(const Request& request, const std::string& token_part,
                                const std::string& key) {
  const int64_t timestamp = request.Number("timestamp", 0, std::numeric_limits<int64_t>::max());
  const std::string& random_text = request.Identifier("random_str");
  const std::string expected = Sha1Hex(token_part + "timestamp=" + request.Text("timestamp") +
                                       "random_str=" + random_text + "mac_key=" + key);
  if (!SecretsEqual(request.Text("mac"), expected)) {
    throw Refusal(Status::kUnauthorized, "wrong signature");
  }

  const int64_t now = clock_();
  if (timestamp < now - kToleranceSeconds || timestamp > now + kToleranceSeconds) {
    throw Refusal(Status::kUnauthorized, "the timestamp is too far from now");
  }
  // A text may be forgotten once its timestamp alone would turn a replay away.
  while (!seen_by_time_.empty() && seen_by_time_.begin()->first < now - kToleranceSeconds) {
    for (const std::string* text : seen_by_time_.begin()->second) {
      seen_texts_.erase(seen_texts_.find(*text));
    }
    seen_by_time_.erase(seen_by_time_.begin());
  }
  const auto [seen, fresh] = seen_texts_.insert(random_text);
  if (!fresh) throw Refusal(Status::kConflict, "the random text was used before");
  seen_by_time_[timestamp].push_back(&*seen);
}

}  // namespace fp::server
