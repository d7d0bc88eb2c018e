// The whole state of one grid battle: the fighters of both sides, the grid with its per-cell
// working data, the command buttons with their arts, the command being chosen, the battle's
// timers and its per-battle flags. One instance exists while the client is in a battle
// (BattleState()); the battle-mode controller TGU makes and frees it.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "battle/battle_clock.h"
#include "battle/k_time.h"
#include "battle/my_image.h"
#include "core/kept_memory.h"
#include "messages/family_ports.h"

namespace xv {

class TGU;

inline constexpr int kSideSlots = 250;
inline constexpr int kAllFighterSlots = 500;
inline constexpr int kCommandCodes = 35;
inline constexpr int kArtEntries = 17;
inline constexpr int kStatusCounters = 28;
inline constexpr int kTerrainSize = 251;
inline constexpr int kCellLowest = -1;
inline constexpr int kCellHighest = 250;
inline constexpr int kCampWeights = 255;
inline constexpr int kFieldObjectSlots = 1501;
inline constexpr int kStructureSlots = 256;
inline constexpr int kListCapacity = 100;
inline constexpr int kLimitRecordSize = 26;
inline constexpr int kTacticsRecordSize = 32;
inline constexpr int kPartnerRecordSize = 84;
inline constexpr int kCorpseSlots = 31;
// Ids of side-2 fighters and of field objects (slot and kind live in their lower digits).
inline constexpr std::int32_t kSide2IdBase = 100000000;
inline constexpr std::int32_t kFieldObjectIdBase = 200000000;
inline constexpr std::int32_t kIdSlotStep = 100000;

// A short name held inside a fighter record, so the record stays a plain value.
template <std::size_t N>
struct FixedText {
  std::array<char, N> bytes{};
  std::uint8_t length = 0;

  void Assign(std::string_view text) {
    length = static_cast<std::uint8_t>(text.size() < N ? text.size() : N);
    if (length != 0) std::memcpy(bytes.data(), text.data(), length);
  }
  std::string_view View() const { return {bytes.data(), length}; }
};

// A restartable battle timer on the battle clock.
class TGTime {
 public:
  static constexpr std::int32_t kWrap = 3000;
  static constexpr std::uint32_t kClockBehindMs = 1000000;

  TGTime() { Reset(); }

  void Reset();
  // Milliseconds since StartTime; kClockBehindMs when the clock stands before it.
  std::uint32_t ElapsedMs() const;
  void Tick();

  std::int32_t Counter = 0;
  std::int32_t Step = 1;
  std::uint64_t StartTime = 0;
  std::string Text;
};

struct WugonRd {
  FixedText<20> Name;
  std::int32_t ArtId = 0;
  std::uint16_t Level = 0;
};

// One command button, and the command being chosen (Current): each use fills its own fields.
// The button's timer lives in the state's ButtonTimers beside it.
struct TableStructure {
  std::uint8_t Open = 0;
  std::uint8_t ListDepth = 0;
  std::int32_t X = 0, Y = 0;
  std::int32_t ListX = 0, ListY = 0;
  std::uint8_t SelectedCommand = 0;
  std::uint8_t SelectedEntry = 0;
  std::uint8_t ActionCode = 0, ActionSub = 0;
  std::uint8_t RepeatDepth = 0, RepeatCode = 0, RepeatChoice = 0;
  std::uint8_t RepeatArmed = 0, RepeatBlocked = 0;
  std::uint8_t Count = 0;
  std::array<WugonRd, kArtEntries> Arts{};
  // The button's text and its pressed look.
  FixedText<20> Label;
  std::uint8_t Pressed = 0;

