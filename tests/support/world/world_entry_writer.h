// Writes the own character's records of the world entry for the tests: the 50-byte figure block
// and the record of message 30 from its item count on, each field put at the position the
// record format names; and a small item table with chosen categories.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

#include "core/byte_string.h"

namespace xv::test {

struct WireItemEntry {
  std::uint16_t id = 0;
  std::uint16_t value = 0;
  std::uint8_t subValue = 0;
};

Bytes FigureBlock(std::uint32_t id, std::string_view name, std::string_view nickname,
                  std::uint16_t figure, std::uint16_t x, std::uint16_t y);

class WorldEntryWriter {
 public:
  static constexpr std::size_t kBlockWithExtension = 879;
  static constexpr std::size_t kTail = 22;

  WorldEntryWriter();

  // 1-based positions of the attribute block (1..879, the extension included).
  WorldEntryWriter& Block8(std::size_t position, std::uint8_t value);
  WorldEntryWriter& Block16(std::size_t position, std::uint16_t value);
  WorldEntryWriter& Block32(std::size_t position, std::uint32_t value);
  // Offsets from the tail's first byte (T + offset).
  WorldEntryWriter& Tail8(std::size_t offset, std::uint8_t value);
  WorldEntryWriter& Tail16(std::size_t offset, std::uint16_t value);
  WorldEntryWriter& Tail32(std::size_t offset, std::uint32_t value);
  WorldEntryWriter& TailDouble(std::size_t offset, double value);

  // Item count, items, nine equipment entries, attribute block, tail.
  Bytes Body() const;

  std::vector<WireItemEntry> items;
  std::array<WireItemEntry, 9> equipment{};

 private:
  void Put(Bytes& into, std::size_t at, std::uint64_t value, std::size_t width);
  Bytes block_;
  Bytes tail_;
};

// Empties the item table and defines these items (id, category byte).
void DefineItems(std::initializer_list<std::pair<std::uint16_t, std::uint8_t>> items);

// One item-table row with the fields the own character's item rules read.
struct ItemRow {
  std::uint16_t id = 0;
  std::uint8_t kind = 0;  // the category: chooses the item list
  std::uint8_t slot = 0;  // equipment slot, 0 = not equipment
  std::uint8_t weight = 0;
  std::uint8_t full = 0;  // full durability
  std::uint8_t handlingClass = 0;
  std::int32_t effect1 = 0, amount1 = 0, effect2 = 0, amount2 = 0;
  std::uint8_t sex = 0;
  std::uint16_t art = 0, artLevel = 0;
  std::int32_t requirement = 0;
  std::uint16_t requirementMin = 0;
  std::uint8_t group = 0;  // the group a group removal takes
  std::int32_t faction = 0;
  std::uint8_t useAction = 0;  // 6 effect item, 1 service item
  std::int32_t useParameter = 0;  // the effect id or the service code
  std::uint16_t linkedArt = 0;    // the art a book teaches
};
// Empties the item table and defines these rows.
void DefineItemRows(std::initializer_list<ItemRow> rows);

}  // namespace xv::test
