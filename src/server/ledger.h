// The local platform's books: every payment to every account, in an SQLite file that any number
// of platforms, in this process or others, may keep at once.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3;

namespace fp::server {

class Ledger {
 public:
  // Opens the file, or makes it and its folder, and brings a ledger of an earlier form up to date.
  // Throws when it cannot be used.
  explicit Ledger(const std::filesystem::path& file);

  // The key of a device's account in a country. No two pairs share one.
  static std::string Account(std::string_view country, std::string_view device_id);

  int64_t Balance(const std::string& account);

  // Pays `points`. A payment for an `occasion` is made once: it returns false ever after.
  // Refuses one that would take the balance past what a client can read. The check and the
  // payment are one transaction, so that no other writer of the file comes between them.
  bool Pay(const std::string& account, int64_t points,
           const std::optional<std::string>& occasion = std::nullopt);

 private:
  void Upgrade();

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> database_;
};

}  // namespace fp::server