  // Entries 1..Count are used; index 0..16 is checked.
  WugonRd& Art(int index) { return Arts[BattleIndex(index, 0, kArtEntries - 1, "art list")]; }
};

// Command codes: the index of CommandButtons and the value of ActionCode.
enum BattleCommand : std::uint8_t {
  kCommandNone = 0,
  kCommandWalk = 1,
  kCommandAttack = 2,
  kCommandArtAttack = 3,
  kCommandHiddenWeapon = 4,
  kCommandPoison = 5,
  kCommandMedicine = 6,
  kCommandStance = 7,
  kCommandDodge = 8,
  kCommandRest = 9,
  kCommandFlee = 10,
  kCommandAutomatic = 11,
  kCommandSystemButton2 = 12,
  kCommandSystemButton0 = 13,
  kCommandSystemButton4 = 14,
  kCommandSystemButton1 = 15,
  kCommandFormation = 16,
  kCommandInnerForce = 17,
  kCommandLightness = 18,
  kCommandSealing = 19,
  kCommandArt3899 = 20,
  kCommandMercenary = 21,
  kCommandSectSkillFirst = 22,
  kCommandSectSkillLast = 26,
  kCommandUltimate = 27,
  kCommandDisplay1750 = 28,
  kCommandDisplay1751 = 29,
  kCommandItemFirst = 30,
  kCommandItemLast = 33,
  kCommandModeSwitch = 34,
};

// The battle kinds that several battle rules name.
inline constexpr std::uint8_t kBattlegroundKind = 19;

// Status counters numbered as the battle messages number them.
enum FighterStatus : std::uint8_t {
  kStatusInternalInjury = 2,
  kStatusParalysis = 3,
  kStatusQiDeviation = 4,
  kStatusSealedPoints = 6,
  kStatusBleeding = 8,
  kStatusComa = 9,
  kStatusConfusion = 10,
  kStatusFracture = 23,
};

struct AddNpcRd {
  std::int32_t Value1 = 0;
  std::int32_t Value2 = 0;
  std::string Text;
};

class TNpcCtrl {
 public:
  std::uint8_t Controlled = 0;
  std::uint8_t ControlledIndex = 0;
};

// The 32-byte tactics record of a computer fighter (also the record of the behaviour archive).
struct FighterTactics {
  std::uint8_t SearchRange = 0;      // largest distance at which a target is chosen
  std::uint8_t MayWander = 0;        // wanders without a target
  std::uint8_t Reach = 0;            // attack reach in cells
  std::uint8_t PreferredAction = 0;  // 2 strike, 3 art, 4..6 special arts; 0 at random
  std::uint8_t HoldGround = 0;       // never walks
  std::uint8_t NoAttack = 0;         // never attacks
  std::array<std::uint8_t, 2> Reserved6{};
  std::uint8_t MayTarget = 0;        // keeps a target at all
  std::uint8_t AttackGate = 0;       // 0 freely; 1 once hurt; else never
  std::uint8_t ChaseRange = 0;       // a target further than this is dropped
  std::uint8_t Rooted = 0;           // never walks
  std::uint8_t Percent = 0;
  std::array<std::uint8_t, 19> Reserved13{};
};
static_assert(sizeof(FighterTactics) == 32 && std::is_trivially_copyable_v<FighterTactics>);

struct GroupFormationCell {
  std::uint8_t Row = 0, Col = 0;
  std::int32_t Value = 0;
};

// A walk's waypoints: entry 0 is the destination, the highest entry the cell the walk starts
// from; the fighter walks from the walk index down to entry 0 toward (TargetX, TargetY), the
// spot its picture is to stand on (field pixels).
struct WalkPathRecord {
  struct Waypoint {
    std::uint8_t Col = 0, Row = 0;
  };
  static constexpr int kEntries = 8;
  std::array<Waypoint, kEntries> Entries{};
  std::uint8_t Count = 0;
  std::uint8_t WalkIndex = 0;
  std::int32_t TargetX = 0, TargetY = 0;
};

// One fighter: a plain value (the merged array holds copies). What a fighter owns lives in the
// state's per-slot tables, reached by (Side, SideIndex).
struct Human {
  std::uint8_t ActionsAllowed = 0;
  std::uint8_t InUse = 0;
  std::int32_t Kind = 0;
  std::int32_t Id = 0;
  std::int32_t Hp = 0, MaxHp = 0;
  std::int32_t OwnerId = 0;
  std::int32_t ObjectIndex = -1;
  FixedText<20> ShortName;
  std::uint8_t Camp = 0;
  // Set when the fighter stepped on a poison trap.
  std::uint8_t TrapHit = 0;
  // The status values the zone messages set during a battle: one slot for each of the kinds 1,
  // 2, 3 and 24 (a side-2 fighter uses the first alone), with its marker character, the value
  // and its starting value.
  struct StateSlot {
    std::uint8_t Set = 0, Kind = 0, Marker = 0;
    std::uint32_t Value = 0, StartValue = 0;
  };
  std::array<StateSlot, 4> StateSlots{};
  std::int32_t BoundIndex = -1;
  std::int32_t LinkIndex = -1;
  std::int32_t ReceivedValue = 0;
  std::uint8_t ListFlag = 0;
  std::uint8_t Fallen = 0;
  std::uint8_t Performing = 0;
  std::uint8_t Stance = 0;
  std::int32_t FormationArt = 0;
  std::uint8_t SideIndex = 0, Side = 0;
  std::int32_t PixelX = 0, PixelY = 0;
  std::uint8_t ShownFrame = 0;
  std::uint8_t Facing = 0;
  std::uint8_t ActionCellX = 0, ActionCellY = 0;
  std::uint8_t ClickCellX = 0, ClickCellY = 0;
  std::uint8_t AimCellX = 0, AimCellY = 0;
  std::int32_t NpcIndex = 0;
  std::uint8_t CellX = 0, CellY = 0;
  std::int32_t WalkDX = 0, WalkDY = 0;
  std::uint8_t DestCellX = 0, DestCellY = 0;
  std::int32_t WalkFromX = 0, WalkFromY = 0;
  std::uint8_t PrevCellY = 0, PrevCellX = 0;
  std::uint8_t LightnessOn = 0;
  std::int32_t JumpHeight = 0, WalkDistance = 0, JumpTravelled = 0;
  std::uint8_t AtRest = 0;
  std::uint8_t Readiness = 0;
  std::uint8_t OnCursor = 0, InArea = 0;
  std::int32_t ActionFrame = 0;
  std::int32_t TargetIndex = -1;
  std::uint8_t TargetMode = 0;
  std::uint8_t MovePoints = 0;
  std::uint8_t LightnessRange = 0;
  std::uint8_t ActionStage = 0;
  std::int32_t ArtId = 0;
  std::uint16_t ArtLevel = 0;
  std::uint8_t ArtSlot = 0;
  std::uint8_t AiMode = 0;
  FighterTactics TacticsCopy{};
  std::uint8_t GunReady = 0;
  std::uint8_t Hidden = 0;
  std::uint16_t WeaponItem = 0;
  FixedText<32> ComboArtName;
  std::uint8_t SectPoints = 0;
  std::uint8_t SectCharging = 0;
  std::uint8_t ArtClass = 0, ArtGroup = 0;
  std::int32_t AttackShape = 0;
  std::uint8_t Reach = 0;
  std::uint8_t Spread = 0;
  std::int32_t Mp = 0;
  std::array<std::int16_t, kStatusCounters> Status{};
  std::int32_t Speed = 0, SpeedCarry = 0;
  std::int32_t Score = 0;
  std::uint8_t Kind5Role = 0;
  std::int32_t GroupFormation = 0;
  std::uint8_t SizeY = 0, SizeX = 0;
  std::uint8_t Size = 0, SizeRaw = 0, SizeSub = 0;
  std::uint16_t NameIndex = 0;
  std::uint8_t ActFlagOn = 0, ActFlag = 0;
  std::int32_t FormationSkillArt = 0;
  std::array<std::int16_t, 12> FormationSkills{};
  std::array<GroupFormationCell, 5> GroupFormationCells{};
  std::uint8_t Fleeing = 0, Fled = 0;
  std::int32_t FleeCellX = 0, FleeCellY = 0;
  // The attribute-weapon effects on the fighter: a flag per attribute kind 1..4, and the guard
  // of kinds 3 and 4 with its last decrease, shown while its counter is below 30.
  std::array<std::uint8_t, 4> AttributeEffects{};
  std::uint16_t GuardKind = 0;
  std::int32_t GuardAmount = 0;
  std::uint16_t GuardThird = 0;
  std::int32_t GuardDecrease = 0;
  std::uint8_t GuardCounter = 0;
  std::uint16_t TroopGrade = 0;
  std::uint8_t TallyMark = 0;
  std::uint8_t EscortOff = 0;
  std::uint8_t GuardHits = 0;
  std::uint8_t FacingCopied = 0;
  std::int16_t NpcPicture = 0;
  std::uint16_t LastUseItem = 0;
  std::uint16_t UseItem = 0;
  std::uint8_t UseItemClass = 0;
  std::uint16_t UseItemIndex = 0;
  std::uint16_t UseItemValue = 0;
  std::uint8_t UseItemSlot = 0;
  std::uint8_t UseItemCount = 0;
  std::int32_t WaypointX = 0, WaypointY = 0;
  std::uint8_t HoldsTally = 0;
  // The tally's team (kind 5: holders of different teams are enemies), and the item whose effect
  // rides on the prepared art (28055: one target only).
  std::uint8_t TallyTeam = 0;
  std::uint16_t ArtItem = 0;
  std::uint8_t SwingStep = 0;
  std::uint8_t UnderOrders = 0;
  std::uint8_t TroopType = 0;
  // The field object the automatic fighting attacks (-1 none) while TargetType is 3.
  std::int32_t TargetObject = -1;
  std::uint8_t TargetType = 0;
  WalkPathRecord WalkPath;
  // What the received battle messages write: the roster's look and order, speeds, the damage
  // shown and its shields, the state marks, the floating texts and the money note's base.
  std::uint8_t JoinOrder = 0;
  std::uint16_t EntryCode = 0;
  std::int16_t NpcValue1 = 0, NpcValue2 = 0;
  std::uint8_t TallyListed = 0;
  std::int32_t NormalSpeed = 0, FixedSpeed = 0;
  std::int32_t AttackCount = 0;
  std::uint8_t DamageStep = 0;
  std::int32_t DamageValue = 0;
  std::uint8_t HurtMark = 0, HealMark = 0;
  std::array<std::int32_t, 5> ShieldOn{};      // entries 1..4
  std::array<std::int32_t, 5> ShieldAmount{};  // entries 1..4
  std::array<std::uint8_t, 21> StateMarks{};   // entries 17..20
  std::uint8_t ArtMark = 0;
  std::uint8_t HomeCamp = 0;
  std::uint32_t MoneyShown = 0;
  std::int32_t FollowerIndex = -1;
  std::uint16_t Level = 0;
  std::int32_t TimedCounter1 = 0, TimedValue1 = 0, TimedCounter2 = 0, TimedValue2 = 0;
  struct FloatingText {
    FixedText<30> Text;
    std::int32_t X = 0, Y = 0;
    std::int32_t Step = 0;
  };
  FloatingText ResultText, StateText, ArtText, EffectText, ExtraText;
  // Stealth bytes 1 and 2 (either one hides the fighter from others).
  std::array<std::uint8_t, 2> Stealth{};
  // The war states 1..74 set on the fighter, and its state-view byte (1: its hit points and
  // states, and on the battleground its name and bars, are shown only where the battle shows
  // states).
  std::array<std::uint8_t, 75> StateFlags{};
  std::uint8_t StateView = 0;
  // What is drawn over the body: the mark ("217", both flags set, its cell), the status cells of
  // "048"/"092" (status 1) and "110" (status 2) with the status mode, and a giant monster's
  // leaving (giant flag) with its fade level.
  std::array<std::uint8_t, 2> MarkFlags{};
  std::int32_t MarkCell = 0;
  std::array<std::uint8_t, 2> StatusShown{};
  // The player fighter's second status value, kept at least the own character's.
  std::int32_t Status2Value = 0;
  std::uint8_t StatusMode = 0;
  std::uint8_t GiantFlag = 0, FadeLevel = 0;
  // The figure's look: its pose, the walk's step count, the battleground rules' six state bytes
  // (battle kind 19), and the special state the battle messages set.
  std::uint8_t Pose = 0;
  std::int32_t StepCount = 0;
  std::array<std::uint8_t, 6> GroundRuleMarks{};
  std::int32_t SpecialArt = 0;
  std::uint8_t SpecialCount = 0, SpecialMode = 0, SpecialPicture = 0;
  // The per-step display counters: the damage trail, four effect counters, a long counter with
  // its mode, the gate of the first timed counter, the cast text with its art and position, and
  // the contest battles' arena value (copied into status 5).
  std::array<std::int32_t, 31> DamageTrail{};
  std::uint8_t EffectCounterA = 0, EffectCounterB = 0, EffectCounterC = 0, EffectCounterD = 0;
  // The values the four effect counters carry up over the fighter (the overlay's value slots).
  std::int32_t EffectValueA = 0, EffectValueB = 0, EffectValueC = 0, EffectValueD = 0;
  std::int32_t LongCounter = 0;
  std::uint8_t LongCounterMode = 0;
  std::uint16_t TimedGate = 0;
  std::int32_t TimedGateValue = 0;
  std::uint8_t CastTextStep = 0;
  FixedText<30> CastText;
  std::int32_t CastArtId = 0;
  std::int32_t CastTextX = 0, CastTextY = 0;
  std::int32_t ArenaValue = 0;
  // The byte that follows the action row among the action's cells; the planned walk's state.
  std::uint8_t ActionCellByte = 0;
  std::uint8_t PathState = 0;
  // Set once the fighter stands on its start cell.
  std::uint8_t Placed = 0;
  // What the event message's fighter updates write: the poison counters, the automatic control
  // of side-2 units and the two effect animations (animation 2 counts in two counters).
  std::int32_t PoisonCounter = 0;
  std::int16_t PoisonSteps = 0;
  std::uint8_t AutoControl = 0;
  std::uint8_t Animation1On = 0;
  std::uint16_t Animation1Frame = 0;
  std::uint8_t Animation2On = 0;
  std::array<std::uint16_t, 2> Animation2Frames{};
  // A skill announced over a side-1 fighter: its art, its text and two bytes, cleared together
  // when the announcement's effect has played once.
  std::int32_t AnnouncedArt = 0;
  // The status show's bytes: the first status list's two bytes and the inner-power status.
  std::array<std::uint8_t, 2> ShowStatus{};
  std::uint8_t InnerShowStatus = 0;
  FixedText<30> AnnouncedText;
  std::array<std::uint8_t, 2> AnnounceBytes{};
  // How the body is drawn beyond its look: the aura, the mount (figure 0 none, 65535 the look
  // source's own dressed mount) with its shown flags and life, the disguise byte of battle
  // kind 5, the row of the contest battles' figure tables (0 none) and the two event badges.
  std::uint8_t AuraOn = 0;
  std::uint8_t MountShown = 0, DressedMount = 0;
  std::uint16_t MountFigure = 0;
  std::int32_t MountLife = 0;
  std::uint8_t Transform = 0;
  std::uint8_t EventTableIndex = 0;
  std::array<std::uint8_t, 2> EventBadges{};
  // What rises or stands over the fighter beside its damage: the companion NPC it brings (kind,
  // count) with the companion's flying value, the counter-attack's value (below 1: the bare
  // counter-attack word), each moved up by its step; the title line with its code; the status
  // picture (1..7) with its lift; and the kills left of the contest events.
  std::uint16_t CompanionKind = 0;
  std::int32_t CompanionCount = 0;
  std::int32_t CompanionValue = 0;
  std::uint8_t CompanionStep = 0;
  std::int32_t CounterValue = 0;
  std::uint8_t CounterStep = 0;
  FixedText<30> TitleText;
  std::int32_t TitleX = 0, TitleY = 0;
  std::int32_t TitleCode = 0;
  std::uint8_t TitleOn = 0;
  std::uint8_t StatusPictureIndex = 0;
  std::int32_t StatusPictureLift = 0;
  std::uint16_t KillsLeft = 0;
  // Battle kind 19 (the battleground's messages write these): the player record 1..14 the
  // fighter was made from (also its equipment set: the items it wears), its second id, random seed and man index, its sight and step clocks
  // with their fractional values and saved copies, the fractional readiness, the action kind,
  // the watch and changed flags, and the five-step action flash.
  struct BattlegroundValues {
    std::uint8_t Record = 0;
    std::int32_t SecondId = 0;
    std::uint8_t Seed = 0;
    std::int32_t ManIndex = -1;
    std::uint8_t SightRadius = 0;
    double SightValue = 0;
    std::int32_t StepCount = 0, FollowCounter = 0, SavedStepCount = 0;
    double StepValue = 0, SavedStepValue = 0;
    double ReadinessValue = 0;
    // The pending command's reach and second reach, each with a small random part added.
    double ReachValue = 0, SpreadValue = 0;
    std::uint8_t ActionKind = 0;
    std::uint8_t Watch = 0, Changed = 0;
    std::uint8_t HasFlash = 0, FlashStep = 0;
    std::uint8_t SpecialBattle = 0;  // slot 0: the own role's special battle is on
  };
  BattlegroundValues Battleground;
  // The facing a computer fighter's walk starts with.
  std::uint8_t WalkFacing = 0;
  // Formations: the fighter stands in a complete field formation, the members counted for its
  // camp, the group formation's three bytes (position, second byte, established), the group
  // formation the player last cancelled, and the announced cooperation art with its two bytes.
  std::uint8_t InFormation = 0;
  std::uint8_t FormationCount = 0;
  std::array<std::uint8_t, 3> GroupFormationState{};
  std::uint8_t LastFormation = 0;
  std::int32_t ComboArtId = 0;
  std::uint8_t ComboA = 0, ComboB = 0;
  // A cast the server starts directly (the event message's field game and leader arts): set
  // while it is under way, and how many times its art strikes.
  std::uint8_t CastFlag = 0;
  std::int32_t CastCount = 0;

