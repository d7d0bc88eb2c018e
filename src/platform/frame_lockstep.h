// Frame numbers passed between a headless client and a scripted peer (the local test server)
// through a pair of FIFOs. After each frame the client publishes the frame's number and waits
// until the peer has acknowledged it; the peer reads every message sent before that frame's
// number, answers it and sends what its script has due by then before acknowledging. The peer's
// answers then land on the same frames on every run, however busy the machine is. Test support:
// the null platform's frame timer uses it when a run asks for it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace xv::platform {

// The paths of "SENDING:RECEIVING" (the client's sending FIFO first), or none when malformed.
std::optional<std::pair<std::string, std::string>> ParseLockstepPaths(std::string_view text);

// One side of the pair: values sent on one FIFO, received on the other, each 8 bytes (a FIFO
// write that small is never split).
class FrameChannel {
 public:
  // Both FIFOs are opened for reading and writing, so neither open waits for the other side
  // and a side that goes away never ends the other's reads. Values left in the receiving FIFO
  // by an earlier run are dropped. Empty on success, else why it failed.
  std::string Open(const std::string& sendingPath, const std::string& receivingPath);
  FrameChannel() = default;
  ~FrameChannel();
  FrameChannel(const FrameChannel&) = delete;
  FrameChannel& operator=(const FrameChannel&) = delete;

  bool IsOpen() const { return sending_ >= 0 && receiving_ >= 0; }
  // False when the value could not be written whole (a peer that stopped reading).
  bool Send(std::uint64_t value);
  // The values that have arrived, in order, without waiting.
  std::vector<std::uint64_t> TakeArrived();
  // Waits at most `timeoutMs` for a value of at least `atLeast` (smaller ones are dropped).
  bool WaitFor(std::uint64_t atLeast, int timeoutMs);
  // For the peer's own poll loop.
  int ReceivingFd() const { return receiving_; }

 private:
  void Close();

  int sending_ = -1;
  int receiving_ = -1;
  std::string partial_;
};

}  // namespace xv::platform
