// The parts of the own character's state that other features write and read: one block per
// writing feature, its fields named as that feature uses them. The own character keeps them from
// creation (all zero) to the end of the stay in the world and reads none of them itself.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include "client/checkpoint_routes.h"
#include "core/byte_string.h"

namespace xv {

class Tqe_Mem8bit;

// The 22-byte ride record as the ride message sends it.
struct RoleRideRecord {
  static constexpr std::size_t kSize = 22;
  static constexpr std::size_t kNameRoom = 10;

  // The record read from the front of `record`; one shorter than 22 bytes raises RangeError and
  // changes nothing.
  void Read(std::string_view record);

  std::uint8_t Lead = 0;
  std::uint8_t KindByte = 0;  // the horse kind + 1 (1..6); 0 = no horse
  Bytes Name;                 // at most 10 bytes
  std::uint32_t Growth = 0;   // drawn as the horse's Lf bar, lowered while riding
  std::uint16_t ValueA = 0;
  std::uint16_t ValueB = 0;
  std::uint8_t Strength = 0;
};

// The tool cursor: the tool in hand and the item held on the cursor.
struct RoleToolState {
  std::uint32_t ToolId = 0;  // compared as 16 bits
  std::uint16_t ToolValue = 0;
  std::uint8_t ToolSubValue = 0;
  // The life skill (1..11) or advanced skill (201..210) the held tool exercises, and the tool
  // that set it; 0 none.
  std::uint8_t ToolSkill = 0;
  std::uint16_t ToolSkillItem = 0;
  std::uint32_t CursorItemId = 0;
  std::int16_t CursorItemValue = 0;
  std::uint8_t CursorItemSub = 0;
  // The automatic work: its map point, the seed the last seed click sowed, its tool, and the
  // map renderer's work area (number and value) under the point.
  std::uint16_t WorkX = 0;
  std::uint16_t WorkY = 0;
  std::uint16_t SeedId = 0;
  std::uint16_t WorkToolId = 0;
  std::uint8_t WorkArea = 0;
  std::int32_t WorkAreaValue = 0;
  // The digging tool whose target cursor is armed.
  std::uint16_t DigItemId = 0;
  std::uint16_t DigItemValue = 0;
  std::uint8_t DigItemSub = 0;
};

// The race on map 6457 and its checkpoint run.
struct RoleRaceState : RaceState {
  struct Entry {
    std::int32_t CharacterId = 0;
    std::uint8_t Value = 0;
    std::uint8_t HorseKind = 0;  // 0..5
  };
  std::uint8_t Speed = 0;       // drawn as a bar of 10 px per point
  std::uint8_t InRace = 0;  // the map view follows the own man, the race drawing is used
  std::uint8_t Sprint = 0;
  std::array<Entry, 7> Entries{};
  // The horse race: the starting gate's animation offset and phase, and the sprint allowance
  // (while set and no sprint runs, a click on the race map asks for a sprint).
  // Also how far apart the computer racers have run since the sprint began.
  std::uint8_t GateOffset = 0;
  std::uint8_t GatePhase = 0;
  std::uint8_t SprintAllowance = 0;
  // The checkpoint markers "Aspect_0".."Aspect_12" (none until loaded) and their two frame
  // counters: picture 0 cycles two frames, the others four, each just over 100 ms.
  std::array<std::shared_ptr<Tqe_Mem8bit>, 13> Markers{};
  std::uint8_t MarkerFrameA = 0;
  std::uint8_t MarkerFrameB = 0;
  std::uint32_t MarkerTick = 0;
};

// A stopwatch of a pill's effect: started at a date-time (in days) for a limit in seconds.
struct RolePillTimer {
  double StartDays = 0.0;
  std::uint32_t LimitSeconds = 0;
  std::uint8_t Running = 0;
};

// The own man's drawing runs the pill timers and the automatic pill use.
struct RolePillState {
  RolePillTimer AntiEvil;       // item 28202
  RolePillTimer Practice;       // item 28203
  RolePillTimer InnerPractice;  // item 28204
  std::uint8_t AutoPractice = 0;
  std::uint8_t AutoInnerPractice = 0;
};

// The movement skills and recall points: the destination index chosen (1..75, 0 none), the
// recall choice (the remembered-point slot 1..10 chosen for travel, 0 none; the 0x99 requests'
// pending byte) and whether the own final travel request is sent.
struct RoleTravelState {
  std::uint8_t Destination = 0;
  std::uint8_t RecallChoice = 0;
  std::uint8_t TravelPending = 0;
};

// The own character's values the hot-key bar's item rules read and set: the two event boxes'
// flags, the flag item 31142 sets, the condition byte of item 28343, the two hammer counters,
// and the effect counters of items 48044..48103 (k = 0..6).
struct RoleHotKeyItemState {
  std::uint8_t FirstBoxFlag = 0;
  std::uint8_t SecondBoxFlag = 0;
  std::uint8_t Item31142Flag = 0;
  std::uint8_t Condition28343 = 0;
  std::uint8_t HeavenHammer = 0;
  std::uint8_t GoldHammer = 0;
  std::array<std::uint16_t, 7> EffectCounters{};
  // The merchant's shop item (58593, 58641, 63065) is in use.
  std::uint8_t MerchantItemFlag = 0;
  // The hunting item (48036) whose target name is being asked.
  std::uint16_t HuntItemId = 0;
  std::uint16_t HuntItemValue = 0;
  std::uint8_t HuntItemSub = 0;
};

// The recovery tick's needs.
struct RoleRecoveryState {
  std::uint8_t Drink = 0;
  std::uint8_t FoodAndDrink = 0;
};

// The random encounters of the scene's encounter zones: the mark set when an encounter was
// avoided, the guard byte (1..3) and the extra-encounter flag that items give, and the item whose
// encounter value sets the odds.
struct RoleEncounterState {
  std::uint8_t Mark = 0;
  std::uint8_t Guard = 0;
  std::uint8_t Extra = 0;
  std::uint16_t ActiveItem = 0;  // 0 = none
};

// The server messages of the master, estate, event and activity families.
struct RoleMessageState {
  struct KnownCharacter {
    std::int32_t Id = 0;  // 0 ends the list
    Bytes Name;           // at most 16 bytes
  };
  static constexpr std::size_t kEventGridSide = 151;