  std::int16_t& StatusCounter(int number) {
    return Status[BattleIndex(number, 0, kStatusCounters - 1, "status")];
  }
};
static_assert(std::is_trivially_copyable_v<Human>);

struct TerrainCell {
  std::uint8_t OnField = 0;
  std::uint8_t Blocked = 0;
  std::uint8_t ExitCell = 0;
  std::uint8_t StepCost = 0;
};

inline constexpr std::uint8_t kImpassableStep = 99;
inline constexpr std::uint16_t kOutOfReach = 99;

struct FightCell {
  std::uint8_t WalkMark = 0;
  std::uint8_t TargetMark = 0;
  std::uint8_t AreaMark = 0;
  std::uint8_t EffectOn = 0;
  std::int32_t EffectArt = 0;
  std::uint8_t EffectCamp = 0;
  std::uint8_t EffectMembers = 0;
  std::uint16_t EffectFamily = 0;
  std::uint8_t EffectClassA = 0;
  std::uint8_t EffectClassB = 0;
  std::uint16_t WeightSum = 0;
  std::uint16_t ForeignWeight = 0;
  std::uint16_t WalkSteps = 0;
  std::uint16_t ReachSteps = 0;
  std::int32_t ScreenX = 0, ScreenY = 0;
  std::uint8_t Visible = 0;
  std::int32_t BaseX = 0, BaseY = 0;
  std::array<std::uint8_t, 2> AreaType{};
  std::uint16_t NpcMarker = 0;
  std::uint8_t NpcCamp = 0;
  std::uint16_t ObjectKind = 0;
  std::uint16_t ObjectExtra = 0;
  std::array<std::uint8_t, 2> ObjectSpare{};
  std::uint8_t ObjectClass = 0;
  std::array<std::int32_t, 5> CampOccupancy{};  // entries 1..4
};

struct FieldObject {
  std::uint8_t InUse = 0;
  std::uint16_t Kind = 0;
  std::int32_t NpcIndex = 0;
  std::int32_t Id = 0;
  std::uint16_t Number = 0;
  std::uint16_t AnchorRow = 0;
  std::uint16_t AnchorCol = 0;
  std::uint8_t Depth = 0, Variant = 0, Spare = 0;
  std::uint8_t State = 0;
  std::int32_t Hp = 0;
  std::int32_t Rows = 0;
  std::int32_t Cols = 0;
  std::uint8_t UnderCursor = 0, SeeThrough = 0, NearCore = 0;
  std::uint8_t TargetMarked = 0;
  std::uint8_t AreaMarked = 0;
  std::uint8_t Tag = 0;
  std::array<std::uint8_t, 3> Flags{};
  std::uint8_t Shake = 0;  // 2: shaking after a hit
  std::uint8_t ShakeFrames = 0;
};

// A siege structure of the field (the fields the battle messages use).
struct BattleStructure {
  std::uint8_t InUse = 0;
  std::int32_t Id = 0;         // Kind + slot x 100,000 + 200,000,000
  std::uint16_t Kind = 0;      // 50021..50024 by type; 0 for the others
  std::int32_t NpcIndex = 0;
  std::int32_t Type = 0;       // 101..107, 201..205 from the battle map
  std::int32_t OffsetX = 0, OffsetY = 0;
  std::int32_t CellY = 0, CellX = 0;  // the anchor: the footprint's highest row and column
  std::int32_t Width = 0, Height = 0;
  std::uint8_t State = 0;      // 2 destroyed
  std::int32_t Hp = 0;
  std::uint8_t UnderCursor = 0;
  std::uint8_t TargetMarked = 0;
  std::uint8_t AreaMarked = 0;
  std::uint8_t Camp = 0;
};

// A record of the three keyed lists: in use, a 16-bit value widened to 32 bits and two keys.
struct ListRecord {
  std::uint8_t InUse = 0;
  std::int32_t Value = 0;
  std::int32_t Key1 = 0;
  std::int32_t Key2 = 0;
};

struct KeyedList {
  std::array<ListRecord, kListCapacity> Records{};
  std::int32_t Count = 0;
};

// A fallen fighter left on the field (the corpse ring): its cell, its body state (the size
// byte's units digit) and the byte cell x + cell y + facing.
struct CorpseRecord {
  std::uint8_t CellX = 0, CellY = 0;
  std::uint8_t BodyState = 0;
  std::uint8_t Mark = 0;
};

using LimitRecord = std::array<std::uint8_t, kLimitRecordSize>;
inline constexpr int kOutcomeRuleOffset = 16;
// A limit record's goal cell (both non-zero: the battle has a goal).
inline constexpr int kLimitGoalX = 7, kLimitGoalY = 8;

// A record of a scripted battle's placement table: a role placed on a cell.
struct PlacementRecord {
  std::uint8_t Row = 0, Col = 0;
  std::uint16_t Kind = 0;  // 0 ends the table
  std::uint8_t Byte = 0;
};
inline constexpr int kPlacementSlots = 250;

// A line of the battle talk: speaker 0 ends it, 65535 is a line without speaker.
struct TalkLine {
  std::uint16_t Speaker = 0;
  std::int32_t Text = 0;
};
inline constexpr int kTalkLineSlots = 64;

// An entry of the frame's depth list: fighter ids below 1000 are merged fighter indexes, ids from
// 1000 are object entries (id - 1000), -1 an empty entry.
struct DrawListEntry {
  std::int32_t X = 0, Y = 0;
  std::int32_t Id = -1;
};
inline constexpr int kDrawListSlots = 2751;
inline constexpr std::int32_t kDrawListObjectBase = 1000;

// A tall decoration (or event cell) of the depth list: its screen point and two bytes (frame and
// kind of a decoration cell; column and row of an event cell).
struct DecorationEntry {
  std::int32_t X = 0, Y = 0;
  std::uint8_t A = 0, B = 0;
};

// A 6-byte entry of ItemEntries, the cells of battle kinds 5 and 7 whose items are shown: the
// cell's column and row, then four bytes the drawing does not read.
struct BattleItemEntry {
  std::uint8_t Col = 0;
  std::uint8_t Row = 0;
  std::array<std::uint8_t, 4> Spare{};
};

// A state is megabytes, and fresh memory costs a page fault a page: its memory may be kept for
// the next state (core/kept_memory.h).
class TGU_Fight : public KeptLargeObject {
 public:
  TGU_Fight();
  // Frees memory only: the side effects of leaving run in Destroy(), called by TGU::LeaveBattle.
  ~TGU_Fight();
  TGU_Fight(const TGU_Fight&) = delete;
  TGU_Fight& operator=(const TGU_Fight&) = delete;

