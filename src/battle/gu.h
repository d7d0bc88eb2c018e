// The battle-mode controller: one for the whole run. It switches the client between world mode
// and battle mode (EnterBattle makes the battle state, LeaveBattle frees it) and holds what
// outlives one battle: the battle's parameters, the random table, counters and pictures.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "battle/grid_geometry.h"
#include "battle/gu_fight.h"

namespace xv {

class TGU : public TGUGridGeometry {
 public:
  static constexpr std::uint64_t kLowMemoryBytes = 4000000;

  TGU();

  // The two limit records of the battle file's entry in "rol\Lim.mrg" into the battle state; a
  // missing entry (or no battle state) keeps them.
  void LoadBattleLimits(std::string_view battleFilePath);
  // True when too little memory is free for a battle; with report 1 the message window says so.
  // Always false during a battle.
  bool MemoryNotEnough(std::uint8_t report);
  void CloseWindowsForBattle();
  // World mode to battle mode; the caller stored BattleSerial and BattleKind first.
  void EnterBattle();
  void ResetEventCounters();
  // Battle mode to world mode; reached only through the scene controller's CloseBattle.
  void LeaveBattle();

  // The battle generator: uniform 0..n-1 (0 for n below 1). Every battle draw that need not
  // agree between clients goes through it, in a fixed order.
  std::int32_t Random(std::int32_t n);
  void SetRandomSource(std::function<std::int32_t(std::int32_t n)> source);

  // The entry name of a battle file path: between its last "\" and its last ".".
  static std::string LimitEntryName(std::string_view battleFilePath);

  // --- battle parameters ---
  std::uint16_t BattleSerial = 0;
  std::uint8_t RequestOption1 = 0;
  std::uint8_t BattleKind = 0;
  std::uint8_t RequestOption2 = 0, RequestOption3 = 0;
  std::uint8_t RequestMode = 0, RequestSubMode = 0;
  std::int32_t BattleId = 0;
  std::uint32_t RequestArg = 0;

  std::array<std::int32_t, 132> AnimCounters{};
  std::array<std::int32_t, 8> SceneEffectIndex{};  // entries 1..7
  std::array<LimitRecord, 2> LimitRecords{};
  std::string BaseFolder;
  std::array<std::uint8_t, 256 * 256> RandomTable{};
  std::int32_t ScoreA = 0, ScoreB = 0;
  std::array<std::uint8_t, 6> SafeZone{};  // the last two: SafeZoneFlag, SafeZoneCount
  struct ShowLearnPointRecord {
    std::int32_t Target = 0;
    std::uint8_t Active = 0;
    std::uint32_t StartMs = 0;
    std::string Text;
  } ShowLearnPoint;
  std::uint8_t LearnPointStep = 0;
  std::uint8_t FogShown = 0;
  std::uint8_t EscortedCount = 0;
  std::uint8_t VillagersKilled = 0;
  std::uint16_t KillCount = 0;
  std::array<std::int32_t, 4> EventScore{};  // entries 1..3
  std::uint8_t TalkActive = 0;
  std::uint8_t StartReceived = 0;
  std::uint8_t FightersReceived = 0;
  std::uint8_t FirstStepPending = 0;
  std::int32_t TorchCount = 0;
  Human SelfCopy{};
  std::array<std::int32_t, 7> MessageValues{};  // entries 1..6
  std::uint8_t ActivitySwitch = 0;
  // Set when the battle state could not be made; entering stopped in world mode.
  std::uint8_t CreateFailed = 0;

 private:
  std::function<std::int32_t(std::int32_t n)> random_;
};

// The one controller, made by the main window's creation hook.
TGU& BattleCtrl();
TGU& CreateBattleCtrl();
// A fresh controller and no battle state (tests).
void ResetBattleCtrl();

}  // namespace xv
