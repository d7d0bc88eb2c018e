// The NPCs of the map: loading from placement records, slots, walking and wandering, facing,
// shout lines, visibility windows and the clock's changes, clones and flag figures, the name's
// hit rectangle and the hovered NPC's removal.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/gbk_text.h"
#include "core/item_table.h"
#include "core/npc_table.h"
#include "client/qe_comm.h"
#include "platform/cursor.h"
#include "support/core/log_capture.h"
#include "ui/qe_cursor.h"
#include "support/world/recording_man_painter.h"
#include "support/world/tile_map_builder.h"
#include "world/tilemap/vex_draw.h"
#include "ui/qe_menu_handler.h"
#include "world/characters/world_population.h"
#include "world_fixture.h"

namespace xv::test {
namespace {

using namespace xv::literals;

// Common ground for the NPC tests. The placement hooks serve the entries of `records`, so a test
// fills that vector and then calls LoadFromScene. The hook lambdas hold `this`, which is why
// TearDown resets the hooks while the fixture still exists.
class NpcTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    ResetNpcTables();
    TheNpcHooks().placementCount = [this] { return static_cast<std::int32_t>(records.size()); };
    TheNpcHooks().placement = [this](std::int32_t entry) -> std::optional<NpcPlacement> {
      // An index outside the list, negative included, gives an empty optional rather than a read
      // past the vector.
      if (entry < 0 || static_cast<std::size_t>(entry) >= records.size()) return std::nullopt;
      return records[static_cast<std::size_t>(entry)];
    };
    // The text carries its own id, so a test can read from an NPC's shout line which id was asked
    // for.
    TheNpcHooks().eventText = [](std::int32_t id) { return Bytes("line" + std::to_string(id)); };
    // The draw is capped at n - 1, so a test may set a large nextRandom and still get a value
    // inside the range the caller asked for.
    TheNpcHooks().random = [this](std::int32_t n) { return std::min(nextRandom, n - 1); };
    // A tile map is the starting scene because loading keeps no NPC on a zone map. Tests of other
    // scene kinds overwrite this.
    Scene().SceneKind = kSceneTileMap;
    SetMenuHandler(std::make_unique<Tqe_MenuHandler>());
  }
  void TearDown() override {
    SetMenuHandler(nullptr);
    ResetNpcHooks();
    ResetNpcTables();
    WorldTest::TearDown();
  }
  Tqe_NPCManager& Npcs() { return *NpcManager(); }
  // AddNPC gives a slot index, which is turned into a reference here. Tests hold such references
  // across further calls of Add, so they count on an NPC staying at its address while others are
  // appended.
  Tqe_NPC& Add(std::uint16_t number, std::uint16_t id) { return *Npcs().NpcAt(Npcs().AddNPC(number, id, "npc")); }
  // Sets the map of the own character, which the visibility rules go by. Scene().MapId is a
  // separate value: the tests of the beast, the small figures and the skipped NPC 60441 set that
  // one instead.
  void OnMap(std::uint16_t map) { Own().MapId = map; }

  std::vector<NpcPlacement> records;
  std::int32_t nextRandom = 0;
};

TEST_F(NpcTest, LoadingPlacesNpcsByCellAndGivesShoutLines) {
  NpcPlacement walker;
  walker.Number = 3;
  walker.Id = 101;
  walker.Name = "Guard";
  // Cells are 48 pixels wide and high: cell (10, 5) becomes (480, 240), and patrol cell 12 becomes
  // x 576.
  walker.CellX = 10;
  walker.CellY = 5;
  walker.PatrolCellX = 12;
  walker.PatrolCellY = 5;
  walker.MotionKind = 1;
  walker.ShoutTextId = 400;
  records = {walker};
  // The second record differs from the first in its id alone, so nothing but the id can explain
  // that one NPC is made out of two records.
  NpcPlacement skipped = walker;
  skipped.Id = 60441;
  records.push_back(skipped);
  Scene().MapId = 8206;
  Npcs().LoadFromScene();
  EXPECT_EQ(Npcs().Count(), 1) << "NPC 60441 is never made on scene map 8206";
  const Tqe_NPC& npc = *Npcs().NpcAt(0);
  EXPECT_EQ(npc.X, 480);
  EXPECT_EQ(npc.Y, 240);
  EXPECT_EQ(npc.PatrolX, 576);
  EXPECT_EQ(npc.ShoutText, "line400");
  EXPECT_EQ(npc.ShoutLines[9], "line409");
  EXPECT_EQ(Npcs().IdOfNumber(3), 101);
  EXPECT_EQ(Npcs().IdOfNumber(4), -1);

  // Both records are still in place. The list is emptied first, so a count of 0 afterwards shows
  // that the zone map itself keeps the load from adding anything.
  Npcs().Clear();
  Scene().SceneKind = kSceneZoneMap;
  Npcs().LoadFromScene();
  EXPECT_EQ(Npcs().Count(), 0) << "nothing is kept on zone maps";
}

TEST_F(NpcTest, PatrolAndWanderDestinations) {
  Tqe_NPC& npc = Add(1, 101);
  npc.HomeX = npc.X = 100;
  npc.HomeY = npc.Y = 100;
  npc.PatrolX = 300;
  npc.PatrolY = 100;
  npc.MotionKind = 1;
  npc.ChooseDestination();
  EXPECT_EQ(npc.DestX, 300) << "at home: toward the patrol point";
  // Any position other than home counts as being away, even one halfway along the patrol, so the
  // walk alternates between the two end points.
  npc.X = 150;
  npc.ChooseDestination();
  EXPECT_EQ(npc.DestX, 100) << "elsewhere: home";

  // Home becomes (100, 101) to give the two axes different parity. The target is home minus the
  // radius plus the draw, with the same draw on both axes here: radius 75 and draw 0 give (25,
  // 26), whose sum 51 is odd, so x becomes 26. Radius 190 and draw 379 give (289, 290), then x
  // 290. The NPC stands at x 150 meanwhile, so the range is centred on home, not on where it
  // stands.
  npc.HomeY = 101;
  struct Case {
    std::uint8_t motion, sceneKind;
    std::int32_t random, x, y;
  } cases[] = {
      {2, kSceneTileMap, 0, 26, 26},      // (25, 26): an odd sum moves x right
      {5, kSceneTileMap, 379, 290, 290},  // radius 190: (289, 290)
      {3, kScenePicture, 0, 0, 0},        // radius 150: below 1 becomes 0
      {2, 9, 10, 36, 36},                 // other scene kinds: radius 75
  };
  for (const Case& c : cases) {
    Scene().SceneKind = c.sceneKind;
    npc.MotionKind = c.motion;
    nextRandom = c.random;
    npc.ChooseDestination();
    EXPECT_EQ(npc.DestX, c.x) << int(c.motion) << " " << int(c.sceneKind);
    EXPECT_EQ(npc.DestY, c.y) << int(c.motion) << " " << int(c.sceneKind);
    EXPECT_GE(npc.DestX, 0);
  }
}

