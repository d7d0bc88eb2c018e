// The NPC rules read the event state of the control bar, the command menu's event switches,
// the player table's roaming records and presence flags and the main window's edition flag.
#include "world/npc_state_links.h"

#include <vector>

#include "client/qe_comm.h"
#include "client/qe_stage.h"
#include "core/item_key.h"
#include "support/world/world_entry_writer.h"
#include "client/qe_game.h"
#include "screens/qe_command_form.h"
#include "screens/qe_control_form.h"
#include "world/characters/qe_npc.h"
#include "world/characters/role/qe_role.h"
#include "world/characters/world_population.h"
#include "world_fixture.h"

namespace xv::test {
namespace {

class NpcStateLinksTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    CreateControlForm();
    ConnectNpcsToWorldState();
  }
  void TearDown() override {
    ResetNpcHooks();
    ControlFormServices() = {};
    DestroyControlForm();
    DestroyCommandForm();
    WorldTest::TearDown();
  }
  Tqe_ControlForm& Bar() { return *ControlForm(); }
  // The control bar sees the own character on `map`.
  static void BarSeesOwnOn(std::int32_t map) {
    ControlFormServices().own = [map] {
      ControlBarOwn o;
      o.mapId = map;
      return std::optional<ControlBarOwn>(o);
    };
  }
};

TEST_F(NpcStateLinksTest, TheControlBarsEventState) {
  const NpcHooks& h = TheNpcHooks();
  Bar().EventActive = 1;
  Bar().EventPhase = 3;
  Bar().StageKind = 5;
  Bar().WanderingNpcMap = 1304;
  EXPECT_TRUE(h.eventRunning());
  EXPECT_EQ(h.eventCity(), 3);
  EXPECT_EQ(h.gateByte(), 5);
  EXPECT_EQ(h.eventMapId(), 1304);

  Bar().EventCounters[0] = 4;
  Bar().EventCounters[23] = 9;
  for (const auto& [slot, count] : {std::pair{1, 4}, {24, 9}, {2, 0}, {0, 0}, {25, 0}})
    EXPECT_EQ(h.counter(slot), count) << slot;

  // Marks 13..20 are the event flags of the NPC slots 1..8.
  Bar().EventMarks[12] = 1;
  Bar().EventMarks[19] = 1;
  Bar().EventMarks[11] = 1;
  for (const auto& [slot, set] : {std::pair{1, true}, {8, true}, {2, false}, {0, false}, {9, false}})
    EXPECT_EQ(h.eventFlag(slot), set) << slot;

  // Display mode 2 hides the event's figures in the towns of its kind only.
  struct Case {
    std::uint8_t shown, kind;
    std::int32_t map;
    bool hides;
  } cases[] = {{2, 1, 3305, true}, {2, 1, 3306, false}, {2, 1, 3321, true}, {2, 2, 3305, false},
               {2, 2, 1317, true}, {2, 3, 2829, true},  {2, 4, 8118, false}, {2, 4, 8124, true},
               {1, 1, 3305, false}};
  for (const Case& c : cases) {
    Bar().EventShown = c.shown;
    Bar().EventKind = c.kind;
    BarSeesOwnOn(c.map);
    EXPECT_EQ(h.eventHidesNpcs(), c.hides) << int(c.shown) << " " << int(c.kind) << " " << c.map;
    EXPECT_EQ(h.eventKind(), c.kind);
  }
}