  std::int32_t PlayerMasterId = 0;  // 0 = none
  Bytes PlayerMasterName;           // at most 16 bytes
  std::uint8_t WaitingForAnswer = 0;
  std::array<KnownCharacter, 100> Characters{};
  // The 300-second boost of the activity messages.
  RolePillTimer Boost;
  // 151 x 151 two-byte cells, row by row; made on first use.
  std::unique_ptr<std::array<std::uint16_t, kEventGridSide * kEventGridSide>> EventGrid;
};

// The own character's Q-pets: the current pet's slot (1..5, 0 none), each slot's state (0 empty,
// 1 fostered and so claimable, others taken) and whether the current pet holds money or items.
// A hired mercenary (the 39-byte record: name of at most 10 bytes, then its values in order).
struct RoleMercenaryRecord {
  Bytes Name;
  std::int32_t Id = 0;  // also the follower kind shown for it
  std::int32_t ValueA = 0;
  std::uint16_t Level = 0;
  std::int16_t ValueB = 0;
  std::int16_t ValueC = 0;
  std::int32_t Exp = 0;
  std::int32_t Qi = 0;
  std::int32_t MaxQi = 0;
  std::uint8_t Mode = 0;
  std::uint8_t InUse = 0;
};

struct RoleMercenaryState {
  static constexpr std::size_t kSlots = 4;
  std::uint8_t CurrentSlot = 0;  // 0 none, 1..4
  std::array<RoleMercenaryRecord, kSlots> Slots{};
};

// A kept pet (the 78-byte record); the bytes the own character does not read are kept so that a
// record moves whole.
struct RolePetRecord {
  Bytes Name;
  std::int32_t Kind = 0;  // 52001..52019
  std::uint8_t Learning = 0;
  std::uint8_t Stamina = 0;
  std::uint8_t Strength = 0;
  std::uint8_t Speed = 0;
  std::array<std::uint8_t, 2> Spare1{};
  std::uint8_t Tameness = 0;
  std::int32_t Growth = 0;
  std::uint8_t Satiety = 0;
  std::uint8_t Fatigue = 0;
  std::uint8_t Mood = 0;      // 0..100
  std::uint8_t MoodKind = 0;  // 0, 2, 3 or 4
  std::uint8_t Sickness = 0;  // 0 healthy, 1 sick
  std::uint8_t GrowthPoints = 0;
  std::uint32_t BoardingDate = 0;  // game date number; the keeper's list reads it
  std::uint8_t InUse = 0;
  std::int32_t Money = 0;
  std::int32_t SkillExp1 = 0;
  std::array<std::uint8_t, 2> Spare3{};
  std::array<std::uint8_t, 6> SkillBytes{};  // skills 2..7
  std::array<std::int32_t, 6> SkillExps{};   // skills 2..7
  std::uint8_t Spare4 = 0;
};

struct RolePetState {
  static constexpr std::size_t kSlots = 5;
  std::uint8_t CurrentSlot = 0;
  std::array<RolePetRecord, kSlots> Records{};
  std::uint32_t Money = 0;
  bool HasItems = false;
  // The own man's pet is away (either of its two away flags).
  bool Out = false;