// A wander target moves into the nearest free 16-pixel cell of the tile map (its offset in the
// cell kept); on zone maps a target the NPC cannot reach sends it home.
TEST_F(NpcTest, WanderTargetsTakeAFreeCellAndUnreachableOnesGoHome) {
  TileMapBuilder map(60, 60);
  ASSERT_TRUE(TileMap()->LoadPackedRecord(map.Packed()));
  Tqe_NPC& npc = Add(1, 101);
  npc.HomeX = npc.X = 500;
  npc.HomeY = npc.Y = 500;
  npc.MotionKind = 2;  // radius 75: (425, 425) with a random 0
  nextRandom = 0;
  npc.ChooseDestination();
  // 425 is cell 26 with offset 9, and 409 is cell 25 with the same offset. The search therefore
  // gives the upper left neighbour rather than the target's own cell.
  EXPECT_EQ(std::pair(npc.DestX, npc.DestY), std::pair(409, 409)) << "the first free cell of the nearest ring";
  // With the upper left cell blocked, the next one taken is (425, 409), one cell to the right in
  // the same row, so the ring is searched along x first.
  TileMap()->SetBlocked16(409, 409, true);
  npc.ChooseDestination();
  EXPECT_EQ(std::pair(npc.DestX, npc.DestY), std::pair(425, 409)) << "a blocked cell is passed over";
  // The NPC is moved off its home first, so that a destination of (500, 500) can be told from its
  // own position.
  npc.X = 520;
  Scene().SceneKind = kSceneZoneMap;
  npc.ChooseDestination();
  EXPECT_EQ(std::pair(npc.DestX, npc.DestY), std::pair(500, 500));
}

// The holy beast's NPC on map 2885 wears its stage's look; elsewhere, or at a stage the beast
// never reaches, it keeps the look it has.
TEST_F(NpcTest, TheBeastNpcOfMap2885WearsItsStage) {
  std::uint8_t stage = 0;
  TheNpcHooks().beastStage = [&stage] { return stage; };
  Tqe_NPC& beast = Add(1, 56666);
  std::int32_t shout = 0;
  struct Case {
    std::uint16_t map;
    std::uint8_t stage;
    // The rows build on each other because one NPC goes through all of them. Stage 5 changes
    // figure 44079 to 44090; stage 6 and then map 2886 must leave that 44090 alone. On map 2886
    // stage 0 would otherwise have given 44091.
    std::uint16_t figure;
  } cases[] = {{2885, 0, 44091}, {2885, 1, 44086}, {2885, 2, 44082}, {2885, 3, 44088}, {2885, 4, 44079},
               {2885, 5, 44090}, {2885, 6, 44090}, {2886, 0, 44090}};
  for (const Case& c : cases) {
    Scene().MapId = c.map;
    stage = c.stage;
    beast.Update(shout);
    EXPECT_EQ(beast.Kind.figure, c.figure) << c.map << " stage " << int(c.stage);
  }
  Scene().MapId = 2885;
  // An NPC with the neighbouring id on the same map, at a stage that has a look, must keep its
  // figure.
  Tqe_NPC& other = Add(2, 56665);
  const std::uint16_t own = other.Kind.figure;
  other.Update(shout);
  EXPECT_EQ(other.Kind.figure, own);
}

// While the city event of kind three runs, its NPCs 60028..60063 go by the golden pig's label
// and, on picture scenes, are drawn as golden pigs; other events and other NPCs keep their own.
TEST_F(NpcTest, TheGoldenPigHuntDrawsItsNpcsAsPigs) {
  RecordingManPainter painter;
  Tqe_MenuHandler& menu = *MenuHandler();
  bool running = true;
  std::uint8_t kind = 3;
  TheNpcHooks().eventRunning = [&running] { return running; };
  TheNpcHooks().eventKind = [&kind] { return kind; };
  // The ids 60028 and 60063 are the ends of the range and both belong to it; 60027 and 60064 lie
  // just outside. Figure and label are expected separately because the tile map row changes the
  // label but not the figure.
  struct Case {
    std::uint16_t id;
    std::uint8_t sceneKind, eventKind;
    bool running, pigFigure, pigLabel;
  } cases[] = {{60028, kScenePicture, 3, true, true, true},   {60063, kScenePicture, 3, true, true, true},
               {60064, kScenePicture, 3, true, false, false}, {60027, kScenePicture, 3, true, false, false},
               {60030, kScenePicture, 2, true, false, false}, {60030, kScenePicture, 3, false, false, false},
               {60030, kSceneTileMap, 3, true, false, true}};
  for (const Case& c : cases) {
    Tqe_NPC& npc = Add(1, c.id);
    npc.Name = "Runner";
    npc.X = 400;
    npc.Y = 300;
    Scene().SceneKind = c.sceneKind;
    kind = c.eventKind;
    running = c.running;
    painter.calls.clear();
    npc.DrawAt(0, 0);
    ASSERT_FALSE(painter.calls.empty());
    EXPECT_EQ(painter.calls[0].code == 20435, c.pigFigure) << c.id << " scene " << int(c.sceneKind);
    painter.calls.clear();
    // The hit object is cleared for each case, so a match below can come only from this case's
    // DrawName.
    menu.Hit = nullptr;
    menu.MouseX = 360 + 47;  // the last pixel of the label's six bytes, inside "Runner" too
    menu.MouseY = 218;
    npc.DrawName(0, 0);
    EXPECT_EQ(painter.Texts().back(), c.pigLabel ? std::string("黄金猪"_gbk) : std::string("Runner")) << c.id;
    EXPECT_EQ(menu.Hit, &npc) << c.id;
  }
  menu.Hit = nullptr;
}

// On the homes of the 21xxx and 22xxx series a picture scene draws its NPCs at three-quarter
// size.
TEST_F(NpcTest, HomeSeriesMapsDrawNpcsSmall) {
  RecordingManPainter painter;
  Scene().SceneKind = kScenePicture;
  Tqe_NPC& npc = Add(1, 101);
  // The four maps sit on both sides of the two limits: 21000 and 22999 are still inside, 20999 and
  // 23000 are not.
  const std::pair<std::uint16_t, std::string_view> cases[] = {
      {20999, "figure"}, {21000, "figure-small"}, {22999, "figure-small"}, {23000, "figure"}};
  for (const auto& [map, drawn] : cases) {
    Scene().MapId = map;
    painter.calls.clear();
    npc.DrawAt(0, 0);
    ASSERT_EQ(painter.calls.size(), 1u);
    EXPECT_EQ(painter.calls[0].what, drawn) << map;
  }
}