TEST_F(NpcStateLinksTest, MenuSwitchesPlayerTableAndEdition) {
  const NpcHooks& h = TheNpcHooks();
  CommandForm().EventSwitches = {1, 0, 0, 1, 0, 1};
  for (const auto& [id, shown] : {std::pair<std::uint16_t, bool>{60913, true}, {60916, false}, {60967, true},
                                  {38414, true}, {60983, false}, {101, false}})
    EXPECT_EQ(h.commandMenuShows(id), shown) << id;

  Tqe_PlayerManager& players = *PlayerManager();
  players.NpcPresence = {1, 0, 1, 0, 0, 0, 1};
  for (const auto& [flag, set] : {std::pair{1, false}, {2, true}, {6, true}, {0, false}, {7, false}})
    EXPECT_EQ(h.playerNpcFlag(flag), set) << flag;

  players.RoamingList[5] = {59011, 4000, 120, 340};
  players.RoamingNpcs[1] = {60235, 1300, 20, 40};
  const NpcRoamingRecord listed = h.roamingRecord(5), city = h.roamingRecord(20), none = h.roamingRecord(21);
  EXPECT_EQ(listed.Id, 59011);
  EXPECT_EQ(listed.MapId, 4000);
  EXPECT_EQ(listed.X, 120);
  EXPECT_EQ(listed.Y, 340);
  EXPECT_EQ(city.Id, 60235);
  EXPECT_EQ(city.MapId, 1300);
  EXPECT_EQ(none.Id, 0);
  EXPECT_EQ(h.roamingRecord(-1).Id, 0);

  EXPECT_FALSE(h.fourthEdition()) << "no main window";
  TForm1 form(nullptr, {});
  SetForm1(&form);
  EXPECT_FALSE(h.fourthEdition()) << "start-up leaves the fourth edition off";
  form.VariantSwitch[3] = 1;
  EXPECT_TRUE(h.fourthEdition());
  SetForm1(nullptr);
}

// The rules themselves now see the server's word: a roaming NPC stands where its record says,
// a present NPC shows, and the command menu's switch shows its NPC.
TEST_F(NpcStateLinksTest, TheVisibilityRulesFollowTheState) {
  Tqe_PlayerManager& players = *PlayerManager();
  Own().MapId = 4000;
  Tqe_NPCManager& npcs = *NpcManager();
  Tqe_NPC& roaming = *npcs.NpcAt(npcs.AddNPC(1, 59012, "roaming"));
  Tqe_NPC& present = *npcs.NpcAt(npcs.AddNPC(2, 59005, "present"));
  Tqe_NPC& switched = *npcs.NpcAt(npcs.AddNPC(3, 60916, "switched"));
  npcs.ApplyVisibilityAll();
  EXPECT_EQ(roaming.Visible, 0);
  EXPECT_EQ(present.Visible, 0);
  EXPECT_EQ(switched.Visible, 0);
  players.RoamingList[Tqe_PlayerManager::RoamingEntryOf(59012)] = {59012, 4000, 480, 520};
  players.NpcPresence[1] = 1;
  CommandForm().EventSwitches[1] = 1;
  npcs.ApplyVisibilityAll();
  EXPECT_EQ(roaming.Visible, 1);
  EXPECT_EQ(roaming.X, 480);
  EXPECT_EQ(roaming.HomeY, 520);
  EXPECT_EQ(present.Visible, 1);
  EXPECT_EQ(switched.Visible, 1);
}

// The control bar's shuffle: the event NPCs of the kind trade their places in the random order;
// other NPCs stay; with fewer NPCs than the kind's most, no place is left empty.
TEST_F(NpcStateLinksTest, LocatingEventNpcsShufflesTheirPlaces) {
  Tqe_NPCManager& npcs = *NpcManager();
  const auto add = [&](std::uint16_t id, std::int32_t x) -> Tqe_NPC& {
    Tqe_NPC& npc = *npcs.NpcAt(npcs.AddNPC(1, id, "npc"));
    npc.PlaceAt(x, x + 1);
    return npc;
  };
  Tqe_NPC& a = add(41073, 100);
  Tqe_NPC& other = add(41231, 200);
  Tqe_NPC& b = add(41074, 300);
  Tqe_NPC& c = add(41073, 400);
  // Each draw takes the last candidate: the order turns around.
  TheNpcHooks().random = [](std::int32_t n) { return n - 1; };
  TheNpcHooks().locateEventNpcs(2);
  EXPECT_EQ(a.X, 100);
  EXPECT_EQ(b.X, 300);
  EXPECT_EQ(c.X, 400) << "drawing the last each time keeps every place";
  TheNpcHooks().random = [](std::int32_t) { return 0; };
  TheNpcHooks().locateEventNpcs(2);
  std::vector<std::int32_t> xs = {a.X, b.X, c.X};
  EXPECT_EQ(xs, (std::vector<std::int32_t>{400, 100, 300}));
  EXPECT_EQ(a.HomeX, 400);
  EXPECT_EQ(a.Y, 401);
  EXPECT_EQ(other.X, 200) << "kind 1 only on its own call";
  TheNpcHooks().locateEventNpcs(1);
  EXPECT_EQ(other.X, 200) << "alone, it keeps its place";
  TheNpcHooks().locateEventNpcs(3);
  EXPECT_EQ((std::vector<std::int32_t>{a.X, b.X, c.X}), xs);
}

