// Non-blocking TCP client sockets (IPv4), polled on the main thread between frames; what happens
// on a socket is reported through its connect, disconnect, read and error events.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace xv::platform {

// The kinds the game's error handlers tell apart.
enum class SocketErrorKind { General = 0, Send = 1, Receive = 2, Connect = 3, Disconnect = 4, Accept = 5, Lookup = 6 };

struct SocketEvents {
  std::function<void()> onConnect;
  std::function<void()> onDisconnect;
  // All bytes that arrived since the last poll, in one call.
  std::function<void(std::string_view data)> onRead;
  // `code` is the system's error number. Errors never throw.
  std::function<void(SocketErrorKind kind, int code)> onError;
};

class TcpSocket {
 public:
  TcpSocket() = default;
  // Closes without events.
  ~TcpSocket();
  TcpSocket(const TcpSocket&) = delete;
  TcpSocket& operator=(const TcpSocket&) = delete;

  // Events may be replaced at any time, also from inside an event.
  SocketEvents& Events() { return events_; }

  void SetAddress(std::string host, std::uint16_t port);
  const std::string& Host() const { return host_; }
  std::uint16_t Port() const { return port_; }

  // Starts connecting to the address; completion or failure is reported by Poll. A host that
  // cannot be resolved gives a Lookup error event at once. Does nothing while the socket is open.
  void Open();
  // Closes the socket; the disconnect event follows when it was connected.
  void Close();
  // Connecting or connected.
  bool IsOpen() const { return fd_ >= 0; }
  bool IsConnected() const { return fd_ >= 0 && connected_; }

  // Writes what the system takes now: the number of bytes, or -1 when nothing can be written
  // (it would block, the socket is not connected, or the write failed with a Send error event).
  int Send(std::string_view data);
  // True when the last Send gave -1 only because the system's buffer was full.
  bool LastSendWouldBlock() const { return lastSendWouldBlock_; }
  // Waits up to `timeoutMs` until a write can go out; false on time-out or a closed socket.
  bool WaitUntilWritable(int timeoutMs) const;

  // Dotted address of the peer while connected, else empty.
  std::string PeerAddress() const;

  // Reports what happened since the last call, waiting up to `timeoutMs` for something to happen
  // (0: look and return). A connect that completed gives the connect event, or a Connect error
  // and a closed socket; arrived bytes give one read event; the peer's close gives the
  // disconnect event after the last bytes.
  void Poll(int timeoutMs = 0);

 private:
  void Shut(bool notify);
  void ReportError(SocketErrorKind kind, int code);
  void FinishConnect();
  void ReadAvailable();

  SocketEvents events_;
  std::string host_;
  std::uint16_t port_ = 0;
  int fd_ = -1;
  bool connected_ = false;
  bool lastSendWouldBlock_ = false;
  // Changes whenever the socket is opened or closed, so an event that closed or reopened the
  // socket is noticed by the code that called it.
  std::uint64_t generation_ = 0;
};

}  // namespace xv::platform
