// flinderpop-platform, run as other programs run it.

#include <arpa/inet.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <regex>
#include <vector>

#include "platform_bench/load_client.h"
#include "platform_bench/platform_process.h"
#include "server/crypto.h"

namespace fp::server {
namespace {

using platform_bench::PlatformProcess;

class PlatformProgramTest : public testing::Test {
 protected:
  ~PlatformProgramTest() override { std::filesystem::remove_all(folder_); }

  std::filesystem::path Folder() {
    std::filesystem::create_directories(folder_);
    return folder_;
  }

  // Started with a lower soft `limit` of the `resource`, which it keeps.
  std::unique_ptr<PlatformProcess> StartUnder(int resource, rlim_t limit) {
    rlimit usual{};
    EXPECT_EQ(getrlimit(resource, &usual), 0);
    rlimit lower = usual;
    lower.rlim_cur = std::min(limit, usual.rlim_cur);
    EXPECT_EQ(setrlimit(resource, &lower), 0);
    // Put back whatever happens, since the limit is the whole test program's.
    std::unique_ptr<PlatformProcess> platform;
    try {
      platform = std::make_unique<PlatformProcess>(PLATFORM_PROGRAM, Folder());
    } catch (...) {
      setrlimit(resource, &usual);
      throw;
    }
    EXPECT_EQ(setrlimit(resource, &usual), 0);
    return platform;
  }

  static int Connect(const PlatformProcess& platform) {
    const std::string& address = platform.settings().production.overseas;
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(static_cast<uint16_t>(std::stoi(address.substr(address.rfind(':') + 1))));
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    EXPECT_EQ(connect(socket, reinterpret_cast<sockaddr*>(&to), sizeof to), 0);
    return socket;
  }

  const std::filesystem::path folder_ =
      std::filesystem::temp_directory_path() / ("flinderpop-" + RandomSecret());
};

TEST_F(PlatformProgramTest, ServesTheLedgerWritesItsSettingsForItsOwnerAndEndsOnEitherSignal) {
  for (const int ending : {SIGTERM, SIGINT}) {
    PlatformProcess platform(PLATFORM_PROGRAM, Folder());
    const std::string& address = platform.settings().production.overseas;
    EXPECT_EQ(platform.ready_line(),
              "{\"address\": \"" + address.substr(0, address.size() - 1) + "\"}\n");
    EXPECT_TRUE(std::regex_match(address, std::regex("http://127\\.0\\.0\\.1:[0-9]+/")));

    struct stat file {};
    ASSERT_EQ(stat((folder_ / "settings.json").c_str(), &file), 0);
    EXPECT_EQ(file.st_mode & 0777, 0600);

    platform_bench::LoadClient player(platform.settings(), "phone-" + std::to_string(ending));
    platform_bench::Tally tally;
    const auto now = std::chrono::steady_clock::now();
    player.Run(now, now + std::chrono::milliseconds(200), tally);
    EXPECT_EQ(tally.errors, 0) << tally.first_error;
    EXPECT_GT(tally.granted, 0);
    EXPECT_EQ(player.Balance(), tally.granted);

    EXPECT_TRUE(platform.Stop(ending)) << "signal " << ending;
  }
}

// Started from a shell whose stack has no limit, a program's threads get the smallest stack that
// the C library gives. A request line as long as one may be, to a route with a part left open,
// must still be answered, not end the platform.
TEST_F(PlatformProgramTest, TheLongestPathIsAnsweredOnTheSmallestThreadStack) {
  const auto platform = StartUnder(RLIMIT_STACK, rlim_t(2) << 20);
  const std::string start = "POST /sandbox_games/stivelmorn/", end = "/rewards HTTP/1.1\r\n";
  const int socket = Connect(*platform);
  const std::string request =
      start + std::string(8192 - start.size() - end.size(), 'a') + end + "\r\n";
  ASSERT_EQ(send(socket, request.data(), request.size(), MSG_NOSIGNAL),
            static_cast<ssize_t>(request.size()));
  char status[13] = {};
  recv(socket, status, sizeof status - 1, MSG_WAITALL);
  close(socket);
  EXPECT_EQ(std::string(status), "HTTP/1.1 401");
  EXPECT_TRUE(platform->Stop());
}

// With more idle connections than it may hold descriptors, a new one is still taken and answered
// at once, as when more connections are open than it reads.
TEST_F(PlatformProgramTest, ConnectionsThatTakeEveryDescriptorStopNoOne) {
  constexpr rlim_t kDescriptors = 64;
  const auto platform = StartUnder(RLIMIT_NOFILE, kDescriptors);
  std::vector<int> idle;
  for (rlim_t i = 0; i < 2 * kDescriptors; ++i) {
    idle.push_back(Connect(*platform));
    ASSERT_GT(send(idle.back(), "GET /bonus_cash/balance HT", 26, MSG_NOSIGNAL), 0);
  }
  platform_bench::LoadClient player(platform->settings(), "phone");
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(player.Balance(), 0);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
  for (const int socket : idle) close(socket);
  EXPECT_TRUE(platform->Stop());
}

// Taken while the platform does not run, so that only the backlog can hold them.
TEST_F(PlatformProgramTest, ABurstOfConnectionsIsTakenWhole) {
  constexpr int kBurst = 64;
  PlatformProcess platform(PLATFORM_PROGRAM, Folder());
  const std::string& address = platform.settings().production.overseas;
  const int port = std::stoi(address.substr(address.rfind(':') + 1));

  ASSERT_EQ(kill(platform.id(), SIGSTOP), 0);
  std::vector<pollfd> connections;
  for (int i = 0; i < kBurst; ++i) {
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(static_cast<uint16_t>(port));
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    connect(socket, reinterpret_cast<sockaddr*>(&to), sizeof to);
    connections.push_back({.fd = socket, .events = POLLOUT, .revents = 0});
  }
  // Well within the second after which a dropped handshake is tried again.
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
  int connected = 0;
  for (pollfd& connection : connections) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        until - std::chrono::steady_clock::now());
    int error = 0;
    socklen_t length = sizeof error;
    connected += poll(&connection, 1, std::max<int>(0, left.count())) == 1 &&
                 getsockopt(connection.fd, SOL_SOCKET, SO_ERROR, &error, &length) == 0 &&
                 error == 0;
  }
  ASSERT_EQ(kill(platform.id(), SIGCONT), 0);
  EXPECT_EQ(connected, kBurst);

  int answered = 0;
  for (const pollfd& connection : connections) {
    fcntl(connection.fd, F_SETFL, 0);
    constexpr char kRequest[] = "GET /bonus_cash/balance HTTP/1.1\r\n\r\n";
    char status[13] = {};
    answered += send(connection.fd, kRequest, sizeof kRequest - 1, MSG_NOSIGNAL) > 0 &&
                recv(connection.fd, status, sizeof status - 1, MSG_WAITALL) == sizeof status - 1 &&
                std::string(status) == "HTTP/1.1 401";
    close(connection.fd);
  }
  EXPECT_EQ(answered, kBurst);
}

}  // namespace
}  // namespace fp::server
