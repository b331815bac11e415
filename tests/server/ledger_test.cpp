#include "server/ledger.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <limits>

#include "server/crypto.h"
#include "server/request.h"

namespace fp::server {
namespace {

constexpr int64_t kCeiling = std::numeric_limits<int32_t>::max();

class LedgerTest : public testing::Test {
 protected:
  ~LedgerTest() override { std::filesystem::remove_all(folder_); }

  const std::filesystem::path folder_ =
      std::filesystem::temp_directory_path() / ("flinderpop-" + RandomSecret());
  const std::filesystem::path file_ = folder_ / "ledger.sqlite";
};

TEST_F(LedgerTest, ALedgerOfTheEarlierFormKeepsEveryBalanceAndEveryPaidOccasion) {
  std::filesystem::create_directories(folder_);
  sqlite3* database = nullptr;
  ASSERT_EQ(sqlite3_open(file_.c_str(), &database), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(database, R"(
    CREATE TABLE payments (account TEXT NOT NULL, points INTEGER NOT NULL CHECK (points >= 0),
                           occasion TEXT, UNIQUE (account, occasion));
    INSERT INTO payments VALUES ('us/phone', 500, NULL), ('us/phone', 700, 'level 0'),
                                ('in/tablet', 300, NULL), ('a%b/pad', 200, 'newcomer'),
                                ('cn/q/alice', 100, NULL);
  )",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(database);

  for (int opening = 0; opening < 2; ++opening) {
    Ledger ledger(file_);
    EXPECT_EQ(ledger.Balance(Ledger::Account("us", "phone")), 1200);
    EXPECT_EQ(ledger.Balance(Ledger::Account("in", "tablet")), 300);
    EXPECT_EQ(ledger.Balance(Ledger::Account("a%b", "pad")), 200);
    EXPECT_EQ(ledger.Balance(Ledger::Account("cn", "q/alice")), 100);
    EXPECT_FALSE(ledger.Pay(Ledger::Account("us", "phone"), 700, "level 0"));
    EXPECT_FALSE(ledger.Pay(Ledger::Account("a%b", "pad"), 200, "newcomer"));
  }
}

// Two processes, each with its own ledger on one file, pay the same account at the same moment,
// when only one payment fits under the ceiling.
TEST_F(LedgerTest, TwoProcessesOnOneFileNeverTakeABalancePastTheCeiling) {
  constexpr int kTrials = 200, kProcesses = 2;
  constexpr int64_t kRoom = 1000, kPayment = 600;
  {
    Ledger setup(file_);
    for (int trial = 0; trial < kTrials; ++trial) {
      setup.Pay("account " + std::to_string(trial), kCeiling - kRoom);
    }
  }
  int go[kProcesses][2], done[2];
  ASSERT_EQ(pipe(done), 0);
  pid_t children[kProcesses];
  for (int i = 0; i < kProcesses; ++i) {
    ASSERT_EQ(pipe(go[i]), 0);
    children[i] = fork();
    ASSERT_GE(children[i], 0);
    if (children[i] == 0) {
      Ledger ledger(file_);
      char trial = 0;
      for (int t = 0; t < kTrials && read(go[i][0], &trial, 1) == 1; ++t) {
        try {
          ledger.Pay("account " + std::to_string(t), kPayment);
        } catch (const Refusal&) {
        }
        if (write(done[1], &trial, 1) != 1) break;
      }
      _exit(0);
    }
  }
  for (int t = 0; t < kTrials; ++t) {
    for (auto& pipe : go) ASSERT_EQ(write(pipe[1], "t", 1), 1);
    char answer;
    for (int i = 0; i < kProcesses; ++i) ASSERT_EQ(read(done[0], &answer, 1), 1);
  }
  for (const pid_t child : children) {
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }

  Ledger ledger(file_);
  int past = 0, unpaid = 0;
  for (int trial = 0; trial < kTrials; ++trial) {
    const int64_t balance = ledger.Balance("account " + std::to_string(trial));
    past += balance > kCeiling;
    unpaid += balance == kCeiling - kRoom;
  }
  EXPECT_EQ(past, 0) << "trials of " << kTrials << " past the ceiling";
  EXPECT_EQ(unpaid, 0) << "trials of " << kTrials << " where neither was paid";
}

}  // namespace
}  // namespace fp::server
