// The world's population tables besides the players and the characters: factions, guilds,
// parties, kids, children, NPCs, roaming monsters, walking groups, ground items, remains and sky
// lanterns, with the operations the scene calls on them each frame, at a map change and at a
// change of the game's double-hour. Each is one instance made by the scene's world creation.
#pragma once

#include <cstdint>

namespace xv {

class Tqe_FactionManager {};
class Tqe_OrgManager {};
class Tqe_PartyManager {};
class TOds_KidManager {};
class Tqe_GroupManager {};
class Tny_AirLightManager {};

class TOds_ChildManager {
 public:
  // Per frame: the children of the map.
  void Tick() {}
  // The children in view into the map view's draw list.
  void CollectVisible(std::int32_t /*originX*/, std::int32_t /*originY*/) {}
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
  void Clear() {}
  void LoadFromScene() {}
  void FrameUpdate() {}
  void CollectVisible(std::int32_t /*originX*/, std::int32_t /*originY*/) {}
};

class Tqe_GdItemManager {
 public:
  void CollectVisible(std::int32_t /*originX*/, std::int32_t /*originY*/) {}
};

class Tqe_BodyManager {
 public:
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