  // The steps of building and tearing down, in their order.
  void Create();
  void Destroy();
  void ClearState();
  // 2 on entering (the battle music), 1 on leaving (the world's music back).
  void SwitchMusic(int mode);
  std::uint8_t RandomByte(std::int32_t index, std::int32_t modulus) const;
  // AllFighters rebuilt: the used slots of Side1, then those of Side2, each with its Side and
  // SideIndex; entries beyond them stay as they are.
  void MergeSides();

  // --- camp weights, marks under the cursor, small cell operations ---
  // A unit of the size class and camp standing on (X, Y): 99 on its cells, 1 on an ordinary
  // unit's four neighbours. Mode 1 any cell, mode 0 only unblocked cells, other modes nothing.
  void AddCellWeights(std::uint8_t mode, std::int32_t y, std::uint8_t size, std::uint8_t camp, std::int32_t x);
  void RemoveCellWeights(std::uint8_t mode, std::int32_t y, std::uint8_t size, std::uint8_t camp, std::int32_t x);
  // One counter: negative cells skipped; adding saturates at 65,535; subtracting skips cells off
  // the field and stops at 0.
  void AddCellWeight(std::uint8_t mode, std::uint8_t counter, std::uint16_t w, int x, int y);
  void SubCellWeight(std::uint8_t mode, std::uint8_t counter, std::uint16_t w, int x, int y);
  // The current command helps friends (command 6, or inner force 1..3).
  bool TargetsFriends() const;
  bool ValidTarget(const Human& h) const;
  void UpdateCellMarks();
  bool UnitInArea(int side2Index) const;
  static int CellDistance(int y1, int x1, int x2, int y2);
  bool UpdateCellVisible(int y, int x);
  static bool IsNearScreen(int x, int y);
  // The player sees the fighter: never a fallen one; the own character always; others when
  // absent from the field or not stealthed.
  static bool IsFighterVisibleToSelf(const Human& h);
  void NoteCamp(std::uint8_t camp);
  bool IsEscortRobbery() const;
  // The siege engines' coverage (every other fighter covers its cells) and the occluding field
  // objects, until the siege battles and the field's objects are built.
  bool SiegeEngineCovers(int side2Index, int row, int col) const;
  bool SiegeCoversMarkedCell(int side2Index, int row, int col) const;
  bool OnSiegeEngine(int side2Index, int row, int col) const;
  void MarkOccludingObjects();