  // By each pet record's status byte: 0 a free slot, 1 a pet the keeper can hand back.
  bool SlotsFull() const {
    for (const RolePetRecord& p : Records)
      if (p.InUse == 0) return false;
    return true;
  }
  bool HasClaimable() const {
    for (const RolePetRecord& p : Records)
      if (p.InUse == 1) return true;
    return false;
  }
};

// What the martial-art and battle rules read, set by the server's messages: the meridian flag
// and the 16-bit cost surcharge counter of the special arts' prices, the special-battle flag set
// at the start of some battles, and the flag of a completed third transformation.
struct RoleArtRuleState {
  std::uint8_t MeridianFlag = 0;
  std::uint16_t CostSurcharge = 0;
  std::uint8_t SpecialBattleFlag = 0;
  std::uint8_t ThirdTransformation = 0;
};

// The battleground mode: the own player has chosen a hero (set by the server's choice notice,
// cleared when the first battle of a round starts).
struct RoleBattlegroundState {
  std::uint8_t HeroChosen = 0;
};

// The self-practice of martial arts: the replenish flag (restoring items used by themselves
// while 精 runs low) and the book boy hired for the practice.
struct RoleSelfPracticeState {
  std::uint8_t Replenish = 0;
  std::uint8_t BookBoy = 0;
};

// The own character's helpers: the NPC selection's dungeon-message block.
struct RoleHelperState {
  std::uint8_t DungeonMessageBlock = 0;
};

// The material store: 65 entries of material id (0 = empty) and amount.
struct RoleMaterialStore {
  static constexpr std::size_t kEntries = 65;
  struct Entry {
    std::int16_t Id = 0;
    std::uint16_t Amount = 0;
  };
  std::array<Entry, kEntries> Entries{};
};

// The personal stall list: 50 slots, each empty or a 15-byte entry made on first use (item id
// u16, value u16, sub-value u8, count u16, then the price: price item u16, price item count u16,
// money u32). An entry with item id 0 is free; its memory is kept.
struct RoleStallState {
  static constexpr std::size_t kSlots = 50;
  static constexpr std::size_t kEntrySize = 15;
  static constexpr std::size_t kPriceAt = 7;
  static constexpr std::uint16_t kMaxCount = 1000;
  using Entry = std::array<std::uint8_t, kEntrySize>;
  std::array<std::unique_ptr<Entry>, kSlots> Entries{};
};

// One stall entry read field by field.
struct StallEntryView {
  std::uint16_t ItemId = 0;
  std::uint16_t Value = 0;
  std::uint8_t SubValue = 0;
  std::uint16_t Count = 0;
  std::uint16_t PriceItem = 0;
  std::uint16_t PriceCount = 0;
  std::uint32_t Money = 0;
  static StallEntryView Of(const RoleStallState::Entry& e);
  RoleStallState::Entry ToEntry() const;
  bool HasPrice() const { return PriceItem != 0 || PriceCount != 0 || Money != 0; }
};

// The advanced life skills' own values the server sets (message 189): the work area the own
// character may work in and the hired servant.
struct RoleLifeSkillWork {
  std::uint16_t WorkAreaId = 0;
  std::uint8_t ServantKind = 0;  // 1 or 2
  std::uint16_t ServantValue = 0;
  std::uint32_t ServantTime = 0;
};

// The stall's five shout lines (each at most 20 bytes; shown as the hawking lines of the own man)
// and the number of lines in use.
struct RoleStallTalk {
  static constexpr std::size_t kLines = 5;
  static constexpr std::size_t kLineBytes = 20;
  std::array<Bytes, kLines> Lines{};
  std::uint8_t LineCount = 0;
};

// What the fame and jewel windows show.
struct RoleWindowState {
  struct FameRecord {
    Bytes Text;
    std::uint16_t Value = 0;
  };
  struct JewelBoxItem {
    std::array<std::uint8_t, 3> Head{};
    Bytes Text;
    std::array<std::uint8_t, 4> Tail{};
  };
  std::array<FameRecord, 5> AltarFame{};
  std::array<FameRecord, 5> SchoolPowerFame{};
  std::array<JewelBoxItem, 30> JewelBox{};
};

// What only the two character sheets show: the advanced and third-tier skills, the partner, the
// sect and rank values, the pregnancy times and the merchant's trade skills. The server records
// that carry them fill them when they come; until then they stay zero and empty.
struct RoleSheetValues {
  struct AdvancedSkill {
    std::uint8_t Grade = 0;  // 0 none, 1 "日", 2 "月", 3 "星"
    std::uint8_t Kind = 0;   // 0 none, else the life skill 1..11
    std::uint16_t Level = 0;
    std::int32_t Proficiency = 0;
  };
  struct TierSkill {
    std::uint8_t Level = 0;
    std::int32_t Proficiency = 0;
  };
  static constexpr std::size_t kAdvancedSkills = 16;
  static constexpr std::size_t kThirdTierSkills = 11;

