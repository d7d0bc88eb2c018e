/*
 * Forks the scripted server with its stdin and stdout on two pipes and turns its output into lines
 * a test can wait for. ReadLines moves bytes from the pipe through partial_ into backlog_, and
 * Take removes the first line with a wanted prefix. WaitFor and Command loop over these two and
 * run pump_ in each round, so the client advances on the same thread while the test waits. The
 * constructor itself uses WaitFor, before a pump can be set, to learn the port.
 */
#include "support/common/test_paths.h"
#include "support/client/test_server.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <sstream>
#include <thread>

#include "support/common/temp_dir.h"

namespace xv::test {
namespace {

using Clock = std::chrono::steady_clock;

// Clamped at 0 because poll reads a negative time-out as a wait without limit.
int MsLeft(Clock::time_point deadline) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
  return left.count() < 0 ? 0 : static_cast<int>(left.count());
}

}  // namespace

TestServer::TestServer(std::string secondAddress) {
  int in[2], out[2];
  // Close-on-exec keeps the raw pipe ends out of the server program; the dup2 copies on 0 and 1
  // lack that flag and survive execl.
  if (::pipe2(in, O_CLOEXEC) != 0) return;
  if (::pipe2(out, O_CLOEXEC) != 0) {
    ::close(in[0]);
    ::close(in[1]);
    return;
  }
  pid_ = ::fork();
  if (pid_ == 0) {
    ::dup2(in[0], 0);
    ::dup2(out[1], 1);
    const char* program = TestServerProgramPath();
    if (secondAddress.empty()) {
      ::execl(program, program, "--port", "0", static_cast<char*>(nullptr));
    } else {
      ::execl(program, program, "--port", "0", "--second", secondAddress.c_str(),
              static_cast<char*>(nullptr));
    }
    ::_exit(127);
  }
  ::close(in[0]);
  ::close(out[1]);
  toServer_ = in[1];
  fromServer_ = out[0];
  if (pid_ < 0) return;
  const std::string listen = WaitFor("LISTEN ", 10000);
  // "LISTEN " is 7 characters, so "LISTEN 4070" gives 4070; without such a line port_ stays 0 and
  // Running() is false.
  if (!listen.empty()) port_ = static_cast<std::uint16_t>(std::atoi(listen.c_str() + 7));
}

TestServer::~TestServer() {
  if (toServer_ >= 0) {
    const std::string quit = "QUIT\n";
    [[maybe_unused]] auto n = ::write(toServer_, quit.data(), quit.size());
    ::close(toServer_);
  }
  if (pid_ > 0) {
    int status = 0;
    // 200 tries 10 ms apart give the server about two seconds to exit before SIGKILL.
    for (int i = 0; i < 200; ++i) {
      if (::waitpid(pid_, &status, WNOHANG) == pid_) {
        pid_ = -1;
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (pid_ > 0) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, &status, 0);
    }
  }
  if (fromServer_ >= 0) ::close(fromServer_);
}

// False means the pipe is missing, ended or failed to read; a wait without data is still true, so
// callers go on until their deadline.
bool TestServer::ReadLines(int waitMs) {
  if (fromServer_ < 0) return false;
  pollfd p{fromServer_, POLLIN, 0};
  if (::poll(&p, 1, waitMs) <= 0) return true;
  // Everything that is there now, so long reports do not take many rounds.
  char chunk[65536];
  do {
    const ssize_t n = ::read(fromServer_, chunk, sizeof chunk);
    if (n <= 0) return false;
    partial_.append(chunk, static_cast<std::size_t>(n));
    p.revents = 0;
  } while (partial_.size() < (1u << 22) && ::poll(&p, 1, 0) > 0 && (p.revents & POLLIN));
  std::size_t end;
  // Text after the last newline stays in partial_ until a later read completes the line.
  while ((end = partial_.find('\n')) != std::string::npos) {
    backlog_.push_back(partial_.substr(0, end));
    partial_.erase(0, end + 1);
  }
  return true;
}

std::string TestServer::Take(std::string_view prefix) {
  for (auto it = backlog_.begin(); it != backlog_.end(); ++it) {
    if (std::string_view(*it).substr(0, prefix.size()) == prefix) {
      std::string line = *it;
      backlog_.erase(it);
      return line;
    }
  }
  return {};
}

std::string TestServer::WaitFor(std::string_view prefix, int timeoutMs) {
  const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
  for (;;) {
    std::string line = Take(prefix);
    if (!line.empty()) return line;
    if (pump_) pump_();
    // Slices of at most 5 ms keep pump_ running often; the last Take catches a line read in this
    // same round.
    if (!ReadLines(std::min(5, MsLeft(deadline))) || MsLeft(deadline) == 0) return Take(prefix);
  }
}

bool TestServer::Quiet(std::string_view prefix, int ms) {
  return WaitFor(prefix, ms).empty();
}

// The reply is matched on the command's first word: "DROP 1" waits for "OK DROP" or "ERR DROP",
// and other reports stay in backlog_.
bool TestServer::Command(const std::string& line, int timeoutMs) {
  if (toServer_ < 0) return false;
  const std::string text = line + "\n";
  if (::write(toServer_, text.data(), text.size()) != static_cast<ssize_t>(text.size())) return false;
  std::istringstream in(line);
  std::string word;
  in >> word;
  const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
  for (;;) {
    if (!Take("OK " + word).empty()) return true;
    if (!Take("ERR " + word).empty()) return false;
    if (pump_) pump_();
    if (!ReadLines(std::min(5, MsLeft(deadline))) || MsLeft(deadline) == 0) return false;
  }
}

RecordReport ParseRecordReport(std::string_view line) {
  RecordReport r;
  std::istringstream in{std::string(line)};
  std::string word, hex;
  in >> word >> r.connection >> r.code >> hex;
  if (word != "RECORD") r.code = -1;
  r.body = FromHex(hex);
  return r;
}

}  // namespace xv::test