  // --- look-ups, lists and small rules ---
  // Indices or -1: a living, shown fighter of the kind and a fighter of the id among the first
  // FighterCount merged entries (id 0 finds none), a side-1 fighter of the id.
  int FindLivingByKind(std::int32_t kind) const;
  int AllFightersIndexOf(std::int32_t id) const;
  int FindSide1ById(std::int32_t id) const;
  // The last in-use side-1 fighter of the id: its hit points in 36ths of (maximum + 1), worked out
  // wide so that the server's full 32-bit range cannot overflow; 0 without one. The caller clamps.
  std::int32_t HealthShare(std::int32_t id) const;
  // The commander of the kind-14 battle 1739700: one of the ids the third keyed list's first four
  // records carry.
  bool IsBattleCommander(std::int32_t id) const;
  bool IsNameShown(const Human& merged) const;
  bool IsBigBattle() const;
  static bool FlagBit(int index, std::uint8_t flags);
  void CancelContinuous();
  KeyedList& List(int list);
  // The first of the 100 records whose keys match; -1 when none or for a list outside 1..3.
  int FindListEntry(int list, std::int32_t key1, std::int32_t key2);
  // Adds a record at the list's end (a full list refuses it), or moves the last record into
  // the place of the removed one.
  void ListAddOrRemove(std::uint8_t key1, std::uint8_t key2, int list, std::uint16_t value, bool remove);
  void AddCorpse(int side, int index);
  void HorseCapture(std::uint8_t state, int side2Index);
  void SetKind14ExitText();
  void SetPeaceLabel();
  bool NearPlayer(int y, int x) const;
  bool FindObjectAt(int y, int x);
  bool BattlegroundTargetAllowed(int y, int x);
  // Milliseconds the player's waiting art takes to cast; 0 unless it is the art being cast.
  std::int32_t CastDelay() const;
  // The minimap's band of the y offset (0..23, one more above x offset 30).
  static int MinimapBand(int xOffset, int yOffset);
  void ReportMinimapClick(int xOffset, int yOffset, std::int32_t artGroup);
  // The body of battle command 218 (the side-2 roster with its byte sum) sent with the code.
  void BuildRosterReport(std::uint8_t code);
  // State 11 of a fighter message: the fighter turns toward the attacker named at body bytes
  // 6..9 (a body too short for them: RangeError).
  void FaceAttacker(int side, std::uint8_t state, int index, std::string_view body);
  // Battle command 231: the facing of the player's fighter (mode 0) or of Side2[value].
  void ReportFacing(int mode, int value);
  // The eight-way facing from one point toward another (screen y downward); the same point
  // keeps `current`.
  static std::uint8_t FacingBetween(int fromX, int fromY, int toX, int toY, std::uint8_t current);

  // --- knock-out and outcome ---
  // A fighter in use with no hit points left falls, once.
  void KnockOutFighter(int index, int side);
  struct LivingCounts {
    std::uint8_t A = 0, B = 0, O = 0, P = 0;
  };
  LivingCounts CountLiving(int ruleMode);
  bool SoloOnSide() const;
  // Evaluates the win rules and, after the delay, reports the code; returns the code.
  std::uint16_t CheckOutcome();
  void CancelOutcome(std::uint8_t camp);
  void CountSides();
  void UpdateFighterCounts();

  // --- the units, tactics and formations the received messages touch ---
  void SetUnitSize(int side2Index);
  // Asks the view to bring the fighter position (x, y) to the screen centre (the next scroll).
  void CenterViewOnSelf(int x, int y);

  // --- the battle step ---
  // One step for every fighter, in its fixed order.
  void UpdateAllFighters();
  // Readiness of the player's fighter and of side 2 from their timers and speeds.
  void GrowReadiness();
  // The player's fighter may act (readiness 43 or more).
  bool SelfReady() const;
  // Every frame: a requested snap waits two frames, then puts the fighters on their cells on four.
  void SnapFightersToCells();
  // --- walking and facing ---
  void WalkStep(int side, int index);
  void ArcStep(int side, int index);
  void WalkPlayerFighters();
  void UpdateComputerFighters();
  void SyncRoleValues();
  void SyncRoleStatus();
  void FaceNearestEnemy(int side2Index);
  // --- action frames, view and talk ---
  void AdvanceActionFrames(bool force);
  void ScrollView();
  int LayOutCells();
  void ResetBattleView();
  void PlayBattleTalk();
  // Ends the player's command; counting the turn also resets readiness and arms the repeat.
  void EndAction(bool count);
  // --- the battle's set-up, once the map and the start data are present ---
  void SetUpBattle();
  void SetCommandAvailability();
  // The command buttons' places: the character's own layout file, else the shared ones; the
  // character's file is written when it is missing, and again after a button was dragged.
  void LoadButtonLayout();
  void SaveButtonLayout();
  void InitPlayerFighter();
  void InitSide2Fighters();
  void PlaceFighters();
  // The player's fighter on its kind's fixed start cell, facing from one camp centre to the other.
  void PlacePlayerAtStart(int camp1X, int camp1Y, int camp2X, int camp2Y);
  void LinkUnitToOwner(int side2Index);
  void AdoptOwnedUnit(int side2Index);
  void RemoveFieldFormation(int side1Index);
  void RemoveGroupFormation(int side1Index);
  // A side-1 fighter's bound unit follows its walk; group formation k (1..4) counted again
  // around the fighter's cell.
  void SyncBoundUnit(int side1Index);
  void AddGroupFormation(int side1Index, int k);
  // A fighter standing still on its cell: the cell's screen point less the figure's offset.
  void PlaceOnCell(Human& h) const;
  // The move of a computer fighter at rest toward the target cell (x, y): a destination it can
  // reach in one move, refused where the map forbids it; the walk starts (212, or 211 for the
  // player's bound unit) or the fighter stays and may act at once.
  void DecideMove(int side2Index, int targetX, int targetY);
  // The player's fighter put on the cell of its bound unit; automatic fighting switched off when
  // the player stands in through a bound unit.
  void PlacePlayerOnUnit(int side2Index);
  void CancelAutoForBoundUnit();