// With y growing downward, facing 0 is straight up and the numbers run counterclockwise: 2 is
// left, 4 down and 6 right, with the odd numbers on the diagonals. A target on the NPC's own point
// has no direction and gives 4, the same as straight down.
TEST_F(NpcTest, FacingCoversTheEightSectorsAndTheSamePoint) {
  struct Case {
    std::int32_t tx, ty;
    std::uint8_t facing;
  } cases[] = {{100, 0, 0}, {0, 0, 1}, {0, 100, 2}, {0, 200, 3}, {100, 200, 4}, {200, 200, 5}, {200, 100, 6}, {200, 0, 7}, {100, 100, 4}};
  for (const Case& c : cases) EXPECT_EQ(Tqe_NPC::FacingToward(100, 100, c.tx, c.ty), c.facing) << c.tx << "," << c.ty;
}

TEST_F(NpcTest, WalkMovesByTimeAndStopsAtTheDestinationOrAFarTarget) {
  Scene().SceneKind = 9;  // no blocking cells
  Tqe_NPC& npc = Add(1, 101);
  // A walk is described by its start point, its destination and the time the segment began, so a
  // test that starts one by hand has to set them together with MotionState.
  npc.X = npc.StartX = 100;
  npc.Y = npc.StartY = 100;
  npc.MotionState = 1;
  npc.DestX = 250;
  npc.DestY = 100;
  npc.SegmentTime = FrameClock;
  std::int32_t shout = 0;
  // After 1000 ms the NPC has gone 75 pixels, to x 175. 175 + 100 is odd, so x becomes 176. After
  // 3000 ms the way would be 225 pixels, to x 325, which is cut off at the destination 250.
  FrameClock += 1000;  // 75 px at 150 px per 2000 ms
  npc.Update(shout);
  EXPECT_EQ(npc.X, 176) << "x + y made even";
  FrameClock += 2000;
  npc.Update(shout);
  EXPECT_EQ(npc.X, 250) << "never past the destination";
  EXPECT_EQ(npc.MotionState, 0);

  npc.MotionState = 1;
  npc.StartX = npc.X;
  // Exactly 3000 pixels, the shortest distance that is dropped. The walk state is cleared without
  // a step toward the target, so x stays 250.
  npc.DestX = npc.X + 3000;
  npc.Update(shout);
  EXPECT_EQ(npc.MotionState, 0) << "walks of 3000 px or more are dropped";
  EXPECT_EQ(npc.X, 250);
}

TEST_F(NpcTest, FramesWrapInBothStatesAndAZeroIntervalFreezesTheWalk) {
  Scene().SceneKind = 9;
  Tqe_NPC& npc = Add(1, 101);
  std::int32_t shout = 0;
  // 7 is the last frame of the cycle; the next step leads back to 0.
  npc.Frame = 7;
  FrameClock += 121;
  npc.Update(shout);
  EXPECT_EQ(npc.Frame, 0);
  npc.FrameInterval = 0;
  FrameClock += 1;
  npc.Update(shout);
  EXPECT_EQ(npc.Frame, 1) << "a standing NPC with interval 0 steps on every frame";
  // The same interval of 0 now has the opposite effect: a walking NPC keeps frame 1 though 500 ms
  // go by, where the standing one stepped after a single millisecond.
  npc.MotionState = 1;
  npc.StartX = npc.X;
  npc.DestX = npc.X + 100;
  npc.SegmentTime = FrameClock;
  FrameClock += 500;
  npc.Update(shout);
  EXPECT_EQ(npc.Frame, 1) << "the walk animation stays";
}

// Both NPCs draw from one index that Tick carries from one to the next and that wraps after 9.
// With two NPCs each round uses two lines, so a shows the even lines and b the odd ones, and the
// sixth round starts again at a0/b1.
TEST_F(NpcTest, ShoutLinesCycleThroughOneSharedIndex) {
  Tqe_NPC& a = Add(1, 101);
  Tqe_NPC& b = Add(2, 102);
  for (int k = 0; k < 10; ++k) {
    a.ShoutLines[static_cast<std::size_t>(k)] = "a" + std::to_string(k);
    b.ShoutLines[static_cast<std::size_t>(k)] = "b" + std::to_string(k);
  }
  a.ShoutTime = b.ShoutTime = FrameClock;
  std::vector<std::string> shown;
  for (int round = 0; round < 6; ++round) {
    // One millisecond over the 4 s between lines, so each round changes both NPCs exactly once.
    FrameClock += 4001;
    Npcs().Tick();
    shown.push_back(a.ShoutText + "/" + b.ShoutText);
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"a0/b1", "a2/b3", "a4/b5", "a6/b7", "a8/b9", "a0/b1"}));
  FrameClock += 3000;
  Npcs().Tick();
  EXPECT_EQ(a.ShoutText, "a0") << "not before 4 s";
}

TEST_F(NpcTest, RemovingMovesTheLastNpcAndTheHoveredOneIsForgotten) {
  for (std::uint16_t n = 1; n <= 3; ++n) Add(n, 101);
  Tqe_MenuHandler* menu = MenuHandler();
  menu->ClaimHit(Npcs().NpcAt(0));
  // The last NPC fills the gap: removing slot 0 of the numbers 1, 2, 3 puts number 3 there. A slot
  // index kept from before a removal may therefore name another NPC afterwards.
  Npcs().RemoveAt(0);
  EXPECT_EQ(menu->Hit, nullptr) << "the freed NPC no longer is the hit object";
  EXPECT_EQ(Npcs().NpcAt(0)->Number, 3);
  EXPECT_EQ(Npcs().UsedSlots(), 2);
  // An index of -1 is ignored and the list keeps its two NPCs. Lookups that find nothing return
  // -1, so their result may be passed on to RemoveAt.
  Npcs().RemoveAt(-1);
  EXPECT_EQ(Npcs().Count(), 2);
  EXPECT_EQ(Npcs().AddNPC(9, 101, "x"), 2) << "new NPCs still append";
}

