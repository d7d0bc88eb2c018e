// The world's one-of-a-kind objects, each with the maker that builds and frees it: the world
// creation and teardown walk them in their fixed orders. Parts owned by the layers above the
// world (homes and halls, carts, children's routes, advanced skills, work areas, ships) have no
// maker until their layer sets one at start-up; tests may replace any maker.
#pragma once

#include <cstdint>
#include <functional>
#include <span>

namespace xv {

enum class WorldPart : std::uint8_t {
  ManPathTile,
  ChildPathTile,
  ManPathScene,
  ChildPathScene,
  ManPathDiamond,
  ChildPathDiamond,
  NpcPathTile,
  NpcPathScene,
  TileMap,
  FlashPics,  // made, then its overlay table loaded
  SceneMap,
  HomeMap,
  HallMap,
  PlayerManager,
  KidManager,
  FactionManager,
  OrgManager,
  PartyManager,
  ManManager,  // made, then the own man added with the own id and held apart
  ChildManager,
  ChildRoutes,
  Role,  // made, then given the own id
  NpcManager,
  HunterManager,
  GroupManager,
  CartManager,
  MapView,
  SceneObjects,
  GroundItems,
  Bodies,
  SkyLanterns,
  HomeHandle,
  HighLevelSkill,
  // Made by the scene controller itself.
  WorkAreas,
  Particles,
  // Made on demand by the ship features, freed with the world when they exist.
  ShipManager,
  ShipControl,
  // Made on demand by the estate message's lantern reset (the wish lanterns), freed with the
  // world when they exist.
  WishLanterns,
  Count,
};

struct WorldPartMaker {
  std::function<void(std::uint32_t ownId)> create;
  std::function<void()> destroy;
};

// The order of the world creation (the object budget of the tile map is set right after the
// flash pictures are loaded) and of the teardown.
std::span<const WorldPart> WorldCreationOrder();
std::span<const WorldPart> WorldTeardownOrder();

const WorldPartMaker& WorldPartMakerOf(WorldPart part);
void SetWorldPartMaker(WorldPart part, WorldPartMaker maker);
// The world's own makers back; none for the parts of the layers above.
void ResetWorldPartMakers();

void CreateWorldPart(WorldPart part, std::uint32_t ownId);
void DestroyWorldPart(WorldPart part);

}  // namespace xv
