// The kids table through message 191: the kid list (101) brings errand walkers onto the map where
// their walk has taken them, a walker moving on (83) turns or leaves, walkers are forgotten after
// their time, a parent coming into view brings his kid along, and entering a town brings the
// walkers under way there. The route tables are the real ones, read from small route files.
#include <gtest/gtest.h>

#include <cstdlib>

#include "family_test_support.h"
#include "fixture_writers/child_records.h"
#include "messages/child_messages.h"
#include "messages/child_route.h"
#include "messages/sect_child_message.h"
#include "ui/game_clock.h"
#include "world/characters/ods_child_manager.h"
#include "world/characters/world_population.h"
#include "world/scene/qe_scene.h"

namespace xv::test {
namespace {

using fixture::BodyWriter;

constexpr std::int32_t kParent = 20005;
constexpr std::int32_t kKid = kParent + TOds_ChildMan::kIdOffset;
// Route 121 leaves map 1000 (town code 1) with its points 650 px apart.
constexpr std::uint16_t kRoute = 121;
constexpr std::uint16_t kPointStep = 650;

class KidTableTest : public FamilyTest {
 protected:
  void SetUp() override {
    FamilyTest::SetUp();
    SectAndChildRouter().Clear();
    RegisterSectAndChildHandlers();
    AddPlayer(kParent, "父");
    fixture::RouteLineFields line{2, 1000, 1300, {}, 0};
    for (int p = 0; p < 20; ++p)
      line.points[static_cast<std::size_t>(p)] = {static_cast<std::uint16_t>(100 + kPointStep * p), 300};
    // Town walk 1 (town code 13) crosses map 1300 and ends on map 1301.
    routes.Load(fixture::RouteLineFile({line}),
                fixture::CityWalkFile({{}, {{1300, 100, 100}, {1300, 230, 100}, {1300, 360, 100}, {1301, 50, 50}}}));
    SetChildRouteTables(&routes);
    EnterMap(1000);
    FrameClock = 1'000'000;
  }
  void TearDown() override {
    SetChildRouteTables(nullptr);
    SectAndChildRouter().Clear();
    FamilyTest::TearDown();
  }
  static void EnterMap(std::uint16_t map) { SceneCtrl()->MapId = map; }
  void Receive(const BodyWriter& body) { ASSERT_EQ(DispatchToHandler(Ctrl(), 191, body.Body()), DispatchOutcome::Handled); }
  void KidList(std::initializer_list<fixture::KidFields> kids) {
    BodyWriter body;
    body.U8(101).U16(static_cast<std::uint16_t>(kids.size()));
    for (const fixture::KidFields& k : kids) body.Raw(fixture::KidListRecord(k));
    Receive(body);
  }
  static fixture::KidFields Walker(std::int32_t id, std::uint16_t where, std::uint8_t seconds, std::uint8_t state = 5) {
    return {id, 2, 1, {0, 0, 0}, fixture::Gbk("阿福"), state, where, seconds, 0};
  }
  static TOds_ChildManager& Children() { return *ChildManager(); }
  static TOds_KidManager& Kids() { return *KidManager(); }
  TChild_Route routes;
};

TEST_F(KidTableTest, AWalkerShowsWhereItsWalkHasTakenIt) {
  struct Case {
    const char* what;
    std::uint16_t map, where;
    std::uint8_t seconds;
    std::uint32_t sinceMs;
    int routeStep;  // -1: not on the map
    std::int32_t x;
  };
  const Case cases[] = {
      // 650, 1300, 1950 px: 1950 div 130 = 15 is the first above 12.
      {"12 s along", 1000, kRoute, 12, 0, 3, 100 + 3 * kPointStep},
      {"the time since the list counts", 1000, kRoute, 2, 10'999, 3, 100 + 3 * kPointStep},
      {"0 s: not yet set off", 1000, kRoute, 0, 0, -1, 0},
      {"over 255 s counts as 255: at the route's end", 1000, kRoute, 250, 60'000, 0, 100 + 19 * kPointStep},
      {"a route of another town", 2000, kRoute, 12, 0, -1, 0},
      // 130 px is 1 s, not more than 1; 260 px is.
      {"a town walk", 1300, 1300, 1, 0, 2, 360},
      {"a town walk that is done: out of sight at its end", 1301, 1300, 200, 0, 0, 50},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Children().RemoveChild(kKid);
    Kids().RemoveKid(kKid);
    // Listed elsewhere, the walker comes onto the map when the map is entered.
    EnterMap(3000);
    const std::uint32_t listed = FrameClock;
    KidList({Walker(kKid, c.where, c.seconds)});
    FrameClock = listed + c.sinceMs;
    EnterMap(c.map);
    Kids().RespawnKids();
    const TOds_ChildMan* child = Children().ChildOfId(kKid);
    ASSERT_NE(Kids().KidAt(Kids().IndexOfKid(kKid)), nullptr) << "stored in any case";
    if (c.routeStep < 0) {
      EXPECT_EQ(child, nullptr);
      continue;
    }
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->X, c.x);
    if (c.where == kRoute && c.x == 100 + 19 * kPointStep) {
      EXPECT_EQ(child->MotionState, TOds_ChildMan::kStanding);
    } else if (c.map == 1301) {
      EXPECT_EQ(child->Visible, 0);
      EXPECT_EQ(child->MapId, 1301);
    } else {
      EXPECT_EQ(child->RouteStep, c.routeStep);
      EXPECT_EQ(child->MotionState, TOds_ChildMan::kWalking);
    }
  }
}

TEST_F(KidTableTest, EnteringATownBringsOnlyItsWalkersUnderWay) {
  EnterMap(3000);
  const std::int32_t walker = kKid, otherTown = kKid + 1, atHome = kKid + 2;
  KidList({Walker(walker, kRoute, 12), Walker(otherTown, 641, 12, 6), Walker(atHome, 122, 12, 0)});
  EXPECT_EQ(Children().ChildOfId(walker), nullptr);
  EnterMap(1000);
  Kids().RespawnKids();
  EXPECT_NE(Children().ChildOfId(walker), nullptr) << "route 121 lies in 100..199";
  EXPECT_EQ(Children().ChildOfId(otherTown), nullptr);
  EXPECT_EQ(Children().ChildOfId(atHome), nullptr) << "not on an errand";
}

TEST_F(KidTableTest, AWalkerMovingOnTurnsHereOrLeavesTheMap) {
  KidList({Walker(kKid, kRoute, 12)});
  ASSERT_NE(Children().ChildOfId(kKid), nullptr);
  FrameClock += 5000;
  // 83 with the same route the other way: the child starts it from its first point.
  Receive(BodyWriter().U8(83).I32(kKid).U16(122));
  const TOds_ChildMan* child = Children().ChildOfId(kKid);
  ASSERT_NE(child, nullptr);
  EXPECT_EQ(child->RouteStep, 0);
  EXPECT_EQ(child->X, 100 + 19 * kPointStep) << "route 122 walks the line backwards";
  const TOds_KidManager::Kid& kid = *Kids().KidAt(Kids().IndexOfKid(kKid));
  EXPECT_EQ(kid.Where, 122);
  EXPECT_EQ(kid.SecondsWalked, 0);
  EXPECT_EQ(kid.WhereTime, FrameClock);
  // A code of another town: the child leaves the map; the table follows it.
  Receive(BodyWriter().U8(83).I32(kKid).U16(641));
  EXPECT_EQ(Children().ChildOfId(kKid), nullptr);
  EXPECT_EQ(Kids().KidAt(Kids().IndexOfKid(kKid))->Where, 641);
  // Back into this town while off the map: it is brought on at the start of the route.
  Receive(BodyWriter().U8(83).I32(kKid).U16(kRoute));
  ASSERT_NE(Children().ChildOfId(kKid), nullptr);
  EXPECT_EQ(Children().ChildOfId(kKid)->X, 100);
  // An unknown kid changes nothing.
  Receive(BodyWriter().U8(83).I32(kKid + 9).U16(kRoute));
  EXPECT_EQ(Children().ChildOfId(kKid + 9), nullptr);
}

TEST_F(KidTableTest, WalkersAreForgottenAfterTheirTimeButChildrenOnTheMapStay) {
  KidList({Walker(kKid, kRoute, 12), Walker(kKid + 1, 0, 0, 0)});
  const std::uint32_t listed = FrameClock;
  FrameClock = listed + TOds_KidManager::kWalkerLifeMs;
  Kids().ExpireKids();
  EXPECT_GE(Kids().IndexOfKid(kKid), 0) << "155,000 ms is not more than 155,000";
  FrameClock = listed + TOds_KidManager::kWalkerLifeMs + 1;
  Children().Tick();
  EXPECT_EQ(Kids().IndexOfKid(kKid), -1);
  EXPECT_GE(Kids().IndexOfKid(kKid + 1), 0) << "a kid with its parent never expires";
  EXPECT_NE(Children().ChildOfId(kKid), nullptr);
  // The table's top follows the removals.
  Kids().RemoveKid(kKid + 1);
  EXPECT_EQ(Kids().KidCount(), 0);
}

TEST_F(KidTableTest, AParentInViewBringsAKidThatIsWithHim) {
  const std::int32_t ownKid = static_cast<std::int32_t>(kOwnId) + TOds_ChildMan::kIdOffset;
  AddPlayer(static_cast<std::int32_t>(kOwnId), "我");
  for (const auto& [state, shown] : {std::pair{std::uint8_t{4}, false}, {std::uint8_t{0}, true}}) {
    SCOPED_TRACE(static_cast<int>(state));
    KidList({Walker(ownKid, 0, 0, state)});
    EXPECT_EQ(PlayerManager()->PlayerAt(PlayerManager()->IndexOfId(static_cast<std::int32_t>(kOwnId)))->HasKid, 1);
    Kids().ShowKidOfMan(static_cast<std::int32_t>(kOwnId), -1);
    const TOds_ChildMan* child = Children().ChildOfId(ownKid);
    ASSERT_EQ(child != nullptr, shown);
    if (child == nullptr) continue;
    EXPECT_LE(std::abs(child->X - Own().GetX()) + std::abs(child->Y - Own().GetY()), 2 * TOds_ChildManager::kFollowRadius);
    const TOds_KidManager::Kid& kid = *Kids().KidAt(Kids().IndexOfKid(ownKid));
    EXPECT_EQ(kid.LastX, Own().GetX());
    EXPECT_EQ(kid.LastY, Own().GetY());
  }
}

TEST_F(KidTableTest, TheTableKeepsAtMost2800Kids) {
  EnterMap(3000);
  for (int i = 0; i < TOds_KidManager::kEntries; ++i)
    ASSERT_EQ(Kids().StoreKidFromList(fixture::KidListRecord(Walker(kKid + i, 0, 0, 0))), i);
  EXPECT_EQ(Kids().StoreKidFromList(fixture::KidListRecord(Walker(kKid - 1, 0, 0, 0))), -1);
  EXPECT_EQ(Kids().IndexOfKid(kKid - 1), -1);
  // A freed entry is taken again before the top.
  Kids().RemoveKid(kKid + 5);
  EXPECT_EQ(Kids().StoreKidFromList(fixture::KidListRecord(Walker(kKid - 1, 0, 0, 0))), 5);
}

}  // namespace
}  // namespace xv::test
