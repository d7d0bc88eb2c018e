// Parties and walking groups: the tables by id and their limits, the group links of the men,
// the formations and the three group messages, the rebuild from the parties of the men on the
// map, and the groups cleared before a map change frees the men.
#include <string>
#include <vector>

#include "client/msg_sender.h"
#include "client/qe_comm.h"
#include "support/resources/mrg_writer.h"
#include "support/resources/resource_scope.h"
#include "support/world/tile_map_builder.h"
#include "world/characters/world_population.h"
#include "world/world_services.h"
#include "world_fixture.h"

namespace xv::test {
namespace {

class GroupsTest : public WorldTest {
 protected:
  GroupsTest() { buildWorld = false; }
  void SetUp() override {
    WorldTest::SetUp();
    RegisterWorldServices();
    Tqe_StageCtrl::RegisterWorldEntryHandlers();
    // Map 1000: 270 x 200 cells with a wall of 16-px sub-cells at column 100, rows 40..80.
    TileMapBuilder map(270, 200);
    for (int sy = 40; sy <= 80; ++sy) map.Block(100, sy);
    scope.dir().Write("pic/MapMrg5.mrg", BuildMrgArchive({{"1000", map.Packed()}}));
    StageCtrl()->EnterStage(kStageLogin);  // the message builder comes with the login stage
    CreateSceneCtrl().CreateWorld(kOwnId);
    Scene().ChangeScene(1000);
    Scene().SceChanging = 0;
    StageCtrl()->Commute().ClearSendQueues();
  }
  std::vector<Bytes> Sent() {
    const auto& queue = StageCtrl()->Commute().NormalQueue();
    std::vector<Bytes> out(queue.begin(), queue.end());
    StageCtrl()->Commute().ClearSendQueues();
    return out;
  }
  Tqe_Man& ManOf(std::int32_t id) { return *ManManager()->ManAt(ManManager()->AddMan(id)); }
  Tqe_Player& PlayerOf(std::int32_t id) {
    Tqe_PlayerManager& players = *PlayerManager();
    if (players.IndexOfId(id) < 0) players.AddPlayer(id);
    return *players.PlayerAt(players.IndexOfId(id));
  }

