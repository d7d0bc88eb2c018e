#include "world/characters/world_population.h"

#include <algorithm>
#include <memory>

#include "core/errors.h"
#include "core/qe_util.h"
#include "core/single_instance.h"
#include "world/characters/scene_link.h"

namespace xv {

void Tqe_NPCManager::OnEighthChanged() { ShownStep = TheSceneLink().DoubleHourStep(); }

#define XV_WORLD_TABLE(Type, Name)                                      \
  Type* Name() { return GlobalInstance<Type>::Get(); }                 \
  void Create##Name() { GlobalInstance<Type>::Create(); }              \
  void Destroy##Name() { GlobalInstance<Type>::Destroy(); }

XV_WORLD_TABLE(Tqe_FactionManager, FactionManager)
XV_WORLD_TABLE(Tqe_OrgManager, OrgManager)
XV_WORLD_TABLE(Tqe_PartyManager, PartyManager)
XV_WORLD_TABLE(TOds_KidManager, KidManager)
XV_WORLD_TABLE(TOds_ChildManager, ChildManager)
XV_WORLD_TABLE(Tqe_NPCManager, NpcManager)
XV_WORLD_TABLE(Tqe_HunterManager, HunterManager)
XV_WORLD_TABLE(Tqe_GroupManager, GroupManager)
XV_WORLD_TABLE(Tqe_GdItemManager, GroundItems)
XV_WORLD_TABLE(Tqe_BodyManager, Bodies)
XV_WORLD_TABLE(Tny_AirLightManager, SkyLanterns)

#undef XV_WORLD_TABLE

}  // namespace xv

namespace xv {
namespace {

constexpr std::size_t kPopulationFactionNameRoom = 8;

// The first free slot, else a new one at Top (the rule of every table here); -1 when full.
template <typename T>
int AddWithId(SlotTable<T>& table, std::uint16_t id) {
  const int slot = table.FirstFree();
  if (slot < 0) return -1;
  table.Put(slot, std::make_unique<T>()).Id = id;
  return slot;
}

}  // namespace

int Tqe_Faction::GradeOfMember(std::int32_t playerId) const {
  for (std::size_t rank = 0; rank < Seats.size(); ++rank)
    for (const std::int32_t holder : Seats[rank])
      if (holder != 0 && holder == playerId) return static_cast<int>(rank) + 1;
  return -1;
}

int Tqe_FactionManager::FlaggedSectIndex(std::uint16_t sectId) {
  for (std::size_t i = 0; i < kFlaggedSects.size(); ++i)
    if (kFlaggedSects[i] == sectId) return static_cast<int>(i);
  return -1;
}

int Tqe_FactionManager::IndexOfId(std::uint16_t id) const {
  return factions_.FindFirst([id](const Tqe_Faction& f) { return f.Id == id; });
}

int Tqe_FactionManager::AddFaction(std::uint16_t id) { return AddWithId(factions_, id); }

void Tqe_FactionManager::ReadFactionRecords(std::string_view records) {
  for (; records.size() >= Tqe_Faction::kRecordSize; records.remove_prefix(Tqe_Faction::kRecordSize)) {
    const std::string_view r = records.substr(0, Tqe_Faction::kRecordSize);
    const std::uint16_t id = WordAt(r, 5);
    int slot = IndexOfId(id);
    if (slot < 0) slot = AddFaction(id);
    Tqe_Faction* f = FactionAt(slot);
    if (!f) continue;
    f->HeadId = DWordOf(r);
    f->Name = Bytes(r.substr(7, std::min<std::size_t>(ByteAt0(r, 6), kPopulationFactionNameRoom)));
    for (std::size_t k = 0; k < 8; ++k) f->Seats[k / 2][k % 2] = DWordOf(r.substr(15 + 4 * k));
  }
}

void Tqe_Org::ReadFromServer(Bytes& text) {
  constexpr std::size_t kSeatBytes = 4 * kSeats;
  if (text.size() < kSeatBytes + 1 || text.size() < kSeatBytes + 1 + ByteAt0(text, kSeatBytes))
    throw RangeError("guild record cut short");
  const std::string_view t = text;
  for (std::size_t k = 0; k < Members.size(); ++k) Members[k] = DWordOf(t.substr(4 * k));
  const std::size_t n = ByteAt0(t, kSeatBytes);
  Name = Bytes(t.substr(kSeatBytes + 1, std::min(n, kNameRoom)));
  text.erase(0, kSeatBytes + 1 + n);
}

int Tqe_OrgManager::IndexOfId(std::uint16_t id) const {
  return orgs_.FindFirst([id](const Tqe_Org& o) { return o.Id == id; });
}

int Tqe_OrgManager::AddOrg(std::uint16_t id) { return AddWithId(orgs_, id); }

void Tqe_OrgManager::RemoveOrg(std::uint16_t id) { orgs_.Free(IndexOfId(id)); }

}  // namespace xv
