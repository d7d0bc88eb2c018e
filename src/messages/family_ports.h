// What the message families reach in windows and subsystems that sit above them or are not
// built yet: the layers above fill these ports at start-up; a port left empty does nothing (or
// answers "no"). Tests fill them with recording fakes.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "core/byte_string.h"

namespace xv {

class TNetCommon_Read;

// What the activity messages change in the running battle (its fighter records and a few values
// of the own fighter), until the battle state holds them itself.
struct BattleFighterView {
  bool InUse = false;
  std::int32_t Number = 0;
  std::int32_t CharacterId = 0;
  Bytes Name;
  // The sect-skill timer: start (frame clock), duration in seconds, running.
  std::uint32_t SkillTimerStart = 0;
  std::uint8_t SkillTimerSeconds = 0;
  bool SkillTimerRunning = false;
  std::uint8_t Mark = 0;
  std::int32_t MarkValue = 0;
  std::uint8_t SpecialState = 0;
};

struct BattleActivityView {
  std::vector<BattleFighterView> Side1;
  int FighterLimit = 0;
  int Side1Count = 0;
  std::uint8_t OwnGauge = 0;
  std::uint8_t OwnAutoGather = 0;
  std::int32_t OwnStep = 0;
  std::uint8_t Sleep = 0;
};

using FamilyAnswer = std::function<void(bool ok, std::int32_t tag)>;

struct FamilyPorts {
  // --- shared question windows ---
  // The yes/no window asks with the tag; `placeAt` moves it first (left, top) when not negative.
  std::function<void(std::string_view text, std::int32_t tag, int left, int top, FamilyAnswer answer)> askYesNo;
  // The countdown window, its Cancel button at `cancelLeft` (negative: where it stands); it
  // refuses by itself after `seconds`.
  std::function<void(std::int32_t tag, std::string_view text, int seconds, int cancelLeft, FamilyAnswer answer)> askTimed;
  // The countdown window shows its remaining seconds (until they run out).
  std::function<void()> showTimedCountdown;
  // The larger question window with the free-PK warning; any answer but yes ends the program.
  std::function<void()> showPkWarning;
  // The frame clock in milliseconds.
  std::function<std::uint32_t()> nowMs;
  // The one random source of the families (0 .. bound-1).
  std::function<int(int bound)> random;

  // --- the command menu ---
  std::function<void()> showPointExchangeList;
  // Cancels what the window manager holds pending, as a right press at 0, 0 would.
  std::function<void()> cancelPending;
  // Ends the command cursor mode when it is on.
  std::function<void()> endCommandCursorMode;

  // --- the self-made arts ---
  // The self-practice window: whether it exists; made (when missing), listed and its practice
  // taken up again with the remembered replenish flag.
  std::function<bool()> selfPracticeWindowExists;
  std::function<void(std::uint8_t replenish)> resumeSelfPractice;
  // The organisation hall keeper's talk window exists.
  std::function<bool()> hallTalkOpen;
  // The builder of self-made arts made in a mode with its argument, registered and shown.
  std::function<void(std::uint8_t mode, std::int32_t argument)> openSelfMadeArtBuilder;

  // --- what an interruption of the player's activities ends (each does nothing when absent) ---
  // The own man lowered from his raised pose (motion state 5), his display flag back to 1.
  std::function<void()> lowerRaisedOwnMan;
  std::function<void()> closeSelfPractice;
  // The advanced life skills' automatic work loop, when its state is 0 or 2.
  std::function<void()> stopLifeSkillLoop;
  // The cursor's mini-game action dropped (kind 0, no target, nothing armed); true when it
  // held one.
  std::function<bool()> dropCursorMiniGame;
  // The alchemy furnace closed (the cursor back to kind 0); true when it was open.
  std::function<bool()> closeFurnace;
  std::function<void()> closeStallWindows;
  std::function<void()> hideSocialWindows;
  // The auction window closed; true when it existed.
  std::function<bool()> closeAuction;

  // --- service list, mall, bank storage, escort and post ---
  std::function<bool()> serviceListShown;
  std::function<void()> closeServiceList;
  std::function<void()> openMall;
  // The refreshable storage's reward list and claim result read on from the reader's position.
  std::function<void(TNetCommon_Read& reader)> readRewardList;
  std::function<void(TNetCommon_Read& reader)> readClaimResult;
  std::function<bool()> escortHandleExists;
  std::function<void()> freeEscortHandle;
  std::function<void(std::int32_t state)> setEscortReceiveState;
  std::function<void()> freePostOfficeHandle;
  std::function<void(bool waiting)> setMailWaiting;
  std::function<bool()> talkWindowVisible;
  std::function<void()> hideTalkWindow;
  // The NPC shop, when open, may sell again.
  std::function<void()> shopSellReady;
  // The recipe window's automatic crafting stopped, when it runs.
  std::function<void()> stopAutoCrafting;
  // The assistant's automatic synthesis: running, stopped (its check box cleared), a success
  // counted and shown.
  std::function<bool()> assistantSynthesisRunning;
  std::function<void()> stopAssistantSynthesis;
  std::function<void()> countAssistantSuccess;

  // --- the scene, the own character and the running battle ---
  std::function<void()> finishSceneEffect;
  // The own man can walk to the man of the id (his path is open); an absent port answers yes.
  std::function<bool(std::int32_t manId)> canWalkToMan;
  // A study, shop or crafting window is open.
  std::function<bool()> busyWindowOpen;
  std::function<bool()> sceneEffectRunning;
  // The own character goes on with the next tool of its automatic work (mode 1).
  std::function<void(int mode)> continueAutoWork;
  // The running battle; none outside a battle.
  std::function<BattleActivityView*()> battle;
  // The running battle takes what a handler changed in its view (the sleep display).
  std::function<void(const BattleActivityView& view)> battleChanged;
  std::function<void()> setBattleSpecialItemFlag;
  std::function<void(std::uint8_t kind, std::uint32_t seconds)> startBattleCountdown;
  // The name of a martial art at level 0; empty when unknown.
  std::function<Bytes(std::int32_t artId)> skillName;
  // The timed question window's Cancel pressed (a waiting question ends, its answer refused).
  std::function<void()> cancelTimedQuestion;
};

FamilyPorts& Ports();
void ResetFamilyPorts();
// The running battle through its port; none outside a battle.
BattleActivityView* RunningBattle();
// Hands the battle what a handler changed in the view RunningBattle gave.
void BattleViewChanged(const BattleActivityView& view);
// A port that is set runs; an empty one does nothing, or answers "no".
inline void CallPort(const std::function<void()>& port) {
  if (port) port();
}
inline bool PortSays(const std::function<bool()>& port) { return port && port(); }
std::uint32_t FamilyNowMs();

}  // namespace xv
