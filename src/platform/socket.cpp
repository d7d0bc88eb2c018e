/*
 * Runs one IPv4 client connection as a small state machine: no descriptor, connecting, connected.
 * Open starts the connect, and Poll then either settles it through FinishConnect or drains arrived
 * bytes through ReadAvailable. Closing goes through Shut once Open has stored the descriptor, so
 * the flags and the generation counter change together. Handlers run synchronously inside these
 * calls and may close or reopen the socket, so state is updated before a handler runs.
 */
#include "platform/socket.h"

#include <arpa/inet.h>
#include <cerrno>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <utility>

namespace xv::platform {
namespace {

// One poll never reads more than this, so a flooding peer cannot stall the frame.
constexpr std::size_t kMaxReadPerPoll = 1 << 20;

// A dotted address is parsed directly and needs no lookup; a name goes through getaddrinfo, which
// blocks until it answers. On failure `error` holds an EAI_ code, not an errno value.
bool ResolveIpv4(const std::string& host, in_addr& out, int& error) {
  if (inet_pton(AF_INET, host.c_str(), &out) == 1) return true;
  addrinfo hints{};
  hints.ai_family = AF_INET;
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  error = getaddrinfo(host.c_str(), nullptr, &hints, &found);
  if (error != 0 || found == nullptr) {
    if (error == 0) error = EAI_NONAME;
    return false;
  }
  // Only the first result is used. The AF_INET hint is what makes the cast to sockaddr_in valid.
  out = reinterpret_cast<sockaddr_in*>(found->ai_addr)->sin_addr;
  freeaddrinfo(found);
  return true;
}

// An interrupted call counts as "try later" too, so a signal is not taken for a broken connection.
bool WouldBlock(int e) { return e == EAGAIN || e == EWOULDBLOCK || e == EINTR; }

}  // namespace

TcpSocket::~TcpSocket() { Shut(false); }

void TcpSocket::SetAddress(std::string host, std::uint16_t port) {
  host_ = std::move(host);
  port_ = port;
}

void TcpSocket::Open() {
  if (fd_ >= 0) return;
  in_addr address{};
  int error = 0;
  if (!ResolveIpv4(host_, address, error)) {
    ReportError(SocketErrorKind::Lookup, error);
    return;
  }
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd < 0) {
    ReportError(SocketErrorKind::Connect, errno);
    return;
  }
  // Turns off Nagle's algorithm, so small messages are not held back to be merged.
  const int one = 1;
  ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
  sockaddr_in to{};
  to.sin_family = AF_INET;
  to.sin_port = htons(port_);
  to.sin_addr = address;
  if (::connect(fd, reinterpret_cast<const sockaddr*>(&to), sizeof to) != 0 && errno != EINPROGRESS) {
    // Saved first because close may overwrite errno.
    const int e = errno;
    ::close(fd);
    ReportError(SocketErrorKind::Connect, e);
    return;
  }
  // Even an immediate connect is reported by the next poll, like every other event.
  fd_ = fd;
  connected_ = false;
  ++generation_;
}

void TcpSocket::Close() { Shut(true); }

// Does nothing on a closed socket, so repeated closes give one disconnect event at most. The
// fields are reset before the handler runs, so the handler sees a closed socket and may call Open.
void TcpSocket::Shut(bool notify) {
  if (fd_ < 0) return;
  ::close(fd_);
  const bool wasConnected = connected_;
  fd_ = -1;
  connected_ = false;
  ++generation_;
  if (notify && wasConnected && events_.onDisconnect) {
    // The handler is copied because it may replace the events, which would destroy the function
    // while it runs.
    auto handler = events_.onDisconnect;
    handler();
  }
}

void TcpSocket::ReportError(SocketErrorKind kind, int code) {
  if (!events_.onError) return;
  auto handler = events_.onError;
  handler(kind, code);
}

