/*
 * Builds outgoing packets and turns received bytes back into records, with one xor chain serving
 * both directions. Sending has a fixed order: the code byte is recoded, the header goes in front,
 * the whole record is scrambled, and a plain length is prefixed last. Receiving cuts packets by
 * that length, descrambles them and parses records. While first-packet mode is on, packets take a
 * separate route that keeps buffered bytes scrambled until a reply ends the mode. Incomplete data
 * waits in the raw or the parse buffer for the next call.
 */
#include "client/qe_framing.h"

#include <string>

#include "core/errors.h"
#include "core/gbk_text.h"
#include "core/protocol_constants.h"
#include "core/qe_util.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::uint8_t kShortMark1 = 0x8E, kShortMark2 = 0x63;
constexpr std::uint8_t kLongMark1 = 0xFB, kLongMark2 = 0x93;
constexpr std::size_t kMaxUnheadedBytes = 10000;
constexpr std::uint8_t kSelectorCode = 153;
constexpr std::uint8_t kSelectorSubCode = 4;

std::uint8_t At(std::string_view s, std::size_t i) { return static_cast<std::uint8_t>(s[i]); }
// Low byte first: the bytes 34 12 (hex) give 0x1234. Neither this nor At checks the index, so
// callers test the size beforehand.
std::uint16_t Word(std::string_view s, std::size_t i) {
  return static_cast<std::uint16_t>(At(s, i) | At(s, i + 1) << 8);
}
bool StartsWith(std::string_view s, std::uint8_t a, std::uint8_t b) {
  return s.size() >= 2 && At(s, 0) == a && At(s, 1) == b;
}

// The login reply's refusals keep first-packet mode on; a code-1 reply without its result byte
// is taken as a refusal too, so no unread byte decides that a login succeeded.
bool IsLoginRefusal(std::uint8_t code, std::string_view body) {
  return (code == 1 && (body.empty() || At(body, 0) == 0)) || code == 5 || code == 146;
}

// The run-time library's linear congruential generator, one draw below `bound` from `seed`.
std::uint32_t DrawBelow(std::uint32_t seed, std::uint32_t bound) {
  const std::uint32_t state = seed * 134775813u + 1u;
  // The high half of the 64-bit product scales the state to 0..bound-1 without a division. Seed 1
  // gives state 134775814, and with bound 256 the draw is 8.
  return static_cast<std::uint32_t>((static_cast<std::uint64_t>(state) * bound) >> 32);
}

}  // namespace

HeaderSelector HeaderSelectorFromValue(std::uint32_t value) {
  // For example, 1234 gives row 4 and column 123 mod 110 = 13.
  return HeaderSelector{static_cast<int>(value % kKeyTableRows),
                        static_cast<int>((value / kKeyTableRows) % kKeyTableColumns)};
}

// Runs forwards, so each byte is mixed with the still plain byte two places on. The last two have
// no such partner and take the key bytes instead; a single byte takes only the first key byte.
void ScrambleChain(Bytes& b) {
  const std::size_t n = b.size();
  if (n == 0) return;
  if (n >= 3)
    for (std::size_t i = 0; i + 2 < n; ++i) b[i] = static_cast<char>(b[i] ^ b[i + 2]);
  const std::size_t first = n >= 2 ? n - 2 : 0;
  b[first] = static_cast<char>(At(b, first) ^ PacketKeyByte1());
  if (n >= 2) b[n - 1] = static_cast<char>(At(b, n - 1) ^ PacketKeyByte2());
}

void DescrambleChain(Bytes& b) {
  const std::size_t n = b.size();
  if (n == 0) return;
  const std::size_t first = n >= 2 ? n - 2 : 0;
  b[first] = static_cast<char>(At(b, first) ^ PacketKeyByte1());
  if (n >= 2) b[n - 1] = static_cast<char>(At(b, n - 1) ^ PacketKeyByte2());
  // Must run backwards from the third-last byte, after the last two are restored: b[i + 2] has to
  // be plain already when b[i] is undone.
  if (n >= 3)
    for (std::size_t i = n - 2; i-- > 0;) b[i] = static_cast<char>(b[i] ^ b[i + 2]);
}