  // --- checked access ---
  Human& Fighter1(int slot) { return Side1[BattleIndex(slot, 0, kSideSlots - 1, "side 1")]; }
  Human& Fighter2(int slot) { return Side2[BattleIndex(slot, 0, kSideSlots - 1, "side 2")]; }
  Human& Merged(int index) { return AllFighters[BattleIndex(index, 0, kAllFighterSlots - 1, "fighters")]; }
  TableStructure& Button(int code) { return CommandButtons[BattleIndex(code, 0, kCommandCodes - 1, "command")]; }
  TerrainCell& Ground(int y, int x) {
    return Terrain[BattleIndex(y, 0, kTerrainSize - 1, "terrain row")][BattleIndex(x, 0, kTerrainSize - 1, "terrain column")];
  }
  FightCell& Cell(int y, int x) {
    return Cells[BattleIndex(y, kCellLowest, kCellHighest, "cell row")][BattleIndex(x, kCellLowest, kCellHighest, "cell column")];
  }
  const FightCell& Cell(int y, int x) const { return const_cast<TGU_Fight*>(this)->Cell(y, x); }
  // The weight camp `camp` (0..254) puts on a cell. A battle meets a few of the 255 camps, so a
  // camp's counters for the whole grid are made on its first weight; 255 counters in every cell
  // would make each battle state 39 MB to clear.
  std::uint16_t CampWeight(int y, int x, int camp) const;
  std::uint16_t& CampWeightRef(int y, int x, int camp);

  // --- what the fighters own, by side and slot ---
  TGTime* FighterTimer(int side, int slot);
  std::unique_ptr<TGTime>& Side1Timer() { return side1Timer_; }
  std::array<std::unique_ptr<TGTime>, kSideSlots>& Side2Timers() { return side2Timers_; }
  std::array<std::unique_ptr<TKImage>, kSideSlots> EffectImages1;
  std::array<std::unique_ptr<KTime>, kSideSlots> GunStates1;
  std::array<std::unique_ptr<KTime>, kSideSlots> ActionClocks1;

