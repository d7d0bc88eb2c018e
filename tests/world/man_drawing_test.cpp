// Drawing the men of the map through a recording painter: status marks taking turns, name
// colours, the staff figure, hidden men, effects that end, name and title lines; the shared
// pictures and counters of the character table.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "client/qe_gameset.h"
#include "client/qe_stage.h"
#include "core/gbk_text.h"
#include "core/text_tables_chat.h"
#include "resources/fenmem8bit.h"
#include "resources/hover_pick.h"
#include "resources/resource_root.h"
#include "screens/qe_command_form.h"
#include "support/common/temp_dir.h"
#include "support/resources/mrg_writer.h"
#include "support/resources/picture_writer.h"
#include "support/world/recording_man_painter.h"
#include "ui/qe_menu_handler.h"
#include "world/command_menu_links.h"
#include "world/characters/ods_child_manager.h"
#include "world/characters/population_drawing.h"
#include "world/characters/qe_horse.h"
#include "world/characters/qe_hunter.h"
#include "world/characters/qe_npc.h"
#include "world/characters/world_population.h"
#include "world_fixture.h"

namespace xv::test {
namespace {

using namespace xv::literals;

class ManDrawingTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    if (!GameSet()) CreateGameSet();
  }
  void TearDown() override {
    DestroyGameSet();
    WorldTest::TearDown();
  }
  Tqe_Man& Other(std::int32_t id) {
    Tqe_Man& m = *ManManager()->ManAt(ManManager()->AddMan(id));
    m.MapId = Own().MapId;
    return m;
  }
  RecordingManPainter painter;
};

TEST_F(ManDrawingTest, SeveralStatusMarksTakeTurnsEveryTwoSeconds) {
  Tqe_Man& m = Other(500);
  // Bits 0, 2 and 5 of the mark flags: codes 2, 3 and 1, in that candidate order.
  m.MarkFlags = 0b100101;
  struct Step {
    std::uint32_t at;
    std::uint8_t mark;
  } steps[] = {{0, 2}, {1000, 2}, {2000, 2}, {2001, 3}, {4001, 3}, {4002, 1}, {6003, 2}, {8004, 3}};
  const std::uint32_t start = FrameClock;
  for (const Step& s : steps) {
    FrameClock = start + s.at;
    EXPECT_EQ(m.ChooseStatusMark(true), s.mark) << s.at;
  }
  // A mark that stops applying hands over at once to the first candidate.
  m.MarkFlags = 0b000101;
  FrameClock += 10;
  m.StatusMark = 1;
  EXPECT_EQ(m.ChooseStatusMark(true), 2);
  m.MarkFlags = 0b000001;
  EXPECT_EQ(m.ChooseStatusMark(true), 2) << "a single candidate is shown as it is";
  m.MarkFlags = 0;
  m.ExtraMarks[1] = 1;
  EXPECT_EQ(m.ChooseStatusMark(true), 24);
  EXPECT_EQ(m.ChooseStatusMark(false), 0) << "the ship view shows no extra marks";
}

// The player's mark byte (messages 50 and 167) is a mark of its own when it is 4..7: the figure
// shows it in turn with the status marks, and a code already among them is not shown twice.
TEST_F(ManDrawingTest, ThePlayersMarkByteFourToSevenIsShownInTurn) {
  Tqe_Man& m = Other(503);
  ASSERT_NE(m.Player(), nullptr);
  struct Case {
    std::uint8_t markFlags, markByte;
    std::vector<std::uint8_t> candidates;
  } cases[] = {
      {0, 0, {}},         {0, 3, {}},          {0, 4, {4}},  {0, 7, {7}},       {0, 8, {}},
      {0, 255, {}},       {0b1, 5, {2, 5}},    {0b10000000, 4, {4}},  // flag bit 7 is mark 4 already
  };
  for (const Case& c : cases) {
    m.MarkFlags = c.markFlags;
    m.Player()->MarkByte = c.markByte;
    EXPECT_EQ(m.MarkCandidates(true), c.candidates) << int(c.markFlags) << " " << int(c.markByte);
    EXPECT_EQ(m.MarkCandidates(false), c.candidates) << "the ship view shows it too";
  }
  // Alone it is the figure's mark at once; the painter gets it as the figure's mark.
  m.MarkFlags = 0;
  m.Player()->MarkByte = 6;
  m.SetX(300);
  m.SetY(300);
  m.DrawBody(0, 0);
  ASSERT_EQ(painter.Of("dressed").size(), 1u);
  EXPECT_EQ(painter.Of("dressed")[0].mark, 6);
}

TEST_F(ManDrawingTest, NameColourFollowsPkValueThenMorality) {
  struct Case {
    std::int32_t pk, morality, colour;
  } cases[] = {{1, 500, 0xF800}, {0, 351, 0xFFFF}, {0, 350, 0xFFE0}, {0, -350, 0xFFE0},
               {0, -351, 0x07FF}, {0, 0, 0xFFE0}, {-1, 1000, 0xFFFF}};
  Tqe_Man& m = Other(500);
  for (const Case& c : cases) {
    m.PkValue = c.pk;
    m.Morality = c.morality;
    EXPECT_EQ(m.NameColour(), c.colour) << c.pk << " " << c.morality;
  }
}

