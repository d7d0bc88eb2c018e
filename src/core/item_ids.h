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