  // --- fields ---
  std::int32_t ViewX = 0, ViewY = 0;
  std::int32_t CellOriginX = 0, CellOriginY = 0, FieldWidth = 0, FieldHeight = 0;
  std::unique_ptr<TGTime> ClockTimer;
  std::unique_ptr<TGTime> ActionTimer;
  std::int32_t MouseX = 0, MouseY = 0;
  std::array<std::unique_ptr<TGTime>, 4> StepTimers;
  std::array<std::unique_ptr<TGTime>, 4> ExtraTimers;
  std::unique_ptr<TJumpTimeText> JumpTexts;
  std::int32_t MapOffsetX = 0, MapOffsetY = 0;
  std::string ExitText;
  std::unique_ptr<KTime> IntervalTimer;
  std::uint8_t Paused = 0;
  // Set by a message after which the scene leaves the battle, once that message is handled.
  std::uint8_t LeaveAfterMessage = 0;
  std::uint8_t OutcomeCheckNow = 0;
  std::uint16_t OutcomeCode = 0;
  std::uint8_t OutcomeSeen = 0;
  std::uint8_t OutcomeCheck = 0;
  std::array<Human, kSideSlots> Side1{};
  std::vector<BattleItemEntry> ItemEntries;
  std::int32_t PendingItemId = 0;
  std::uint8_t SpecialItemSent = 0;
  std::array<Human, kSideSlots> Side2{};
  std::array<BattleStructure, kStructureSlots> Structures{};
  std::array<Human, kAllFighterSlots> AllFighters{};
  std::array<FieldObject, kFieldObjectSlots> FieldObjects{};
  std::int32_t GuardObject = 0;
  std::uint16_t GuardKind = 0;
  // Raised when the player's attack in the hall sieges (kinds 11, 15) was reported as a strike on
  // the capture zone: the later action frames of that attack report no blows.
  std::uint8_t BlowReportOff = 0;
  std::uint8_t ClickButton = 0;
  std::uint8_t CloseClicked = 0;
  std::uint8_t ScrollUp = 0, ScrollDown = 0, ScrollRight = 0, ScrollLeft = 0;
  std::uint8_t CursorCellX = 0, CursorCellY = 0;
  std::uint8_t MoveSent = 0;
  std::uint8_t GridMax = 0;
  std::uint8_t ActionEnded = 0;
  std::uint8_t ClickDown = 0;
  std::uint8_t ItemTargeting = 0;
  std::uint8_t ButtonDragging = 0, DraggedButton = 0;
  std::int32_t StructureCount = 0;
  std::int32_t FieldObjectCount = 0;
  AddNpcRd AddNpc;
  std::array<std::uint8_t, 3> CampCounts{};
  std::uint8_t Side1Changed = 0, CommandsChanged = 0, Side2Changed = 0;
  std::uint8_t StartPhase = 0, SpectatorCentred = 0;
  std::uint8_t FighterCount = 0;
  std::uint8_t Side1Count = 0, Side2Count = 0;
  std::array<TableStructure, kCommandCodes> CommandButtons{};
  std::array<std::unique_ptr<TGTime>, kCommandCodes> ButtonTimers;
  std::uint8_t DrivesNpcs = 0;
  std::array<FighterTactics, kSideSlots> Tactics{};
  std::array<LimitRecord, 2> BattleLimits{};
  std::array<std::array<TerrainCell, kTerrainSize>, kTerrainSize> Terrain{};
  std::array<std::array<FightCell, kCellHighest - kCellLowest + 1>, kCellHighest - kCellLowest + 1> Cells{};
  KeyedList List1, List2, List3;
  std::array<CorpseRecord, kCorpseSlots> Corpses{};
  std::uint8_t CorpsePos = 0;
  // The art whose casting waits, and the label of command 34.
  std::int32_t PendingArtId = 0;
  std::string ModeSwitchLabel;
  std::array<std::array<std::uint8_t, kPartnerRecordSize>, 4> PartnerTable{};
  // The event message's tables of the running battle: the marks of the four bosses 60720..60723,
  // their damage tallies (seven attackers each and the leader), the two pair lists (the two
  // bytes of each entry the message sets) and the change flag of keyed list 2.
  struct BossTally {
    struct Entry {
      std::int32_t Attacker = 0;
      std::int64_t Total = 0;
    };
    std::array<Entry, 7> Entries{};
    std::int32_t Leader = 0;
  };
  std::array<std::uint8_t, 4> BossMarks{};
  std::array<BossTally, 4> BossTallies{};
  std::array<std::array<std::array<std::uint8_t, 2>, 8>, 2> PairLists{};
  std::uint8_t List2Changed = 0;
  std::array<std::uint8_t, kCommandCodes> EffectActive{};
  std::int32_t PuppetItem = 0;
  // The art the clay puppet replaced, kept to be restored: its id, level and shape.
  std::int32_t PuppetSavedArt = 0;
  std::uint16_t PuppetSavedLevel = 0;
  std::int32_t PuppetSavedShape = 0;
  // The argument of the item used with the prepared art.
  std::int32_t UseItemArg = 0;
  std::array<std::int32_t, 5> Scratch{};
  std::int32_t FollowDX = 0, FollowDY = 0, CentreDX = 0, CentreDY = 0;
  std::uint8_t ContinuousArmed = 0, ContinuousDepth = 0, ContinuousMode = 0;
  std::uint8_t ContinuousCellX = 0, ContinuousCellY = 0;
  std::array<std::uint8_t, 8> ContinuousTrail{};
  std::uint8_t AutoMode = 0;
  // A special attack (command 3) or unique art (27) waits to start once the art lists are rebuilt.
  std::uint8_t PendingSpecialAttack = 0, PendingUniqueArt = 0;
  std::uint8_t MergePending = 0;
  std::uint8_t MarksDirty = 0;
  std::uint8_t BattleKind = 0;
  std::int32_t BattleArg = 0;
  std::uint8_t SelfRole = 0;
  std::int32_t RandomCursor = 0;
  std::int32_t LastActionMs = 0;
  std::uint8_t DebugView = 0;
  std::uint8_t ShowToggle = 0;
  std::uint8_t FormationRule = 0;
  std::int32_t PickCellY = 0, PickCellX = 0, PickX = 0, PickY = 0;
  std::uint8_t SafeZoneNoticeA = 0, SafeZoneNoticeB = 0;
  std::uint8_t TargetAvailable = 0;
  std::uint8_t HqBattleOver = 0;
  std::uint8_t EscortRobbery = 0;
  std::uint8_t ItemCountdown = 0, BodyguardSummoned = 0;
  std::uint8_t CampCount = 0;
  std::uint8_t ShakeView = 0;
  std::uint8_t CtrlHeld = 0;
  std::uint8_t FormationTouched = 0, CellEffectsOn = 0;
  // The area of the command covers the flag item (the capture zone's hit): the capture form of
  // 242 reports it once and clears it.
  std::uint8_t ZoneHit = 0;
  std::unique_ptr<TNpcCtrl> NpcCtrl;
  std::array<std::uint8_t, 3> ActionPressed{}, MoveRequested{}, ActionStarted{};
  TableStructure Current;
  // Entering a battle: the walk rule's entry byte and phase, the fighter overlays' value, the
  // battle messages' two once-per-battle bytes, the hot-key art selection, the preparation byte,
  // the end countdown and the gains' base values.
  std::uint8_t WalkEntry = 0, WalkPhase = 0;
  std::int32_t OverlayValue = 0;
  std::uint8_t OnceFlagA = 0, OnceFlagB = 0;
  std::array<std::uint8_t, 2> HotKeyArtChoice{};
  std::uint8_t Preparing = 0;
  std::uint8_t EndCountdown = 0, BeastDestroyed = 0;
  std::uint16_t StartLearnPoints = 0;
  std::int64_t StartCombatExp = 0;
  std::uint8_t GroundDirty = 0;
  // --- range marks, camp fields and placed objects ---
  // Set while the command panel waits for the player's choice: no cell is marked.
  std::uint8_t CommandChoosing = 0;
  // Marks of the current command exist: move marks, and the two attack-mark flags.
  std::uint8_t MoveMarksShown = 0;
  std::array<std::uint8_t, 2> AttackMarksShown{};
  // The camp battle's side digit (the battle number's thousands digit) and mode digit (its
  // hundreds digit), set by the battle grid's build in kinds 4 and 9: they choose the start lines
  // (`IsDeployCell`), the obstacle band and the field's name.
  std::uint8_t SideDigit = 0;
  std::int32_t ModeDigit = 0;
  // Towers standing when the objects were set up; the last tower target (-1 none).
  std::int32_t LiveTowers = 0;
  std::int32_t LastTowerTarget = -1;
  std::uint8_t ObjectDestroyed = 0;
  // Where the special ground items lie (0, 0 none): the tiger tally, and the two flag items.
  std::uint8_t TallyCellX = 0, TallyCellY = 0;
  std::uint8_t ItemCell1X = 0, ItemCell1Y = 0;
  std::uint8_t ItemCell2X = 0, ItemCell2Y = 0;
  // The received messages' state: the name every placed side-2 fighter shows, the status change
  // for the walking step, the flight's result, the closing countdown's event, the outcome's
  // variant and the gate runners of the siege contest.
  FixedText<20> Side2Name;
  std::uint8_t StatusDirty = 0;
  std::uint8_t FleeOk = 0;
  std::uint8_t EndCountdownKind = 0;
  std::uint8_t ResultVariant = 0;
  std::int32_t GateRunnerId = 0, GateRunnerId2 = 0;
  // The music that played before the battle.
  std::string WorldMusic;
  // A scripted battle's map files: its placement table, its talk, and the number of its scene.
  std::array<PlacementRecord, kPlacementSlots> Placements{};
  std::array<TalkLine, kTalkLineSlots> TalkLines{};
  std::int32_t SceneNumber = 0;
  // The battle grid set-up's kind-4/9 event remainder (its side and mode digits above); the arena.
  std::int32_t EventRemainder = 0;
  std::int32_t ArenaNumber = 0;
  std::uint8_t RandomMode = 0;
  // The start data's side-2 fighters by kind, the number they announce and the placement mode
  // (0 or 2: the start cells limit them, 1: unplaced fighters stay); the set-up's own bytes.
  struct SpawnRecord {
    std::uint16_t Kind = 0;
    std::uint16_t NameIndex = 0;
    FixedText<20> Name;
    std::uint8_t Count = 0;
  };
  std::vector<SpawnRecord> SpawnList;
  std::uint8_t Side2Planned = 0;
  std::uint8_t AutoFightPlan = 0;
  std::uint8_t Side2Placed = 0;
  std::uint8_t SetUpDone = 0;
  // The opening dialogue of kind 6: the opponent's index among the merged fighters, and the two
  // sides' kinds and sects.
  std::int32_t OpponentIndex = -1;
  std::int32_t OpponentKind = 0, OwnKind = 0;
  std::uint8_t OpponentSect = 0, OwnSect = 0;
  // Keys: the range mark held while Ctrl is down, the staff's fighter filter (0 none, 1 the
  // prompt is open, else the one fighter id whose labels show) and the staff pause.
  std::uint8_t MarkLock = 0;
  // The field animations and panels: the wood animation runs, the event point and its trigger,
  // the kill list shown (the talk line shown is TalkIndex below).
  std::uint8_t WoodPlaying = 0;
  std::int32_t EventX = 0, EventY = 0;
  std::uint8_t EventTrigger = 0;
  std::uint8_t KillListOpen = 0;
  // The two camp-point lists of the contest maps: eight (x, y) cells each.
  std::array<std::array<std::array<std::uint8_t, 2>, 8>, 2> CampPoints{};
  std::int32_t TargetIdFilter = 0;
  std::uint8_t StaffPause = 0;
  // The command sender's state: the scene's terrain code (219), the walk mode 211 carries when
  // non-zero, the frame lag (237, saturating) and whether the outcome was already decided.
  std::uint8_t TerrainCode = 0;
  std::uint8_t WalkMode = 0;
  std::uint8_t FrameLag = 0;
  std::uint8_t OutcomeDecided = 0;
  // The snap pass's frames (0 idle, the drawing requests with 1); the kind-5 result is locked.
  std::uint8_t SnapCounter = 0;
  std::uint8_t OutcomeLocked = 0;
  // The action clock's frames (apart from the program's frame clock), the spectator's watched
  // fighter, the talk's base, step, shown line and duration.
  std::int32_t FrameClock = 0;
  std::int32_t WatchedId = 0;
  std::uint8_t TalkBase = 0, TalkStep = 0, TalkIndex = 0;
  std::int32_t TalkDuration = 0;
  // The gate cells of camps 1 and 2 in the siege contest.
  std::uint8_t GateCell1X = 0, GateCell1Y = 0, GateCell2X = 0, GateCell2Y = 0;
  // The depth list of the frame: object entries first (ListedObjectCount of them), the fighters
  // after them; DrawListLength entries were built this frame.
  std::array<DrawListEntry, kDrawListSlots> DrawList{};
  std::array<DecorationEntry, kDrawListSlots> DecorationList{};
  std::int32_t ListedObjectCount = 0;
  std::int32_t DrawListLength = 0;
  // The decoration set of kinds 4 and 9 (0..4), the boat flag and level of sea battles of kind 8.
  std::int32_t DecorationSet = 0;
  std::uint8_t BoatFlag = 0;
  std::uint8_t BoatLevel = 0;
  // Set when the program window is activated again during the battle: from then on neither
  // fighters nor their overlays are drawn in this battle.
  std::uint8_t FightersHidden = 0;
  // The player's fighter sees stealthed fighters (their labels and bodies are shown).
  std::uint8_t SeeStealth = 0;
  // The battle shows the states and hit points (on the battleground also the names and bars) of
  // fighters whose state view is set.
  std::uint8_t StateView = 0;
  // The opening mark over the player's fighter (cell 1..8 of "003"; 0 none).
  std::uint8_t OpeningMarkCounter = 0;
  // The snake animation runs (the third picture flag): counters 5 and 6 step as its row and
  // step, and the kinds 40238..44242 are not drawn meanwhile.
  std::uint8_t SnakeFlag = 0;
  // The torch battle's event pictures were asked for by the cell layer (once a battle).
  std::uint8_t EventPicturesAsked = 0;
  // The picture timers of the fighters drawn, by merged index below 250: the last step and
  // counters A, B, C with their flags A and B.
  struct FighterPictureTimer {
    std::uint32_t LastStepMs = 0;
    std::uint16_t A = 0, B = 0, C = 0;
    std::uint8_t FlagA = 0, FlagB = 0;
  };
  std::array<FighterPictureTimer, kSideSlots> PictureTimers{};
  // Skill effects: the first-strike byte (the player's first attack ends without its effect),
  // when the last attack effect ended (battle clock)
  // and its art, and the two picture flags that run the "Twelve" 3 and 4 frames (the player's
  // fighter's); the third is the snake flag.
  std::uint8_t FirstStrike = 0;
  std::uint64_t LastAttackMs = 0;
  std::int32_t LastAttackArt = 0;
  std::uint8_t PictureFlag1 = 0, PictureFlag2 = 0;
  // The results show: the win and lose marks blink over the fighters.
  std::uint8_t ShowResults = 0;
  // The sleep flag: the sleeping kinds show their sleep text.
  std::uint8_t SleepFlag = 0;
  // What the activity messages keep on the fighters beside their records (sect-skill timers,
  // marks, special states, the own gauge and gathering), for this battle only.
  BattleActivityView ActivityView;
  // The timed effect over a character (side-1 slots; none until one starts): its 50 ms frame
  // clock and frame, whether it runs, when it started and for how many seconds, its picture
  // (a 150-pixel-wide strip of 150-pixel frames).
  struct FighterTimedEffect {
    KTime FrameClock;
    std::uint8_t Frame = 0;
    std::uint8_t Running = 0;
    std::uint64_t StartMs = 0;
    std::uint32_t Seconds = 0;
    std::unique_ptr<TMyImage> Picture;
  };
  std::array<std::unique_ptr<FighterTimedEffect>, kSideSlots> TimedEffects1;
  // The hall battle's effect over the own character (type 1..3, shown while active; a counter
  // above 120 ends it).
  std::uint8_t HallEffectType = 0, HallEffectActive = 0, HallEffectCounter = 0;
  // The contest battles' badges: the two guardian kinds of battle kind 11, the leader's form of
  // battle kind 5, and the marked cells (kinds 5 and 7 the first; kind 11 both; (0, 0) none).
  std::array<std::int32_t, 2> GuardianKinds{};
  std::uint16_t LeaderForm = 0;
  std::array<std::array<std::uint8_t, 2>, 2> MarkedCells{};
  // The rally cell of battle kind 5 that the kind-47001/48001/49001 fighters gather on (0, 0 none).
  std::uint8_t RallyCellX = 0, RallyCellY = 0;
  // Lowered when a sacred object falls (never below 0); set by the structures' camp-1 clearing.
  std::int32_t SacredCount = 0;
  std::uint8_t CampCleared = 0;
  // The timed area marks: kind, active and age (frames) per cell, [row][column].
  struct AreaMarkRecord {
    std::uint8_t Kind = 0, Active = 0, Age = 0;
  };
  std::array<std::array<AreaMarkRecord, kTerrainSize>, kTerrainSize> AreaMarks{};
  // The field of battle kind 4: its orientation (0, 1) and layout (2 has the wall); the switch
  // that shows the items lying on cells, and the ten prize cells of battle kind 13.
  std::uint8_t FieldOrientation = 0;
  std::int32_t FieldLayout = 0;
  std::uint8_t ItemOverlayOn = 0;
  struct PrizeCell {
    std::uint8_t Col = 0, Row = 0;
    std::uint16_t Item = 0;
  };
  std::array<PrizeCell, 10> PrizeCells{};
  // The unit keys carrying the flags of camps 1 and 2 (0 none).
  std::array<std::int32_t, 2> FlagCarriers{};
  // The poison traps laid, (row, column) each in order of laying; a removed one is zeroed in
  // place, so records are never taken out.
  std::vector<std::array<std::uint8_t, 2>> Traps;

