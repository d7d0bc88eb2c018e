// The scene's effect queue, the hand-over of fired events to it, and the server's event
// messages: the granted effects (125) and the NPC objects it places (185, sub-code 41).
#include <optional>
#include <string>

#include "client/msg_sender.h"
#include "client/qe_stage.h"
#include "client/server_message_table.h"
#include "core/body_cursor.h"
#include "core/errors.h"
#include "core/xv_log.h"
#include "world/characters/qe_npc.h"
#include "world/characters/world_population.h"
#include "world/events/vex_event_pack.h"
#include "world/events/vex_obj_array.h"
#include "world/scene/qe_scene.h"
#include "world/scene/scene_ctrl_lifetime.h"
#include "world/scene/scene_events.h"

namespace xv {
namespace {

// Keeps the scene's queue of effects and connects it with the event pack and the server. Effects
// reach the queue through AddEffect, called by the pack over its link or by QueueChainedEffects
// after the server's grant, and leave it through FinishEffect or ClearEffects. EffectQueue and
// EffectNpcs run in parallel, entry for entry, and EffCount repeats their length for the pack to
// read. The pack's Waiting flag is lowered when an effect finishes or the server's reply has been
// handled.
constexpr std::uint8_t kSceneEffectsCode = 125;
constexpr std::uint32_t kLargestEventId = 65535;
constexpr int kSceneBusyOption = 5;

Tqe_MsgSender* SceneEventSender() {
  Tqe_StageCtrl* stage = StageCtrl();
  return stage ? stage->MsgSender() : nullptr;
}

// The pack's questions to the scene controller, answered while it exists.
class SceneEventLinkImpl final : public EventSceneLink {
 public:
  bool SceneChanging() const override { return SceneCtrl() && SceneCtrl()->SceChanging; }
  bool SceneChangeSent() const override { return SceneCtrl() && SceneCtrl()->SendChangeScene; }
  std::int32_t EffectCount() const override { return SceneCtrl() ? SceneCtrl()->EffCount : 0; }
  TVex_Effect& AddEffect(const EventActor& actor) override {
    if (Tqe_SceneCtrl* scene = SceneCtrl()) return scene->AddEffect(actor);
    throw GameError("Tqe_SceneCtrl.AddEffect without a scene");
  }
};

// A placement record of the pack's NPC table as the NPC table reads it.
NpcPlacement PlacementOfEntry(const TVex_FigureEntry& e) {
  NpcPlacement p;
  // The object slot serves as the NPC's number, the kind of number EffectNpc searches for when an
  // effect names its actor.
  p.Number = e.Slot;
  p.Id = e.Figure;
  p.Name = e.Name;
  p.CellX = e.CellX;
  p.CellY = e.CellY;
  p.Facing = e.FigureDir;
  p.MotionKind = e.MoveKind;
  p.PatrolCellX = e.PatrolX;
  p.PatrolCellY = e.PatrolY;
  p.WindowStart = e.LooksA;
  p.WindowEnd = e.LooksB;
  p.ShoutTextId = e.ShoutTextId;
  return p;
}

// The monsters read the pack's monster table and fire their scene objects' events.
void InstallSceneMonsters() {
  HunterHooks& hooks = TheHunterHooks();
  hooks.placementCount = [] {
    const TVex_EventPack* pack = EventPack();
    return pack ? pack->MonsterCount : 0;
  };
  hooks.placement = [](std::int32_t record) -> std::optional<MonsterPlacement> {
    const TVex_EventPack* pack = EventPack();
    // The bound is the table's real size, not MonsterCount, so a count larger than the table
    // yields no placement instead of a read past its end.
    if (!pack || record < 0 || static_cast<std::size_t>(record) >= pack->MonsterTable.size()) return std::nullopt;
    const TVex_FigureEntry& e = pack->MonsterTable[static_cast<std::size_t>(record)];
    MonsterPlacement m;
    m.SceneObject = e.Slot;
    m.NpcId = e.Figure;
    m.Name = e.Name;
    m.CellX = e.CellX;
    m.CellY = e.CellY;
    m.Direction = e.FigureDir;
    m.HoursA = e.LooksA;
    m.HoursB = e.LooksB;
    return m;
  };
  hooks.objectReady = [](std::uint16_t slot) {
    const TVex_EventPack* pack = EventPack();
    return pack != nullptr && pack->SlotRequirementsMet(slot);
  };
  hooks.fireObject = [](std::uint16_t slot) {
    if (TVex_EventPack* pack = EventPack()) pack->Happen(slot, EventActor{slot, 0});
  };
}

// The NPC table reads the map's placement records and shout lines from the event pack, and
// makes the NPCs the server places.
void InstallScenePlacements(bool on) {
  NpcHooks& hooks = TheNpcHooks();
  if (!on) {
    hooks.placementCount = nullptr;
    hooks.placement = nullptr;
    hooks.eventText = nullptr;
    EventPackPortSet().npcAdded = nullptr;
    HunterHooks& monsters = TheHunterHooks();
    monsters.placementCount = nullptr;
    monsters.placement = nullptr;
    monsters.objectReady = nullptr;
    monsters.fireObject = nullptr;
    return;
  }
  hooks.placementCount = [] {
    const TVex_EventPack* pack = EventPack();
    return pack ? pack->NpcCount : 0;
  };
  hooks.placement = [](std::int32_t entry) -> std::optional<NpcPlacement> {
    const TVex_EventPack* pack = EventPack();
    if (!pack || entry < 0 || static_cast<std::size_t>(entry) >= pack->NpcTable.size()) return std::nullopt;
    return PlacementOfEntry(pack->NpcTable[static_cast<std::size_t>(entry)]);
  };
  hooks.eventText = [](std::int32_t id) {
    Bytes text;
    if (const TVex_EventPack* pack = EventPack()) pack->EventText(id, text);
    return text;
  };
  EventPackPortSet().npcAdded = [](std::int32_t entry) {
    if (Tqe_NPCManager* npcs = NpcManager()) npcs->AddFromSceneObject(entry);
  };
  InstallSceneMonsters();
}

}  // namespace

// The link is static because the pack is handed its address and keeps using it after this function
// returns.
void InstallSceneEventLink(bool on) {
  static SceneEventLinkImpl link;
  SetEventSceneLink(on ? &link : nullptr);
  InstallScenePlacements(on);
}

// The caller fills in the blank effect through the returned reference, which stays valid as the
// queue grows but dies when that effect is finished or the queue is cleared.
TVex_Effect& Tqe_SceneCtrl::AddEffect(const EventActor& npc) {
  EffectQueue.push_back(std::make_unique<TVex_Effect>());
  EffectNpcs.push_back(npc);
  EffCount = static_cast<std::int32_t>(EffectQueue.size());
  return *EffectQueue.back();
}

// Destroys the head effect, so references to it end here. On an empty queue it still clears
// EffectRunning and Waiting, which RunEffect relies on when it finds nothing to run.
void Tqe_SceneCtrl::FinishEffect() {
  EffectRunning = 0;
  if (TVex_EventPack* pack = EventPack()) pack->Waiting = false;
  if (!EffectQueue.empty()) {
    EffectQueue.erase(EffectQueue.begin());
    EffectNpcs.erase(EffectNpcs.begin());
  }
  EffCount = static_cast<std::int32_t>(EffectQueue.size());
}

void Tqe_SceneCtrl::FinishEffect(std::uint32_t serial) {
  // For example, a handler started with serial 7 may report after ClearEffects. With nothing
  // running the call is ignored, and if run 8 has begun the serials differ, so run 8 is not cut
  // short.
  if (!EffectRunning || serial != EffectSerial) {
    LogInfo("Tqe_SceneCtrl.FinishEffect(stale run " + std::to_string(serial) + ")");
    return;
  }
  FinishEffect();
}

// EffectSerial is left as it is, so that reports from runs dropped here remain recognisable as
// stale.
void Tqe_SceneCtrl::ClearEffects() {
  EffectQueue.clear();
  EffectNpcs.clear();
  EffectRunning = 0;
  EffCount = 0;
}

// Runs the event behind the chosen line but leaves the effect at the head; closing the window
// finishes it. With three choices the valid indexes are 0 to 2, and 3 throws.
bool Tqe_SceneCtrl::OnChoice(std::uint32_t index) {
  if (EffectQueue.empty()) throw RangeError("Tqe_SceneCtrl.OnChoice: no effect queued");
  const TVex_Effect& head = *EffectQueue.front();
  if (index >= head.ChoiceList.size()) throw RangeError("Tqe_SceneCtrl.OnChoice: no choice " + std::to_string(index));
  TVex_EventPack* pack = EventPack();
  return pack && pack->RunEvent(head.ChoiceList[index].EventId, EffectNpcs.front());
}

// Copies the pack's granted effects into the queue in their order, all with the pack's current
// actor. An index for which EffectAt gives null adds no entry.
void Tqe_SceneCtrl::QueueChainedEffects(std::int32_t eventId) {
  TVex_EventPack* pack = EventPack();
  if (!pack) return;
  const EventActor actor = pack->Actor;
  for (const std::int32_t index : pack->PendingEffects)
    if (const TVex_Effect* effect = pack->EffectAt(index)) AddEffect(actor).AssignQueued(*effect, eventId);
}

void Tqe_SceneCtrl::ApplyEventBattleOutcome(bool won) {
  TVex_EventPack* pack = EventPack();
  if (!pack) return;
  // When no event depends on the result, the battle's end merely releases the wait; otherwise the
  // win or lose event runs for the actor the pack remembers.
  if (!pack->FWaitResult) {
    pack->Waiting = false;
    return;
  }
  pack->RunEvent(won ? pack->BattleWinEvent : pack->BattleLoseEvent, pack->Actor);
  pack->FWaitResult = false;
}

void HandleSceneEffects(Tqe_StageCtrl& /*ctrl*/, std::string_view body) {
  TVex_EventPack* pack = EventPack();
  if (!pack) return;
  std::uint32_t id = 0;
  std::string_view words;
  if (!body.empty()) {
    BodyCursor in(body);
    id = in.DWord();
    if (id > kLargestEventId) {
      pack->Waiting = false;
      return;
    }
    words = in.Rest();
    // Indexes are two bytes each and an odd last byte is dropped: a 9-byte body has 4 bytes of id
    // and 5 of indexes, of which 4 are used, giving n = 2. An empty body leaves id and n at 0 and
    // is treated as a refusal.
    words = words.substr(0, words.size() / 2 * 2);
    // A granted index past the loaded effects names an empty slot, which ends when it runs; the
    // reply still ends the wait and the busy state.
  }
  pack->ReplyPending = false;
  const auto n = static_cast<std::int32_t>(words.size() / 2);
  Tqe_MsgSender* sender = SceneEventSender();
  if (n == 0) {
    // Refused: the object's next events are tried; one that runs or is sent ends the handling.
    pack->Waiting = false;
    if (sender) sender->SendCmd36Flag(kSceneBusyOption);
    if (pack->TryRemainingObjectEvents()) return;
  }
  // The grant is stored in the pack first because QueueChainedEffects takes its indexes from there
  // and not from the message.
  pack->SetGrantedEffects(n, words);
  if (Tqe_SceneCtrl* scene = SceneCtrl()) scene->QueueChainedEffects(static_cast<std::int32_t>(id));
  pack->Waiting = false;
  if (sender) sender->SendCmd36Flag(kSceneBusyOption);
}

void HandleEventPackService(Tqe_StageCtrl& /*ctrl*/, std::string_view body) {
  BodyCursor in(body);
  // The first byte selects the service and is taken off, so the pack receives only the bytes after
  // it.
  const std::uint8_t subCode = in.Byte();
  if (TVex_EventPack* pack = EventPack()) pack->HandleServerObject(subCode, in.Rest());
}

void RegisterSceneEventHandlers() {
  RegisterServerMessageHandler(kSceneEffectsCode, HandleSceneEffects);
}

}  // namespace xv
