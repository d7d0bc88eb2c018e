/*
 * Exchanges 64-bit numbers with another process over two FIFOs. Open has to succeed first; until
 * then Send and WaitFor return false and TakeArrived returns nothing. Received bytes gather in
 * partial_, from which TakeArrived cuts whole values, and WaitFor alternates between TakeArrived
 * and poll until a large enough value comes or its time is up.
 */
#include "platform/frame_lockstep.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>

namespace xv::platform {

std::optional<std::pair<std::string, std::string>> ParseLockstepPaths(std::string_view text) {
  // "a:b" gives "a" and "b"; "a", ":b", "a:" and "a:b:c" give none, so neither path may contain a
  // colon.
  const std::size_t colon = text.find(':');
  if (colon == std::string_view::npos || colon == 0 || colon + 1 == text.size() ||
      text.find(':', colon + 1) != std::string_view::npos)
    return std::nullopt;
  return std::make_pair(std::string(text.substr(0, colon)), std::string(text.substr(colon + 1)));
}

FrameChannel::~FrameChannel() { Close(); }

void FrameChannel::Close() {
  for (int* fd : {&sending_, &receiving_}) {
    if (*fd >= 0) ::close(*fd);
    *fd = -1;
  }
  partial_.clear();
}

std::string FrameChannel::Open(const std::string& sendingPath, const std::string& receivingPath) {
  Close();
  sending_ = ::open(sendingPath.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
  if (sending_ < 0) {
    const std::string why = sendingPath + ": " + std::strerror(errno);
    Close();
    return why;
  }
  receiving_ = ::open(receivingPath.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
  if (receiving_ < 0) {
    const std::string why = receivingPath + ": " + std::strerror(errno);
    Close();
    return why;
  }
  // Drains only once both descriptors are set, as TakeArrived does nothing before that. The odd
  // bytes of a value cut short go too, or they would shift every later value.
  TakeArrived();
  partial_.clear();
  return {};
}

bool FrameChannel::Send(std::uint64_t value) {
  if (!IsOpen()) return false;
  char bytes[sizeof value];
  std::memcpy(bytes, &value, sizeof value);
  ssize_t n;
  do {
    n = ::write(sending_, bytes, sizeof bytes);
  } while (n < 0 && errno == EINTR);
  return n == static_cast<ssize_t>(sizeof bytes);
}

std::vector<std::uint64_t> FrameChannel::TakeArrived() {
  std::vector<std::uint64_t> values;
  if (!IsOpen()) return values;
  char chunk[512];
  for (;;) {
    const ssize_t n = ::read(receiving_, chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    partial_.append(chunk, static_cast<std::size_t>(n));
  }
  // With 20 bytes gathered, the values at 0 and 8 are taken and the last 4 bytes stay for the next
  // call.
  std::size_t at = 0;
  for (; partial_.size() - at >= sizeof(std::uint64_t); at += sizeof(std::uint64_t)) {
    std::uint64_t value = 0;
    std::memcpy(&value, partial_.data() + at, sizeof value);
    values.push_back(value);
  }
  partial_.erase(0, at);
  return values;
}

bool FrameChannel::WaitFor(std::uint64_t atLeast, int timeoutMs) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point until = Clock::now() + std::chrono::milliseconds(timeoutMs);
  for (;;) {
    // Values are looked at before the clock, so a timeout of 0 still accepts one that has already
    // arrived.
    for (const std::uint64_t value : TakeArrived())
      if (value >= atLeast) return true;
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
    if (left <= 0 || !IsOpen()) return false;
    pollfd p{receiving_, POLLIN, 0};
    if (::poll(&p, 1, static_cast<int>(left)) < 0 && errno != EINTR) return false;
  }
}

}  // namespace xv::platform
