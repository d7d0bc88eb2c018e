// The records of a map's scripted layer: events, conditions, effects with their battle or
// mini-game description, and the scene objects that fire them; their resets give the defaults.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/byte_string.h"

namespace xv {

struct CodeValue {
  std::uint16_t Code = 0;
  std::int32_t Value = 0;
  bool operator==(const CodeValue&) const = default;
};

struct CodeValueExtra {
  std::uint16_t Code = 0;
  std::int32_t Value = 0;
  std::int32_t Extra = 0;
  bool operator==(const CodeValueExtra&) const = default;
};

struct TVex_Event {
  bool Enabled = true;
  std::vector<std::int32_t> Conditions;
  std::vector<std::int32_t> Effects;

  void Reset() { *this = TVex_Event{}; }
};

struct TVex_Condition {
  std::uint8_t Kind = 0;
  std::uint8_t Mode = 0;
  std::array<std::uint8_t, 5> ClockLow{255, 255, 255, 255, 255};
  std::array<std::uint8_t, 5> ClockHigh{255, 255, 255, 255, 255};
  std::array<std::uint16_t, 9> Equip{};
  std::int32_t ArgA = -1;
  std::int32_t ArgB = 0;
  std::int32_t ArgC = -1;
  std::int32_t ArgD = 0;
  std::int32_t ArgE = -1;
  std::int32_t ArgF = 0;
  std::vector<CodeValue> ItemTests;
  std::vector<CodeValue> AttributeTests;
  std::vector<CodeValueExtra> SkillTests;

  void Reset() { *this = TVex_Condition{}; }
};

// A 15-byte setting or rule of a battle description.
struct TVex_WarRecord {
  std::uint8_t Kind = 0;
  std::int16_t Value = 0;
  std::int32_t Value2 = 0;
  std::int32_t Value3 = 0;
  std::int32_t Value4 = 0;
  bool operator==(const TVex_WarRecord&) const = default;
};

// A 26-byte enemy of a battle description.
struct TVex_WarEnemy {
  std::int16_t Id = 0;
  Bytes Name;  // at most 20 bytes
  std::uint8_t Extra = 0;
  std::uint8_t Count = 0;
  bool operator==(const TVex_WarEnemy&) const = default;
};

struct TVex_War {
  std::uint8_t Mode = 0;
  std::int32_t Param = 0;
  std::uint8_t Option = 0;
  std::uint8_t HasExtra = 0;
  std::int32_t Extra = 0;
  std::vector<TVex_WarRecord> Settings{TVex_WarRecord{}};
  std::vector<TVex_WarRecord> Rules{TVex_WarRecord{}};
  std::vector<TVex_WarEnemy> Enemies;
  std::int32_t WinEvent = -1;
  std::int32_t LoseEvent = -1;

  void Reset() {
    Settings.clear();
    Rules.clear();
    Enemies.clear();
    WinEvent = -1;
    LoseEvent = -1;
  }
};

struct TVex_ChoiceLine {
  std::int32_t TextId = 0;
  std::int32_t EventId = 0;
  bool operator==(const TVex_ChoiceLine&) const = default;
};

struct TVex_Effect {
  std::uint8_t Kind = 0;
  std::int32_t EffectIndex = 0;
  std::uint8_t ByteA = 0;
  std::uint8_t ByteB = 0;
  std::int32_t Param2 = 0;
  std::int32_t Param = 0;
  std::int32_t TargetMap = -1;
  std::int32_t TargetX = 0;
  std::int32_t TargetY = 0;
  std::uint8_t TargetDir = 0;
  std::int32_t ArgC = -1;
  std::int32_t ArgD = -1;
  bool Flag = true;
  std::vector<CodeValue> ListA;
  std::vector<CodeValueExtra> ListB;
  std::vector<CodeValue> SpeakerList;  // speaker, text id
  std::vector<std::int32_t> TextList;
  std::vector<std::int32_t> EventList;
  std::vector<TVex_ChoiceLine> ChoiceList;
  TVex_War War;
  std::int32_t EventIndex = 0;

  // The defaults, keeping the slot's own index.
  void Reset(std::int32_t index) {
    *this = TVex_Effect{};
    TakeSlot(index);
  }
  // What a made effect lacks of a reset one: its war's start and its slot's index.
  void TakeSlot(std::int32_t index) {
    War.Reset();
    EffectIndex = index;
  }
  // A queued copy of the source for the event that queued it.
  void AssignQueued(const TVex_Effect& source, std::int32_t eventIndex) {
    *this = source;
    EventIndex = eventIndex;
  }
};

enum ObjectType : std::uint8_t {
  kTriggerZone = 0,
  kEncounterZone = 1,
  kObjectNpc = 2,
  kRoamingMonster = 3,
};

struct TVex_Object {
  std::int32_t Index = 0;  // its slot
  std::int32_t CellX = 0;  // -1: no position
  std::int32_t CellY = 0;
  std::uint8_t FigureDir = 1;
  std::int32_t Figure = -1;  // -1: a free slot
  Bytes Name;                // at most 19 bytes from a file, 20 from the server
  std::uint8_t ObjType = kTriggerZone;
  std::int32_t Width = 0;
  std::int32_t Height = 0;
  std::uint8_t MoveKind = 0;
  std::int32_t PatrolX = 0;
  std::int32_t PatrolY = 0;
  std::uint8_t EncounterRate = 0;
  std::array<std::uint8_t, 5> LooksA{255, 255, 255, 255, 255};
  std::array<std::uint8_t, 5> LooksB{255, 255, 255, 255, 255};
  bool Flag = false;
  std::vector<std::int32_t> EventIds;
  std::uint8_t ReqKindA = 0;
  std::uint8_t ReqOpA = 0;
  std::int32_t ReqValueA = 0;
  std::uint8_t ReqKindB = 0;
  std::uint8_t ReqOpB = 0;
  std::int32_t ReqValueB = 0;
  std::uint16_t SpareWord = 0xFFFF;
  std::int32_t SpareInt = -1;

  bool InUse() const { return Figure != -1; }
  void Reset(std::int32_t slot) {
    *this = TVex_Object{};
    Index = slot;
  }
};

// An entry of the figure tables the NPC and monster managers build their figures from.
struct TVex_FigureEntry {
  std::uint16_t Slot = 0;
  std::uint16_t Figure = 0;
  Bytes Name;
  std::int32_t CellX = 0;
  std::int32_t CellY = 0;
  std::uint8_t FigureDir = 0;
  std::uint8_t Flag = 0;
  std::uint8_t MoveKind = 0;  // NPCs only
  std::int32_t PatrolX = 0;   // NPCs only
  std::int32_t PatrolY = 0;   // NPCs only
  std::array<std::uint8_t, 5> LooksA{};  // the NPC's time-window bytes
  std::array<std::uint8_t, 5> LooksB{};
  std::int32_t ShoutTextId = -1;  // the placement's spare value, NPCs only
};

// Whom a queued effect runs for: a scene object by slot, or a character by id. Kept by value
// so that a freed object or character leaves nothing dangling.
struct EventActor {
  std::int32_t ObjectSlot = -1;
  std::uint32_t ManId = 0;
  bool operator==(const EventActor&) const = default;
  bool Empty() const { return ObjectSlot < 0 && ManId == 0; }
};

}  // namespace xv