TEST_F(NpcTest, HoveringTheNameMakesTheNpcTheHitObject) {
  RecordingManPainter painter;
  Tqe_MenuHandler& menu = *MenuHandler();
  Tqe_NPC& npc = Add(1, 101);
  npc.Name = "Keeper";  // 6 bytes: 48 px
  npc.X = 400;
  npc.Y = 300;
  Tqe_NPC& gate = Add(38, 41288);
  gate.Name = "Gate";
  gate.X = 600;
  gate.Y = 300;
  struct Case {
    Tqe_NPC* npc;
    std::int32_t mx, my;
    // For an NPC at (400, 300) the rectangle begins at x 360, 40 pixels left of it, and takes 8
    // pixels per byte of the name: 6 bytes end at 407, and 408 is outside. The rows 218 to 232 hit
    // and 233 does not. For the gate the same row moves from 218 to 254.
    bool hit;
  } cases[] = {
      {&npc, 360, 218, true},  {&npc, 407, 232, true},  {&npc, 408, 218, false}, {&npc, 360, 233, false},
      {&npc, 359, 220, false}, {&gate, 560, 218, false}, {&gate, 560, 254, true}, // 36 px lower
  };
  for (const Case& c : cases) {
    menu.Hit = nullptr;
    menu.MouseX = c.mx;
    menu.MouseY = c.my;
    c.npc->DrawName(0, 0);
    EXPECT_EQ(menu.Hit == c.npc, c.hit) << c.mx << "," << c.my;
  }
  menu.Hit = nullptr;
}

// A gate statue shows its rank and, under it, its holder's text; the union statue has no rank.
TEST_F(NpcTest, GateStatuesShowTheirHoldersUnderTheRank) {
  RecordingManPainter painter;
  // The text names the gate it was asked for, so the expected holders show how NPC numbers map to
  // gates: number 38 asks for gate 1 and number 36 for gate 3.
  TheNpcHooks().gateOwnerText = [](int gate) { return Bytes("holder ") + std::to_string(gate); };
  struct Case {
    std::uint16_t number;
    std::string_view rank, holder;
  };
  static constexpr std::string_view kFirst = "冠军"_gbk, kThird = "季军"_gbk;
  const Case cases[] = {{38, kFirst, "holder 1"}, {36, kThird, "holder 3"}, {37, "", ""}};
  for (const Case& c : cases) {
    painter.calls.clear();
    Tqe_NPC& gate = Add(c.number, 41288);
    gate.Name = "Gate";
    gate.X = 600;
    gate.Y = 300;
    gate.DrawName(0, 0);
    const std::vector<std::string> texts = painter.Texts();
    if (c.rank.empty()) {
      EXPECT_EQ(texts, std::vector<std::string>{"Gate"}) << c.number;
      continue;
    }
    ASSERT_EQ(texts.size(), 3u) << c.number;
    EXPECT_EQ(texts[1], c.rank);
    EXPECT_EQ(texts[2], c.holder);
    // The calls come in the order name, rank, holder, so index 2 is the holder's line, drawn 18
    // pixels below the rank.
    EXPECT_EQ(painter.calls[2].y, painter.calls[1].y + 18);
    EXPECT_EQ(painter.calls[2].colour, 0xFFE0);
  }
}

TEST_F(NpcTest, NameColourBySectAndGoodAndEvil) {
  struct Case {
    std::int16_t value;
    std::int32_t colour;
  } cases[] = {{350, 0xFFE0}, {351, 0xFFFF}, {-351, 0x07FF}, {-350, 0xFFE0}};
  Tqe_NPC& npc = Add(1, 101);
  for (const Case& c : cases) {
    npc.Kind.nameColourValue = c.value;
    EXPECT_EQ(npc.NameColour(), c.colour) << c.value;
  }
}

TEST_F(NpcTest, TimeWindowsShowTheNpcOnlyInTheirHours) {
  OnMap(1000);
  Tqe_NPC& npc = Add(1, 13009);
  // A start later than the end makes the window run over the turn of the day: 10 to 2 covers 10,
  // 11, 0, 1 and 2, with both ends included.
  npc.WindowStart[3] = 10;
  npc.WindowEnd[3] = 2;
  std::vector<int> shownAt;
  for (std::uint8_t h = 0; h < 12; ++h) {
    Scene().DoubleHour = h;
    npc.ApplyVisibilityRules();
    if (npc.Visible) shownAt.push_back(h);
  }
  EXPECT_EQ(shownAt, (std::vector<int>{0, 1, 2, 10, 11}));
  // Equal limits are a special case. Read as an ordinary inclusive window, 3 to 3 would be open
  // for one double hour, but it means no limit at all.
  npc.WindowStart[3] = npc.WindowEnd[3] = 3;
  for (std::uint8_t h = 0; h < 12; ++h) {
    Scene().DoubleHour = h;
    npc.ApplyVisibilityRules();
    EXPECT_EQ(npc.Visible, 1) << "start equal to end: all day, " << int(h);
  }
}

TEST_F(NpcTest, DoubleHourChangesOpenAndCloseWindows) {
  OnMap(1000);
  Tqe_NPC& early = Add(1, 15013);
  early.WindowStart[3] = 0;
  early.WindowEnd[3] = 2;
  Tqe_NPC& late = Add(2, 22026);
  late.WindowStart[3] = 5;
  late.WindowEnd[3] = 11;
  Tqe_NPC& trader = Add(3, 39001);
  // The change acts on the edges of a window, not on whether the hour lies inside it. At 5 the
  // early NPC stays visible though its window is 0 to 2; at 3, the hour after its end, it
  // vanishes; at 0 it opens. The late one, 5 to 11, closes at 0. As each step starts from what the
  // last one left, the order of the rows matters.
  struct Step {
    std::uint8_t h;
    std::uint8_t early, late, trader;
  } steps[] = {{5, 1, 1, 1}, {3, 0, 1, 1}, {0, 1, 0, 0}, {1, 1, 0, 1}};
  for (const Step& s : steps) {
    Npcs().OnDoubleHourChanged(s.h);
    EXPECT_EQ(early.Visible, s.early) << int(s.h);
    EXPECT_EQ(late.Visible, s.late) << int(s.h);
    EXPECT_EQ(trader.Visible, s.trader) << int(s.h);
  }
  EXPECT_EQ(Npcs().ShownDoubleHour, 1);
}

