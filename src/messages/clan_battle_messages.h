// Message 50's clan battle sub-codes (31..41, 46): the match list, the camp window's members,
// battlefield and countdown, the own kill list and spoils money, and what the player is told.
// The windows live in the event windows' feature and are reached through ClanBattlePortSet().
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>

#include "core/byte_string.h"

namespace xv {

class SubCodeRouter;

inline constexpr std::size_t kFamousMatches = 10;
inline constexpr std::size_t kFamousCamps = 3;
inline constexpr std::size_t kFamousCampSlots = 8;
inline constexpr std::size_t kFamousNameBytes = 30;
inline constexpr std::uint16_t kForestField = 1750;
inline constexpr std::uint16_t kIceField = 1751;

// One match of the match choice window; an empty name means no opener is known.
struct FamousMatch {
  std::int32_t OpenerId = 0;
  Bytes OpenerName;
  std::uint8_t Members = 0;
  std::uint8_t Started = 0;
};
using FamousMatchTable = std::array<FamousMatch, kFamousMatches>;

// Sub-code 31's records (match, opener, three camp counts, started flag) over a cleared table.
// A negative opener or counts that do not fit a byte end the message (RangeError); matches
// outside 1..10 are skipped.
FamousMatchTable ReadFamousMatches(std::string_view records);

struct FamousMember {
  std::int32_t Id = 0;  // 0 = free
  Bytes Name;
};

// What the camp window shows of its match; the window keeps one.
struct FamousCampTable {
  std::int32_t OpenerId = 0;  // 0 in a joiner's window
  std::uint8_t Match = 0;
  std::uint8_t Field = 1;  // 1 the forest, 2 the ice field
  std::int32_t Countdown = 0;
  std::uint32_t CountdownTick = 0;
  std::array<std::array<FamousMember, kFamousCampSlots>, kFamousCamps> Camps{};

  // The first free slot of camp 1..3 takes the member (name when on the map); false when full.
  bool Seat(std::uint8_t camp, std::int32_t id);
  bool CampHasMembers(std::uint8_t camp) const;
};

// The name of a character on the current map, cut to 30 bytes; empty for one not there.
Bytes NameOnMap(std::int32_t id);

// Takes the hot-key references of every item off the 50 pages (one each).
void ClearHotKeyItems();

void RegisterClanBattleSubCodes(SubCodeRouter& router);

// The clan battle's windows; an unset hook counts as a window that does not exist.
struct ClanBattlePorts {
  // Trov_SelFamousFight_Num: whether it exists; made, registered and filled.
  std::function<bool()> matchChoiceExists;
  std::function<void(const FamousMatchTable& matches)> openMatchChoice;
  // Trov_FamousFight: its table (null while none); made and registered, returning its table.
  std::function<FamousCampTable*()> campWindow;
  std::function<FamousCampTable*()> createCampWindow;
  // ShowModal; the own character took `camp` (the other camps' and the join button hidden);
  // Leave (which tells the server and closes).
  std::function<void()> showCampWindow;
  std::function<void(std::uint8_t camp)> ownCampTaken;
  std::function<void()> leaveCampWindow;
};
ClanBattlePorts& ClanBattlePortSet();

}  // namespace xv
