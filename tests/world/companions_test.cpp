// The companions of a man on the map: the formation of his followers, their walk that never
// steps back, the followers' kinds, names and lines, the horse's follow, mount request and label,
// and the pet's places, needs and phrases.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/qe_comm.h"
#include "core/gbk_text.h"
#include "core/text_tables_places.h"
#include "support/client/sent_records.h"
#include "support/common/temp_dir.h"
#include "support/world/recording_man_painter.h"
#include "support/world/tile_map_builder.h"
#include "ui/scene_kinds.h"
#include "world/characters/follower_walk.h"
#include "world/characters/ny_pet.h"
#include "world/characters/qe_car.h"
#include "world/characters/qe_horse.h"
#include "world/characters/qe_npc.h"
#include "world/tilemap/vex_draw.h"
#include "world/view/qe_map_ctrl.h"
#include "world_fixture.h"

namespace xv::test {
namespace {

using namespace xv::literals;

// Stands the own man at (600, 600), facing 2, on a loaded 60 x 60 map. The hook sets are reached
// through free functions and some of their lambdas point into the fixture or a test's locals, so
// TearDown resets them before the base class runs.
class CompanionsTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    StageCtrl()->EnterStage(kStageLogin);
    TileMapBuilder map(60, 60);
    ASSERT_TRUE(TileMap()->LoadPackedRecord(map.Packed()));
    // Random draws become the test's choice: the hook returns `draw`, cut to n - 1 so that a large
    // value stays inside 0..n-1. With draw = 8 and n = 4 the answer is 3, the highest possible.
    TheNpcHooks().random = [this](std::int32_t n) { return std::min(draw, n - 1); };
    Own().PlaceAt(600, 600, 2);
    // Whatever entering the stage and placing the man may have queued is dropped, so Sent()
    // reports the test's own records alone.
    StageCtrl()->Commute().ClearSendQueues();
  }
  void TearDown() override {
    ResetNpcHooks();
    TheHorseHooks() = {};
    TheFollowerHooks() = {};
    ThePetHooks() = {};
    WorldTest::TearDown();
  }
  // Taking the records also empties the queue: two calls in one test each see what was sent since
  // the call before.
  std::vector<Bytes> Sent() { return TakeSent(StageCtrl()->Commute()); }
  // Moves the clock before each update, so the first frame already has `ms` of time to walk in.
  // Only the own man is updated here; his companions move through him.
  void Frames(int n, std::uint32_t ms = 20) {
    for (int i = 0; i < n; ++i) {
      FrameClock += ms;
      Own().FrameUpdate();
    }
  }
  std::int32_t draw = 0;
};

// The arguments are the scene kind, the number of places n, the place p counted from 0, and the
// owner's facing 0..7. The result is optional: a place or facing out of range gives no offset,
// which is different from the offset (0, 0) of a scene kind without a formation.
TEST_F(CompanionsTest, FormationOffsetsByMapKindFollowersAndFacing) {
  using P = std::pair<std::int32_t, std::int32_t>;
  EXPECT_EQ(CompanionOffset(0, 3, 1, 2), P(28, -2)) << "place 1 of three behind an owner facing 2";
  EXPECT_EQ(CompanionOffset(0, 1, 0, 0), P(0, 34));
  EXPECT_EQ(CompanionOffset(1, 2, 1, 6), P(-38, 22));
  EXPECT_EQ(CompanionOffset(8, 3, 2, 7), P(-8, 46));
  EXPECT_EQ(CompanionOffset(2, 3, 2, 7), P(0, 0)) << "other scene kinds stand on the owner";
  EXPECT_FALSE(CompanionOffset(0, 2, 2, 0)) << "a place beyond the formation";
  EXPECT_FALSE(CompanionOffset(0, 1, 0, 8)) << "a facing beyond 7";
}

