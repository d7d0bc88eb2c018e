// The wire format below the messages: outgoing messages become headed, scrambled, length-prefixed
// packets; received bytes are cut into packets, descrambled and parsed into (code, body) records.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <string_view>

#include "core/byte_string.h"

namespace xv {

struct ReceivedRecord {
  std::uint8_t code = 0;
  Bytes body;
};

// Which entry of the header tables heads the next outgoing record.
struct HeaderSelector {
  int row = 0;     // 0..9
  int column = 0;  // 0..109
};

// The selectors that a code-153 record with first body byte 4 announces with the 32-bit value
// of its body bytes 2..5: row = value mod 10, column = (value div 10) mod 110.
HeaderSelector HeaderSelectorFromValue(std::uint32_t value);

// The longest message that fits a long-form record under every header (65535 - 2 - 6).
inline constexpr std::size_t kMaxMessageLength = 65527;
// Messages up to this length use the short record form.
inline constexpr std::size_t kShortFormLimit = 250;

void ScrambleChain(Bytes& bytes);
void DescrambleChain(Bytes& bytes);

// Form 1: the short-form header table, form 2: the long-form one. Other forms raise RangeError.
Bytes SelectHeader(int form, HeaderSelector selector);
// Code byte through the code table, then header and length in front. A message longer than
// kMaxMessageLength raises RangeError and is left as it was.
void WrapMessage(Bytes& message, HeaderSelector selector);
// Scrambles the record and puts its 2-byte length in front.
void ScrambleAndFrame(Bytes& record);
// One message as the packet that carries it.
Bytes FrameMessage(std::string_view message, HeaderSelector selector);

// A long login-reply record with its 2-byte seed (bytes 5..6) replaced by the code drawn from
// it. Records shorter than 6 bytes raise RangeError.
Bytes ReseedCode(std::string_view record);

// The receive side of the connection: raw bytes in, records out, with first-packet mode for
// the reply to a login. Bad data is counted and reported through the error callback (with the
// bytes concerned); it never stops the cutting of later packets.
class RecordReceiver {
 public:
  using ErrorSink = std::function<void(std::string_view text, std::string_view data)>;

  void SetErrorSink(ErrorSink sink) { errorSink_ = std::move(sink); }

  // Appends what the socket delivered and handles every complete packet in it.
  void ReceiveBytes(std::string_view data);
  // Parses the parse buffer into at most one record (bytes after a record are dropped).
  void ParseRecords();
  // Appends already descrambled bytes to the parse buffer and parses them.
  void ParseDescrambled(std::string_view bytes);

  // The reset before a login on a new connection: both buffers emptied, first-packet mode on,
  // parse error count 0. Records already received and the header selectors stay.
  void ResetForNewLogin();

  bool FirstPacketMode() const { return firstPacketMode_; }
  void SetFirstPacketMode(bool on) { firstPacketMode_ = on; }
  HeaderSelector Selector() const { return selector_; }
  void SetSelector(HeaderSelector s) { selector_ = s; }
  std::uint32_t ParseErrorCount() const { return parseErrors_; }
  const Bytes& RawBuffer() const { return raw_; }
  const Bytes& ParseBuffer() const { return parse_; }

  std::deque<ReceivedRecord>& Records() { return records_; }
  const std::deque<ReceivedRecord>& Records() const { return records_; }

 private:
  void HandleFirstPacket(Bytes packet);
  void AppendRecord(std::uint8_t code, std::string_view body);
  void Fail(std::string_view text, std::string_view data);

  Bytes raw_;
  Bytes parse_;
  bool firstPacketMode_ = true;
  HeaderSelector selector_;
  std::uint32_t parseErrors_ = 0;
  std::deque<ReceivedRecord> records_;
  ErrorSink errorSink_;
};

}  // namespace xv
