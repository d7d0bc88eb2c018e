/*
 * Reads and writes little-endian values over one byte string, where reads advance a shared
 * position and writes append at the end wherever that position is.
 */
#include "ui/widget_stream.h"

#include <cstring>

namespace xv {

std::uint32_t WidgetStream::ReadLittle(int bytes) {
  // Checked before anything is consumed, so a failed read leaves the position where it was.
  if (Remaining() < static_cast<std::size_t>(bytes)) throw StreamReadError();
  std::uint32_t v = 0;
  // Runs from the last byte down, so the first ends up lowest: 34 12 in hex reads as 0x1234.
  for (int i = bytes; i-- > 0;) v = v << 8 | static_cast<std::uint8_t>(data_[position_ + i]);
  position_ += static_cast<std::size_t>(bytes);
  return v;
}

std::int32_t WidgetStream::ReadInt32() { return static_cast<std::int32_t>(ReadLittle(4)); }

std::uint16_t WidgetStream::ReadUInt16() { return static_cast<std::uint16_t>(ReadLittle(2)); }

std::uint8_t WidgetStream::ReadByte() { return static_cast<std::uint8_t>(ReadLittle(1)); }

Bytes WidgetStream::ReadBytes(std::int32_t count) {
  // The sign is tested first, because the cast would turn a negative count into a huge size.
  if (count < 0 || Remaining() < static_cast<std::size_t>(count)) throw StreamReadError();
  Bytes out = data_.substr(position_, static_cast<std::size_t>(count));
  position_ += static_cast<std::size_t>(count);
  return out;
}

void WidgetStream::ReadRaw(void* into, std::size_t count) {
  if (Remaining() < count) throw StreamReadError();
  std::memcpy(into, data_.data() + position_, count);
  position_ += count;
}

void WidgetStream::WriteInt32(std::int32_t value) {
  const auto v = static_cast<std::uint32_t>(value);
  for (int i = 0; i < 4; ++i) data_ += static_cast<char>(v >> (8 * i) & 0xFF);
}

void WidgetStream::WriteUInt16(std::uint16_t value) {
  data_ += static_cast<char>(value & 0xFF);
  data_ += static_cast<char>(value >> 8);
}

void WidgetStream::WriteByte(std::uint8_t value) { data_ += static_cast<char>(value); }

}  // namespace xv