TEST_F(CompanionsTest, OnAHallFloorAPlaceReachableRoundAWallIsKept) {
  // Cells of 10 pixels, a wall in column 11 down to row 15: the place two cells right of the
  // man is reached round the wall's end, outside the short search's 6 x 6 window.
  MapViewLinks& links = MapViewLinkSet();
  links.floorCellOf = [](std::int32_t x, std::int32_t y) { return std::pair<std::int32_t, std::int32_t>{x / 10, y / 10}; };
  links.floorCellPoint = [](std::int32_t u, std::int32_t v) {
    return std::pair<std::int32_t, std::int32_t>{u * 10 + 5, v * 10 + 5};
  };
  // Cells outside 0..39 count as blocked, which keeps a search for a way round the wall inside a
  // finite floor.
  links.floorCellBlocked = [](std::int32_t u, std::int32_t v) {
    return u < 0 || v < 0 || u >= 40 || v >= 40 || (u == 11 && v <= 15);
  };
  Scene().SceneKind = kSceneZoneMap;
  // The man stands in cell (10, 10) and the wanted place (125, 105) is in cell (12, 10). Column 11
  // is closed down to row 15, so the way leads through row 16, six rows below him.
  Own().PlaceAt(105, 105, 2);
  const auto offset = CompanionOffset(kSceneZoneMap, 1, 0, Own().Direction);
  ASSERT_TRUE(offset);
  // FormationPlace adds the formation offset to the point it is given. Subtracting the same offset
  // beforehand makes the wanted place exactly (125, 105), whatever the offset for this facing is.
  const auto place = FormationPlace(Own(), 125 - offset->first, 105 - offset->second, 1, 0);
  EXPECT_EQ(place, (std::pair<std::int32_t, std::int32_t>{125, 105}));
  // The links are not part of the fixture, so they are taken back here; a later test would
  // otherwise still meet this wall.
  links.floorCellOf = nullptr;
  links.floorCellPoint = nullptr;
  links.floorCellBlocked = nullptr;
}

// A follower's place in the formation: the chain counts followers 1 and 2, the horse and
// follower 3 (the fourth follower counts itself too); a mercenary stands behind follower 1, a
// hired NPC behind followers 1 and 2, an event companion behind followers 1 to 3.
TEST_F(CompanionsTest, FollowersTakeTheirPlaceInTheChainWithTheHorse) {
  using P = std::pair<std::int32_t, std::int32_t>;
  const auto targetOf = [](const Tqe_Car& car) { return P(car.Walk.TargetX, car.Walk.TargetY); };
  Own().AttachFollower1(47037);
  Own().AttachHorse(1);
  Own().Follower1->FollowTo(600, 600);
  // Follower 1 and the horse make a chain of two, with the follower in place 0, hence n = 2 and p
  // = 0.
  EXPECT_EQ(targetOf(*Own().Follower1), FormationPlace(Own(), 600, 600, 2, 0)) << "the cart beside the horse";
  Own().AttachFollower2(43003, "guard");
  Own().AttachFollower4(59001);
  // The chain is now follower 1, follower 2 and the horse: n = 3, with place 1 for follower 2.
  // Follower 4 is attached already but does not raise the count for him.
  Own().Follower2->FollowTo(600, 600);
  EXPECT_EQ(targetOf(*Own().Follower2), FormationPlace(Own(), 600, 600, 3, 1));
  // Followers 1 and 2, the horse and follower 4 himself make four. Two followers walk ahead of
  // him, so his place is 2.
  Own().Follower4->FollowTo(600, 600);
  EXPECT_EQ(targetOf(*Own().Follower4), FormationPlace(Own(), 600, 600, 3, 2)) << "n of four is the three-place formation";
}

// Step reckons the position from the segment's start, its start time and the present speed, and
// returns true while the target is still ahead. Because the whole segment is reckoned anew at each
// step, a drop in speed could give a point behind the one already reached; that is the case tested
// here.
TEST_F(CompanionsTest, AWalkNeverStepsBackAndLongSegmentsJump) {
  CompanionWalk walk;
  walk.Begin(100, 0, 0);
  EXPECT_TRUE(walk.Step(200, 500));
  // Speed 200 for 500 ms covers 50 of the 100 pixels. Speed 100 for 600 ms reckons to less than
  // that, so X stays at 50, and the start point and start time move up to the present.
  EXPECT_EQ(walk.X, 50);
  // The owner slowed down: the reckoning falls behind, so the walk restarts where it stands.
  EXPECT_TRUE(walk.Step(100, 600));
  EXPECT_EQ(walk.X, 50);
  EXPECT_EQ(walk.StartX, 50);
  EXPECT_EQ(walk.SegmentTime, 600u);
  // The 1400 ms since the restart are more than enough for the 50 pixels left: the walk stops on
  // the target, not past it, and reports that it is over.
  EXPECT_FALSE(walk.Step(200, 2000));
  EXPECT_EQ(walk.X, 100);
  walk.Begin(100 + 3000, 0, 2000);
  EXPECT_FALSE(walk.Step(200, 2020));
  EXPECT_EQ(walk.X, 3100) << "3000 px away: reached at once";
}

