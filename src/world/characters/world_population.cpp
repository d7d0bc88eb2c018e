/*
 * Makes and frees the world's population tables and holds the working code of two of them, the
 * sects and the guilds. Byte records are decoded into slot entries; later questions go from an id
 * to a slot index and from there to the entry, which is tested for null because the id may be
 * unknown. Honour titles are kept apart from the sect slots, in rows tied to fixed sect codes, so
 * loading one leaves the other alone. Sect changes also reach outward: a removal clears the
 * players' entries, and a load renews the faction names held by the characters.
 */
#include "world/characters/world_population.h"

#include <algorithm>
#include <memory>

#include "client/msg_sender.h"
#include "client/qe_stage.h"
#include "core/errors.h"
#include "core/gbk_text.h"
#include "core/net_common.h"
#include "core/text_tables_chat.h"
#include "resources/qe_cache_pic_db.h"
#include "world/characters/qe_man_manager.h"
#include "world/characters/qe_player.h"
#include "core/qe_util.h"
#include "core/single_instance.h"
#include "world/characters/scene_link.h"

namespace xv {

// Name is the accessor's name, not the type's, and has to match the header's declarations:
// (Tqe_GdItemManager, GroundItems) yields GroundItems(), CreateGroundItems() and
// DestroyGroundItems().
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

// The name field of a faction record is bytes 7 to 14, with the seats starting at 15. A larger
// length byte is cut to 8, or the name would take in seat bytes.
constexpr std::size_t kPopulationFactionNameRoom = 8;

// The first free slot, else a new one at Top (the rule of every table here); -1 when full.
template <typename T>
int AddWithId(SlotTable<T>& table, std::uint16_t id) {
  // Ids are not compared here, so a caller that wants one entry per id looks it up first. The new
  // entry has only its Id set; everything else keeps the defaults.
  const int slot = table.FirstFree();
  if (slot < 0) return -1;
  table.Put(slot, std::make_unique<T>()).Id = id;
  return slot;
}

}  // namespace

// Zero marks an empty seat, so player id 0 gets -1 instead of matching a vacant one. Ranks are
// searched upward: a holder in Seats[2][1] gets 3, and one with seats in two ranks gets the lower
// number.
int Tqe_Faction::GradeOfMember(std::int32_t playerId) const {
  for (std::size_t rank = 0; rank < Seats.size(); ++rank)
    for (const std::int32_t holder : Seats[rank])
      if (holder != 0 && holder == playerId) return static_cast<int>(rank) + 1;
  return -1;
}

// The result of AddFaction is used untested, which holds because the table starts empty and its
// 700 slots exceed the 42 fixed sects. Ids 1 to 9 and 38 to 42 start without a name.
Tqe_FactionManager::Tqe_FactionManager() : factions_(kSlots) {
  for (std::uint16_t id = 1; id <= kFixedSects; ++id) {
    Tqe_Faction& f = *FactionAt(AddFaction(id));
    if (id >= kFirstNamedSect && id <= kLastNamedSect) f.Name = Bytes(SectName(id));
  }
}

// The result also indexes SectFlags, so both arrays must keep the same order: sect 15 gives 3.
int Tqe_FactionManager::FlaggedSectIndex(std::uint16_t sectId) {
  for (std::size_t i = 0; i < kFlaggedSects.size(); ++i)
    if (kFlaggedSects[i] == sectId) return static_cast<int>(i);
  return -1;
}

// The row found here indexes TitleHolders; code 10, for example, has row 7.
int Tqe_FactionManager::TitleRowOf(std::uint16_t sectCode) {
  for (std::size_t i = 0; i < kTitleSects.size(); ++i)
    if (kTitleSects[i] == sectCode) return static_cast<int>(i);
  return -1;
}

int Tqe_FactionManager::IndexOfId(std::uint16_t id) const {
  return factions_.FindFirst([id](const Tqe_Faction& f) { return f.Id == id; });
}

int Tqe_FactionManager::AddFaction(std::uint16_t id) { return AddWithId(factions_, id); }

// Renewing writes just the name and the head, so the officer seats of a faction already held stay
// as they were.
void Tqe_FactionManager::SetFaction(std::int32_t headId, std::uint16_t id, std::string_view name) {
  // A faction the table holds is renewed: a second entry of the id would never be found.
  const int held = IndexOfId(id);
  Tqe_Faction* f = FactionAt(held >= 0 ? held : AddFaction(id));
  if (!f) return;
  f->Name = Bytes(name.substr(0, Tqe_Faction::kNameRoom));
  f->HeadId = headId;
}

