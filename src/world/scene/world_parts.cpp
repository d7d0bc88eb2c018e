/*
 * Holds the fixed orders in which the world's parts are made and torn down, and a table with one
 * pair of create and destroy functions per part. CreateWorldPart and DestroyWorldPart look a part
 * up in that table and call its function, or do nothing where there is none. Nothing here walks
 * the orders: callers take them as spans and pass the parts on one by one. SetWorldPartMaker swaps
 * an entry for later calls, and ResetWorldPartMakers brings the built-in table back.
 */
#include "world/scene/world_parts.h"

#include <array>

#include "world/characters/qe_man_manager.h"
#include "world/characters/qe_player.h"
#include "world/characters/role/qe_role.h"
#include "world/characters/world_path_finders.h"
#include "world/characters/world_population.h"
#include "world/events/vex_obj_array.h"
#include "world/scenemap/lf_scene_handle.h"
#include "world/tilemap/flash_pic_manager.h"
#include "world/tilemap/vex_draw.h"
#include "world/view/particle_system.h"
#include "world/view/qe_map_ctrl.h"

namespace xv {
namespace {

using W = WorldPart;
// Count sizes the maker table, so a part's enumerator value is its index there and must stay below
// Count.
constexpr std::size_t kParts = static_cast<std::size_t>(W::Count);

constexpr std::array kCreationOrder = {
    W::ManPathTile,    W::ChildPathTile, W::ManPathScene,   W::ChildPathScene,  W::ManPathDiamond,
    W::ChildPathDiamond, W::NpcPathTile, W::NpcPathScene,   W::TileMap,         W::FlashPics,
    W::SceneMap,       W::HomeMap,       W::HallMap,        W::PlayerManager,   W::KidManager,
    W::FactionManager, W::OrgManager,    W::PartyManager,   W::ManManager,      W::ChildManager,
    W::ChildRoutes,    W::Role,          W::NpcManager,     W::HunterManager,   W::GroupManager,
    W::CartManager,    W::MapView,       W::SceneObjects,   W::GroundItems,     W::Bodies,
    W::SkyLanterns,    W::HomeHandle,    W::HighLevelSkill,
};

// Not the creation order reversed: SceneMap is made after the path finders and TileMap but goes
// first. It names all the parts of the creation order, plus ShipManager, ShipControl and
// WishLanterns, so a part added above needs a place here too.
constexpr std::array kTeardownOrder = {
    W::SceneMap,       W::ManPathTile,   W::ManPathScene,   W::ManPathDiamond, W::ChildPathTile,
    W::ChildPathScene, W::ChildPathDiamond, W::NpcPathTile, W::NpcPathScene,  W::TileMap,
    W::HallMap,        W::Bodies,        W::GroundItems,    W::Role,           W::GroupManager,
    W::PartyManager,   W::ManManager,    W::OrgManager,     W::FactionManager, W::PlayerManager,
    W::NpcManager,     W::HunterManager, W::CartManager,    W::MapView,        W::SceneObjects,
    W::ShipManager,    W::ShipControl,   W::HomeHandle,     W::HighLevelSkill, W::ChildManager,
    W::KidManager,     W::ChildRoutes,   W::HomeMap,        W::FlashPics,      W::SkyLanterns,
    W::WishLanterns,
};

// For parts that need no own id: the argument is dropped, and so is whatever Create returns.
template <auto Create, auto Destroy>
WorldPartMaker Plain() {
  return {[](std::uint32_t) { Create(); }, [] { Destroy(); }};
}

// Captures which by value, since the two functions are stored in the table and run long after this
// call has returned.
WorldPartMaker Finder(WorldPathFinder which) {
  return {[which](std::uint32_t) { CreatePathFinder(which); }, [which] { DestroyPathFinder(which); }};
}

WorldPartMaker Diamond(WorldDiamondFinder which) {
  return {[which](std::uint32_t) { CreateDiamondFinder(which); }, [which] { DestroyDiamondFinder(which); }};
}

// Parts not assigned here, such as HomeMap, HallMap and CartManager, keep an empty entry. Their
// places in the two orders then have no effect until SetWorldPartMaker supplies functions.
// Particles is the reverse case: it has a maker but stands in neither order.
std::array<WorldPartMaker, kParts> OwnMakers() {
  std::array<WorldPartMaker, kParts> m;
  const auto at = [&m](W part) -> WorldPartMaker& { return m[static_cast<std::size_t>(part)]; };
  at(W::ManPathTile) = Finder(WorldPathFinder::ManPathTile);
  at(W::ChildPathTile) = Finder(WorldPathFinder::ChildPathTile);
  at(W::ManPathScene) = Finder(WorldPathFinder::ManPathScene);
  at(W::ChildPathScene) = Finder(WorldPathFinder::ChildPathScene);
  at(W::ManPathDiamond) = Diamond(WorldDiamondFinder::ManPathDiamond);
  at(W::ChildPathDiamond) = Diamond(WorldDiamondFinder::ChildPathDiamond);
  at(W::NpcPathTile) = Finder(WorldPathFinder::NpcPathTile);
  at(W::NpcPathScene) = Finder(WorldPathFinder::NpcPathScene);
  at(W::TileMap) = Plain<CreateTileMap, DestroyTileMap>();
  at(W::FlashPics) = {[](std::uint32_t) { CreateFlashPics().Load(); }, [] { DestroyFlashPics(); }};
  at(W::SceneMap) = Plain<CreateSceneMap, DestroySceneMap>();
  at(W::PlayerManager) = Plain<CreatePlayerManager, DestroyPlayerManager>();
  at(W::KidManager) = Plain<CreateKidManager, DestroyKidManager>();
  at(W::FactionManager) = Plain<CreateFactionManager, DestroyFactionManager>();
  at(W::OrgManager) = Plain<CreateOrgManager, DestroyOrgManager>();
  at(W::PartyManager) = Plain<CreatePartyManager, DestroyPartyManager>();
  // The player's own man is added as soon as the manager exists, so OwnId and OwnMan are set
  // before the parts later in the creation order are made.
  at(W::ManManager) = {[](std::uint32_t ownId) {
                         Tqe_ManManager& men = CreateManManager();
                         men.OwnId = static_cast<std::int32_t>(ownId);
                         men.OwnMan = men.ManAt(men.AddMan(men.OwnId));
                       },
                       [] { DestroyManManager(); }};
  at(W::ChildManager) = Plain<CreateChildManager, DestroyChildManager>();
  at(W::Role) = {[](std::uint32_t ownId) { CreateRole().SetOwnId(ownId); }, [] { DestroyRole(); }};
  at(W::NpcManager) = Plain<CreateNpcManager, DestroyNpcManager>();
  at(W::HunterManager) = Plain<CreateHunterManager, DestroyHunterManager>();
  at(W::GroupManager) = Plain<CreateGroupManager, DestroyGroupManager>();
  at(W::MapView) = Plain<CreateMapView, DestroyMapView>();
  at(W::SceneObjects) = Plain<CreateSceneObjects, DestroySceneObjects>();
  at(W::GroundItems) = Plain<CreateGroundItems, DestroyGroundItems>();
  at(W::Bodies) = Plain<CreateBodies, DestroyBodies>();
  at(W::SkyLanterns) = Plain<CreateSkyLanterns, DestroySkyLanterns>();
  at(W::Particles) = Plain<CreateParticles, DestroyParticles>();
  return m;
}

// Built on first use and shared by the functions below, so a swapped maker holds for the whole
// program until the reset.
std::array<WorldPartMaker, kParts>& Makers() {
  static std::array<WorldPartMaker, kParts> makers = OwnMakers();
  return makers;
}

}  // namespace

std::span<const WorldPart> WorldCreationOrder() { return kCreationOrder; }
std::span<const WorldPart> WorldTeardownOrder() { return kTeardownOrder; }

// The reference points into the live table, so it shows a later replacement instead of keeping the
// old maker.
const WorldPartMaker& WorldPartMakerOf(WorldPart part) { return Makers()[static_cast<std::size_t>(part)]; }

void SetWorldPartMaker(WorldPart part, WorldPartMaker maker) {
  Makers()[static_cast<std::size_t>(part)] = std::move(maker);
}

void ResetWorldPartMakers() { Makers() = OwnMakers(); }

// The function is called through a reference into the table, so a maker must not replace its own
// entry while it runs.
void CreateWorldPart(WorldPart part, std::uint32_t ownId) {
  if (const auto& create = WorldPartMakerOf(part).create) create(ownId);
}

void DestroyWorldPart(WorldPart part) {
  if (const auto& destroy = WorldPartMakerOf(part).destroy) destroy();
}

}  // namespace xv
