// Starts the scripted test server (tools/test_server) on a free loopback port for one test,
// sends it commands and waits for its reports while the test's client keeps polling.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <sys/types.h>

namespace xv::test {

class TestServer {
 public:
  // Runs between reads of the server's reports, so the client under test keeps going.
  using Pump = std::function<void()>;

  // Starts the server on 127.0.0.1 and `secondAddress` (both on the same free port).
  explicit TestServer(std::string secondAddress = "127.0.0.2");
  // Ends the server (QUIT, then kill after a grace period).
  ~TestServer();
  TestServer(const TestServer&) = delete;
  TestServer& operator=(const TestServer&) = delete;

  bool Running() const { return pid_ > 0 && port_ != 0; }
  std::uint16_t Port() const { return port_; }
  void SetPump(Pump pump) { pump_ = std::move(pump); }

  // Sends one command line and waits for its "OK"; returns false on "ERR" or time-out.
  bool Command(const std::string& line, int timeoutMs = 5000);
  // The first report starting with `prefix` (removed from the backlog), or "" after the time-out.
  std::string WaitFor(std::string_view prefix, int timeoutMs = 5000);
  // True when no report starting with `prefix` arrives within `ms`.
  bool Quiet(std::string_view prefix, int ms);
  // Reports seen and not yet taken.
  const std::deque<std::string>& Backlog() const { return backlog_; }

 private:
  bool ReadLines(int waitMs);
  std::string Take(std::string_view prefix);

  pid_t pid_ = -1;
  int toServer_ = -1;
  int fromServer_ = -1;
  std::uint16_t port_ = 0;
  std::string partial_;
  std::deque<std::string> backlog_;
  Pump pump_;
};

// "RECORD 1 6 0A0B" style fields.
struct RecordReport {
  int connection = 0;
  int code = -1;
  std::string body;  // bytes
};
RecordReport ParseRecordReport(std::string_view line);

}  // namespace xv::test
