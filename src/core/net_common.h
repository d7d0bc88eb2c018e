// Message bodies field by field: a cursor that reads a server body, and a writer that builds
// a request. One of each (NetReader, NetWriter) serves the whole client on the main thread.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/byte_string.h"

namespace xv {

class TNetCommon_Read {
 public:
  // Takes a copy of the body; position is 1-based (every caller starts at 1).
  void SetBuffer(std::string_view body, int startPosition = 1);
  bool AtEnd() const;
  // True when n more bytes remain after the position.
  bool HasBytes(std::int64_t n) const;

  // Fixed-width reads give 0 and leave the position when the field is not whole.
  std::uint8_t ReadByte();
  std::uint16_t ReadWord();
  // The full unsigned range: a top bit set is a value, not an error.
  std::uint32_t ReadDWord();
  std::int32_t ReadInteger();
  std::int64_t ReadInt64();
  // A 16-bit length and that many bytes; the empty string when nothing or not enough remains
  // (the length bytes stay consumed once they were read).
  void ReadString16(Bytes& out);
  Bytes ReadString16();
  // The next string16 into a zero-padded field of n bytes; false (field untouched) when empty.
  bool ReadFixedString(void* dest, int n);
  void ReadRest(Bytes& out);
  Bytes ReadRest();

  int Position() const { return position_; }
  const Bytes& Body() const { return body_; }

 private:
  std::uint64_t TakeLittleEndian(int width);

  Bytes body_;
  int position_ = 1;
};

class TNetCommon_Write {
 public:
  void Clear() { body_.clear(); }
  void GetBuffer(Bytes& out) const { out = body_; }
  const Bytes& GetBuffer() const { return body_; }

  bool WriteChar(char c);
  bool WriteByte(std::uint8_t b);
  bool WriteWord(std::uint16_t w);
  // Values of 2^31 or more raise RangeError and append nothing.
  bool WriteDWord(std::uint32_t d);
  bool WriteInteger(std::int32_t i);
  // Length as a word, then the text; false for the empty text. Over 65535 bytes raises
  // RangeError and appends nothing.
  bool WriteString16(std::string_view text);

 private:
  Bytes body_;
};

// The client's one reader and one writer. Created at start-up (after the system-locale flag is
// set) by CreateNetCommon; never null afterwards. Tests may call CreateNetCommon again to reset.
extern TNetCommon_Read* NetReader;
extern TNetCommon_Write* NetWriter;
void CreateNetCommon();

}  // namespace xv