// The type number alone settles kind, figure and name. A 43003 gets no name from its type; in the
// chain test AttachFollower2 is handed one with it.
TEST_F(CompanionsTest, FollowerKindsFiguresAndNames) {
  struct Case {
    std::int32_t type, kind, figure;
    std::string_view name;
  } cases[] = {
      {47085, 0, 42101, "从西夏到大理的贵重镖车大队"_gbk}, {47160, 0, 42101, "从衡山到华山的贵重镖车大队"_gbk},
      {47037, 1, 42101, "到大理的镖车"_gbk},             {47072, 2, 42102, "到华山山脚的镖车大队"_gbk},
      {47161, 2, 42102, "到京城的镖车大队"_gbk},         {47115, 1, 42101, "到华山的镖车"_gbk},
      {51025, 3, 10517, "少妇"_gbk},                     {51501, 5, 10398, "官绅"_gbk},
      {51290, 6, 10398, "有钱官绅"_gbk},                 {43003, 7, 10215, ""},
  };
  for (const Case& c : cases) {
    Tqe_Car car(Own(), c.type);
    EXPECT_EQ(car.Kind, c.kind) << c.type;
    EXPECT_EQ(car.FigureCode, c.figure) << c.type;
    EXPECT_EQ(car.Name, c.name) << c.type;
  }
  // SetType on a type it does not know must not clear anything: the kind 3 from 51025 stays.
  // Below, 51050 and 51051 are neighbours and fix one edge of the valuable escorts' range.
  Tqe_Car car(Own(), 51025);
  car.SetType(60000);
  EXPECT_EQ(car.Kind, 3) << "other types leave the follower as it was";
  EXPECT_TRUE(Tqe_Car(Own(), 51051).IsValuableEscort());
  EXPECT_FALSE(Tqe_Car(Own(), 51050).IsValuableEscort());
}

// The line depends on whose follower speaks, on the draw and, for the own passenger, on the item's
// wear level. At wear 0, draw 3 gives the own passenger entry 2 and draw 0 gives entry 11, while
// another man's passenger of the same type says entry 6 at draw 0.
TEST_F(CompanionsTest, PassengerAndMercenaryLines) {
  int wear = 0;
  // `wear` is captured by reference, so assigning it later in the test changes what the next
  // ChooseLine sees.
  TheFollowerHooks().itemWearLevel = [&](std::int32_t) { return wear; };
  Tqe_Man& other = *ManManager()->ManAt(ManManager()->AddMan(500));
  Tqe_Car own(Own(), 51025), theirs(other, 51025);  // k = 6: from 华山山脚, to 大理
  draw = 3;
  EXPECT_EQ(own.ChooseLine(), PassengerLines.Entries()[2]);
  draw = 0;
  EXPECT_EQ(theirs.ChooseLine(), PassengerLines.Entries()[6]);
  EXPECT_EQ(own.ChooseLine(), PassengerLines.Entries()[11]) << "the own passenger in condition 0";
  wear = -1;
  EXPECT_TRUE(own.ChooseLine().empty());
  draw = 8;
  EXPECT_TRUE(own.ChooseLine().empty()) << "rule 1 says nothing for r = 8";
  // `draw` is still 8 and the hook cuts it to the highest draw allowed. At that draw another man's
  // mercenary names his master, while the own one falls to a lore line.
  Tqe_Car ownGuard(Own(), 43001), theirGuard(other, 43001);
  EXPECT_EQ(ownGuard.ChooseLine(), LoreLines[3]) << "the own mercenary never says the bodyguard line";
  EXPECT_EQ(theirGuard.ChooseLine(), Bytes("我是"_gbk) + other.GetName() + Bytes("的保镖"_gbk));
}

