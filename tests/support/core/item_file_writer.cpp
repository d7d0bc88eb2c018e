/*
 * Builds item, suit-stone and inlay records and turns them into file or message bytes. Item
 * records pass through ScrambledItemBytes one by one, while suit stones and inlay records are
 * written without scrambling.
 */
#include "support/core/item_file_writer.h"

#include "core/gbk_text.h"
#include "core/table_format_keys.h"

namespace xv::test {

std::vector<ItemData> TooltipSampleItems() {
  using namespace xv::literals;
  ItemData weapon = PlainItem(10005, "示例铁刀"_gbk);
  weapon.kind = 2;
  weapon.equipSlot = 6;
  weapon.effects[0] = {41, 12};
  weapon.effects[1] = {35, -2};
  weapon.requiredArt = 1206;
  weapon.requiredArtLevel = 20;
  weapon.secondRequirement = 11;
  weapon.secondRequirementMin = 30;
  weapon.fullValue = 200;
  weapon.price = 300;
  weapon.weight = 8;
  weapon.description.Assign("示例数据的兵器"_gbk);
  // No requirements or effects are set here, so those fields stay as PlainItem left them.
  ItemData clawWeapon = PlainItem(15901, "示例属性爪"_gbk);
  clawWeapon.kind = 1;
  clawWeapon.equipSlot = 6;
  clawWeapon.fullValue = 200;
  clawWeapon.weight = 6;
  clawWeapon.description.Assign("示例数据的属性武器"_gbk);
  return {weapon, clawWeapon};
}

ItemData PlainItem(std::uint16_t id, std::string_view name) {
  ItemData r{};
  r.id = id;
  r.name.Assign(name);
  return r;
}

Bytes ScrambledItemBytes(const ItemData& record) {
  // Toggling changes the record in place, so it works on a copy and the caller's record stays
  // readable.
  ItemData copy = record;
  ToggleItemScrambling(copy, CurrentItemFileKeys());
  Bytes out(kItemRecordSize, '\0');
  RecordToBytes(copy, out.data());
  return out;
}

Bytes ItemFileBytes(const std::vector<ItemData>& records) {
  Bytes out;
  // Each record takes exactly kItemRecordSize bytes, with no count or separator, so a record's
  // offset is its index times that size.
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
  // The bonuses rise from 10 to 150 in steps of 10, so a test can tell from the value which index
  // was read.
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
  // The id goes low byte first: 10005 (0x2715) is stored as 15 27, over the first two fill bytes.
  out[0] = static_cast<char>(id & 0xFF);
  out[1] = static_cast<char>(id >> 8);
  return out;
}

}  // namespace xv::test
