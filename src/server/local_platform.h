// The reward platform, served on a loopback port for as long as this object lives.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "server/gatekeeper.h"

namespace fp::server {

class LocalPlatform {
 public:
  struct Options {
    std::string ledger_file;
    std::vector<Credentials> credentials;  // Any of them is let in.
    Clock clock;
    int port = 0;  // A free one when 0.
  };

  // Throws when the ledger cannot be opened or the port cannot be had.
  explicit LocalPlatform(Options options);
  ~LocalPlatform();

  // Such as "http://127.0.0.1:40123/".
  const std::string& address() const { return address_; }

 private:
  class Service;

  std::unique_ptr<Service> service_;
  std::string address_;
};

}  // namespace fp::server