Bytes SelectHeader(int form, HeaderSelector selector) {
  if (form == 1) return Bytes(ConnectionKeyTableA(selector.row, selector.column));
  if (form == 2) return Bytes(ConnectionKeyTableB(selector.row, selector.column));
  throw RangeError("SelectHeader: form must be 1 or 2");
}

void WrapMessage(Bytes& message, HeaderSelector selector) {
  const std::size_t m = message.size();
  if (m > kMaxMessageLength) throw RangeError("WrapMessage: message too long to frame");
  const bool shortForm = m <= kShortFormLimit;
  Bytes head = SelectHeader(shortForm ? 1 : 2, selector);
  const std::size_t h = head.size();
  if (shortForm) {
    head += static_cast<char>((h + 1 + m) & 0xFF);
  } else {
    // The length counts the header, its own two bytes and the message; a 6-byte header with the
    // longest message gives exactly 65535.
    head += PackWord(static_cast<std::uint16_t>(h + 2 + m));
  }
  // A zero code byte bypasses the table and is sent as zero.
  if (m > 0 && message[0] != '\0') message[0] = static_cast<char>(CodeTableEntry(At(message, 0)));
  message.insert(0, head);
}

void ScrambleAndFrame(Bytes& record) {
  if (record.size() > 0xFFFF) throw RangeError("ScrambleAndFrame: record too long");
  ScrambleChain(record);
  // The prefix counts only the record, not itself, and stays unscrambled so that the receiver can
  // cut packets before descrambling.
  record.insert(0, PackWord(static_cast<std::uint16_t>(record.size())));
}

Bytes FrameMessage(std::string_view message, HeaderSelector selector) {
  Bytes packet(message);
  WrapMessage(packet, selector);
  ScrambleAndFrame(packet);
  return packet;
}

Bytes ReseedCode(std::string_view record) {
  if (record.size() < 6) throw RangeError("ReseedCode: record shorter than its seed");
  const std::uint32_t draw = DrawBelow(Word(record, 4), CodeSeedBound());
  // One drawn byte replaces the two seed bytes, so the result is one byte shorter, with the code
  // at index 4 and the body from index 5.
  Bytes out(record.substr(0, 4));
  out += static_cast<char>(draw & 0xFF);
  out.append(record.substr(6));
  return out;
}

// The data is often a view into the parse buffer, which is cleared soon after, so a sink that
// keeps it must copy it.
void RecordReceiver::Fail(std::string_view text, std::string_view data) {
  ++parseErrors_;
  if (errorSink_) errorSink_(text, data);
}

void RecordReceiver::AppendRecord(std::uint8_t code, std::string_view body) {
  if (code == kSelectorCode && !body.empty() && At(body, 0) == kSelectorSubCode) {
    if (body.size() >= 5) {
      const auto value = static_cast<std::uint32_t>(Word(body, 1)) |
                         static_cast<std::uint32_t>(Word(body, 3)) << 16;
      selector_ = HeaderSelectorFromValue(value);
    } else {
      Fail("header selector record without its value", body);
    }
  }
  // Selector records are queued like the others, even when their value is missing; in that case
  // the old selector stays.
  records_.push_back(ReceivedRecord{code, Bytes(body)});
}

void RecordReceiver::ReceiveBytes(std::string_view data) {
  raw_.append(data);
  // Every complete packet is handled now, also in first-packet mode, so that packets behind
  // the login reply do not wait for more data that may never come.
  std::size_t pos = 0;
  while (raw_.size() - pos >= 2) {
    const std::size_t n = Word(raw_, pos);
    if (raw_.size() - pos - 2 < n) break;
    Bytes packet = raw_.substr(pos + 2, n);
    pos += n + 2;
    // Tested for each packet, because a login reply can end the mode while later packets of the
    // same delivery are still to be handled.
    if (firstPacketMode_) {
      HandleFirstPacket(std::move(packet));
    } else {
      DescrambleChain(packet);
      parse_ += packet;
      ParseRecords();
    }
  }
  raw_.erase(0, pos);
}

