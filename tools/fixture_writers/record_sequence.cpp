/*
 * Converts a stage and a list of server records to one flat byte string and back. Each record is a
 * code byte, a 16-bit length with the low byte first, and the body. The reader accepts any bytes,
 * cut short or not, and reports no error.
 */
#include "fixture_writers/record_sequence.h"

#include <algorithm>
#include <cstddef>

namespace xv::fixture {

Bytes WriteRecordSequence(const RecordSequence& sequence) {
  Bytes out(1, static_cast<char>(sequence.stage));
  for (const ServerRecord& r : sequence.records) {
    // The length field has 16 bits, so a longer body is cut to 65535 bytes and the stored length
    // still matches what follows. A size of 300 is stored as 2C 01.
    const std::size_t size = std::min<std::size_t>(r.body.size(), 0xFFFF);
    out += static_cast<char>(r.code);
    out += static_cast<char>(size & 0xFF);
    out += static_cast<char>(size >> 8);
    out.append(r.body, 0, size);
  }
  return out;
}

RecordSequence ReadRecordSequence(std::string_view bytes) {
  RecordSequence sequence;
  if (bytes.empty()) return sequence;
  // Only the lowest bit counts, so every possible first byte selects one of the two stages.
  sequence.stage = (static_cast<std::uint8_t>(bytes[0]) & 1) != 0 ? RecordStage::World : RecordStage::Login;
  std::size_t at = 1;
  while (at < bytes.size()) {
    ServerRecord r;
    r.code = static_cast<std::uint8_t>(bytes[at++]);
    std::size_t size = 0;
    // A missing length byte counts as zero, so input that ends right after a code still gives a
    // record, with an empty body.
    if (at < bytes.size()) size = static_cast<std::uint8_t>(bytes[at++]);
    if (at < bytes.size()) size |= static_cast<std::size_t>(static_cast<std::uint8_t>(bytes[at++])) << 8;
    // A length beyond the end is reduced to the bytes left: a stored 300 with 10 bytes remaining
    // gives a 10-byte body and ends the loop.
    size = std::min(size, bytes.size() - at);
    r.body = Bytes(bytes.substr(at, size));
    at += size;
    sequence.records.push_back(std::move(r));
  }
  return sequence;
}

}  // namespace xv::fixture
