/*
 * Owns the table pointer and loads the records into a local first, so a failed load leaves the
 * current table alone.
 */
#include "core/move_map_table.h"


#include "core/code_convert.h"
#include "core/single_instance.h"
#include "core/table_file.h"
#include "core/xv_log.h"

namespace xv {

TPlugIn_Common* PlugInCommon = nullptr;

void CreatePlugInCommon() { CreateSingleInstance(PlugInCommon); }

void TPlugIn_Common::LoadFromFile(const std::filesystem::path& root, std::string_view gamePath) {
  std::optional<std::vector<MoveMapRecord>> records;
  try {
    records = ReadCountedRecords<MoveMapRecord>(platform::GameFiles(root), gamePath);
  } catch (const TableFileError& e) {
    LogError(e.what());
    return;
  }
  if (!records) {
    ShowDisplayMessage("PlugIn_MoveMap.dat Not Found");
    return;
  }
  records_ = std::move(*records);
  // Only freshly read records pass through here, so no name is converted twice.
  for (auto& r : records_) r.name.Assign(ToDisplayText(r.name.View()));
}

}  // namespace xv
