// Message 169's tournament answers (3..9), its routing, and the flag sets, kind counters and
// server clock of sub-code 151.
#include <cstring>
#include <optional>

#include "client/qe_frame.h"
#include "client/stage_services.h"
#include "core/errors.h"
#include "family_test_support.h"
#include "messages/event_message.h"
#include "messages/event_ports.h"
#include "messages/family_common.h"
#include "messages/family_wiring.h"
#include "messages/flag_sets.h"
#include "ui/game_clock.h"
#include "world/characters/role/qe_role.h"

namespace xv::test {
namespace {

using fixture::BodyWriter;

// The ports replaced in SetUp write what they are given into lists and calls, so a test sends a
// message and then reads back which window was asked for and with what text. The base SetUp has to
// run first, because it resets the ports and would wipe these recorders.
class EventFlagsTest : public EventFamilyTest {
 protected:
  void SetUp() override {
    EventFamilyTest::SetUp();
    EventPorts& p = EventPortSet();
    p.openChoiceList = [this](int flag, std::uint8_t kind, std::string_view rest) {
      lists.push_back({flag, kind, Bytes(rest)});
    };
    p.showWugonRace = [this](RaceView view, std::string_view rest) {
      // A missing window is played by returning false before anything is recorded, so calls holds
      // only views that a window took.
      if (!wugonOpen) return false;
      calls.push_back("wugon " + std::to_string(static_cast<int>(view)) + " " + Bytes(rest));
      return true;
    };
    p.factionRaceContest = [this] { return factionContest; };
    p.showFactionRace = [this](RaceView view, std::string_view rest) {
      calls.push_back("faction " + std::to_string(static_cast<int>(view)) + " " + Bytes(rest));
    };
    p.showWugonHistory = [this](std::uint16_t held, std::uint16_t asked, std::string_view names) {
      calls.push_back("wugon history " + std::to_string(held) + "/" + std::to_string(asked) + " " + Bytes(names));
    };
    p.showFactionHistory = [this](std::uint16_t contest, std::uint16_t held, std::uint16_t asked, std::string_view) {
      calls.push_back("faction history " + std::to_string(contest) + " " + std::to_string(held) + "/" +
                      std::to_string(asked));
    };
    p.showPrizeChoice = [this](std::uint8_t place, const std::vector<std::uint16_t>& ids) {
      std::string text = "prize " + std::to_string(place) + ":";
      for (std::uint16_t id : ids) text += " " + std::to_string(id);
      calls.push_back(text);
    };
  }
  // Message 169 with this sub-code and body.
  void Event(std::uint8_t subCode, const Bytes& body = {}) { HandleEventMessage(Bytes(1, static_cast<char>(subCode)) + body); }
  void Flags(std::uint8_t s, const Bytes& rest = {}) {
    Event(kEventFlagSubCode, Bytes(1, static_cast<char>(s)) + rest);
  }
  // The handling of a message that a field cut short ends.
  template <typename F>
  void Malformed(F&& f) {
    EXPECT_ANY_THROW(f());
  }

