#include "support/core/item_file_writer.h"

#include "core/table_format_keys.h"

namespace xv::test {

ItemData PlainItem(std::uint16_t id, std::string_view name) {
  ItemData r{};
  r.id = id;
  r.name.Assign(name);
  return r;
}

Bytes ScrambledItemBytes(const ItemData& record) {
  ItemData copy = record;
  ToggleItemScrambling(copy, CurrentItemFileKeys());
  Bytes out(kItemRecordSize, '\0');
  RecordToBytes(copy, out.data());
  return out;
}

Bytes ItemFileBytes(const std::vector<ItemData>& records) {
  Bytes out;
  out.reserve(records.size() * kItemRecordSize);
  for (const auto& r : records) out += ScrambledItemBytes(r);
  return out;
}

SuitStoneData SuitStone(std::uint16_t id, std::uint8_t slotKind, std::uint8_t bonusKind,
                        std::uint8_t maxLevel) {
  SuitStoneData r{};
  r.id = id;
  r.slotKind = slotKind;
  r.bonusKind = bonusKind;
  r.maxLevel = maxLevel;
  for (int i = 0; i < 15; ++i) r.bonus[i] = (i + 1) * 10;
  return r;
}

Bytes SuitStoneFileBytes(const std::vector<SuitStoneData>& records) {
  Bytes out;
  for (const auto& r : records) {
    Bytes one(kSuitStoneRecordSize, '\0');
    RecordToBytes(r, one.data());
    out += one;
  }
  return out;
}

Bytes InlayRecordBytes(std::uint16_t id, char fill) {
  Bytes out(kInlayRecordSize, fill);
  out[0] = static_cast<char>(id & 0xFF);
  out[1] = static_cast<char>(id >> 8);
  return out;
}

}  // namespace xv::test
