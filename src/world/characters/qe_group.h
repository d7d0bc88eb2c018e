// Parties and walking groups. A party is what the server announces (a leader and up to six
// members of the player table); a walking group is a party as it stands on the current map (a
// leader and up to six members of the character table). Both hold ids and look their players and
// men up when they act, so that a player or man freed under them leaves nothing dangling.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/byte_string.h"
#include "world/characters/slot_table.h"

namespace xv {

struct GroupMember;
class Tqe_Man;

struct Tqe_Party {
  static constexpr std::size_t kNameRoom = 20;
  static constexpr int kMembers = 6;

  // The leader's id and the party's name (at most 20 bytes kept).
  void SetLeader(std::int32_t leaderId, std::string_view name);
  // Appended while there is room; a sixth member takes the last place, a seventh is ignored.
  void AddMember(std::int32_t playerId);
  // The member's party id is cleared and the members behind him move up; an id that is no member
  // changes nothing.
  void RemoveMember(std::int32_t playerId);
  // The leader's and every member's party id become 0.
  void ClearPartyIds() const;

  std::uint16_t Id = 0;
  Bytes Name;
  std::int32_t LeaderId = 0;  // the leader's player id; 0 when he is not in the player table
  std::array<std::int32_t, kMembers> Members{};
  std::uint8_t MemberCount = 0;
};

class Tqe_PartyManager {
 public:
  static constexpr int kSlots = 2000;
  Tqe_PartyManager() : parties_(kSlots) {}

  int IndexOfId(std::uint16_t id) const;
  Tqe_Party* PartyAt(int index) const { return parties_.At(index); }
  // A party of the id replaces any party already holding it (whose members lose their party id);
  // -1 when no slot is free.
  int AddParty(std::uint16_t id);
  // The first party of the id clears its members' party ids and is freed.
  void RemoveParty(std::uint16_t id);
  int Count() const { return parties_.Count(); }
  int Top() const { return parties_.Top(); }

 private:
  SlotTable<Tqe_Party> parties_;
};

class Tqe_GroupManager;

// A point of a formation, added to the leader's destination.
struct FormationOffset {
  std::int16_t dx = 0;
  std::int16_t dy = 0;
};

class Tqe_Group {
 public:
  static constexpr int kMembers = 6;

  // The leader's man is found on the map, or added for the id; it becomes the group's leader.
  Tqe_Group(Tqe_GroupManager& owner, std::int32_t leaderId, std::string_view name);
  // The leader's and the members' group links cleared (the men still on the map).
  void Destroy();

  // Nothing when the group is full or the man is already a member.
  void AddMember(std::int32_t manId);
  // The member of that id leaves (the leader's id removes the whole group); the own id clears
  // the own group even when it is no member.
  void RemoveMember(std::int32_t manId);
  bool HasMember(std::int32_t manId) const;

  // The walk of the leading own man on tile maps and picture scenes, and on zone and home maps:
  // the leader walks, and the members' formation points are reported in one message.
  void MoveGroup(std::int32_t x, std::int32_t y);
  void MoveGroupZone(std::int32_t x, std::int32_t y);
  // The members put around one point and reported: after the own leader's scene change, and
  // after his halt.
  void PlaceGroup(std::uint16_t mapId, std::int32_t x, std::uint8_t kind, std::int32_t y);
  void ReportHalt(std::int32_t x, std::int32_t y, std::uint8_t kind);

  // Member k's offset of a formation of n members (1..6) for the leader's direction (0..7); the
  // tile-map table or the one of picture scenes, zones and homes.
  static FormationOffset FormationFor(bool tileMap, int memberCount, int direction, int k);
  // The members' points of a walk to (x, y) facing `direction`: (0, 0) outside tile maps and
  // scenes of kinds 1, 6 and 8, a negative coordinate clamped at 0.
  std::vector<GroupMember> FormationPoints(std::uint8_t sceneKind, std::int32_t x, std::int32_t y,
                                           std::uint8_t direction) const;

  Bytes Name;
  std::int32_t LeaderId = 0;
  std::int32_t MemberCount = 0;
  std::array<std::int32_t, kMembers> Members{};

 private:
  std::vector<GroupMember> PlacementPoints(std::int32_t x, std::int32_t y) const;
  void Walk(std::int32_t x, std::int32_t y, bool zone);

  Tqe_GroupManager* owner_;
};

class Tqe_GroupManager {
 public:
  static constexpr int kSlots = 2800;
  Tqe_GroupManager() : groups_(kSlots) {}
  ~Tqe_GroupManager() { Clear(); }
  Tqe_GroupManager(const Tqe_GroupManager&) = delete;
  Tqe_GroupManager& operator=(const Tqe_GroupManager&) = delete;

  // The high-water count when there is no hole, else the first empty slot below it; -1 full.
  int FreeSlot() const { return groups_.FirstFree(); }
  // A new group for the leader; -1 (nothing made) when every slot is in use.
  int AddGroup(std::int32_t leaderId, std::string_view name);
  // The man joins the leader's group: its slot, or -1 when the leader has none or it is full.
  int AddMemberTo(std::int32_t leaderId, std::int32_t manId);
  // The leader's group is freed; the high-water count stays.
  void RemoveGroup(std::int32_t leaderId);
  Tqe_Group* GroupOfLeader(std::int32_t leaderId) const;
  int IndexOfLeader(std::int32_t leaderId) const;
  Tqe_Group* GroupAt(int slot) const { return groups_.At(slot); }
  // The groups made anew from the parties of the men on the map (slots 0 .. Top-1).
  void Rebuild();
  // Every group freed (their men's links cleared); run before the men go at a map change.
  void Clear();

  // The speed a man walks at in his group: the lowest of his own, his leader's and his fellow
  // members' (those on the map); his own outside a group or when the group cannot be read.
  std::int32_t GroupWalkSpeed(const Tqe_Man& man) const;

  // The group the own man leads or belongs to: its leader's id, 0 for none.
  Tqe_Group* OwnGroupOf() const { return OwnGroup != 0 ? GroupOfLeader(OwnGroup) : nullptr; }
  // The own group exists and the own man is neither its leader nor one of its members.
  bool OwnOutsideOwnGroup() const;
  int Count() const { return groups_.Count(); }
  int Top() const { return groups_.Top(); }

  std::int32_t OwnGroup = 0;

 private:
  SlotTable<Tqe_Group> groups_;
};

}  // namespace xv
