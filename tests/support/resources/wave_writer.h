// RIFF/WAVE entries for tests and benchmarks: a format record, the samples and any extra or
// damaged chunks a test wants. Header-only so that the benchmark programs can use it too.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/byte_string.h"

namespace xv::test {

inline void AppendLittleEndian(Bytes& out, std::uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
}

struct WaveSpec {
  std::uint16_t formatTag = 1;
  std::uint16_t channels = 2;
  std::uint32_t rate = 44100;
  std::uint16_t bits = 16;
  std::int32_t blockAlign = -1;  // -1: channels x bits / 8
  Bytes extraFormat;             // appended to the 16-byte record (cbSize and beyond)
  Bytes samples;
};

inline Bytes Chunk(std::string_view id, const Bytes& body, std::int64_t statedLength = -1) {
  Bytes out(id);
  AppendLittleEndian(out, static_cast<std::uint32_t>(statedLength < 0 ? body.size() : statedLength), 4);
  return out + body;
}

inline Bytes FormatChunk(const WaveSpec& spec) {
  Bytes fmt;
  const std::uint16_t align = static_cast<std::uint16_t>(
      spec.blockAlign >= 0 ? spec.blockAlign : spec.channels * spec.bits / 8);
  AppendLittleEndian(fmt, spec.formatTag, 2);
  AppendLittleEndian(fmt, spec.channels, 2);
  AppendLittleEndian(fmt, spec.rate, 4);
  AppendLittleEndian(fmt, spec.rate * align, 4);
  AppendLittleEndian(fmt, align, 2);
  AppendLittleEndian(fmt, spec.bits, 2);
  return Chunk("fmt ", fmt + spec.extraFormat);
}

// "RIFF" <length> "WAVE" followed by the chunks as given.
inline Bytes RiffWave(const std::vector<Bytes>& chunks) {
  Bytes body = "WAVE";
  for (const Bytes& c : chunks) body += c;
  Bytes out = "RIFF";
  AppendLittleEndian(out, static_cast<std::uint32_t>(body.size()), 4);
  return out + body;
}

inline Bytes MakeWave(const WaveSpec& spec) {
  return RiffWave({FormatChunk(spec), Chunk("data", spec.samples)});
}

// `frames` frames of 16-bit samples of one value.
inline Bytes Samples16(std::size_t frames, int channels, std::int16_t value) {
  Bytes out;
  for (std::size_t i = 0; i < frames * static_cast<std::size_t>(channels); ++i)
    AppendLittleEndian(out, static_cast<std::uint16_t>(value), 2);
  return out;
}

// A 16-bit stereo wave at 44,100 Hz of `frames` frames of one value.
inline Bytes StereoWave(std::size_t frames, std::int16_t value = 1000) {
  return MakeWave({.samples = Samples16(frames, 2, value)});
}

}  // namespace xv::test
