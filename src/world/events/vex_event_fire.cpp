// Firing scene objects and events: the refusals, the rules of each object type with the random
// encounters, the local and server paths of an event and the follow-up events.
#include <string>
#include <utility>

#include "client/msg_sender.h"
#include "client/qe_stage.h"
#include "core/gbk_text.h"
#include "ui/game_clock.h"
#include "core/small_utils.h"
#include "world/characters/qe_man_manager.h"
#include "world/characters/role/qe_role.h"
#include "world/characters/scene_link.h"
#include "world/events/vex_event_pack.h"
#include "world/events/vex_obj_array.h"

namespace xv {
namespace {

using namespace xv::literals;

// Effects of this kind start a battle and are held back while memory is short.
constexpr std::uint8_t kBattleEffect = 2;
constexpr std::uint8_t kServiceEffect = 27;
constexpr std::int32_t kTradeService = 35;
constexpr int kBusyOption = 5;
// An object NPC refuses only when both counts are exceeded: 386 items with 285 outside list 5
// still pass.
constexpr std::int32_t kBagFullCount = 385;
constexpr std::int32_t kBagFullCountWithoutList5 = 285;
constexpr std::uint16_t kNightGuardItem = 27068;
// Counted from 1, so the code reads Equipment[2].
constexpr int kNightGuardSlot = 3;
// Distance to walk before an encounter can come up: the long one normally, the short one after an
// encounter was avoided.
constexpr float kWalkGate = 800.0f;
constexpr float kWalkGateAfterAvoiding = 50.0f;

Tqe_MsgSender* Sender() {
  Tqe_StageCtrl* stage = StageCtrl();
  return stage ? stage->MsgSender() : nullptr;
}

// An unset port counts as enough memory.
bool MemoryNotEnough() {
  const auto& port = EventPackPortSet().memoryNotEnough;
  return port && port();
}

std::uint16_t CurrentMap() { return TheSceneLink().MapId(); }

// Gives 0 while there is no own man.
std::uint8_t OwnProfession() {
  const Tqe_ManManager* men = ManManager();
  return men && men->OwnMan ? men->OwnMan->GetProfession() : 0;
}

// The maps where the night guard item and the extra-encounter flag count.
bool IsListedMap() {
  const std::int32_t m = CurrentMap();
  return m == 1000 || (m >= 1800 && m <= 1868) || m == 2000 || (m >= 2600 && m <= 2655) || m == 3000 ||
         (m >= 3600 && m <= 3647) || m == 4000 || (m >= 4700 && m <= 4750) || m == 5000 || m == 6000 ||
         m == 7000 || m == 8000 || (m >= 9000 && m <= 9099) || m == 9301 || m == 9302;
}

// The final roll must reach this number, so a larger d makes encounters more likely. With d 1500
// the threshold is 30: a roll of 30 fires, one of 29 avoids. Above 4000 it is 0, which any roll
// from 0 up reaches.
std::int32_t EncounterThreshold(std::int32_t d) {
  if (d == 0) return 50;
  if (d >= 1 && d <= 1000) return 40;
  if (d >= 1001 && d <= 2000) return 30;
  if (d >= 2001 && d <= 3000) return 20;
  if (d >= 3001 && d <= 4000) return 10;
  return 0;
}

}  // namespace

// Entry point for a touched scene object. It first refuses while the pack or the scene is busy,
// then applies the rules of the object's type and hands its events to FireObject. True means that
// an event was fired or sent.
bool TVex_EventPack::Happen(std::int32_t slot, const EventActor& obj) {
  constexpr std::uint32_t kTouchLogGapMs = 1000;
  // A repeated touch of the same slot within a second is marked quiet. The tick is not renewed by
  // quiet touches, so standing on an object ends the quiet spell once per second.
  touchLogQuiet_ = slot == touchLogSlot_ && FrameClock - touchLogTick_ < kTouchLogGapMs;
  if (!touchLogQuiet_) {
    touchLogSlot_ = slot;
    touchLogTick_ = FrameClock;
  }
  // The destructor clears the flag on every return below, so it can stay set only for the length
  // of this call.
  struct QuietEnds {
    bool& quiet;
    ~QuietEnds() { quiet = false; }
  } quietEnds{touchLogQuiet_};
  // FireObject stops at the event that sets Ran, so a value left from an earlier touch would end
  // its loop too early.
  Ran = false;
  const std::string id = std::to_string(slot);
  if (Waiting) return false;
  if (FWaitResult) {
    Log("TVex_EventPack.Happen(FWaitResult, ObjID=" + id + ")");
    return false;
  }
  if (CloseFight) {
    Log("TVex_EventPack.Happen(CloseFight, ObjID=" + id + ")");
    return false;
  }
  EventSceneLink* scene = GetEventSceneLink();
  if (scene && (scene->SceneChanging() || scene->SceneChangeSent())) {
    Log("TVex_EventPack.Happen(ObjID=" + id + ", SceChanging=" + std::to_string(scene->SceneChanging() ? 1 : 0) +
        ", SendChangeScene=" + std::to_string(scene->SceneChangeSent() ? 1 : 0) + ")");
    return false;
  }
  if (slot < 0 || slot >= kMaxSceneObjects) return false;
  const TVex_Object& object = std::as_const(objects_).At(slot);
  // Effects still queued in the scene hold back trigger zones and roaming monsters only; encounter
  // zones and object NPCs go on.
  const std::int32_t queued = scene ? scene->EffectCount() : 0;
  if (queued > 0 && (object.ObjType == kTriggerZone || object.ObjType == kRoamingMonster)) {
    Log("TVex_EventPack.Happen(ObjID=" + id + ", EffCount=" + std::to_string(queued) +
        ", objtype=" + std::to_string(object.ObjType) + ")");
    return false;
  }
  const Tqe_Role* role = Role();
  const std::string type = std::to_string(object.ObjType);
  switch (object.ObjType) {
    case kTriggerZone:
      Log("TVex_EventPack.Happen(objType = " + type + ", ObjID=" + id + ")");
      if (!FireObject(slot, obj)) return false;
      MonsterFired = false;
      return true;
    case kEncounterZone:
      return FireEncounter(slot, obj);
    case kObjectNpc: {
      Log("TVex_EventPack.Happen(objType = " + type + ", ObjID=" + id + ")");
      const std::uint16_t map = CurrentMap();
      // On maps 17011 to 17090 the full-bag test is skipped.
      if (map >= 17011 && map <= 17090) {
        Log("TVex_EventPack.Happen(objType(1) = " + type + ", ObjID=" + id +
            ", qe_Mans.MyRole.NowMap=" + std::to_string(map) + ")");
      } else {
        if (role && role->ItemCount() > kBagFullCount && role->ItemCountWithoutList5() > kBagFullCountWithoutList5) {
          static constexpr std::string_view kBagFull = "身上物品已满"_gbk;
          const EventPackPorts& ports = EventPackPortSet();
          // The line is added only if it is not already shown, so repeated touches do not stack
          // it.
          if (ports.addNoteLine && !(ports.noticeShown && ports.noticeShown(kBagFull))) ports.addNoteLine(kBagFull);
          return false;
        }
        Log("TVex_EventPack.Happen(objType(2) = " + type + ", ObjID=" + id + ")");
      }
      if (!FireObject(slot, obj)) return false;
      MonsterFired = false;
      return true;
    }
    case kRoamingMonster: {
      Log("TVex_EventPack.Happen(objType = " + type + ", ObjID=" + id + ")");
      const std::uint8_t profession = OwnProfession();
      if (IsMerchantProfession(profession)) {
        Log("TVex_EventPack.Happen(items[" + id + "].objType=" + type + ", FBody=" + std::to_string(profession) + ")");
        return false;
      }
      // The monster's own slot replaces the actor passed in, so the effects refer to the monster
      // itself.
      const EventActor self{slot, 0};
      if (!FireObject(slot, self)) return false;
      // Only this type sets MonsterFired; the other types clear it after a successful fire.
      MonsterFired = true;
      return true;
    }
    default:
      return false;
  }
}

// A chain of gates whose order matters, since each may end the call. There are three outcomes:
// fire, avoid, which shortens the next walk, and a plain false, which leaves the mark as it was.
bool TVex_EventPack::FireEncounter(std::int32_t slot, const EventActor& obj) {
  const std::string id = std::to_string(slot);
  Tqe_Role* role = Role();
  if (!role) return false;
  const EventPackPorts& ports = EventPackPortSet();
  const auto fire = [&] {
    if (!FireObject(slot, obj)) return false;
    MonsterFired = false;
    return true;
  };
  const auto avoid = [&] {
    // Only a mark of 0 moves to 1; other marks are kept.
    if (role->Encounter.Mark == 0) role->Encounter.Mark = 1;
    return false;
  };
  if (IsMerchantProfession(OwnProfession())) {
    Log("TVex_EventPack.Happen(items[" + id + "].objType=1, FBody=" + std::to_string(OwnProfession()) + ")");
    return false;
  }
  if (role->OwnId >= 90 && role->OwnId <= 400) {
    Log("TVex_EventPack.Happen(ID=" + std::to_string(role->OwnId) + ")");
    return false;
  }
  const std::uint8_t mark = role->Encounter.Mark;
  // Any other mark skips the ship and distance gates.
  if (mark == 0 || mark == 1) {
    // The roll comes last, so it is drawn only when the mark is 0 and a skill item is present. A
    // success skips the distance and every later gate.
    if (mark == 0 && ports.highLevelSkillItem && ports.highLevelSkillItem() != 0 && Random(100) > 98) return fire();
    // A value from the port replaces the walking rule: false stops here, true goes on. An empty
    // optional, or no port, means that the walked distance decides.
    const std::optional<bool> ship = ports.shipEncounterGate ? ports.shipEncounterGate() : std::nullopt;
    if (ship) {
      if (!*ship) return false;
    } else {
      if (role->WalkedDistance < (mark == 0 ? kWalkGate : kWalkGateAfterAvoiding)) return false;
      // The distance is used up as soon as the gate is passed, even if a later gate avoids the
      // encounter.
      role->WalkedDistance = 0.0f;
    }
  }
  const bool inParty = role->GetPartyId() != 0;
  if (ports.ownHasHorse && ports.ownHasHorse() && role->Encounter.Guard == 1) return avoid();
  if (role->Equipment[kNightGuardSlot - 1].ItemId == kNightGuardItem && IsListedMap() &&
      TheSceneLink().DoubleHour() <= 2 && !inParty)
    return avoid();
  // With the extra flag set, on a listed map and without a party, this line always decides: rolls
  // 0 to 5 fire and the rest avoid. The zone's rate and the guards below are then not consulted.
  if (role->Encounter.Extra != 0 && IsListedMap() && !inParty) return Random(1000) <= 5 ? fire() : avoid();
  // With a rate of 30, a roll of 30 goes on and 31 avoids.
  if (std::as_const(objects_).At(slot).EncounterRate < Random(100)) return avoid();
  // Guard 2 stops rolls above 50 and guard 3 those above 70. Both return plain false, so a mark of
  // 0 stays and the long walk applies again.
  if (role->Encounter.Guard == 2 && Random(100) > 50) return false;
  if (role->Encounter.Guard == 3 && Random(100) > 70) return false;
  const std::uint16_t contract = role->ActiveEncounterItem();
  // No active item or no port gives 0, which means a threshold of 50.
  const std::int32_t d = contract != 0 && ports.encounterItemValue ? ports.encounterItemValue(contract) : 0;
  return static_cast<std::int32_t>(Random(100)) >= EncounterThreshold(d) ? fire() : avoid();
}

// Tries the object's events in order and stops at the first that fires. The list and the position
// are kept in members so that TryRemainingObjectEvents can go on from there.
bool TVex_EventPack::FireObject(std::int32_t slot, const EventActor& actor) {
  ObjectEvents = std::as_const(objects_).At(slot).EventIds;
  for (std::size_t p = 0; p < ObjectEvents.size(); ++p) {
    ObjectEventPos = static_cast<std::int32_t>(p);
    if (Happen1(ObjectEvents[p], actor) || Ran) return true;
  }
  return false;
}

// Starts after the event last tried, with the stored Actor. Ran is cleared before each try because
// it alone decides success here.
bool TVex_EventPack::TryRemainingObjectEvents() {
  for (std::size_t p = static_cast<std::size_t>(ObjectEventPos) + 1; p < ObjectEvents.size(); ++p) {
    ObjectEventPos = static_cast<std::int32_t>(p);
    Ran = false;
    Happen1(ObjectEvents[p], Actor);
    if (Ran) return true;
  }
  return false;
}

bool TVex_EventPack::Happen1(std::int32_t eventIndex, const EventActor& actor) {
  if (eventIndex < 0 || eventIndex >= EventCount) {
    Log("TVex_EventPack.Happen1(EventID=" + std::to_string(eventIndex) + ")");
    return false;
  }
  const TVex_Event& event = Events[static_cast<std::size_t>(eventIndex)];
  if (!event.Enabled) {
    static constexpr std::string_view kOff = "关"_gbk;
    Log("TVex_EventPack.Happen1(Vex_Event.EventTable.Items[" + std::to_string(eventIndex) + "].Status=" +
        std::string(kOff) + ")");
    return false;
  }
  // CheckConditions only ever sets this flag, so one left from an earlier event would send an
  // event without conditions down the server path.
  HasConditions = false;
  if (!CheckConditions(event)) return false;
  return FireEvent(eventIndex, actor, false);
}

bool TVex_EventPack::DebugFireEvent(std::int32_t eventIndex, const EventActor& actor) {
  if (eventIndex < 0 || eventIndex >= EventCount) return false;
  // Skips the enabled and condition tests, and puts Ran back so that a debug fire does not disturb
  // an object's event loop.
  const bool ran = Ran;
  const bool fired = FireEvent(eventIndex, actor, false);
  Ran = ran;
  return fired;
}

// Used for follow-up events. Unlike Happen1 it does not ask whether the event is enabled, and
// passing true makes FireEvent leave Ran untouched.
bool TVex_EventPack::RunEvent(std::int32_t eventIndex, const EventActor& actor) {
  if (eventIndex < 0 || eventIndex >= EventCount) return false;
  const TVex_Event& event = Events[static_cast<std::size_t>(eventIndex)];
  if (!CheckConditions(event)) return false;
  return FireEvent(eventIndex, actor, true);
}

// Takes one of three paths, tested in this order: an event with conditions goes to the server
// whole, a follow-up during FWaitResult goes there effect by effect, and the rest is queued
// locally in the scene.
bool TVex_EventPack::FireEvent(std::int32_t eventIndex, const EventActor& actor, bool fromRunEvent) {
  const TVex_Event& event = Events[static_cast<std::size_t>(eventIndex)];
  PendingEffects.clear();
  // Stores the actor in the pack, where the local queue, TryRemainingObjectEvents and RunWarResult
  // read it later.
  SetActor(&actor);
  Tqe_MsgSender* sender = Sender();
  const auto isBattle = [this](std::int32_t index) {
    const TVex_Effect* e = EffectAt(index);
    return e && e->Kind == kBattleEffect;
  };
  if (HasConditions) {
    // The server decides: the event and its conditions go to it, and the pack waits.
    PendingEffects = event.Effects;
    // From here Happen refuses every touch until Waiting is cleared.
    Waiting = true;
    ReplyPending = true;
    ReplyTick = FrameClock;
    if (sender) sender->SendCmd36Clear(kBusyOption);
    for (const std::int32_t index : PendingEffects) {
      if (isBattle(index) && MemoryNotEnough()) {
        // Nothing has been sent as an event yet, so the waiting state and the busy option set
        // above are turned back before giving up.
        Waiting = false;
        ReplyPending = false;
        ReplyTick = FrameClock;
        if (sender) sender->SendCmd36Flag(kBusyOption);
        return false;
      }
    }
    if (sender) sender->SendEventFired(eventIndex, EventValue, PendingConditions, PendingEffects);
    if (!fromRunEvent) Ran = true;
    return true;
  }
  if (FWaitResult) {
    // A follow-up of an event battle: the server applies each effect.
    PendingEffects = event.Effects;
    // Memory is tested just before each battle effect, so effects ahead of a refused one have
    // already been sent.
    for (const std::int32_t index : PendingEffects) {
      if (isBattle(index) && MemoryNotEnough()) {
        if (!fromRunEvent) Log("TVex_EventPack.Happen1(FWaitResult: GU.MemoryNotEnough())");
        return false;
      }
      if (sender) sender->SendEventEffect(eventIndex, index);
    }
    if (!fromRunEvent) Ran = true;
    return true;
  }
  ScratchEffect.Reset(0);
  EventSceneLink* scene = GetEventSceneLink();
  for (const std::int32_t index : event.Effects) {
    const TVex_Effect* effect = EffectAt(index);
    // An unknown effect index is skipped and the rest still run, unlike a bad condition index,
    // which stops the event.
    if (!effect) continue;
    if (effect->Kind == kBattleEffect && MemoryNotEnough()) {
      if (!fromRunEvent) Log("TVex_EventPack.Happen1(GU.MemoryNotEnough())");
      return false;
    }
    // Only follow-up events make this test: the trade service is refused with a note unless the
    // own man is a merchant.
    if (fromRunEvent && effect->Kind == kServiceEffect && effect->Param == kTradeService &&
        !IsMerchantProfession(OwnProfession())) {
      if (const auto& note = EventPackPortSet().addNoteLine) note("你不是商人"_gbk);
      return false;
    }
    // The effect is only queued here, together with its event index. While the queue is not empty,
    // Happen holds back trigger zones and roaming monsters.
    if (scene) scene->AddEffect(Actor).AssignQueued(*effect, eventIndex);
  }
  // Reached even when the event has no effects, so an empty event still counts as run.
  if (!fromRunEvent) Ran = true;
  return true;
}

// Picks the follow-up from the battle effect: 1 runs the win event, 0 the lose event, and other
// results do nothing. An event of -1 means that there is no follow-up.
void TVex_EventPack::RunWarResult(std::int32_t won, std::int32_t effectIndex) {
  const TVex_Effect* effect = EffectAt(effectIndex);
  if (!effect || (won != 0 && won != 1)) return;
  const std::int32_t next = won == 1 ? effect->War.WinEvent : effect->War.LoseEvent;
  if (next != -1) RunEvent(next, Actor);
}

}  // namespace xv