TEST_F(ManDrawingTest, BodyDrawingByIdStatusAndTimeOfFirstSight) {
  Tqe_Man& staff = Other(150);
  staff.SetProfession(3);
  staff.SetX(300);
  staff.SetY(400);
  staff.DrawBody(100, 100);
  ASSERT_EQ(painter.Of("dressed").size(), 1u);
  EXPECT_EQ(painter.Of("dressed")[0].code, 250) << "ids 100..400 wear the staff figure";
  EXPECT_EQ(painter.Of("dressed")[0].x, 200);
  EXPECT_EQ(painter.Of("dressed")[0].y, 300);
  EXPECT_EQ(painter.Of("dressed")[0].part, 7) << "a standing man";

  painter.calls.clear();
  Tqe_Man& hidden = Other(501);
  hidden.StatusKind = 10;
  hidden.BubbleText = "hi";
  hidden.BubbleShown = 1;
  hidden.Look[0].ItemId = 1;
  GameSet()->Options[64] = 1;
  hidden.DrawBody(0, 0);
  hidden.DrawNames(0, 0);
  hidden.DrawBubble(0, 0);
  hidden.DrawStatusIcon(0, 0);
  EXPECT_TRUE(painter.calls.empty()) << "status kind 10 draws no body, names, bubble or icon";

  Tqe_Man& fresh = Other(502);
  fresh.HiddenAfterRemap = 1;
  fresh.HiddenSince = FrameClock;
  FrameClock += 2000;
  fresh.DrawBody(0, 0);
  EXPECT_TRUE(painter.Of("dressed").empty()) << "still hidden 2000 ms after the scene change";
  FrameClock += 1;
  fresh.DrawBody(0, 0);
  EXPECT_EQ(painter.Of("dressed").size(), 1u);
  EXPECT_EQ(fresh.HiddenAfterRemap, 0);

  painter.calls.clear();
  fresh.MotionState = kMotionWalking;
  fresh.Riding = 1;
  fresh.DrawBody(0, 0);
  EXPECT_EQ(painter.Of("dressed").at(0).part, 8) << "riding while walking";
}

// Status kind 10 is the byte's low six bits: the marks its bits 6 and 7 carry do not bring a
// hidden man back.
TEST_F(ManDrawingTest, AHiddenManStaysHiddenWhateverMarksHisStatusByteCarries) {
  GameSet()->Options[64] = 1;
  for (const int status : {10 | 0x40, 10 | 0x80, 10 | 0xC0}) {
    painter.calls.clear();
    Tqe_Man& m = Other(520 + status);
    m.StatusKind = static_cast<std::uint8_t>(status);
    m.ShowChatBubble("hi");
    m.StartFightIcon();
    m.DrawBody(0, 0);
    m.DrawNames(0, 0);
    m.DrawBubble(0, 0);
    m.DrawFightIcon(0, 0);
    EXPECT_TRUE(painter.calls.empty()) << status;
  }
}

// The first title holder showing his disguise is drawn as the plain figure of his group: 5, or
// 131 for a code with bit 7; nobody else changes.
TEST_F(ManDrawingTest, TheDisguisedTitleHolderWearsThePlainFigureOfHisGroup) {
  Tqe_Man& m = Other(530);
  struct Case {
    std::uint8_t profession;
    std::int32_t holder, drawn;
  } cases[] = {{3, 530, 5}, {130, 530, 131}, {3, 0, 3}, {3, 531, 3}};
  for (const Case& c : cases) {
    painter.calls.clear();
    m.SetProfession(c.profession);
    PlayerManager()->DisguisedHolder = c.holder;
    m.DrawBody(0, 0);
    ASSERT_EQ(painter.Of("dressed").size(), 1u);
    EXPECT_EQ(painter.Of("dressed")[0].code, c.drawn) << int(c.profession) << " " << c.holder;
  }
  PlayerManager()->DisguisedHolder = 0;
}

// The night guard's robe (second look 27068) shows mark 10 in the first three double-hours of
// the day, before any status mark; the two overrides still come first.
TEST_F(ManDrawingTest, TheNightGuardRobeMarksItsWearerInTheFirstThreeDoubleHours) {
  Tqe_Man& m = Other(540);
  m.MarkFlags = 0b1;  // mark 2 otherwise
  struct Case {
    std::uint8_t hour;
    std::int16_t look;
    std::uint8_t mark;
  } cases[] = {{0, 27068, 10}, {2, 27068, 10}, {3, 27068, 2}, {11, 27068, 2}, {0, 27067, 2}};
  for (const Case& c : cases) {
    Scene().DoubleHour = c.hour;
    m.Look[1].ItemId = c.look;
    EXPECT_EQ(m.ChooseStatusMark(true), c.mark) << int(c.hour) << " " << c.look;
  }
  Scene().DoubleHour = 0;
  m.Look[1].ItemId = 27068;
  m.MarkOverride1 = 1;
  EXPECT_EQ(m.ChooseStatusMark(true), 21);
}

// The timed effect's light: the glow pair of its kind, the second on odd frames, at the man's
// place on the screen; no light without a kind of 1..4.
TEST_F(ManDrawingTest, TheTimedEffectLightsItsManWithTheSecondGlowOnOddFrames) {
  Tqe_Man& m = Other(550);
  m.SetX(300);
  m.SetY(400);
  struct Case {
    std::int32_t kind;
    std::uint8_t frame;
    bool lit;
    std::int32_t second;
  } cases[] = {{1, 0, true, 0}, {4, 3, true, 1}, {2, 6, true, 0}, {0, 1, false, 0}, {5, 1, false, 0}};
  for (const Case& c : cases) {
    painter.calls.clear();
    m.TimedEffectKind = c.kind;
    m.AnimFrame = c.frame;
    m.DrawBody(100, 100);
    const auto glows = painter.Of("max-glow");
    ASSERT_EQ(glows.size(), c.lit ? 1u : 0u) << c.kind;
    if (!c.lit) continue;
    EXPECT_EQ(glows[0].code, c.kind);
    EXPECT_EQ(glows[0].part, c.second);
    EXPECT_EQ(glows[0].x, 200);
    EXPECT_EQ(glows[0].y, 300);
  }
}

