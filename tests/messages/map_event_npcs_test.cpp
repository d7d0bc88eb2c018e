// The event message's map-event switches: the control bar's counters and marks, the four-map
// event's gates and looks, server-placed and roaming NPCs, the seven-stage event and the single
// event NPCs kept by the command menu.
#include "messages/map_event_npcs.h"

#include "core/constants_config.h"
#include "core/errors.h"
#include "core/roaming_spots.h"
#include "family_test_support.h"
#include "messages/event_message.h"
#include "messages/family_common.h"
#include "screens/qe_control_form.h"
#include "world/characters/qe_npc.h"
#include "world/characters/qe_player.h"
#include "world/characters/world_population.h"

namespace xv::test {
namespace {

using fixture::BodyWriter;

// Tests put NPCs into the shared manager, send one sub-code through Event and read back the NPCs,
// the control bar and the command menu. The own character's map has two sources, Own().MapId and
// the control bar's service, and tests on the four event maps set both.
class MapEventNpcsTest : public FamilyTest {
 protected:
  void SetUp() override {
    FamilyTest::SetUp();
    EventRouter().Clear();
    RegisterEventSubCodes();
    // A form that already exists is kept with its values, so a test sets the form fields its
    // outcome depends on.
    if (ControlForm() == nullptr) CreateControlForm();
  }
  void TearDown() override {
    EventRouter().Clear();
    ControlFormServices() = {};
    ResetNpcHooks();
    FamilyTest::TearDown();
  }
  // The control bar sees the own character on `map`.
  void BarSeesOwnOn(std::int32_t map) {
    // The map is captured by value, so a later change of Own().MapId does not reach the bar; call
    // this again after changing maps.
    ControlFormServices().own = [map] {
      ControlBarOwn o;
      o.mapId = map;
      return std::optional<ControlBarOwn>(o);
    };
  }
  // Writes a 16-bit count, then seven bytes a record: kind, x, y and a one-byte op.
  static Bytes Records(std::initializer_list<std::array<std::uint16_t, 4>> records) {
    BodyWriter w;
    w.U16(static_cast<std::uint16_t>(records.size()));
    for (const auto& r : records) w.U16(r[0]).U16(r[1]).U16(r[2]).U8(static_cast<std::uint8_t>(r[3]));
    return w.Body();
  }
  // One record of nine bytes without a count in front, so several are sent by joining them. The
  // kind is signed here so that a test can send one with its top bit set.
  static Bytes Roaming(std::int32_t kind, std::int32_t x, std::int32_t y, std::uint8_t op) {
    return BodyWriter().U32(static_cast<std::uint32_t>(kind)).U16(static_cast<std::uint16_t>(x)).U16(static_cast<std::uint16_t>(y)).U8(op).Body();
  }
  // Returns a reference into the manager, which must not be used after Clear(). A start value such
  // as 7 or 9 for visible is neither on nor off, so a test can tell an untouched NPC from a
  // switched one.
  Tqe_NPC& Add(std::uint16_t number, std::uint16_t kind, std::uint8_t visible) {
    Tqe_NPC& npc = *NpcManager()->NpcAt(NpcManager()->AddNPC(number, kind, "npc"));
    npc.Visible = visible;
    return npc;
  }
  void Event(std::uint8_t sub, const Bytes& body) { HandleEventMessage(Bytes(1, static_cast<char>(sub)) + body); }
};

TEST_F(MapEventNpcsTest, CountersAndTheSevenStageEvent) {
  Event(102, BodyWriter().U16(600).Body());
  Event(103, BodyWriter().U8(3).U8(1).Body());
  EXPECT_EQ(ControlForm()->EventRemaining, 600);
  EXPECT_EQ(ControlForm()->EventPhase, 3);
  EXPECT_EQ(ControlForm()->EventActive, 1);

  Own().MapId = 2806;
  Tqe_NPC& other = Add(5, 41270, 0);
  Tqe_NPC& second = Add(9, 41270, 0);
  // Both NPCs have the same kind and differ only in number; stage 2 on this map picks number 9 and
  // leaves number 5 hidden.
  Event(174, BodyWriter().U8(2).Body());
  EXPECT_EQ(ControlForm()->StageKind, 2);
  EXPECT_EQ(other.Visible, 0) << "the stage names the NPC's number";
  EXPECT_EQ(second.Visible, 1);
  // Stage 8 lies beyond the seven stages and leaves the stored stage at 2.
  Event(174, BodyWriter().U8(8).Body());
  EXPECT_EQ(ControlForm()->StageKind, 2);
}

TEST_F(MapEventNpcsTest, FourMapEventGatesByPhase) {
  // The gates share number and kind, so only their place tells the handler which to open and which
  // to close.
  const auto gate = [this](std::int32_t x, std::int32_t y) -> Tqe_NPC& {
    Tqe_NPC& npc = Add(1, 60007, 7);
    npc.X = x;
    npc.Y = y;
    return npc;
  };
  Own().MapId = 2800;
  Tqe_NPC& open = gate(420, 1400);
  Tqe_NPC& closed = gate(540, 1420);
  Tqe_NPC& flag = Add(2, 60030, 1);
  // Set beforehand so that the checks below can see phase 0 clear the kind while the active mark
  // survives.
  ControlForm()->EventKind = 2;
  ControlForm()->EventActive = 1;
  Event(100, Bytes{'\5', '\1', '\1'});
  EXPECT_EQ(open.Visible, 7) << "phase 5 changes nothing";
  Event(100, Bytes{'\0', '\1', '\1'});
  EXPECT_EQ(open.Visible, 1);
  EXPECT_EQ(closed.Visible, 0);
  EXPECT_EQ(flag.Visible, 0);
  EXPECT_EQ(ControlForm()->EventKind, 0);
  EXPECT_EQ(ControlForm()->EventActive, 1) << "phase 0 keeps the event active";
  NpcManager()->Clear();

  // Phase 2 on map 3300 switches the phase-2 places, not the map's own.
  Own().MapId = 3300;
  Tqe_NPC& first = gate(140, 460);
  Tqe_NPC& second = gate(320, 400);
  Tqe_NPC& mapsOwn = gate(920, 520);
  Event(100, Bytes{'\2', '\1', '\1'});
  EXPECT_EQ(first.Visible, 0);
  EXPECT_EQ(second.Visible, 1);
  EXPECT_EQ(mapsOwn.Visible, 7);
  EXPECT_EQ(ControlForm()->EventPhase, 2);
  EXPECT_EQ(ControlForm()->EventKind, 1);
  // The body ends one byte short of the three that the sub-code reads.
  EXPECT_THROW(Event(100, Bytes{'\1', '\1'}), RangeError);
}

TEST_F(MapEventNpcsTest, SingleEventNpcsFollowTheirSwitch) {
  struct Case {
    std::uint8_t sub, value;
    std::uint16_t map, kind;
    int index;
    std::uint8_t expected;
  };
  // For 183 only value 1 switches on; 2 and 7 both store 0. For 213 value 2 counts as on as well.
  // The menu keeps this 0 or 1, not the byte sent.
  const Case cases[] = {
      {183, 1, 66, 60913, 0, 1},    {183, 2, 66, 60913, 0, 0},    {183, 7, 66, 60913, 0, 0},
      {205, 1, 1300, 60983, 4, 1},  {213, 1, 2801, 38414, 5, 1},  {213, 2, 2801, 38414, 5, 1},
  };
  for (const Case& k : cases) {
    Own().MapId = k.map;
    // Starting at 9 proves that both outcomes are written, since neither 0 nor 1 can be left over.
    Tqe_NPC& npc = Add(1, k.kind, 9);
    Event(k.sub, Bytes(1, static_cast<char>(k.value)));
    EXPECT_EQ(CommandForm().EventSwitches[static_cast<std::size_t>(k.index)], k.expected) << int(k.sub) << "/" << int(k.value);
    EXPECT_EQ(npc.Visible, k.expected) << int(k.sub) << "/" << int(k.value);
    // Removes this case's NPC, or the next case of the same kind could find the old one instead of
    // its own.
    NpcManager()->Clear();
  }
  // On another map only the switch byte changes.
  Own().MapId = 1;
  Tqe_NPC& away = Add(1, 60935, 0);
  Event(198, Bytes(1, '\1'));
  EXPECT_EQ(CommandForm().EventSwitches[2], 1);
  EXPECT_EQ(away.Visible, 0);
}

TEST_F(MapEventNpcsTest, FourMapEventDisguisesNpcsAndHunters) {
  // A fixed draw makes the random disguise predictable: plain NPCs and hunters both get figure
  // 10666.
  TheNpcHooks().random = [](std::int32_t) { return 2; };
  Own().MapId = 3302;
  BarSeesOwnOn(3302);
  Tqe_NPC& plain = Add(1, 100, 1);
  Tqe_NPC& guard = Add(2, 55003, 1);
  Tqe_NPC& flagged = Add(3, 200, 1);
  // NPCs and hunters that already wear a figure like this one or 41001 keep it, while the hunter's
  // ordinary figure 5 is replaced.
  flagged.AlternativeFigure = 41387;
  Tqe_HunterManager& hunters = *HunterManager();
  hunters.Clear();
  const int hunter = hunters.AddHunter(0, 0, 300);
  const int flagHunter = hunters.AddHunter(1, 0, 300);
  hunters.HunterAt(hunter)->EventFigure = 5;
  hunters.HunterAt(flagHunter)->EventFigure = 41001;
  Event(100, Bytes{'\1', '\1', '\4'});
  EXPECT_TRUE(ControlForm()->IsEventFourMap());
  EXPECT_EQ(plain.AlternativeFigure, 10666);
  EXPECT_EQ(guard.AlternativeFigure, guard.Kind.figure) << "the guards keep their look";
  EXPECT_EQ(flagged.AlternativeFigure, 41387);
  EXPECT_EQ(hunters.HunterAt(hunter)->EventFigure, 10666);
  EXPECT_EQ(hunters.HunterAt(flagHunter)->EventFigure, 41001);
  hunters.Clear();
}

TEST_F(MapEventNpcsTest, PlacedNpcsAndTheirUseState) {
  Own().MapId = 1300;
  Tqe_NPC& shown = Add(1, 60500, 1);
  shown.X = 10;
  shown.Y = 20;
  Event(101, Records({{60500, 300, 400, 1}}));
  EXPECT_EQ(shown.X, 10) << "op 1 finds no switched-off NPC of the kind";

  Tqe_NPC& hidden = Add(2, 60500, 0);
  Event(101, Records({{60500, 300, 400, 1}}));
  EXPECT_EQ(hidden.Visible, 1);
  EXPECT_EQ(hidden.X, 300);
  // The home moves along with the position; the event maps below look an NPC up by its home.
  EXPECT_EQ(hidden.HomeY, 400);

  // The use mark goes to the NPC standing at the record's place. Nobody stands at 99, 99, so the
  // second record changes nothing.
  Event(104, Records({{60500, 300, 400, 1}, {60500, 99, 99, 1}}));
  EXPECT_EQ(hidden.BattleFlag, 1);
  EXPECT_EQ(shown.BattleFlag, 0);

  // Op 2 takes the switched-on NPC standing there; a count beyond the records stops quietly.
  Bytes removal = Records({{60500, 300, 400, 2}});
  // Overwrites the low byte of the count, so five records are announced and one follows.
  removal[0] = 5;
  Event(101, removal);
  EXPECT_EQ(hidden.Visible, 0);
  EXPECT_EQ(hidden.BattleFlag, 0);
  EXPECT_EQ(shown.Visible, 1);
  Event(101, BodyWriter().U16(0).Body());
  // Unlike a missing whole record, a record cut inside throws: this one lacks its op byte, and the
  // NPC standing at 10, 20 stays on.
  Bytes cut = Records({{60500, 10, 20, 2}});
  cut.pop_back();
  EXPECT_THROW(Event(101, cut), RangeError);
  EXPECT_EQ(shown.Visible, 1);

  // On the four maps of the event the NPC is copied and removed instead.
  Own().MapId = 3301;
  BarSeesOwnOn(3301);
  ControlForm()->EventKind = 4;
  const int before = NpcManager()->Count();
  // The switched-off NPC of this kind is not reused here: the count grows by one, and op 2 brings
  // it back down by deleting the copy.
  Event(101, Records({{60500, 700, 800, 1}}));
  ASSERT_EQ(NpcManager()->Count(), before + 1);
  EXPECT_EQ(NpcManager()->NpcAt(NpcManager()->IndexOfIdAtHome(60500, 700, 800))->Visible, 1);
  Event(101, Records({{60500, 700, 800, 2}}));
  EXPECT_EQ(NpcManager()->Count(), before);
}

TEST_F(MapEventNpcsTest, RoamingNpcsBySpot) {
  const std::array<RoamingSpot, kRoamingSpotCount> spots = RoamingSpots();
  const RoamingSpot& here = spots[3];
  const RoamingSpot& away = spots[90];
  // The test needs two spots on different maps, one where the own character is and one elsewhere.
  ASSERT_NE(here.map, away.map);
  Own().MapId = static_cast<std::uint16_t>(here.map);
  Tqe_NPC& roamer = Add(1, 60235, 0);
  auto& slots = PlayerManager()->RoamingNpcs;

  // Kind 60234 uses slot 0 and 60235 slot 1. Both slots are filled, but only the spot on the own
  // map moves and shows an NPC.
  Event(112, Roaming(60235, here.x, here.y, 1) + Roaming(60234, away.x, away.y, 1));
  EXPECT_EQ(slots[1].Kind, 60235);
  EXPECT_EQ(slots[1].Map, here.map);
  EXPECT_EQ(slots[0].X, away.x);
  EXPECT_EQ(roamer.Visible, 1);
  EXPECT_EQ(roamer.X, here.x);

  // Op 2 for a spot of another map clears its slot and moves no NPC.
  Event(112, Roaming(60234, away.x, away.y, 2));
  EXPECT_EQ(slots[0].Kind, 0);
  EXPECT_EQ(slots[0].Map, 0);
  EXPECT_EQ(roamer.Visible, 1);
  EXPECT_EQ(roamer.X, here.x);
  Event(112, Roaming(60235, here.x, here.y, 2));
  EXPECT_EQ(slots[1].Kind, 0);
  EXPECT_EQ(roamer.Visible, 0);

  // A place that is no spot changes nothing; a kind without a slot, or with its top bit set, is
  // out of range.
  Event(112, Roaming(60235, 1, 1, 1));
  EXPECT_EQ(slots[1].Kind, 0);
  EXPECT_THROW(Event(112, Roaming(60236, here.x, here.y, 1)), RangeError);
  EXPECT_THROW(Event(112, Roaming(-60235, here.x, here.y, 2)), RangeError);
  Bytes cut = Roaming(60235, here.x, here.y, 1);
  cut.pop_back();
  EXPECT_THROW(Event(112, cut), RangeError);
  EXPECT_EQ(slots[1].Kind, 0);
}

TEST_F(MapEventNpcsTest, RoamingSpotsTakeConfiguredReplacements) {
  const std::array<RoamingSpot, kRoamingSpotCount> defaults = RoamingSpots();
  // The value is map, x, y, and blanks after a comma are accepted. The next one has only two
  // numbers and is dropped whole. The constants are read on each call, so the second call sees
  // them.
  SetConstant("roaming_npc.spot.7", "2806, 40,60");
  SetConstant("roaming_npc.spot.8", "2806,40");
  const std::array<RoamingSpot, kRoamingSpotCount> spots = RoamingSpots();
  EXPECT_EQ(spots[7].map, 2806);
  EXPECT_EQ(spots[7].x, 40);
  EXPECT_EQ(spots[7].y, 60);
  EXPECT_EQ(spots[8].map, defaults[8].map) << "a bad replacement keeps the default";
  EXPECT_EQ(spots[8].x, defaults[8].x);
}

TEST_F(MapEventNpcsTest, EventMarksByStage) {
  struct Case {
    std::uint8_t stage, mark;
    std::vector<int> marked;  // the marks numbered 1..22 that are set afterwards
    bool throws;
  };
  // Stage 5 sets marks 1 and 2 and then the sent mark plus 2: 3 gives 5, and 20 gives 22. Mark 21
  // would give 23, past the last mark, so it throws after 1 and 2 are already set. Stage 0 sets
  // nothing, and mark 23 is ignored in stage 3.
  const Case cases[] = {
      {2, 4, {4}, false},       {7, 22, {22}, false}, {0, 4, {}, false},        {3, 23, {}, false},
      {5, 3, {1, 2, 5}, false}, {5, 20, {1, 2, 22}, false}, {5, 21, {1, 2}, true},
  };
  for (const Case& k : cases) {
    // Marks add up from message to message, so each case starts from an empty set.
    ControlForm()->EventMarks = {};
    ControlForm()->StageKind = k.stage;
    if (k.throws) {
      EXPECT_THROW(Event(173, Bytes(1, static_cast<char>(k.mark))), RangeError);
    } else {
      Event(173, Bytes(1, static_cast<char>(k.mark)));
    }
    std::vector<int> marked;
    for (int n = 1; n <= 22; ++n)
      if (ControlForm()->EventMarks[static_cast<std::size_t>(n - 1)] != 0) marked.push_back(n);
    EXPECT_EQ(marked, k.marked) << int(k.stage) << "/" << int(k.mark);
  }
  // Marks 13..20 show the n-th NPC of their kind.
  Tqe_NPC& first = Add(1, 60780, 0);
  Tqe_NPC& second = Add(2, 60780, 0);
  ControlForm()->StageKind = 0;
  // 0x12 is mark 18, which stands for the second NPC of this kind; it is shown even though the
  // stage is 0.
  Event(173, Bytes(1, '\x12'));
  EXPECT_EQ(first.Visible, 0);
  EXPECT_EQ(second.Visible, 1);
}

}  // namespace
}  // namespace xv::test