  ResourceScope scope;
};

TEST_F(GroupsTest, PartiesHoldPlayerIdsAndClearThemWhenReplacedOrRemoved) {
  Tqe_PartyManager& parties = *PartyManager();
  for (std::int32_t id : {500, 501, 502, 503}) PlayerOf(id).PartyId = 9;
  Tqe_Party& p = *parties.PartyAt(parties.AddParty(9));
  p.SetLeader(500, "A party name longer than twenty");
  EXPECT_EQ(p.Name, "A party name longer ");
  p.AddMember(501);
  p.AddMember(502);
  p.AddMember(503);
  p.RemoveMember(501);  // the first of three: the others keep their order
  EXPECT_EQ(p.MemberCount, 2);
  EXPECT_EQ(p.Members[0], 502);
  EXPECT_EQ(p.Members[1], 503);
  EXPECT_EQ(PlayerOf(501).PartyId, 0);
  p.RemoveMember(999);  // no member: nothing
  EXPECT_EQ(p.MemberCount, 2);
  for (std::int32_t id = 1; id <= 6; ++id) p.AddMember(600 + id);
  EXPECT_EQ(p.MemberCount, 6);
  EXPECT_EQ(p.Members[5], 604) << "a member beyond six is ignored: the sixth keeps the last place";

  // A new announcement of the id: the old members lose their party id, the new party is empty.
  PlayerOf(601).PartyId = 9;
  const int slot = parties.AddParty(9);
  EXPECT_EQ(slot, 0);
  EXPECT_EQ(parties.PartyAt(slot)->MemberCount, 0);
  EXPECT_EQ(PlayerOf(500).PartyId, 0);
  EXPECT_EQ(PlayerOf(601).PartyId, 0);

  // The table: a hole is filled first, removing the highest party lowers Top past the holes.
  EXPECT_EQ(parties.AddParty(10), 1);
  EXPECT_EQ(parties.AddParty(11), 2);
  parties.RemoveParty(10);
  parties.RemoveParty(9);
  EXPECT_EQ(parties.Top(), 3);
  parties.RemoveParty(11);
  EXPECT_EQ(parties.Top(), 0);
  for (int i = 0; i < Tqe_PartyManager::kSlots; ++i) ASSERT_EQ(parties.AddParty(static_cast<std::uint16_t>(i + 1)), i);
  EXPECT_EQ(parties.AddParty(60000), -1);
  EXPECT_EQ(parties.Count(), Tqe_PartyManager::kSlots);
}

TEST_F(GroupsTest, GroupsLinkTheirMenByIdAndFollowTheOwnMan) {
  Tqe_GroupManager& groups = *GroupManager();
  ManOf(300);
  const int slot = groups.AddGroup(200, "Band");  // the leader is not on the map yet: he is added
  EXPECT_EQ(slot, 0);
  Tqe_Group& g = *groups.GroupAt(slot);
  ASSERT_GE(ManManager()->IndexOfId(200), 0);
  EXPECT_EQ(ManOf(200).IsGroupLeader, 1);
  EXPECT_EQ(ManOf(200).GroupId, 200);
  g.AddMember(300);
  g.AddMember(300);  // no man twice
  EXPECT_EQ(g.MemberCount, 1);
  EXPECT_EQ(ManOf(300).InGroup, 1);
  EXPECT_EQ(ManOf(300).GroupId, 200);
  EXPECT_EQ(groups.AddMemberTo(200, kOwnId), 0);
  EXPECT_EQ(groups.OwnGroup, 200);
  EXPECT_FALSE(groups.OwnOutsideOwnGroup());
  for (std::int32_t id = 301; id <= 310; ++id) g.AddMember(id);
  EXPECT_EQ(g.MemberCount, Tqe_Group::kMembers);
  EXPECT_EQ(groups.AddMemberTo(200, 999), -1) << "a full group";
  EXPECT_EQ(groups.AddMemberTo(4242, 999), -1) << "a leader without a group";

  g.RemoveMember(kOwnId);
  EXPECT_EQ(groups.OwnGroup, 0);
  EXPECT_EQ(Own().InGroup, 0);
  EXPECT_EQ(g.Members[0], 300) << "the members behind move up";
  EXPECT_EQ(g.Members[1], 301);

  // A man freed under the group leaves nothing dangling: the group names him by id only.
  ManManager()->RemoveMan(300);
  ManManager()->RemoveMan(200);
  g.RemoveMember(200);  // the leader's id removes the whole group
  EXPECT_EQ(groups.GroupOfLeader(200), nullptr);
  EXPECT_EQ(groups.Count(), 0);
  EXPECT_EQ(groups.Top(), 1) << "the high-water count stays";
  EXPECT_EQ(ManOf(301).InGroup, 0);
  EXPECT_EQ(groups.AddGroup(201, "x"), 0) << "the hole is used again";
}

TEST_F(GroupsTest, AFullGroupTableRefusesAndClearUnlinksEveryMan) {
  Tqe_GroupManager& groups = *GroupManager();
  for (int i = 0; i < Tqe_GroupManager::kSlots; ++i) ASSERT_EQ(groups.AddGroup(100000 + i, ""), i);
  EXPECT_EQ(groups.AddGroup(5, ""), -1);
  EXPECT_EQ(groups.GroupOfLeader(5), nullptr);
  groups.Clear();
  EXPECT_EQ(groups.Count(), 0);
  EXPECT_EQ(groups.Top(), 0);
  EXPECT_EQ(ManOf(100000).IsGroupLeader, 0);
  EXPECT_EQ(ManOf(100000).InGroup, 0);
}

TEST_F(GroupsTest, FormationsByMemberCountAndDirection) {
  struct Case {
    bool tile;
    int n, direction, k, dx, dy;
  };
  const Case cases[] = {
      {true, 1, 0, 0, 0, 45},       {true, 1, 4, 0, 0, -45},     {true, 2, 6, 1, -38, 22},
      {true, 3, 2, 1, 38, -3},      {true, 6, 4, 4, 0, -78},     {true, 6, 7, 5, -38, 75},
      {false, 1, 0, 0, 0, 60},      {false, 4, 1, 3, 94, 54},    {false, 6, 2, 3, 105, 29},
      {false, 5, 6, 4, -100, 36},   {true, 2, 0, 2, 0, 0},       {true, 7, 0, 0, 0, 0},
      {true, 1, 8, 0, 0, 0},
  };
  for (const Case& c : cases) {
    const FormationOffset o = Tqe_Group::FormationFor(c.tile, c.n, c.direction, c.k);
    EXPECT_EQ(o.dx, c.dx) << c.n << "/" << c.direction << "/" << c.k;
    EXPECT_EQ(o.dy, c.dy) << c.n << "/" << c.direction << "/" << c.k;
  }
  Tqe_Group& g = *GroupManager()->GroupAt(GroupManager()->AddGroup(kOwnId, ""));
  g.AddMember(300);
  g.AddMember(301);
  // Left of the map's edge clamps at 0; on a scene kind without formations the point is (0, 0).
  const std::vector<GroupMember> edge = g.FormationPoints(0, 10, 100, 0);
  EXPECT_EQ(edge[0].x, 0);
  EXPECT_EQ(edge[0].y, 138);
  EXPECT_EQ(edge[1].x, 32);
  const std::vector<GroupMember> none = g.FormationPoints(3, 500, 500, 0);
  EXPECT_EQ(none[1].x, 0);
  EXPECT_EQ(none[1].y, 0);
}

TEST_F(GroupsTest, MoveGroupWalksTheLeaderAndReportsFreePlacesOfItsMembers) {
  Tqe_GroupManager& groups = *GroupManager();
  Own().PlaceAt(1000, 400, 0);
  Tqe_Group& g = *groups.GroupAt(groups.AddGroup(kOwnId, "Band"));
  g.MoveGroup(1000, 300);  // no members: the leader walks alone, nothing is sent
  EXPECT_EQ(Own().MotionState, kMotionWalking);
  EXPECT_EQ(Own().DestY, 300);
  EXPECT_TRUE(Sent().empty());

  // Walking up (direction 0), one member 45 px below the destination; a second member whose
  // place (1600 + 17, 700 + 38) lies on the wall moves to the nearest free cell.
  Own().PlaceAt(1617, 1000, 0);
  g.AddMember(300);
  g.MoveGroup(1617, 700);
  EXPECT_EQ(Own().Direction, 0);
  EXPECT_EQ(Sent(), std::vector<Bytes>{FromHex("2E 2C 01 00 00 51 06 E9 02")});  // (1617, 745)
  // Two members: the second one's place (1585 + 22, 700 + 38) lies on the wall (x 1600..1615)
  // and moves to the first free cell of the ring around it, (1591, 722), its offset in the cell
  // kept; the first one's (1563, 738) is free.
  g.AddMember(301);
  Own().PlaceAt(1585, 1000, 0);
  g.MoveGroup(1585, 700);
  EXPECT_EQ(Sent(), std::vector<Bytes>{FromHex("2E 2C 01 00 00 1B 06 E2 02 2D 01 00 00 37 06 D2 02")});

  // Zone maps: the scene table, sent as computed.
  Own().PlaceAt(1000, 1000, 0);
  g.MoveGroupZone(1000, 800);
  EXPECT_EQ(Sent(), std::vector<Bytes>{FromHex("2E 2C 01 00 00 CA 03 52 03 2D 01 00 00 06 04 52 03")});
}

TEST_F(GroupsTest, PlacementAndHaltReportTheMembersAroundOnePoint) {
  Tqe_Group& g = *GroupManager()->GroupAt(GroupManager()->AddGroup(kOwnId, ""));
  g.PlaceGroup(1305, 500, 2, 300);  // no members: nothing
  EXPECT_TRUE(Sent().empty());
  g.AddMember(300);
  g.AddMember(301);
  g.PlaceGroup(1305, 500, 2, 300);
  const std::vector<Bytes> placed = Sent();
  ASSERT_EQ(placed.size(), 1u);
  EXPECT_EQ(placed[0][0], '\x2F');
  // After the action serial: map, byte, then (id, 508, 300) and (id, 492, 300).
  EXPECT_EQ(placed[0].substr(5), FromHex("19 05 02 2C 01 00 00 FC 01 2C 01 2D 01 00 00 EC 01 2C 01"));
  // The own leader's repeated scene change takes his group along.
  SceneHookSet().partySceneChange(false, 1305, 500, 300, 2);
  const std::vector<Bytes> again = Sent();
  ASSERT_EQ(again.size(), 1u);
  EXPECT_EQ(again[0].substr(5), placed[0].substr(5)) << "the same placement with the next action serial";
  g.ReportHalt(4, 2, 6);  // a point at the map's corner: the members' words never go below 0
  EXPECT_EQ(Sent(), std::vector<Bytes>{FromHex("07 02 04 00 02 00 06 2C 01 00 00 0C 00 02 00 2D 01 00 00 00 00 02 00")});
}

TEST_F(GroupsTest, AGroupWalksAtItsSlowestMansSpeed) {
  Tqe_GroupManager& groups = *GroupManager();
  Tqe_Group& g = *groups.GroupAt(groups.AddGroup(400, ""));
  g.AddMember(kOwnId);
  g.AddMember(401);
  ManOf(400).Speed = 300;
  ManOf(401).Speed = 120;
  Own().Speed = 260;
  EXPECT_EQ(groups.GroupWalkSpeed(Own()), 120);
  ManManager()->RemoveMan(401);  // a member off the map is not read
  EXPECT_EQ(groups.GroupWalkSpeed(Own()), 260);
  Tqe_Man& loner = ManOf(500);
  loner.Speed = 999;
  EXPECT_EQ(groups.GroupWalkSpeed(loner), 999);
}

TEST_F(GroupsTest, RebuildWalksEveryManBelowTopAndFindsTheOwnGroup) {
  Tqe_PartyManager& parties = *PartyManager();
  parties.PartyAt(parties.AddParty(7))->SetLeader(400, "Seven");
  for (std::int32_t id : {400, 401, 402}) ManOf(id);
  PlayerOf(401).PartyId = 7;
  PlayerOf(402).PartyId = 7;
  PlayerOf(400).PartyId = 7;
  PlayerOf(kOwnId).PartyId = 7;
  ManManager()->RemoveMan(400);  // a hole below the party's other men
  ManOf(400);                    // ... filled again, then a new hole
  ManManager()->RemoveMan(401);
  ManOf(401);
  const int hole = ManManager()->IndexOfId(402);
  ManManager()->RemoveMan(402);
  ManOf(403);
  ManOf(402);
  ASSERT_NE(ManManager()->IndexOfId(402), hole);
  ManManager()->RemoveMan(403);
  GroupManager()->Rebuild();
  Tqe_Group* g = GroupManager()->GroupOfLeader(400);
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(g->MemberCount, 3);  // the own man, 401 and 402 (above the hole)
  EXPECT_TRUE(g->HasMember(402));
  EXPECT_EQ(GroupManager()->OwnGroup, 400);

  // A party without a known leader makes no group (and no man of id 0).
  parties.PartyAt(parties.AddParty(8))->SetLeader(0, "Nobody");
  PlayerOf(401).PartyId = 8;
  GroupManager()->Rebuild();
  EXPECT_EQ(ManManager()->IndexOfId(0), -1);
  EXPECT_EQ(GroupManager()->GroupOfLeader(0), nullptr);

  // The map change clears the groups before the men go; the next scene entry rebuilds them.
  Services().clearOldMap();
  EXPECT_EQ(GroupManager()->Count(), 0);
  EXPECT_EQ(GroupManager()->OwnGroup, 0);
}

}  // namespace
}  // namespace xv::test