TEST_F(CompanionsTest, ConvoysSwitchDrawersEverySecondAndCartsHideOffTheRoads) {
  // The painter is handed to nobody: while it is alive it collects the calls the figures' drawers
  // make, in their order.
  RecordingManPainter painter;
  Tqe_Car convoy(Own(), 47085);
  // The drawer follows the whole second of the clock: second 1001 is odd and gives the small
  // figure, second 1002 is even and gives the dithered one.
  FrameClock = 1001000;
  convoy.DrawAt(0, 0);
  FrameClock = 1002000;
  convoy.DrawAt(0, 0);
  ASSERT_EQ(painter.calls.size(), 2u);
  EXPECT_EQ(painter.calls[0].what, "figure-small");
  EXPECT_EQ(painter.calls[1].what, "figure-dithered") << "every other second the three-quarter dithered drawer";
  EXPECT_EQ(painter.calls[1].y, painter.calls[0].y) << "the drawer itself lifts the figure";
  painter.calls.clear();
  Own().StatusKind = 10;
  convoy.DrawAt(0, 0);
  EXPECT_TRUE(painter.calls.empty());
}

// On the roads the escort carts of both kinds take the three-quarter dithered drawing, the
// passengers the plain three-quarter one.
TEST_F(CompanionsTest, EscortCartsOnTheRoadsAreDrawnDithered) {
  RecordingManPainter painter;
  struct Case {
    std::int32_t type;
    const char* drawer;
  } cases[] = {{47037, "figure-dithered"}, {47061, "figure-dithered"}, {51019, "figure-small"}};
  for (const Case& c : cases) {
    Tqe_Car follower(Own(), c.type);
    painter.calls.clear();
    follower.DrawAt(0, 0);
    ASSERT_EQ(painter.calls.size(), 1u) << c.type;
    EXPECT_EQ(painter.calls[0].what, c.drawer) << c.type;
  }
}

TEST_F(CompanionsTest, TheMercenaryWindowNeedsAMercenary) {
  Tqe_Car guard(Own(), 43001);
  guard.OpenMercenaryWindow();
  EXPECT_EQ(services.NoteTexts(), std::vector<Bytes>{Bytes("目前无佣兵跟随,无法使用此指令"_gbk)});
  services.Notes.clear();
  int opened = 0;
  // The comma expression counts the call and then returns true as the hook's answer. Without a
  // hook, as in the first call above, the request ends in the notice instead.
  TheFollowerHooks().openMercenaryWindow = [&] { return ++opened, true; };
  guard.OpenMercenaryWindow();
  EXPECT_EQ(opened, 1);
  EXPECT_TRUE(services.Notes.empty());
}

// A mount request is a walk first: the horse goes into Coming, and the record leaves only when it
// has reached its man. A dismount needs no walk and is sent at once, without a frame in between.
TEST_F(CompanionsTest, TheHorseComesOnceAndAsksToMountOnce) {
  Own().AttachHorse(1);
  Tqe_Horse& horse = *Own().Horse;
  horse.PlaceAt(700, 600);
  horse.RequestMount();
  EXPECT_EQ(horse.State, Tqe_Horse::Coming);
  // 150 frames of 20 ms are 3 seconds, more than the 100 pixels need, so the horse stands beside
  // the man for many frames and would repeat a request it had not marked as sent.
  Frames(150);
  EXPECT_EQ(horse.X, 600);
  EXPECT_EQ(Sent(), std::vector<Bytes>{FromHex("9f 02 01")}) << "one request however long it stands there";
  // The refusal in a group must also send nothing. The Sent() at the end of the test proves it, as
  // it finds the dismount record alone.
  Own().InGroup = 1;
  horse.RequestMount();
  EXPECT_EQ(services.NoteTexts(), std::vector<Bytes>{Bytes("组队不可骑马"_gbk)});
  Own().InGroup = 0;
  Own().Riding = 1;
  horse.RequestMount();
  EXPECT_EQ(Sent(), std::vector<Bytes>{FromHex("9f 02 02")}) << "a rider dismounts";
}

TEST_F(CompanionsTest, HorsesFollowJumpAndDrawOnTileMapsOnly) {
  RecordingManPainter painter;
  Own().AttachHorse(0);
  Tqe_Horse& horse = *Own().Horse;
  // From 4100 to the place beside the owner, near 634, is about 3466 pixels. That is over the
  // limit, so one frame is enough to arrive.
  horse.PlaceAt(600 + 3500, 600);
  horse.Follow(600, 600);
  Frames(1);
  EXPECT_EQ(horse.State, Tqe_Horse::Standing) << "a segment over 3000 px is jumped";
  EXPECT_NEAR(horse.X, 634, 20);
  horse.Draw(0, 0);
  // Only the draw on scene kind 0 may reach the painter, which is why two draws leave a single
  // call.
  Scene().SceneKind = 1;
  horse.Draw(0, 0);
  Scene().SceneKind = 0;
  ASSERT_EQ(painter.calls.size(), 1u);
  EXPECT_EQ(painter.calls[0].code, 20581);
}

