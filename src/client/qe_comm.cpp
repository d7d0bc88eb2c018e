/*
 * Carries messages between the game's queues and the server. QueueMessage sorts outgoing messages
 * into two queues; FlushSendQueues, meant to run once per frame, frames them into one output
 * buffer and writes what the active socket accepts, while the rest stays at the front for a later
 * write. Incoming bytes go from the socket events in PollEvents to the receiver, whose records
 * TakeReceivedRecord hands out. TransferMode selects the active socket, but both sockets share the
 * Connected flag, the receiver and the output buffer, so ResetForRelogin must run before the
 * second connection is used.
 */
#include "client/qe_comm.h"

#include <algorithm>
#include <string>

#include "core/errors.h"
#include "core/request_queue.h"
#include "core/xv_log.h"
#include "platform/clock.h"

namespace xv {
namespace {

// How long a close may wait for the system to take the last bytes.
constexpr int kDrainWaitMs = 2000;
// A burst may use about this much bucket cost before the throttle holds messages back.
constexpr std::uint64_t kBurstAllowanceMs = 1000;

std::uint8_t FirstByte(const Bytes& s) { return s.empty() ? 0 : static_cast<std::uint8_t>(s[0]); }

}  // namespace

Tqe_Commute::Tqe_Commute() {
  InstallDefaultEvents(gameSocket_);
  InstallDefaultEvents(transferSocket_);
  receiver_.SetErrorSink([](std::string_view text, std::string_view data) {
    // A refused packet may hold any record, a card top-up answer among them: only its size and
    // header bytes are logged, never the bodies after them.
    constexpr std::size_t kLoggedHeaderBytes = 4;
    LogError(std::string(text) + " (" + std::to_string(data.size()) + " bytes) " + HexDump(data, kLoggedHeaderBytes));
  });
  // The sink holds this object's address, so the destructor has to unset it before anything else.
  SetRequestSink([this](const std::string& request) { QueueMessage(request); });
}

Tqe_Commute::~Tqe_Commute() {
  SetRequestSink(nullptr);
  // The handlers go before the last writes, so that nothing reported during the drain or the
  // sockets' own destruction calls into objects that may be gone.
  for (platform::TcpSocket* s : {&gameSocket_, &transferSocket_}) {
    auto& events = s->Events();
    events.onConnect = nullptr;
    events.onDisconnect = nullptr;
    events.onError = nullptr;
    events.onRead = nullptr;
  }
  if (Connected) {
    FrameEverythingQueued();
    DrainOutput();
  }
  // Cleared only after the drain, because TransferMode decides which socket DrainOutput writes to.
  TransferMode = false;
  CrossServerMode = false;
}

void Tqe_Commute::InstallDefaultEvents(platform::TcpSocket& socket) {
  auto& events = socket.Events();
  events.onConnect = [this] { Connected = true; };
  events.onDisconnect = [this] { Connected = false; };
  events.onRead = [this](std::string_view data) { OnGameSocketRead(data); };
  events.onError = [this](platform::SocketErrorKind kind, int) { OnGameSocketError(kind); };
}

void Tqe_Commute::Connect(const std::string& address, std::uint16_t port) {
  auto& socket = ActiveSocket();
  socket.SetAddress(address, port);
  socket.Open();
}

void Tqe_Commute::Disconnect() {
  if (Connected) {
    FrameEverythingQueued();
    DrainOutput();
  }
  ActiveSocket().Close();
}

void Tqe_Commute::SetOnConnect(std::function<void()> handler) {
  // This replaces the default handler that sets Connected. The new handler must set it itself, or
  // WriteOnce sends nothing. It also lands on whichever socket is active now, so TransferMode must
  // be right before the call.
  ActiveSocket().Events().onConnect = std::move(handler);
}

void Tqe_Commute::SetOnDisconnect(std::function<void()> handler) {
  ActiveSocket().Events().onDisconnect = std::move(handler);
}

void Tqe_Commute::SetOnError(std::function<void(platform::SocketErrorKind kind)> handler) {
  // The default handler's error count stops for this socket once it is replaced. An empty handler
  // is accepted and ignores errors.
  ActiveSocket().Events().onError = [handler = std::move(handler)](platform::SocketErrorKind kind,
                                                                   int) {
    if (handler) handler(kind);
  };
}

void Tqe_Commute::PollEvents(int timeoutMs) {
  platform::TcpSocket& active = ActiveSocket();
  platform::TcpSocket& other = TransferMode ? gameSocket_ : transferSocket_;
  active.Poll(timeoutMs);
  // The inactive socket still gets its events delivered, but with no wait, so the call does not
  // block for twice the timeout.
  other.Poll(0);
}

std::string Tqe_Commute::GetPeerAddress() const { return ActiveSocket().PeerAddress(); }

int Tqe_Commute::QueueMessage(const std::string& message) {
  if (message.empty()) throw RangeError("QueueMessage: empty message");
  if (message.size() > kMaxMessageLength) {
    // The body is not logged: it may carry a password.
    LogError("QueueMessage: message of code " + std::to_string(FirstByte(message)) + " with " +
             std::to_string(message.size()) + " bytes is too long to send; dropped");
    return 0;
  }
  const std::uint8_t code = FirstByte(message);
  if (code >= 2 && code <= 4) priorityQueue_.push_back(message);
  else normalQueue_.push_back(message);
  return static_cast<int>(message.size());
}

void Tqe_Commute::ClearSendQueues() {
  priorityQueue_.clear();
  normalQueue_.clear();
}

std::uint32_t Tqe_Commute::FrameClock() const {
  return hooks_.frameClock ? hooks_.frameClock()
                           : static_cast<std::uint32_t>(platform::MonotonicMs());
}

bool Tqe_Commute::Unthrottled() const { return hooks_.sendsUnthrottled && hooks_.sendsUnthrottled(); }

// The cost is what a message adds to the send bucket: 60 above code 200, nothing for the listed
// codes and for code 21 with second byte 55, and 180 for the rest.
std::uint32_t Tqe_Commute::CostOf(const Bytes& message) {
  const std::uint8_t code = FirstByte(message);
  if (code > 200) return HighCodeCost;
  switch (code) {
    case 7: case 26: case 36: case 46: case 47: case 114:
      return 0;
    case 21:
      if (message.size() >= 2 && static_cast<std::uint8_t>(message[1]) == 55) return 0;
      break;
    default:
      break;
  }
  return NormalCost;
}

void Tqe_Commute::WrapMessage(Bytes& message) const { xv::WrapMessage(message, receiver_.Selector()); }

void Tqe_Commute::ScrambleAndFrame(Bytes& record) { xv::ScrambleAndFrame(record); }

void Tqe_Commute::AppendFramed(const Bytes& message) {
  // Framing works in place, so it runs on a copy; a failure halfway leaves the output buffer
  // untouched.
  Bytes record = message;
  try {
    WrapMessage(record);
    ScrambleAndFrame(record);
  } catch (const GameError& e) {
    // QueueMessage refuses what cannot be framed, so this is a last guard: one message lost.
    LogError(std::string("cannot frame message of code ") + std::to_string(FirstByte(message)) +
             ": " + e.what());
    return;
  }
  output_ += record;
}

// Blocked means that Send returned a negative number. An empty buffer, a missing connection and a
// partial write all count as Written; if 400 of 1000 bytes go out, the other 600 wait at the
// front.
Tqe_Commute::WriteResult Tqe_Commute::WriteOnce() {
  if (output_.empty() || !Connected) return WriteResult::Written;
  const int n = ActiveSocket().Send(output_);
  if (n < 0) return WriteResult::Blocked;
  if (static_cast<std::size_t>(n) < output_.size()) output_.erase(0, static_cast<std::size_t>(n));
  else output_.clear();
  return WriteResult::Written;
}

void Tqe_Commute::FlushSendQueues() {
  // At most one chat message per frame.
  if (!priorityQueue_.empty()) {
    AppendFramed(priorityQueue_.front());
    priorityQueue_.pop_front();
    // The chat message is already framed in the output buffer, so returning here loses nothing;
    // the normal queue waits for a later frame.
    if (WriteOnce() == WriteResult::Blocked) return;
  }
  if (normalQueue_.empty()) return;
  if (Unthrottled()) {
    while (!normalQueue_.empty()) {
      AppendFramed(normalQueue_.front());
      normalQueue_.pop_front();
    }
    WriteOnce();
    return;
  }
  const std::uint32_t now = FrameClock();
  const std::uint32_t cost = CostOf(normalQueue_.front());
  // Unsigned subtraction keeps the elapsed time right when the 32-bit clock wraps.
  const std::uint32_t elapsed = now - lastThrottledSend_;
  // With the clock standing still, five messages of cost 180 fill the bucket to 900. The sixth
  // needs 1080 and waits until 80 ms have passed; the bucket then drains to 820 and ends at 1000.
  // A message of cost 0 passes, as the bucket does not exceed 1000 after a send.
  if (elapsed + kBurstAllowanceMs < static_cast<std::uint64_t>(cost) + sendBucket_) return;
  sendBucket_ = elapsed > sendBucket_ ? 0 : sendBucket_ - elapsed;
  lastThrottledSend_ = now;
  sendBucket_ += cost;
  AppendFramed(normalQueue_.front());
  normalQueue_.pop_front();
  WriteOnce();
}

void Tqe_Commute::FlushOutputBuffers() {
  if (output_.empty()) return;
  const int n = ActiveSocket().Send(output_);
  // Zero or an error keeps the whole buffer for the next attempt.
  if (n <= 0) return;
  if (static_cast<std::size_t>(n) < output_.size()) output_.erase(0, static_cast<std::size_t>(n));
  else output_.clear();
}

// Ignores the throttle and writes nothing itself; DrainOutput has to follow. Priority messages go
// ahead of normal ones, whatever order they were queued in.
void Tqe_Commute::FrameEverythingQueued() {
  for (auto* queue : {&priorityQueue_, &normalQueue_}) {
    while (!queue->empty()) {
      AppendFramed(queue->front());
      queue->pop_front();
    }
  }
}

void Tqe_Commute::DrainOutput() {
  platform::TcpSocket& socket = ActiveSocket();
  if (!socket.IsConnected()) return;
  const std::uint32_t start = static_cast<std::uint32_t>(platform::MonotonicMs());
  while (!output_.empty()) {
    const int n = socket.Send(output_);
    if (n > 0) {
      output_.erase(0, std::min(output_.size(), static_cast<std::size_t>(n)));
      continue;
    }
    // A full system buffer is waited out for a short while, so that a close does not drop
    // the last messages (a quit, say); a failed or stalled write gives up.
    const auto waited = static_cast<std::uint32_t>(platform::MonotonicMs()) - start;
    if (n < 0 && socket.LastSendWouldBlock() && waited < static_cast<std::uint32_t>(kDrainWaitMs) &&
        socket.WaitUntilWritable(kDrainWaitMs - static_cast<int>(waited)))
      continue;
    if (!output_.empty())
      LogError("connection closed with " + std::to_string(output_.size()) + " bytes unsent");
    // A remainder may begin in the middle of a record and must not lead the stream of a later
    // connection.
    output_.clear();
    return;
  }
}

void Tqe_Commute::OnGameSocketRead(std::string_view data) { receiver_.ReceiveBytes(data); }

void Tqe_Commute::OnGameSocketError(platform::SocketErrorKind) { ++socketErrors_; }

ReceivedRecord Tqe_Commute::TakeReceivedRecord() {
  auto& queue = receiver_.Records();
  if (queue.empty()) throw RangeError("TakeReceivedRecord: receive queue is empty");
  ReceivedRecord record = std::move(queue.front());
  queue.pop_front();
  return record;
}

// The send queues and the bucket are left alone, so messages still queued go out on the new
// connection.
void Tqe_Commute::ResetForRelogin() {
  socketErrors_ = 0;
  Connected = false;
  output_.clear();
  // Bytes of the old connection must not be read as the start of the new one.
  receiver_.ResetForNewLogin();
  TransferCompleted = false;
}

}  // namespace xv
