// Arbitrary bytes as the NPC, effect, daily gift, map-travel and suit-stone files: every load
// either succeeds within the tables' room or fails with TableFileError, and lookups stay sound.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <unistd.h>

#include "core/day_login_table.h"
#include "core/effect_table.h"
#include "core/item_table.h"
#include "core/move_map_table.h"
#include "core/npc_table.h"
#include "core/table_file.h"
#include "core/text_helpers.h"
#include "platform/game_path.h"
#include "support/fuzz_target.h"

namespace {

// The tables' files are held in memory under a folder that is never made on disk (every reader
// here goes through GameFiles), so an input costs no file writes.
const std::filesystem::path& TableFilesRootPath() {
  static const std::filesystem::path root =
      std::filesystem::temp_directory_path() / ("xv_fuzz_tables_" + std::to_string(getpid()));
  return root;
}

void TableFilesPut(const char* name, std::string_view bytes) {
  xv::platform::PutMemoryFile(TableFilesRootPath(), std::string("dat/") + name, bytes);
}

}  // namespace

XV_FUZZ_TARGET(fuzz_table_files) {
  if (size == 0) return 0;
  const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  try {
    switch (data[0] % 5) {
      case 0: {
        TableFilesPut("npc3.dat", bytes.substr(0, bytes.size() / 2));
        TableFilesPut("npc4.dat", bytes.substr(bytes.size() / 2));
        xv::LoadNpcTable(0, TableFilesRootPath(), {});
        if (xv::NpcCount > xv::kNpcTableRoom - 1) std::abort();
        // The search answers a slot holding the id or none; on a table sorted by id (as the
        // game's files are) it finds every entry.
        bool sorted = true;
        for (std::size_t s = 2; s <= xv::NpcCount; ++s)
          sorted = sorted && xv::NpcTable[s - 1].id <= xv::NpcTable[s].id;
        for (std::size_t s = 1; s <= xv::NpcCount; ++s) {
          const std::uint16_t found = xv::FindNpc(xv::NpcTable[s].id);
          if (found > xv::NpcCount || (found != 0 && xv::NpcTable[found].id != xv::NpcTable[s].id) ||
              (sorted && found == 0))
            std::abort();
        }
        xv::NpcCount = xv::NpcCount2 = 0;  // the next load starts empty
        break;
      }
      case 1: {
        TableFilesPut("effect.dat", bytes);
        xv::TEffectTBManager table;
        if (table.LoadFromFile(TableFilesRootPath(), "dat\\Effect.dat")) {
          for (const auto& r : table.Records())
            for (int n = 0; n < xv::kEffectListCount; ++n)
              if (r.pairCounts[n] < 0 || r.pairCounts[n] > xv::kEffectPairsPerList) std::abort();
        }
        break;
      }
      case 2: {
        TableFilesPut("dayloginitem.dat", bytes);
        xv::TDayLoginItemTBManager table;
        if (table.LoadFromFile(TableFilesRootPath(), "dat\\DayLoginItem.dat") && table.MaxDay() < 0) std::abort();
        break;
      }
      case 3: {
        TableFilesPut("plugin_movemap.dat", bytes);
        xv::TPlugIn_Common table;
        table.LoadFromFile(TableFilesRootPath(), "dat\\PlugIn_MoveMap.dat");
        break;
      }
      default: {
        TableFilesPut("suitstone.dat", bytes);
        xv::LoadSuitStones(TableFilesRootPath());
        if (xv::SuitStoneCount > xv::kSuitStoneRoom) std::abort();
        if (xv::StoreInlayRecords(bytes) < 0 || xv::InlayCount > xv::kInlayRoom) std::abort();
        xv::NormalizeAccountName(bytes.substr(0, 16), "p");
        xv::StrToIntOrZero(bytes.substr(0, 24));
        break;
      }
    }
  } catch (const xv::TableFileError&) {
  }
  return 0;
}
