// The four-seat card game: the kinds of 1, 2 and 5 cards and how they compare, the selections
// the play button refuses with a note, leading after everyone passed and the time-out, the
// answers to every play notice, the deal and its animation, the result window, the mouse, emotes
// and the bodies it drops.
#include "features/board_games/orb_poker.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "core/errors.h"
#include "tests/features/board_games/four_seat_fixture.h"

namespace xv::test {
namespace {

using fixture::CardPlayNotice;
using fixture::CardRoundResult;
using fixture::CardSeating;
using fixture::IdByte;

// Card codes by rank (1 ace .. 13 king) and suit letter.
constexpr std::uint8_t C(int rank, char suit) {
  const int s = suit == 'c' ? 0 : suit == 'd' ? 1 : suit == 'h' ? 2 : 3;
  return static_cast<std::uint8_t>(13 * s + rank);
}

TEST(CardRulesTest, CardsAreClassifiedByCountRanksAndSuits) {
  struct Case {
    std::vector<std::uint8_t> cards;
    std::optional<std::pair<int, int>> kindAndMain;
  };
  const Case cases[] = {
      {{C(9, 'h')}, {{1, C(9, 'h')}}},
      {{C(5, 's'), C(5, 'd')}, {{2, C(5, 's')}}},
      {{C(5, 's'), C(6, 'd')}, std::nullopt},
      {{C(3, 'c'), C(4, 'c'), C(5, 'c')}, std::nullopt},
      {{C(3, 'c'), C(3, 'd'), C(3, 'h'), C(3, 's')}, std::nullopt},
      {{C(3, 'c'), C(4, 'c'), C(5, 'c'), C(6, 'c'), C(7, 'c'), C(8, 'c')}, std::nullopt},
      {{C(1, 'd'), C(10, 'c'), C(11, 'h'), C(12, 'c'), C(13, 's')}, {{3, C(1, 'd')}}},   // 10..A: the ace
      {{C(6, 'd'), C(2, 'c'), C(3, 'h'), C(4, 'c'), C(5, 's')}, {{3, C(2, 'c')}}},     // 2..6: the two
      {{C(1, 'd'), C(2, 'c'), C(3, 'h'), C(4, 'c'), C(5, 's')}, {{3, C(5, 's')}}},     // A..5: the five
      {{C(11, 'd'), C(12, 'c'), C(13, 'h'), C(1, 'c'), C(2, 's')}, std::nullopt},      // J..2
      {{C(4, 'h'), C(5, 'h'), C(6, 'h'), C(7, 'h'), C(8, 'h')}, {{6, C(8, 'h')}}},
      // Full houses and fours: the last of the three or four after the sort on rank alone.
      {{C(9, 'c'), C(9, 'd'), C(9, 'h'), C(4, 's'), C(4, 'c')}, {{4, C(9, 'd')}}},
      {{C(4, 'c'), C(4, 'd'), C(9, 'h'), C(9, 's'), C(9, 'c')}, {{4, C(9, 'c')}}},
      {{C(7, 'c'), C(7, 'd'), C(7, 'h'), C(7, 's'), C(2, 'c')}, {{5, C(7, 'c')}}},
      {{C(3, 'c'), C(12, 'd'), C(12, 'h'), C(12, 's'), C(12, 'c')}, {{5, C(12, 'c')}}},
      {{C(4, 'c'), C(4, 'd'), C(9, 'h'), C(9, 's'), C(8, 'c')}, std::nullopt},          // two pairs
      {{C(4, 'c'), 0}, std::nullopt},
  };
  for (const Case& k : cases) {
    const std::optional<CardPlay> play = ClassifyCards(k.cards);
    std::optional<std::pair<int, int>> got;
    if (play) got = std::make_pair(int(play->kind), int(play->main));
    EXPECT_EQ(got, k.kindAndMain) << "first card " << int(k.cards[0]) << ", " << k.cards.size() << " cards";
  }
  EXPECT_EQ(std::tuple(CardValue(C(3, 'c')), CardValue(C(13, 'd')), CardValue(C(1, 's')), CardValue(C(2, 'h'))),
            std::tuple(1, 11, 12, 13));
}

TEST(CardRulesTest, PlaysBeatTheLastPlayByKindValueAndSuit) {
  const CardPlay spadeNines{2, C(9, 's')}, diamondNines{2, C(9, 'd')};
  const std::uint8_t nine = static_cast<std::uint8_t>(CardValue(C(9, 'c')));
  struct Case {
    CardPlay play;
    std::uint8_t kind, rank, suit;
    bool beats;
  };
  const Case cases[] = {
      {spadeNines, 2, nine, 3, true},
      {diamondNines, 2, nine, 3, false},
      {{2, C(10, 'c')}, 2, nine, 4, true},
      {{4, C(13, 'c')}, 2, nine, 3, false},      // a full house against a pair
      {{5, C(3, 'c')}, 2, nine, 3, true},        // four of a kind beats everything ...
      {{5, C(3, 'c')}, 4, 11, 3, true},
      {{5, C(3, 'c')}, 6, 1, 1, false},          // ... but a straight flush
      {{5, C(3, 'c')}, 5, 2, 1, false},
      {{6, C(8, 'c')}, 6, 5, 4, true},
      {{6, C(3, 'c')}, 5, 13, 4, true},
      {{6, C(5, 'c')}, 6, 3, 4, false},          // equal value, lower suit
      {{4, C(5, 'c')}, 4, 3, 4, true},           // full houses by value only
      {{1, C(3, 'd')}, 0, 13, 4, true},          // a free lead whatever came before
      {{3, C(6, 'd')}, 1, 0, 0, false},
  };
  for (const Case& k : cases)
    EXPECT_EQ(PlayBeats(k.play, k.kind, k.rank, k.suit), k.beats)
        << int(k.play.kind) << "/" << int(k.play.main) << " against " << int(k.kind) << "/" << int(k.rank) << "/"
        << int(k.suit);
}

class CardGameTest : public FourSeatTest {
 protected:
  void SetUp() override {
    FourSeatTest::SetUp();
    Scene().StartMiniGame(kCardGameNumber);
    Route(199, CardSeating(ServerOrder(), 25, 2, 100, 6));
    Sent();
  }
  TOrb_Poker& Game() { return *RunningCardGame(); }
  void Deal(std::uint8_t turned, const std::vector<std::uint8_t>& cards) {
    std::string body(1, char(turned));
    for (const std::uint8_t c : cards) body += char(c);
    Route(202, body);
  }
  std::vector<std::uint8_t> OwnCards() {
    std::vector<std::uint8_t> out;
    for (int j = 1; j <= Game().Seats[1].HandCount; ++j) out.push_back(Game().Seats[1].Cards[j].Card);
    return out;
  }
  void Select(std::uint8_t card) {
    for (auto& slot : Game().Seats[1].Cards)
      if (slot.Card == card) slot.Selected = 1;
  }
  int SelectedCount() {
    int n = 0;
    for (const auto& slot : Game().Seats[1].Cards) n += slot.Selected;
    return n;
  }
  // A hand of the 3 of clubs, two fives and ten more, play begun and the turn the own.
  void Playing() {
    Deal(20, {C(5, 'd'), C(3, 'c'), C(5, 's'), C(13, 'h'), C(1, 'c'), C(2, 'd'), C(7, 'c'), C(8, 'd'), C(9, 'h'),
              C(10, 's'), C(11, 'c'), C(12, 'd'), C(4, 'h')});
    Route(200, "\x02");
    Route(203, Id(kOwnId));
    Sent();
  }
  static std::string Hex(std::initializer_list<int> bytes) {
    std::string s;
    for (const int b : bytes) s += char(b);
    return HexOf(s);
  }
};

TEST_F(CardGameTest, TheDealIsSortedAndItsAnimationEndsWithOneReport) {
  EXPECT_EQ(std::tuple(Game().Seats[1].PlayerId, Game().Seats[2].PlayerId, Game().Seats[3].Name, Game().Seats[3].Portrait),
            std::tuple(static_cast<std::int32_t>(kOwnId), kEast, Bytes("North"), 7));
  EXPECT_EQ(std::tuple(Game().TurnSeconds, int(Game().ChipKind), Game().LeaveUnit, int(Game().T())),
            std::tuple(25, 2, 100, 6));
  Route(200, "\x01");
  EXPECT_EQ(Game().State, 1);
  Playing();
  EXPECT_EQ(OwnCards(), (std::vector<std::uint8_t>{C(1, 'c'), C(2, 'd'), C(3, 'c'), C(4, 'h'), C(5, 'd'), C(5, 's'),
                                                   C(7, 'c'), C(8, 'd'), C(9, 'h'), C(10, 's'), C(11, 'c'), C(12, 'd'),
                                                   C(13, 'h')}));
  // Turned card 20 (rank 7): (6 mod 4 + 1 - 1) mod 4 + 1 = 3.
  EXPECT_EQ(Game().DealStartSeat, 3);
  std::vector<int> seats;
  for (int i = 1; i <= 9; ++i) seats.push_back(Game().DealSeat(i));
  EXPECT_EQ(seats, (std::vector<int>{3, 4, 1, 2, 3, 4, 1, 2, 3}));
  Deal(20, std::vector<std::uint8_t>(13, 1));
  Game().State = 5;
  Game().EventTick = FrameClock;
  FrameClock += 3000;
  Game().Tick();
  EXPECT_EQ(Game().State, 5);
  FrameClock += 1;
  Game().Tick();
  EXPECT_EQ(Game().State, 2);
  for (int i = 0; i < 60; ++i) Game().Tick();
  EXPECT_EQ(Sent(), std::vector<std::string>{"98BD0602"}) << "a card a tick, one report at the end";
  EXPECT_THROW(Deal(20, std::vector<std::uint8_t>(14, 2)), RangeError) << "more than 13 cards";
}

TEST_F(CardGameTest, ThePlayButtonRefusesBadSelectionsWithANote) {
  Playing();
  Select(C(5, 'd'));
  Select(C(5, 's'));
  Game().PlaySelected();
  EXPECT_EQ(notes, std::vector<std::string>{"要先出梅花3"});
  EXPECT_EQ(SelectedCount(), 0);
  for (const std::uint8_t c : {C(3, 'c'), C(5, 'd'), C(5, 's'), C(7, 'c')}) Select(c);
  Game().PlaySelected();
  EXPECT_EQ(notes.back(), "错误牌组");
  for (const std::uint8_t c : {C(3, 'c'), C(5, 'd'), C(5, 's'), C(7, 'c'), C(8, 'd'), C(9, 'h'), C(10, 's')}) Select(c);
  Game().PlaySelected();
  EXPECT_EQ(notes.size(), 3u);
  EXPECT_EQ(SelectedCount(), 0);
  EXPECT_TRUE(Sent().empty());
  // A pair the rules refuse keeps its selection silently; the 3 of clubs goes out.
  Select(C(3, 'c'));
  Select(C(4, 'h'));
  Game().PlaySelected();
  EXPECT_EQ(std::tuple(SelectedCount(), notes.size()), std::tuple(2, 3u));
  Game().ClearSelection();
  Select(C(3, 'c'));
  Game().PlaySelected();
  EXPECT_EQ(Sent(), std::vector<std::string>{"98BE06010103"});
}

TEST_F(CardGameTest, EveryPlayNoticeIsAnsweredAndTheOwnLastCardSaysSo) {
  Playing();
  Route(205, CardPlayNotice(kOwnId, 1, 0, 1, 1, std::string(1, char(C(3, 'c')))));
  EXPECT_EQ(OwnCards().size(), 12u);
  EXPECT_EQ(OwnCards()[2], C(4, 'h')) << "the later cards moved down";
  EXPECT_EQ(Game().Seats[1].Cards[13].Card, 0);
  Route(205, CardPlayNotice(kEast, 7, 0, 0, 0, ""));
  Route(205, CardPlayNotice(kNorth, 2, 0, 5, 4, std::string{char(C(7, 'c')), char(C(7, 's'))}));
  EXPECT_EQ(std::tuple(int(Game().LastKind), int(Game().LastRank), int(Game().LastSuit), Game().LastPlayerId),
            std::tuple(2, 5, 4, kNorth));
  EXPECT_EQ(std::tuple(int(Game().Seats[3].HandCount), int(Game().Seats[3].LastPlayCount)), std::tuple(11, 2));
  EXPECT_EQ(Sent(), (std::vector<std::string>{"98BE0604", "98BE0604", "98BE0604"}));
  Game().Seats[1].HandCount = 1;
  Game().Seats[1].Cards[1].Card = C(1, 'c');
  Route(205, CardPlayNotice(kOwnId, 1, 0, 12, 1, std::string(1, char(C(1, 'c')))));
  EXPECT_EQ(Sent(), std::vector<std::string>{"98BE0605"});
  // A pass notice from an unseated id does nothing.
  Route(205, CardPlayNotice(999, 7, 0, 0, 0, ""));
  EXPECT_TRUE(Sent().empty());
}

TEST_F(CardGameTest, AfterEveryonePassedTheOwnSeatLeadsAndATimeOutPlaysTheLowestSingle) {
  Playing();
  Route(205, CardPlayNotice(kOwnId, 1, 0, 1, 1, std::string(1, char(C(3, 'c')))));
  Route(205, CardPlayNotice(kEast, 2, 0, 8, 3, std::string{char(C(10, 'c')), char(C(10, 'h'))}));
  Sent();
  // The east seat leads a pair: a time-out passes.
  Route(203, Id(kOwnId));
  EXPECT_EQ(Game().Countdown->Value, 25);
  Game().AutoPlay();
  EXPECT_EQ(Sent(), std::vector<std::string>{"98BE0602"});
  // Everyone passed since the own play: a free lead, any kind; a time-out plays the lowest single.
  Route(205, CardPlayNotice(kOwnId, 1, 0, 12, 1, std::string(1, char(C(1, 'c')))));
  Sent();
  Route(203, Id(kOwnId));
  EXPECT_EQ(Game().LastKind, 0);
  Game().MyTurn = 1;
  Game().AutoPlay();
  EXPECT_EQ(Sent(), std::vector<std::string>{Hex({0x98, 0xBE, 6, 1, 1, C(4, 'h')})});
}

TEST_F(CardGameTest, TheResultWindowShowsTheRoundAndItsCountdownLeaves) {
  Playing();
  Route(204, CardRoundResult(kEast, 300, {{{static_cast<std::int32_t>(kOwnId), 4, 5, 100},
                                           {kNorth, 13, 1, 150},
                                           {kWest, 2, 0, 50}}}));
  EXPECT_EQ(std::tuple(int(Game().State), Game().DealStartSeat, int(Game().MyTurn)), std::tuple(4, 2, 0));
  TOrb_PScoreForm& form = *PokerScoreForm();
  ASSERT_EQ(form.Lines.size(), 8u);
  std::vector<std::string> rows;
  for (const TOrb_StrList& line : form.Lines) rows.push_back(platform::GbkToUtf8(line.Text));
  EXPECT_EQ(rows, (std::vector<std::string>{"East", "获胜", "Me", "剩余4张", "North", "剩余13张", "WestWindWestWind",
                                             "剩余2张"}));
  EXPECT_EQ(std::tuple(form.Values[0].Text, form.Values[3].Text), std::tuple(Bytes("        +300"), Bytes("         -50")));
  EXPECT_EQ(std::tuple(form.DoubleCounts[1], form.DoubleCounts[2], form.DoubleCounts[3]), std::tuple(2, 0, 0));
  EXPECT_EQ(std::tuple(DoublingMarks(3), DoublingMarks(8), DoublingMarks(255)), std::tuple(1, 3, 7));
  // The host's ticks: the countdown's end leaves the table from inside one of them.
  for (int s = 0; s < 15; ++s) {
    FrameClock += 1001;
    Scene().MiniGameTick();
  }
  EXPECT_EQ(Sent(), (std::vector<std::string>{"98BF0601", "98160500", "240501"}));
  EXPECT_EQ(RunningMiniGame(), nullptr);
}

TEST_F(CardGameTest, ClicksToggleCardsWhoseAreasStayAndTheLastIsWider) {
  Playing();
  const PixelRect first = Game().Seats[1].Cards[1].Rect, last = Game().Seats[1].Cards[13].Rect;
  EXPECT_EQ(first, (PixelRect{265 + 158, 350, 265 + 174, 440}));
  const auto press = [this](std::int32_t x, std::int32_t y) {
    Frame(x, y);
    Press();
  };
  press(first.left + 2, first.top + 5);
  EXPECT_EQ(Game().Seats[1].Cards[1].Selected, 1);
  press(first.left + 2, first.top + 5);
  EXPECT_EQ(Game().Seats[1].Cards[1].Selected, 0) << "the old place unselects";
  press(last.right + 45, last.top + 5);
  EXPECT_EQ(Game().Seats[1].Cards[13].Selected, 1);
  press(last.right + 55, last.top + 5);
  EXPECT_EQ(Game().Seats[1].Cards[13].Selected, 1);
}

TEST_F(CardGameTest, EmotesAndBrokenBodies) {
  Game().SendEmote(2);
  EXPECT_EQ(Sent(), std::vector<std::string>{"98C00602"});
  Route(206, IdByte(kOwnId, 2) + IdByte(kEast, 1));
  EXPECT_EQ(OrbFeeling()->SeatAnis[1][0]->Playing, 0) << "the own pair first ends the body";
  Route(206, IdByte(kEast, 1));
  EXPECT_EQ(OrbFeeling()->SeatAnis[1][0]->Playing, 1);
  // Negative ids or amounts drop the message; seating without the own id is ignored.
  EXPECT_THROW(Route(201, Id(kEast) + fixture::Le32(0x80000000)), RangeError);
  EXPECT_EQ(Game().Seats[2].ChipsText, "");
  EXPECT_THROW(Route(204, CardRoundResult(kEast, -5, {})), RangeError);
  EXPECT_EQ(Game().State, 0);
  Route(199, CardSeating({kEast, kNorth, kWest, 500}, 9, 1, 1, 1));
  EXPECT_EQ(Game().T(), 6);
  // Cards outside 1..52 are not stored; the debug lines and the pictures index nothing outside.
  Route(200, "\x02");
  Route(205, CardPlayNotice(kNorth, 9, 1, 200, 9, std::string("\x00\x35\x07\x08\x09\x0A\x0B", 7)));
  EXPECT_EQ(Game().Seats[3].LastPlay, (std::array<std::uint8_t, 6>{0, 0, 0, 7, 8, 9}));
  DebugFlag = 1;
  Frame(10, 10);
  DebugFlag = 0;
  // An unseated winner keeps the next deal's start seat.
  Route(204, CardRoundResult(999, 5, {}));
  EXPECT_EQ(Game().DealStartSeat, 1);
}

}  // namespace
}  // namespace xv::test
