/*
 * Reads and builds message bodies as little-endian fields. The reader keeps a 1-based position
 * that moves only past whole fields, and its numeric reads all go through TakeLittleEndian; the
 * writer appends to a growing body until it is cleared.
 */
#include "core/net_common.h"

#include <memory>

#include "core/errors.h"
#include "core/qe_util.h"

namespace xv {

void TNetCommon_Read::SetBuffer(std::string_view body, int startPosition) {
  body_.assign(body.data(), body.size());
  // A start below 1 would make the 0-based offset position_ - 1 negative.
  position_ = startPosition < 1 ? 1 : startPosition;
}

bool TNetCommon_Read::AtEnd() const {
  return static_cast<std::size_t>(position_) > body_.size();
}

bool TNetCommon_Read::HasBytes(std::int64_t n) const {
  // Measured against what remains after the position, so a field running past the end of the
  // body is refused whole instead of being read short.
  if (n < 0 || AtEnd()) return false;
  // With 5 bytes and position 4, 2 bytes remain: a word fits, a dword is refused.
  const auto remaining = static_cast<std::int64_t>(body_.size()) - (position_ - 1);
  return n <= remaining;
}

std::uint64_t TNetCommon_Read::TakeLittleEndian(int width) {
  if (!HasBytes(width)) return 0;
  std::uint64_t v = 0;
  // The first byte is the lowest: 0x34 then 0x12 gives 0x1234.
  for (int i = 0; i < width; ++i)
    v |= static_cast<std::uint64_t>(ByteAt0(body_, static_cast<std::size_t>(position_ - 1 + i)))
         << (8 * i);
  position_ += width;
  return v;
}

std::uint8_t TNetCommon_Read::ReadByte() { return static_cast<std::uint8_t>(TakeLittleEndian(1)); }
std::uint16_t TNetCommon_Read::ReadWord() { return static_cast<std::uint16_t>(TakeLittleEndian(2)); }
std::uint32_t TNetCommon_Read::ReadDWord() { return static_cast<std::uint32_t>(TakeLittleEndian(4)); }
std::int32_t TNetCommon_Read::ReadInteger() {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(TakeLittleEndian(4)));
}
std::int64_t TNetCommon_Read::ReadInt64() { return static_cast<std::int64_t>(TakeLittleEndian(8)); }

void TNetCommon_Read::ReadString16(Bytes& out) {
  out.clear();
  if (AtEnd()) return;
  // A single leftover byte reads as length 0 and stays unconsumed.
  const std::uint16_t length = ReadWord();
  if (length == 0 || !HasBytes(length)) return;
  out.assign(body_, static_cast<std::size_t>(position_ - 1), length);
  position_ += length;
}

Bytes TNetCommon_Read::ReadString16() {
  Bytes s;
  ReadString16(s);
  return s;
}

bool TNetCommon_Read::ReadFixedString(void* dest, int n) {
  const Bytes s = ReadString16();
  // Leaves before dest is touched.
  if (s.empty()) return false;
  return StrToFixedField(s, dest, n);
}

void TNetCommon_Read::ReadRest(Bytes& out) {
  out.clear();
  if (AtEnd()) return;
  out.assign(body_, static_cast<std::size_t>(position_ - 1));
  // One past the last byte, which is what AtEnd tests for.
  position_ = static_cast<int>(body_.size()) + 1;
}

Bytes TNetCommon_Read::ReadRest() {
  Bytes s;
  ReadRest(s);
  return s;
}

bool TNetCommon_Write::WriteChar(char c) {
  body_ += c;
  return true;
}

bool TNetCommon_Write::WriteByte(std::uint8_t b) {
  body_ += static_cast<char>(b);
  return true;
}

bool TNetCommon_Write::WriteWord(std::uint16_t w) {
  body_ += PackWord(w);
  return true;
}

bool TNetCommon_Write::WriteDWord(std::uint32_t d) {
  // Tested before appending, so the body keeps its earlier fields intact.
  if (d >= 0x80000000u) throw RangeError("WriteDWord: value of 2^31 or more");
  body_ += PackDWord(d);
  return true;
}

bool TNetCommon_Write::WriteInteger(std::int32_t i) {
  // Negative values go out as two's complement; WriteDWord would refuse them.
  body_ += PackDWord(static_cast<std::uint32_t>(i));
  return true;
}

bool TNetCommon_Write::WriteString16(std::string_view text) {
  if (text.size() > 65535) throw RangeError("WriteString16: text longer than 65535 bytes");
  body_ += PackWord(static_cast<std::uint16_t>(text.size()));
  body_.append(text.data(), text.size());
  // False does not mean that nothing was written: an empty text still appends its zero length
  // word.
  return !text.empty();
}

TNetCommon_Read* NetReader = nullptr;
TNetCommon_Write* NetWriter = nullptr;

namespace {
std::unique_ptr<TNetCommon_Read> g_reader;
std::unique_ptr<TNetCommon_Write> g_writer;
}  // namespace

void CreateNetCommon() {
  // A repeated call destroys the previous objects, so copies of the old NetReader or NetWriter
  // pointers must not be kept across it.
  g_reader = std::make_unique<TNetCommon_Read>();
  g_writer = std::make_unique<TNetCommon_Write>();
  NetReader = g_reader.get();
  NetWriter = g_writer.get();
}

}  // namespace xv
