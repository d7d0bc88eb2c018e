// The housing fixtures: the component part files (a picture table of 9-byte records and a
// component file whose records carry their masked fields) and the 30-byte house records of the
// estate message's parcel lists (188 sub-codes 16 and 34).
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "core/byte_string.h"

namespace xv::fixture {

struct PictureRow {
  std::uint16_t picture = 0;
  std::uint8_t anchor = 0, frames = 0, height = 0;
};
Bytes PictureTableFile(const std::vector<PictureRow>& rows);

struct PieceRow {
  std::uint16_t picture = 0;
  std::int32_t col = 0, row = 0;
  std::uint8_t layer = 0;
};
struct ComponentRow {
  std::uint8_t kind = 1, width = 1, depth = 1;
  std::vector<PieceRow> pieces;
};
// One record of a component file, its masked fields XOR-ed with the configured masks.
Bytes ComponentRecord(const ComponentRow& row);
// The count, the lengths and the records (part k = row k).
Bytes ComponentFile(const std::vector<ComponentRow>& rows);

struct HouseRow {
  std::uint32_t owner = 0, tenant = 0;
  std::uint8_t parcel = 1, houseKind = 0, door1 = 1, door2 = 1, signKind = 0;
  std::string_view signName;  // GBK, at most 16 bytes
};
// The 30 bytes of one house record.
Bytes HouseRecord(const HouseRow& row);

}  // namespace xv::fixture