  // The entries whose kind is set.
  int AdvancedSkillCount() const {
    int n = 0;
    for (const AdvancedSkill& s : AdvancedSkills) n += s.Kind != 0 ? 1 : 0;
    return n;
  }

  std::array<AdvancedSkill, kAdvancedSkills> AdvancedSkills{};
  std::array<TierSkill, kThirdTierSkills> ThirdTierSkills{};
  Bytes PartnerName;               // at most 16 bytes
  std::uint8_t LifelongDisciple = 0;
  std::uint32_t GameCoins = 0;
  std::uint8_t OfficialRank = 0;   // 0..10
  std::int32_t KnowledgePoints = 0;
  double PregnancyStart = 0.0;     // date-times in days, 0 unset
  double PregnancyPossibleFrom = 0.0;
  std::uint16_t TrainingPoints = 0;
  std::uint16_t CommerceLevel = 0;
  std::int32_t CommerceProficiency = 0;
  std::uint8_t AlchemyLevel = 0;
  std::int32_t AlchemyProficiency = 0;
  // The antidote states of 185/45, empty while off: "抗一般毒" and "抗" + level + "等级物品毒".
  Bytes PlainAntidote;
  Bytes ItemAntidote;
};

// The five special techniques' values (row order 1..5, each at most 80) and the remaining
// technique points, as the server sets them; the special-technique window shows them.
struct RoleTechniqueState {
  std::array<std::uint8_t, 5> Values{};
  std::uint16_t RemainingPoints = 0;
};

// The option pop-up's hero-board choice (0 none, 1..3), which the tournament history request
// reads back.
struct RoleOptionPopState {
  std::uint8_t HeroBoardChoice = 0;
};

// The event message's values of the own character: the seven true-martial values (1..7), the
// reputation, the kill values of the contest battles with its five best (place n at n - 1), and
// the own man's flag byte (bit 0: the zodiac guess was entered).
struct RoleEventState {
  static constexpr std::size_t kBestKills = 5;
  struct BestKill {
    Bytes Name;
    std::uint16_t Value = 0;
  };
  std::array<std::uint16_t, 7> TrueMartial{};
  std::int32_t Reputation = 0;
  std::uint16_t AccumulatedKills = 0;
  std::uint16_t ContestKills = 0;
  std::array<BestKill, kBestKills> BestKills{};
  std::uint8_t OwnFlags = 0;
  // Set while the hired owl is out with someone or has flown off; the reconnect resumes its
  // errand from it.
  std::uint8_t OwlOut = 0;
};

}  // namespace xv
