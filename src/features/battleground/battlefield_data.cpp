#include "features/battleground/battlefield_data.h"

#include "core/errors.h"

namespace xv {
namespace {

// The tables live for the whole run, as the mode keeps them between battles.
std::array<HeroRecord, kHeroCount>& HeroTableStore() {
  static std::array<HeroRecord, kHeroCount> table{};
  return table;
}

std::array<BattlefieldPlayer, kBattlefieldPlayerCount>& BattlefieldPlayerStore() {
  static std::array<BattlefieldPlayer, kBattlefieldPlayerCount> players{};
  return players;
}

std::size_t BattlefieldIndex(int n, int last, const char* what) {
  if (n < 1 || n > last) throw RangeError(what);
  return static_cast<std::size_t>(n - 1);
}

}  // namespace

HeroRecord& HeroEntry(int hero) { return HeroTableStore()[BattlefieldIndex(hero, kHeroCount, "hero outside 1..51")]; }

const SkillLevelEntry& HeroSkillLevel(int hero, int skill, int level) {
  const HeroRecord& h = HeroEntry(hero);
  return h.Skills[BattlefieldIndex(skill, kHeroSkills, "hero skill outside 1..4")]
                 [BattlefieldIndex(level, kHeroSkillLevels, "hero skill level outside 1..5")];
}

BattlefieldPlayer& BattlefieldPlayerRecord(int record) {
  return BattlefieldPlayerStore()[BattlefieldIndex(record, kBattlefieldPlayerCount, "battleground record outside 1..14")];
}

int FindBattlefieldPlayer(std::int32_t id) {
  if (id == 0) return 0;
  const auto& players = BattlefieldPlayerStore();
  for (std::size_t i = 0; i < players.size(); ++i)
    if (players[i].PlayerId == id) return static_cast<int>(i) + 1;
  return 0;
}

void ClearBattlefieldPlayers() { BattlefieldPlayerStore() = {}; }

void ResetBattlefieldData() {
  HeroTableStore() = {};
  ClearBattlefieldPlayers();
}

}  // namespace xv
