/*
 * Holds the event flags and counters the server sends and answers questions about them.
 * HandleFlagMessage takes the case number from the front of the body and RunFlagCase applies it to
 * the flag state kept in the stage controller. Whatever is left of the body then goes to the
 * choice list, unless the case ended the message. The flag sets are byte arrays with flags
 * numbered from 1, which TestIn and SetIn read and write by the same bit layout.
 */
#include "messages/flag_sets.h"

#include <cstring>

#include "client/qe_frame.h"
#include "client/qe_stage.h"
#include "core/bit_field.h"
#include "core/errors.h"
#include "core/gbk_text.h"
#include "core/qe_util.h"
#include "messages/event_ports.h"
#include "messages/family_common.h"
#include "ui/game_clock.h"
#include "world/characters/role/qe_role.h"

namespace xv {
namespace {

constexpr std::uint8_t kTrueMartial = 45, kTinySet = 46, kTinyFlagOne = 47, kCounters = 48, kCounterOne = 49,
                       kTakenTwice = 50, kTinyClear = 51, kCardSet = 52, kCardFlagOne = 53, kRewardSet = 54,
                       kRewardFlagOne = 55, kClaimed = 56, kBlock = 57, kSlotPrize = 58, kUsed = 59, kClock = 60;

// Flag n lies in byte (n - 1) / 8 at bit n % 8, so within a byte the eighth flag takes bit 0: flag
// 1 is bit 1 of byte 0, flag 8 is bit 0 of byte 0, flag 10 is bit 2 of byte 1.
template <std::size_t N>
bool TestIn(const std::array<std::uint8_t, N>& set, std::uint16_t n) {
  // Number 0 must stop here, because n - 1 would wrap round to a huge index.
  if (n == 0) throw RangeError("flag number 0");
  if (n > N * 8) return false;
  return (set[(n - 1u) / 8] & FlagBitMask(true, n % 8)) != 0;
}

template <std::size_t N>
void SetIn(std::array<std::uint8_t, N>& set, std::uint16_t n, std::uint8_t value) {
  if (n == 0) throw RangeError("flag number 0");
  // Numbers past the end of the set are ignored, matching TestIn, which answers false for them.
  if (n > N * 8) return;
  std::uint8_t& byte = set[(n - 1u) / 8];
  // For flag 10, setting ORs byte 1 with 0x04 and clearing ANDs it with 0xFB, so the other seven
  // flags keep their state.
  byte = value != 0 ? byte | FlagBitMask(true, n % 8) : byte & FlagBitMask(false, n % 8);
}

// A little-endian field of n bytes from the front; a body too short ends the message.
std::uint32_t TakeField(Bytes& body, int n) {
  // Four bytes is the most a field can have, so n must be 1 to 4.
  std::uint8_t raw[4] = {};
  TakeCommandBytes(body, raw, n);
  std::uint32_t value = 0;
  // Starts from the last byte, the highest one: 2C 01 becomes 0x01, then 0x012C, which is 300.
  for (int i = n - 1; i >= 0; --i) value = (value << 8) | raw[i];
  return value;
}

// Replaces the whole array; the block's length in the body is the array's own size, with no count
// in front.
template <std::size_t N>
void TakeBlock(Bytes& body, std::array<std::uint8_t, N>& block) {
  TakeCommandBytes(body, block.data(), static_cast<int>(N));
}

// Returns false when the case ends the message before the choice list.
bool RunFlagCase(Tqe_StageCtrl& ctrl, std::uint8_t s, Bytes& body) {
  EventFlagState& flags = ctrl.Families.Flags;
  // Other case numbers change no flags and leave the body whole, so the choice list still finds
  // the number at its front; for 45..60 it is removed below.
  if (s < kTrueMartial || s > kClock) return true;
  body.erase(0, 1);
  switch (s) {
    case kTrueMartial: {
      const auto k = static_cast<std::uint8_t>(TakeField(body, 1));
      const auto value = static_cast<std::uint16_t>(TakeField(body, 2));
      if (k >= 1 && k <= 7)
        if (Tqe_Role* role = Role()) role->Events.TrueMartial[k - 1u] = value;
      // Numbers 1 to 6 store their value and end the message; 7 stores its value and lets the rest
      // of the body go on to the choice list.
      return k >= 7;
    }
    case kTinySet:
      TakeBlock(body, flags.Tiny);
      return true;
    case kTinyFlagOne: {
      // The number is taken in a statement of its own, since the order in which a call's arguments
      // are evaluated is not fixed and two reads in one call could swap the fields.
      const auto n = static_cast<std::uint16_t>(TakeField(body, 2));
      SetTinyFlag(ctrl, n, static_cast<std::uint8_t>(TakeField(body, 1)));
      return true;
    }
    case kCounters:
      TakeBlock(body, flags.KindCounters);
      return true;
    case kCounterOne: {
      const auto k = static_cast<std::uint8_t>(TakeField(body, 1));
      const auto kind = static_cast<std::uint8_t>(TakeField(body, 1));
      const auto count = static_cast<std::uint16_t>(TakeField(body, 2));
      // Entry numbers start at 1; one outside the table changes nothing and ends the message
      // before the choice list.
      if (k < 1 || k > EventFlagState::kKindCounters) return false;
      // An entry is three bytes: the kind, then the count with its low byte first. A count of 300
      // is stored as 2C 01, and FindKindCounter joins it back to 300.
      std::uint8_t* entry = &flags.KindCounters[3u * (k - 1u)];
      entry[0] = kind;
      entry[1] = static_cast<std::uint8_t>(count & 0xFF);
      entry[2] = static_cast<std::uint8_t>(count >> 8);
      return true;
    }
    case kTakenTwice:
      if (TakeField(body, 1) == 1) Notice("你已经拿过了!!"_gbk);
      return true;
    case kTinyClear:
      // Bits 1..32 of the five bytes taken as one bit string: flags 8 and 33..39 stay.
      for (std::uint32_t bit = 1; bit <= 32; ++bit) WriteBits(flags.Tiny, 1, bit, 0);
      return true;
    case kCardSet:
      TakeBlock(body, flags.Card);
      return true;
    case kCardFlagOne:
      // This case can set a flag but not clear one; clearing comes with a whole new block. Flag
      // number 0 throws from SetIn.
      SetFlag(ctrl, static_cast<std::uint16_t>(TakeField(body, 2)), 1);
      return true;
    case kRewardSet:
      TakeBlock(body, flags.Reward);
      return true;
    case kRewardFlagOne:
      SetSmallFlag(ctrl, static_cast<std::uint16_t>(TakeField(body, 2)), 1);
      return true;
    case kClaimed:
      if (TakeField(body, 1) == 0) Notice("领取成功"_gbk);
      return true;
    case kBlock:
      TakeBlock(body, flags.Block);
      return true;
    case kSlotPrize: {
      const auto itemId = static_cast<std::uint16_t>(TakeField(body, 2));
      if (EventPortSet().spinToPrize) EventPortSet().spinToPrize(itemId);
      return true;
    }
    case kUsed:
      if (TakeField(body, 1) == 0) Notice("使用成功"_gbk);
      return true;
    case kClock: {
      double dateTime = 0;
      // The eight bytes are copied as they are into the double, then paired with the current frame
      // clock as the moment they were received.
      TakeCommandBytes(body, &dateTime, sizeof dateTime);
      ServerClock.Set(dateTime, FrameClock);
      return true;
    }
    default:
      return true;
  }
}

}  // namespace

std::uint8_t FlagBitMask(bool set, int bit) {
  // Outside 0..7 the result is 0 for both uses, and ANDing with that would clear a whole byte;
  // TestIn and SetIn keep within range by passing n % 8.
  if (bit < 0 || bit > 7) return 0;
  const auto mask = static_cast<std::uint8_t>(1u << bit);
  return set ? mask : static_cast<std::uint8_t>(~mask);
}

bool TestTinyFlag(const Tqe_StageCtrl& ctrl, std::uint16_t n) { return TestIn(ctrl.Families.Flags.Tiny, n); }
void SetTinyFlag(Tqe_StageCtrl& ctrl, std::uint16_t n, std::uint8_t value) { SetIn(ctrl.Families.Flags.Tiny, n, value); }
bool TestFlag(const Tqe_StageCtrl& ctrl, std::uint16_t n) { return TestIn(ctrl.Families.Flags.Card, n); }
void SetFlag(Tqe_StageCtrl& ctrl, std::uint16_t n, std::uint8_t value) { SetIn(ctrl.Families.Flags.Card, n, value); }
bool TestSmallFlag(const Tqe_StageCtrl& ctrl, std::uint16_t n) { return TestIn(ctrl.Families.Flags.Reward, n); }
void SetSmallFlag(Tqe_StageCtrl& ctrl, std::uint16_t n, std::uint8_t value) {
  SetIn(ctrl.Families.Flags.Reward, n, value);
}

KindCounter FindKindCounter(const Tqe_StageCtrl& ctrl, std::uint8_t kind) {
  const auto& counters = ctrl.Families.Flags.KindCounters;
  // Steps from entry to entry, three bytes at a time, and the first entry of the kind wins if
  // several carry it.
  for (std::size_t i = 0; i < counters.size(); i += 3)
    if (counters[i] == kind)
      return {counters[i], static_cast<std::uint16_t>(counters[i + 1] | (counters[i + 2] << 8))};
  return {};
}

void HandleFlagMessage(Tqe_StageCtrl& ctrl, std::string_view view) {
  // A copy is needed because the reads remove bytes from the front, and what remains is what the
  // choice list gets.
  Bytes body(view);
  // An empty body counts as case 0, which RunFlagCase passes through, so the choice list is still
  // opened with an empty body.
  const std::uint8_t s = body.empty() ? 0 : static_cast<std::uint8_t>(body[0]);
  if (!RunFlagCase(ctrl, s, body)) return;
  if (EventPortSet().openChoiceList) EventPortSet().openChoiceList(0, s, body);
}

void RegisterFlagSubCodes(SubCodeRouter& router) { router.Register(kEventFlagSubCode, HandleFlagMessage); }

}  // namespace xv
