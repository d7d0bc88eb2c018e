// Mahjong: the seats seen from the own seat, the server's table messages with the answers they
// require, the rule engine's claims and scoring patterns, and the table's start screen and clicks.
#include "features/board_games/rov_mj.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/errors.h"
#include "platform/clock.h"
#include "resources/glyph_tables.h"
#include "resources/qe_cache_pic_db.h"
#include "resources/qe_chinese.h"
#include "resources/script_setting.h"
#include "resources/screen_pictures.h"
#include "support/resources/mrg_writer.h"
#include "support/ui/menu_archive_writer.h"
#include "support/ui/test_glyphs.h"
#include "tests/features/board_games/four_seat_fixture.h"

namespace xv::test {
namespace {

std::string B(std::initializer_list<int> bytes) {
  std::string s;
  for (int b : bytes) s.push_back(static_cast<char>(b));
  return s;
}

std::string Points(std::uint32_t v) { return B({int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF), int(v >> 24)}); }

class MahjongTest : public FourSeatTest {
 protected:
  void SetUp() override {
    FourSeatTest::SetUp();
    platform::SetMonotonicClockForTests([this] { return now; });
    // Seats by the server: North 1, West 2, the own character 3, East 4.
    const auto order = ServerOrder();
    Scene().RoomPlayers.assign(order.begin(), order.end());
    Scene().RoomMoveMinutes = 20;
    Scene().StartMiniGame(kMahjongNumber);
    Sent();
  }
  void TearDown() override {
    platform::SetMonotonicClockForTests({});
    FourSeatTest::TearDown();
  }
  TROV_Mj& T() { return *RunningMahjong(); }
  // A hand dealt by North with 13 tiles.
  void Deal(std::vector<int> tiles, std::uint32_t dealer = kNorth) {
    std::string body = Id(static_cast<std::int32_t>(dealer)) + B({1}) + Points(7);
    for (int s = 0; s < 4; ++s) body += Points(60000);
    for (int t : tiles) body.push_back(static_cast<char>(t));
    Route(52, body);
    T().Phase = 0;
  }
  std::uint64_t now = 1000;
};

TEST_F(MahjongTest, EachSeatSeesItselfAtTheBottom) {
  struct Case {
    std::int32_t own;
    std::array<std::int32_t, 4> views;  // of server seats 1..4
  };
  const Case cases[] = {{1, {1, 2, 3, 4}}, {2, {4, 1, 2, 3}}, {3, {3, 4, 1, 2}}, {4, {2, 3, 4, 1}}};
  for (const Case& c : cases) {
    T().OwnSeat = c.own;
    for (std::int32_t s = 1; s <= 4; ++s) {
      EXPECT_EQ(T().DisplaySeat(s), c.views[static_cast<std::size_t>(s - 1)]) << c.own << " " << s;
      EXPECT_EQ(T().ServerSeatAt(T().DisplaySeat(s)), s);
    }
  }
  // The scene's list put the own character third, with the names of the known players.
  T().FillSeats();
  EXPECT_EQ(T().OwnSeat, 3);
  EXPECT_EQ(T().SeatRecords[2].Name, "East");
  EXPECT_EQ(T().SeatRecords[3].Name, "North");
}

TEST_F(MahjongTest, AnAvatarUnderTheMouseStandsOnItsTooltipBox) {
  scope.dir().Write("pic/menu.mrg", BuildMrgArchive({{"add012", SeededMenuPicture(200, 181, 1000)}}));
  CreateCachePicDB("pic\\menu.mrg", MenuBlockBudgetFor(1));
  Deal({1, 2, 3});
  const auto at = [](int x, int y) { return ScreenPic().Pixels()[y * 800 + x]; };
  // The own avatar at (520, 332); its box from (546, 288): the picture's top rows, then a strip
  // of its bottom from row 170 while playing and from row 130 on the score page.
  T().MouseMove(0, 525, 337);
  T().Draw();
  EXPECT_EQ(at(548, 290), 1000 + 2 + 64 * 2);
  EXPECT_EQ(at(548, 343), 1000 + 2 + 64 * 175);
  T().Phase = 2;
  T().Draw();
  EXPECT_EQ(at(548, 343), 1000 + 2 + 64 * 135);
  DestroyCachePicDB();
}

TEST_F(MahjongTest, TheLastThreeSecondsOfATurnShowInRed) {
  // Pattern glyphs for the digits; the Chinese words stay blank, so only the number shows.
  WritePatternGlyphs(scope.dir().path());
  SetChineseType(0);
  SetScriptMode(0);
  CreateChinese(GlyphCacheConfigFor(2));
  Deal({1, 2, 3});
  const auto inks = [] {
    std::pair<int, int> yellowRed{};
    for (int y = 466; y < 482; ++y)
      for (int x = 270; x < 420; ++x) {
        const std::uint16_t c = ScreenPic().Pixels()[y * 800 + x];
        yellowRed.first += c == 0xFFE0;
        yellowRed.second += c == 0xF800;
      }
    return yellowRed;
  };
  for (const auto& [seconds, red] : {std::pair{10, false}, std::pair{4, false}, std::pair{3, true}, std::pair{0, true}}) {
    std::fill_n(ScreenPic().Pixels(), 800 * 600, std::uint16_t{0});
    T().TurnCountdown = seconds;
    T().Draw();
    const auto [yellow, redInk] = inks();
    EXPECT_EQ(yellow > 0, !red) << seconds;
    EXPECT_EQ(redInk > 0, red) << seconds;
  }
  DestroyChinese();
  FreeGlyphFiles();
}

TEST_F(MahjongTest, TheDealTakesTheDealerWindPointsAndSortedHand) {
  std::string body = Id(kWest) + B({2}) + Points(7) + Points(59500) + Points(60000) + Points(61000) + Points(60001);
  body += B({29, 1, 45, 11, 1});
  Route(52, body);
  EXPECT_EQ(T().DealerSeat, 2);
  EXPECT_EQ(T().TurnSeat, 2);
  EXPECT_EQ(T().PrevailingWind, 2);
  EXPECT_EQ(T().SeatPoints[1], -500);
  EXPECT_EQ(T().SeatPoints[3], 1000);
  EXPECT_EQ(T().SeatRecords[1].Points, 1000);  // the own seat 3
  EXPECT_EQ(T().Hands[1], (MjTiles{1, 1, 11, 29, 45}));
  // An unknown dealer leaves the dealer seat and gives a turn seat that matches no one.
  Route(52, Id(999) + B({1}) + Points(7) + Points(60000) + Points(60000) + Points(60000) + Points(60000));
  EXPECT_EQ(T().DealerSeat, 2);
  EXPECT_EQ(T().TurnSeat, 5);
  // Neither a dealer id with its top bit set nor any value in the unused field refuses the deal.
  Route(52, Id(static_cast<std::int32_t>(0x80000001u)) + B({3}) + Id(-1) + Points(60000) + Points(60000) + Points(60000) +
                Points(60000) + B({7}));
  EXPECT_EQ(T().PrevailingWind, 3);
  EXPECT_EQ(T().TurnSeat, 5);
  EXPECT_EQ(T().Hands[1], (MjTiles{1, 1, 7, 11, 29, 45}));
}

TEST_F(MahjongTest, ADiscardWithoutClaimIsPassedAtOnce) {
  Deal({5, 5, 7, 9, 12, 14, 21, 23, 25, 31, 32, 33, 34});
  Route(61, B({4, 60}));  // East's turn
  Route(59, B({1, 4, 36}));
  EXPECT_EQ(Sent(), std::vector<std::string>{"9834030303"});
  // A pung on the 5 is offered: nothing is sent.
  Route(59, B({1, 4, 5}));
  EXPECT_TRUE(Sent().empty());
  EXPECT_TRUE(T().Options[kMjPung]);
  // The own seat's predecessor (West, seat 2) discards 8: a chow is offered on the own turn.
  Route(61, B({3, 59}));
  Route(59, B({1, 2, 8}));
  EXPECT_TRUE(T().Options[kMjChow]);
  EXPECT_TRUE(Sent().empty());
  // 65 passes unless the hand is over.
  Route(65, "");
  EXPECT_EQ(Sent(), std::vector<std::string>{"9834030303"});
}

TEST_F(MahjongTest, AnotherSeatsMoveDropsTheChowBeingChosenWithItsRaisedTiles) {
  struct Case {
    int sub;
    std::string body;
  };
  const Case cases[] = {{55, B({1, 4, 21})}, {56, B({1, 4, 21})}, {57, B({1, 4, 21})}, {58, B({1, 4})},
                        {59, B({1, 4, 21})}};
  for (const Case& c : cases) {
    Deal({1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14});
    T().ChowSelection = {12, 13};
    T().Raised[10] = T().Raised[11] = true;
    Route(static_cast<std::uint8_t>(c.sub), c.body);
    EXPECT_TRUE(T().ChowSelection.empty()) << c.sub;
    EXPECT_EQ(std::count(T().Raised.begin(), T().Raised.end(), true), 0) << c.sub;
  }
}

TEST_F(MahjongTest, OwnDiscardsDrawsAndFlowers) {
  Deal({1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14});
  Route(61, B({3, 60}));
  Route(58, B({1, 3, 31}));
  EXPECT_EQ(T().DrawnTile, 31);
  EXPECT_EQ(T().Draws, 1);
  // Discarding the drawn tile leaves the hand as it was.
  const MjTiles before = T().Hands[1];
  Route(59, B({1, 3, 31}));
  EXPECT_EQ(T().Hands[1], before);
  EXPECT_EQ(T().DrawnTile, 0);
  EXPECT_EQ(T().LastDiscard(), 31);
  // Another discard first merges the drawn tile.
  Route(58, B({1, 3, 22}));
  Route(59, B({1, 3, 5}));
  EXPECT_EQ(T().Hands[1], (MjTiles{1, 2, 3, 4, 6, 7, 8, 9, 11, 12, 13, 14, 22}));
  EXPECT_EQ(T().Discards[1].Number, 5);
  // A flower drawn is declared at once and not held.
  Sent();
  Route(58, B({1, 3, 45}));
  EXPECT_EQ(Sent(), std::vector<std::string>{"982B0303032D"});
  EXPECT_EQ(T().DrawnTile, 0);
  // Sub-code 53 sends nothing: its flowers go to the seat's shown tiles.
  Route(53, B({3, 1, 46, 47}));
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(T().Shown[1], (MjTiles{47}));
  EXPECT_EQ(std::count(T().Hands[1].begin(), T().Hands[1].end(), 46), 1);
  // The play screen's flower scan declares it.
  Frame(0, 0);
  EXPECT_EQ(Sent(), std::vector<std::string>{"982B0303032E"});
}

TEST_F(MahjongTest, AnotherSeatsReplacementsAreNotJudged) {
  Deal({5, 5, 7, 9, 12, 14, 21, 23, 25, 31, 32, 33, 34});
  T().OwnSeat = 2;
  Route(61, B({3, 60}));
  Route(59, B({1, 3, 5}));  // seat 3's discard offers a pung
  ASSERT_TRUE(T().DiscardPending);
  ASSERT_TRUE(T().Options[kMjPung]);
  // Seat 1's flower with a replacement byte that is no tile: the flower is shown, the table moves on.
  Route(53, B({1, 1, 0, 41}));
  EXPECT_EQ(T().Shown[T().DisplaySeat(1)], (MjTiles{41}));
  EXPECT_FALSE(T().DiscardPending);
  EXPECT_EQ(T().ClaimableDiscard, 0);
  EXPECT_FALSE(T().Options[kMjPung]);
  // The own replacements are still judged, and a flower of any seat.
  EXPECT_THROW(Route(53, B({2, 1, 10, 41})), RangeError);
  EXPECT_THROW(Route(53, B({1, 1, 0, 10})), RangeError);
}

TEST_F(MahjongTest, ClaimsOfOtherSeatsAndTheOwn) {
  Deal({5, 5, 5, 7, 9, 12, 14, 21, 23, 25, 31, 32, 33});
  Route(59, B({1, 4, 9}));
  Sent();
  // East's kong on a discard shows three entries, the middle one the marker of its view.
  Route(55, B({1, 4, 9}));
  EXPECT_EQ(T().Shown[2], (MjTiles{9, 52, 9}));
  EXPECT_EQ(T().LastDiscard(), 0);
  EXPECT_EQ(T().ClaimPicture, 2);
  // A claim whose result byte is not 1 changes nothing.
  Route(57, B({0, 1, 12}));
  EXPECT_TRUE(T().Shown[3].empty());
  // The own pung.
  Route(59, B({1, 2, 5}));
  Route(57, B({1, 3, 5}));
  EXPECT_EQ(T().Shown[1], (MjTiles{5, 5, 5}));
  EXPECT_EQ(std::count(T().Hands[1].begin(), T().Hands[1].end(), 5), 1);
  ASSERT_EQ(T().Melds.size(), 1u);
  EXPECT_EQ(T().Melds[0].Kind, 2);
  // An added kong puts the marker after the first of the pair.
  Route(63, B({3, 5, 37}));
  EXPECT_EQ(T().Shown[1], (MjTiles{5, 51, 5, 5}));
  EXPECT_EQ(std::count(T().Hands[1].begin(), T().Hands[1].end(), 5), 0);
  // A chow by North: the claimed tile in the middle.
  Route(59, B({1, 2, 22}));
  Route(60, B({1, 1, 22, 21, 23}));
  EXPECT_EQ(T().Shown[3], (MjTiles{21, 22, 23}));
}

TEST_F(MahjongTest, TheEndOfAHand) {
  Deal({1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14});
  Route(54, B({0}));
  EXPECT_EQ(T().ScoringList, (MjTiles{37}));
  EXPECT_EQ(T().Phase, 2);
  EXPECT_EQ(notes.back(), "流  局");
  // Draws and discards wait for the next hand.
  Route(58, B({1, 3, 9}));
  EXPECT_EQ(T().DrawnTile, 0);
  // A win by East, on the map, with its tiles revealed.
  ManManager()->AddMan(kEast);
  T().Phase = 0;
  Route(54, B({4, 9, 2, 1, 23, 0, 0, 0, 0, 0, 0, 1, 5, 2, 29, 29}));
  EXPECT_EQ(T().ScoringList, (MjTiles{1, 23}));
  EXPECT_EQ(T().Hands[2], (MjTiles{5, 5, 5, 29, 29}));
  EXPECT_EQ(notes.back(), "East胡牌,合计台数9台");
  // A win by North, a known player but not on the map: no notice names him.
  T().Phase = 0;
  notes.clear();
  Route(54, B({1, 5, 1, 23, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(T().Phase, 2);
  EXPECT_TRUE(notes.empty());
  // The own win names the own character.
  T().Phase = 0;
  Route(54, B({3, 5, 1, 23, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(notes, std::vector<std::string>{"Me胡牌,合计台数5台"});
  // A win the server names without patterns still ends the hand.
  T().Phase = 0;
  Route(54, B({4, 9, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_TRUE(T().ScoringList.empty());
  EXPECT_EQ(T().Phase, 2);
  // A new hand after the request to continue starts in play, its turn clock full again.
  T().TurnCountdown = 3;
  T().MouseMove(0, 650, 340);
  Press();
  EXPECT_EQ(Sent(), std::vector<std::string>{"983303030301"});
  Deal({1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14});
  EXPECT_EQ(T().Phase, 0);
  EXPECT_TRUE(T().Hands[2].empty());
  EXPECT_EQ(T().TurnCountdown, 20);
}

TEST_F(MahjongTest, BrokenBodiesEndTheMessage) {
  Deal({1, 2, 3});
  EXPECT_THROW(Route(59, B({1, 4, 10})), RangeError);  // no tile 10
  EXPECT_THROW(Route(61, B({5, 1})), RangeError);      // no seat 5
  EXPECT_THROW(Route(54, B({2, 3, 0})), RangeError);   // cut before the seats' tiles
  EXPECT_THROW(Route(57, B({1, 4})), RangeError);      // cut before the tile
  EXPECT_THROW(Route(52, B({1, 0, 0, 0x80})), RangeError);
  // The river keeps 70 discards; the 71st is not stored.
  for (int i = 0; i < 71; ++i) Route(59, B({1, 4, 1 + i % 9}));
  EXPECT_EQ(std::count_if(T().Discards.begin(), T().Discards.end(), [](const MjDiscard& d) { return d.Number != 0; }), 70);
  // No table: nothing happens.
  Scene().EndMiniGame();
  HandleMahjongReply(51, B({1, 2, 3}));
}

struct HandCase {
  const char* name;
  std::vector<MjMeld> melds;
  MjTiles hand;   // concealed, without the drawn tile
  std::uint8_t drawn;
  std::vector<std::uint8_t> present, absent;
};

TEST_F(MahjongTest, WinningHandsAndTheirPatterns) {
  const HandCase cases[] = {
      {"nine gates, one suit", {}, {1, 1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 9, 9}, 5, {31, 23}, {11}},
      {"1-4-7 chows", {}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 12, 13, 14, 31}, 31, {11}, {31}},
      {"grouped pairs of dots", {}, {22, 22, 23, 23, 24, 24, 25, 25, 26, 26, 27, 27, 28}, 28, {7, 10, 13, 15, 23}, {33}},
      {"big wheel", {}, {22, 22, 22, 22, 24, 24, 24, 24, 26, 26, 27, 27, 28}, 28, {33}, {13}},
      {"four concealed pungs", {}, {1, 1, 1, 5, 5, 5, 12, 12, 12, 23, 23, 23, 33}, 33, {27}, {18}},
      {"pungs with a meld", {{2, 1}}, {5, 5, 5, 12, 12, 12, 23, 23, 23, 33}, 33, {18}, {27}},
      {"thirteen orphans", {}, {1, 9, 11, 19, 21, 29, 31, 32, 33, 34, 35, 36, 37}, 35, {29}, {}},
      {"three suits, melds first", {{3, 3}, {3, 13}}, {23, 24, 25, 31, 31, 31, 37}, 37, {9}, {}},
      {"three suits, out of order", {{3, 23}, {3, 13}}, {3, 4, 5, 31, 31, 31, 37}, 37, {}, {9}},
      // The prevailing wind (East) melded, then held three times with the drawn tile.
      {"prevailing wind melded", {{2, 31}}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 12}, 12, {2}, {38}},
      {"prevailing wind held", {}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 12, 12, 31, 31}, 31, {2, 11, 38}, {}},
  };
  for (const HandCase& c : cases) {
    T().Melds = c.melds;
    T().Shown[1].clear();
    for (const MjMeld& m : c.melds)
      for (int k = 0; k < 3; ++k) T().Shown[1].push_back(static_cast<std::uint8_t>(m.Kind == 3 ? m.Tile + k : m.Tile));
    T().Hands[1] = c.hand;
    T().DrawnTile = c.drawn;
    T().DiscardPending = false;
    T().Draws = 3;
    T().TurnSeat = 3;
    T().CheckWin();
    EXPECT_TRUE(T().WinAvailable) << c.name;
    for (std::uint8_t code : c.present)
      EXPECT_NE(std::find(T().ScoringList.begin(), T().ScoringList.end(), code), T().ScoringList.end()) << c.name << " " << int(code);
    for (std::uint8_t code : c.absent)
      EXPECT_EQ(std::find(T().ScoringList.begin(), T().ScoringList.end(), code), T().ScoringList.end()) << c.name << " " << int(code);
    std::int32_t sum = 0;
    for (std::uint8_t code : T().ScoringList) sum += MjPatternPoints(code);
    EXPECT_EQ(T().WinTotal, sum) << c.name;
  }
}

TEST_F(MahjongTest, SpecialWinsAndAWorthlessHand) {
  // All eight flowers win whatever the hand.
  T().Shown[1] = {41, 42, 43, 44, 45, 46, 47, 48};
  T().Hands[1] = {1, 5, 9, 11, 15, 19, 21, 25, 29, 31, 33, 35, 37};
  T().DrawnTile = 2;
  T().Draws = 4;
  T().TurnSeat = 1;
  T().CheckWin();
  EXPECT_EQ(T().ScoringList, (MjTiles{26, 38}));
  // The last tile with all groups melded: code 16, no dealer or self-drawn codes.
  T().Shown[1] = {2, 2, 2, 12, 12, 12, 22, 22, 22, 3, 4, 5};
  T().Melds = {{2, 2}, {2, 12}, {2, 22}, {3, 3}};
  T().Hands[1] = {7};
  T().DrawnTile = 7;
  T().DealerId = kOwnId;
  T().CheckWin();
  EXPECT_EQ(T().ScoringList, (MjTiles{16}));
  EXPECT_EQ(T().WinTotal, 2);
  // A complete hand worth nothing offers no win.
  T().DealerId = kNorth;
  T().Shown[1] = {5, 5, 5};
  T().Melds = {{2, 5}};
  T().Hands[1] = {3, 4, 5, 12, 13, 14, 19, 23, 24, 25};
  T().DrawnTile = 0;
  T().DiscardPending = true;
  T().ClaimableDiscard = 19;
  T().Options = {};
  T().WinAvailable = false;
  notes.clear();
  T().CheckWin();
  EXPECT_FALSE(T().WinAvailable);
  EXPECT_FALSE(T().Options[kMjWin]);
  EXPECT_EQ(notes, std::vector<std::string>{"无台数"});
}

TEST_F(MahjongTest, TheStartCountdownSendsTheStartOnceFromTheFirstSeat) {
  Scene().RoomPlayers = {static_cast<std::int32_t>(kOwnId), kEast, kNorth, kWest};
  for (int frame = 0; frame < 20; ++frame) {
    Frame(0, 0);
    now += 1000;
  }
  EXPECT_EQ(T().StartCountdown, 5);
  EXPECT_EQ(Sent(), std::vector<std::string>{"98290303"});
  // A press on the start button after that sends nothing more.
  T().MouseMove(0, 510, 270);
  Press();
  EXPECT_TRUE(Sent().empty());
  // The dice end the start screen 600 ms later.
  Route(51, B({3, 4, 5}));
  Frame(0, 0);
  now += 600;
  Frame(0, 0);
  EXPECT_EQ(T().Phase, 0);
}

TEST_F(MahjongTest, OnlyTheFirstSeatStartsAndItsClickStartsAtOnce) {
  // The own character sits third: the countdown runs out without a start, and so does a click.
  for (int frame = 0; frame < 20; ++frame) {
    Frame(0, 0);
    now += 1000;
  }
  T().MouseMove(0, 510, 270);
  Press();
  EXPECT_TRUE(Sent().empty());
  // In the first seat, before the countdown ends: the click sends the start once.
  Scene().RoomPlayers = {static_cast<std::int32_t>(kOwnId), kEast, kNorth, kWest};
  T().StartCountdown = 1;
  Press();
  Press();
  EXPECT_EQ(Sent(), std::vector<std::string>{"98290303"});
  EXPECT_EQ(T().StartCountdown, 5);
}

TEST_F(MahjongTest, ButtonsAndHandClicks) {
  Deal({5, 6, 9, 9, 12, 14, 21, 23, 25, 31, 32, 33, 34});
  Route(61, B({3, 60}));
  Route(59, B({1, 2, 7}));  // a chow with 5, 6 only
  ASSERT_TRUE(T().Options[kMjChow]);
  T().MouseMove(0, 610, 460);
  Press();
  EXPECT_EQ(Sent(), std::vector<std::string>{"98320303070506"});
  // The own turn with a drawn tile: a click on it discards it.
  Route(58, B({1, 3, 37}));
  Sent();
  const std::int32_t x0 = 384 + 21 * static_cast<std::int32_t>(T().Hands[1].size());
  T().MouseMove(0, x0 + 15, 420);
  Press();
  EXPECT_EQ(Sent(), std::vector<std::string>{"9831030325"});
  // The score page turns within 0..2.
  T().Phase = 2;
  T().ScoringList.assign(30, 7);
  for (int i = 0; i < 4; ++i) {
    T().MouseMove(0, 660, 300);
    Press();
  }
  EXPECT_EQ(T().ScorePage, 2);
  T().MouseMove(0, 660, 180);
  Press();
  EXPECT_EQ(T().ScorePage, 1);
}

TEST_F(MahjongTest, TheScorePagesLeaveButtonShowsItsLiveCell) {
  scope.dir().Write("pic/OdsGame4.mrg", BoardGameArchiveWithTableGames());
  Scene().EndMiniGame();
  Scene().StartMiniGame(kMahjongNumber);
  T().Phase = 2;
  T().Draw();
  // The form stays visible between the leave button's first cell and the continue button.
  const auto at = [](int x, int y) { return ScreenPic().Pixels()[y * 800 + x]; };
  EXPECT_EQ(at(600, 345), 0xC618);
  EXPECT_EQ(at(637, 345), 0x18C3);
  EXPECT_EQ(at(660, 345), 0x07FF);
}

TEST_F(MahjongTest, AWinPassedOverByADiscardIsGone) {
  Deal({1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14});
  Route(61, B({3, 60}));
  Route(58, B({1, 3, 14}));
  ASSERT_TRUE(T().Options[kMjWin]);
  Sent();
  // The drawn tile discarded instead: the win button goes dark and stays so past the discard's
  // echo and the next turn.
  T().MouseMove(0, 384 + 21 * 13 + 15, 420);
  Press();
  EXPECT_EQ(Sent(), std::vector<std::string>{"983103030E"});
  Route(59, B({1, 3, 14}));
  Route(61, B({4, 59}));
  EXPECT_FALSE(T().Options[kMjWin]);
  T().MouseMove(0, 470, 460);
  Press();
  EXPECT_TRUE(Sent().empty());
  // Leaving the table clears what is offered as well.
  T().Options[kMjWin] = T().Options[kMjPung] = true;
  T().MouseMove(0, 740, 460);
  Press();
  EXPECT_EQ(Sent(), std::vector<std::string>{"983303030303"});
  EXPECT_EQ(std::count(T().Options.begin(), T().Options.end(), true), 0);
}

TEST_F(MahjongTest, AChowAroundAHeldCopyOfTheDiscard) {
  Deal({4, 5, 6, 9, 12, 14, 21, 23, 25, 31, 32, 33, 34});
  Route(61, B({3, 60}));
  Route(59, B({1, 2, 5}));  // West's 5 against the own 4, 5, 6
  EXPECT_TRUE(T().Options[kMjChow]);
  EXPECT_TRUE(Sent().empty());
  // The 4 and the 6 are the one chow the hand holds: it is announced without asking for tiles.
  T().MouseMove(0, 610, 460);
  Press();
  EXPECT_EQ(Sent(), std::vector<std::string>{"98320303050406"});
  EXPECT_TRUE(T().Raised[0] && T().Raised[2] && !T().Raised[1]);
  // With the 3 held too there are two chows, and the player picks.
  Route(60, B({1, 3, 5, 4, 6}));
  T().Hands[1] = {3, 4, 5, 6, 9, 12, 14, 21, 23, 25};
  Route(61, B({3, 58}));
  Route(59, B({1, 2, 5}));
  ASSERT_TRUE(T().Options[kMjChow]);
  notes.clear();
  noteColours.clear();
  T().MouseMove(0, 610, 460);
  Press();
  EXPECT_TRUE(Sent().empty());
  // The player is asked for the two tiles in the table's notice colour.
  EXPECT_EQ(notes, std::vector<std::string>{"请先按\"吃牌钮\" ,再选出2张牌"});
  EXPECT_EQ(noteColours, std::vector<int>{2});
}

TEST_F(MahjongTest, AfterAnAddedKongWithTheDrawnTileTheHandDiscards) {
  Deal({5, 5, 7, 9, 12, 14, 21, 23, 25, 31, 32, 33, 34});
  Route(59, B({1, 2, 5}));
  Route(57, B({1, 3, 5}));
  Route(59, B({1, 3, 34}));
  Route(59, B({1, 4, 36}));
  Route(61, B({3, 50}));
  Route(58, B({1, 3, 5}));
  ASSERT_TRUE(T().AddedKongAvailable);
  Sent();
  T().MouseMove(0, 510, 460);
  Press();
  EXPECT_EQ(Sent(), std::vector<std::string>{"9835030303" "05"});
  Route(63, B({3, 5, 37}));
  ASSERT_EQ(T().Shown[1], (MjTiles{5, 51, 5, 5}));
  ASSERT_EQ(T().Hands[1].size(), 11u);
  // The kong counts three tiles, so the hand of eleven may discard.
  T().MouseMove(0, 389, 420);
  Press();
  EXPECT_EQ(Sent(), std::vector<std::string>{"9831030307"});
}

TEST_F(MahjongTest, AFlowerReplacingAnAddedKongIsDeclaredOnce) {
  Deal({5, 7, 9, 12, 14, 21, 23, 25, 31, 32, 33});
  T().Shown[1] = {5, 5, 5};
  Route(61, B({3, 50}));
  Sent();
  Route(63, B({3, 5, 45}));
  EXPECT_EQ(Sent(), std::vector<std::string>{"982B0303032D"});
  Frame(0, 0);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(std::count(T().Hands[1].begin(), T().Hands[1].end(), 45), 0);
}

TEST_F(MahjongTest, TheDiscardPastTheTablesSlotsIsTheOneClaimed) {
  Deal({21, 21, 37, 37, 1, 3, 5, 11, 13, 15, 23, 25, 31});
  for (int i = 0; i < 69; ++i) Route(59, B({1, 4, 9}));
  Route(59, B({1, 4, 37}));  // the last slot
  Sent();
  Route(59, B({1, 4, 21}));  // the 71st: no slot, but it is the discard on the table
  EXPECT_EQ(T().LastDiscard(), 21);
  ASSERT_TRUE(T().Options[kMjPung]);
  T().MouseMove(0, 560, 460);
  Press();
  EXPECT_EQ(Sent(), std::vector<std::string>{"982F030315"});
  // Its claim leaves the 70 drawn discards as they are.
  Route(57, B({1, 3, 21}));
  EXPECT_EQ(std::count_if(T().Discards.begin(), T().Discards.end(), [](const MjDiscard& d) { return d.Number != 0; }), 70);
  EXPECT_EQ(T().LastDiscard(), 37);
}

}  // namespace
}  // namespace xv::test