// After the body and the marks above the head come the ground ring and the light, then the
// effect figures, then the effect slots.
TEST_F(ManDrawingTest, TheGroundRingAndTheLightComeBeforeTheEffectFigures) {
  Tqe_Man& m = Other(555);
  m.SetX(300);
  m.SetY(400);
  m.EffectBits = kEffectMarkRing;
  m.TimedEffectKind = 1;
  m.EffectKindA = 1;
  m.DrawBody(0, 0);
  std::vector<std::string> order;
  for (const PaintedCall& c : painter.calls) order.push_back(c.what);
  EXPECT_EQ(order, (std::vector<std::string>{"dressed", "additive", "max-glow", "figure"}));
}

// The cart's inside view draws every rider's body, a man with a ship among them; outside it a
// man on a ship is drawn only by the sea view.
TEST_F(ManDrawingTest, TheCartsInsideViewDrawsEveryRidersBody) {
  Tqe_Man& m = Other(560);
  m.BoatId = 77;
  bool inside = true;
  TheCharacterHooks().cartViewActive = [&] { return inside; };
  m.Draw(0, 0);
  EXPECT_EQ(painter.Of("dressed").size(), 1u);
  painter.calls.clear();
  inside = false;
  m.Draw(0, 0);
  EXPECT_TRUE(painter.Of("dressed").empty());
  TheCharacterHooks().cartViewActive = nullptr;
}

// In the cart's inside view the names carry the badges of the guild places 1..8 the man's guild
// holds (place 9 stays off) and, in debug mode, the id; a ferry's view (cart ids above 500)
// scrolls with the map.
TEST_F(ManDrawingTest, NamesInTheCartViewCarryTheGuildBadgesAndTheDebugId) {
  Tqe_Man& m = Other(570);
  m.SetX(300);
  m.SetY(400);
  m.Player()->Name = "Li";
  m.Player()->OrgId = 9;
  Tqe_OrgManager& orgs = *OrgManager();
  orgs.OrgAt(orgs.AddOrg(9))->Name = "Pines";
  orgs.PlaceOwners = {9, 9, 0, 0, 0, 0, 0, 9, 9};
  orgs.PlaceBadges = {101, 102, 103, 104, 105, 106, 107, 108, 109};
  struct Case {
    std::int32_t cart, vx, vy;
  } cases[] = {{12, 100, 100}, {612, 100, 100}};
  for (const Case& c : cases) {
    painter.calls.clear();
    m.CartId = c.cart;
    DebugFlag = 1;
    m.DrawNamesInCart(c.vx, c.vy);
    DebugFlag = 0;
    EXPECT_EQ(painter.Texts(), (std::vector<std::string>{"570", "Pines", "Li"})) << c.cart;
    const std::int32_t x = c.cart <= 500 ? 300 : 300 - c.vx, y = c.cart <= 500 ? 400 : 400 - c.vy;
    // Three places: place 8 first with three still to draw, then places 2 and 1, from y - 92.
    const auto badges = painter.Of("picture");
    ASSERT_EQ(badges.size(), 3u) << c.cart;
    const std::array<std::array<std::int32_t, 3>, 3> expected = {
        {{108, x + 4, y - 92 - 60}, {102, x - 40, y - 92 - 60}, {101, x - 18, y - 92 - 78}}};
    for (std::size_t k = 0; k < badges.size(); ++k) {
      EXPECT_EQ(badges[k].code, expected[k][0]) << c.cart << " " << k;
      EXPECT_EQ(badges[k].x, expected[k][1]) << c.cart << " " << k;
      EXPECT_EQ(badges[k].y, expected[k][2]) << c.cart << " " << k;
    }
  }
}

// The bubble follows the own character's ride: none while he rides a cart outside its inside
// view; inside it, at the unshifted map point in a cart and shifted in a ferry (cart ids whose
// hundreds are 5 or 6); on his ship in the sea view at the man's sea position.
TEST_F(ManDrawingTest, TheBubbleFollowsTheOwnCharactersCartAndShip) {
  Tqe_Man& m = Other(580);
  m.SetX(300);
  m.SetY(400);
  m.SeaX = 1300;
  m.SeaY = 1400;
  m.ShowChatBubble("hi");
  bool inside = false, atSea = false;
  TheCharacterHooks().cartViewActive = [&] { return inside; };
  TheCharacterHooks().seaViewActive = [&] { return atSea; };
  struct Case {
    std::int32_t ownCart, ownBoat;
    bool inside, atSea, drawn;
    std::int32_t x, y;
  } cases[] = {
      {12, 0, false, false, false, 0, 0},  {12, 0, true, false, true, 300, 400},   {512, 0, true, false, true, 200, 300},
      {612, 0, true, false, true, 200, 300}, {712, 0, true, false, true, 300, 400}, {0, 5, false, true, true, 1200, 1300},
      {0, 0, false, true, true, 200, 300}, {0, 0, false, false, true, 200, 300},
  };
  for (const Case& c : cases) {
    painter.calls.clear();
    Own().CartId = c.ownCart;
    Own().BoatId = c.ownBoat;
    inside = c.inside;
    atSea = c.atSea;
    m.DrawBubble(100, 100);
    const auto texts = painter.Of("text");
    ASSERT_EQ(texts.size(), c.drawn ? 2u : 0u) << c.ownCart << " " << c.ownBoat;
    if (!c.drawn) continue;
    EXPECT_EQ(texts[1].x, c.x - 83 + 6) << c.ownCart << " " << c.ownBoat;
    EXPECT_EQ(texts[1].y, c.y - 118 + 26) << c.ownCart << " " << c.ownBoat;
  }
  Own().CartId = 0;
  Own().BoatId = 0;
  TheCharacterHooks().cartViewActive = nullptr;
  TheCharacterHooks().seaViewActive = nullptr;
}

