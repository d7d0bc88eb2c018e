// The connection to the game server: the game and transfer sockets, the priority and normal send
// queues with their per-frame flush and throttle, the output buffer and the receive queue.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>

#include "client/qe_framing.h"
#include "core/byte_string.h"
#include "platform/socket.h"

namespace xv {

// What the connection asks of the frame loop and the world; both may be left empty.
struct CommuteHooks {
  // The frame clock in milliseconds (default: the platform's monotonic clock).
  std::function<std::uint32_t()> frameClock;
  // True while the normal queue goes out unthrottled: a battle exists or the own character is
  // aboard a ship.
  std::function<bool()> sendsUnthrottled;
};

class Tqe_Commute {
 public:
  // Bucket costs (ms) of the throttled normal queue.
  static constexpr std::uint32_t NormalCost = 180;
  static constexpr std::uint32_t HighCodeCost = 60;

  Tqe_Commute();
  // Frames and writes what is still queued when connected, then closes without events.
  ~Tqe_Commute();
  Tqe_Commute(const Tqe_Commute&) = delete;
  Tqe_Commute& operator=(const Tqe_Commute&) = delete;

  void SetHooks(CommuteHooks hooks) { hooks_ = std::move(hooks); }

  // --- sockets (the active one is the transfer socket while TransferMode is set) ---
  void Connect(const std::string& address, std::uint16_t port);
  // Frames and writes everything still queued when connected, then closes the active socket
  // (its disconnect event follows).
  void Disconnect();
  // Replace the events of the active socket; the read event always stays the connection's.
  void SetOnConnect(std::function<void()> handler);
  void SetOnDisconnect(std::function<void()> handler);
  void SetOnError(std::function<void(platform::SocketErrorKind kind)> handler);
  // Lets the sockets report their events; waits up to `timeoutMs` on the active one.
  void PollEvents(int timeoutMs = 0);
  std::string GetPeerAddress() const;
  platform::TcpSocket& ActiveSocket() { return TransferMode ? transferSocket_ : gameSocket_; }
  const platform::TcpSocket& ActiveSocket() const {
    return TransferMode ? transferSocket_ : gameSocket_;
  }

  // --- sending ---
  // Codes 2, 3 and 4 go to the priority queue, every other code to the normal queue; returns
  // the message length. An empty message raises RangeError; a message too long to frame is
  // refused (logged, 0 returned).
  int QueueMessage(const std::string& message);
  void FlushSendQueues();
  void FlushOutputBuffers();
  // Writes the whole output buffer before a close, waiting a short while when the system's
  // buffer is full.
  void DrainOutput();
  void WrapMessage(Bytes& message) const;
  static void ScrambleAndFrame(Bytes& record);

  // --- receiving ---
  void OnGameSocketRead(std::string_view data);
  void OnGameSocketError(platform::SocketErrorKind kind);
  void ParseRecords() { receiver_.ParseRecords(); }
  std::deque<ReceivedRecord>& ReceiveQueue() { return receiver_.Records(); }
  bool HasReceivedRecords() const { return !receiver_.Records().empty(); }
  // The oldest record, removed from the queue. The queue must not be empty.
  ReceivedRecord TakeReceivedRecord();

  // The reset before the automatic login on the transfer socket: error counts, connected flag,
  // receive and output buffers, first-packet mode on, TransferCompleted off.
  void ResetForRelogin();

  // --- state read and written by the stage controller and the frame loop ---
  bool Connected = false;
  bool TransferMode = false;
  // The connection's mode flag set by the server's event messages; the discard rules read it.
  std::uint8_t ModeFlag = 0;
  bool TransferPending = false;
  bool TransferCompleted = false;
  bool CrossServerMode = false;

  bool FirstPacketMode() const { return receiver_.FirstPacketMode(); }
  void SetFirstPacketMode(bool on) { receiver_.SetFirstPacketMode(on); }
  HeaderSelector Selector() const { return receiver_.Selector(); }
  const std::deque<Bytes>& PriorityQueue() const { return priorityQueue_; }
  const std::deque<Bytes>& NormalQueue() const { return normalQueue_; }
  void ClearSendQueues();
  const Bytes& OutputBuffer() const { return output_; }
  std::uint32_t SendBucket() const { return sendBucket_; }
  std::uint32_t SocketErrorCount() const { return socketErrors_; }
  std::uint32_t ParseErrorCount() const { return receiver_.ParseErrorCount(); }
  RecordReceiver& Receiver() { return receiver_; }

 private:
  enum class WriteResult { Blocked, Written };

  void InstallDefaultEvents(platform::TcpSocket& socket);
  std::uint32_t FrameClock() const;
  bool Unthrottled() const;
  static std::uint32_t CostOf(const Bytes& message);
  void AppendFramed(const Bytes& message);
  WriteResult WriteOnce();
  void FrameEverythingQueued();

  CommuteHooks hooks_;
  platform::TcpSocket gameSocket_;
  platform::TcpSocket transferSocket_;
  RecordReceiver receiver_;
  std::deque<Bytes> priorityQueue_;
  std::deque<Bytes> normalQueue_;
  Bytes output_;
  std::uint32_t sendBucket_ = 0;
  std::uint32_t lastThrottledSend_ = 0;
  std::uint32_t socketErrors_ = 0;
};

}  // namespace xv
