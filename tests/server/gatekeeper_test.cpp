#include "server/gatekeeper.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

#include "server/crypto.h"

namespace fp::server {
namespace {

constexpr int64_t kStart = 1'800'000'000;

class GatekeeperTest : public testing::Test {
 protected:
  GatekeeperTest() {
    const Login& login = gatekeeper_.LogIn(Signed(kStart, RandomSecret(), "", Sha1Hex("gamepass")));
    token_ = login.token;
    key_ = login.mac_key;
  }

  Request Signed(int64_t timestamp, const std::string& random, const std::string& token_part,
                 const std::string& key) const {
    const std::string time = std::to_string(timestamp);
    return {"Basic " + Base64("game:pass"),
            {{"token", token_},
             {"timestamp", time},
             {"random_str", random},
             {"device_id", "phone"},
             {"device_country", "us"},
             {"mac", Sha1Hex(token_part + "timestamp=" + time + "random_str=" + random +
                             "mac_key=" + key)}}};
  }
  Request Signed(int64_t timestamp, const std::string& random) const {
    return Signed(timestamp, random, "token=" + token_, key_);
  }

  // Seconds for `count` fresh requests at the clock's time; the quickest of `tries` such batches,
  // so that a moment when other programs had the processor does not count.
  double Admit(int count, int tries = 1) {
    double quickest = 1e9;
    for (int t = 0; t < tries; ++t) {
      const auto start = std::chrono::steady_clock::now();
      for (int i = 0; i < count; ++i) gatekeeper_.Admit(Signed(now_, RandomSecret()));
      quickest =
          std::min(quickest,
                   std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return quickest;
  }

  int64_t now_ = kStart;
  Gatekeeper gatekeeper_{{{"game", "pass"}}, [this] { return now_; }};
  std::string token_, key_;
};

TEST_F(GatekeeperTest, ARandomTextIsRefusedForExactlyAsLongAsItsTimestampCouldPass) {
  gatekeeper_.Admit(Signed(kStart, "once"));
  const struct {
    int64_t now;
    int status;  // 0: let in.
  } kCases[] = {{kStart + 1, 409}, {kStart + 300, 409}, {kStart + 301, 0}};
  for (const auto& c : kCases) {
    now_ = c.now;
    try {
      gatekeeper_.Admit(Signed(c.now, "once"));
      EXPECT_EQ(c.status, 0) << "at " << c.now - kStart;
    } catch (const Refusal& refusal) {
      EXPECT_EQ(static_cast<int>(refusal.status), c.status) << "at " << c.now - kStart;
    }
  }
}

// The seen texts of a long run must not weigh on each new request.
TEST_F(GatekeeperTest, ARequestCostsNoMoreAfterManyThanAtTheStart) {
  constexpr int kBatch = 1000, kHistory = 30'000, kTries = 3;
  const double early = Admit(kBatch, kTries);
  // Spread over the window, so that all of them are still remembered.
  for (int i = 0; i < kHistory / kBatch; ++i) {
    now_ += 5;
    Admit(kBatch);
  }
  const double late = Admit(kBatch, kTries);
  EXPECT_LT(late, 4 * early + 0.02) << "early " << early << " s, late " << late << " s";
}

}  // namespace
}  // namespace fp::server
