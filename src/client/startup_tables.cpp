#include "client/startup_tables.h"

#include "core/day_login_table.h"
#include "core/dgl_dirty_word.h"
#include "core/effect_table.h"
#include "core/item_table.h"
#include "core/npc_table.h"
#include "core/xv_log.h"
#include "platform/game_path.h"

namespace xv {
namespace {

StartupTablesResult Fatal(std::string message) {
  return StartupTablesResult{false, std::move(message), 1};
}

}  // namespace

StartupTablesResult LoadStartupTables(const std::filesystem::path& resourceRoot,
                                      const TableMessageFn& showMessage) {
  try {
    LoadItemTable(resourceRoot);
    FillItemIndexMap();
    LoadNpcTable(0, resourceRoot, showMessage);
    FillNpcSlotIndex();

    CreateEffectTBManager();
    if (!EffectTBManager->LoadFromFile(resourceRoot, "dat\\Effect.dat"))
      return Fatal("do not find <dat\\Effect.dat>");
    CreateDayLoginItemTBManager();
    if (!DayLoginItemTBManager->LoadFromFile(resourceRoot, "dat\\DayLoginItem.dat"))
      return Fatal("do not find <dat\\DayLoginItem.dat>");

    // The word list's own loader takes a real path; a missing list adds no words.
    if (auto words = platform::GameFiles(resourceRoot).Resolve("Dat\\DirtyWord.Dat"))
      LoadDirtyWords(words->string());
  } catch (const GameError& e) {
    // A damaged table would leave the game reading half a table: stop with its reason.
    LogError(e.what());
    return Fatal(e.what());
  }
  return {};
}

}  // namespace xv
