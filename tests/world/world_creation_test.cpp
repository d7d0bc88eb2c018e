// The world's objects: made in the creation order, freed in the teardown order, each reached
// through its global while it lives and answering none once freed.
#include <string>
#include <vector>

#include "world/characters/scene_link.h"
#include "world/characters/world_path_finders.h"
#include "world/characters/world_population.h"
#include "world/events/vex_obj_array.h"
#include "world/scene/world_parts.h"
#include "world/scenemap/lf_scene_handle.h"
#include "world/tilemap/flash_pic_manager.h"
#include "world/tilemap/vex_draw.h"
#include "world/view/particle_system.h"
#include "world/view/qe_map_ctrl.h"
#include "world_fixture.h"

namespace xv::test {
namespace {

using W = WorldPart;

// Pairs a world part with the text that the tests compare. Wrapped makers write these texts into
// two lists as the scene controller and its world are made and freed, which turns both orders into
// plain lists of names. Other tests look at the same objects through their globals and through the
// scene link, before, during and after their life.
struct NamedPart {
  W part;
  const char* name;
};

// Every part by name, so that a wrong order reads as names.
const std::vector<NamedPart> kAllParts = {
    {W::ManPathTile, "ManPathTile"},       {W::ChildPathTile, "ChildPathTile"},
    {W::ManPathScene, "ManPathScene"},     {W::ChildPathScene, "ChildPathScene"},
    {W::ManPathDiamond, "ManPathDiamond"}, {W::ChildPathDiamond, "ChildPathDiamond"},
    {W::NpcPathTile, "NpcPathTile"},       {W::NpcPathScene, "NpcPathScene"},
    {W::TileMap, "TileMap"},               {W::FlashPics, "FlashPics"},
    {W::SceneMap, "SceneMap"},             {W::HomeMap, "HomeMap"},
    {W::HallMap, "HallMap"},               {W::PlayerManager, "PlayerManager"},
    {W::KidManager, "KidManager"},         {W::FactionManager, "FactionManager"},
    {W::OrgManager, "OrgManager"},         {W::PartyManager, "PartyManager"},
    {W::ManManager, "ManManager"},         {W::ChildManager, "ChildManager"},
    {W::ChildRoutes, "ChildRoutes"},       {W::Role, "Role"},
    {W::NpcManager, "NpcManager"},         {W::HunterManager, "HunterManager"},
    {W::GroupManager, "GroupManager"},     {W::CartManager, "CartManager"},
    {W::MapView, "MapView"},               {W::SceneObjects, "SceneObjects"},
    {W::GroundItems, "GroundItems"},       {W::Bodies, "Bodies"},
    {W::SkyLanterns, "SkyLanterns"},       {W::HomeHandle, "HomeHandle"},
    {W::HighLevelSkill, "HighLevelSkill"}, {W::WorkAreas, "WorkAreas"},
    {W::Particles, "Particles"},           {W::ShipManager, "ShipManager"},
    {W::ShipControl, "ShipControl"},       {W::WishLanterns, "WishLanterns"},
};

// Starts without a scene controller, so that each test makes the controller and the world itself
// and can look at the state between the two steps.
class WorldCreationTest : public WorldTest {
 protected:
  // The flag has to be set in the constructor, because the base SetUp reads it before a test body
  // runs.
  WorldCreationTest() { buildWorld = false; }
  void TearDown() override {
    // The base frees a controller that a test left behind, and that still runs the wrapped makers,
    // which write into this fixture. Only then may the makers be reset; left in place they would
    // keep a pointer to a fixture that is gone.
    WorldTest::TearDown();
    ResetWorldPartMakers();
  }

  // Every maker records its part's name, then does what it did before (the parts of the layers
  // above the world have none here).
  void RecordEveryPart() {
    for (const NamedPart& p : kAllParts) {
      // A copy of the maker as it was, taken before the replacement. The wrapper calls this copy;
      // looking the maker up again at call time would find the wrapper itself and recurse without
      // end.
      WorldPartMaker inner = WorldPartMakerOf(p.part);
      // The copy and the name are captured by value because the lambdas outlive this loop. The
      // name may stay a bare pointer, since it points to a string literal.
      SetWorldPartMaker(p.part, {[this, inner, name = p.name](std::uint32_t ownId) {
                                   // The name is recorded before the inner maker runs, so a part
                                   // without a create function still shows up in the order.
                                   made.push_back(name);
                                   if (inner.create) inner.create(ownId);
                                   // What was made before is there already.
                                   if (std::string(name) == "ManManager") budgetBeforeMen = TileMap()->ObjectPictureBudget;
                                 },
                                 [this, inner, name = p.name] {
                                   // Also recorded for a part that was never made, which is how
                                   // the ship parts and the wish lanterns get into the teardown
                                   // list.
                                   freed.push_back(name);
                                   if (inner.destroy) inner.destroy();
                                 }});
    }
  }