// The figure drawing picks by the window manager's mouse point; the man it names is the hit
// object, which is what a target pick (the command menu's emote) reads as the man clicked.
TEST_F(ManDrawingTest, TheDrawnManUnderTheMouseBecomesTheHitObjectThePicksRead) {
  SetMenuHandler(std::make_unique<Tqe_MenuHandler>());
  Tqe_MenuHandler& menu = *MenuHandler();
  Tqe_Man& man = Other(20021);
  man.SetX(1100);
  man.SetY(900);
  menu.MouseX = 300;
  menu.MouseY = 262;
  man.Draw(800, 600);
  EXPECT_EQ(FigureMouseX, 300);
  EXPECT_EQ(FigureMouseY, 262);
  ASSERT_EQ(painter.Of("dressed").size(), 1u);
  // A drawn pixel under the mouse names the drawing's owner.
  ReportHover(const_cast<void*>(painter.Of("dressed")[0].owner));
  EXPECT_EQ(menu.Hit, static_cast<HitObject*>(&man));
  ConnectCommandMenuToWorld();
  EXPECT_EQ(CommandMenuPortSet().characterUnderMouse(), 20021);
  menu.Hit = nullptr;
  EXPECT_EQ(CommandMenuPortSet().characterUnderMouse(), 0);
  SetMenuHandler(nullptr);
}

TEST_F(ManDrawingTest, EffectsEndAfterTheirTimeAndClearTheirBits) {
  Tqe_ManManager& men = *ManManager();
  const int slot = men.AddMan(600);
  Tqe_Man& m = *men.ManAt(slot);
  men.EffectVariant = 1;
  men.StartYearEffect(slot);
  EXPECT_EQ(m.EffectBits & kEffectA, kEffectA);
  EXPECT_EQ(m.EffectFrameInterval, 250);
  FrameClock += 5000;
  men.StartYearEffect(slot);
  EXPECT_EQ(m.EffectTime, FrameClock) << "a second start restarts the time";
  FrameClock += 15000;
  m.DrawEffects(0, 0);
  EXPECT_EQ(m.EffectBits & kEffectA, kEffectA);
  EXPECT_EQ(painter.Of("additive").size(), 1u);
  FrameClock += 1;
  m.DrawEffects(0, 0);
  EXPECT_EQ(m.EffectBits & kEffectA, 0u);
  EXPECT_EQ(painter.Of("additive").size(), 1u);

  men.EffectVariant = 3;
  men.StartArtEffect(slot);
  EXPECT_EQ(m.EffectFrameInterval, 80);
  FrameClock += 10001;
  m.DrawEffects(0, 0);
  EXPECT_EQ(m.EffectBits & kEffectB, 0u);

  men.StartMarkEffect(600);
  EXPECT_EQ(m.EffectBits & kEffectMarkRing, kEffectMarkRing);
  men.StopMarkEffect(600);
  EXPECT_EQ(m.EffectBits & kEffectMarkRing, 0u);
}

// An aura item puts its effect around the man for 45 s; the catalogue draws it at the man's
// screen point plus the item's offset, keyed for aura kind 0.
TEST_F(ManDrawingTest, AuraItemsDrawTheirEffectUntilTheirTimeIsUp) {
  struct Drawn {
    std::uint32_t effect;
    std::int32_t owner;
    bool keyed;
    std::int32_t x, y;
  };
  std::vector<Drawn> drawn;
  TheCharacterHooks().drawArtEffect = [&](std::uint32_t effect, std::int32_t owner, bool keyed, std::int32_t x,
                                          std::int32_t y) { drawn.push_back({effect, owner, keyed, x, y}); };
  Tqe_Man& m = Other(700);
  m.SetX(500);
  m.SetY(400);
  struct Case {
    std::uint16_t item;
    bool taken;
    std::int32_t dx, dy;
    std::uint32_t effect;
  } cases[] = {{40304, true, -5, -40, 900001}, {40305, true, -1, -35, 900004}, {58512, true, 0, -40, 900014},
               {40307, false, 0, -40, 900014}};
  for (const Case& c : cases) {
    drawn.clear();
    EXPECT_EQ(m.SetAuraByItem(c.item), c.taken) << c.item;
    m.Draw(100, 50);
    ASSERT_EQ(drawn.size(), 1u) << c.item;
    EXPECT_EQ(drawn[0].effect, c.effect) << c.item;
    EXPECT_EQ(drawn[0].owner, 700);
    EXPECT_TRUE(drawn[0].keyed);
    EXPECT_EQ(drawn[0].x, 400 + c.dx) << c.item;
    EXPECT_EQ(drawn[0].y, 350 + c.dy) << c.item;
  }
  m.AuraKind = 1;
  FrameClock += 44999;
  drawn.clear();
  m.Draw(0, 0);
  m.Draw(0, 0);
  ASSERT_EQ(drawn.size(), 2u);
  EXPECT_FALSE(drawn[0].keyed) << "kind 1 takes the plain drawing";
  FrameClock += 1;
  m.Draw(0, 0);
  EXPECT_EQ(m.AuraShown, 0) << "the drawing at 45 s is the last";
  m.Draw(0, 0);
  EXPECT_EQ(drawn.size(), 3u);
}

