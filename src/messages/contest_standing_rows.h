// Message 169's contest rows: the organisations' contest for the first guild's title (149, 215),
// the champion contest's teams and prizes (170..172, 175, 176) and the own standing values (150,
// 192, 204, 214).
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/byte_string.h"

namespace xv {

class SubCodeRouter;

struct ChampionTeam {
  static constexpr std::size_t kMembers = 10, kPasswordRoom = 8, kMemberRoom = 16;
  static constexpr std::size_t kRecordSize = 1 + kPasswordRoom + kMembers * (1 + kMemberRoom);  // 179
  // The record opens with the team's password; only whether it has one is kept, so no other
  // team's secret stays in the client.
  bool HasPassword = false;
  std::array<Bytes, kMembers> Members;
};

struct ChampionPrize {
  static constexpr std::size_t kNameRoom = 20;
  std::uint16_t ItemId = 0;
  std::uint16_t Count = 0;
  Bytes Name;
};

inline constexpr std::size_t kChampionTeamCount = 20;
// The prize table has 600 entries, but the 600th record is already dropped.
inline constexpr std::size_t kChampionPrizeRoom = 599;

// Team n at index n - 1 (a team exists when its leader, member 1, has a name); prize n at index n - 1 (only the filled ones).
std::array<ChampionTeam, kChampionTeamCount>& ChampionTeams();
std::vector<ChampionPrize>& ChampionPrizes();

void RegisterContestSubCodes(SubCodeRouter& router);

}  // namespace xv