// The horse trots to the last place of its man's chain: followers 1 and 2, then the horse, and
// follower 3 counted before it.
TEST_F(CompanionsTest, TheHorseTakesTheLastPlaceOfTheChain) {
  // n is the length of the chain with the horse in it and p the horse's place, always the last
  // one: followers 1 and 2 give n = 3 and p = 2.
  struct Case {
    const char* what;
    bool f1, f2, f3;
    int n, p;
  };
  const Case cases[] = {
      {"the horse alone", false, false, false, 1, 0},
      {"behind follower 1", true, false, false, 2, 1},
      {"with follower 3", false, false, true, 2, 1},
      {"behind followers 1 and 2", true, true, false, 3, 2},
  };
  for (const Case& c : cases) {
    // Attached followers stay with the man between rows, so each round takes them off before it
    // builds its own chain.
    Own().RemoveFollower1();
    Own().RemoveFollower2();
    Own().RemoveFollower3();
    if (c.f1) Own().AttachFollower1(43001);
    if (c.f2) Own().AttachFollower2(43002, "");
    if (c.f3) Own().AttachFollower3(43003);
    Own().AttachHorse(0);
    Tqe_Horse& horse = *Own().Horse;
    horse.Follow(600, 600);
    EXPECT_EQ(std::pair(horse.Walk.TargetX, horse.Walk.TargetY), FormationPlace(Own(), 600, 600, c.n, c.p)) << c.what;
  }
}

TEST_F(CompanionsTest, HorseLabelBarsByStamina) {
  RecordingManPainter painter;
  TheHorseHooks().ownRide = [] { return HorseHooks::OwnRide{7, 5, 0}; };
  Own().AttachHorse(1);  // stamina 800
  Tqe_Horse& horse = *Own().Horse;
  // Finds the stamina bar among the label's fills by its height, 118 pixels above the horse and 56
  // down from there, and returns its colour, or -1 if no such fill was made.
  const auto barColour = [&](std::int32_t stamina) {
    painter.calls.clear();
    horse.Stamina = stamina;
    horse.DrawLabel(0, 0);
    for (const PaintedCall& c : painter.calls)
      if (c.what == "fill" && c.y == horse.Y - 118 + 56) return c.colour;
    return -1;
  };
  // Of the full 800, the values are 272, 544 and 400. The colour thus changes somewhere between
  // 272 and 400 and again between 400 and 544.
  EXPECT_EQ(barColour(800 * 17 / 50), 0xF800);
  EXPECT_EQ(barColour(800 * 34 / 50), 0x07E0);
  EXPECT_EQ(barColour(800 * 25 / 50), 0xFFE0);
  EXPECT_EQ(barColour(0), -1) << "an empty bar draws nothing";
}

TEST_F(CompanionsTest, PetPlacesByKindAndSide) {
  // The draw picks the pet's side. 52019 ignores it, while 52012 takes side 1 and gets a negative
  // FollowDx.
  draw = 1;
  Tny_Pet pet(Own());
  pet.SetKind(52019);
  EXPECT_EQ(pet.FollowDx, 15) << "52019 keeps side 0";
  pet.SetKind(52012);
  EXPECT_EQ(pet.FollowLift, -10);
  EXPECT_EQ(pet.FollowDx, -30);
  pet.SetKind(52099);
  EXPECT_EQ(pet.Kind, 52099);
  EXPECT_EQ(pet.Figure, 20510) << "an unknown kind changes only the kind";
}

