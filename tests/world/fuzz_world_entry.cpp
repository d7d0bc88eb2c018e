// Any bytes as the own character's world-entry record and map record: refused or applied,
// never read past their end.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/errors.h"
#include "core/item_table.h"
#include "support/fuzz_target.h"
#include "world/characters/qe_man_manager.h"
#include "world/characters/role/qe_role.h"
#include "world/scene/qe_scene.h"

XV_FUZZ_TARGET(fuzz_world_entry) {
  using namespace xv;
  static Tqe_SceneCtrl& scene = [] () -> Tqe_SceneCtrl& {
    // A few items of every list, so that records reach the item lists and the worn pieces.
    const std::uint8_t kinds[] = {5, 12, 20, 34, 40, 48};
    std::uint16_t index = 0;
    for (std::uint8_t kind : kinds) {
      ++index;
      ItemTable[index].id = index;
      ItemTable[index].kind = kind;
    }
    ItemCount = index;
    FillItemIndexMap();
    Tqe_SceneCtrl& s = CreateSceneCtrl();
    s.CreateWorld(77);
    return s;
  }();
  (void)scene;
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  try {
    Role()->ApplyWorldEntryRecord(input);
  } catch (const GameError&) {
  }
  try {
    ManManager()->OwnMan->FillFromOwnEntry(input);
  } catch (const GameError&) {
  }
  // A record with a small item count and the rest of the input behind it reaches the apply.
  if (size >= 2) {
    std::string record(input.substr(2));
    record.insert(0, std::string{static_cast<char>(data[0] % 8), '\0'});
    record.resize(2 + 5 * static_cast<std::size_t>(data[0] % 8) + 45 + 879 + 22, '\0');
    try {
      Role()->ApplyWorldEntryRecord(record);
    } catch (const GameError&) {
    }
  }
  return 0;
}