// May take only part of the data; the caller must send the rest again. A failed write reports an
// error but leaves the socket open.
int TcpSocket::Send(std::string_view data) {
  lastSendWouldBlock_ = false;
  if (!IsConnected()) return -1;
  // Capped so that the count fits the int result.
  const std::size_t length = std::min<std::size_t>(data.size(), INT_MAX);
  // Without MSG_NOSIGNAL, writing to a connection the peer has closed could raise SIGPIPE and end
  // the process.
  const ssize_t n = ::send(fd_, data.data(), length, MSG_NOSIGNAL | MSG_DONTWAIT);
  if (n >= 0) return static_cast<int>(n);
  const int e = errno;
  lastSendWouldBlock_ = WouldBlock(e);
  if (!lastSendWouldBlock_) ReportError(SocketErrorKind::Send, e);
  return -1;
}

bool TcpSocket::WaitUntilWritable(int timeoutMs) const {
  if (!IsConnected()) return false;
  pollfd p{};
  p.fd = fd_;
  p.events = POLLOUT;
  // A negative time-out becomes 0, since poll would take it as "wait for ever".
  return ::poll(&p, 1, timeoutMs < 0 ? 0 : timeoutMs) > 0 && (p.revents & POLLOUT) != 0 &&
         (p.revents & (POLLERR | POLLHUP)) == 0;
}

std::string TcpSocket::PeerAddress() const {
  if (!IsConnected()) return {};
  sockaddr_in peer{};
  socklen_t size = sizeof peer;
  if (::getpeername(fd_, reinterpret_cast<sockaddr*>(&peer), &size) != 0) return {};
  char text[INET_ADDRSTRLEN] = {};
  if (inet_ntop(AF_INET, &peer.sin_addr, text, sizeof text) == nullptr) return {};
  return text;
}

void TcpSocket::Poll(int timeoutMs) {
  if (fd_ < 0) return;
  pollfd p{};
  p.fd = fd_;
  // A pending connect shows its end as writability. POLLERR and POLLHUP are reported without being
  // asked for.
  p.events = connected_ ? POLLIN : POLLOUT;
  if (::poll(&p, 1, timeoutMs < 0 ? 0 : timeoutMs) <= 0) return;
  if (!connected_) {
    FinishConnect();
  } else if (p.revents & (POLLIN | POLLHUP | POLLERR)) {
    ReadAvailable();
  }
}

void TcpSocket::FinishConnect() {
  int error = 0;
  socklen_t size = sizeof error;
  // Writability alone does not mean success; SO_ERROR holds the outcome of the connect.
  if (::getsockopt(fd_, SOL_SOCKET, SO_ERROR, &error, &size) != 0) error = errno;
  if (error != 0) {
    // Closed before reporting, so that the error handler can call Open again.
    Shut(false);
    ReportError(SocketErrorKind::Connect, error);
    return;
  }
  // Set before the event so that the connect handler can already send.
  connected_ = true;
  if (events_.onConnect) {
    auto handler = events_.onConnect;
    handler();
  }
}

void TcpSocket::ReadAvailable() {
  std::string data;
  bool peerGone = false;
  int failure = 0;
  char chunk[65536];
  // Bytes left over when the limit is reached stay in the system's buffer for the next poll.
  while (data.size() < kMaxReadPerPoll) {
    const ssize_t n = ::recv(fd_, chunk, sizeof chunk, MSG_DONTWAIT);
    if (n > 0) {
      data.append(chunk, static_cast<std::size_t>(n));
      continue;
    }
    if (n == 0) {
      peerGone = true;
    } else if (!WouldBlock(errno)) {
      peerGone = true;
      // A reset is the peer's way of closing; anything else is also a receive error.
      if (errno != ECONNRESET) failure = errno;
    }
    break;
  }
  // Lets the code below see whether a handler closed or reopened the socket. Without it, a peer's
  // close found on the old connection could shut a new one.
  const std::uint64_t generation = generation_;
  if (!data.empty() && events_.onRead) {
    auto handler = events_.onRead;
    handler(data);
  }
  if (generation != generation_) return;  // the read event closed or reopened the socket
  if (failure != 0) ReportError(SocketErrorKind::Receive, failure);
  // Tested again because the error handler may have changed the socket too.
  if (peerGone && generation == generation_) Shut(true);
}

}  // namespace xv::platform
