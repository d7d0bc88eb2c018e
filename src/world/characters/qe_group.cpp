/*
 * Keeps two related records: parties, which list players by id, and walking groups, which list the
 * men who walk in formation with a leader. Rebuild derives the groups from the parties of the men
 * now in the world. A group moves by sending its leader off, working out a point for each member
 * from the formation tables and passing the points to the message sender. The men carry marks of
 * their own (InGroup, GroupId, IsGroupLeader) and the manager keeps OwnGroup, so every change of
 * membership has to update these too. Rebuild only adds groups, so earlier ones stay unless Clear
 * has run first.
 */
#include "world/characters/qe_group.h"

#include <algorithm>
#include <memory>

#include "client/msg_sender.h"
#include "client/qe_stage.h"
#include "world/characters/qe_man_manager.h"
#include "world/characters/qe_player.h"
#include "world/characters/scene_link.h"
#include "world/characters/world_population.h"
#include "world/view/qe_map_ctrl.h"

namespace xv {
namespace {

// One row for each possible member count, which ties both tables to kMembers.
constexpr int kFormationRows = Tqe_Group::kMembers;
constexpr int kGroupDirections = 8;
// How far the free-cell search reaches around a member's formation point.
constexpr int kGroupFreeCellRings = 50;
// The scene kinds that have a formation. The tile map has a table of its own and the other three
// share the second one.
constexpr std::uint8_t kGroupTileMapKind = 0;
constexpr std::uint8_t kGroupPictureSceneKind = 1;
constexpr std::uint8_t kGroupZoneKind = 6;
constexpr std::uint8_t kGroupHomeKind = 8;

// Row n - 1 holds the formation of n members, by the leader's direction, member by member.
constexpr FormationOffset kGroupTileFormations[kFormationRows][8][Tqe_Group::kMembers] = {
    {{{0, 45}},
     {{34, 34}},
     {{45, 0}},
     {{34, -34}},
     {{0, -45}},
     {{-34, -34}},
     {{-45, 0}},
     {{-34, 34}}},
    {{{-22, 38}, {22, 38}},
     {{15, 35}, {42, 15}},
     {{37, 23}, {30, -18}},
     {{42, -15}, {15, -23}},
     {{22, -38}, {-22, -38}},
     {{-15, -35}, {-42, -15}},
     {{-30, -18}, {-38, 22}},
     {{-42, 15}, {-15, 35}}},
    {{{-38, 38}, {0, 38}, {38, 38}},
     {{7, 45}, {30, 30}, {45, 7}},
     {{44, 24}, {38, -3}, {33, -19}},
     {{45, -7}, {30, -30}, {7, -45}},
     {{38, -38}, {0, -38}, {-38, -38}},
     {{-7, -45}, {-30, -30}, {-45, -7}},
     {{-33, -19}, {-38, -3}, {-38, 24}},
     {{-45, 7}, {-30, 30}, {-7, 45}}},
    {{{-22, 38}, {22, 38}, {-22, 75}, {22, 75}},
     {{15, 35}, {42, 15}, {44, 60}, {70, 40}},
     {{38, 22}, {30, -18}, {73, 25}, {64, -16}},
     {{42, -15}, {15, -35}, {70, -40}, {44, -60}},
     {{-22, -38}, {22, -38}, {-22, -75}, {22, -75}},
     {{-42, -15}, {-15, -35}, {-70, -40}, {-44, -60}},
     {{-38, 22}, {-30, -18}, {-71, 25}, {-71, -15}},
     {{-42, 15}, {-15, 35}, {-70, 40}, {-44, 60}}},
    {{{-22, 38}, {22, 38}, {-38, 75}, {0, 75}, {38, 75}},
     {{15, 35}, {42, 15}, {36, 74}, {58, 56}, {75, 33}},
     {{38, 22}, {30, -18}, {75, 27}, {74, 0}, {68, -16}},
     {{42, -16}, {15, -35}, {75, -33}, {59, -55}, {36, -74}},
     {{22, -38}, {-22, -38}, {38, -75}, {0, -75}, {-38, -75}},
     {{-15, -35}, {-42, -15}, {-36, -74}, {-59, -55}, {-75, -33}},
     {{-30, -18}, {-38, 22}, {-67, -17}, {-74, 0}, {-75, 27}},
     {{-42, 15}, {-15, 35}, {-75, 33}, {-59, 55}, {-36, 74}}},
    {{{-38, 38}, {0, 38}, {38, 38}, {-38, 75}, {0, 75}, {38, 75}},
     {{7, 45}, {30, 30}, {45, 7}, {37, 75}, {60, 60}, {74, 38}},
     {{41, 25}, {38, -3}, {33, -19}, {76, 21}, {74, -6}, {74, -22}},
     {{45, -7}, {30, -30}, {7, -45}, {75, -38}, {60, -60}, {38, -75}},
     {{38, -38}, {0, -38}, {-38, -38}, {38, -75}, {0, -78}, {-38, -75}},
     {{-7, -45}, {-30, -30}, {-45, -7}, {-38, -75}, {-60, -60}, {-75, -38}},
     {{-33, -23}, {-38, -3}, {-41, 25}, {-74, -22}, {-74, -6}, {-76, 22}},
     {{-45, 7}, {-30, 30}, {-7, 45}, {-75, 38}, {-60, 60}, {-38, 75}}},
};
// Laid out like the tile table but with wider spacing: a lone member stands 60 pixels off instead
// of 45. Places beyond the row's member count are left at zero and FormationFor never returns
// them.
constexpr FormationOffset kGroupSceneFormations[kFormationRows][8][Tqe_Group::kMembers] = {
    {{{0, 60}},
     {{45, 45}},
     {{60, 0}},
     {{45, -45}},
     {{0, -60}},
     {{-45, -45}},
     {{-60, 0}},
     {{-45, 45}}},
    {{{-30, 50}, {30, 50}},
     {{20, 46}, {56, 20}},
     {{50, 30}, {40, -24}},
     {{56, -20}, {20, -46}},
     {{30, -50}, {-30, -50}},
     {{-20, -46}, {-56, -20}},
     {{-40, -24}, {-50, 30}},
     {{-56, 20}, {-20, 46}}},
    {{{-50, 50}, {0, 50}, {50, 50}},
     {{10, 60}, {40, 40}, {60, 10}},
     {{55, 33}, {50, -4}, {44, -26}},
     {{60, -10}, {40, -40}, {10, -60}},
     {{50, -50}, {0, -50}, {-50, -50}},
     {{-10, -60}, {-40, -40}, {-60, -10}},
     {{-44, -26}, {-50, -4}, {-55, 33}},
     {{-60, 10}, {-40, 40}, {-10, 60}}},
    {{{-30, 50}, {30, 50}, {-30, 100}, {30, 100}},
     {{20, 46}, {56, 20}, {58, 80}, {94, 54}},
     {{50, 30}, {40, -24}, {95, 33}, {85, -21}},
     {{56, -20}, {20, -46}, {94, -54}, {58, -80}},
     {{-30, -50}, {30, -50}, {-30, -100}, {30, -100}},
     {{-56, -20}, {-20, -46}, {-94, -54}, {-58, -80}},
     {{-50, 30}, {-40, -24}, {-95, 33}, {-85, -21}},
     {{-56, 20}, {-20, 46}, {-94, 54}, {-58, 80}}},
    {{{-30, 50}, {30, 50}, {-50, 100}, {0, 100}, {50, 100}},
     {{20, 46}, {56, 20}, {48, 94}, {78, 74}, {98, 44}},
     {{50, 30}, {40, -24}, {100, 36}, {95, -1}, {89, -23}},
     {{56, -20}, {20, -46}, {98, -44}, {78, -74}, {48, -94}},
     {{30, -50}, {-30, -50}, {50, -100}, {0, -100}, {-50, -100}},
     {{-20, -46}, {-56, -20}, {-48, -94}, {-78, -74}, {-98, -44}},
     {{-40, -24}, {-50, 30}, {-89, -23}, {-95, -1}, {-100, 36}},
     {{-56, 20}, {-20, 46}, {-98, 44}, {-78, 74}, {-48, 94}}},
    {{{-50, 50}, {0, 50}, {50, 50}, {-50, 100}, {0, 100}, {50, 100}},
     {{10, 60}, {40, 40}, {60, 10}, {50, 100}, {80, 80}, {100, 50}},
     {{55, 33}, {50, -4}, {44, -26}, {105, 29}, {100, -8}, {94, -30}},
     {{60, -10}, {40, -40}, {10, -60}, {100, -50}, {80, -80}, {50, -100}},
     {{50, -50}, {0, -50}, {-50, -50}, {50, -100}, {0, -100}, {-50, -100}},
     {{-10, -60}, {-40, -40}, {-60, -10}, {-50, -100}, {-80, -80}, {-100, -50}},
     {{-44, -26}, {-50, -4}, {-55, 33}, {-94, -30}, {-100, -8}, {-105, 29}},
     {{-60, 10}, {-40, 40}, {-10, 60}, {-100, 50}, {-80, 80}, {-50, 100}}},
};

// Where the members stand when the whole group is put at one point.
constexpr FormationOffset kGroupPlacementOffsets[Tqe_Group::kMembers] = {{8, 0},  {-8, 0}, {4, 6},
                                                                    {-4, -6}, {-4, 6}, {4, -6}};

Tqe_Player* PartyPlayerOfId(std::int32_t id) {
  Tqe_PlayerManager* players = PlayerManager();
  return players ? players->PlayerAt(players->IndexOfId(id)) : nullptr;
}

// 0 when there is no man manager.
std::int32_t GroupOwnId() { return ManManager() ? ManManager()->OwnId : 0; }

// Null without a stage; the callers then skip the message.
Tqe_MsgSender* GroupSender() {
  Tqe_StageCtrl* stage = StageCtrl();
  return stage ? stage->MsgSender() : nullptr;
}

std::int32_t GroupClampAtZero(std::int32_t v) { return std::max(v, 0); }

}  // namespace

// ---- parties ----

void Tqe_Party::SetLeader(std::int32_t leaderId, std::string_view name) {
  LeaderId = leaderId;
  // The name is cut to kNameRoom bytes. No player's PartyId is set here.
  Name = Bytes(name.substr(0, kNameRoom));
}

void Tqe_Party::AddMember(std::int32_t playerId) {
  // A full party keeps the six it has.
  if (MemberCount < kMembers) Members[MemberCount++] = playerId;
}

void Tqe_Party::RemoveMember(std::int32_t playerId) {
  // Only the filled part is searched, since the places behind it hold 0 and would match an id of
  // 0.
  auto* const end = Members.begin() + MemberCount;
  auto* const it = std::find(Members.begin(), end, playerId);
  if (it == end) return;
  if (Tqe_Player* p = PartyPlayerOfId(playerId)) p->PartyId = 0;
  // Closes the gap and keeps the order: taking 8 out of 7, 8, 9 leaves 7, 9 and a 0.
  std::copy(it + 1, end, it);
  Members[--MemberCount] = 0;
}

void Tqe_Party::ClearPartyIds() const {
  // A LeaderId of 0 means the leader is not known. Players missing from the player table are
  // passed over.
  if (Tqe_Player* leader = PartyPlayerOfId(LeaderId); leader && LeaderId != 0) leader->PartyId = 0;
  for (int k = 0; k < MemberCount; ++k)
    if (Tqe_Player* p = PartyPlayerOfId(Members[static_cast<std::size_t>(k)])) p->PartyId = 0;
}

int Tqe_PartyManager::IndexOfId(std::uint16_t id) const {
  return parties_.FindFirst([id](const Tqe_Party& p) { return p.Id == id; });
}

int Tqe_PartyManager::AddParty(std::uint16_t id) {
  // Dropping the old party first keeps the id unique, resets PartyId on its former players and can
  // free a slot for the new one. The new party has neither leader nor members yet, and -1 means no
  // slot was free.
  RemoveParty(id);
  const int slot = parties_.FirstFree();
  if (slot < 0) return -1;
  parties_.Put(slot, std::make_unique<Tqe_Party>()).Id = id;
  return slot;
}

void Tqe_PartyManager::RemoveParty(std::uint16_t id) {
  const int slot = IndexOfId(id);
  // The players' ids are reset while the party still exists; freeing the slot first would lose the
  // member list this needs.
  if (const Tqe_Party* party = parties_.At(slot)) party->ClearPartyIds();
  parties_.Free(slot);
}

// ---- walking groups ----

Tqe_Group::Tqe_Group(Tqe_GroupManager& owner, std::int32_t leaderId, std::string_view name)
    : Name(name), LeaderId(leaderId), owner_(&owner) {
  Tqe_ManManager* men = ManManager();
  // Without a man manager, or without a man for the leader, the group still exists with its name
  // and leader id, but no man is marked.
  if (!men) return;
  Tqe_Man* leader = men->ManAt(men->AddMan(leaderId));
  if (!leader) return;
  leader->InGroup = 1;
  leader->IsGroupLeader = 1;
  // The leader's GroupId is his own id, the same value the members carry, so
  // GroupOfLeader(man.GroupId) works for leader and member alike.
  leader->GroupId = leaderId;
}

// Takes the marks off the men but does not free the group; the manager does that afterwards. A man
// no longer in the world is skipped.
void Tqe_Group::Destroy() {
  if (Tqe_Man* leader = WorldManOfId(LeaderId)) {
    leader->GroupId = 0;
    leader->IsGroupLeader = 0;
    leader->InGroup = 0;
  }
  // The members lose only InGroup and keep their old GroupId. GroupId therefore means something
  // only while InGroup is set, which is why Rebuild and GroupWalkSpeed test InGroup first.
  for (int k = 0; k < MemberCount; ++k)
    if (Tqe_Man* m = WorldManOfId(Members[static_cast<std::size_t>(k)])) m->InGroup = 0;
  MemberCount = 0;
}

bool Tqe_Group::HasMember(std::int32_t manId) const {
  // The leader is not kept in Members, so this is false for him.
  return std::find(Members.begin(), Members.begin() + MemberCount, manId) != Members.begin() + MemberCount;
}

void Tqe_Group::AddMember(std::int32_t manId) {
  // A full group and a man already listed are both left unchanged, without a word to the caller.
  if (MemberCount >= kMembers || HasMember(manId)) return;
  Members[static_cast<std::size_t>(MemberCount++)] = manId;
  // The id is kept even when the man is not in the world; he then simply carries no marks.
  if (Tqe_Man* m = WorldManOfId(manId)) {
    m->InGroup = 1;
    m->GroupId = LeaderId;
  }
  if (manId == GroupOwnId()) owner_->OwnGroup = LeaderId;
}

void Tqe_Group::RemoveMember(std::int32_t manId) {
  if (manId == LeaderId) {
    // Removing the leader dissolves the whole group. This object is gone after the call, so
    // nothing here may touch a field before the return.
    owner_->RemoveGroup(LeaderId);  // frees this group
    return;
  }
  auto* const end = Members.begin() + MemberCount;
  if (auto* const it = std::find(Members.begin(), end, manId); it != end) {
    if (Tqe_Man* m = WorldManOfId(manId)) {
      m->InGroup = 0;
      m->GroupId = 0;
    }
    // Those behind the removed man move up one place, which also gives them a new place in the
    // next formation.
    std::copy(it + 1, end, it);
    Members[static_cast<std::size_t>(--MemberCount)] = 0;
  }
  if (manId == GroupOwnId()) owner_->OwnGroup = 0;
}

FormationOffset Tqe_Group::FormationFor(bool tileMap, int memberCount, int direction, int k) {
  // All indices are checked before the table is read, and a bad one gives a zero offset. On the
  // tile map, the third of three members (k 2) in direction 0 gets 38, 38.
  if (memberCount < 1 || memberCount > kFormationRows || direction < 0 || direction >= kGroupDirections || k < 0 ||
      k >= memberCount)
    return {};
  const auto& table = tileMap ? kGroupTileFormations : kGroupSceneFormations;
  return table[memberCount - 1][direction][k];
}

std::vector<GroupMember> Tqe_Group::FormationPoints(std::uint8_t sceneKind, std::int32_t x, std::int32_t y,
                                                    std::uint8_t direction) const {
  const bool tileMap = sceneKind == kGroupTileMapKind;
  const bool formed =
      tileMap || sceneKind == kGroupPictureSceneKind || sceneKind == kGroupZoneKind || sceneKind == kGroupHomeKind;
  std::vector<GroupMember> points;
  for (int k = 0; k < MemberCount; ++k) {
    GroupMember m{static_cast<std::uint32_t>(Members[static_cast<std::size_t>(k)]), 0, 0};
    // In a scene without a formation each member is still listed, but at point 0, 0.
    if (formed) {
      const FormationOffset o = FormationFor(tileMap, MemberCount, direction, k);
      // Clamped because an offset can lead off the map: in a picture scene, a lone member behind
      // direction 4 stands 60 higher, so a leader at y 20 would give -40 and the member gets 0.
      m.x = GroupClampAtZero(x + o.dx);
      m.y = GroupClampAtZero(y + o.dy);
    }
    points.push_back(m);
  }
  return points;
}

void Tqe_Group::Walk(std::int32_t x, std::int32_t y, bool zone) {
  Tqe_Man* leader = WorldManOfId(LeaderId);
  if (!leader) return;
  // The leader sets off first, because the formation is built around the destination and direction
  // read from him below.
  leader->WalkFromHere(x, y);
  Tqe_MapCtrl* view = MapView();
  // Built before the members ask for their cells further down, and even when the leader walks
  // alone.
  if (!zone && view) view->BuildPlacementGridAtOwn();
  if (MemberCount == 0) return;
  const std::uint8_t kind = TheSceneLink().SceneKind();
  // A zone walk is treated as scene kind 6 whatever the present scene is, so it uses the wider
  // table.
  std::vector<GroupMember> points = FormationPoints(zone ? kGroupZoneKind : kind, leader->DestX, leader->DestY,
                                                    leader->Direction);
  if (!zone && (kind == kGroupTileMapKind || kind == kGroupPictureSceneKind) && view) {
    // Each member takes a free cell of its own near its place in the formation.
    for (GroupMember& m : points) {
      // ClaimFreeSpot works on 16-bit values. Without the cap an x of 65540 would wrap round to 4;
      // FormationPoints has already ruled out negative ones.
      std::uint16_t px = static_cast<std::uint16_t>(std::min(m.x, 0xFFFF));
      std::uint16_t py = static_cast<std::uint16_t>(std::min(m.y, 0xFFFF));
      view->ClaimFreeSpot(px, py, kGroupFreeCellRings);
      // The claimed cell replaces the formation point, so the message carries the places found.
      m.x = px;
      m.y = py;
    }
  }
  // The members' men are not moved here; their places only go out in the message. Without a sender
  // the leader still walks.
  if (Tqe_MsgSender* sender = GroupSender()) sender->SendGroupPositions(points);
}

void Tqe_Group::MoveGroup(std::int32_t x, std::int32_t y) { Walk(x, y, false); }
void Tqe_Group::MoveGroupZone(std::int32_t x, std::int32_t y) { Walk(x, y, true); }

std::vector<GroupMember> Tqe_Group::PlacementPoints(std::int32_t x, std::int32_t y) const {
  std::vector<GroupMember> points;
  for (int k = 0; k < MemberCount; ++k) {
    // The offsets ignore direction and member count and keep everyone within 8 pixels. The index
    // stays inside the table because AddMember never lets MemberCount pass kMembers.
    const FormationOffset o = kGroupPlacementOffsets[k];
    // A point at the map's edge must not go below 0: the message carries unsigned words.
    points.push_back({static_cast<std::uint32_t>(Members[static_cast<std::size_t>(k)]), GroupClampAtZero(x + o.dx),
                      GroupClampAtZero(y + o.dy)});
  }
  return points;
}

// The kind stands between x and y. All of these are integers, so arguments given in the wrong
// order would still compile.
void Tqe_Group::PlaceGroup(std::uint16_t mapId, std::int32_t x, std::uint8_t kind, std::int32_t y) {
  if (MemberCount == 0) return;
  if (Tqe_MsgSender* sender = GroupSender()) sender->SendGroupSceneChange(mapId, kind, PlacementPoints(x, y));
}

void Tqe_Group::ReportHalt(std::int32_t x, std::int32_t y, std::uint8_t kind) {
  // Unlike PlaceGroup this also reports for a group without members, since the leader's own point
  // goes with the message.
  if (Tqe_MsgSender* sender = GroupSender()) sender->SendGroupMove(x, y, kind, PlacementPoints(x, y));
}

// Returns the slot, or -1 when none is free. It does not look for a group this leader already has,
// and lookups by leader find only the first.
int Tqe_GroupManager::AddGroup(std::int32_t leaderId, std::string_view name) {
  const int slot = FreeSlot();
  if (slot < 0) return -1;
  groups_.Put(slot, std::make_unique<Tqe_Group>(*this, leaderId, name));
  if (leaderId == GroupOwnId()) OwnGroup = leaderId;
  return slot;
}

int Tqe_GroupManager::AddMemberTo(std::int32_t leaderId, std::int32_t manId) {
  const int slot = IndexOfLeader(leaderId);
  Tqe_Group* group = groups_.At(slot);
  // -1 stands for both an unknown leader and a full group. A man who is already a member still
  // gets the slot back.
  if (!group || group->MemberCount >= Tqe_Group::kMembers) return -1;
  group->AddMember(manId);
  // Repeated here because AddMember returns early for a man already listed, without setting
  // OwnGroup.
  if (manId == GroupOwnId()) OwnGroup = leaderId;
  return slot;
}

// The id is taken by value on purpose of safety in use: RemoveMember passes the group's own
// LeaderId, which no longer exists after Free, while the last line still compares it.
void Tqe_GroupManager::RemoveGroup(std::int32_t leaderId) {
  const int slot = IndexOfLeader(leaderId);
  Tqe_Group* group = groups_.At(slot);
  if (!group) return;
  // The men's marks come off first, because the member list goes with the slot.
  group->Destroy();
  groups_.Free(slot, /*keepTop=*/true);
  // OwnGroup stays if another group under the same leader is still there.
  if (OwnGroup == leaderId && !GroupOfLeader(leaderId)) OwnGroup = 0;
}

int Tqe_GroupManager::IndexOfLeader(std::int32_t leaderId) const {
  return groups_.FindFirst([leaderId](const Tqe_Group& g) { return g.LeaderId == leaderId; });
}

Tqe_Group* Tqe_GroupManager::GroupOfLeader(std::int32_t leaderId) const { return groups_.At(IndexOfLeader(leaderId)); }

void Tqe_GroupManager::Rebuild() {
  const Tqe_ManManager* men = ManManager();
  const Tqe_PartyManager* parties = PartyManager();
  if (!men || !parties) return;
  // One flag for each party slot, so that a party's group is made once, by the first of its men
  // met in the loop.
  std::vector<bool> marked(Tqe_PartyManager::kSlots, false);
  // Every slot up to the high-water mark: a hole below it must not hide the men above it.
  for (int i = 0; i < men->Top(); ++i) {
    const Tqe_Man* man = men->ManAt(i);
    const Tqe_Player* player = man ? man->Player() : nullptr;
    // Men who are not players, and players in no party, belong to no group.
    if (!player || player->PartyId == 0) continue;
    const int p = parties->IndexOfId(player->PartyId);
    const Tqe_Party* party = parties->PartyAt(p);
    // A party whose leader the player table does not know has no man to lead a group.
    if (!party || party->LeaderId == 0) continue;
    // Say a party is led by 7 and the men come as 8, 7, 9. Man 8 creates the group of 7 and joins
    // it, 7 is passed over as its leader, and 9 joins through AddMemberTo.
    if (!marked[static_cast<std::size_t>(p)]) {
      marked[static_cast<std::size_t>(p)] = true;
      const int slot = AddGroup(party->LeaderId, party->Name);
      // The group is tested because AddGroup may have found no free slot.
      if (Tqe_Group* group = groups_.At(slot); group && man->Id != party->LeaderId) group->AddMember(man->Id);
    } else if (man->Id != party->LeaderId) {
      AddMemberTo(party->LeaderId, man->Id);
    }
  }
  const Tqe_Man* own = men->OwnMan;
  // Read from the own man's marks once all groups stand, replacing whatever the additions above
  // have set.
  OwnGroup = own && own->InGroup ? own->GroupId : 0;
}

void Tqe_GroupManager::Clear() {
  // Each group first takes its marks off the men; clearing the slots alone would leave them marked
  // as grouped.
  groups_.ForEach([](Tqe_Group& g) { g.Destroy(); });
  groups_.Clear();
  OwnGroup = 0;
}

// A group walks at the pace of its slowest: with a man at 300, a leader at 240 and a member at 260
// the answer is 240. Members not in the world do not count, and a man without a group keeps his
// own speed.
std::int32_t Tqe_GroupManager::GroupWalkSpeed(const Tqe_Man& man) const {
  std::int32_t speed = man.Speed;
  const Tqe_Group* group = man.InGroup ? GroupOfLeader(man.GroupId) : nullptr;
  if (!group) return speed;
  if (const Tqe_Man* leader = WorldManOfId(group->LeaderId)) speed = std::min(speed, leader->Speed);
  for (int k = 0; k < group->MemberCount; ++k)
    if (const Tqe_Man* m = WorldManOfId(group->Members[static_cast<std::size_t>(k)])) speed = std::min(speed, m->Speed);
  return speed;
}

// True when OwnGroup names an existing group in which the own man is neither leader nor member.
// Both tests are needed because HasMember does not know the leader.
bool Tqe_GroupManager::OwnOutsideOwnGroup() const {
  const Tqe_Group* group = OwnGroupOf();
  const std::int32_t own = GroupOwnId();
  return group && group->LeaderId != own && !group->HasMember(own);
}

}  // namespace xv