TEST_F(NpcTest, RulesByMapIdAndServerFlags) {
  // Some rules go by id and some by map and number. Id 500 is hidden on map 2822 as number 5 at
  // double hour 9, yet shown on map 1000 as number 1. The column q is the step inside the double
  // hour: 38536 on map 3313 is shown at step 2 and hidden at step 4.
  struct Case {
    std::uint16_t map, id, number;
    std::uint8_t h, q;
    std::uint8_t visible;
  } cases[] = {
      {3000, 56483, 1, 1, 0, 1},  {3000, 56483, 1, 2, 0, 0},  {8000, 39003, 1, 5, 0, 0},  {2801, 39003, 1, 5, 0, 0},
      {3313, 38536, 1, 0, 2, 1},  {3313, 38536, 1, 0, 4, 0},  {9113, 22085, 1, 0, 0, 1},  {3324, 23005, 1, 8, 3, 1},
      {2822, 500, 5, 10, 0, 1},   {2822, 500, 5, 9, 0, 0},    {5000, 500, 145, 1, 0, 1},  {5000, 500, 145, 5, 0, 0},
      {1000, 55001, 1, 5, 0, 0},  {1000, 39001, 1, 0, 0, 0},  {1000, 39001, 1, 1, 0, 1},  {1000, 500, 1, 5, 0, 1},
  };
  for (const Case& c : cases) {
    OnMap(c.map);
    Scene().DoubleHour = c.h;
    Scene().DoubleHourStep = c.q;
    Tqe_NPC& npc = Add(c.number, c.id);
    npc.ApplyVisibilityRules();
    EXPECT_EQ(npc.Visible, c.visible) << c.map << " " << c.id << " h" << int(c.h);
  }
  // This switch hides the NPC by itself; id 41500 needs no particular map or hour for it.
  Npcs().HideGmNpcs = 1;
  Tqe_NPC& gm = Add(1, 41500);
  gm.ApplyVisibilityRules();
  EXPECT_EQ(gm.Visible, 0);
}

// On map 2496 NPC 60457 hides for a minute from the timer that the map change sets, saying so
// once as he vanishes, shows for three seconds, then hides again; elsewhere he stays.
TEST_F(NpcTest, TheHidingNpcOfMap2496FollowsItsTimer) {
  std::vector<Bytes> notes;
  Services().addNoteLine = [&notes](std::string_view text, int) { notes.emplace_back(text); };
  ASSERT_NE(MapView(), nullptr);
  OnMap(2496);
  Tqe_NPC& hider = Add(1, 60457);
  // He starts out visible, so the first pass makes him vanish and must add the note. The pass at
  // 159999 finds him hidden already and adds none.
  hider.Visible = 1;
  FrameClock = 100000;
  Npcs().HidingTimer = FrameClock;
  // The passes depend on each other. With the timer at 100000 he is hidden up to 159999 and back
  // at 160000, a full 60000 ms later. At 163001 the three seconds are over, but that pass still
  // leaves him visible; the following one, at 170000, hides him and adds the second note.
  struct Step {
    std::uint32_t at;
    std::uint8_t visible;
    std::size_t notes;
  };
  for (const Step s : {Step{100000, 0, 1}, Step{159999, 0, 1}, Step{160000, 1, 1}, Step{163000, 1, 1},
                       Step{163001, 1, 1}, Step{170000, 0, 2}}) {
    FrameClock = s.at;
    Npcs().CollectVisible(0, 0);
    EXPECT_EQ(hider.Visible, s.visible) << s.at;
    EXPECT_EQ(notes.size(), s.notes) << s.at;
  }
  EXPECT_EQ(notes.front(), Bytes("留拔..."_gbk));
  OnMap(2497);
  hider.Visible = 1;
  Npcs().CollectVisible(0, 0);
  EXPECT_EQ(hider.Visible, 1);
  // The function writes into the local vector, so it has to be taken out before that vector goes
  // away.
  Services().addNoteLine = nullptr;
}

TEST_F(NpcTest, RoamingAndCounterNpcsFollowTheServer) {
  OnMap(1000);
  // The hook answers for record 5 alone, so the roamer can show up only if its id 59011 leads to
  // that record. The record's point then becomes both its position and its home.
  TheNpcHooks().roamingRecord = [](int record) {
    return record == 5 ? NpcRoamingRecord{59011, 1000, 640, 480} : NpcRoamingRecord{};
  };
  Tqe_NPC& roamer = Add(1, 59011);
  roamer.ApplyVisibilityRules();
  EXPECT_EQ(roamer.Visible, 1);
  EXPECT_EQ(roamer.X, 640);
  EXPECT_EQ(roamer.HomeY, 480);
  OnMap(2000);
  roamer.ApplyVisibilityRules();
  EXPECT_EQ(roamer.Visible, 0) << "the record names another map";

  OnMap(2885);
  std::int32_t count = 0;
  // Counts come back for slot 2 only; an NPC tied to another slot would read 0 and remain hidden.
  TheNpcHooks().counter = [&count](int slot) { return slot == 2 ? count : 0; };
  Tqe_NPC& counter = Add(1, 56662);
  counter.FindCounterSlot(300, 1700, 56662);
  EXPECT_EQ(counter.CounterSlot, 2);
  counter.ApplyVisibilityRules();
  EXPECT_EQ(counter.Visible, 0);
  count = 3;
  RecordingManPainter painter;
  // Drawing the shout layer changes state as well: once the count is no longer 0 it sets Visible
  // again, without a new run of the visibility rules, and prints the count.
  counter.DrawShout(0, 0);
  EXPECT_EQ(counter.Visible, 1) << "shown again by its shout layer";
  EXPECT_EQ(painter.Texts().back(), "3");
}

TEST_F(NpcTest, ClonesAndFlagFigures) {
  Tqe_NPC& source = Add(7, 101);
  source.MotionKind = 2;
  Npcs().CloneOrRemove(999, 10, 10, 1);
  EXPECT_EQ(Npcs().Count(), 1);
  EXPECT_EQ(Npcs().CloneCount, 0) << "an id not on the map: nothing, not even the count";
  // The last argument selects the action: 1 adds a copy at the given point, 2 removes one. The
  // copy takes over its source's motion kind and has its home at that point.
  Npcs().CloneOrRemove(101, 200, 220, 1);
  EXPECT_EQ(Npcs().CloneCount, 1);
  // NthOfId counts from 1 in slot order, so the source is the first and the clone the second.
  const int clone = Npcs().NthOfId(101, 2);
  ASSERT_GE(clone, 0);
  EXPECT_EQ(Npcs().NpcAt(clone)->HomeX, 200);
  EXPECT_EQ(Npcs().NpcAt(clone)->MotionKind, 2);
  EXPECT_EQ(Npcs().NthOfId(101, 3), -1);
  // A removal needs the exact home point: x 201 misses the clone at 200 by one pixel, and neither
  // the list nor the count changes.
  Npcs().CloneOrRemove(101, 201, 220, 2);
  EXPECT_EQ(Npcs().Count(), 2) << "no NPC of the id is at home there";
  Npcs().CloneOrRemove(101, 200, 220, 2);
  EXPECT_EQ(Npcs().Count(), 1);
  EXPECT_EQ(Npcs().CloneCount, 0);

  Tqe_NPC& flag = Add(37, 41288);
  Tqe_NPC& zone1 = Add(38, 41288);
  std::uint16_t stored = 0;
  Npcs().ApplyUnionFlagFigure(2, stored);
  EXPECT_EQ(flag.AlternativeFigure, 41390);
  Npcs().ApplyUnionFlagFigure(0, stored);
  EXPECT_EQ(flag.AlternativeFigure, 41378);
  EXPECT_EQ(stored, 0);
  // The first entry of the three belongs to the flag with number 38. In the loading test the same
  // gate at state 2 gets 41388, three figures further on.
  Npcs().ApplyZoneFlagFigures({1, 0, 0});
  EXPECT_EQ(zone1.AlternativeFigure, 41385);
  // Both flags share id 41288, so the id alone would find number 37 first; the number picks the
  // second one.
  EXPECT_EQ(Npcs().IndexOfIdNumber(41288, 38), Npcs().NthOfId(41288, 2));
}


