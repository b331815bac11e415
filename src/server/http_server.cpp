#include "server/http_server.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <stdexcept>

namespace fp::server {
namespace {

// Connections that may wait to be accepted: a burst of many games at once is taken whole.
constexpr int kBacklog = 256;
// Connections read at once. When all are taken the one open longest is dropped, since an honest
// request arrives within a few milliseconds.
constexpr size_t kMostConnections = 256;
// The whole request must have arrived by then; past it the connection is closed unanswered.
constexpr auto kRequestTime = std::chrono::seconds(10);
// How long an answer may wait for room in the socket.
constexpr int kWriteMilliseconds = 2000;
constexpr size_t kReadChunk = 4096;

using Moment = std::chrono::steady_clock::time_point;

constexpr std::pair<int, const char*> kReasons[] = {
    {100, "Continue"},  {200, "OK"},       {400, "Bad Request"},       {401, "Unauthorized"},
    {404, "Not Found"}, {409, "Conflict"}, {413, "Payload Too Large"}, {414, "URI Too Long"}};

bool Matches(std::string_view path, std::string_view pattern) {
  const size_t star = pattern.find('*');
  if (star == pattern.npos) return path == pattern;
  const std::string_view before = pattern.substr(0, star), after = pattern.substr(star + 1);
  if (path.size() <= before.size() + after.size() || !path.starts_with(before) ||
      !path.ends_with(after)) {
    return false;
  }
  const std::string_view middle =
      path.substr(before.size(), path.size() - before.size() - after.size());
  return middle.find_first_of("\r\n") == middle.npos;
}

const char* Reason(int status) {
  for (const auto& [code, reason] : kReasons) {
    if (code == status) return reason;
  }
  return "Internal Server Error";
}

// Writes all of it, or gives up once the client stops taking it.
void WriteAll(int socket, std::string_view text) {
  while (!text.empty()) {
    const ssize_t sent = send(socket, text.data(), text.size(), MSG_NOSIGNAL);
    if (sent > 0) {
      text.remove_prefix(static_cast<size_t>(sent));
    } else if (sent < 0 && (errno == EAGAIN || errno == EINTR)) {
      pollfd wait{.fd = socket, .events = POLLOUT, .revents = 0};
      if (poll(&wait, 1, kWriteMilliseconds) <= 0) return;
    } else {
      return;
    }
  }
}

struct Connection {
  int socket;
  Moment opened;
  RequestReader reader;
};

}  // namespace

HttpServer::HttpServer(std::vector<Route> routes, size_t workers)
    : routes_(std::move(routes)), worker_count_(workers) {}

HttpServer::~HttpServer() {
  {
    // Under the lock, so that no worker can miss it between its look at the queue and its wait.
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  if (wake_ >= 0) {
    const uint64_t one = 1;
    [[maybe_unused]] const ssize_t written = write(wake_, &one, sizeof one);
  }
  if (reader_.joinable()) reader_.join();
  ready_.notify_all();
  for (std::thread& worker : workers_) worker.join();
  for (const Finished& left : finished_) close(left.socket);
  if (listener_ >= 0) close(listener_);
  if (wake_ >= 0) close(wake_);
}

int HttpServer::Start(int port) {
  listener_ = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  wake_ = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
  if (listener_ < 0 || wake_ < 0) throw std::runtime_error("No socket to listen on");
  // No SO_REUSEADDR or SO_REUSEPORT: another program must not share the port.
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  if (bind(listener_, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
      listen(listener_, kBacklog) != 0 ||
      getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    throw std::runtime_error(fmt::format("The loopback port {} cannot be had", port));
  }
  reader_ = std::thread([this] { Read(); });
  for (size_t i = 0; i < worker_count_; ++i) workers_.emplace_back([this] { Work(); });
  return ntohs(address.sin_port);
}

void HttpServer::Read() {
  std::vector<Connection> open;  // Oldest first.
  std::vector<pollfd> waits;
  char chunk[kReadChunk];
  const auto hand_over = [&](size_t index) {
    {
      const std::lock_guard lock(mutex_);
      finished_.push_back({open[index].socket, std::move(open[index].reader)});
    }
    ready_.notify_one();
    open.erase(open.begin() + static_cast<ptrdiff_t>(index));
  };
  const auto drop = [&](size_t index) {
    close(open[index].socket);
    open.erase(open.begin() + static_cast<ptrdiff_t>(index));
  };

  while (!stopping_) {
    const Moment now = std::chrono::steady_clock::now();
    std::erase_if(open, [&](const Connection& connection) {
      const bool late = now - connection.opened > kRequestTime;
      if (late) close(connection.socket);
      return late;
    });
    // Wakes in time to close the next connection that runs late.
    std::chrono::steady_clock::duration wait = kRequestTime;
    for (const Connection& connection : open) {
      wait = std::min(wait, connection.opened + kRequestTime - now);
    }

    waits.clear();
    waits.push_back({.fd = wake_, .events = POLLIN, .revents = 0});
    waits.push_back({.fd = listener_, .events = POLLIN, .revents = 0});
    for (const Connection& connection : open) {
      waits.push_back({.fd = connection.socket, .events = POLLIN, .revents = 0});
    }
    const int waited =
        poll(waits.data(), waits.size(),
             static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(wait).count()));
    if (waited < 0 && errno != EINTR) break;
    if (waited <= 0) continue;

    // Walked from the end, so that handing over or dropping one leaves the rest in their places.
    for (size_t i = open.size(); i-- > 0;) {
      if (waits[i + 2].revents == 0) continue;
      const ssize_t got = recv(open[i].socket, chunk, sizeof chunk, 0);
      if (got < 0 && (errno == EAGAIN || errno == EINTR)) continue;
      if (got <= 0) {
        drop(i);
        continue;
      }
      RequestReader& reader = open[i].reader;
      if (reader.Take({chunk, static_cast<size_t>(got)}) != RequestReader::State::kReading) {
        hand_over(i);
      } else if (reader.TakeContinue()) {
        WriteAll(open[i].socket, "HTTP/1.1 100 Continue\r\n\r\n");
      }
    }

    if (waits[1].revents != 0) {
      for (;;) {
        const int socket = accept4(listener_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (socket < 0) {
          // Out of descriptors, the one open longest makes room, as when all are taken. Else
          // the listener would stay ready, and this thread spin, until one runs late.
          if ((errno == EMFILE || errno == ENFILE) && !open.empty()) {
            drop(0);
            continue;
          }
          break;
        }
        const int on = 1;
        setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        if (open.size() == kMostConnections) drop(0);
        open.push_back({socket, std::chrono::steady_clock::now(), {}});
      }
    }
  }
  for (const Connection& connection : open) close(connection.socket);
}

void HttpServer::Work() {
  for (;;) {
    std::unique_lock lock(mutex_);
    ready_.wait(lock, [&] { return stopping_ || !finished_.empty(); });
    if (stopping_) return;
    Finished request = std::move(finished_.front());
    finished_.pop_front();
    lock.unlock();

    WriteAll(request.socket, Answer(request.reader));
    shutdown(request.socket, SHUT_WR);
    close(request.socket);
  }
}

std::string HttpServer::Answer(const RequestReader& reader) const {
  const auto empty = [](int status) {
    return fmt::format("HTTP/1.1 {} {}\r\nConnection: close\r\nContent-Length: 0\r\n\r\n", status,
                       Reason(status));
  };
  if (reader.state() == RequestReader::State::kFailed) return empty(reader.failure());

  const HttpRequest& request = reader.request();
  const bool head = request.method == "HEAD";
  for (const Route& route : routes_) {
    if ((route.method != request.method && !(head && route.method == "GET")) ||
        !Matches(request.path, route.path)) {
      continue;
    }
    const HttpAnswer answer = route.handler(request);
    return fmt::format(
        "HTTP/1.1 {} {}\r\nConnection: close\r\nContent-Length: {}\r\n"
        "Content-Type: application/json\r\n\r\n{}",
        answer.status, Reason(answer.status), answer.json.size(), head ? "" : answer.json);
  }
  return empty(404);
}

}  // namespace fp::server
