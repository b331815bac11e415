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

// The form of the file, in its user_version. Form 0 keyed an account by its country and device id
// joined with a "/", unescaped, and summed the payments for each balance.
constexpr int kForm = 1;

// An account's key escapes "%" and "/" in its country, so that its first "/" ends the country.
// The countries that clients send hold neither, so their keys are as they always were; of a key
// of form 0, the country is what stands before the first "/". Each balance is then kept beside
// the payments, so that reading one costs the same however many payments it sums.
constexpr char kUpgrade[] = R"(
  UPDATE payments
    SET account = replace(substr(account, 1, instr(account, '/') - 1), '%', '%25')
                  || substr(account, instr(account, '/'))
    WHERE instr(substr(account, 1, instr(account, '/') - 1), '%') > 0;
  CREATE TABLE balances (account TEXT PRIMARY KEY, points INTEGER NOT NULL) WITHOUT ROWID;
  INSERT INTO balances SELECT account, SUM(points) FROM payments GROUP BY account;
  PRAGMA user_version = 1;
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
  // True when it gave a row.
  bool Run() {
    const int result = sqlite3_step(statement_);
    Check(database_, result);
    return result == SQLITE_ROW;
  }
  int64_t FirstColumn() { return sqlite3_column_int64(statement_, 0); }

 private:
  sqlite3* database_;
  sqlite3_stmt* statement_ = nullptr;
};

// Takes the file's write lock at once, so that what it reads stays true until it commits. Rolls
// back unless committed.
class WriteTransaction {
 public:
  explicit WriteTransaction(sqlite3* database) : database_(database) {
    Check(database_, sqlite3_exec(database_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr));
  }
  WriteTransaction(const WriteTransaction&) = delete;
  ~WriteTransaction() {
    if (!committed_) sqlite3_exec(database_, "ROLLBACK", nullptr, nullptr, nullptr);
  }
  void Commit() {
    Check(database_, sqlite3_exec(database_, "COMMIT", nullptr, nullptr, nullptr));
    committed_ = true;
  }

 private:
  sqlite3* database_;
  bool committed_ = false;
};

int64_t ReadBalance(sqlite3* database, const std::string& account) {
  Statement balance(database, "SELECT points FROM balances WHERE account = ?");
  balance.Bind(1, account);
  return balance.Run() ? balance.FirstColumn() : 0;
}

}  // namespace

Ledger::Ledger(const std::filesystem::path& file) : database_(nullptr, sqlite3_close) {
  std::filesystem::create_directories(file.parent_path());
  sqlite3* database = nullptr;
  const int opened = sqlite3_open(file.c_str(), &database);
  database_.reset(database);
  Check(database, opened);
  sqlite3_busy_timeout(database, kBusyMilliseconds);
  Check(database, sqlite3_exec(database, kSchema, nullptr, nullptr, nullptr));
  Upgrade();
}

void Ledger::Upgrade() {
  sqlite3* database = database_.get();
  WriteTransaction transaction(database);
  // Read inside the transaction: another platform may have upgraded the file meanwhile.
  Statement form(database, "PRAGMA user_version");
  form.Run();
  if (form.FirstColumn() >= kForm) return;
  Check(database, sqlite3_exec(database, kUpgrade, nullptr, nullptr, nullptr));
  transaction.Commit();
}

std::string Ledger::Account(std::string_view country, std::string_view device_id) {
  std::string key;
  for (const char c : country) {
    key += c == '%' ? "%25" : c == '/' ? "%2F" : std::string(1, c);
  }
  return key.append("/").append(device_id);
}

int64_t Ledger::Balance(const std::string& account) {
  return ReadBalance(database_.get(), account);
}

bool Ledger::Pay(const std::string& account, int64_t points,
                 const std::optional<std::string>& occasion) {
  sqlite3* database = database_.get();
  WriteTransaction transaction(database);
  if (points > kHighestBalance - ReadBalance(database, account)) {
    throw Refusal(Status::kConflict, "the balance is at its limit");
  }
  Statement insert(database, "INSERT INTO payments VALUES (?, ?, ?) ON CONFLICT DO NOTHING");
  insert.Bind(1, account);
  insert.Bind(2, points);
  if (occasion) insert.Bind(3, *occasion);
  insert.Run();
  const bool paid = sqlite3_changes(database) == 1;
  if (paid) {
    Statement add(database,
                  "INSERT INTO balances VALUES (?, ?)"
                  " ON CONFLICT (account) DO UPDATE SET points = points + excluded.points");
    add.Bind(1, account);
    add.Bind(2, points);
    add.Run();
  }
  transaction.Commit();
  return paid;
}

}  // namespace fp::server
