// Reaching and listing men: the two-sided search over the 45 x 34 window (drawn as text, '#'
// blocked), the reach test on the maps and the ids of the men around the own man.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "support/world/tile_map_builder.h"
#include "world/characters/man_reach.h"
#include "world/characters/ods_child_manager.h"
#include "world/characters/qe_man_manager.h"
#include "world/characters/world_population.h"
#include "world/tilemap/vex_draw.h"
#include "world/view/qe_map_ctrl.h"
#include "world_fixture.h"

namespace xv::test {
namespace {

// Ground drawn as rows of map cells from (0, 0); cells outside the rows are free.
struct TextGround {
  std::vector<std::string> rows;
  bool operator()(std::int32_t column, std::int32_t row) const {
    if (row < 0 || column < 0 || row >= static_cast<std::int32_t>(rows.size())) return false;
    const std::string& r = rows[static_cast<std::size_t>(row)];
    return column < static_cast<std::int32_t>(r.size()) && r[static_cast<std::size_t>(column)] == '#';
  }
};

TEST(ManReachWindow, MeetingCases) {
  const TextGround open{{}};
  const TextGround allBlocked{std::vector<std::string>(80, std::string(80, '#'))};
  // A wall from top to bottom of the window between the men (x 20), a detour only outside it.
  TextGround wall{std::vector<std::string>(40, std::string(21, '.'))};
  for (auto& r : wall.rows) r[20] = '#';
  // The same wall with one gap.
  TextGround gap = wall;
  gap.rows[30][20] = '.';
  // A maze: a closed box around the other man.
  TextGround box{std::vector<std::string>(40, std::string(40, '.'))};
  for (int i = 25; i <= 31; ++i) box.rows[15][i] = box.rows[21][i] = box.rows[i - 10][25] = box.rows[i - 10][31] = '#';
  struct Case {
    const char* name;
    ReachCell own, other;
    const TextGround& ground;
    bool shift;
    bool reachable;
  };
  const Case cases[] = {
      {"same cell, blocked", {5, 5}, {5, 5}, allBlocked, false, true},
      {"neighbours on open ground", {10, 10}, {11, 11}, open, false, true},
      {"open ground far apart", {0, 0}, {40, 30}, open, false, true},
      {"43 columns apart", {100, 50}, {143, 50}, open, false, true},
      {"44 columns apart", {100, 50}, {144, 50}, open, false, false},
      {"32 rows apart", {100, 50}, {100, 82}, open, false, true},
      {"33 rows apart", {100, 50}, {100, 83}, open, false, false},
      {"43 columns, object form", {100, 50}, {143, 50}, open, true, true},
      {"wall across the window", {10, 20}, {30, 22}, wall, false, false},
      {"wall with a gap", {10, 20}, {30, 22}, gap, false, true},
      {"closed box", {10, 18}, {28, 18}, box, false, false},
      {"inside the box", {27, 17}, {29, 19}, box, false, true},
  };
  for (const Case& c : cases) EXPECT_EQ(MeetInReachWindow(c.own, c.other, c.shift, c.ground), c.reachable) << c.name;
}

TEST(ManReachWindow, FarApartNeverLooksAtTheGround) {
  int looks = 0;
  const auto counting = [&looks](std::int32_t, std::int32_t) { return ++looks, false; };
  EXPECT_FALSE(MeetInReachWindow({0, 0}, {44, 0}, false, counting));
  EXPECT_FALSE(MeetInReachWindow({0, 0}, {0, 33}, false, counting));
  EXPECT_EQ(looks, 0);
}

class ManReachTest : public WorldTest {
 protected:
  Tqe_ManManager& Men() { return *ManManager(); }
  Tqe_Man& AddManAt(std::int32_t id, std::int32_t x, std::int32_t y) {
    Tqe_Man& man = *Men().ManAt(Men().AddMan(id));
    man.SetMapId(Own().MapId);
    man.PlaceAt(x, y, 0);
    return man;
  }
  void OpenTileMap(int cells) {
    TileMapBuilder map(cells, cells);
    ASSERT_TRUE(TileMap()->LoadPackedRecord(map.Packed()));
  }
};

TEST_F(ManReachTest, ByScene) {
  OpenTileMap(30);
  Own().PlaceAt(100, 100, 0);
  AddManAt(500, 300, 200);
  Scene().SceneKind = 0;
  EXPECT_TRUE(Men().CanWalkToMan(500));
  EXPECT_FALSE(Men().CanWalkToMan(501));
  for (std::uint8_t kind : {2, 3}) {
    Scene().SceneKind = kind;
    EXPECT_FALSE(Men().CanWalkToMan(500)) << int{kind};
  }
  // Another map: never.
  Scene().SceneKind = 0;
  Men().ManAt(Men().IndexOfId(500))->SetMapId(static_cast<std::uint16_t>(Own().MapId + 1));
  EXPECT_FALSE(Men().CanWalkToMan(500));
  // Zone maps ask the map's grid.
  Men().ManAt(Men().IndexOfId(500))->SetMapId(Own().MapId);
  Scene().SceneKind = 6;
  EXPECT_FALSE(Men().CanWalkToMan(500));
  TheCharacterHooks().gridWalkBetween = [](std::int32_t, std::int32_t, std::int32_t, std::int32_t) { return true; };
  EXPECT_TRUE(Men().CanWalkToMan(500));
}

TEST_F(ManReachTest, ListsAtMost250AroundAnd251FromTheDrawList) {
  OpenTileMap(30);
  Own().PlaceAt(400, 300, 0);
  for (int i = 0; i < 300; ++i) AddManAt(1000 + i, 100 + i, 200);
  AddManAt(5000, 1300, 300);  // outside the rectangle
  std::array<std::int32_t, 256> ids{};
  Scene().SceneKind = 3;
  EXPECT_EQ(Men().CollectVisibleManIds(ids), 250);
  EXPECT_EQ(ids[0], 1000);
  Scene().SceneKind = 0;
  MapView()->OriginX = 0;
  MapView()->OriginY = 0;
  MapView()->DrawCount = 0;
  Men().AddMenToDrawList(0, 0);
  EXPECT_EQ(Men().CollectVisibleManIds(ids), 251);
}

TEST_F(ManReachTest, ARiddenHorseSortsBeforeItsRider) {
  OpenTileMap(30);
  Own().PlaceAt(200, 200, 0);
  Tqe_Man& rider = AddManAt(600, 300, 250);
  rider.AttachHorse(1);
  rider.Riding = 1;
  Scene().SceneKind = 0;
  MapView()->DrawCount = 0;
  Men().AddMenToDrawList(0, 0);
  int horse = -1, man = -1;
  for (int i = 0; i < MapView()->DrawCount; ++i) {
    const TDrawItem& item = MapView()->DrawItem(i);
    if (item.Obj == rider.Horse.get()) horse = i;
    if (item.Obj == &rider) man = i;
  }
  ASSERT_GE(horse, 0);
  EXPECT_EQ(man, horse + 1);
}

// A man in a circling flight sorts by his height, but above the carrier (30 px up) while the one
// who shows it is still low; the second of the pair, who shares it, sorts by his height alone.
// A man aboard another's ship is not listed; one whose ship is his own, or who stands ashore,
// is.
TEST_F(ManReachTest, FlyersSortByTheirHeightAndOnlyOthersShipsHideAMan) {
  OpenTileMap(30);
  Own().PlaceAt(200, 200, 0);
  Scene().SceneKind = 0;
  struct Case {
    const char* what;
    std::uint32_t bits;
    std::uint8_t picShown;
    std::int32_t height, boat;
    std::uint8_t aboard;
    bool listed;
    std::int32_t depth;
  } cases[] = {
      {"on foot", 0, 0, 0, 0, 0, true, 250},
      {"low, showing the carrier", Tqe_Man::kFlightPictureBit, 1, 6, 0, 0, true, 220},
      {"low, sharing the carrier", Tqe_Man::kFlightPictureBit, 0, 6, 0, 0, true, 256},
      {"high", Tqe_Man::kFlightPictureBit, 1, 40, 0, 0, true, 290},
      {"aboard another's ship", 0, 0, 0, 9, 1, false, 0},
      {"aboard his own ship", 0, 0, 0, 600, 1, true, 250},
      {"ashore with a ship", 0, 0, 0, 9, 0, true, 250},
  };
  Tqe_Man& m = AddManAt(600, 300, 250);
  for (const Case& c : cases) {
    m.EffectBits = c.bits;
    m.FlightPicShown = c.picShown;
    m.FlightHeight = c.height;
    m.BoatId = c.boat;
    m.Aboard = c.aboard;
    MapView()->DrawCount = 0;
    Men().AddMenToDrawList(0, 0);
    int found = -1;
    for (int i = 0; i < MapView()->DrawCount; ++i)
      if (MapView()->DrawItem(i).Obj == &m) found = i;
    ASSERT_EQ(found >= 0, c.listed) << c.what;
    if (c.listed) {
      EXPECT_EQ(Tqe_ManManager::DrawDepth(m, m.GetY()), c.depth) << c.what;
    }
  }
}

// The inside view of the own cart lists its visible riders (a cart's on the screen's corner,
// a ferry's around the view origin) with their children; a hidden rider is passed over with his.
TEST_F(ManReachTest, TheCartsInsideViewListsItsVisibleRidersAndTheirChildren) {
  std::int32_t cartId = 12;
  std::array<std::int32_t, 20> seats{};
  seats[0] = 600;
  seats[3] = 601;
  seats[5] = 602;
  TheCharacterHooks().ownCartRiders = [&] { return std::optional{std::pair{cartId, seats}}; };
  Tqe_Man& rider = AddManAt(600, 300, 250);
  Tqe_Man& hidden = AddManAt(601, 320, 250);
  AddManAt(602, 900, 250);  // beyond the cart's 800 x 540 corner
  for (Tqe_Man* m : {&rider, &hidden}) {
    m->HasChild = 1;
    TOds_ChildMan& child = *ChildManager()->ChildAt(ChildManager()->AddChild(m->Id + 30000000));
    child.X = m->GetX() + 20;
    child.Y = m->GetY();
  }
  hidden.Visible = 0;
  const auto listed = [] {
    std::vector<const void*> objects;
    for (int i = 0; i < MapView()->DrawCount; ++i) objects.push_back(MapView()->DrawItem(i).Obj);
    return objects;
  };
  MapView()->DrawCount = 0;
  Men().AddCartRidersToDrawList(0, 0);
  const TOds_ChildMan* child = ChildManager()->ChildOfMan(600);
  ASSERT_NE(child, nullptr);
  EXPECT_EQ(listed(), (std::vector<const void*>{&rider, child}));
  cartId = 612;
  MapView()->DrawCount = 0;
  Men().AddCartRidersToDrawList(400, 0);
  EXPECT_EQ(listed().size(), 1u) << "around the ferry's view origin only the third rider stands";
  TheCharacterHooks().ownCartRiders = nullptr;
}

}  // namespace
}  // namespace xv::test
