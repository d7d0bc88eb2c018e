/*
 * Turns the typed answer into an event index and fires it through the event pack, with the first
 * NPC as actor.
 */
#include "world/staff_keys.h"

#include <charconv>

#include "world/characters/qe_npc.h"
#include "world/characters/world_population.h"
#include "world/events/vex_event_pack.h"

namespace xv {

void FireTestEvent(bool ok, std::string_view text) {
  TVex_EventPack* pack = EventPack();
  std::int32_t index = -1;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), index);
  // The number must fill the whole text: "12a" or " 12" fires nothing.
  if (!ok || !pack || error != std::errc() || end != text.data() + text.size() || index < 0) return;
  EventActor actor;
  // With no NPC the actor keeps its default values.
  if (const Tqe_NPCManager* npcs = NpcManager(); npcs && npcs->Count() > 0)
    if (const Tqe_NPC* first = npcs->NpcAt(0)) actor = EventActor{first->Number, 0};
  pack->DebugFireEvent(index, actor);
}

}  // namespace xv
