/*
 * Gives network tests a local peer: a server run on a background thread, or a port that refuses
 * connections. Register handlers on server, call start(), then build addresses with url().
 */
#pragma once

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

namespace nettest {

// An httplib server on 127.0.0.1 at a free port, serving on its own thread while it lives.
template <class ServerT = httplib::Server>
class Loopback {
 public:
  template <class... Args>
  explicit Loopback(Args&&... args) : server(std::forward<Args>(args)...) {}
  ~Loopback() { stop(); }

  void start() {
    // Binding happens on the calling thread, so port_ is set before the serving thread exists; the
    // wait below then holds the caller until the server reports that it is running.
    port_ = server.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  void stop() {
    // Covers a server that was never started as well as a second stop, so the destructor may
    // follow a manual call.
    if (!thread_.joinable()) return;
    server.stop();
    thread_.join();
  }
  int port() const { return port_; }
  std::string url(const std::string& path, const std::string& scheme = "http") const {
    return scheme + "://127.0.0.1:" + std::to_string(port_) + path;
  }

  ServerT server;

 private:
  // Stays 0 until start(), so url() is of use only after it.
  int port_ = 0;
  std::thread thread_;
};

// A port on 127.0.0.1 where nothing listens (bound once, then closed).
inline int closedPort() {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  // The zeroed address leaves the port at 0, which asks the system to pick a free one; getsockname
  // then reads back its choice.
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
  socklen_t length = sizeof address;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
  ::close(fd);
  return ntohs(address.sin_port);
}

}  // namespace nettest
