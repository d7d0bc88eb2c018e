#include "core/day_login_table.h"

#include <algorithm>

#include "core/code_convert.h"
#include "core/single_instance.h"
#include "core/table_file.h"

namespace xv {

TDayLoginItemTBManager* DayLoginItemTBManager = nullptr;

void CreateDayLoginItemTBManager() { CreateSingleInstance(DayLoginItemTBManager); }

bool TDayLoginItemTBManager::LoadFromFile(const std::filesystem::path& root,
                                          std::string_view gamePath) {
  auto records = ReadCountedRecords<DayLoginItemRecord>(platform::GameFiles(root), gamePath);
  if (!records) {
    ShowDisplayMessage("DayLoginItem.Dat Not Found");
    return false;
  }
  records_ = std::move(*records);
  maxDay_ = 0;
  for (const auto& r : records_) maxDay_ = std::max(maxDay_, r.day);
  return true;
}

const DayLoginItemRecord* TDayLoginItemTBManager::FindDay(std::int32_t day) const {
  if (day == 0) return nullptr;
  for (const auto& r : records_)
    if (r.day == day) return &r;
  return nullptr;
}

std::pair<std::uint8_t, std::uint8_t> TDayLoginItemTBManager::SplitWord(std::uint16_t value) {
  return {static_cast<std::uint8_t>(value & 0xFF), static_cast<std::uint8_t>(value >> 8)};
}

}  // namespace xv