// A click on an NPC: the cart and gap guards, the group follower's refused talk, the fight
// cursor's sect and id rules.
class NpcSelectTest : public NpcTest {
 protected:
  // The base set-up has to come first, since it resets and fills the hooks and Add needs them in
  // place. The hooks set here replace talk and battle with records of the calls, so a test sees
  // what a click led to.
  void SetUp() override {
    NpcTest::SetUp();
    SetGameCursor(std::make_unique<Tqe_Cursor>(std::make_unique<platform::NullCursorDevice>()));
    TheNpcHooks().talk = [this](Tqe_NPC& npc) { talks.push_back(npc.Number); };
    TheNpcHooks().startBattle = [this](Tqe_NPC& npc) { battles.push_back(npc.Id); };
    TheNpcHooks().ownCartId = [this] { return cart; };
    npc = &Add(7, 20001);
  }
  void TearDown() override {
    SetGameCursor(nullptr);
    NpcTest::TearDown();
  }
  // A click a second after the last, so every refusal is logged.
  void ClickLater(std::uint32_t ms = 1000) {
    // 1000 ms is more than the 800 ms that must lie between clicks, so the gap does not stop these
    // clicks and the rule under test decides.
    FrameClock += ms;
    npc->DoSelect();
  }

  Tqe_NPC* npc = nullptr;
  // 0 stands for being on no cart; any other id makes the click refuse.
  std::uint16_t cart = 0;
  // Talks are kept by NPC number but battles by NPC id, so the two lists cannot be compared
  // directly.
  std::vector<std::uint16_t> talks;
  std::vector<std::uint16_t> battles;
};

TEST_F(NpcSelectTest, ClicksCloserThanTheGapAreRefused) {
  LogCapture log;
  ClickLater();
  EXPECT_EQ(talks.size(), 1u);
  // The waits add up: the click after 799 ms is refused, and one more millisecond makes 800, which
  // is accepted. A refused click therefore does not restart the gap.
  const std::pair<std::uint32_t, std::size_t> gaps[] = {{799, 1}, {1, 2}};  // 800 after the accepted one
  for (const auto& [gap, count] : gaps) {
    FrameClock += gap;
    npc->DoSelect();
    EXPECT_EQ(talks.size(), count) << gap;
  }
  EXPECT_TRUE(log.Contains("Tqe_NPC.DoSelect(qe_NowTime=")) << "the refused click is logged";
  EXPECT_TRUE(log.Contains("qe_NPCGap=800)! account="));
}

TEST_F(NpcSelectTest, ACartRiderIsRefusedBeforeTheClickTimeChanges) {
  LogCapture log;
  cart = 12;
  ClickLater();
  EXPECT_TRUE(talks.empty());
  EXPECT_TRUE(log.Contains("Tqe_NPC.DoSelect(qe_Role1.FGetOnCartID=12)! account="));
  cart = 0;
  // Had the refused click been noted as the last one, a click 1 ms later would fall inside the 800
  // ms gap and be turned away.
  FrameClock += 1;  // off the cart: accepted at once
  npc->DoSelect();
  EXPECT_EQ(talks, (std::vector<std::uint16_t>{7}));
}

TEST_F(NpcSelectTest, AGroupFollowerOnlyLogsHisTalk) {
  LogCapture log;
  // The refusal needs the group mark set and the leader mark clear. The group id stays 5 through
  // the whole test, so it does not decide anything by itself.
  Own().GroupId = 5;
  Own().InGroup = 1;
  Own().IsGroupLeader = 0;
  ClickLater();
  EXPECT_TRUE(talks.empty());
  EXPECT_TRUE(log.Contains("Tqe_NPC.DoSelect(qe_Cursor.Kind = 0)! account="));
  Own().IsGroupLeader = 1;
  ClickLater();
  EXPECT_EQ(talks.size(), 1u);
  // The group ended: its end clears the mark and leaves the leader's id; the former follower talks.
  Own().IsGroupLeader = 0;
  Own().InGroup = 0;
  ClickLater();
  EXPECT_EQ(talks.size(), 2u);
}

TEST_F(NpcSelectTest, TheFightCursorStartsABattleWithSectNpcsOfLargeIds) {
  LogCapture log;
  GameCursor()->SetKind(1);
  // The sects 10 to 40 fight, both ends included; 9 and 41 are the nearest values outside.
  const std::pair<std::uint8_t, bool> sects[] = {{9, false}, {41, false}, {10, true}, {40, true}};
  for (const auto& [sect, fights] : sects) {
    battles.clear();
    npc->Kind.sect = sect;
    // The cursor is set again for each sect, so that nothing a previous click did to it reaches
    // the next case.
    GameCursor()->SetKind(1);
    ClickLater();
    EXPECT_EQ(battles.size(), fights ? 1u : 0u) << int(sect);
  }
  // A fight cursor on an NPC that cannot be fought does not fall back to talking.
  EXPECT_TRUE(talks.empty());
  battles.clear();
  // The sect is still 40 from the last row, which allows a fight, so it is the id 9999 that stops
  // this one.
  npc->Id = 9999;
  GameCursor()->SetKind(2);
  ClickLater();
  EXPECT_TRUE(battles.empty());
  EXPECT_TRUE(log.Contains("Tqe_NPC.DoSelect(aid = 9999)! account="));
}