// Above the head: the title picture in the man's own frame, the ranked players' pictures in the
// shared frames (other sizes and places on scenes), the union leader's picture.
TEST_F(ManDrawingTest, TitleRankedAndLeaderPicturesAboveTheHead) {
  Tqe_ManManager& men = *ManManager();
  Tqe_PlayerManager& players = *PlayerManager();
  Tqe_Man& m = Other(800);
  m.SetX(500);
  m.SetY(400);
  Tqe_Player& entry = *players.PlayerAt(players.IndexOfId(800));
  m.TitleFrames[6] = 3;
  men.RankedFrame[1] = 9;
  men.Phase16 = 4;
  players.TitleHolders = {0, 800, 0};
  std::int32_t leader = 800;
  TheCharacterHooks().unionLeaderId = [&] { return leader; };
  struct Case {
    std::uint8_t sceneKind, title;
    std::vector<const void*> pictures;
    std::vector<std::array<std::int32_t, 4>> placed;  // x, y, source left, source width
  } cases[] = {
      {0, 7, {&men.TitlePics[3], &men.TenthPics[1], &men.LeaderPic}, {{398, 263, 630, 210}, {380, 230, 2160, 240}, {400, 260, 800, 200}}},
      {1, 10, {&men.TitlePics[6], &men.TenthPics[4], &men.LeaderPic}, {{398, 263, 0, 200}, {410, 250, 1602, 178}, {400, 260, 800, 200}}},
      {0, 3, {&men.TenthPics[1], &men.LeaderPic}, {{380, 230, 2160, 240}, {400, 260, 800, 200}}},
  };
  for (const Case& c : cases) {
    Scene().SceneKind = c.sceneKind;
    entry.TitlePicture = c.title;
    painter.calls.clear();
    m.DrawMarksAboveHead(0, 0);
    const std::vector<PaintedCall> drawn = painter.Of("additive");
    ASSERT_EQ(drawn.size(), c.pictures.size()) << int(c.title);
    for (std::size_t k = 0; k < drawn.size(); ++k) {
      EXPECT_EQ(drawn[k].owner, c.pictures[k]) << int(c.title) << " " << k;
      EXPECT_EQ(drawn[k].x, c.placed[k][0]) << int(c.title) << " " << k;
      EXPECT_EQ(drawn[k].y, c.placed[k][1]) << int(c.title) << " " << k;
      EXPECT_EQ(drawn[k].source.left, c.placed[k][2]) << int(c.title) << " " << k;
      EXPECT_EQ(drawn[k].source.right - drawn[k].source.left, c.placed[k][3]) << int(c.title) << " " << k;
    }
  }
  players.TitleHolders = {};
  leader = 0;
  painter.calls.clear();
  m.DrawMarksAboveHead(0, 0);
  EXPECT_EQ(painter.Of("additive").size(), 0u) << "title 3 has no picture";
}

// The title frames of values 4..10 step every 80 ms while the man has a title mark, each
// returning to 0 after its last frame.
TEST_F(ManDrawingTest, TitleFramesRunTheirOwnLengths) {
  Tqe_Man& m = Other(801);
  Tqe_Player& entry = *PlayerManager()->PlayerAt(PlayerManager()->IndexOfId(801));
  m.AdvanceMarkCounters();
  EXPECT_EQ(m.TitleFrames[3], 0) << "no title mark";
  entry.TitlePicture = 4;
  std::vector<std::int16_t> first, fifth;
  for (int step = 0; step < 30; ++step) {
    FrameClock += 81;
    m.AdvanceMarkCounters();
    m.AdvanceMarkCounters();  // within the 80 ms: no step
    first.push_back(m.TitleFrames[3]);
    fifth.push_back(m.TitleFrames[7]);
  }
  EXPECT_EQ(first[13], 14);
  EXPECT_EQ(first[14], 0) << "value 4 runs 0..14";
  EXPECT_EQ(fifth[26], 27);
  EXPECT_EQ(fifth[27], 0) << "value 8 runs 0..27";
  EXPECT_EQ(m.TitleFrames[0], 0) << "values 1..3 have no frames";
}

// In the race of map 6457 a man rides his race horse (merchants the first horse) with his body
// 20 px higher, and a man without a race horse is not drawn; under the names stand the horse
// and, for the own man, his sprint, his speed bar and his speed.
TEST_F(ManDrawingTest, TheRaceDrawsRidersOnTheirHorsesAndTheOwnSpeed) {
  std::vector<std::pair<std::int32_t, std::int32_t>> horses = {{900, 2}, {static_cast<std::int32_t>(kOwnId), 4}};
  bool sprint = true;
  std::int32_t speed = 7;
  int markers = 0;
  CharacterHooks& h = TheCharacterHooks();
  h.ownRacing = [] { return true; };
  h.raceHorseKind = [&](std::int32_t id) {
    for (const auto& [man, kind] : horses)
      if (man == id) return kind;
    return -1;
  };
  h.ownRaceSprint = [&] { return sprint; };
  h.ownRaceSpeed = [&] { return speed; };
  h.drawRaceMarkers = [&](std::int32_t, std::int32_t) { ++markers; };
  Scene().SceneKind = kSceneTileMap;
  struct Case {
    std::int32_t id;
    std::uint8_t profession, motion;
    std::int32_t mount, mountPart, shown, bodyPart;
  } cases[] = {{900, 3, kMotionStanding, 20583, 2, 3, 9},
               {901, 12, kMotionWalking, 20581, 1, 1, 8},
               {902, 140 | 0x80, kMotionStanding, 20581, 2, 128, 9},
               {903, 3, kMotionStanding, 0, 0, 0, 0}};
  for (const Case& c : cases) {
    painter.calls.clear();
    Tqe_Man& m = Other(c.id);
    m.SetProfession(c.profession);
    m.SetX(300);
    m.SetY(400);
    m.MotionState = c.motion;
    m.DrawBody(0, 0);
    if (c.mount == 0) {
      EXPECT_TRUE(painter.Of("figure").empty() && painter.Of("dressed").empty()) << "no race horse, no man";
      continue;
    }
    ASSERT_EQ(painter.Of("figure").size(), 1u) << c.id;
    ASSERT_EQ(painter.Of("dressed").size(), 1u) << c.id;
    EXPECT_EQ(painter.calls[0].what, "figure") << "the horse first";
    EXPECT_EQ(painter.Of("figure")[0].code, c.mount) << c.id;
    EXPECT_EQ(painter.Of("figure")[0].part, c.mountPart) << c.id;
    EXPECT_EQ(painter.Of("dressed")[0].code, c.shown) << c.id;
    EXPECT_EQ(painter.Of("dressed")[0].part, c.bodyPart) << c.id;
    EXPECT_EQ(painter.Of("dressed")[0].y, 380) << c.id;
  }
  EXPECT_EQ(markers, 0);

  painter.calls.clear();
  Own().MapId = 6457;
  Own().SetX(200);
  Own().SetY(300);
  Own().DrawBody(0, 0);
  EXPECT_EQ(markers, 1) << "the own man draws the race's markers";
  EXPECT_EQ(painter.Of("figure").at(0).code, 20585);
  painter.calls.clear();
  Own().DrawNames(0, 0);
  const std::vector<std::string> texts = painter.Texts();
  ASSERT_GE(texts.size(), 2u);
  EXPECT_EQ(texts[texts.size() - 2], std::string("飞影马"_gbk) + std::string(" (状态:冲刺)"_gbk));
  EXPECT_EQ(texts.back(), "Speed:7/10");
  ASSERT_EQ(painter.Of("fill").size(), 1u);
  const PaintedCall bar = painter.Of("fill")[0];
  EXPECT_EQ(bar.target.right - bar.target.left, 70);
  EXPECT_EQ(bar.target.bottom - bar.target.top, 3);
  EXPECT_EQ(bar.colour, 0xFFE0);
  EXPECT_EQ(bar.y, painter.Of("text").back().y - 4);

  struct SpeedCase {
    std::int32_t speed, colour;
  } speeds[] = {{10, 0x07E0}, {6, 0xFFE0}, {5, 0xF800}};
  for (const SpeedCase& s : speeds) {
    speed = s.speed;
    painter.calls.clear();
    Own().DrawNames(0, 0);
    EXPECT_EQ(painter.Of("fill").at(0).colour, s.colour) << s.speed;
  }
  sprint = false;
  painter.calls.clear();
  Tqe_Man& rider = *ManManager()->ManAt(ManManager()->IndexOfId(900));
  rider.DrawNames(0, 0);
  EXPECT_EQ(painter.Texts().back(), "乌孙马"_gbk) << "another man shows only his horse";
  EXPECT_TRUE(painter.Of("fill").empty());
}