// Zero means a known faction whose head is unset or was cleared by ClearHead; -1 means the id has
// no entry.
std::int32_t Tqe_FactionManager::HeadOf(std::uint16_t id) const {
  const Tqe_Faction* f = FactionAt(IndexOfId(id));
  return f ? f->HeadId : -1;
}

// The players are cleared of the id even when it has no slot here, since their entries may name a
// faction this table does not hold.
void Tqe_FactionManager::RemoveFaction(std::uint16_t id) {
  factions_.Free(IndexOfId(id));
  if (Tqe_PlayerManager* players = PlayerManager()) players->LeaveFaction(0, id);
}

// Record layout, counted from 0: head id in bytes 0 to 3, faction id in 4 and 5, name length in 6,
// name in 7 to 14, eight seat ids in 15 to 46. WordAt counts from 1, hence its 5 for byte 4.
void Tqe_FactionManager::LoadFactions(int count, std::string_view records) {
  for (int n = 0; n < count && records.size() >= Tqe_Faction::kRecordSize; ++n) {
    const std::string_view r = records.substr(0, Tqe_Faction::kRecordSize);
    // Cut off before the slot is sought, so that skipping a record on a full table moves on to the
    // next one.
    records.remove_prefix(Tqe_Faction::kRecordSize);
    const std::uint16_t id = WordAt(r, 5);
    // A faction the table holds is renewed: a second entry of the id would never be found.
    int slot = IndexOfId(id);
    if (slot < 0) slot = AddFaction(id);
    Tqe_Faction* f = FactionAt(slot);
    if (!f) continue;
    f->HeadId = DWordOf(r);
    f->Name = Bytes(r.substr(7, std::min<std::size_t>(ByteAt0(r, 6), kPopulationFactionNameRoom)));
    // Two seats a rank, in order: k = 5 reads the id at byte 35 into Seats[2][1], the second seat
    // of rank 3.
    for (std::size_t k = 0; k < 8; ++k) f->Seats[k / 2][k % 2] = DWordOf(r.substr(15 + 4 * k));
  }
  if (const Tqe_ManManager* men = ManManager()) men->RefreshFactionNames();
}

bool Tqe_FactionManager::IsFactionHead(std::uint16_t factionId, std::int32_t manId) const {
  const Tqe_Faction* f = FactionAt(IndexOfId(factionId));
  return f && f->HeadId == manId;
}

bool Tqe_FactionManager::IsFactionOfficer(std::uint16_t factionId, std::int32_t manId, int rank) const {
  const Tqe_Faction* f = FactionAt(IndexOfId(factionId));
  // The rank becomes an array index below, so it is bounded first. It must match exactly: a holder
  // of rank 1 is not an officer of rank 2.
  if (!f || rank < 1 || rank > 4) return false;
  const auto& seats = f->Seats[static_cast<std::size_t>(rank - 1)];
  return seats[0] == manId || seats[1] == manId;
}

// The faction comes from the man's entry in the player table; without an entry, id 0 is looked up,
// which the constructor does not create. Seat 6 becomes index [2][1], rank 3's second seat.
void Tqe_FactionManager::SetSeat(int seat, std::int32_t manId) {
  if (seat < 1 || seat > 8) return;
  const Tqe_PlayerManager* players = PlayerManager();
  const Tqe_Player* p = players ? players->PlayerAt(players->IndexOfId(manId)) : nullptr;
  if (Tqe_Faction* f = FactionAt(IndexOfId(p ? p->FactionId : 0)))
    f->Seats[static_cast<std::size_t>((seat - 1) / 2)][static_cast<std::size_t>((seat - 1) % 2)] = manId;
}

void Tqe_FactionManager::ClearHead(std::uint16_t id) {
  if (Tqe_Faction* f = FactionAt(IndexOfId(id))) f->HeadId = 0;
}

