// Built-in data of the school tables: the item ids of each school item group and the school
// codes with their names. Kept apart from the lookups so that a data update replaces this unit only.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace xv {

struct SchoolItemGroupData {
  int row;  // 1..19
  std::span<const std::int32_t> ids;
};

struct SchoolData {
  int code;
  std::string_view name;  // GBK
};

// The groups that unit start-up appends, in order.
std::span<const SchoolItemGroupData> BuiltInSchoolItemGroups();
// Rows 1..17 of the school table, in order.
std::span<const SchoolData> BuiltInSchools();

}  // namespace xv
