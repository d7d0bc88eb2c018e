// The byte stream that windows are saved to and loaded from: little-endian integers and texts
// without terminator, read with every length checked against what the stream holds.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/byte_string.h"
#include "core/errors.h"

namespace xv {

// A read past the end of the stream, or a length that cannot be.
class StreamReadError : public GameError {
 public:
  StreamReadError() : GameError("stream read error") {}
};

class WidgetStream {
 public:
  WidgetStream() = default;
  explicit WidgetStream(Bytes data) : data_(std::move(data)) {}

  const Bytes& Data() const { return data_; }
  std::size_t Position() const { return position_; }
  std::size_t Remaining() const { return data_.size() - position_; }
  void Rewind() { position_ = 0; }

  std::int32_t ReadInt32();
  std::uint16_t ReadUInt16();
  std::uint8_t ReadByte();
  // `count` bytes; a negative count or one past the end raises StreamReadError.
  Bytes ReadBytes(std::int32_t count);
  void ReadRaw(void* into, std::size_t count);

  void WriteInt32(std::int32_t value);
  void WriteUInt16(std::uint16_t value);
  void WriteByte(std::uint8_t value);
  void WriteBytes(std::string_view bytes) { data_ += bytes; }

 private:
  std::uint32_t ReadLittle(int bytes);

  Bytes data_;
  std::size_t position_ = 0;
};

}  // namespace xv