  struct ListCall {
    int flag;
    std::uint8_t kind;
    Bytes rest;
  };
  std::vector<ListCall> lists;
  std::vector<std::string> calls;
  bool wugonOpen = true;
  // The contest number the faction race window reports, empty when there is no window. Sub-code 8
  // shows a view only if the message names this contest.
  std::optional<std::uint16_t> factionContest;
};

TEST_F(EventFlagsTest, FlagNumberingAndLimitsOfTheThreeSets) {
  Tqe_StageCtrl& c = Ctrl();
  // Flag n lives in byte (n - 1) / 8 at bit n % 8, so a multiple of 8 sits in bit 0 of the byte
  // that also holds the seven flags before it. Flag 8 gives byte 0, bit 0; flag 9 gives byte 1,
  // bit 1; flag 40 gives byte 4, bit 0.
  SetTinyFlag(c, 8, 1);
  EXPECT_EQ(c.Families.Flags.Tiny[0], 0x01);
  EXPECT_TRUE(TestTinyFlag(c, 8));
  EXPECT_FALSE(TestTinyFlag(c, 16));
  SetTinyFlag(c, 1, 1);
  SetTinyFlag(c, 9, 1);
  EXPECT_EQ(c.Families.Flags.Tiny[0], 0x03);
  EXPECT_EQ(c.Families.Flags.Tiny[1], 0x02);
  SetTinyFlag(c, 1, 0);
  EXPECT_EQ(c.Families.Flags.Tiny[0], 0x01);
  SetTinyFlag(c, 40, 1);
  EXPECT_EQ(c.Families.Flags.Tiny[4], 0x01);
  // The set ends at 40. A number past the end is dropped when set and reads as false, without an
  // error; the larger sets behave the same at 6401 and 401.
  SetTinyFlag(c, 41, 1);
  EXPECT_FALSE(TestTinyFlag(c, 41));

  SetFlag(c, 6401, 1);
  EXPECT_FALSE(TestFlag(c, 6401));
  SetFlag(c, 6400, 1);
  EXPECT_EQ(c.Families.Flags.Card[799], 0x01);
  EXPECT_TRUE(TestFlag(c, 6400));
  c.Families.Flags.Reward[49] = 0x01;
  EXPECT_TRUE(TestSmallFlag(c, 400));
  EXPECT_FALSE(TestSmallFlag(c, 401));
  SetSmallFlag(c, 401, 1);
  // Zero is not handled like a number past the end: it throws, on a read as on a write.
  EXPECT_THROW(TestFlag(c, 0), RangeError);
  EXPECT_THROW(SetSmallFlag(c, 0, 1), RangeError);

  // With true the mask is the one bit, with false all the others: bit 3 gives 0x08 and 0xF7. A bit
  // outside 0..7 gives 0 in both cases.
  for (int bit = 0; bit < 8; ++bit) {
    EXPECT_EQ(FlagBitMask(true, bit), 1 << bit);
    EXPECT_EQ(FlagBitMask(false, bit), static_cast<std::uint8_t>(~(1 << bit)));
  }
  EXPECT_EQ(FlagBitMask(true, 8), 0);
  EXPECT_EQ(FlagBitMask(false, -1), 0);
}

TEST_F(EventFlagsTest, WholeSetsAndSingleFlagsFromTheServer) {
  Tqe_StageCtrl& c = Ctrl();
  Flags(46, Bytes(5, '\xFF'));
  EXPECT_EQ(lists.back().kind, 46);
  EXPECT_TRUE(lists.back().rest.empty());
  Flags(51);
  // From a full set, 51 clears flags 1..7, 9..32 and 40 and spares 8 and 33..39. Flag 8 is bit 0
  // of the first byte, hence 0x01; 33..39 are bits 1..7 of the last byte, hence 0xFE.
  EXPECT_EQ(Bytes(c.Families.Flags.Tiny.begin(), c.Families.Flags.Tiny.end()), Bytes("\x01\x00\x00\x00\xFE", 5));
  EXPECT_TRUE(TestTinyFlag(c, 8));
  EXPECT_TRUE(TestTinyFlag(c, 33));
  EXPECT_FALSE(TestTinyFlag(c, 40));

  // 47 carries a flag number and a value; the 5 shows that a value other than 1 sets the flag too.
  Flags(47, BodyWriter().U16(10).U8(5).Body());
  EXPECT_TRUE(TestTinyFlag(c, 10));
  Bytes cards(800, '\0');
  cards[1] = 0x04;  // flag 10: byte 1, bit 2
  // The set takes exactly its 800 bytes, and what follows them goes on to the choice list.
  Flags(52, cards + "tail");
  EXPECT_TRUE(TestFlag(c, 10));
  EXPECT_EQ(lists.back().rest, "tail");
  Flags(53, BodyWriter().U16(6400).Body());
  EXPECT_TRUE(TestFlag(c, 6400));
  Flags(54, Bytes(50, '\0'));
  Flags(55, BodyWriter().U16(3).Body());
  EXPECT_TRUE(TestSmallFlag(c, 3));
  Flags(57, "1234567");
  EXPECT_EQ(c.Families.Flags.Block[6], '7');

  // A block cut short raises the command-bytes error and shows no list.
  const std::size_t shown = lists.size();
  try {
    Flags(54, Bytes(49, '\0'));
    ADD_FAILURE() << "a short reward set was taken";
  } catch (const GameError& e) {
    // The first number is the size needed, the second the size the body had left.
    EXPECT_STREQ(e.what(), "command string size too small: 50 49");
  }
  EXPECT_EQ(lists.size(), shown);
  // Flag 0 ends the message.
  Malformed([&] { Flags(53, BodyWriter().U16(0).Body()); });
  EXPECT_EQ(lists.size(), shown);
}

TEST_F(EventFlagsTest, KindCountersFeedTheDailyGift) {
  ConnectFamilyPorts();
  Tqe_StageCtrl& c = Ctrl();
  // A kind that no counter holds is not an error: the search answers with a counter whose Kind is
  // 0.
  EXPECT_EQ(FindKindCounter(c, 5).Kind, 0);
  EXPECT_FALSE(Services().dailyGiftDue());
  // Five records of kind and count fill the counters in order. Kind 5 comes twice, with 0 in the
  // second counter and 9 in the third, so the checks below can tell which of them a search finds.
  Flags(48, BodyWriter().U8(3).U16(7).U8(5).U16(0).U8(5).U16(9).U8(0).U16(0).U8(0).U16(0).Body());
  EXPECT_EQ(FindKindCounter(c, 3).Count, 7);
  // The lower-numbered of two counters of one kind answers.
  EXPECT_EQ(FindKindCounter(c, 5).Count, 0);
  EXPECT_FALSE(Services().dailyGiftDue());
  // 49 rewrites a single counter, numbered from 1: k = 2 hits the first kind 5 and turns its 0
  // into 300. That count makes the gift due, which kind 3's count of 7 did not.
  Flags(49, BodyWriter().U8(2).U8(5).U16(300).Body());
  EXPECT_EQ(FindKindCounter(c, 5).Count, 300);
  EXPECT_TRUE(Services().dailyGiftDue());
  EXPECT_FALSE(Services().dailyGiftSuppressed());
  SetTinyFlag(c, 10, 1);
  EXPECT_TRUE(Services().dailyGiftSuppressed());

  // k outside 1..5 changes nothing and shows no list.
  const std::size_t shown = lists.size();
  Flags(49, BodyWriter().U8(6).U8(9).U16(1).Body());
  EXPECT_EQ(lists.size(), shown);
  EXPECT_EQ(FindKindCounter(c, 9).Kind, 0);
}

TEST_F(EventFlagsTest, TrueMartialValuesNoticesAndChoiceLists) {
  Tqe_Role& role = *Role();
  // The place counts from 1, so 3 writes TrueMartial[2]. This place is stored without a list,
  // while place 7 below also opens one with the bytes left behind the value.
  Flags(45, BodyWriter().U8(3).U16(3).Body());
  EXPECT_EQ(role.Events.TrueMartial[2], 3);
  EXPECT_TRUE(lists.empty());
  Flags(45, BodyWriter().U8(7).U16(7).Raw("xy").Body());
  EXPECT_EQ(role.Events.TrueMartial[6], 7);
  ASSERT_EQ(lists.size(), 1u);
  EXPECT_EQ(lists[0].kind, 45);
  EXPECT_EQ(lists[0].rest, "xy");
  Flags(45, BodyWriter().U8(9).U16(1).Body());
  EXPECT_EQ(lists.size(), 2u);

  struct Case {
    std::uint8_t s, result;
    const char* note;
  };
  // The result that brings a notice differs: 1 for 50, but 0 for 56 and 59. The list is shown
  // whatever the result.
  for (const Case& k : {Case{50, 1, "你已经拿过了!!"}, Case{50, 0, nullptr}, Case{56, 0, "领取成功"},
                        Case{56, 1, nullptr}, Case{59, 0, "使用成功"}, Case{59, 2, nullptr}}) {
    services.Notes.clear();
    Flags(k.s, Bytes(1, static_cast<char>(k.result)));
    if (k.note != nullptr) {
      EXPECT_EQ(Notes(), std::vector<std::string>{k.note}) << int(k.s);
    } else {
      EXPECT_TRUE(Notes().empty()) << int(k.s);
    }
    EXPECT_EQ(lists.back().kind, k.s);
  }

  // An empty 151 and an unknown second sub-code hand the whole body on.
  Event(kEventFlagSubCode);
  EXPECT_EQ(lists.back().kind, 0);
  EXPECT_TRUE(lists.back().rest.empty());
  Flags(70, "ab");
  EXPECT_EQ(lists.back().kind, 70);
  // 70 is the letter F in ASCII, so the unknown sub-code's own byte stays at the front of the
  // rest.
  EXPECT_EQ(lists.back().rest, "Fab");
  EXPECT_EQ(lists.back().flag, 0);
}

TEST_F(EventFlagsTest, ServerClockTakesTheFrameTick) {
  FrameClock = 123456;
  const double when = 46000.5;
  Bytes raw(8, '\0');
  std::memcpy(raw.data(), &when, 8);
  Flags(60, raw);
  // 46000.5 has an exact binary form and its eight bytes travel unchanged, so an exact comparison
  // holds.
  EXPECT_EQ(ServerClock.dateTime, when);
  EXPECT_EQ(ServerClock.tick, 123456u);
  // The clock is global and outlives the test, so it is put back for the tests that follow.
  ServerClock = {};
}

TEST_F(EventFlagsTest, TournamentAnswers) {
  struct Case {
    std::uint8_t sub;
    Bytes body;
    const char* note;  // nullptr: none
    const char* call;  // nullptr: none
  };
  const Bytes names = BodyWriter().Text8("甲").Body();
  // Bodies that start with a zero byte state their length, since a plain literal would end there.
  // In 6 the contests held come before the one asked for: 2 and 3 give a notice, 3 and 3 open the
  // history. In 7 the place comes first and then a result, where 9 and 10 refuse the choice.
  const std::vector<Case> cases = {
      {3, Bytes("\x00\x02", 2), "报名成功", nullptr},
      {3, Bytes("\x00\x00", 2), "您的实战不满足要求, 报名失败", nullptr},
      {3, Bytes("\x00\x05", 2), nullptr, nullptr},
      {4, Bytes("\x00\x02", 2), "取消报名成功", nullptr},
      {4, Bytes("\x00\x00", 2), nullptr, nullptr},
      {5, Bytes("\x00\x00", 2), "目前未办比赛或报名结束", nullptr},
      {5, Bytes("\x00\x03", 2) + "n", nullptr, "wugon 3 n"},
      {5, Bytes("\x00\x05", 2) + "n", nullptr, nullptr},
      {6, BodyWriter().U16(0).U16(0).Body(), "目前未办比赛或报名结束", nullptr},
      {6, BodyWriter().U16(2).U16(3).Body(), "欲查询届数尚未举办", nullptr},
      {6, BodyWriter().U16(3).U16(3).Raw("N").Body(), nullptr, "wugon history 3/3 N"},
      {7, "\x01\x09", "选择奖品之时限已过", nullptr},
      {7, "\x02\x0A", "你不是前三名", nullptr},
      {7, "\x02\x01", nullptr, "prize 2:"},
      {7, BodyWriter().U8(1).U8(0).U16(5).U16(6).Body(), nullptr, "prize 1: 5 6"},
      {8, BodyWriter().U16(4).U8(0).Body(), "未有比赛或查无此人", nullptr},
      {8, BodyWriter().U16(4).U8(3).Raw("r").Body(), nullptr, "faction 4 r"},
      {8, BodyWriter().U16(5).U8(1).Raw("r").Body(), nullptr, nullptr},
      {9, BodyWriter().U16(4).U16(1).U16(1).Body(), nullptr, "faction history 4 1/1"},
      {9, BodyWriter().U16(4).U16(0).U16(1).Body(), "目前未办比赛或报名结束", nullptr},
  };
  factionContest = 4;
  for (const Case& k : cases) {
    services.Notes.clear();
    calls.clear();
    Event(k.sub, k.body);
    // A null note or call turns into an empty list, so a case also fails on a notice or window it
    // did not expect.
    EXPECT_EQ(Notes(), k.note ? std::vector<std::string>{k.note} : std::vector<std::string>{}) << int(k.sub);
    EXPECT_EQ(calls, k.call ? std::vector<std::string>{k.call} : std::vector<std::string>{}) << int(k.sub);
  }

  // Nine prize ids, an odd byte, a cut field: the message ends without a window.
  calls.clear();
  BodyWriter nine;
  nine.U8(1).U8(0);
  for (int i = 0; i < 9; ++i) nine.U16(static_cast<std::uint16_t>(i));
  Malformed([&] { Event(7, nine.Body()); });
  // One whole id and half of another: the good id before the cut must not reach the window either.
  Malformed([&] { Event(7, BodyWriter().U8(1).U8(0).U16(5).U8(1).Body()); });
  Malformed([&] { Event(6, BodyWriter().U16(3).Body()); });
  EXPECT_TRUE(calls.empty());
  // Views of windows that do not exist change nothing.
  wugonOpen = false;
  factionContest.reset();
  Event(5, Bytes("\x00\x01", 2) + "x");
  Event(8, BodyWriter().U16(4).U8(1).Body());
  EXPECT_TRUE(calls.empty());
}

TEST_F(EventFlagsTest, SubCodesWithoutHandlersAndAboveTheTableAreIgnored) {
  // The sum tells the two handlers apart: 216 would add 1 and 215 adds the 3 bytes of its body, so
  // 3 means that only 215 ran and that its body came without the sub-code byte. Both lambdas refer
  // to this local, and TearDown clears the router before another test can call them.
  int seen = 0;
  EventRouter().Register(216, [&](Tqe_StageCtrl&, std::string_view) { ++seen; });
  EventRouter().Register(215, [&](Tqe_StageCtrl&, std::string_view body) { seen += static_cast<int>(body.size()); });
  Event(216, "x");
  Event(215, "abc");
  Event(11, "x");
  Event(0);
  EXPECT_EQ(seen, 3);
}

}  // namespace
}  // namespace xv::test
