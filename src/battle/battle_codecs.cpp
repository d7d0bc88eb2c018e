/*
 * Packs numbers into little-endian byte strings and reads them back, and answers two small battle
 * questions: whether a status is set in a mask and whether an item may be picked up. Short input
 * gives 0 for the numbers but an error for a flag. Permission to pick up needs a running battle,
 * and debug lines need the local option.
 */
#include "battle/battle_codecs.h"

#include <array>
#include <ctime>

#include "battle/battle_ports.h"
#include "battle/gu_fight.h"
#include "core/errors.h"
#include "core/xv_log.h"

namespace xv {
namespace {

constexpr std::uint8_t kPickUpBarredKind = 14;
constexpr std::int32_t kPickUpBarredArg = 1739700;
constexpr std::uint16_t kPickUpBarringItem = 58994;

// Status number -> its bit in the mask (0: none).
constexpr std::array<std::uint32_t, 28> kStatusBits = {
    0,     16,   128,  512,   8,    1,    256,   4,     32,  2,  1024, 2048, 4096, 8192,
    32768, 0,    16384, 0,    0,    0,    0,     1,     2,   4,  8,    16,   32,   64};

}  // namespace

std::string BoolToByteStr(bool flag) { return std::string(1, flag ? '\x01' : '\x00'); }

std::string U16ToStr(std::uint16_t value) {
  // The low byte comes first: 300 is 0x012C and becomes 2C 01.
  return {static_cast<char>(value & 0xFF), static_cast<char>(value >> 8)};
}

std::string I32ToStr(std::int32_t value) {
  // The unsigned copy keeps the shifts free of sign bits; -2 becomes FE FF FF FF.
  const auto v = static_cast<std::uint32_t>(value);
  return {static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF), static_cast<char>((v >> 16) & 0xFF),
          static_cast<char>((v >> 24) & 0xFF)};
}

bool ByteStrToBool(std::string_view bytes) {
  if (bytes.empty()) throw RangeError("a flag read from an empty byte string");
  return static_cast<std::uint8_t>(bytes[0]) == 1;
}

std::uint16_t StrToU16(std::string_view bytes) {
  if (bytes.size() < 2) return 0;
  return static_cast<std::uint16_t>(static_cast<std::uint8_t>(bytes[0]) | (static_cast<std::uint8_t>(bytes[1]) << 8));
}

std::int32_t StrToI32(std::string_view bytes) {
  if (bytes.size() < 4) return 0;
  std::uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<std::uint8_t>(bytes[static_cast<std::size_t>(i)]);
  return static_cast<std::int32_t>(v);
}

bool StatusBitOfType(unsigned status, std::uint32_t mask) {
  if (status >= kStatusBits.size()) return false;
  // Some numbers share a bit, such as 5 and 21 with bit 1, so the mask cannot tell them apart.
  const std::uint32_t bit = kStatusBits[status];
  return bit != 0 && (mask & bit) != 0;
}

bool CanPickUpHere() {
  const TGU_Fight* state = BattleState();
  if (!state) return false;
  if (state->BattleKind == kPickUpBarredKind && state->BattleArg == kPickUpBarredArg) {
    const auto& count = BattlePortSet().ownItemCount;
    // Without the port the item count is unknown and the pick-up is allowed.
    if (count && count(kPickUpBarringItem) >= 1) return false;
  }
  return true;
}

void AppendDebugLog(std::string_view text) {
  const auto& option = BattlePortSet().battleDebugLogOption;
  if (!option || !option()) return;
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char stamp[16];
  std::strftime(stamp, sizeof stamp, "%H:%M:%S", &local);
  LogInfo(std::string(text) + " " + stamp);
}

}  // namespace xv
