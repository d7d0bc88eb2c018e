// Fixed tables of item ids built into the client: special classes, equipment grades, treasure
// books, schools and school items. They work on ids alone and never read the item table.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/byte_string.h"

namespace xv {

// 1..6, or -1 for an ordinary item.
int SpecialItemKind(std::uint16_t id);
// Grade 1..8 with its class 1..3 of a socketable equipment id; 0 and class 0 otherwise.
std::uint8_t ItemGradeOf(std::uint16_t id, std::int32_t& itemClass);
// 1..4 for the four ids of special class 6, else 0.
std::uint8_t Kind6Order(std::uint16_t id);
// Fixed answers: no item carries a flag.
std::int32_t ItemFlagNone(std::uint16_t id, std::int32_t& value);
bool HasItemFlag(std::uint16_t id);
// The book of which five copies make the treasure book `id`; 0 when it cannot be made.
std::uint16_t TreasureBookSource(std::uint16_t id);
bool IsExchangeExcluded(std::uint16_t id);
bool IsEquipmentSlot(int n);
std::uint16_t ToItemId(std::int32_t n);
// 1..17 for a listed school code; 0 for code 0 and unknown codes.
int SchoolIndexOf(int code);
Bytes SchoolName(int code);
// 1..4 for 1..400 in bands of a hundred, else 0.
std::uint8_t BandOfHundred(int n);

// The slot machine's prize choice: the items of its groups A, B and C, in list order.
inline constexpr std::array<std::uint16_t, 24> kSlotPrizeGroupA = {
    34130, 34150, 34190, 34110, 34210, 34170, 34361, 34381, 34401, 34421, 34441, 34461,
    34362, 34382, 34402, 34422, 34442, 34462, 34363, 34383, 34403, 34423, 34443, 34463};
inline constexpr std::array<std::uint16_t, 14> kSlotPrizeGroupB = {34350, 34310, 34330, 34230, 34270, 34290, 34250,
                                                                   28292, 28286, 28296, 28303, 28308, 28307, 28301};
inline constexpr std::array<std::uint16_t, 32> kSlotPrizeGroupC = {
    58181, 28170, 28205, 28168, 58383, 31081, 28202, 28291, 28172, 44015, 45421, 45422, 45423, 45424, 45425, 45426,
    45427, 45428, 45429, 45430, 45431, 45432, 45433, 45434, 45435, 45436, 45437, 45438, 45439, 45440, 28285, 28173};

// The listed-items table: three rows of 30 ids, 0 in the empty places. A figure's listed item
// glows, the contests refuse them, and some battles test the fighters' items against them.
inline constexpr std::array<std::array<std::uint16_t, 30>, 3> kListedItemRows = {{
    {12020, 11025, 12021, 14013, 15016, 12044, 11024, 12023, 27003, 18031, 13061, 11197, 11198, 18136, 18137},
    {12170, 11173, 12172, 14090, 15114, 12174, 11175, 12176, 27172, 18111, 13100, 11195, 11196, 18134, 18135},
    {12169, 11172, 12171, 14089, 15113, 12173, 11174, 12175, 27171, 18110, 13099, 11193, 11194, 18132, 18133,
     14830, 15830, 12844, 18836, 12845, 12846, 11835, 27845, 13830, 11836, 11837, 11838, 18837, 18838, 12847}}};
// True for a non-zero id of the table.
bool IsListedItemId(std::uint16_t id);

// School item groups: 19 rows of item ids, filled once at unit start-up.
inline constexpr int kSchoolItemRows = 19;
class TSchoolItemGroups {
 public:
  // A row outside 1..19 raises RangeError.
  void Append(int row, std::int32_t id);
  const std::vector<std::int32_t>& Row(int row) const;
  // True when id is not 0 and appears in rows 1..17.
  bool Contains(std::uint16_t id) const;
  void Clear();

 private:
  std::array<std::vector<std::int32_t>, kSchoolItemRows> rows_;
};

extern TSchoolItemGroups SchoolItemGroups;
// Unit start-up and shut-down of the groups (start-up clears first, so tests may repeat it).
void CreateSchoolItemGroups();
void FreeSchoolItemGroups();
inline bool IsSchoolItem(std::uint16_t id) { return SchoolItemGroups.Contains(id); }

}  // namespace xv