// Codes and counts are single bytes, ids 32 bits. Groups read before an early end stay stored, and
// a group of fewer than seven ids leaves the later columns of its row unchanged.
void Tqe_FactionManager::LoadTitleHolders(std::string_view body) {
  constexpr std::uint16_t kCrownCode = 100;
  TNetCommon_Read in;
  in.SetBuffer(body);
  const std::uint8_t groups = in.ReadByte();
  for (int g = 0; g < groups; ++g) {
    const std::uint8_t code = in.ReadByte();
    // Tested before the row lookup, so code 101 is read as the crown although kTitleSects also
    // lists it.
    if (code > kCrownCode) {
      const auto crown = static_cast<std::int32_t>(in.ReadDWord());
      if (Tqe_PlayerManager* players = PlayerManager()) players->SelfMadeMaster = crown;
      return;
    }
    const int row = TitleRowOf(code);
    if (row < 0) return;
    const std::uint8_t ids = in.ReadByte();
    for (int k = 0; k < ids; ++k) {
      // Read even when there is no column left for it, because the next group's code follows the
      // last id. Of nine ids, the last two are read and dropped.
      const auto holder = static_cast<std::int32_t>(in.ReadDWord());
      if (k < kTitleRanks) TitleHolders[static_cast<std::size_t>(row)][static_cast<std::size_t>(k)] = holder;
    }
  }
}

namespace {

using namespace xv::literals;

// Honour titles of a rank 1..7 by sect code. The core tables hold most sects' titles; those of
// 14 entries keep the second line (professions above 127) from entry 8 on. Sects 27 and 14 have
// no core table, and sect 13's three titles are ours.
constexpr std::array<std::string_view, 3> kFactionTitles27 = {"皇族"_gbk, "家臣"_gbk, "护卫"_gbk};
constexpr std::array<std::string_view, 3> kFactionTitles14 = {"剑圣"_gbk, "琴圣"_gbk, "棋圣"_gbk};
constexpr std::array<std::string_view, 3> kFactionTitles13 = {"传人"_gbk, "东院弟子"_gbk, "西院弟子"_gbk};

std::string_view FactionTitleText(std::uint16_t code, int rank, std::uint8_t profession) {
  constexpr std::uint8_t kSecondLineFrom = 128;
  if (rank < 1 || rank > 7) return {};
  const auto one = [rank](const TextTable<1, 7>& table) { return table[rank]; };
  // Tables count from 1. Rank 2 reads entry 2 for profession 127 and entry 9 for profession 128.
  const auto two = [rank, profession](const TextTable<1, 14>& table) {
    return table[profession >= kSecondLineFrom ? rank + 7 : rank];
  };
  // These lists hold three titles, so ranks 4 to 7 give an empty text.
  const auto own = [rank](const std::array<std::string_view, 3>& titles) {
    return rank <= 3 ? titles[static_cast<std::size_t>(rank - 1)] : std::string_view();
  };
  switch (code) {
    case 25: return one(SectTitles1);
    case 36: return two(SectTitles2);
    case 32: return two(SectTitles3);
    case 26: return one(SectTitles4);
    case 33: return two(SectTitles5);
    case 21: return one(SectTitles6);
    case 22: return one(SectTitles7);
    case 10: return one(SectTitles8);
    case 11: return one(SectTitles9);
    case 12: return one(SectTitles10);
    case 15: return one(SectTitles11);
    case 19: return two(SectTitles12);
    case 23: return one(SectTitles13);
    case 27: return own(kFactionTitles27);
    case 14: return own(kFactionTitles14);
    case 13: return own(kFactionTitles13);
    default: return {};
  }
}

}  // namespace

// Vacant columns hold 0, so id 0 is turned away first. Row order decides between several titles: a
// man in row 0, column 2 gets rank 3 of sect 25, whatever later rows say.
Bytes Tqe_FactionManager::TitleOf(std::int32_t manId, std::uint8_t profession) const {
  if (manId == 0) return {};
  // The server hides the titles of the ids it lists (event message 208).
  if (const Tqe_StageCtrl* stage = StageCtrl(); stage != nullptr && stage->Families.TitleHidden.Holds(manId)) return {};
  for (std::size_t row = 0; row < TitleHolders.size(); ++row)
    for (std::size_t k = 0; k < TitleHolders[row].size(); ++k)
      if (TitleHolders[row][k] != 0 && TitleHolders[row][k] == manId)
        return Bytes(FactionTitleText(kTitleSects[row], static_cast<int>(k) + 1, profession));
  return {};
}

// Looks at column 0 only and does not consult the hidden-title list, so a man whose title TitleOf
// withholds still counts as first holder.
bool Tqe_FactionManager::IsFirstTitleHolder(std::uint16_t sectCode, std::int32_t manId) const {
  for (std::size_t row = 0; row < TitleHolders.size(); ++row)
    if (kTitleSects[row] == sectCode && TitleHolders[row][0] != 0 && TitleHolders[row][0] == manId) return true;
  return false;
}

