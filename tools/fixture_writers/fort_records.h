// The fort family of message 188 (sub-codes 82..85), the facility records of message 194 and the
// throw table file "dat\snowlen.dat", written for the tests, the fuzz seeds and the test server's
// fort scene.
#pragma once

#include <cstdint>
#include <vector>

#include "core/byte_string.h"

namespace xv::fixture::fort_body {

struct Facility {
  std::uint8_t kind;
  std::uint16_t x, y;
  std::int32_t points;
};
// A records text: the 16-bit count and the 9-byte records.
Bytes Records(const std::vector<Facility>& facilities);

// The headquarters' stock entries (7 bytes each: id, two middle fields written as 0 and 200,
// count), in the order given.
struct StockEntry {
  std::uint16_t id, count;
};
Bytes Stock(const std::vector<StockEntry>& entries);

struct FortPointRecord {
  std::uint16_t number, x, y;
};
Bytes Shots(const std::vector<FortPointRecord>& shots);
struct FortHit {
  std::uint16_t number, x, y;
  std::uint8_t hit;
};
Bytes Hits(const std::vector<FortHit>& hits);
struct FortStrength {
  std::uint16_t number;
  std::int32_t points;
};
Bytes Strength(const std::vector<FortStrength>& strengths);

// One 124-byte record of the throw table: the length byte 123 and 31 three-character numbers,
// each but the last followed by a comma.
Bytes ThrowTableRecord(const std::vector<std::uint16_t>& distances);
// `rows` records whose row r steps by `step` from `first`.
Bytes ThrowTableFile(int rows, int first, int step);

}  // namespace xv::fixture::fort_body
