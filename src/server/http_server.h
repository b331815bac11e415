// Serves HTTP on a loopback port, one request for each connection. One thread accepts and reads
// every connection at once, so a client that sends slowly holds nothing but its own socket; a
// request that has arrived whole goes to a few workers, which answer it and close.
#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "server/request_reader.h"

namespace fp::server {

struct HttpAnswer {
  int status = 200;
  std::string json;
};

class HttpServer {
 public:
  using Handler = std::function<HttpAnswer(const HttpRequest&)>;
  struct Route {
    std::string method;  // GET routes answer HEAD too.
    // The whole path, in which one "*" stands for one or more characters other than an end of
    // line. Matched by hand: a general pattern matcher recurses for each character of the path,
    // and a long path would take more stack than a thread may have.
    std::string path;
    Handler handler;
  };

  HttpServer(std::vector<Route> routes, size_t workers);
  HttpServer(const HttpServer&) = delete;
  HttpServer& operator=(const HttpServer&) = delete;
  // Stops; requests not yet answered are dropped.
  ~HttpServer();

  // Listens on 127.0.0.1 and starts serving. Port 0 takes a free one. Returns the port, or throws.
  int Start(int port);

 private:
  struct Finished {
    int socket;
    RequestReader reader;
  };

  void Read();
  void Work();
  std::string Answer(const RequestReader& reader) const;

  std::vector<Route> routes_;
  size_t worker_count_;
  int listener_ = -1;
  int wake_ = -1;  // An eventfd that ends the reading thread's wait.
  std::atomic<bool> stopping_ = false;

  std::mutex mutex_;
  std::condition_variable ready_;
  std::deque<Finished> finished_;  // Guarded by the mutex.

  std::thread reader_;
  std::vector<std::thread> workers_;
};

}  // namespace fp::server
