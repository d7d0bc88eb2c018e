// Chess mahjong: the client's hand test, the seating seen from the own seat, the dealing picture
// and its request, taking, drawing and discarding with their requests and automatic win claims,
// the result form's patterns, total and countdown, emotes, and the bodies it drops or cuts.
#include "features/board_games/orb_chess_mj.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "core/errors.h"
#include "core/gbk_text.h"
#include "tests/features/board_games/four_seat_fixture.h"

namespace xv::test {
namespace {

using fixture::ChessMjSeating;
using fixture::ChessMjWin;
using fixture::IdByte;

class ChessMahjongTest : public FourSeatTest {
 protected:
  void SetUp() override {
    FourSeatTest::SetUp();
    Scene().StartMiniGame(kChessMahjongNumber);
    Route(186, ChessMjSeating(ServerOrder(), 20, 1, 10, 5, 9));
    Sent();
  }
  TOrb_ChessMJ& Table() { return *RunningChessMahjong(); }
  void Hand(std::uint8_t a, std::uint8_t b, std::uint8_t c, std::uint8_t d) {
    auto& hand = Table().Seats[1].Hand;
    hand[0].Piece = a, hand[1].Piece = b, hand[2].Piece = c, hand[3].Piece = d;
  }
  std::vector<std::uint8_t> OwnHand() {
    std::vector<std::uint8_t> out;
    for (const auto& slot : Table().Seats[1].Hand) out.push_back(slot.Piece);
    return out;
  }
  // A playing table whose own turn has come with the hand given.
  void OwnTurn(std::uint8_t a, std::uint8_t b, std::uint8_t c, std::uint8_t d) {
    Route(190, std::string{char(a), char(b), char(c), char(d)});
    Route(191, Id(kOwnId));
    Sent();
  }
};

TEST_F(ChessMahjongTest, TheHandTestFindsASetAndAPair) {
  struct Case {
    std::array<std::uint8_t, 4> hand;
    std::uint8_t c;
    bool wins;
  };
  const Case cases[] = {
      {{4, 5, 11, 11}, 6, true},    // full chariot group and a pair outside it
      {{4, 5, 6, 6}, 4, false},     // three kinds only
      {{7, 7, 7, 3}, 3, true},      // three soldiers and a pair
      {{7, 7, 7, 7}, 3, false},     // four soldiers never
      {{14, 14, 14, 14}, 14, true}, // five do
      {{1, 8, 4, 5}, 6, true},      // both generals beside a full chariot group
      {{1, 2, 3, 8}, 9, false},     // the full group holds a general
      {{4, 5, 6, 7}, 7, true},      // a soldier pair beside a full group
      {{4, 5, 12, 13}, 6, false},   // no pair
      {{2, 3, 9, 9}, 1, true},      // the full group G1 and a pair of 9
      {{4, 5, 6, 5}, 5, false},     // the pair sits in the set group
  };
  for (const Case& k : cases) {
    Hand(k.hand[0], k.hand[1], k.hand[2], k.hand[3]);
    EXPECT_EQ(Table().IsWinningHand(k.c), k.wins) << int(k.hand[0]) << " " << int(k.hand[1]) << " " << int(k.hand[2])
                                                  << " " << int(k.hand[3]) << " + " << int(k.c);
  }
}

TEST_F(ChessMahjongTest, TheSeatingStartsAtTheOwnSeatWithNamesAndPortraits) {
  const auto& seats = Table().Seats;
  EXPECT_EQ(std::tuple(seats[1].Id, seats[2].Id, seats[3].Id, seats[4].Id),
            std::tuple(static_cast<std::int32_t>(kOwnId), kEast, kNorth, kWest));
  EXPECT_EQ(std::tuple(seats[1].HeadIndex, seats[2].HeadIndex, seats[3].HeadIndex, seats[4].HeadIndex),
            std::tuple(1, 10, 7, 16));
  EXPECT_EQ(seats[2].Name, "East");
  EXPECT_EQ(std::tuple(Table().TurnTime, int(Table().CurrencyKind), Table().BaseStake, Table().StakePerTai,
                       Table().TableNumber),
            std::tuple(20, 1, 10, 5, 9));
  // Without the own id the record is ignored; a negative id drops the message.
  Route(186, ChessMjSeating({kNorth, kWest, kEast, 400}, 30, 2, 1, 1, 4));
  EXPECT_EQ(Table().TableNumber, 9);
  EXPECT_THROW(Route(186, ChessMjSeating({-1, kWest, static_cast<std::int32_t>(kOwnId), kEast}, 30, 2, 1, 1, 4)),
               RangeError);
  EXPECT_EQ(Table().TurnTime, 20);
  // An unknown player ends the look-ups: the later seats keep what they had.
  Route(186, ChessMjSeating({static_cast<std::int32_t>(kOwnId), kEast, 999, kNorth}, 20, 1, 10, 5, 9));
  EXPECT_EQ(std::tuple(Table().Seats[4].Id, Table().Seats[4].Name), std::tuple(kNorth, Bytes("WestWindWestWind")));
}

TEST_F(ChessMahjongTest, TheDealingPictureTakesAPieceEvery150MsAndEndsWithItsRequest) {
  Route(187, "");
  EXPECT_EQ(Table().State, 1);
  Table().ShuffleEnded();
  EXPECT_EQ(std::tuple(int(Table().State), int(Table().WallCount)), std::tuple(2, 32));
  int frames = 0;
  while (Table().State == 2 && frames < 100) {
    FrameClock += 151;
    Table().Tick();
    ++frames;
  }
  EXPECT_EQ(frames, 17) << "16 pieces, then the request";
  EXPECT_EQ(Sent(), std::vector<std::string>{"98B709"});
  EXPECT_EQ(Table().WallCount, 16);
}

TEST_F(ChessMahjongTest, DrawingAndDiscardingSendTheirRequests) {
  OwnTurn(9, 2, 12, 5);
  EXPECT_EQ(OwnHand(), (std::vector<std::uint8_t>{2, 5, 9, 12})) << "the dealt hand is sorted";
  EXPECT_EQ(std::tuple(int(Table().MyTurn), Table().Countdown->Value, int(Table().Countdown->Running)),
            std::tuple(1, 20, 1));
  // Before a piece is drawn a click only selects.
  Table().ClickPiece(2);
  EXPECT_EQ(Table().SelectedSlot, 2);
  EXPECT_TRUE(Sent().empty());
  Table().SendGet();
  EXPECT_EQ(Sent(), std::vector<std::string>{"98B80902"});
  EXPECT_EQ(Table().Countdown->Running, 0);
  Route(193, IdByte(kOwnId, 2));
  EXPECT_EQ(std::tuple(int(Table().SelfDrawn), int(Table().WallCount)), std::tuple(1, 15));
  Route(194, "\x0D");
  EXPECT_TRUE(Sent().empty()) << "13 completes nothing";
  Table().SendEat();
  EXPECT_TRUE(Sent().empty()) << "a piece is held";
  Table().ClickPiece(1);
  EXPECT_EQ(Sent(), std::vector<std::string>{"98B90902"});
  EXPECT_EQ(Table().MyTurn, 0);
  Route(195, IdByte(kOwnId, 2));
  EXPECT_EQ(OwnHand(), (std::vector<std::uint8_t>{5, 9, 12, 13}));
  EXPECT_EQ(std::tuple(int(Table().Seats[1].Fifth.Piece), int(Table().DiscardCount), Table().Discards[1]),
            std::tuple(0, 1, 2));
  EXPECT_EQ(Sent(), std::vector<std::string>{"98B80906"});
}

TEST_F(ChessMahjongTest, WinsAreClaimedOnceAtOnce) {
  OwnTurn(4, 5, 11, 11);
  Route(193, IdByte(kOwnId, 2));
  Route(194, "\x06");
  EXPECT_EQ(Sent(), std::vector<std::string>{"98B80905"}) << "drawn from the wall, claimed before any click";
  Route(194, "\x06");
  EXPECT_TRUE(Sent().empty());
  // Another seat's discard that completes the hand: action 4, and the rest of the body is not read.
  Table().Claimed = 0;
  Route(195, IdByte(kEast, 6) + IdByte(kNorth, 3));
  EXPECT_EQ(Sent(), std::vector<std::string>{"98B80904"});
  EXPECT_EQ(Table().DiscardCount, 1);
}

TEST_F(ChessMahjongTest, TheResultFormShowsThePatternsAndTheTotalAndItsCountdownLeaves) {
  Route(196, Id(kEast) + std::string("\x01\x02\x03\x04\x05", 5));
  EXPECT_EQ(Table().State, 4);
  Route(192, ChessMjWin(static_cast<std::int32_t>(kOwnId), kEast, 0x61, 3));
  TOrb_ScoreForm& form = *ChessMjScoreForm();
  EXPECT_EQ(std::tuple(int(form.Visible), int(form.ResultKind)), std::tuple(1, 2));
  std::vector<std::tuple<std::string, std::int32_t, std::int32_t>> patterns;
  for (const TOrb_StrList& p : form.Patterns)
    if (!p.Text.empty()) patterns.emplace_back(platform::GbkToUtf8(p.Text), p.X, p.Y);
  EXPECT_EQ(patterns, (std::vector<std::tuple<std::string, std::int32_t, std::int32_t>>{
                          {"将帅同国 2台", 10, 89}, {"天    胡 2台", 10, 115}, {"自    摸 1台", 10, 141}}));
  EXPECT_EQ(platform::GbkToUtf8(form.TotalText), "总计:3台 25两");
  ASSERT_EQ(form.Lines.size(), 2u);
  EXPECT_EQ(std::tuple(form.Lines[0].Text, form.Lines[1].Text), std::tuple(Bytes("Me"), Bytes("East")));
  // The host's ticks: the countdown's end leaves the table from inside one of them.
  for (int s = 0; s < 15; ++s) {
    FrameClock += 1001;
    Scene().MiniGameTick();
  }
  EXPECT_EQ(Sent(), (std::vector<std::string>{"98BA0901", "98160500", "240501"}));
  EXPECT_EQ(RunningMiniGame(), nullptr);
}

TEST_F(ChessMahjongTest, PlayingAgainWaitsAndADrawnGameShowsItsForm) {
  Route(193, IdByte(kNorth, 3));
  EXPECT_EQ(ChessMjScoreForm()->ResultKind, 3);
  ChessMjScoreForm()->SendPlayAgain();
  EXPECT_EQ(Sent(), std::vector<std::string>{"98BA0902"});
  EXPECT_EQ(std::tuple(int(Table().State), int(ChessMjScoreForm()->Visible)), std::tuple(5, 0));
  // The server closing the table ends the game with the table leave.
  Route(193, IdByte(kNorth, 4));
  EXPECT_EQ(Sent(), (std::vector<std::string>{"240501", "98160500"})) << "the game's end, then the table leave";
  EXPECT_EQ(RunningMiniGame(), nullptr);
}

TEST_F(ChessMahjongTest, TheOwnEmoteIsShownWhenSentAndNotAgainOnItsEcho) {
  Table().SendEmote(3);
  EXPECT_EQ(Sent(), std::vector<std::string>{"98BB0903"});
  TOrb_Ani& own = *OrbFeeling()->SeatAnis[0][2];
  EXPECT_EQ(own.Playing, 1);
  const std::uint32_t started = own.StartTick;
  FrameClock += 500;
  Route(197, IdByte(kOwnId, 3) + IdByte(kEast, 4));
  EXPECT_EQ(own.StartTick, started);
  EXPECT_EQ(OrbFeeling()->SeatAnis[1][3]->Playing, 0) << "the own record ends the body";
  Route(197, IdByte(kEast, 4));
  EXPECT_EQ(OrbFeeling()->SeatAnis[1][3]->Playing, 1);
}

TEST_F(ChessMahjongTest, BrokenBodiesAreDroppedOrCutAndBadPiecesNotStored) {
  // A negative id drops the whole message; a cut record keeps the records before it.
  EXPECT_THROW(Route(189, IdByte(kEast, 0).substr(0, 4) + fixture::Le32(100) + fixture::Le32(0xFFFFFFFF) +
                              fixture::Le32(5)),
               RangeError);
  EXPECT_EQ(Table().Seats[2].Chips, "");
  EXPECT_THROW(Route(189, Id(kEast) + fixture::Le32(100) + Id(kNorth)), RangeError);
  EXPECT_EQ(Table().Seats[2].Chips, "100");
  // Deal bytes past the fifth are ignored; pieces outside 1..14 are not stored.
  Route(190, std::string("\x03\x0F\x01\x02\x04\x09", 6));
  EXPECT_EQ(OwnHand(), (std::vector<std::uint8_t>{0, 1, 2, 3}));
  EXPECT_EQ(Table().Seats[1].Fifth.Piece, 4);
  EXPECT_THROW(Route(194, "\x00"), RangeError);
  // The discards stop at 16: the newest overwrites the last.
  for (int i = 0; i < 18; ++i) Route(195, IdByte(kEast, static_cast<std::uint8_t>(i % 14 + 1)));
  EXPECT_EQ(std::tuple(int(Table().DiscardCount), Table().Discards[16]), std::tuple(16, 4));
  Route(195, IdByte(kEast, 40));
  EXPECT_EQ(Table().Discards[16], 0);
  Table().Draw();  // nothing indexed out of the pictures
}

TEST_F(ChessMahjongTest, LiftedPiecesAndHintsKeepTheirPlaces) {
  const PixelRect slot = Table().Seats[1].Hand[1].Rect;
  EXPECT_EQ(slot, (PixelRect{265 + 83 + 80 + 45, 386, 265 + 83 + 125 + 45, 433}));
  EXPECT_EQ(Table().Seats[1].Fifth.Rect.left, 265 + 83 + 80 + 180 + 18);
  Table().MouseMove(0, slot.left + 1, slot.top + 1);
  EXPECT_EQ(std::tuple(int(Table().LiftedSlot), Table().Seats[1].Hand[1].Rect.top), std::tuple(2, slot.top - 10));
  Table().MouseMove(0, slot.left + 1, slot.top - 5);
  EXPECT_EQ(Table().LiftedSlot, 2) << "the lifted piece's area reaches higher";
  Table().MouseMove(0, 10, 10);
  EXPECT_EQ(std::tuple(int(Table().Lifted), Table().Seats[1].Hand[1].Rect.top), std::tuple(0, slot.top));
  // The right seat's name hint ends at the screen's edge.
  const PixelRect head = Table().Seats[2].HeadRect;
  EXPECT_EQ(TableHintBox(head.left, head.top, 16), (PixelRect{668, head.top, 800, head.top + 19}));
  EXPECT_EQ(TableHintBox(head.left, head.top, 4).left, head.left);
  EXPECT_EQ(ChipsHintText(0, "5"), "");
}

}  // namespace
}  // namespace xv::test
