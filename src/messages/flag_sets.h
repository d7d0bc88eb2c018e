// The stage controller's flag sets, kind counters and server clock, filled by the event
// message's sub-code 151 and read by the card, daily-gift and choice-list windows. Flags are
// numbered from 1 in all three sets: flag n lives in byte (n - 1) div 8 at bit n mod 8, so flag 8
// is bit 0 of byte 0 (the numbering the server's whole-set bytes use).
#pragma once

#include <cstdint>
#include <string_view>

namespace xv {

class SubCodeRouter;
class Tqe_StageCtrl;

inline constexpr std::uint8_t kEventFlagSubCode = 151;

// Flag 0 raises RangeError; numbers above a set's limit test false and set nothing.
bool TestTinyFlag(const Tqe_StageCtrl& ctrl, std::uint16_t n);
void SetTinyFlag(Tqe_StageCtrl& ctrl, std::uint16_t n, std::uint8_t value);
bool TestFlag(const Tqe_StageCtrl& ctrl, std::uint16_t n);
void SetFlag(Tqe_StageCtrl& ctrl, std::uint16_t n, std::uint8_t value);
bool TestSmallFlag(const Tqe_StageCtrl& ctrl, std::uint16_t n);
void SetSmallFlag(Tqe_StageCtrl& ctrl, std::uint16_t n, std::uint8_t value);
// With `set` the byte with only `bit` set, else the byte with all bits but that one; 0 for a
// bit outside 0..7.
std::uint8_t FlagBitMask(bool set, int bit);

struct KindCounter {
  std::uint8_t Kind = 0;
  std::uint16_t Count = 0;
};
// A copy of the first of the five counters (in order) of that kind; kind 0 and count 0 when none.
KindCounter FindKindCounter(const Tqe_StageCtrl& ctrl, std::uint8_t kind);

// Sub-code 151 (body after it: a second sub-code, its fields, then the choice list's rest).
void HandleFlagMessage(Tqe_StageCtrl& ctrl, std::string_view body);
void RegisterFlagSubCodes(SubCodeRouter& router);

}  // namespace xv