// The burst: picture 1 from the start, picture 2 after five steps, picture 3 after 21 more; the
// burst ends by itself after the third picture's 24 frames.
TEST_F(ManDrawingTest, TheMartialArtBurstRunsItsThreePicturesAndEnds) {
  Tqe_Man& m = Other(810);
  m.SetX(400);
  m.SetY(300);
  m.ActivityShown = 1;
  m.LoadKongFuPictures();
  ASSERT_NE(m.BurstPictures, nullptr);
  std::vector<std::size_t> counts;
  for (int step = 1; step <= 60 && m.ActivityShown != 0; ++step) {
    painter.calls.clear();
    FrameClock += 201;
    m.DrawMarksAboveHead(0, 0);
    counts.push_back(painter.Of("additive").size());
  }
  ASSERT_EQ(counts.size(), 50u) << "the third picture's last frame ends it";
  EXPECT_EQ(counts[0], 1u) << "picture 1 only";
  EXPECT_EQ(counts[4], 2u) << "picture 2 joins at the fifth step";
  EXPECT_EQ(counts[26], 2u) << "picture 2 has left, picture 3 has come";
  EXPECT_EQ(counts[28], 1u) << "picture 1 has run its 29 frames";
  EXPECT_EQ(counts[49], 0u);
  EXPECT_EQ(m.ActivityShown, 0);
  EXPECT_EQ(m.BurstPictures, nullptr);
  EXPECT_EQ(m.BurstFrames, (std::array<std::uint8_t, 3>{}));
}

TEST_F(ManDrawingTest, NameLinesShowTitlesFactionGuildNicknameAndName) {
  Tqe_Man& m = Other(700);
  m.SetX(400);
  m.SetY(500);
  Tqe_Player& p = *m.Player();
  p.Name = "Wang";
  p.Nickname = "Blade";
  p.FactionId = 23;
  p.OrgId = 9;
  Tqe_OrgManager& orgs = *OrgManager();
  orgs.OrgAt(orgs.AddOrg(9))->Name = "Pines";
  Tqe_FactionManager& factions = *FactionManager();
  factions.TitleHolders[static_cast<std::size_t>(Tqe_FactionManager::TitleRowOf(23))][3] = 700;
  PlayerManager()->TitleHolders[1] = 700;
  m.RankTitle = 12;
  GameSet()->Options[68] = 1;

  EXPECT_FALSE(m.NamesShown()) << "names only with the show-names option";
  GameSet()->Options[64] = 1;
  EXPECT_TRUE(m.NamesShown());
  m.DrawNames(100, 100);
  const std::vector<std::string> expected = {
      GbkString<"武林霸主">(), std::string(SectName(23)) + GbkString<"天权真人">(),
      "Pines", GbkString<"工匠初学者">(), "Blade", "Wang"};
  EXPECT_EQ(painter.Texts(), expected);
  const auto texts = painter.Of("text");
  EXPECT_EQ(texts.front().x, 400 - 100 - 40);
  EXPECT_EQ(texts.front().y, 500 - 100 - 118);
  EXPECT_EQ(texts.back().y, texts.front().y + 5 * 18) << "each line 18 px below the one before";
  EXPECT_EQ(texts[2].colour, 0xF800);
  EXPECT_EQ(texts[1].colour, 0x07E0);

  painter.calls.clear();
  orgs.FirstOrgId = 9;
  orgs.PlaceOwners = {9, 0, 9, 0, 0, 0, 0, 0, 0};
  m.DrawNames(100, 100);
  EXPECT_EQ(painter.Texts().at(1), GbkString<"天下第一帮">()) << "the top guild without its picture";
  EXPECT_EQ(painter.Texts().at(2), "Pines");
  // Two places held: place 3 drawn first at offset 2, then place 1 at offset 1, from y - 92.
  const auto badges = painter.Of("picture");
  ASSERT_EQ(badges.size(), 2u);
  EXPECT_EQ(badges[0].x, 300 - 5);
  EXPECT_EQ(badges[0].y, 400 - 92 - 78);
  EXPECT_EQ(badges[1].x, 300 - 28);
}

