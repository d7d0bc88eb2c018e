// The table steps of the main window's creation: items and their id index, NPCs and their id
// index, effects, daily login gifts and the word list, loaded from the resource root in order.
#pragma once

#include <filesystem>
#include <string>

#include "core/table_file.h"

namespace xv {

struct StartupTablesResult {
  bool ok = true;
  // When not ok: the GBK text for a plain message box, then the process ends with exitCode.
  std::string fatalMessage;
  int exitCode = 0;
};

// Loads the tables; `showMessage` shows the NPC files' messages (which do not stop start-up).
// A missing "dat\Effect.dat" or "dat\DayLoginItem.dat", or a table file that exists but cannot
// be read, stops at that step with a fatal result (exit code 1); the caller shows the message
// and ends the program.
StartupTablesResult LoadStartupTables(const std::filesystem::path& resourceRoot,
                                      const TableMessageFn& showMessage);

}  // namespace xv