void RecordReceiver::ParseDescrambled(std::string_view bytes) {
  parse_.append(bytes);
  ParseRecords();
}

void RecordReceiver::ParseRecords() {
  // This view points into parse_, so the buffer may be cleared only after the body has been copied
  // into its record.
  const std::string_view b = parse_;
  if (b.size() < 4) return;
  // A length below the header's own still gives its record, with an empty body.
  if (StartsWith(b, kShortMark1, kShortMark2)) {
    const std::size_t total = At(b, 2);
    if (total > b.size()) return;  // the rest of the record comes with a later packet
    AppendRecord(At(b, 3), total > 4 ? b.substr(4, total - 4) : std::string_view());
  } else if (StartsWith(b, kLongMark1, kLongMark2)) {
    const std::size_t total = Word(b, 2);
    if (total > b.size()) return;
    if (b.size() < 5) {
      Fail("long record without its code byte", b);  // the reader's range error
    } else {
      AppendRecord(At(b, 4), total > 5 ? b.substr(5, total - 5) : std::string_view());
    }
  } else if (b.find('\x44') != std::string_view::npos || b.find('\xB3') != std::string_view::npos) {
    Fail("packet without a record header", b);
  } else if (b.size() <= kMaxUnheadedBytes) {
    // Unheaded bytes stay buffered in case more follow; past the limit they are reported and
    // dropped, so the buffer can't grow without end.
    return;
  } else {
    Fail("网路资料接收错误！！"_gbk, b.substr(0, 64));
  }
  // A packet carries one record; whatever follows it, or a bad packet, is dropped.
  parse_.clear();
}

void RecordReceiver::HandleFirstPacket(Bytes packet) {
  // A 6-byte packet is parsed on its own and leaves first-packet mode on.
  if (packet.size() == 6) {
    DescrambleChain(packet);
    ParseDescrambled(packet);
    return;
  }
  Bytes all = parse_ + packet;
  const std::size_t length = all.size();
  if (length < 7) {
    parse_ = std::move(all);
    return;
  }
  // Only the copy is descrambled; all keeps the scrambled bytes, which are needed if the reply is
  // incomplete or something follows it.
  Bytes q = all;
  DescrambleChain(q);
  std::size_t total = 0;
  if (StartsWith(q, kShortMark1, kShortMark2)) {
    total = At(q, 2);
    if (length < total) {
      parse_ = std::move(all);
      return;
    }
    const std::uint8_t code = At(q, 3);
    const std::string_view body = total > 4 ? std::string_view(q).substr(4, total - 4) : std::string_view();
    const bool refused = IsLoginRefusal(code, body);
    AppendRecord(code, body);
    parse_ = all.substr(total);
    // After a refusal the mode stays on, and any scrambled rest is put in front of the next
    // packet.
    if (refused) return;
  } else if (StartsWith(q, kLongMark1, kLongMark2)) {
    total = Word(q, 2);
    if (length < total) {
      parse_ = std::move(all);
      return;
    }
    // The reply holds at least 7 bytes, so its seed is there whatever its length byte says.
    const Bytes reseeded = ReseedCode(q);
    // The body length is total less 6: marks, length and seed. With total 10, the 4 bytes from
    // index 5 of the shortened record are the body.
    AppendRecord(At(reseeded, 4), total > 6 ? std::string_view(reseeded).substr(5, total - 6) : std::string_view());
    parse_ = all.substr(total);
  } else {
    // The packet is lost; what was buffered before it stays.
    Fail("message receive error !", q);
    return;
  }
  firstPacketMode_ = false;
  // The rest can be descrambled alone, since undoing a byte needs only the bytes after it and the
  // keys at the end. It must happen before parsing, which expects plain bytes.
  DescrambleChain(parse_);
  ParseRecords();
}

void RecordReceiver::ResetForNewLogin() {
  // Half a packet left from the old connection would otherwise be joined to the new one's first
  // bytes and shift every length after it.
  raw_.clear();
  parse_.clear();
  firstPacketMode_ = true;
  parseErrors_ = 0;
}

}  // namespace xv