// The war god's and the union leader's lines, and the id line of debug mode, in their places
// among the titles.
TEST_F(ManDrawingTest, WarGodUnionLeaderAndDebugIdLines) {
  Tqe_Man& m = Other(710);
  Tqe_Player& p = *m.Player();
  p.Name = "Zhao";
  p.FactionId = 23;
  GameSet()->Options[64] = 1;
  PlayerManager()->TitleHolders[0] = 710;
  PlayerManager()->WarGod = 710;
  std::int32_t leader = 710;
  TheCharacterHooks().unionLeaderId = [&] { return leader; };
  DebugFlag = 1;
  m.DrawNames(0, 0);
  DebugFlag = 0;
  const std::vector<std::string> all = {"710", GbkString<"武林盟主">(), GbkString<"战神">(), GbkString<"群雄之首">(),
                                        std::string(SectName(23)), "Zhao"};
  EXPECT_EQ(painter.Texts(), all);
  const auto texts = painter.Of("text");
  EXPECT_EQ(texts[0].colour, 0xFFE0);
  EXPECT_EQ(texts[2].colour, 0xFE04);
  EXPECT_EQ(texts[3].colour, 0xFFE0);

  painter.calls.clear();
  PlayerManager()->WarGod = 0;
  leader = 711;
  m.DrawNames(0, 0);
  EXPECT_EQ(painter.Texts(), (std::vector<std::string>{GbkString<"武林盟主">(), std::string(SectName(23)), "Zhao"}));
  TheCharacterHooks().unionLeaderId = nullptr;
  PlayerManager()->TitleHolders[0] = 0;
}

TEST_F(ManDrawingTest, LifeSkillTitlesReadTradeThenLevel) {
  EXPECT_EQ(Tqe_Man::LifeSkillTitle(1), Bytes("伐木新手"_gbk));
  EXPECT_EQ(Tqe_Man::LifeSkillTitle(110), Bytes("厨师宗师"_gbk));
  EXPECT_EQ(Tqe_Man::LifeSkillTitle(200), Bytes("厨师宗师"_gbk)) << "above 110 reads as 110";
  EXPECT_EQ(Tqe_Man::LifeSkillTitle(0), Bytes());
}

TEST_F(ManDrawingTest, StatusIconFramesAdvanceEvery240MsAndWrap) {
  Tqe_Man& m = Other(800);
  m.StatusKind = 13;
  m.SetX(100);
  m.SetY(200);
  std::vector<std::int32_t> lefts;
  for (int k = 0; k < 4; ++k) {
    FrameClock += 241;
    m.DrawStatusIcon(0, 0);
    lefts.push_back(painter.calls.back().source.left);
  }
  EXPECT_EQ(lefts, (std::vector<std::int32_t>{64, 0, 64, 0}));
  EXPECT_EQ(painter.calls.back().target, (PixelRect{84, 80, 116, 112}));
  painter.calls.clear();
  m.StatusKind = 7;
  m.DrawStatusIcon(0, 0);
  EXPECT_TRUE(painter.calls.empty()) << "kind 7 has no icon";
}

TEST_F(ManDrawingTest, OverlayPassesFollowTheDrawListAndTheBubbleFades) {
  Tqe_Man& m = Other(900);
  m.SetX(300);
  m.SetY(300);
  m.ShowChatBubble("hello");
  GameSet()->Options[64] = 1;
  Tqe_MapCtrl& view = *MapView();
  view.OriginX = 0;
  view.OriginY = 0;
  view.DrawCount = 0;
  ManManager()->AddMenToDrawList(0, 0);
  bool listed = false;
  for (int i = 0; i < view.DrawCount; ++i) listed = listed || view.DrawItem(i).Obj == &m;
  ASSERT_TRUE(listed);
  DrawPopulationOverlays(view);
  const auto texts = painter.Texts();
  EXPECT_NE(std::find(texts.begin(), texts.end(), "hello"), texts.end());
  m.SetX(5000);
  view.DrawCount = 0;
  ManManager()->AddMenToDrawList(0, 0);
  for (int i = 0; i < view.DrawCount; ++i) EXPECT_NE(view.DrawItem(i).Obj, &m) << "outside the view";
}

// Inside the cart table's view a rider's names are the cart view's lines, by the show-names
// option alone; outside it a man in a cart shows none.
TEST_F(ManDrawingTest, TheNamePassDrawsTheRidersNamesInTheCartView) {
  Tqe_Man& m = Other(910);
  m.SetX(300);
  m.SetY(400);
  m.CartId = 612;
  m.Player()->Name = "Rider";
  Tqe_MapCtrl& view = *MapView();
  view.OriginX = 100;
  view.OriginY = 50;
  const auto drawnName = [&] {
    painter.calls.clear();
    view.DrawCount = 0;
    view.AddDrawItem(&m, DrawKind::Man, 0, m.GetX(), m.GetY());
    DrawPopulationOverlays(view);
    for (const auto& call : painter.calls)
      if (call.text == "Rider") return std::optional<std::pair<std::int32_t, std::int32_t>>({call.x, call.y});
    return std::optional<std::pair<std::int32_t, std::int32_t>>();
  };
  struct Case {
    bool cartView;
    std::uint8_t showNames;
    bool drawn;
  };
  for (const Case c : {Case{false, 1, false}, Case{true, 1, true}, Case{true, 0, false}}) {
    TheCharacterHooks().cartViewActive = [c] { return c.cartView; };
    GameSet()->Options[64] = c.showNames;
    const auto at = drawnName();
    EXPECT_EQ(at.has_value(), c.drawn) << c.cartView << " " << int{c.showNames};
    // A cart id above 500: the lines follow the view origin, the name on the last line.
    if (at) {
      EXPECT_EQ(at->first, 300 - 100 - 40);
    }
  }
  TheCharacterHooks().cartViewActive = nullptr;
}

