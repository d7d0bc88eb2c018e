// The frame of every received battle message: nothing without a battle state; the preamble;
// the code's handler under a guard that ends the message at its first fault and keeps what was
// applied before it.
#include "battle/battle_messages.h"

#include <array>
#include <exception>
#include <string>

#include "battle/battle_clock.h"
#include "battle/battle_codecs.h"
#include "battle/battle_entry.h"
#include "battle/battle_ports.h"
#include "battle/hall_siege_messages.h"
#include "core/byte_string.h"
#include "core/errors.h"
#include "core/xv_log.h"

namespace xv {
namespace {

// The two bounds fix both the table's size and its index offset: code 198 sits at index 0 and code
// 251 at index 53. A handler for a code outside them needs the bounds moved first.
constexpr int kFirstHandledCode = 198;
constexpr int kLastHandledCode = 251;


// Code - 198 -> handler; later handlers take their entries here.
constexpr std::array<BattleMessageHandler, kLastHandledCode - kFirstHandledCode + 1> kBattleMessageTable = [] {
  // The empty initialiser leaves a null handler for codes without a put, such as 199 to 209 and
  // 218. Because the table is built at compile time, a put outside the range does not compile.
  std::array<BattleMessageHandler, kLastHandledCode - kFirstHandledCode + 1> t{};
  auto put = [&t](int code, BattleMessageHandler h) { t[static_cast<std::size_t>(code - kFirstHandledCode)] = h; };
  put(198, battle_messages::SelfFullSpeed);
  put(210, battle_messages::FieldMarks);
  put(211, battle_messages::Side1Walk);
  put(212, battle_messages::Side2Walk);
  put(213, battle_messages::FighterSpeeds);
  put(214, battle_messages::CampChange);
  put(215, battle_messages::ActionStart);
  put(216, battle_messages::HitPoints);
  put(217, battle_messages::FighterValues);
  put(219, battle_messages::CharactersJoin);
  put(220, battle_messages::Roster);
  put(221, battle_messages::RosterUpdate);
  put(222, battle_messages::FighterAction);
  put(223, battle_messages::ReadyToAct);
  put(224, battle_messages::FighterScores);
  put(225, battle_messages::FighterStatus);
  put(227, battle_messages::FighterPlace);
  put(230, battle_messages::FighterLeave);
  put(231, battle_messages::FighterFacing);
  put(233, battle_messages::NpcJoin);
  put(234, battle_messages::FollowerJoin);
  put(235, battle_messages::NpcHandover);
  put(237, battle_messages::LagProbe);
  put(239, battle_messages::FighterState);
  put(244, battle_messages::CountdownStart);
  put(245, battle_messages::TallyTaken);
  put(246, battle_messages::UseRefused);
  put(247, battle_messages::FighterAiMode);
  put(248, battle_messages::FollowerUpdate);
  put(249, battle_messages::FleeResult);
  put(226, battle_messages::FormationChange);
  put(228, battle_messages::GroundItems);
  put(229, battle_messages::ComboArt);
  put(232, battle_messages::ItemPickedUp);
  put(236, battle_messages::FormationPlaced);
  put(238, battle_messages::FighterGear);
  put(240, battle_messages::FieldObjectsSetup);
  put(241, battle_messages::GuardObjectIndex);
  put(242, battle_messages::FieldObjectHp);
  put(243, battle_messages::FieldObjectFlags);
  put(250, battle_messages::StructureStates);
  put(251, battle_messages::StructureHp);
  return t;
}();

// A faulty server could send a fault per frame: the log takes a few per window, then one
// summary of how many were left out.
constexpr std::uint64_t kFaultWindowMs = 10000;
constexpr int kFaultsPerWindow = 8;

// The counters are shared by all codes. Of 20 faults in one window, 8 are logged and 12 counted;
// the summary of those 12 is written by the first fault after the window has run out, not by a
// timer.
void LogBattleMessageFault(std::uint8_t code, std::string_view body, std::string_view what) {
  static std::uint64_t windowStart = 0;
  static int inWindow = 0, skipped = 0;
  const std::uint64_t now = BattleNowMs();
  // A clock reading earlier than the window's start also opens a new window.
  if (now - windowStart >= kFaultWindowMs || now < windowStart) {
    if (skipped > 0) LogError("battle messages: " + std::to_string(skipped) + " more faulty messages not logged");
    windowStart = now;
    inWindow = 0;
    skipped = 0;
  }
  if (inWindow >= kFaultsPerWindow) {
    ++skipped;
    return;
  }
  ++inWindow;
  LogError("battle message " + std::to_string(code) + " ended early: " + std::string(what) + "; body " +
           HexDump(body, 64));
}

}  // namespace

std::uint8_t BattleBody::Byte(std::size_t p) const {
  // Position 0 is refused too, since p - 1 on an unsigned type would wrap to a huge index.
  if (p < 1 || p > bytes_.size())
    throw RangeError("byte " + std::to_string(p) + " past the end of a " + std::to_string(bytes_.size()) + "-byte body");
  return static_cast<std::uint8_t>(bytes_[p - 1]);
}

std::uint16_t BattleBody::WordAt(std::size_t p) const {
  // The test is on the field's last byte: in a 5-byte body, WordAt(4) reads bytes 4 and 5 while
  // WordAt(5) gives 0. No exception is raised, so the handler carries on with the zero.
  if (p < 1 || p + 1 > bytes_.size()) return 0;
  return StrToU16(bytes_.substr(p - 1, 2));
}

std::int32_t BattleBody::DWordAt(std::size_t p) const {
  if (p < 1 || p + 3 > bytes_.size()) return 0;
  return StrToI32(bytes_.substr(p - 1, 4));
}

// The remainder by kSide2IdBase drops the leading part of the id, so ids of different hundred
// millions can share a slot. A caller therefore has to compare the full id with the slot's
// occupant.
int Side2SlotOf(std::int32_t id) {
  const std::int64_t slot = (static_cast<std::int64_t>(id) % kSide2IdBase) / kIdSlotStep;
  return static_cast<int>(BattleIndex(slot, 0, kSideSlots - 1, "side-2 slot"));
}

// Side 2 is reached directly through the id's slot, and count only matters there by being above 0;
// side 1 is scanned. The returned pointer leads into the state's own arrays and must not outlive
// the state.
FoundFighter FindFighterById(TGU_Fight& state, std::int32_t id, int count) {
  if (count <= 0) return {};
  if (id >= kSide2IdBase) {
    const int j = Side2SlotOf(id);
    Human& h = state.Side2[static_cast<std::size_t>(j)];
    if (h.InUse && h.Id == id) return {2, j, &h};
    return {};
  }
  // A count larger than the array is cut down, so the scan stays inside Side1.
  const int last = std::min(count, static_cast<int>(kSideSlots));
  for (int i = 0; i < last; ++i) {
    Human& h = state.Side1[static_cast<std::size_t>(i)];
    if (h.InUse && h.Id == id) return {1, i, &h};
  }
  return {};
}

BattleMessageHandler BattleMessageHandlerFor(std::uint8_t code) {
  if (code < kFirstHandledCode || code > kLastHandledCode) return nullptr;
  return kBattleMessageTable[static_cast<std::size_t>(code - kFirstHandledCode)];
}

void RaiseEndRequests(TGU_Fight& state) {
  state.Side1Changed = 1;
  state.OutcomeCheck = 1;
  state.MarksDirty = 1;
}

void HandleBattleMessage(std::uint8_t code, std::string_view body) {
  TGU_Fight* state = BattleState();
  if (!state) return;
  // This is set even for a code without a handler, because the handler look-up comes later.
  state->MergePending = 1;
  // Both requests are cleared before the handler runs, so those it raises, for instance through
  // RaiseEndRequests, still stand when the message ends.
  state->MarksDirty = 0;
  state->OutcomeCheck = 0;
  const BattleMessageHandler handler = BattleMessageHandlerFor(code);
  if (!handler) return;
  try {
    handler(*state, BattleBody(body));
  } catch (const std::exception& e) {
    LogBattleMessageFault(code, body, e.what());
  }
  // Leaving frees the state: nothing here touches it afterwards.
  if (state->LeaveAfterMessage != 0) {
    // The request is cleared before the port call because the state may not be written afterwards.
    // The test also follows a handler that faulted, so a leave it had already asked for is still
    // carried out.
    state->LeaveAfterMessage = 0;
    RunBattlePort(BattlePortSet().leaveBattleToMap);
  }
}

}  // namespace xv