// On a hall map a pet's target that the own man cannot reach is snapped to its own cell's point;
// one he reaches stays as it is.
TEST_F(CompanionsTest, OnAHallAPetsUnreachableTargetIsSnappedToItsCell) {
  // Rows are v and characters are u, so a cell is read as floor[v][u]. The wall in column 3 runs
  // through all three rows and there is no way round it.
  const std::vector<std::string> floor{"...#....", "...#....", "...#...."};
  MapViewLinks& links = MapViewLinkSet();
  links.floorCellOf = [](std::int32_t x, std::int32_t y) { return std::pair<std::int32_t, std::int32_t>{x / 32, y / 32}; };
  links.floorCellPoint = [](std::int32_t u, std::int32_t v) { return std::pair<std::int32_t, std::int32_t>{u * 32 + 16, v * 32 + 16}; };
  links.floorCellBlocked = [&floor](std::int32_t u, std::int32_t v) {
    return u < 0 || v < 0 || v >= static_cast<std::int32_t>(floor.size()) || u >= static_cast<std::int32_t>(floor[0].size()) ||
           floor[static_cast<std::size_t>(v)][static_cast<std::size_t>(u)] == '#';
  };
  Scene().SceneKind = kSceneZoneMap;
  Own().PlaceAt(16, 48, 0);  // cell (0, 1)
  Tny_Pet pet(Own());
  using P = std::pair<std::int32_t, std::int32_t>;
  pet.WalkTo(70, 20);  // cell (2, 0), on the own man's side of the wall
  EXPECT_EQ(P(pet.Walk.TargetX, pet.Walk.TargetY), P(70, 20));
  // 165 / 32 = 5 and 39 / 32 = 1, so the target becomes the middle of cell (5, 1): 5 x 32 + 16 =
  // 176 and 1 x 32 + 16 = 48.
  pet.WalkTo(165, 39);  // cell (5, 1), behind the wall
  EXPECT_EQ(P(pet.Walk.TargetX, pet.Walk.TargetY), P(176, 48));
  Scene().SceneKind = 0;
}

TEST_F(CompanionsTest, PetNeedsAtTheTickAndItsTalk) {
  Own().GivePet(52001, "Qbao");
  Tny_Pet& pet = *Own().Pet;
  // `state` stands in for the own pet's record: the getter hands out a copy and the setters write
  // back, so what UpdateNeeds changes can be read here. Fatigue has no setter and keeps the value
  // the test gives it.
  PetHooks::OwnPetState state;
  state.satiety = 1;
  state.fatigue = 180;
  state.mood = 10;
  state.tameness = 3;
  ThePetHooks().ownPet = [&] { return state; };
  ThePetHooks().setSatiety = [&](std::int32_t v) { state.satiety = v; };
  ThePetHooks().setMood = [&](std::int32_t v) { state.mood = v; };
  ThePetHooks().setTameness = [&](std::int32_t v) { state.tameness = v; };
  // Just over 120 seconds makes one needs tick due. It takes one point each from satiety, mood and
  // tameness, and with satiety at 0 the hunger lines appear.
  FrameClock += 120001;
  pet.UpdateNeeds();
  EXPECT_EQ(state.satiety, 0);
  EXPECT_EQ(state.mood, 9);
  EXPECT_EQ(state.tameness, 2);
  EXPECT_EQ(services.NoteTexts(), (std::vector<Bytes>{Bytes("Qbao") + Bytes("需要喂食......"_gbk),
                                                      Bytes("宠物需要休息........  宠物需要休息........"_gbk)}));
  std::vector<Bytes> chat;
  for (const RecordedChatLine& line : services.ChatLines) chat.push_back(line.text);
  EXPECT_EQ(chat, (std::vector<Bytes>{Bytes("<Q宝讯息>Qbao饿到快生病了!"_gbk), Bytes("<Q宝讯息>Qbao宠物看起来很累的样子"_gbk)}));
  services.ChatLines.clear();
  state.fatigue = 200;
  FrameClock += 120001;
  pet.UpdateNeeds();
  // back() on an empty vector is undefined, so the test has to stop here if no line was written.
  ASSERT_FALSE(services.ChatLines.empty());
  EXPECT_EQ(services.ChatLines.back().text, Bytes("<Q宝讯息>Qbao宠物累到快要生病!"_gbk));
  EXPECT_EQ(services.ChatLines.back().kind, 10);
  Own().CartId = 5;
  pet.TalkOnClick();
  EXPECT_FALSE(pet.Talking) << "a pet whose owner rides a cart says nothing";
  Own().CartId = 0;
  pet.TalkOnClick();
  EXPECT_TRUE(pet.Talking);
  EXPECT_EQ(pet.TalkDy, -110);
}

