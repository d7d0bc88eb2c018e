// Shots, blasts, deck fires, rain, the shot manager and throw table, the fort facilities and their
// damage numbers, and the fort and headquarters messages.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "client/qe_stage.h"
#include "core/errors.h"
#include "core/gbk_text.h"
#include "core/protocol_constants.h"
#include "core/qe_util.h"
#include "features/sea/naval_links.h"
#include "features/sea/ods_ammu_manager.h"
#include "features/sea/sea_effects.h"
#include "features/sea/sea_geometry.h"
#include "features/sea/sea_test_links.h"
#include "features/sea/sea_zone_fort.h"
#include "features/sea/sea_zone_rows.h"
#include "features/sea/sea_zone_windows.h"
#include "fixture_writers/body_writer.h"
#include "fixture_writers/fort_records.h"
#include "messages/estate_message.h"
#include "messages/family_common.h"
#include "resources/game_surfaces.h"
#include "resources/qe_plain_pic.h"
#include "resources/screen_pictures.h"
#include "messages/headquarters_message.h"
#include "screens/qe_command_form.h"

namespace xv {
namespace {

using namespace xv::literals;
using fixture::BodyWriter;
namespace fort = fixture::fort_body;

// The naval links as recording fakes beside the sea links.
struct NavalTestLinks {
  // The sea member is built before this body runs, so the manPosition set here replaces whatever
  // the sea fakes had installed. The lambdas hold this object's address, which ties the links to
  // its lifetime until they are reset.
  NavalTestLinks() {
    ResetNavalLinks();
    NavalLinks& l = TheNavalLinks();
    l.sendTableGame = [this](int sub, std::string_view body) { table.push_back({sub, Bytes(body)}); };
    l.sendHome67 = [this](std::string_view body) { home67.emplace_back(body); };
    l.visibleManIds = [this] { return visible; };
    l.messageBox = [this](std::string_view text) { boxes.emplace_back(text); };
    l.takeSnowball = [this] { ++snowballsTaken; };
    l.actToward = [this](std::int32_t id, std::int32_t, std::int32_t) { turned.push_back(id); };
    l.setHitEffect = [this](std::int32_t v) { hitEffect = v; };
    // Positions come from the men list by a linear search. An id that is not listed gives no
    // position, which is how a test puts a thrower off the map.
    TheSeaLinks().manPosition = [this](std::int32_t id) -> std::optional<std::pair<std::int32_t, std::int32_t>> {
      for (const auto& [mid, p] : men)
        if (mid == id) return p;
      return std::nullopt;
    };
    // The arc table is built here so that tests using these links can step shots; a test without
    // them builds it itself.
    BuildArcTable();
  }
  // The shots and zone windows go first, while the recording links still work, and the naval links
  // are reset last. The sea fakes outlive this body because members are destroyed after it.
  ~NavalTestLinks() {
    TOds_AmmuManager::FreeAll();
    FreeSeaZoneWindows();
    ResetNavalLinks();
  }
  test::SeaTestLinks sea;
  std::vector<test::SentShip> table;
  std::vector<Bytes> home67, boxes;
  std::vector<std::int32_t> visible, turned;
  std::vector<std::pair<std::int32_t, std::pair<std::int32_t, std::int32_t>>> men;
  int snowballsTaken = 0;
  // Starts at -1 so that a reported effect of 0 can be told from no report.
  std::int32_t hitEffect = -1;
};

// A throw table whose rows all step by 20 from 100.
ThrowRangeTable EvenTable() {
  // Column c stands for the elevation 15 + c, so 100 pixels belong to 15 degrees, 140 (column 2)
  // to 17, and 700 (column 30) to 45. The rows are equal, so the heading cannot change an
  // elevation looked up here.
  ThrowRangeTable t{};
  for (auto& row : t)
    for (std::size_t c = 0; c < row.size(); ++c) row[c] = static_cast<std::uint16_t>(100 + 20 * c);
  return t;
}

// The start and the target are both (500, 500), so there is no distance to fly. The first step at
// the creation time must still not end the shot; the next one, 20 ms later, does.
TEST(Ammunition, SameGroundPointEndsAtOnceWithoutReport) {
  NavalTestLinks links;
  auto shot = TOds_Ammunition::Create(12, 30, 500, 500, 500, 500, 4, nullptr, 1000);
  ASSERT_TRUE(shot);
  // Set so that the empty send list below shows a suppressed report and not a shot that had none
  // to make.
  shot->Report = 1;
  EXPECT_FALSE(shot->Step(1000));  // no time passed
  EXPECT_TRUE(shot->Step(1020));
  EXPECT_TRUE(shot->Done());
  EXPECT_TRUE(links.sea.sent.empty());
}

TEST(Ammunition, CannonShotsNeedElevations15To45) {
  // Both limits count as valid; one degree outside either gives a null shot instead of a clamped
  // elevation.
  for (const auto& [elevation, made] : std::vector<std::pair<int, bool>>{{14, false}, {15, true}, {45, true}, {46, false}})
    EXPECT_EQ(TOds_Ammunition::Create(1, elevation, 0, 0, 300, 0, 4, nullptr, 0) != nullptr, made) << elevation;
  const auto shot = TOds_Ammunition::Create(1, 20, 0, 100, 300, 100, 4, nullptr, 0);
  // The column is the elevation less 15: 20 degrees reads column 5. The last column, 30, is
  // therefore 45 degrees.
  EXPECT_EQ(shot->Speed, CannonSpeedTable()[6][5]);  // eight-way direction 6 without a refiner
  EXPECT_EQ(CannonSpeedTable()[0][30], 900);
  EXPECT_EQ(CannonSpeedTable()[11][30], 1040);
}

// Thrower speeds and gravity by direction group and elevation band; a band without speeds keeps
// the speed by direction and type, and a straight throw always flies at 250.
TEST(Ammunition, ThrowerSpeedsAndGravityByDirectionAndElevation) {
  // The target fixes the expected direction; the elevation and type then pick the speed and
  // gravity.
  struct Case {
    std::int32_t tx, ty;
    std::uint8_t direction, type;
    std::int32_t elevation, speed;
    float gravity;
  };
  for (const Case& c : std::vector<Case>{{1000, 600, 0, 1, 20, 420, 900},    {1000, 600, 0, 3, 44, 600, 720},
                                         {1000, 600, 0, 2, 45, 550, 680.8f}, {1400, 1000, 6, 3, 30, 550, 900},
                                         {1400, 1000, 6, 1, 50, 480, 720},   {600, 600, 1, 2, 37, 480, 730},
                                         {1400, 1400, 5, 3, 14, 610, 660.8f}, {1000, 1400, 4, 1, 60, 500, 680.8f},
                                         {1000, 1400, 4, 2, 42, 500, 720},   {600, 1000, 2, 1, 15, 370, 1000},
                                         {600, 1000, 2, 2, 39, 490, 800},    {1400, 600, 7, 3, 34, 480, 800},
                                         {1400, 1000, 6, 5, 30, 250, 900}}) {
    // All throws start at (1000, 1000) with y growing downwards. The eight directions run
    // counter-clockwise from straight up: (1000, 600) is 0, (600, 600) is 1, (600, 1000) is 2,
    // (1000, 1400) is 4 and (1400, 1000) is 6.
    const auto shot = TOds_Ammunition::Create(13, c.elevation, 1000, 1000, c.tx, c.ty, c.type, nullptr, 0);
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->Direction, c.direction) << c.tx << "," << c.ty;
    // Two rows differ in type alone: direction 6 at 30 degrees flies at 550 for type 3 and at 250
    // for type 5, with the same gravity of 900.
    EXPECT_EQ(shot->Speed, c.speed) << int(c.direction) << " type " << int(c.type) << " at " << c.elevation;
    EXPECT_FLOAT_EQ(shot->Gravity, c.gravity) << int(c.direction) << " type " << int(c.type) << " at " << c.elevation;
  }
  // The cannon table's rows are spot-checked at both ends and in its uneven middle.
  for (const auto& [direction, column, speed] : std::vector<std::tuple<int, int, int>>{
           {1, 22, 900}, {1, 23, 913}, {3, 12, 837}, {5, 28, 1100}, {6, 30, 780}, {9, 30, 1020}, {10, 14, 825}})
    EXPECT_EQ(CannonSpeedTable()[static_cast<std::size_t>(direction)][static_cast<std::size_t>(column)], speed)
        << direction << " " << column;
}

TEST(Ammunition, StraightThrowOf300PixelsTakes1200MsAndRises200AtItsMiddle) {
  BuildArcTable();
  auto shot = TOds_Ammunition::Create(13, 45, 1000, 1000, 1300, 1000, 5, nullptr, 5000);
  // The straight state is set by hand, since the shot is made directly and not through a shot
  // manager.
  shot->State = kShotStraight;
  EXPECT_EQ(shot->ArcHeight, 200);
  // At 250 pixels a second, 600 ms cover 150 of the 300 pixels, so x is 1150. The arc is at its
  // top there, and its offset is negative because up is towards smaller y.
  EXPECT_FALSE(shot->Step(5600));
  EXPECT_EQ(shot->X, 1150);
  EXPECT_EQ(shot->ArcOffset, -200);
  // 4 ms before the full 1200 ms the shot is still in flight; at exactly 1200 ms it lands, with x
  // on the target and the arc back at 0.
  EXPECT_FALSE(shot->Step(6196));
  EXPECT_TRUE(shot->Step(6200));
  EXPECT_EQ(shot->X, 1300);
  EXPECT_EQ(shot->ArcOffset, 0);
  EXPECT_FALSE(shot->FreedByBoatManager());  // kind 13 stays in its slot
}

TEST(Ammunition, SnowballToTheRightAimsBelowItsStartWhateverTheTarget) {
  // The two throws differ in the target's y alone, 1000 against 900, and must still come down at
  // the same y.
  auto a = TOds_Ammunition::Create(11, 30, 1000, 1000, 1400, 1000, 2, nullptr, 0);
  auto b = TOds_Ammunition::Create(11, 30, 1000, 1000, 1400, 900, 2, nullptr, 0);
  ASSERT_EQ(a->Direction, 6);
  // 2 * Vx * Vz / Gravity is the range of a throw over level ground. A tenth is added to it, and
  // the cast drops the fraction before the start's y of 1000 is added.
  const auto expected = 1000 + static_cast<std::int32_t>(1.1 * 2 * a->Vx * a->Vz / a->Gravity);
  EXPECT_EQ(a->Y1, expected);
  EXPECT_EQ(b->Y1, expected);
}

TEST(Ammunition, OwnShotReportsItsImpactWithTargetsButNoneInTheSafeRectangle) {
  NavalTestLinks links;
  TOds_BoatManager& m = links.sea.Manager();
  // The own ship and ship 2002 both lie near the impact point (10400, 1900), yet the report names
  // just 2002.
  links.sea.Aboard(1, 10350, 1900);
  m.AddShip(2002, 1, 100, 100, 10450, 1950, "other");
  const std::uint8_t k = ImpactCheckByte(static_cast<std::uint32_t>(links.sea.own), 0);
  // The same shot is fired on both maps. On 9802 the report lists ship 2002, while on 9801 the
  // report is still sent but with an empty target list.
  for (const auto& [map, targets] : std::vector<std::pair<std::uint16_t, Bytes>>{{9802, PackDWord(2002)}, {9801, Bytes()}}) {
    links.sea.map = map;
    links.sea.sent.clear();
    links.sea.now = 10000;
    ASSERT_GE(m.AddShot(77, 1, 30, 10400, 1780, 10400, 1900, 1, 0, 4), 0);
    // The loop stops after 200 steps of 20 ms, so a shot that never ends fails the checks below
    // instead of hanging the test.
    for (int i = 0; i < 200 && m.ShotCount > 0; ++i) {
      links.sea.now += 20;
      m.Tick();
    }
    ASSERT_EQ(links.sea.sent.size(), 1u) << map;
    EXPECT_EQ(links.sea.sent[0].sub, 32);
    const Bytes& body = links.sea.sent[0].body;
    // The body has 7 leading bytes, then 4 for each target: 11 bytes with ship 2002 and 7 with
    // none. The shot's number 77 is the first word, and the check byte comes last before the
    // targets.
    ASSERT_EQ(body.size(), 7u + targets.size());
    EXPECT_EQ(WordOf(body.substr(0, 2)), 77);
    EXPECT_EQ(static_cast<std::uint8_t>(body[6]), k);
    EXPECT_EQ(body.substr(7), targets) << map;
  }
}

TEST(Ammunition, ImpactOutside16BitsIsNotReported) {
  TOds_Ammunition shot;
  // 65535 is the largest value a 16-bit field can carry. With a first argument of 1 no body is
  // made; with 0 the same point still gives one.
  shot.X = 65535;
  shot.Y = 10;
  EXPECT_FALSE(shot.ImpactBody(1, {}));
  EXPECT_TRUE(shot.ImpactBody(0, {}));
}

TEST(AmmuFire, TypeEightEndsOnItsEighthStepWithEightSplashesTypeTwoWithNone) {
  test::SeaTestLinks links;
  TOds_BoatManager& m = links.Manager();
  for (const auto& [type, splashes] : std::vector<std::pair<std::uint8_t, int>>{{8, 8}, {2, 0}}) {
    const int slot = m.AddBlast(5, type, 100, 100, 0);
    // Read after the blast itself was added, so the difference below counts just the splashes it
    // makes. Blasts left from the first pass do not disturb the second.
    const int before = m.BlastCount;
    TOds_AmmuFire& blast = const_cast<TOds_AmmuFire&>(*m.BlastAt(slot));
    int steps = 0;
    // The blast is stepped directly and not through the manager's tick, so the splashes it adds
    // are not stepped and stay to be counted.
    for (std::uint32_t t = links.now; !blast.Done(); t += 101, ++steps) blast.Step(t, &m);
    EXPECT_EQ(steps, blast.LastFrame + 1) << int(type);
    EXPECT_EQ(m.BlastCount - before, splashes) << int(type);
  }
}

TEST(AmmuFire, SnowballSplashShowsFramesOneToSixAndEndsAtFrameZero) {
  auto blast = TOds_AmmuFire::Create(11, nullptr);
  std::vector<int> frames;
  std::uint32_t t = 1000;
  while (!blast->Done()) {
    blast->Step(t, nullptr);
    // The step that ends the splash sets the frame back to 0, so it is left out of the list. Six
    // steps show frames and the seventh ends it; no manager is needed for this type.
    if (!blast->Done()) frames.push_back(blast->Frame);
    t += 61;
  }
  EXPECT_EQ(frames, (std::vector<int>{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(blast->Frame, 0);
}

TEST(AmmuFire, AttachedToAnNpcShipFollowsItAndStaysWhenItGoes) {
  test::SeaTestLinks links;
  TOds_BoatManager& m = links.Manager();
  m.AddNpcShip(BodyWriter().U32(100000013).U16(700).U16(1000).U16(1000).U32(0).Body());
  // The blast is placed 50 pixels left of the ship at 1000 and keeps that distance: when the ship
  // moves to 1100, the blast moves to 1050.
  const int slot = m.AddBlast(1, 1, 950, 980, 100000013);
  TOds_AmmuFire& blast = const_cast<TOds_AmmuFire&>(*m.BlastAt(slot));
  m.NpcAt(0)->X = 1100;
  blast.Step(links.now, &m);
  EXPECT_EQ(blast.X, 1050);
  m.RemoveShip(100000013);
  // Another ship is added after the first is gone. A blast that followed the slot and not the
  // ship's id would jump to about 4950 here.
  m.AddShip(3003, 1, 100, 100, 5000, 5000, "same slot");
  blast.Step(links.now + 200, &m);
  EXPECT_EQ(blast.X, 1050);
}

TEST(AmmuFire, ScreenPartWhollyBelowRow490IsNothing) {
  auto blast = TOds_AmmuFire::Create(12, nullptr);
  EXPECT_FALSE(blast->ScreenPart(100, 490));
  // Type 12 is 60 by 60 pixels. Drawn at y 460 it has 30 rows left above row 490; drawn at x -20
  // it loses its first 20 columns.
  EXPECT_EQ(*blast->ScreenPart(100, 460), (PixelRect{0, 0, 60, 30}));
  EXPECT_EQ(*blast->ScreenPart(-20, 0), (PixelRect{20, 0, 60, 60}));
}

TEST(DeckFire, TypeTwoLoopsThroughFramesEightToSixteen) {
  auto fire = TOds_BoatFire::Create(2, nullptr);
  std::set<int> seen;
  // Forty steps of 101 ms are enough to pass through the nine frames several times. A smallest
  // frame of 8, a largest of 16 and nine distinct values together prove that none is skipped.
  for (std::uint32_t t = 200; t < 200 + 101 * 40; t += 101) {
    fire->Step(t);
    seen.insert(fire->Frame);
  }
  EXPECT_EQ(*seen.begin(), 8);
  EXPECT_EQ(*seen.rbegin(), 16);
  EXPECT_EQ(seen.size(), 9u);
}

TEST(DeckFire, LargeShipsTakeTwentyEightPoints) {
  test::SeaTestLinks links;
  links.Aboard(3);
  TOds_BoatManager& m = *BoatManager();
  m.PlaceDeckFires();
  EXPECT_EQ(m.DeckFireAt(0)->X, 223 - 125);
  EXPECT_EQ(m.DeckFireAt(18)->Type, 2);
  EXPECT_EQ(m.DeckFireAt(18)->Y, 530 - 205);
  // No slot is free after placing, so the points of a large ship fill the whole list, and a
  // further deck fire would find no place.
  EXPECT_EQ(m.FreeDeckFireSlot(), -1);
}

TEST(DeckFire, WhatTheSeaDrawsInsideTheMapsFrameGoesIntoTheFramePicture) {
  // The screen pictures are shared by the whole program. They are made here, and destroyed at the
  // end, just when no one had made them before.
  const bool pictures = ScreenPicturesExist();
  if (!pictures) CreateScreenPictures();
  std::vector<std::uint16_t> backPixels(800 * 600, 0);
  const SurfaceView kept = GameBackSurface();
  const SurfaceView back{backPixels.data(), 800, 600, 800 * 2};
  SetGameBackSurface(back);
  Tqe_PlainPic fire;
  fire.SetSize(2, 2);
  // Pixels of the key colour are not drawn, so the picture is filled with the non-zero 0x1234 to
  // be visible.
  fire.SetKeyColour(0);
  std::fill(fire.Pixels(), fire.Pixels() + 4, std::uint16_t{0x1234});
  Tqe_PlainPic& frame = ScreenPic();
  // Cleared first, so the value found at (10, 20) afterwards can come from this drawing alone.
  frame.Pixels()[20 * frame.Width() + 10] = 0;

  DrawIntoFramePicture([&] { PutOnScreen(fire, {0, 0, 2, 2}, 10, 20, kWholeScreen, false); });
  EXPECT_EQ(frame.Pixels()[20 * frame.Width() + 10], 0x1234) << "drawn into the frame picture";
  EXPECT_EQ(backPixels[20 * 800 + 10], 0) << "the back surface, covered by the frame later, is left alone";
  EXPECT_EQ(GameBackSurface().pixels, backPixels.data());

  // The back surface is swapped for the frame picture during the call. The swap must be undone on
  // an exception too, or later drawing would keep going into the frame picture.
  EXPECT_THROW(DrawIntoFramePicture([] { throw GameError("a broken picture"); }), GameError);
  EXPECT_EQ(GameBackSurface().pixels, backPixels.data()) << "given back when the drawing fails";

  SetGameBackSurface(kept);
  if (!pictures) DestroyScreenPictures();
}

TEST(SeaRain, EndsAtTheRightOrBottomEdgeButNotTheLeftOrTop) {
  test::SeaTestLinks links;
  links.Aboard(1, 2000, 2000);
  TOds_BoatManager& m = *BoatManager();
  // The rain starts with the ship at (2000, 2000), and its area reaches 1000 pixels right and down
  // from there. 2999 is inside and 3000 is outside, while 1000 pixels to the left and up do not
  // end it.
  for (const auto& [x, y, stays] : std::vector<std::tuple<int, int, bool>>{
           {1000, 1000, true}, {2999, 2999, true}, {3000, 2000, false}, {2000, 3000, false}}) {
    m.OwnShip()->X = 2000;
    m.OwnShip()->Y = 2000;
    m.StartRain();
    // Position and exact position are set together so that they agree when the tick runs.
    m.OwnShip()->X = m.OwnShip()->ExactX = x;
    m.OwnShip()->Y = m.OwnShip()->ExactY = y;
    m.Tick();
    EXPECT_EQ(m.RainOn != 0, stays) << x << "," << y;
    m.EndRain();
  }
}

TEST(ThrowTable, ReadsRecordsAndRefusesA361stOrANonNumber) {
  ThrowRangeTable t{};
  // Two one-record images joined together fill two consecutive rows. The first counts up from 100,
  // giving 130 in column 30; the second from 7, giving 10 in column 3.
  ReadThrowTable(fort::ThrowTableFile(1, 100, 1) + fort::ThrowTableFile(1, 7, 1), t);
  EXPECT_EQ(t[0][0], 100);
  EXPECT_EQ(t[0][30], 130);
  EXPECT_EQ(t[1][3], 10);
  // The table has 360 rows, so record 361 is refused with an error and not dropped silently.
  EXPECT_THROW(ReadThrowTable(fort::ThrowTableFile(361, 1, 1), t), RangeError);
  Bytes bad = fort::ThrowTableFile(1, 1, 1);
  bad[5] = 'x';
  EXPECT_THROW(ReadThrowTable(bad, t), ConvertError);
}

TEST(AmmuManager, ElevationsAndTwelveWayDirections) {
  NavalTestLinks links;
  TOds_AmmuManager m(EvenTable());
  // Straight right (direction 6): the start moves to (x + 30, y - 25).
  const auto aim = [&](int dist) { return m.AimThrow(0, 1000, 30 + dist, 975); };
  EXPECT_EQ(aim(100), 15);
  EXPECT_EQ(aim(140), 17);
  // A distance between two entries takes the lower one: 159 is short of 160 in column 3, so it
  // stays at column 2, 17 degrees. Distances under the first entry, such as 50, still give 15.
  EXPECT_EQ(aim(159), 17);
  EXPECT_EQ(aim(700), 45);
  EXPECT_EQ(aim(50), 15);
  // Each direction spans 30 degrees around its middle, so direction 0 runs across the wrap from
  // 346 to 15 and direction 1 starts at 16.
  for (const auto& [heading, direction] :
       std::vector<std::pair<int, int>>{{15, 0}, {16, 1}, {345, 11}, {346, 0}, {0, 0}, {180, 6}})
    EXPECT_EQ(TOds_AmmuManager::DirectionOfHeading(static_cast<std::uint16_t>(heading)), direction) << heading;
}

// A cannon shot made beside a shot manager starts off the hull and takes the twelve-way direction
// of its heading, and its speed from that row of the cannon table.
TEST(AmmuManager, CannonShotTakesTheTwelveWayDirectionOfItsHeading) {
  NavalTestLinks links;
  TOds_AmmuManager m(EvenTable());
  // Without a manager the same call would keep its start and take the eight-way direction 6. The
  // manager moves the start by (30, -25), and the heading is measured from the moved point.
  const auto shot = TOds_Ammunition::Create(1, 30, 1000, 1000, 1300, 1000, 4, &m, 0);
  ASSERT_TRUE(shot);
  EXPECT_EQ(shot->X0, 1030);
  EXPECT_EQ(shot->Y0, 975);
  EXPECT_EQ(shot->Direction, 3);  // a heading a little past 90 degrees, to the right and down
  // Row 3 and column 15 of the cannon table, since the elevation is 30.
  EXPECT_EQ(shot->Speed, 855);
}

TEST(AmmuManager, SnowballLandingsAndTheTargetNear) {
  NavalTestLinks links;
  InstallAmmuManager(std::make_unique<TOds_AmmuManager>(EvenTable()));
  TOds_AmmuManager& m = *AmmuManager();
  links.men = {{501, {2000, 2000}}, {502, {1000, 1040}}};
  links.visible = {501, 502};
  // With a target id of 0 the snowball leaves blast type 11; with a man's id it leaves type 12.
  // The message's 31000 becomes 1000 on the map, and the blast's corner lies up and left of it: y
  // 970 for the 60-pixel-high type 12.
  m.BlastFromMessage(1, BodyWriter().U16(3).U16(31000).U16(31000).U32(0).Body());
  m.BlastFromMessage(1, BodyWriter().U16(4).U16(31000).U16(31000).U32(502).Body());
  ASSERT_EQ(m.BlastHighWater(), 2);
  EXPECT_EQ(m.BlastAt(0)->Type, 11);
  EXPECT_EQ(m.BlastAt(0)->X, 950);
  EXPECT_EQ(m.BlastAt(1)->Type, 12);
  EXPECT_EQ(m.BlastAt(1)->Y, 970);
  EXPECT_EQ(links.hitEffect, 0);
  // The answer is a packed 4-byte id, ready to go into a message body. Man 502 stands 40 pixels
  // below the point and 501 is far away; with no one near, the packed id is 0.
  EXPECT_EQ(TOds_AmmuManager::TargetNear(1000, 1000), PackDWord(502));
  EXPECT_EQ(TOds_AmmuManager::TargetNear(905, 1000), PackDWord(0));  // the right edge lies outside
  // Two blasts are already there, so these 998 fill the 1000 slots. Nothing is stepped in between,
  // so none frees itself, and a further blast is refused with -1.
  for (int i = 2; i < 1000; ++i) m.BlastFromMessage(1, BodyWriter().U16(5).U16(31000).U16(31000).U32(0).Body());
  EXPECT_EQ(m.FreeBlastSlot(), -1);
  EXPECT_EQ(m.AddBlast(9, 11, 0, 0, 0, 0), -1);
}

TEST(AmmuManager, OwnThrowTakesASnowballAndReportsOneName) {
  NavalTestLinks links;
  InstallAmmuManager(std::make_unique<TOds_AmmuManager>(EvenTable()));
  TOds_AmmuManager& m = *AmmuManager();
  // The own character must have a position too, because the throw starts from the thrower's place
  // on the map.
  links.men = {{links.sea.own, {1000, 1000}}, {502, {1300, 1040}}};
  links.visible = {502};
  m.ThrowFromMessage(1, BodyWriter().U32(static_cast<std::uint32_t>(links.sea.own)).U16(9).U16(1300).U16(1000).Body());
  EXPECT_EQ(links.snowballsTaken, 1);
  EXPECT_EQ(links.turned, std::vector<std::int32_t>{links.sea.own});
  ASSERT_TRUE(m.ShotAt(0));
  // The throw comes from the own character, so this client is the one that will report where it
  // lands.
  EXPECT_EQ(m.ShotAt(0)->ThrowReport, 1);
  for (int i = 0; i < 500 && m.ShotAt(0); ++i) {
    links.sea.now += 20;
    m.StepAll();
  }
  EXPECT_FALSE(m.ShotAt(0));  // a snowball frees itself
  ASSERT_EQ(links.table.size(), 1u);
  EXPECT_EQ(links.table[0].sub, 161);
  EXPECT_EQ(links.table[0].body.size(), 11u);
  // A thrower not on the map throws nothing.
  m.ThrowFromMessage(1, BodyWriter().U32(999).U16(9).U16(1300).U16(1000).Body());
  // Slot 0 was emptied by the first snowball, so a new shot would have shown up in it.
  EXPECT_FALSE(m.ShotAt(0));
}

TEST(HitNumber, DigitsPhasesAndTwoSecondsFromTheFirstDraw) {
  TPMW_HitNumJump n;
  n.Start(1234, 1000, 500);
  // Digits are stored from the units upwards, so index 3 is the leftmost. They stand 15 pixels
  // apart: the thousands at 1015 and the units at 1060.
  EXPECT_EQ(n.DigitCount, 4);
  EXPECT_EQ(n.Digits[3].X, 1015);
  EXPECT_EQ(n.Digits[0].X, 1060);
  EXPECT_EQ(n.Digits[3].Source.top, 15 * 3);  // the digit 1
  std::vector<int> thousands, units;
  for (int frame = 0; frame < 6; ++frame) {
    // The lift is read before the draw, so entry f is the state after f draws. The thousands rise
    // from entry 2 and the units from entry 5: each digit starts one draw after its left
    // neighbour.
    thousands.push_back(n.Digits[3].Lift());
    units.push_back(n.Digits[0].Lift());
    n.Draw(0, 0, 50000 + 20 * frame);
  }
  EXPECT_EQ(thousands, (std::vector<int>{0, 0, 5, 15, 25, 35}));
  EXPECT_EQ(units, (std::vector<int>{0, 0, 0, 0, 0, 5}));
  // The time runs from the first draw at 50000. Exactly 2000 ms later the number is still shown;
  // one millisecond more finishes it.
  n.Draw(0, 0, 52000);
  EXPECT_FALSE(n.Finished);
  n.Draw(0, 0, 52001);
  EXPECT_TRUE(n.Finished);
  n.Start(5, 0, 0);
  n.Draw(0, 0, 90000);  // first draw long after the start
  n.Draw(0, 0, 91999);
  EXPECT_FALSE(n.Finished);
  // Index 5 is the hundred thousands, which would be 0 in 2000000 itself; the 9 shows that the
  // value was limited first.
  EXPECT_EQ(SplitDigits(2000000)[5], 9);  // shown clamped
}

TEST(SeaZoneEqu, FiguresByHitPoints) {
  struct Case {
    std::uint8_t kind;
    std::int32_t points, figure;
  };
  // Kind 20 changes its figure at 7000 points and at 0; kind 30 has one figure at 4000, another at
  // 1 and a last one at 0 or below.
  for (const Case& c : std::vector<Case>{{20, 6999, 41197}, {20, 7000, 41195}, {20, 0, 41199}, {30, 4000, 41201},
                                         {30, 1, 41202}, {30, -5, 41203}, {40, 1, 41200}, {40, 0, 0},
                                         {50, -1, 41193}, {50, 0, 0}, {10, 0, 0}})
    EXPECT_EQ(Tmir_SeaZoneEqu::FigureFor(c.kind, c.points, c.kind == 40 ? 41200 : c.kind == 50 ? 41193 : 0), c.figure)
        << int(c.kind) << " " << c.points;
}

TEST(SeaZoneEqu, MinesHiddenFromCampTwoAndBlockhouseClicks) {
  NavalTestLinks links;
  links.sea.Aboard(3);
  TOds_BoatManager& m = *BoatManager();
  std::vector<std::uint32_t> drawn;
  TheSeaLinks().drawFigure = [&](std::uint32_t figure, std::int32_t, std::int32_t, std::uint8_t, std::uint8_t,
                                 std::uint8_t, std::uint8_t, const void*) { drawn.push_back(figure); };
  HandleSeaZoneRecords(fort::Records({{60, 100, 100, 1}, {30, 200, 200, 5000}}));
  Tmir_SeaZoneEqu& mine = *m.FacilityAt(0);
  Tmir_SeaZoneEqu& blockhouse = *m.FacilityAt(1);
  mine.Draw(0, 0, m);
  m.OwnShip()->Camp = 2;
  mine.Draw(0, 0, m);
  // The mine was drawn twice, but the second time the own ship was in camp 2, so a single figure
  // is recorded.
  EXPECT_EQ(drawn, std::vector<std::uint32_t>{41194});
  EXPECT_FALSE(blockhouse.Clicked(m));  // camp 2
  // The conditions are lifted one at a time: camp 1 alone is not enough while the ship is hidden.
  m.OwnShip()->Camp = 1;
  m.OwnShip()->Hidden = 1;
  EXPECT_FALSE(blockhouse.Clicked(m));
  m.OwnShip()->Hidden = 0;
  EXPECT_FALSE(mine.Clicked(m));
  ASSERT_TRUE(blockhouse.Clicked(m));
  // Facilities are numbered from 1 in messages, so the blockhouse at list index 1 is asked for as
  // 2. The ship remembers the same number as its open request.
  EXPECT_EQ(links.home67, std::vector<Bytes>{PackDWord(static_cast<std::uint32_t>(links.sea.own)) + PackWord(2)});
  EXPECT_EQ(m.OwnShip()->FortRequest, 2);
  // A ship of kind 8 is refused before anything is sent, so the message count stays at 1.
  m.OwnShip()->Kind = 8;
  EXPECT_FALSE(blockhouse.Clicked(m));
  EXPECT_EQ(links.home67.size(), 1u);
}

class FortMessages : public ::testing::Test {
 protected:
  // The handlers below need the stage, the registered fort rows and an own ship, so they are set
  // up before a test sends its first message.
  void SetUp() override {
    stage_ = &CreateStageCtrl();
    RegisterFortRows();
    links.sea.Aboard(3);
  }
  void TearDown() override { DestroyStageCtrl(); }
  // The handlers expect the sub-code as the first byte, ahead of the body.
  void Estate(std::uint8_t sub, const Bytes& body) { HandleEstateMessage(*stage_, Bytes(1, static_cast<char>(sub)) + body); }
  void Hq(std::uint8_t sub, const Bytes& body) { HandleHeadquartersMessage(*stage_, Bytes(1, static_cast<char>(sub)) + body); }
  NavalTestLinks links;
  Tqe_StageCtrl* stage_ = nullptr;
};

TEST_F(FortMessages, ZoneRecordsGatesAndCounts) {
  TOds_BoatManager& m = *BoatManager();
  m.OwnShip()->Camp = 2;
  // A kind 20 facility at (5344, 5584) is a water gate and gets a region of its own. The gate's
  // state depends on the own ship's camp: 1 for camp 2 here, 2 for camp 1 below.
  Hq(1, fort::Records({{20, 5344, 5584, 10000}, {20, 5000, 5500, 10000}, {40, 6000, 5000, 2000}}));
  EXPECT_EQ(m.FacilityCount, 3);
  EXPECT_EQ(WaterGateState(1), 1);
  EXPECT_FALSE(m.FacilityAt(0)->GateRegion.Empty());
  EXPECT_TRUE(m.FacilityAt(1)->GateRegion.Empty());  // x 5000 is an ordinary facility
  EXPECT_EQ(m.FacilityAt(2)->Index, 3);
  m.OwnShip()->Camp = 1;
  Hq(1, fort::Records({{20, 5344, 5584, 10000}}));
  EXPECT_EQ(WaterGateState(1), 2);
  const Tmir_SeaZoneMark* mark = m.Mark();
  Hq(1, BodyWriter().U16(0).Body());  // count 0: the text kept, the list and mark stay
  EXPECT_EQ(m.FacilityCount, 1);
  EXPECT_EQ(m.Mark(), mark);
  EXPECT_EQ(CommandForm().SeaZoneData, BodyWriter().U16(0).Body());
  // A count beyond the text ends at the last whole record.
  Hq(1, BodyWriter().U16(5).Raw(fort::Records({{40, 1, 2, 3}, {30, 4, 5, 6}}).substr(2)).Raw("abc").Body());
  EXPECT_EQ(m.FacilityCount, 2);
  // The list holds 1000 facilities; the record after that is dropped without an error.
  std::vector<fort::Facility> many(1001, {40, 1, 1, 1});
  Hq(1, fort::Records(many));
  EXPECT_EQ(m.FacilityCount, 1000);
}

TEST_F(FortMessages, BatteryShotsHitsStrengthAndDestruction) {
  TOds_BoatManager& m = *BoatManager();
  // The list order gives the numbers used in the messages below: 1 is the blockhouse, 2 the
  // battery and 3 a water gate.
  Hq(1, fort::Records({{30, 1000, 1000, 5000}, {40, 2000, 1000, 2000}, {20, 5344, 5584, 10000}}));
  InstallAmmuManager(std::make_unique<TOds_AmmuManager>(EvenTable()));
  Estate(82, fort::Shots({{1, 1500, 1500}, {2, 2500, 1500}}));
  EXPECT_FALSE(m.FacilityAt(0)->Shots);  // a blockhouse fires nothing
  const Tmir_SeaZoneEqu& battery = *m.FacilityAt(1);
  ASSERT_TRUE(battery.Shots);
  // The shot leaves 100 pixels above the battery's own point (2000, 1000), and the muzzle blast's
  // x lies 15 to the left of it.
  EXPECT_EQ(battery.Shots->ShotAt(0)->X0, 2000);
  EXPECT_EQ(battery.Shots->ShotAt(0)->Y0, 900);
  EXPECT_EQ(battery.Blasts[0]->X, 1985);
  Estate(83, fort::Hits({{2, 9, 9, 1}}));
  EXPECT_EQ(battery.Blasts[1]->Type, 2);
  EXPECT_EQ(battery.Blasts[1]->X, 2500 - 130);  // at the last target, not the record's point
  EXPECT_EQ(battery.Blasts[1]->Y, 1500 - 155);
  // A strength of 0 changes the figure and the gate's state at once, and it still starts a damage
  // number showing 0.
  Estate(84, fort::Strength({{3, 0}}));
  EXPECT_EQ(m.FacilityAt(2)->Figure, 41199);
  EXPECT_EQ(WaterGateState(1), 0);
  EXPECT_EQ(m.FacilityAt(2)->Number->Value, 0);
  EXPECT_FALSE(m.FacilityAt(2)->Number->Finished);
  Estate(85, BodyWriter().U16(2).Body());
  EXPECT_EQ(battery.Figure, 0);
  // The destruction reuses the slot that held the hit's blast, so type 16 replaces type 2.
  EXPECT_EQ(battery.Blasts[1]->Type, 16);
  // The main fort's straight shot ends without a report and stays until the map changes.
  Estate(82, fort::Shots({{10000, 7000, 4000}}));
  TOds_AmmuManager& ammu = *AmmuManager();
  for (int i = 0; i < 400; ++i) {
    links.sea.now += 20;
    ammu.StepAll();
  }
  ASSERT_TRUE(ammu.ShotAt(0));
  EXPECT_TRUE(ammu.ShotAt(0)->Done());
  EXPECT_TRUE(links.sea.sent.empty());
  // A fort number above 1000 ends the handler at that record.
  Estate(84, fort::Strength({{1001, 5}, {1, 3000}}));
  // The record for facility 1 comes after the bad one, so its 3000 is never applied and the old
  // 5000 stays.
  EXPECT_EQ(m.FacilityAt(0)->HitPoints, 5000);
}

TEST_F(FortMessages, EntryRefusedShipStatesFlagsAndZoneNumber) {
  TOds_BoatManager& m = *BoatManager();
  // An open request is needed to see that a refusal clears it, so the ship can ask again.
  m.OwnShip()->FortRequest = 4;
  Estate(87, Bytes(1, '\x01'));
  EXPECT_TRUE(links.sea.notes.empty());
  Estate(87, Bytes(1, '\x02'));
  EXPECT_EQ(links.sea.notes, std::vector<Bytes>{Bytes("距离太远或碉堡空间已满无法进入"_gbk)});
  EXPECT_EQ(m.OwnShip()->FortRequest, 0);
  Estate(88, BodyWriter().U32(static_cast<std::uint32_t>(links.sea.own)).U8(1).Body());
  EXPECT_EQ(m.OwnShip()->Hidden, 1);
  Estate(86, BodyWriter().U32(static_cast<std::uint32_t>(links.sea.own)).U8(2).Body());
  EXPECT_EQ(m.OwnShip()->Camp, 2);
  Estate(90, BodyWriter().U32(321).Body());
  EXPECT_EQ(m.Mark()->Number.Value, 321);
  // The units digit sits 60 pixels right of the number's x, as it does for the four-digit 1234, so
  // a shorter number keeps its right edge.
  EXPECT_EQ(m.Mark()->Number.Digits[0].X, 7312 + 60);
}

TEST_F(FortMessages, HeadquartersTextsAndTheHolyBeast) {
  Hq(3, BodyWriter().U8(2).U16(12).Body());
  Hq(3, BodyWriter().U8(3).Body());
  Hq(3, BodyWriter().U8(9).Body());
  // The third message, with first byte 9, opens no box, so just two texts are recorded.
  EXPECT_EQ(links.boxes, (std::vector<Bytes>{Bytes("12") + Bytes("正在布置中!"_gbk), Bytes("布置总坛失败"_gbk)}));
  Hq(4, BodyWriter().U8(3).U32(111).U32(222).Body());
  EXPECT_EQ(HolyBeast().Stage, 3);
  // The first 32-bit value, 111, is passed over; the second one is kept.
  EXPECT_EQ(HolyBeast().Value, 222);
  Hq(5, BodyWriter().U32(40).Body());
  EXPECT_EQ(links.sea.notes.back(), Bytes("此次贡献喂养值:"_gbk) + "40");
  // The depot without its inquiry window fills the building window; the layout editor takes the
  // kept records.
  Hq(2, BodyWriter().U16(49054).U16(0).U8(200).U16(50).Body());
  ASSERT_TRUE(SeaBuildWindow());
  EXPECT_EQ(SeaBuildWindow()->Stock[1], 50);
  Hq(1, fort::Records({{30, 1000, 2000, 3}}));
  Hq(3, BodyWriter().U8(1).Body());
  ASSERT_TRUE(SeaZoneEditor());
  // The editor hands back the same bytes the records message carried, count included, so the
  // layout passes through it unchanged.
  EXPECT_EQ(SeaZoneEditor()->ObjectList(), fort::Records({{30, 1000, 2000, 3}}));
  EXPECT_TRUE(SeaBuildWindow()->Visible);
}

// A body that ends inside a 16- or 32-bit field takes the bytes present with the missing high
// bytes 0: the records' count, the layout number, the beast's second value, the feeding value.
TEST_F(FortMessages, AHeadquartersFieldCutShortTakesItsMissingHighBytesAsZero) {
  TOds_BoatManager& m = *BoatManager();
  Hq(1, fort::Records({{40, 6000, 5000, 2000}}));
  ASSERT_EQ(m.FacilityCount, 1);
  Hq(1, BodyWriter().U8(2).Body());  // a count of 2 without records: the list is emptied
  EXPECT_EQ(m.FacilityCount, 0);
  Hq(3, BodyWriter().U8(2).U8(12).Body());
  EXPECT_EQ(links.boxes, (std::vector<Bytes>{Bytes("12") + Bytes("正在布置中!"_gbk)}));
  // With -1 every bit is set beforehand, so 222 can result only if the missing high bytes are
  // written as 0 and not left as they were.
  HolyBeast().Value = -1;
  Hq(4, BodyWriter().U8(3).U32(111).U16(222).Body());
  EXPECT_EQ(HolyBeast().Stage, 3);
  EXPECT_EQ(HolyBeast().Value, 222);
  Hq(5, BodyWriter().U16(40).Body());
  EXPECT_EQ(links.sea.notes.back(), Bytes("此次贡献喂养值:"_gbk) + "40");
  // A field with no byte left still ends the message: the stage stays, the value is not touched.
  HolyBeast().Value = -1;
  EXPECT_THROW(Hq(4, BodyWriter().U8(4).U32(111).Body()), RangeError);
  EXPECT_EQ(HolyBeast().Stage, 4);
  EXPECT_EQ(HolyBeast().Value, -1);
}

TEST_F(FortMessages, ADepotEntryCutShortKeepsItsCountsLowByteAndAMissingCountEndsTheMessage) {
  const Bytes whole = BodyWriter().U16(49054).U16(0).U8(200).U16(50).Body();
  const Bytes mine = BodyWriter().U16(49056).U16(0).U8(200).U16(0x0123).Body();
  // An entry is 7 bytes with its count in the last two. Six bytes keep the low byte 0x23 of
  // 0x0123; five leave no byte of the count, and the message ends with an error.
  Hq(2, whole + mine.substr(0, 6));
  ASSERT_TRUE(SeaBuildWindow());
  EXPECT_EQ(SeaBuildWindow()->Stock[1], 50);
  EXPECT_EQ(SeaBuildWindow()->Stock[3], 0x23);
  // Emptied so that the 50 found afterwards must come from the second message, applied before its
  // broken entry threw.
  SeaBuildWindow()->Stock = {};
  EXPECT_THROW(Hq(2, whole + mine.substr(0, 5)), RangeError);
  EXPECT_EQ(SeaBuildWindow()->Stock[1], 50) << "the whole entry before stays";
  EXPECT_EQ(SeaBuildWindow()->Stock[3], 0);
}

}  // namespace
}  // namespace xv
