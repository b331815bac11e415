#include "server/ledger.h"

#include <sqlite3.h>

#include <limits>
#include <stdexcept>

#include "server/request.h"

namespace fp::server {
namespace {

constexpr int64_t kHighestBalance = std::numeric_limits<int32_t>::max();
constexpr int kBusyMilliseconds = 2000;

// Payments without an occasion hold NULL there, which the uniqueness rule leaves alone.
constexpr char kSchema[] = R"(
  PRAGMA journal_mode = WAL;
  PRAGMA synchronous = NORMAL;
  CREATE TABLE IF NOT EXISTS payments (
    account  TEXT NOT NULL,
    points   INTEGER NOT NULL CHECK (points >= 0),
    occasion TEXT,
    UNIQUE (account, occasion)
  );
)";

void Check(sqlite3* database, int result) {
  if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return;
  throw std::runtime_error(std::string("Ledger: ") + sqlite3_errmsg(database));
}

class Statement {
 public:
  Statement(sqlite3* database, const char* sql) : database_(database) {
    Check(database_, sqlite3_prepare_v2(database_, sql, -1, &statement_, nullptr));
  }
  Statement(const Statement&) = delete;
  ~Statement() { sqlite3_finalize(statement_); }

  void Bind(int index, const std::string& text) {
    Check(database_, sqlite3_bind_text(statement_, index, text.c_str(), -1, SQLITE_TRANSIENT));
  }
  void Bind(int index, int64_t number) {
    Check(database_, sqlite3_bind_int64(statement_, index, number));
  }
  void Run() { Check(database_, sqlite3_step(statement_)); }
  int64_t FirstColumn() { return sqlite3_column_int64(statement_, 0); }

 private:
  sqlite3* database_;
  sqlite3_stmt* statement_ = nullptr;
};

}  // namespace

Ledger::Ledger(const std::filesystem::path& file) : database_(nullptr, sqlite3_close) {
  std::filesystem::create_directories(file.parent_path());
  sqlite3* database = nullptr;
  const int opened = sqlite3_open(file.c_str(), &database);
  database_.reset(database);
  Check(database, opened);
  sqlite3_busy_timeout(database, kBusyMilliseconds);
  Check(database, sqlite3_exec(database, kSchema, nullptr, nullptr, nullptr));
}

int64_t Ledger::Balance(const std::string& account) {
  Statement sum(database_.get(), "SELECT COALESCE(SUM(points), 0) FROM payments WHERE account = ?");
  sum.Bind(1, account);
  sum.Run();
  return sum.FirstColumn();
}

bool Ledger::Pay(const std::string& account, int64_t points,
                 const std::optional<std::string>& occasion) {
  if (points > kHighestBalance - Balance(account)) {
    throw Refusal(Status::kConflict, "the balance is at its limit");
  }
  Statement insert(database_.get(), "INSERT INTO payments VALUES (?, ?, ?) ON CONFLICT DO NOTHING");
  insert.Bind(1, account);
  insert.Bind(2, points);
  if (occasion) insert.Bind(3, *occasion);
  insert.Run();
  return sqlite3_changes(database_.get()) == 1;
}

}  // namespace fp::server
