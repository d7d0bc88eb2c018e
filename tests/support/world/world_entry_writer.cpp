/*
 * Builds byte strings for the world entry and fills the global item table. The writer keeps two
 * zero-filled buffers of fixed size, the attribute block and the tail, which its setters patch in
 * any order; Body() then joins them behind the item and equipment entries. Numbers are stored low
 * byte first throughout. The item functions replace the whole table at each call, so definitions
 * don't add up.
 */
#include "support/world/world_entry_writer.h"

#include <algorithm>
#include <cstring>

#include "core/item_table.h"

namespace xv::test {
namespace {

void PutLe(Bytes& out, std::uint64_t v, std::size_t width) {
  for (std::size_t i = 0; i < width; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
}

// Takes 17 bytes whatever the text: the length, then 16 bytes padded with zeros. Longer text is
// cut to 16.
void PutName(Bytes& out, std::string_view text) {
  const std::size_t n = std::min<std::size_t>(text.size(), 16);
  out += static_cast<char>(n);
  out.append(text.substr(0, n));
  out.append(16 - n, '\0');
}

void PutItem(Bytes& out, const WireItemEntry& e) {
  PutLe(out, e.id, 2);
  PutLe(out, e.value, 2);
  PutLe(out, e.subValue, 1);
}

}  // namespace

Bytes FigureBlock(std::uint32_t id, std::string_view name, std::string_view nickname,
                  std::uint16_t figure, std::uint16_t x, std::uint16_t y) {
  Bytes out;
  PutLe(out, id, 4);
  PutName(out, name);
  PutName(out, nickname);
  PutLe(out, figure, 2);
  PutLe(out, 0xEEEE, 2);  // bytes nobody reads
  PutLe(out, x, 2);
  PutLe(out, 0xEEEE, 2);
  PutLe(out, y, 2);
  PutLe(out, 0xEEEE, 2);
  return out;
}

WorldEntryWriter::WorldEntryWriter() : block_(kBlockWithExtension, '\0'), tail_(kTail, '\0') {
  Block32(556, 0);  // the final value of the block must not be negative
  Block16(161, 2000);
  Block16(172, 2000);
}

// The checked at() throws when a value runs past its buffer: a 32-bit value fits the block at
// position 876 but not at 877.
void WorldEntryWriter::Put(Bytes& into, std::size_t at, std::uint64_t value, std::size_t width) {
  for (std::size_t i = 0; i < width; ++i) into.at(at + i) = static_cast<char>((value >> (8 * i)) & 0xFF);
}

// Positions start at 1, hence the subtraction; the tail setters take offsets from 0.
WorldEntryWriter& WorldEntryWriter::Block8(std::size_t position, std::uint8_t value) {
  Put(block_, position - 1, value, 1);
  return *this;
}

WorldEntryWriter& WorldEntryWriter::Block16(std::size_t position, std::uint16_t value) {
  Put(block_, position - 1, value, 2);
  return *this;
}

WorldEntryWriter& WorldEntryWriter::Block32(std::size_t position, std::uint32_t value) {
  Put(block_, position - 1, value, 4);
  return *this;
}

WorldEntryWriter& WorldEntryWriter::Tail8(std::size_t offset, std::uint8_t value) {
  Put(tail_, offset, value, 1);
  return *this;
}

WorldEntryWriter& WorldEntryWriter::Tail16(std::size_t offset, std::uint16_t value) {
  Put(tail_, offset, value, 2);
  return *this;
}

WorldEntryWriter& WorldEntryWriter::Tail32(std::size_t offset, std::uint32_t value) {
  Put(tail_, offset, value, 4);
  return *this;
}

// Stores the bit pattern of the double, not a converted number; the last offset that fits is 14.
WorldEntryWriter& WorldEntryWriter::TailDouble(std::size_t offset, double value) {
  std::uint64_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  Put(tail_, offset, bits, 8);
  return *this;
}

// With n items the body is 948 + 5 x n bytes, as the nine equipment entries are written even when
// empty and have no count.
Bytes WorldEntryWriter::Body() const {
  Bytes out;
  PutLe(out, items.size(), 2);
  for (const WireItemEntry& e : items) PutItem(out, e);
  for (const WireItemEntry& e : equipment) PutItem(out, e);
  return out + block_ + tail_;
}

void DefineItems(std::initializer_list<std::pair<std::uint16_t, std::uint8_t>> items) {
  ResetItemTables();
  std::uint16_t index = 0;
  for (const auto& [id, kind] : items) {
    // Raised before use, so the first item lands in row 1 and the last index is also the count.
    ++index;
    ItemTable[index].id = id;
    ItemTable[index].kind = kind;
  }
  ItemCount = index;
  // Comes last, once the rows and the count are in place.
  FillItemIndexMap();
}

void DefineItemRows(std::initializer_list<ItemRow> rows) {
  ResetItemTables();
  std::uint16_t index = 0;
  for (const ItemRow& row : rows) {
    // Rows start at 1 here too.
    ItemData& d = ItemTable[++index];
    d.id = row.id;
    d.kind = row.kind;
    d.equipSlot = row.slot;
    d.weight = row.weight;
    d.fullValue = row.full;
    d.handlingClass = row.handlingClass;
    d.effects[0] = {row.effect1, row.amount1};
    d.effects[1] = {row.effect2, row.amount2};
    d.requiredSex = row.sex;
    d.requiredArt = row.art;
    d.requiredArtLevel = row.artLevel;
    d.secondRequirement = row.requirement;
    d.secondRequirementMin = row.requirementMin;
    SetItemFactionAndGroup(d, row.faction, row.group);
    d.useAction = row.useAction;
    d.useParameter = row.useParameter;
    d.linkedArt = row.linkedArt;
  }
  ItemCount = index;
  FillItemIndexMap();
}

}  // namespace xv::test
