// The world's population tables besides the players and the characters: factions, guilds,
// parties, kids, children, NPCs, roaming monsters, walking groups, ground items, remains and sky
// lanterns, with the operations the scene calls on them each frame, at a map change and at a
// change of the game's double-hour. Each is one instance made by the scene's world creation.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/byte_string.h"
#include "world/characters/ground_items.h"
#include "world/characters/qe_group.h"
#include "world/characters/slot_table.h"

namespace xv {

// A faction (sect): its head, name and the officer seats of ranks 1..4.
struct Tqe_Faction {
  static constexpr std::size_t kRecordSize = 47;

  // The rank 1..4 of the first officer seat holding the player, -1 when none does.
  int GradeOfMember(std::int32_t playerId) const;

  std::uint16_t Id = 0;
  Bytes Name;
  std::int32_t HeadId = 0;
  std::array<std::array<std::int32_t, 2>, 4> Seats{};
};

class Tqe_FactionManager {
 public:
  static constexpr int kSlots = 700;
  Tqe_FactionManager() : factions_(kSlots) {}

  int IndexOfId(std::uint16_t id) const;
  Tqe_Faction* FactionAt(int index) const { return factions_.At(index); }
  int AddFaction(std::uint16_t id);
  // The 47-byte faction records of `records`, each adding or renewing its faction; a record
  // without a slot is passed over and a partial trailing record ends the list.
  void ReadFactionRecords(std::string_view records);

  // Set while the own player belongs to a sect; cleared when he leaves it.
  std::uint8_t OwnSectFlag = 0;
  // The sects whose equipment flags the server sets, in the order of SectFlags and SectSeats.
  static constexpr std::array<std::uint16_t, 12> kFlaggedSects = {10, 11, 12, 15, 19, 23, 25, 26, 32, 33, 36, 101};
  static constexpr int kSeatsPerSect = 7;
  // The index of the sect among kFlaggedSects, -1 for another.
  static int FlaggedSectIndex(std::uint16_t sectId);
  bool GlobalSectFlag = false;
  std::array<bool, kFlaggedSects.size()> SectFlags{};
  std::array<std::array<std::int32_t, kSeatsPerSect>, kFlaggedSects.size()> SectSeats{};

 private:
  SlotTable<Tqe_Faction> factions_;
};

// A guild: its fifteen seats and its name.
struct Tqe_Org {
  static constexpr int kSeats = 15;
  static constexpr std::size_t kNameRoom = 20;
  // Fifteen member ids and the counted name cut off the front of `text`; a record cut short
  // raises RangeError and changes nothing.
  void ReadFromServer(Bytes& text);

  std::uint16_t Id = 0;
  Bytes Name;
  std::array<std::int32_t, kSeats> Members{};
};

class Tqe_OrgManager {
 public:
  static constexpr int kSlots = 700;
  Tqe_OrgManager() : orgs_(kSlots) {}

  int IndexOfId(std::uint16_t id) const;
  Tqe_Org* OrgAt(int index) const { return orgs_.At(index); }
  int AddOrg(std::uint16_t id);
  void RemoveOrg(std::uint16_t id);

  // The organisation that bears the title of the first guild under heaven.
  std::uint16_t FirstOrgId = 0;

 private:
  SlotTable<Tqe_Org> orgs_;
};

class TOds_KidManager {
 public:
  void RemoveKid(std::int32_t /*id*/) {}
};

class Tny_AirLightManager {};

class TOds_ChildManager {
 public:
  // A man entered the map in this slot: his child, when he has one, shows.
  void ShowKidOfMan(std::int32_t /*manId*/, int /*slot*/) {}
  void RemoveChild(std::int32_t /*childId*/) {}
  // Per frame: the children of the map.
  void Tick() {}
  // The children in view into the map view's draw list.
  void CollectVisible(std::int32_t /*originX*/, std::int32_t /*originY*/) {}
  // A child follows its man: his new speed, his walks (the own man's, in the sea view too, or
  // another man's, whose child has his id + 30000000) and his jumps.
  void SetChildSpeed(std::int32_t /*manId*/, std::int32_t /*speed*/) {}
  void FollowOwnMan(std::int32_t /*x*/, std::int32_t /*y*/, std::uint8_t /*direction*/) {}
  void FollowOwnInScene(std::int32_t /*x*/, std::int32_t /*y*/, std::uint8_t /*direction*/) {}
  void FollowMan(std::int32_t /*childId*/, std::int32_t /*x*/, std::int32_t /*y*/, std::uint8_t /*direction*/) {}
  void JumpWithMan(std::int32_t /*manId*/, std::int32_t /*x*/, std::int32_t /*y*/) {}
};

class Tqe_NPCManager {
 public:
  void Clear() {}
  // The NPCs of the current scene from its event pack.
  void LoadFromScene() {}
  void Tick() {}
  // The NPCs that keep hours shown or hidden for the new double-hour (0..11).
  void OnDoubleHourChanged(std::uint8_t doubleHour) { ShownDoubleHour = doubleHour; }
  // The NPCs that appear at certain eighths of the double-hour, by the scene's clock.
  void OnEighthChanged();
  void CollectVisible(std::int32_t /*originX*/, std::int32_t /*originY*/) {}

  // The clock the NPCs are shown for; 0xFF until the clock has told them.
  std::uint8_t ShownDoubleHour = 0xFF;
  std::uint8_t ShownStep = 0xFF;
};

class Tqe_HunterManager {
 public:
  // Every hunter updates itself for the scene's hunter value.
  void UpdateAll(std::int32_t /*hunterValue*/) {}
  void Clear() {}
  void LoadFromScene() {}
  void FrameUpdate() {}
  // The server's behaviour for a hunter: 0 idle, 1 chase the man, 2..4 the other states; a
  // hunter not on the map is passed over (none are kept before the hunters come).
  void SetHunterState(std::uint16_t /*hunterId*/, std::uint8_t /*kind*/, std::int32_t /*manId*/) {}
  void CollectVisible(std::int32_t /*originX*/, std::int32_t /*originY*/) {}
};

// The world's instances: none until the world creation makes them and after it frees them.
Tqe_FactionManager* FactionManager();
Tqe_OrgManager* OrgManager();
Tqe_PartyManager* PartyManager();
TOds_KidManager* KidManager();
TOds_ChildManager* ChildManager();
Tqe_NPCManager* NpcManager();
Tqe_HunterManager* HunterManager();
Tqe_GroupManager* GroupManager();
Tqe_GdItemManager* GroundItems();
Tqe_BodyManager* Bodies();
Tny_AirLightManager* SkyLanterns();

void CreateFactionManager();
void CreateOrgManager();
void CreatePartyManager();
void CreateKidManager();
void CreateChildManager();
void CreateNpcManager();
void CreateHunterManager();
void CreateGroupManager();
void CreateGroundItems();
void CreateBodies();
void CreateSkyLanterns();

void DestroyFactionManager();
void DestroyOrgManager();
void DestroyPartyManager();
void DestroyKidManager();
void DestroyChildManager();
void DestroyNpcManager();
void DestroyHunterManager();
void DestroyGroupManager();
void DestroyGroundItems();
void DestroyBodies();
void DestroySkyLanterns();

}  // namespace xv
