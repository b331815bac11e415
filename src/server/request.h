// A request to the local platform as its rules see it, and the way they turn one down.
#pragma once

#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>

namespace fp::server {

enum class Status { kBadRequest = 400, kUnauthorized = 401, kConflict = 409 };

// Thrown before anything is written; it becomes the answer's status and "error".
struct Refusal : std::runtime_error {
  Refusal(Status status, const std::string& why) : std::runtime_error(why), status(status) {}
  Status status;
};

struct Request {
  // Each of these refuses a parameter that is missing, repeated or not of its form.
  const std::string& Text(const std::string& name) const;
  const std::string& Identifier(const std::string& name) const;
  int64_t Number(const std::string& name, int64_t lowest, int64_t highest) const;

  std::string authorization;
  std::multimap<std::string, std::string> parameters;
};

}  // namespace fp::server