 private:
  static constexpr std::size_t kCellSpan = kCellHighest - kCellLowest + 1;
  using CampWeightPlane = std::array<std::uint16_t, kCellSpan * kCellSpan>;
  static std::size_t CampWeightSlot(int y, int x) {
    return BattleIndex(y, kCellLowest, kCellHighest, "cell row") * kCellSpan + BattleIndex(x, kCellLowest, kCellHighest, "cell column");
  }
  std::array<std::unique_ptr<CampWeightPlane>, kCampWeights> campWeights_;
  std::unique_ptr<TGTime> side1Timer_;
  std::array<std::unique_ptr<TGTime>, kSideSlots> side2Timers_;
};

// The battle-state pointer: empty outside a battle.
TGU_Fight* BattleState();
// Only TGU::EnterBattle and TGU::LeaveBattle set it.
void SetBattleState(std::unique_ptr<TGU_Fight> state);
std::unique_ptr<TGU_Fight> TakeBattleState();

// The hit-point loss the floating figures show (old minus new, less the shields; negative for
// healing). The server's hit points span the whole 32-bit range, so the loss is worked out wide
// and held within the magnitude of INT32_MAX, which a healing figure can still be negated from.
std::int32_t ShownHpLoss(std::int64_t loss);
// A hit-point report for a standing fighter: its hurt or heal mark and the loss shown.
void MarkHpChange(Human& h, std::int32_t hp);

// --- battle-kind rules ---
// The fighter limit on entry by battle kind and, for kind 3, the battle id.
std::uint8_t FighterLimitFor(std::uint8_t kind, std::int32_t battleId);
// "Fight3" or "Fight" by battle kind.
std::string_view BattleMusicFor(std::uint8_t kind);

}  // namespace xv
