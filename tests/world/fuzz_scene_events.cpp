// Scene event entries from arbitrary bytes: the first byte picks the reader (objects entry,
// events entry, text table, the server's NPC object), the rest is the entry. A reader either
// takes the whole entry or leaves everything empty; what it took is used as the game uses it.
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
    case 0:
      if (objects.ReadObjectsBlock(entry)) {
        pack.BuildFigureTables();
        std::vector<std::int32_t> under;
        pack.ProbeObjects(100, 100, 200, 200, under);
        for (std::int32_t slot = 0; slot < xv::kMaxSceneObjects; ++slot) pack.SlotRequirementsMet(slot);
      } else if (objects.Count != 0) {
        std::abort();
      }
      break;
    case 1:
      if (pack.ReadEventsBlock(entry)) {
        for (std::int32_t e = 0; e < pack.EventCount; ++e) {
          pack.CheckConditions(pack.Events[static_cast<std::size_t>(e)]);
          pack.SceneTarget(e);
        }
      } else if (pack.EventCount + pack.ConditionCount + pack.EffectCount != 0) {
        std::abort();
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
