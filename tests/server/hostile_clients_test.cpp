// Local programs that connect and then send slowly, or without end.

#include <arpa/inet.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <vector>

#include "server/platform_fixture.h"

namespace fp::server {
namespace {

class HostileClientsTest : public LocalPlatformTest {
 protected:
  int Connect() {
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(Port()));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    EXPECT_EQ(connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    return socket;
  }

  // The answer to a signed request for the balance, or 0 when none came within a second.
  int TimedBalanceStatus() {
    const Fields fields = Sign();
    httplib::Client client = Client();
    client.set_connection_timeout(1);
    client.set_read_timeout(1);
    const auto result =
        client.Get("/bonus_cash/balance", httplib::Params(fields.begin(), fields.end()), {});
    return result ? result->status : 0;
  }
};

long ResidentKiB() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmRSS:")) return std::stol(line.substr(6));
  }
  return -1;
}

TEST_F(HostileClientsTest, SignedRequestsAreAnsweredWhileManyConnectionsSendNothing) {
  constexpr int kSlow = 64, kRequests = 10;
  std::vector<int> slow;
  for (int i = 0; i < kSlow; ++i) {
    slow.push_back(Connect());
    // The start of a request, which the rest never follows.
    ASSERT_GT(send(slow.back(), "POST /ad/receive_screen_reward HTTP/1.1\r\nHo", 43, MSG_NOSIGNAL),
              0);
  }
  for (int i = 0; i < kRequests; ++i) {
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(TimedBalanceStatus(), 200) << "request " << i;
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
  }
  for (const int socket : slow) close(socket);
}

// Each sends its start and then the same byte without end. The platform must turn it away before
// it holds more than a request may be long.
TEST_F(HostileClientsTest, AClientThatSendsWithoutEndFillsNoMemory) {
  constexpr size_t kChunk = 1 << 20, kMostSent = size_t(256) << 20;
  constexpr long kMostGrowthKiB = 8 << 10;
  const struct {
    const char* where;
    std::string start;
    std::string repeated;
  } kCases[] = {
      {"request line", "GET /", "a"},
      {"header line", "GET /bonus_cash/balance HTTP/1.1\r\nX-Long: ", "a"},
      {"headers", "GET /bonus_cash/balance HTTP/1.1\r\n", "X-Many: a\r\n"},
      {"body", "POST /ad/receive_screen_reward HTTP/1.1\r\nContent-Length: 99999999999\r\n\r\n",
       "a"},
  };
  std::string chunk;
  for (const auto& c : kCases) {
    chunk.clear();
    while (chunk.size() < kChunk) chunk += c.repeated;
    const long before = ResidentKiB();
    const int socket = Connect();
    size_t sent = send(socket, c.start.data(), c.start.size(), MSG_NOSIGNAL);
    while (sent < kMostSent) {
      const ssize_t more = send(socket, chunk.data(), chunk.size(), MSG_NOSIGNAL);
      if (more <= 0) break;
      sent += static_cast<size_t>(more);
    }
    close(socket);
    EXPECT_LT(sent, kMostSent) << c.where << ": the platform took all that was sent";
    EXPECT_LT(ResidentKiB() - before, kMostGrowthKiB) << c.where;
    EXPECT_EQ(TimedBalanceStatus(), 200) << c.where;
  }
}

}  // namespace
}  // namespace fp::server