  // Names in call order. A test clears a list between two phases to see each phase alone.
  std::vector<std::string> made, freed;
  // Stays -1 if the man manager is never made, so a skipped step can't pass for a budget.
  std::int32_t budgetBeforeMen = -1;
};

TEST_F(WorldCreationTest, TheWorldIsMadeAndFreedInItsOrders) {
  RecordEveryPart();
  // The controller makes two parts of its own, apart from the world's 33.
  CreateSceneCtrl();
  EXPECT_EQ(made, (std::vector<std::string>{"WorkAreas", "Particles"}));
  made.clear();

  Scene().CreateWorld(kOwnId);
  EXPECT_EQ(made, (std::vector<std::string>{
                      "ManPathTile",    "ChildPathTile", "ManPathScene",   "ChildPathScene", "ManPathDiamond",
                      "ChildPathDiamond", "NpcPathTile", "NpcPathScene",   "TileMap",        "FlashPics",
                      "SceneMap",       "HomeMap",       "HallMap",        "PlayerManager",  "KidManager",
                      "FactionManager", "OrgManager",    "PartyManager",   "ManManager",     "ChildManager",
                      "ChildRoutes",    "Role",          "NpcManager",     "HunterManager",  "GroupManager",
                      "CartManager",    "MapView",       "SceneObjects",   "GroundItems",    "Bodies",
                      "SkyLanterns",    "HomeHandle",    "HighLevelSkill"}));
  // The tile map's object budget is set once the flash pictures are loaded, before the tables.
  EXPECT_EQ(budgetBeforeMen, 3145728);

  // The teardown is not the creation order reversed: the scene map goes first, and the flash
  // pictures, made early, go near the end. It names 36 parts, the 33 made above and ShipManager,
  // ShipControl and WishLanterns, which CreateWorld does not make, so their destroy functions must
  // cope with having nothing to free.
  Scene().DestroyWorld();
  EXPECT_EQ(freed, (std::vector<std::string>{
                       "SceneMap",       "ManPathTile",   "ManPathScene",   "ManPathDiamond", "ChildPathTile",
                       "ChildPathScene", "ChildPathDiamond", "NpcPathTile", "NpcPathScene",  "TileMap",
                       "HallMap",        "Bodies",        "GroundItems",    "Role",           "GroupManager",
                       "PartyManager",   "ManManager",    "OrgManager",     "FactionManager", "PlayerManager",
                       "NpcManager",     "HunterManager", "CartManager",    "MapView",        "SceneObjects",
                       "ShipManager",    "ShipControl",   "HomeHandle",     "HighLevelSkill", "ChildManager",
                       "KidManager",     "ChildRoutes",   "HomeMap",        "FlashPics",      "SkyLanterns",
                       "WishLanterns"}));
  freed.clear();
  // With the world already freed, only the controller's own two parts may appear, in reverse of
  // their creation; a world part in this list would have been freed twice.
  DestroySceneCtrl();
  EXPECT_EQ(freed, (std::vector<std::string>{"Particles", "WorkAreas"}));
}

TEST_F(WorldCreationTest, EveryObjectLivesExactlyWhileTheWorldIsBuilt) {
  CreateSceneCtrl();
  // The controller alone brings the particles, while the tile map waits for CreateWorld.
  EXPECT_NE(Particles(), nullptr);
  EXPECT_EQ(TileMap(), nullptr);
  Scene().CreateWorld(kOwnId);

  ASSERT_NE(ManManager(), nullptr);
  // The own man takes index 0 of the man manager as soon as the world is made.
  EXPECT_EQ(ManManager()->ManAt(0), ManManager()->OwnMan);
  EXPECT_EQ(ManManager()->OwnMan->Id, static_cast<std::int32_t>(kOwnId));
  EXPECT_EQ(Role()->OwnId, kOwnId);
  // The tile finders share one grid size, and the capacity equals four times width plus height: 4
  // * (51 + 39) = 360.
  for (WorldPathFinder f : {WorldPathFinder::ManPathTile, WorldPathFinder::ChildPathTile, WorldPathFinder::NpcPathTile}) {
    ASSERT_NE(PathFinder(f), nullptr);
    EXPECT_EQ(PathFinder(f)->Width(), 51);
    EXPECT_EQ(PathFinder(f)->Height(), 39);
    EXPECT_EQ(PathFinder(f)->Capacity(), 360);
  }
  // The scene finders have a smaller grid with the same relation: 4 * (41 + 31) = 288.
  for (WorldPathFinder f : {WorldPathFinder::ManPathScene, WorldPathFinder::ChildPathScene, WorldPathFinder::NpcPathScene}) {
    ASSERT_NE(PathFinder(f), nullptr);
    EXPECT_EQ(PathFinder(f)->Width(), 41);
    EXPECT_EQ(PathFinder(f)->Height(), 31);
    EXPECT_EQ(PathFinder(f)->Capacity(), 288);
  }
  // Only men and children have a diamond finder, there is no such part for NPCs. Its capacity is
  // eight times the count: 8 * 28 = 224.
  for (WorldDiamondFinder f : {WorldDiamondFinder::ManPathDiamond, WorldDiamondFinder::ChildPathDiamond}) {
    ASSERT_NE(DiamondFinder(f), nullptr);
    EXPECT_EQ(DiamondFinder(f)->ICount(), 28);
    EXPECT_EQ(DiamondFinder(f)->Capacity(), 224);
  }
  EXPECT_EQ(TileMap()->BattleBackground, 10000);
  // The answers are gathered in one vector, so a failure prints them all and the position tells
  // which global was wrong, instead of stopping at the first.
  const std::vector<bool> alive = {
      TileMap() != nullptr,     FlashPics() != nullptr,    SceneMap() != nullptr,     PlayerManager() != nullptr,
      KidManager() != nullptr,  FactionManager() != nullptr, OrgManager() != nullptr, PartyManager() != nullptr,
      ChildManager() != nullptr, NpcManager() != nullptr,  HunterManager() != nullptr, GroupManager() != nullptr,
      MapView() != nullptr,     SceneObjects() != nullptr, GroundItems() != nullptr,  Bodies() != nullptr,
      SkyLanterns() != nullptr};
  EXPECT_EQ(alive, std::vector<bool>(alive.size(), true));

  Scene().DestroyWorld();
  // The path finders are sampled by one tile and one diamond finder; the man manager and the role,
  // used directly above, join the list here.
  const std::vector<bool> gone = {
      TileMap() == nullptr,     FlashPics() == nullptr,    SceneMap() == nullptr,     PlayerManager() == nullptr,
      KidManager() == nullptr,  FactionManager() == nullptr, OrgManager() == nullptr, PartyManager() == nullptr,
      ChildManager() == nullptr, NpcManager() == nullptr,  HunterManager() == nullptr, GroupManager() == nullptr,
      MapView() == nullptr,     SceneObjects() == nullptr, GroundItems() == nullptr,  Bodies() == nullptr,
      SkyLanterns() == nullptr, ManManager() == nullptr,   Role() == nullptr,
      PathFinder(WorldPathFinder::ManPathTile) == nullptr,
      DiamondFinder(WorldDiamondFinder::ChildPathDiamond) == nullptr};
  EXPECT_EQ(gone, std::vector<bool>(gone.size(), true));
  EXPECT_NE(Particles(), nullptr) << "the controller's own objects stay until it is freed";
  DestroySceneCtrl();
  EXPECT_EQ(Particles(), nullptr);
}

}  // namespace
}  // namespace xv::test