// A click on a town event NPC reports it as the event's kind and its tokens say: in the event of
// kind 3 the token 64548 reports a free NPC (0x31 0x7B, id and home point); in the others the
// token 51955 reports the NPCs 60032..60063 (0x31 0x33, the own map, the home point and the id).
// In the fourth town event, on its maps, NPCs 55001..55004 leave their request (0x31 0xBA) in the
// control bar for NPC service 223.
TEST_F(NpcStateLinksTest, EventNpcsReportThemselvesAndLeaveTheFourthEventsRequest) {
  Tqe_NPCManager& npcs = *NpcManager();
  const auto add = [&](std::uint16_t id, std::uint8_t battle) -> Tqe_NPC& {
    Tqe_NPC& npc = *npcs.NpcAt(npcs.AddNPC(1, id, "event"));
    npc.PlaceAt(0x0102, 0x0304);
    npc.BattleFlag = battle;
    return npc;
  };
  const auto click = [](Tqe_NPC& npc) {
    FrameClock += 1000;
    StageCtrl()->Commute().ClearSendQueues();
    npc.DoSelect();
    const auto& queue = StageCtrl()->Commute().NormalQueue();
    return std::vector<Bytes>(queue.begin(), queue.end());
  };
  DefineItems({{64548, 20}, {51955, 20}});
  const auto hold = [this](std::uint16_t item) { ASSERT_TRUE(OwnRole().AddItem({item, 0, 0}, ItemState{})); };
  // The control bar's test of the fourth event's maps, as the world connects it.
  TheNpcHooks().isEventFourMap = [] { return ControlForm()->IsEventFourMap(); };
  Own().MapId = 1302;
  Bar().EventActive = 1;  // the event runs; its counter's display byte plays no part
  Bar().EventKind = 3;
  Tqe_NPC& free = add(60030, 0);
  Tqe_NPC& fighting = add(60040, 1);
  EXPECT_TRUE(click(free).empty()) << "no token";
  hold(64548);
  EXPECT_EQ(click(free), std::vector<Bytes>{Bytes("\x31\x7B\x7E\xEA\x02\x01\x04\x03", 8)});
  EXPECT_TRUE(click(fighting).empty()) << "an NPC in battle is not reported";
  Bar().EventKind = 1;
  EXPECT_TRUE(click(fighting).empty()) << "the other events' token";
  hold(51955);
  EXPECT_EQ(click(fighting), std::vector<Bytes>{Bytes("\x31\x33\x16\x05\x02\x01\x04\x03\x88\xEA", 10)});
  EXPECT_TRUE(click(free).empty()) << "60028..60031 are not reported";
  Own().MapId = 1307;
  EXPECT_TRUE(click(fighting).empty()) << "outside the event's towns";
  Bar().EventActive = 0;
  Bar().EventShown = 1;
  Own().MapId = 1302;
  EXPECT_TRUE(click(fighting).empty()) << "no event running";

  Tqe_NPC& fourth = add(55003, 0);
  Bar().EventKind = 4;
  BarSeesOwnOn(3306);
  click(fourth);
  EXPECT_TRUE(Bar().StoredRequest.empty()) << "map 3306 is not the fourth event's";
  BarSeesOwnOn(3301);
  click(add(55005, 0));
  EXPECT_TRUE(Bar().StoredRequest.empty()) << "55005 is no fourth-event NPC";
  EXPECT_TRUE(click(fourth).empty()) << "kept, not sent";
  EXPECT_EQ(Bar().StoredRequest, Bytes("\x31\xBA\xDB\xD6\x02\x01\x04\x03", 8));
}

}  // namespace
}  // namespace xv::test
