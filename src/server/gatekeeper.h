// Decides whether a request is genuine: Basic authentication, token, signature, timestamp, and a
// random text that has not been seen before. Logins last until the platform stops.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <unordered_set>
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
  std::string Account() const;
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
  std::map<std::string, Login> logins_;  // By token.
  // The random texts of the window, and the same again by the second of the timestamp they came
  // with, so that each second's are forgotten together once that timestamp alone would turn them
  // away. The texts are held once: the seconds point into the set, whose entries never move.
  std::unordered_set<std::string> seen_texts_;
  std::map<int64_t, std::vector<const std::string*>> seen_by_time_;
};

}  // namespace fp::server