namespace xv::test {
namespace {

// The characters lie below the scene and ask it through the link it installs while it exists.
TEST_F(WorldCreationTest, TheCharactersSeeTheSceneThroughItsLinkWhileItExists) {
  // Without a scene the link still answers, with map 0 and each asked cell blocked, so characters
  // can ask it at any time without a null check.
  EXPECT_EQ(TheSceneLink().MapId(), 0);
  EXPECT_TRUE(TheSceneLink().IsBlockedCell(0, 0));
  CreateSceneCtrl().CreateWorld(kOwnId);
  Scene().ChangeScene(1305);
  Scene().DoubleHour = 9;
  Scene().RoomTable = 4;
  // This reference is used only while the scene exists. After the teardown the link is fetched
  // anew, because the installed one goes with the scene.
  SceneLink& link = TheSceneLink();
  EXPECT_EQ(link.MapId(), 1305);
  EXPECT_EQ(link.SceneKind(), kScenePicture);
  EXPECT_EQ(link.DoubleHour(), 9);
  EXPECT_EQ(link.RoomTable(), 4);
  EXPECT_EQ(link.SceneName(1000), Tqe_SceneCtrl::SceneName(1000));
  // The setter writes through to the scene, which holds the value.
  link.SetLastTileMapId(9105);  // the children's region code
  EXPECT_EQ(Scene().LastTileMapId, 9105u);
  DestroySceneCtrl();
  EXPECT_EQ(TheSceneLink().MapId(), 0);
  // The 9105 set above is gone with the scene, so nothing of it carries over to the next world.
  EXPECT_EQ(TheSceneLink().LastTileMapId(), 0u);
}

}  // namespace
}  // namespace xv::test
