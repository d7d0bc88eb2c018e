// The faction and guild tables' readers from arbitrary bytes: faction records, honour-title
// holders, guild records and the guild places' owners. Nothing is read past the body, a row
// keeps at most seven holders, and the nine places stay nine.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/errors.h"
#include "support/fuzz_target.h"
#include "world/characters/qe_player.h"
#include "world/characters/world_population.h"

XV_FUZZ_TARGET(fuzz_faction_bodies) {
  const std::string_view body(reinterpret_cast<const char*>(data), size);
  xv::CreatePlayerManager();
  xv::CreateFactionManager();
  xv::CreateOrgManager();
  xv::Tqe_FactionManager& factions = *xv::FactionManager();
  factions.LoadFactions(static_cast<int>(size / xv::Tqe_Faction::kRecordSize) + 1, body);
  factions.LoadTitleHolders(body);
  xv::Tqe_OrgManager& orgs = *xv::OrgManager();
  orgs.LoadZoneOwners(body);
  xv::Bytes text(body);
  xv::Tqe_Organization org;
  try {
    while (!text.empty()) org.LoadFromText(text);
  } catch (const xv::RangeError&) {
  }
  if (org.Name.size() > xv::Tqe_Organization::kNameRoom) std::abort();
  for (const auto& row : factions.TitleHolders)
    if (row.size() != xv::Tqe_FactionManager::kTitleRanks) std::abort();
  if (factions.Count() > xv::Tqe_FactionManager::kSlots) std::abort();
  xv::DestroyOrgManager();
  xv::DestroyFactionManager();
  xv::DestroyPlayerManager();
  return 0;
}
