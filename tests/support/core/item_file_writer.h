// Fixture writers for the item and suit-stone files: records built from named fields, written
// scrambled with the configured item file keys, exactly as the data files lie on disk.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "core/byte_string.h"
#include "core/item_table.h"

namespace xv::test {

// A record with the id and name (GBK) set and every other field zero.
ItemData PlainItem(std::uint16_t id, std::string_view name);
// The sample data's items that show the item tooltip's requirement and weapon-record lines: a
// weapon (10005) asking martial art 1206 at level 20 and basic skill 1 at level 30, with a bonus
// and a malus line, and the attribute weapon 15901, whose values come from the server's record.
std::vector<ItemData> TooltipSampleItems();

// The records one after another, each scrambled (the first one too).
Bytes ItemFileBytes(const std::vector<ItemData>& records);
// A record as it lies in a file: the bytes of one scrambled record.
Bytes ScrambledItemBytes(const ItemData& record);

SuitStoneData SuitStone(std::uint16_t id, std::uint8_t slotKind, std::uint8_t bonusKind,
                        std::uint8_t maxLevel);
Bytes SuitStoneFileBytes(const std::vector<SuitStoneData>& records);

// An inlay record as the server sends it: the id, then 45 bytes of `fill`.
Bytes InlayRecordBytes(std::uint16_t id, char fill);

}  // namespace xv::test