void Tqe_Organization::LoadFromText(Bytes& text) {
  constexpr std::size_t kSeatBytes = 4 * kSeats;
  // The first test makes sure the length byte at offset 60 exists before the second reads it. Both
  // run ahead of any assignment, which keeps the guild unchanged on a throw.
  if (text.size() < kSeatBytes + 1 || text.size() < kSeatBytes + 1 + ByteAt0(text, kSeatBytes))
    throw RangeError("guild record cut short");
  const std::string_view t = text;
  for (std::size_t k = 0; k < Members.size(); ++k) Members[k] = DWordOf(t.substr(4 * k));
  Ranks = kSeatRanks;
  const std::size_t n = ByteAt0(t, kSeatBytes);
  Name = Bytes(t.substr(kSeatBytes + 1, std::min(n, kNameRoom)));
  // The full stated length is removed although the name keeps 20 bytes at most: a length of 25
  // cuts off 86 bytes, leaving the next data in front. It comes last because `t` views this same
  // buffer.
  text.erase(0, kSeatBytes + 1 + n);
}

// Answers from Ranks, not kSeatRanks, so a grade written to a seat since the last load counts.
std::int32_t Tqe_Organization::MemberRank(std::int32_t memberId) const {
  for (std::size_t k = 0; k < Members.size(); ++k)
    if (Members[k] == memberId) return Ranks[k];
  return -1;
}

Tqe_OrgManager::Tqe_OrgManager() : orgs_(kSlots) {
  static constexpr std::array<std::string_view, kPlaces> kBadges = {"god004", "god003", "god002", "god005", "god001",
                                                                   "xztg001", "xztd001", "xztw001", "god006"};
  // Filled before the cache test, so every badge reads as missing when there is no cache.
  PlaceBadges.fill(-1);
  if (!CachePicDBExists()) return;
  for (std::size_t k = 0; k < kBadges.size(); ++k) PlaceBadges[k] = CachePicDB().PictureByName(kBadges[k]);
}

int Tqe_OrgManager::IndexOfId(std::uint16_t id) const {
  return orgs_.FindFirst([id](const Tqe_Organization& o) { return o.Id == id; });
}

int Tqe_OrgManager::AddOrg(std::uint16_t id) { return AddWithId(orgs_, id); }

// Unlike RemoveFaction, this leaves the players' entries alone; a guild id kept there then finds
// no guild.
void Tqe_OrgManager::RemoveOrg(std::uint16_t id) { orgs_.Free(IndexOfId(id)); }

void Tqe_OrgManager::OnBidAmount(bool ok, std::int32_t price) {
  // The builder sends only prices above 0 for slots up to nine.
  if (!ok) return;
  // The slot is read from BidSlot when the answer arrives, so it must be set before the prompt
  // opens and stay put until then.
  if (Tqe_StageCtrl* stage = StageCtrl(); stage != nullptr && stage->MsgSender() != nullptr)
    stage->MsgSender()->SendOrgCommand146(2, BidSlot, price);
}

// Goes from the own man to his player entry and on to his guild; a gap anywhere on that way also
// gives -1.
std::int32_t Tqe_OrgManager::OwnMemberRank() const {
  const Tqe_ManManager* men = ManManager();
  const Tqe_Man* own = men ? men->OwnMan : nullptr;
  const Tqe_Player* p = own ? own->Player() : nullptr;
  const Tqe_Organization* org = p ? OrgAt(IndexOfId(p->OrgId)) : nullptr;
  return org ? org->MemberRank(own->Id) : -1;
}

void Tqe_OrgManager::LoadZoneOwners(std::string_view body) {
  if (body.size() < 2) return;
  const std::size_t n = ByteAt0(body, 1);
  // The loop tests offsets from 0 while WordAt counts from 1. A 6-byte body announcing five owners
  // fills two places, and the others keep their former owners.
  for (std::size_t k = 0; k < n && k < PlaceOwners.size() && 2 + 2 * k + 2 <= body.size(); ++k)
    PlaceOwners[k] = WordAt(body, static_cast<int>(3 + 2 * k));
}

int Tqe_OrgManager::PlacesHeldBy(std::uint16_t orgId) const {
  // Zero stands for an unowned place, so without this test id 0 would be credited with the free
  // ones.
  if (orgId == 0) return 0;
  return static_cast<int>(std::count(PlaceOwners.begin(), PlaceOwners.end(), orgId));
}

}  // namespace xv