// Map 8000's match envoy (39003, number 200) opens the slot machine's prize choice for a holder
// of the match token, else says why; its exchanger (39007, number 199) opens the exchange's option
// pop-up unless one is open. Both end the click; elsewhere or with other numbers they talk.
TEST_F(NpcSelectTest, TheMatchEnvoyAndTheExchangerOfTheMatchMap) {
  std::vector<Bytes> notes;
  Services().addNoteLine = [&notes](std::string_view text, int) { notes.emplace_back(text); };
  int prizeChoices = 0;
  int exchanges = 0;
  TheNpcHooks().openSlotPrizeChoice = [&prizeChoices] { ++prizeChoices; };
  TheNpcHooks().openExchangeConfirmation = [&exchanges] { ++exchanges; };
  // The token gets a fresh entry at the end of the item table. The index map must be filled after
  // id and kind are written, or a lookup by id would not find the entry.
  const auto token = static_cast<std::uint16_t>(++ItemCount);
  ItemTable[token].id = 63057;
  ItemTable[token].kind = 46;
  FillItemIndexMap();
  struct Case {
    std::uint16_t map, id, number;
    bool token;
    int prizeChoices, exchanges;
    bool refused, talks;
  } cases[] = {
      {8000, 39003, 200, true, 1, 0, false, false},
      {8000, 39003, 200, false, 0, 0, true, false},
      {8000, 39003, 201, true, 0, 0, false, true},
      {8001, 39003, 200, true, 0, 0, false, true},
      {8000, 39007, 199, false, 0, 1, false, false},
      {8000, 39007, 5, false, 0, 0, false, true},
      {8206, 39007, 199, false, 0, 0, false, true},
  };
  for (const Case& c : cases) {
    prizeChoices = 0;
    exchanges = 0;
    notes.clear();
    talks.clear();
    Own().MapId = c.map;
    npc->Id = c.id;
    npc->Number = c.number;
    if (c.token) {
      ASSERT_TRUE(OwnRole().AddItem({63057, 0, 0}, ItemState::Ready));
    }
    // Checks the starting point of the case: the bag holds the token exactly when the row says so.
    // The removal after the click keeps it from leaking into the next row.
    ASSERT_EQ(OwnRole().CompareItemCount(63057, 0, 1), c.token);
    ClickLater();
    if (c.token) OwnRole().RemoveItem({63057, 0, 0}, ItemState::Ready);
    EXPECT_EQ(prizeChoices, c.prizeChoices) << c.map << " " << c.id << " " << c.number;
    EXPECT_EQ(exchanges, c.exchanges) << c.map << " " << c.id << " " << c.number;
    EXPECT_EQ(notes, c.refused ? std::vector<Bytes>{Bytes("需有岱川对对碰代币才能玩!"_gbk)} : std::vector<Bytes>{}) << c.id;
    EXPECT_EQ(talks.size(), c.talks ? 1u : 0u) << c.map << " " << c.id << " " << c.number;
  }
  Services().addNoteLine = nullptr;
  TheNpcHooks().openSlotPrizeChoice = nullptr;
  TheNpcHooks().openExchangeConfirmation = nullptr;
}

// The event's crafting stations and the shaped NPCs under the crafting cursor work only within
// reach of the mouse point: the cursor turns ordinary and their recipes (or the choice list of
// kind 22) open; out of reach the notice says so and nothing opens.
TEST_F(NpcSelectTest, CraftingStationsAndTheCraftingCursorWorkWithinReach) {
  std::vector<Bytes> notes;
  Services().addNoteLine = [&notes](std::string_view text, int) { notes.emplace_back(text); };
  std::vector<std::uint16_t> recipes;
  std::vector<int> choices;
  TheNpcHooks().openRecipes = [&recipes](std::uint16_t id) { recipes.push_back(id); };
  TheNpcHooks().openChoiceList = [&choices](std::uint8_t kind) { choices.push_back(kind); };
  Own().PlaceAt(100, 100, 0);
  // With the map's origin at 0, mouse points and map points are the same. The own character stands
  // at (100, 100), so a mouse x of 150 is 50 pixels away and 400 is 300 pixels away.
  MapView()->OriginX = MapView()->OriginY = 0;
  struct Case {
    std::uint16_t id;
    std::int32_t cursorKind, mouseX;
    std::vector<std::uint16_t> recipes;
    std::vector<int> choices;
    bool tooFar;
  } cases[] = {
      {41262, 0, 150, {41262}, {}, false}, {41267, 1, 150, {41267}, {}, false}, {41268, 0, 150, {}, {22}, false},
      {41262, 0, 400, {}, {}, true},       {41003, 25, 150, {41003}, {}, false}, {41003, 25, 400, {}, {}, true},
      {20001, 25, 150, {}, {}, true},  // no use range for an id without one
  };
  for (const Case& c : cases) {
    recipes.clear();
    choices.clear();
    notes.clear();
    talks.clear();
    npc->Id = c.id;
    GameCursor()->SetKind(c.cursorKind);
    MenuHandler()->MouseX = c.mouseX;
    MenuHandler()->MouseY = 100;
    ClickLater();
    EXPECT_EQ(recipes, c.recipes) << c.id << " " << c.mouseX;
    EXPECT_EQ(choices, c.choices) << c.id;
    EXPECT_EQ(notes.size(), c.tooFar ? 1u : 0u) << c.id;
    if (c.tooFar) {
      EXPECT_EQ(notes[0], Bytes("距离太远，无法合成物品"_gbk));
    }
    // The cursor turns to 0 when the NPC is in reach, whatever it was before. A refused click
    // leaves it as it was, so a crafting cursor of 25 can be used again at once.
    EXPECT_EQ(GameCursor()->Kind, c.tooFar ? c.cursorKind : 0) << c.id;
    EXPECT_TRUE(talks.empty()) << "no talk after the station or the crafting cursor";
  }
  Services().addNoteLine = nullptr;
}

// A statue's question comes after the click's talk or fight, not in place of it.
TEST_F(NpcSelectTest, TheStatueQuestionFollowsTheTalk) {
  std::vector<std::string> order;
  TheNpcHooks().talk = [&order](Tqe_NPC&) { order.emplace_back("talk"); };
  TheNpcHooks().statueClicked = [&order](Tqe_NPC&) { order.emplace_back("statue"); };
  ClickLater();
  // Sect 9 is outside the fighting range, so the second click brings neither a battle nor a talk,
  // yet the statue's question still follows.
  npc->Kind.sect = 9;
  GameCursor()->SetKind(1);
  ClickLater();
  EXPECT_EQ(order, (std::vector<std::string>{"talk", "statue", "statue"})) << "a fight cursor on a non-sect NPC";
}

TEST_F(NpcSelectTest, DungeonSwitchesAreQueuedUnlessBlocked) {
  StageCtrl()->EnterStage(kStageLogin);
  // Whatever entering the stage may have queued is dropped, so the single message counted below
  // comes from the click.
  StageCtrl()->Commute().ClearSendQueues();
  npc->Id = 60253;
  OnMap(17004);
  ClickLater();
  const auto& queue = StageCtrl()->Commute().NormalQueue();
  ASSERT_EQ(queue.size(), 1u);
  EXPECT_EQ(queue.front(), Bytes("\xD1\x02\x01\x06", 4));
  // The first message must be gone before the blocked click, since the check that follows is for
  // an empty queue.
  StageCtrl()->Commute().ClearSendQueues();
  TheNpcHooks().dungeonMessagesBlocked = [] { return true; };
  ClickLater();
  EXPECT_TRUE(StageCtrl()->Commute().NormalQueue().empty());
}

