// Arbitrary bytes as the start-up table set, loaded as one folder the way the main window loads
// it: the item, NPC, effect, daily-gift and word-list files, each cut from the input by a 16-bit
// length (a missing one is no file). The set loads or stops with its fatal message; nothing
// may crash or read past a file.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "client/startup_tables.h"
#include "resources/resource_root.h"
#include "support/fuzz_target.h"
#include "support/resources/fuzz_files.h"

XV_FUZZ_TARGET(fuzz_startup_tables) {
  static const char* const kTableFiles[] = {"dat/item3.DAT",   "dat/npc3.dat",         "dat/NPC4.DAT",
                                            "dat/EFFECT.dat", "dat/dayloginitem.dat", "dat/dirtyword.dat"};
  std::string_view rest(reinterpret_cast<const char*>(data), size);
  for (const char* name : kTableFiles) {
    if (rest.size() < 2) {
      xv::test::RemoveFuzzFile(name);
      continue;
    }
    const std::size_t length = std::min<std::size_t>(
        static_cast<std::uint8_t>(rest[0]) | static_cast<std::size_t>(static_cast<std::uint8_t>(rest[1])) << 8,
        rest.size() - 2);
    // The word list's loader opens its file by the native path.
    if (name == kTableFiles[5])
      xv::test::WriteFuzzDiskFile(name, rest.substr(2, length));
    else
      xv::test::WriteFuzzFile(name, rest.substr(2, length));
    rest.remove_prefix(2 + length);
  }
  const xv::StartupTablesResult result = xv::LoadStartupTables(xv::ResourceRoot(), [](std::string_view) {});
  if (!result.ok && result.fatalMessage.empty()) std::abort();
  return 0;
}
