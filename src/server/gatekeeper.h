// Decides whether a request is genuine: Basic authentication, token, signature, timestamp, and a
// random text that has not been seen before. Logins last until the platform stops.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "server/request.h"

namespace fp::server {

struct Credentials {
  std::string user;
  std::string password;
};

// Unix seconds. Called on the server's threads.
using Clock = std::function<int64_t()>;

struct Login {
  std::string token;
  std::string mac_key;
  std::string device_id;
  std::string country;

  // A point is worth a different amount in each country, so each has an account of its own.
  std::string Account() const { return country + "/" + device_id; }
};

class Gatekeeper {
 public:
  Gatekeeper(std::vector<Credentials> accepted, Clock clock);

  // Both throw a Refusal unless the request is genuine.
  const Login& LogIn(const Request& request);
  const Login& Admit(const Request& request);

 private:
  const Credentials& Authenticate(const Request& request) const;
  void CheckSignature(const Request& request, const std::string& token_part,
                      const std::string& key);

  std::vector<Credentials> accepted_;
  Clock clock_;
  std::map<std::string, Login> logins_;        // By token.
  std::map<std::string, int64_t> seen_texts_;  // Random text to the timestamp it came with.
};

}  // namespace fp::server
