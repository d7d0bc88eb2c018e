// Scene event entries from arbitrary bytes: the first byte picks the reader (objects entry,
// events entry, text table, the server's NPC object), the rest is the entry. The scene readers
// keep what they read before an entry ends; what they took is used as the game uses it.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "core/errors.h"
#include "support/fuzz_target.h"
#include "world/events/vex_event_pack.h"
#include "world/events/vex_obj_array.h"

XV_FUZZ_TARGET(fuzz_scene_events) {
  if (size == 0) return 0;
  static xv::TVex_objArray& objects = xv::CreateSceneObjects();
  xv::TVex_EventPack& pack = objects.Pack();
  const std::string_view entry(reinterpret_cast<const char*>(data + 1), size - 1);
  switch (data[0] % 4) {
    case 0: {
      objects.ReadObjectsBlock(entry);
      if (objects.Count < 0 || objects.Count > xv::kMaxSceneObjects) std::abort();
      pack.BuildFigureTables();
      std::vector<std::int32_t> under;
      pack.ProbeObjects(100, 100, 200, 200, under);
      for (std::int32_t slot = 0; slot < xv::kMaxSceneObjects; ++slot) pack.SlotRequirementsMet(slot);
      break;
    }
    case 1:
      pack.ReadEventsBlock(entry);
      for (std::int32_t e = 0; e < pack.EventCount; ++e) {
        pack.CheckConditions(pack.Events[static_cast<std::size_t>(e)]);
        pack.SceneTarget(e);
      }
      break;
    case 2:
      if (auto table = xv::EventTextTable::Read(entry)) {
        pack.SetTextTables(std::move(table), std::nullopt);
        for (const auto& record : pack.Text2.Index) {
          if (record.Id < 0) continue;
          xv::Bytes text;
          pack.EventText(record.Id, text);
          const auto* found = pack.Text2.Find(record.Id);
          if (found->Outside ? !text.empty() : text.size() != found->Length) std::abort();
        }
      }
      break;
    default:
      try {
        pack.HandleServerObject(entry.empty() ? 0 : static_cast<std::uint8_t>(entry[0]), entry.substr(entry.empty() ? 0 : 1));
      } catch (const xv::RangeError&) {
      }
      if (objects.Count > xv::kMaxSceneObjects) std::abort();
      break;
  }
  return 0;
}
