// The local platform's books: every payment to every account, in an SQLite file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

struct sqlite3;

namespace fp::server {

class Ledger {
 public:
  // Opens the file, or makes it and its folder. Throws when it cannot be used.
  explicit Ledger(const std::filesystem::path& file);

  int64_t Balance(const std::string& account);

  // Pays `points`. A payment for an `occasion` is made once: it returns false ever after.
  // Refuses one that would take the balance past what a client can read.
  bool Pay(const std::string& account, int64_t points,
           const std::optional<std::string>& occasion = std::nullopt);

 private:
  std::unique_ptr<sqlite3, int (*)(sqlite3*)> database_;
};

}  // namespace fp::server