// The show-names option governs every name label of the overlay pass, not the men's alone.
TEST_F(ManDrawingTest, TheShowNamesOptionGovernsTheNameLabelsOfNpcsMonstersChildrenAndHorses) {
  const NamedFolk folk = AddNamedFolk();
  Tqe_NPC& npc = folk.npc;
  Tqe_Hunter& hunter = folk.hunter;
  TOds_ChildMan& child = folk.child;
  Tqe_Man& rider = Other(901);
  rider.AttachHorse(1);
  Tqe_Horse& horse = *rider.Horse;
  horse.Name = Bytes("Steed");
  horse.PlaceAt(360, 360);
  Tqe_MapCtrl& view = *MapView();
  const auto drawnTexts = [&] {
    painter.calls.clear();
    view.DrawCount = 0;
    view.AddDrawItem(&npc, DrawKind::Npc, 0, npc.X, npc.Y);
    view.AddDrawItem(&hunter, DrawKind::Hunter, 0, hunter.X, hunter.Y);
    view.AddDrawItem(&child, DrawKind::Child, 0, child.X, child.Y);
    view.AddDrawItem(&horse, DrawKind::Horse, 0, horse.X, horse.Y);
    DrawPopulationOverlays(view);
    std::vector<std::string> texts;
    for (const auto& call : painter.calls)
      if (call.text == "Keeper" || call.text == "Wolf" || call.text == "Kid" || call.text == "Steed") texts.push_back(call.text);
    return texts;
  };
  GameSet()->Options[64] = 1;
  EXPECT_EQ(drawnTexts(), (std::vector<std::string>{"Keeper", "Wolf", "Steed", "Kid"}));
  GameSet()->Options[64] = 0;
  EXPECT_EQ(drawnTexts(), std::vector<std::string>{});
}

// In the cart table's view a following child is named at its seat; one busy with an activity
// of its own keeps the ground label, which a child with a cart does not show.
TEST_F(ManDrawingTest, InTheCartViewOnlyTheFollowingChildTakesTheSeatLabel) {
  GameSet()->Options[64] = 1;
  TheChildHooks().cartViewActive = [] { return true; };
  TOds_ChildMan& child = *ChildManager()->ChildAt(ChildManager()->AddChild(900 + TOds_ChildMan::kIdOffset));
  child.Name = Bytes("Kid");
  child.X = 340, child.Y = 340;
  struct Case {
    std::int32_t cartId;
    std::uint8_t activity;
    std::vector<std::int32_t> drawnAtY;  // the label's line: 340 - 118 + 18 seated, + 28 on the ground
  } cases[] = {{600, 0, {240}}, {0, 1, {250}}, {600, 1, {}}};
  Tqe_MapCtrl& view = *MapView();
  view.OriginX = view.OriginY = 0;  // the seat's anchor and the ground's then agree
  for (const Case& c : cases) {
    child.CartId = c.cartId;
    child.Activity = c.activity;
    painter.calls.clear();
    view.DrawCount = 0;
    view.AddDrawItem(&child, DrawKind::Child, 0, child.X, child.Y);
    DrawPopulationOverlays(view);
    std::vector<std::int32_t> drawnAtY;
    for (const auto& call : painter.calls)
      if (call.text == "Kid") drawnAtY.push_back(call.y);
    EXPECT_EQ(drawnAtY, c.drawnAtY) << c.cartId << " " << int{c.activity};
  }
  TheChildHooks().cartViewActive = nullptr;
}

TEST_F(ManDrawingTest, SharedCountersStepOnTheirOwnClocks) {
  Tqe_ManManager& men = *ManManager();
  PlayerManager()->TitleHolders[0] = 5;
  std::vector<std::int32_t> ranked;
  for (int k = 0; k < 15; ++k) {
    FrameClock += 201;
    men.StepSharedCounters(FrameClock);
    ranked.push_back(men.RankedFrame[0]);
  }
  EXPECT_EQ(ranked, (std::vector<std::int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 5, 6, 7}));
  EXPECT_EQ(men.RankedFrame[1], 0) << "stopped while the second ranked id is 0";
  EXPECT_EQ(men.Phase6, 15 % 6);
  EXPECT_EQ(men.Phase4, 15 % 4);
}

// Archives with some of the shared pictures: a missing entry leaves its picture empty, the flash
// places fall back to the second archive.
TEST(ManSharedPictures, MissingEntriesStayEmptyAndFlashesFallBack) {
  TempDir dir;
  PalettePicture pic{2, 2, 0, 0, {0, 0xFFFF}, PackPaletteRows({1, 1, 1, 1}, 2, 2)};
  const Bytes entry = PalettePictureEntry(pic);
  dir.Write("pic/king.mrg", BuildMrgArchive({{"king", entry}}));
  dir.Write("pic/FlashPic01.mrg", BuildMrgArchive({{"610", entry}}));
  dir.Write("pic/FlashPic02.mrg", BuildMrgArchive({{"610", entry}, {"614", entry}}));
  ResolveResourceRoot(dir.path().string() + "/");
  {
    Tqe_ManManager men;
    EXPECT_EQ(men.KingPic.Width(), 2);
    EXPECT_EQ(men.KingsPic.Width(), 0);
    EXPECT_EQ(men.FlashPics[0].Width(), 2);
    EXPECT_EQ(men.FlashPics[4].Width(), 2) << "place 5 from the second archive";
    EXPECT_EQ(men.FlashPics[1].Width(), 0);
    EXPECT_EQ(men.GenFlash[0].FrameCount, 0) << "a missing record keeps no values";
    EXPECT_EQ(men.LeapCellPicture.Pixel(15, 15), 520);
    EXPECT_EQ(men.KingPic.KeyMask(), 1);
  }
  ResetResourceRootsForTests();
}

}  // namespace
}  // namespace xv::test
