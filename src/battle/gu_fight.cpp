/*
 * Holds the battle state's life cycle, its timers, the music switch, the table-based random bytes
 * and a few rules chosen by battle kind. Create builds the owned helpers, switches to battle music
 * and clears the state; Destroy releases them and brings the world music back. The two sides are
 * the source data, and MergeSides copies them into one list for code that treats all fighters
 * alike. The state itself is owned by one slot that is read, filled and emptied through the three
 * functions at the end. Battle kind and random table come from the controller, which outlives the
 * state.
 */
#include "battle/gu_fight.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "battle/battle_ports.h"
#include "battle/gu.h"
#include "core/request_queue.h"

namespace xv {
namespace {

std::unique_ptr<TGU_Fight>& BattleStateSlot() {
  static std::unique_ptr<TGU_Fight> state;
  return state;
}

constexpr std::uint16_t kDestroyValueThreshold = 10000;
constexpr std::uint16_t kDestroyItem = 58494;
// Battle kinds 0..39 that play "Fight3"; the others (and every kind from 40) play "Fight".
constexpr std::uint64_t Fight3Kinds() {
  std::uint64_t kinds = 0;
  // Bit k stands for kind k. The 64-bit constant is needed because the list reaches 32, a shift
  // too wide for a 32-bit integer.
  for (int k : {3, 5, 6, 7, 9, 10, 11, 12, 13, 15, 18, 19, 22, 23, 24, 25, 26, 28, 29, 31, 32}) kinds |= 1ull << k;
  return kinds;
}
constexpr std::uint8_t kMusicKindRange = 40;
constexpr int kSeaMapGroup = 98;

}  // namespace

// --- TGTime ---

void TGTime::Reset() {
  StartTime = BattleNowMs();
  Step = 1;
  Counter = 0;
}

// Time since the last Reset or Tick, as both restart StartTime. A clock that has moved backwards
// yields kClockBehindMs instead of a huge unsigned difference, and spans too long for 32 bits
// (about 49.7 days) stay at the maximum.
std::uint32_t TGTime::ElapsedMs() const {
  const std::uint64_t now = BattleNowMs();
  if (now < StartTime) return kClockBehindMs;
  const std::uint64_t elapsed = now - StartTime;
  return elapsed > std::numeric_limits<std::uint32_t>::max() ? std::numeric_limits<std::uint32_t>::max()
                                                              : static_cast<std::uint32_t>(elapsed);
}

void TGTime::Tick() {
  StartTime = BattleNowMs();
  Counter += Step;
  if (Counter == kWrap) Counter = 0;
}

// --- battle-kind rules ---

std::int32_t ShownHpLoss(std::int64_t loss) {
  constexpr std::int64_t kMost = std::numeric_limits<std::int32_t>::max();
  // The lower bound is -2147483647 rather than the type's minimum, so the result can be negated
  // without overflow.
  return static_cast<std::int32_t>(std::clamp(loss, -kMost, kMost));
}

// Must be called before the new value is stored, since it compares hp with the current h.Hp and
// does not assign it. Going from 100 to 70 sets HurtMark and a DamageValue of 30; from 100 to 120
// sets HealMark and -20. Equal values give 0 and leave both marks as they were.
void MarkHpChange(Human& h, std::int32_t hp) {
  if (hp < h.Hp) h.HurtMark = 1;
  if (hp > h.Hp) h.HealMark = 1;
  h.DamageValue = ShownHpLoss(std::int64_t{h.Hp} - hp);
}

std::uint8_t FighterLimitFor(std::uint8_t kind, std::int32_t battleId) {
  struct KindRow {
    std::uint8_t kind;
    std::int32_t lowestId, highestId;  // any id when lowest > highest
    std::uint8_t limit;
  };
  // Used as a range of 1 to 0, which is empty and so marks a row that accepts any id.
  static constexpr std::int32_t kAny = 1, kNone = 0;
  static constexpr KindRow kRows[] = {
      {3, 21208, 21208, 55},   {3, 5601, 5603, 250},    {3, 16015, 16017, 250},
      {5, kAny, kNone, 250},   {11, kAny, kNone, 250},  {12, kAny, kNone, 250},
      {13, kAny, kNone, 250},  {14, kAny, kNone, 250},  {15, kAny, kNone, 250},
      {28, kAny, kNone, 250},  {29, kAny, kNone, 250},
  };
  static constexpr std::uint8_t kDefaultLimit = 50;
  // A kind may have several rows, so an id that misses one range goes on to the next: kind 3 with
  // id 5602 skips the first row and gets 250 from the second, while id 5604 matches none and gets
  // 50.
  for (const KindRow& row : kRows) {
    if (row.kind != kind) continue;
    if (row.lowestId > row.highestId || (battleId >= row.lowestId && battleId <= row.highestId)) return row.limit;
  }
  return kDefaultLimit;
}

std::string_view BattleMusicFor(std::uint8_t kind) {
  static constexpr std::uint64_t kFight3 = Fight3Kinds();
  // The range test comes first because shifting a 64-bit mask by 64 or more is undefined. Kind 5
  // has its bit set and plays "Fight3"; kind 4 does not and plays "Fight".
  return kind < kMusicKindRange && ((kFight3 >> kind) & 1) != 0 ? "Fight3" : "Fight";
}

// --- TGU_Fight ---

TGU_Fight::TGU_Fight() = default;
TGU_Fight::~TGU_Fight() = default;

// On side 1 only slot 0 has a timer; other slots return null. Any side value other than 1 is taken
// as side 2. The state keeps ownership, and the pointers are null before Create and after Destroy.
TGTime* TGU_Fight::FighterTimer(int side, int slot) {
  if (side == 1) return BattleIndex(slot, 0, kSideSlots - 1, "side 1") == 0 ? side1Timer_.get() : nullptr;
  return side2Timers_[BattleIndex(slot, 0, kSideSlots - 1, "side 2")].get();
}

void TGU_Fight::Create() {
  Scratch = {};
  PuppetItem = 0;
  NpcCtrl = std::make_unique<TNpcCtrl>();
  ClockTimer = std::make_unique<TGTime>();
  ActionTimer = std::make_unique<TGTime>();
  for (auto& timer : StepTimers) timer = std::make_unique<TGTime>();
  IntervalTimer = std::make_unique<KTime>();
  JumpTexts = std::make_unique<TJumpTimeText>();
  for (auto& timer : ButtonTimers) timer = std::make_unique<TGTime>();
  side1Timer_ = std::make_unique<TGTime>();
  for (auto& timer : side2Timers_) timer = std::make_unique<TGTime>();
  // Placed after the allocations, so if one of them throws, the world music has not yet been
  // replaced.
  SwitchMusic(2);
  EscortRobbery = 0;
  BlowReportOff = 0;
  ClearState();
}

void TGU_Fight::ClearState() {
  SpecialItemSent = 0;
  PendingItemId = 0;
  ItemEntries.clear();
  EffectActive = {};
  PartnerTable = {};
  ExitText.clear();
  Side1[0].SectCharging = 0;
  ShowToggle = 0;
  const auto& debugOption = BattlePortSet().debugViewOption;
  // Battle kind 6 keeps the debug view off even when the option is on.
  DebugView = debugOption && debugOption() && BattleCtrl().BattleKind != 6 ? 1 : 0;
  List1.Count = 0;
  List2.Count = 0;
  List3.Count = 0;
}

void TGU_Fight::Destroy() {
  BattlePorts& ports = BattlePortSet();
  const std::uint16_t value130 = ports.ownValue130 ? ports.ownValue130() : 0;
  // Both conditions are needed: a value of 9999, or no item of this id, queues nothing.
  if (value130 >= kDestroyValueThreshold && ports.ownItemCount && ports.ownItemCount(kDestroyItem) >= 1)
    QueueRequest(std::string("1\x0F", 2));
  RunBattlePort(ports.settleSceneMusicAndWeather);
  if (!ExitText.empty() && ports.setControlBarText) ports.setControlBarText(ExitText);
  NpcCtrl.reset();
  ClockTimer.reset();
  ActionTimer.reset();
  for (auto& timer : StepTimers) timer.reset();
  for (auto& timer : ExtraTimers) timer.reset();
  IntervalTimer.reset();
  JumpTexts.reset();
  for (auto& timer : ButtonTimers) timer.reset();
  side1Timer_.reset();
  for (int i = 0; i < kSideSlots; ++i) {
    side2Timers_[static_cast<std::size_t>(i)].reset();
    auto& effect = EffectImages1[static_cast<std::size_t>(i)];
    if (effect) effect->State[0] = effect->State[1] = effect->State[2] = effect->State[3] = 0;
    effect.reset();
    GunStates1[static_cast<std::size_t>(i)].reset();
  }
  RunBattlePort(ports.stopArtEffects);
  // Comes last so that the world music is chosen after the port above has settled the scene's
  // music.
  SwitchMusic(1);
}

void TGU_Fight::SwitchMusic(int mode) {
  BattlePorts& ports = BattlePortSet();
  if (mode == 2) {
    // The current music has to be noted before the battle piece starts, or mode 1 would later
    // bring back the battle music.
    WorldMusic = ports.currentMusic ? ports.currentMusic() : std::string();
    if (ports.playMusic) ports.playMusic(BattleMusicFor(BattleCtrl().BattleKind));
  } else if (mode == 1) {
    const std::int32_t map = ports.ownMapId ? ports.ownMapId() : 0;
    // Integer division groups maps by hundreds, so ids 9800 to 9899 play "sea" and others return
    // to the saved piece.
    if (ports.playMusic) ports.playMusic(map / 100 == kSeaMapGroup ? std::string_view("sea") : std::string_view(WorldMusic));
  }
}

std::uint8_t TGU_Fight::RandomByte(std::int32_t index, std::int32_t modulus) const {
  // The sum is made in 64 bits and the second modulo lifts negative remainders: index -3 with
  // cursor 1 gives -2, then 254.
  const auto k = static_cast<std::size_t>(((static_cast<std::int64_t>(index) + RandomCursor) % 256 + 256) % 256);
  // Reads row k, column k, so k = 2 takes entry 514. The cursor is only read here, so the same
  // index gives the same byte until the cursor or table changes.
  const std::uint8_t entry = BattleCtrl().RandomTable[k * 256 + k];
  if (modulus <= 0) throw RangeError("RandomByte: modulus " + std::to_string(modulus));
  return static_cast<std::uint8_t>(entry % modulus);
}

// Side 2 follows directly after side 1: with 3 and 2 fighters, side-2 slot 1 lands at index 4.
// These are copies, so later changes to Side1 or Side2 show up only after another merge; Side and
// SideIndex lead back to the original. Entries past the last copied fighter keep their old
// content.
void TGU_Fight::MergeSides() {
  std::size_t at = 0;
  for (std::uint8_t i = 0; i < Side1Count && i < kSideSlots; ++i, ++at) {
    AllFighters[at] = Side1[i];
    AllFighters[at].Side = 1;
    AllFighters[at].SideIndex = i;
  }
  for (std::uint8_t j = 0; j < Side2Count && j < kSideSlots; ++j, ++at) {
    AllFighters[at] = Side2[j];
    AllFighters[at].Side = 2;
    AllFighters[at].SideIndex = j;
  }
}

// --- the battle-state pointer ---

TGU_Fight* BattleState() { return BattleStateSlot().get(); }

void SetBattleState(std::unique_ptr<TGU_Fight> state) { BattleStateSlot() = std::move(state); }

// Moving out leaves the slot null, so BattleState reports no battle from here on and the caller
// owns the state.
std::unique_ptr<TGU_Fight> TakeBattleState() { return std::move(BattleStateSlot()); }

}  // namespace xv