TEST(PetGlow, LevelsByGrowthAndTheNightHours) {
  // The level is not monotonic: it climbs to 4 at a growth of 40000 and is lower again at 80000
  // and 100000.
  const std::pair<std::int32_t, int> levels[] = {{0, 0}, {9999, 0}, {10000, 1}, {40000, 4}, {80000, 3}, {100000, 2}};
  for (const auto& [growth, level] : levels) EXPECT_EQ(Tny_Pet::GlowLevel(growth), level) << growth;
  // The day has twelve double hours here, and the glow spans its end: 10 and 11, then 0 and 1.
  for (std::uint8_t hour = 0; hour < 12; ++hour)
    EXPECT_EQ(Tny_Pet::GlowHour(hour), hour <= 1 || hour >= 10) << int{hour};
}

TEST_F(CompanionsTest, AGrownPetGlowsAtNightAboveItsFeet) {
  RecordingManPainter painter;
  Own().GivePet(52009, "Glow");
  Tny_Pet& pet = *Own().Pet;
  PetHooks::OwnPetState state;
  // 85000 lies between the table's 80000 and 100000 and gives level 3, which the painter records
  // as the glow's code.
  state.growth = 85000;
  ThePetHooks().ownPet = [&] { return state; };
  Scene().MapId = static_cast<std::uint16_t>(Own().MapId);
  pet.X = 500;
  pet.Y = 400;
  // Returns the glows drawn since the last call and clears the record, so each check below sees
  // one draw only.
  const auto glows = [&] {
    std::vector<PaintedCall> out;
    for (const PaintedCall& c : painter.calls)
      if (c.what == "glow") out.push_back(c);
    painter.calls.clear();
    return out;
  };
  Scene().DoubleHour = 5;
  pet.Draw(100, 100);
  EXPECT_TRUE(glows().empty()) << "no glow by day";
  Scene().DoubleHour = 11;
  pet.Draw(100, 100);
  const std::vector<PaintedCall> night = glows();
  ASSERT_EQ(night.size(), 1u);
  EXPECT_EQ(night[0].code, 3);
  // The view's corner (100, 100) is taken off the pet's place (500, 400), and the glow sits 20
  // pixels higher: (400, 280).
  EXPECT_EQ(night[0].x, 400);
  EXPECT_EQ(night[0].y, 300 - 20);
  Scene().MapId = static_cast<std::uint16_t>(Own().MapId + 1);
  pet.Draw(100, 100);
  EXPECT_TRUE(glows().empty()) << "only on the own man's map";
  Scene().MapId = static_cast<std::uint16_t>(Own().MapId);
  state.growth = 9999;
  pet.Draw(100, 100);
  EXPECT_TRUE(glows().empty()) << "a young pet does not glow";
}

TEST_F(CompanionsTest, APetOutOnAnErrandRoamsItsWayUntilItLeavesTheView) {
  Own().GivePet(52001, "Qbao");
  Tny_Pet& pet = *Own().Pet;
  ASSERT_NE(MapView(), nullptr);
  // The pet's cell (12, 6) of the view's cells; it is far from column 20 on.
  MapView()->OriginX = 400;
  MapView()->OriginY = 500;
  pet.X = 600;
  pet.Y = 600;
  pet.Direction = 6;  // east: 40 px a step
  pet.Out = true;
  pet.FrameUpdate();
  EXPECT_TRUE(pet.Moving);
  EXPECT_GT(pet.Walk.TargetX, 600) << "a step east, to the free spot nearest it";
  // The count bounds the loop at 8 seconds of game time, so a pet that never gets far fails the
  // check below instead of hanging the test.
  for (int i = 0; i < 400 && !pet.Far; ++i) {
    FrameClock += 20;
    pet.FrameUpdate();
  }
  EXPECT_TRUE(pet.Far) << "the pet walked off the view's inner cells or met a blocked step";
  EXPECT_GT(pet.X, 600);
  const std::int32_t x = pet.X;
  // With the walk emptied and Moving cleared, the Far mark is what is left to keep the pet from
  // starting a new step.
  pet.Walk = {};
  pet.Moving = false;
  FrameClock += 20;
  pet.FrameUpdate();
  EXPECT_FALSE(pet.Moving) << "a far pet roams no more";
  EXPECT_EQ(pet.X, x);
}

}  // namespace
}  // namespace xv::test
