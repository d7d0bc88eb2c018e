/*
 * Decodes two server messages and writes their values into the battle. Status records are read one
 * after another and sent by id to a side-1 or side-2 setter, which changes a slot only when a
 * fighter in use has that id. The picture switch goes to the battle controller instead.
 * RegisterFighterStateRows must run before either router can deliver these messages.
 */
#include "battle/fighter_state_rows.h"

#include <array>
#include <limits>

#include "battle/gu.h"
#include "battle/gu_fight.h"
#include "client/qe_comm.h"
#include "client/qe_stage.h"
#include "core/body_cursor.h"
#include "core/errors.h"
#include "messages/family_common.h"

namespace xv {
namespace {

constexpr std::uint8_t kFighterStatesSubCode = 20, kPictureSwitchSubCode = 91;
constexpr std::int32_t kSide2FirstId = 100000000, kSide2SlotSpan = 100000;
// The status kinds with a slot, and the marker character each slot draws.
constexpr std::array<std::uint8_t, 4> kStateKinds{1, 2, 3, 24};
// Runs parallel to kStateKinds: kind 24 sits at index 3 there, so it takes slot 3 and marker 59. A
// new kind needs an entry in both arrays.
constexpr std::array<std::uint8_t, 4> kStateMarkers{33, 34, 35, 59};
// A char array without a closing zero, so sizeof gives exactly the 3 bytes to send.
constexpr char kPictureQuery[] = {0x31, 0x09, 0x05};

std::int32_t NonNegative(BodyCursor& in) {
  const std::uint32_t v = in.DWord();
  if (v > static_cast<std::uint32_t>(std::numeric_limits<std::int32_t>::max()))
    throw RangeError("message 189/20: a negative fighter id or value");
  return static_cast<std::int32_t>(v);
}

void SetSide1State(TGU_Fight& fight, std::int32_t id, std::uint8_t kind, std::uint32_t value) {
  std::size_t slot = 0;
  while (slot < kStateKinds.size() && kStateKinds[slot] != kind) ++slot;
  // A kind outside the table is dropped before any fighter is looked up.
  if (slot == kStateKinds.size()) return;
  for (int k = 0; k < fight.Side1Count && k < kSideSlots; ++k) {
    Human& fighter = fight.Fighter1(k);
    if (fighter.InUse == 0 || fighter.Id != id) continue;
    fighter.StateSlots[slot] = {1, kind, kStateMarkers[slot], value, value};
    return;
  }
}

void SetSide2State(TGU_Fight& fight, std::int32_t id, std::uint8_t kind, std::uint32_t value) {
  // Id 100300007 leaves 300007 after the modulo, which gives slot 3. The slot can reach 999, hence
  // the check against kSideSlots.
  const std::int32_t slot = (id % kSide2FirstId) / kSide2SlotSpan;
  if (slot >= kSideSlots) return;
  Human& fighter = fight.Fighter2(slot);
  // The slot comes from part of the id, so the full id is compared before another fighter's state
  // could be overwritten.
  if (fighter.InUse == 0 || fighter.Id != id) return;
  Human::StateSlot& state = fighter.StateSlots[0];
  state.Marker = kStateMarkers[0];
  state.Kind = kind;
  state.Set = 0;
  state.Value = value;
}

}  // namespace

void SetFighterStatusValues(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  while (in.Remaining() > 0) {
    const std::uint8_t kind = in.Byte();
    const std::int32_t id = NonNegative(in);
    const auto value = static_cast<std::uint32_t>(NonNegative(in));
    TGU_Fight* fight = BattleState();
    // The record has already been read in full, so the cursor stands at the next one even when no
    // battle is running.
    if (fight == nullptr) continue;
    if (id < kSide2FirstId)
      SetSide1State(*fight, id, kind, value);
    else
      SetSide2State(*fight, id, kind, value);
  }
}

void HandlePictureSwitch(Tqe_StageCtrl& ctrl, std::string_view body) {
  const std::uint8_t value = BodyCursor(body).Byte();
  if (value <= 1) BattleCtrl().ActivitySwitch = value;
  if (value == 3) ctrl.Commute().QueueMessage(Bytes(kPictureQuery, sizeof kPictureQuery));
}

void RegisterFighterStateRows(SubCodeRouter& zone, SubCodeRouter& activity) {
  zone.Register(kFighterStatesSubCode, SetFighterStatusValues);
  activity.Register(kPictureSwitchSubCode, HandlePictureSwitch);
}

}  // namespace xv