// The special changes loading makes on some maps: edition names, event slots and flags, flag
// figures told to the picture scene and the union record, the city event's disguises and the
// control bar's search for event NPCs.
TEST_F(NpcTest, LoadingAppliesTheMapsSpecialChanges) {
  // All records share cell (2, 3), which is the point (96, 144) in the figure lists further down.
  const auto place = [](std::uint16_t number, std::uint16_t id) {
    NpcPlacement p;
    p.Number = number;
    p.Id = id;
    p.Name = "npc";
    p.CellX = 2;
    p.CellY = 3;
    return p;
  };
  // Loads one map from scratch. Clearing first keeps the NPCs of the previous map from staying in
  // the list and shifting the slot indices checked afterwards.
  const auto load = [&](std::uint16_t map, std::vector<NpcPlacement> list) {
    Npcs().Clear();
    OnMap(map);
    records = std::move(list);
    Npcs().LoadFromScene();
  };
  bool fourth = true;
  TheNpcHooks().fourthEdition = [&] { return fourth; };
  // The edition chooses the map: 8000 for the fourth, 8206 otherwise. In the fourth edition the
  // number must fit too, so 39003 with number 5 keeps its name there, while on 8206 the numbers 5
  // and 7 are renamed.
  struct NameCase {
    bool fourth;
    std::uint16_t map, number, id;
    std::string_view name;
  } names[] = {
      {true, 8000, 200, 39003, "对对碰特使"_gbk}, {true, 8000, 199, 39007, "兑换商人"_gbk},
      {true, 8000, 5, 39003, "npc"},              {true, 8206, 200, 39003, "npc"},
      {false, 8206, 5, 39003, "对对碰特使"_gbk},  {false, 8206, 7, 39007, "兑换商人"_gbk},
      {false, 8000, 200, 39003, "npc"},
  };
  for (const NameCase& c : names) {
    fourth = c.fourth;
    load(c.map, {place(c.number, c.id)});
    ASSERT_EQ(Npcs().Count(), 1);
    EXPECT_EQ(Npcs().NpcAt(0)->Name, c.name) << c.fourth << " " << c.map << " " << c.number;
  }

  std::vector<int> flagsAsked;
  TheNpcHooks().eventFlag = [&](int slot) {
    flagsAsked.push_back(slot);
    return slot == 1;
  };
  load(17220, {place(1, 60777), place(2, 60777), place(3, 60780), place(4, 60779)});
  EXPECT_EQ(flagsAsked, (std::vector<int>{1, 2, 6, 4})) << "60777 and 60780 move on once the first slot is taken";
  // The slot asked for is one more than the array index: slot 6 is index 5, where 60780 sits. The
  // second 60777 finds slot 1 taken and goes into slot 2, whose flag is clear, so it is hidden.
  EXPECT_EQ(Npcs().EventNpcIds, (std::array<std::int32_t, 8>{60777, 60777, 0, 60779, 0, 60780, 0, 0}));
  EXPECT_EQ(Npcs().NpcAt(0)->Visible, 1);
  EXPECT_EQ(Npcs().NpcAt(1)->Visible, 0) << "its event flag is clear";

  std::vector<std::array<std::int32_t, 3>> shown, kept;
  TheNpcHooks().gateState = [](int gate) -> std::uint8_t { return gate == 1 ? 2 : gate == 2 ? 1 : 0; };
  TheNpcHooks().unionRank = []() -> std::uint8_t { return 1; };
  TheNpcHooks().showSceneFigure = [&](std::uint16_t figure, std::int32_t x, std::int32_t y) {
    shown.push_back({figure, x, y});
  };
  // This hook passes the figure last. It is stored first here, so both lists have the same order
  // of figure, x, y.
  TheNpcHooks().keepUnionFlag = [&](std::int32_t x, std::int32_t y, std::uint16_t figure) {
    kept.push_back({figure, x, y});
  };
  // The fourth record has a flag's number, 38, but id 101, and no figure is shown for it: the
  // number counts only together with id 41288. Gate 1 at state 2 gives 41388 and gate 2 at state 1
  // gives 41386.
  load(2800, {place(38, 41288), place(39, 41288), place(13, 41288), place(38, 101)});
  EXPECT_EQ(Npcs().NpcAt(0)->AlternativeFigure, 41388);
  EXPECT_EQ(Npcs().NpcAt(1)->AlternativeFigure, 41386);
  EXPECT_EQ(Npcs().NpcAt(2)->AlternativeFigure, 41387) << "the union rank 1";
  EXPECT_EQ(shown, (std::vector<std::array<std::int32_t, 3>>{{41388, 96, 144}, {41386, 96, 144}, {41387, 96, 144}}));
  EXPECT_EQ(kept, (std::vector<std::array<std::int32_t, 3>>{{41387, 96, 144}}));
  shown.clear();
  load(1300, {place(38, 41288), place(37, 41288)});
  EXPECT_EQ(shown, (std::vector<std::array<std::int32_t, 3>>{{41387, 96, 144}})) << "gates only on map 2800";

  TheNpcHooks().isEventFourMap = [] { return true; };
  // The draw of 2 picks the disguise, 10666 for the ordinary NPC. The event's own NPC 55001 is
  // left with its normal figure.
  nextRandom = 2;
  load(3300, {place(1, 101), place(2, 55001), place(37, 41288)});
  EXPECT_EQ(Npcs().NpcAt(0)->AlternativeFigure, 10666);
  EXPECT_EQ(Npcs().NpcAt(1)->AlternativeFigure, Npcs().NpcAt(1)->Kind.figure);
  EXPECT_EQ(Npcs().NpcAt(2)->AlternativeFigure, 41387) << "flag figures keep theirs";
  // Taken out again so that the loads below run without the disguises.
  TheNpcHooks().isEventFourMap = nullptr;

  std::vector<int> located;
  TheNpcHooks().locateEventNpcs = [&](int kind) { located.push_back(kind); };
  // The lists are empty, so the search is started by the map alone and not by any NPC on it. Four
  // loads give three calls, as one of the maps starts none.
  for (const std::uint16_t map : {15195, 15462, 15468, 15469}) load(map, {});
  EXPECT_EQ(located, (std::vector<int>{2, 1, 1}));
}

}  // namespace
}  // namespace xv::test
