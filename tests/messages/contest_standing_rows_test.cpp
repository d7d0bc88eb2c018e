// Message 169's contest rows: the first guild's ranking and notices, the own standing values, the
// champion contest's teams and prizes.
#include "messages/contest_standing_rows.h"

#include <memory>

#include "core/errors.h"
#include "fixture_writers/body_writer.h"
#include "fixture_writers/standing_bodies.h"
#include "messages/family_test_support.h"
#include "platform/cursor.h"
#include "screens/shared_dialogs.h"
#include "support/ui/toolkit_scope.h"
#include "ui/create_ui_system.h"
#include "ui/ods_form.h"
#include "world/characters/role/qe_role.h"
#include "world/characters/world_population.h"

namespace xv::test {
namespace {

using fixture::BodyWriter;
using fixture::Gbk;

// Sends contest rows of the event message and checks three kinds of result: the ranking list on
// the shared form, the values kept on the own role, and the champion team and prize tables. Event
// puts the sub code in front of a body and hands it to the real handler, while ports record the
// calls meant for windows. Several tests send a bad body after a good one, to show which values
// survive. Some rows store nothing unless the whole body is valid, others keep the records read
// before the error. The champion tables are reached through functions outside the fixture, so
// SetUp empties them.
class ContestRowsTest : public EventFamilyTest {
 protected:
  void SetUp() override {
    EventFamilyTest::SetUp();
    RegisterSharedDialogs();
    CreateUiSystem(std::make_unique<platform::NullCursorDevice>());
    ChampionTeams() = {};
    ChampionPrizes().clear();
    SetOwnProfession(0);
    Tqe_OrgManager& orgs = *OrgManager();
    // AddOrg returns the position that OrgAt expects, not the id. The ranking looks the name up by
    // id 12.
    orgs.OrgAt(orgs.AddOrg(12))->Name = Gbk("青龙");
    EventPortSet().setContestScores = [this](std::int32_t a, std::int32_t b, std::int32_t c) {
      scores = {a, b, c};
    };
    EventPortSet().showChampionTeams = [this](bool create) { teamShows.push_back(create); };
    EventPortSet().showChampionPrizes = [this](std::size_t n) { prizeShows.push_back(n); };
  }
  void Event(std::uint8_t sub, std::string_view rest) { HandleEventMessage(Bytes(1, static_cast<char>(sub)) + Bytes(rest)); }
  // Rows are kept in GBK and decoded here, so that the tests can compare them with UTF-8 literals.
  std::vector<std::string> Rows() const {
    std::vector<std::string> out;
    for (const OdsRow& r : OdsForm()->Rows) out.push_back(platform::GbkToUtf8(r.text));
    return out;
  }

  // As a member it is constructed before SetUp creates any form and destroyed after TearDown has
  // run.
  ToolkitScope toolkit;
  std::array<std::int32_t, 3> scores{};
  // Holds the port's flag for each call: true after the whole table arrived, false after a change
  // to one entry.
  std::vector<bool> teamShows;
  std::vector<std::size_t> prizeShows;
};

// The two forms order their fields differently. In form 1 the own value, 55, comes before the
// entries, and each entry carries its place and name. In form 2 three pairs of id and value come
// first and the own value, 4, comes last, so the places are counted and the names looked up.
TEST_F(ContestRowsTest, RankingListsInBothForms) {
  Own().Player()->OrgId = 12;
  // Form 1: a name of length 0 reads "-".
  Event(149, BodyWriter().U8(1).U32(55).U8(1).U32(900).Text8("白虎").U8(2).U32(800).U8(0).U8(3).U32(7).Text8("青龙").Body());
  TOds_Form& list = *OdsForm();
  EXPECT_TRUE(list.Shown);
  EXPECT_EQ(list.Mode, 1);
  EXPECT_EQ(platform::GbkToUtf8(list.Header1), "天下第一帮 - 举荐值排名");
  EXPECT_EQ(Rows(), (std::vector<std::string>{"", "   1         900     白虎", "   2         800     -",
                                              "   3         7       青龙", "   所属组织  55      青龙"}));
  // Form 2: organisations by id; id 0 and an unknown id read "-", as does no own organisation.
  Own().Player()->OrgId = 0;
  // 12 is the one organisation added in SetUp. 0 and 99 take the two ways to a dash, no id and an
  // unknown id.
  Event(215, BodyWriter().U8(1).U32(12).U32(30).U32(0).U32(20).U32(99).U32(10).U32(4).Body());
  EXPECT_EQ(Rows(), (std::vector<std::string>{"", "   1         30      青龙", "   2         20      -",
                                              "   3         10      -", "   所属组织  4       -"}));
  // Form 2 reads the fields a cut body lacks as 0: no organisation, no value.
  OdsForm()->CloseList();
  // The single byte 9 is too short for the second id. The list still has its three places and the
  // own line.
  Event(215, BodyWriter().U8(1).U32(12).U32(30).U8(9).Body());
  EXPECT_TRUE(OdsForm()->Shown);
  EXPECT_EQ(Rows(), (std::vector<std::string>{"", "   1         30      青龙", "   2         0       -",
                                              "   3         0       -", "   所属组织  0       -"}));
  // Form 1 is read strictly: a cut body shows no list; an empty 149 does nothing.
  OdsForm()->CloseList();
  // The body stops after the value 900, where the length of the name should follow.
  EXPECT_THROW(Event(149, BodyWriter().U8(1).U32(55).U8(1).U32(900).Body()), RangeError);
  Event(149, "");
  EXPECT_FALSE(OdsForm()->Shown);
}

TEST_F(ContestRowsTest, NoticesScoresAndStanding) {
  // The first byte of a 215 body picks the row and the second the result. Row 2 with result 1 puts
  // the next byte, 37, into its text, while a result without a text, such as 3 there or 11 in row
  // 3, stays silent.
  struct Case {
    Bytes body;
    std::vector<std::string> notes;
  } cases[] = {
      {BodyWriter().U8(2).U8(1).U8(37).Body(), {"使用成功，当前组织举荐值为：37"}},
      {BodyWriter().U8(2).U8(3).Body(), {}},
      {BodyWriter().U8(3).U8(10).Body(), {"参战失败！"}},
      {BodyWriter().U8(3).U8(11).Body(), {}},
      {BodyWriter().U8(4).U8(2).Body(), {"战斗结束，接下来发送获胜组织的奖励"}},
      {BodyWriter().U8(9).Body(), {}},
  };
  for (const Case& c : cases) {
    Event(215, c.body);
    // TakeNotes empties the list as it returns it, so each body is compared with its own notices
    // alone.
    EXPECT_EQ(TakeNotes(), c.notes) << c.body.size();
  }
  Event(149, BodyWriter().U8(0).U32(1).U32(2).U32(3).Body());
  EXPECT_EQ(scores, (std::array<std::int32_t, 3>{1, 2, 3}));
  // A score of 2^31 or more is refused before the scores change.
  EXPECT_THROW(Event(215, BodyWriter().U8(0).U32(4).U32(0x80000000u).U32(6).Body()), RangeError);
  // 4 was acceptable and came first, yet it is not shown: the three scores are handed over
  // together once all have been read.
  EXPECT_EQ(scores, (std::array<std::int32_t, 3>{1, 2, 3}));

  Event(150, BodyWriter().U32(1234).U8(3).U32(56).Body());
  EXPECT_EQ(Role()->Events.Reputation, 1234);
  EXPECT_EQ(Role()->Sheet.OfficialRank, 3);
  EXPECT_EQ(Role()->Sheet.KnowledgePoints, 56);
  // -1 is sent as 0xFFFFFFFF, too large for a signed value. It is the last field, and the
  // reputation before it must not have been stored, so 1234 stays.
  EXPECT_THROW(Event(150, BodyWriter().U32(1).U8(1).I32(-1).Body()), RangeError);
  EXPECT_EQ(Role()->Events.Reputation, 1234);
  Event(192, BodyWriter().U16(300).Body());
  Event(204, BodyWriter().U16(12).Body());
  EXPECT_EQ(Role()->Events.AccumulatedKills, 300);
  EXPECT_EQ(Role()->Events.ContestKills, 12);
}

TEST_F(ContestRowsTest, BestKillsStopAtTheFirstBadRecord) {
  // Place p is kept at index p - 1, so place 5 is found at index 4. 65535 is the largest value
  // accepted. Places may come in any order.
  Event(214, BodyWriter().U8(2).U8(5).U32(65535).Text16("甲").U8(1).U32(3).Text16("乙").Body());
  EXPECT_EQ(platform::GbkToUtf8(Role()->Events.BestKills[4].Name), "甲");
  EXPECT_EQ(Role()->Events.BestKills[4].Value, 65535);
  EXPECT_EQ(Role()->Events.BestKills[0].Value, 3);
  // A place outside 1..5 (a record the body lacks reads as place 0) or a value above 65535 ends
  // the message; the records before it stay.
  for (const Bytes& bad : {BodyWriter().U8(2).U8(2).U32(9).Text16("丙").U8(6).U32(1).Text16("丁").Body(),
                           BodyWriter().U8(2).U8(2).U32(9).Text16("丙").U8(3).U32(65536).Text16("丁").Body(),
                           BodyWriter().U8(3).U8(2).U32(9).Text16("丙").Body()}) {
    // Emptied for each body so that the zero checked at index 2 cannot be left from an earlier
    // one.
    Role()->Events.BestKills = {};
    EXPECT_THROW(Event(214, bad), RangeError);
    EXPECT_EQ(Role()->Events.BestKills[1].Value, 9);
    // Index 2 is place 3, where the value 65536 of the second body would have gone.
    EXPECT_EQ(Role()->Events.BestKills[2].Value, 0);
  }
  // A name the body lacks reads as empty.
  Event(214, BodyWriter().U8(1).U8(3).U32(1).Body());
  EXPECT_TRUE(Role()->Events.BestKills[2].Name.empty());
  EXPECT_EQ(Role()->Events.BestKills[2].Value, 1);
}

TEST_F(ContestRowsTest, ChampionTeams) {
  Bytes all;
  // Twenty records of equal size fill the table. They carry no entry number, so their order
  // decides where they go.
  for (int k = 1; k <= 20; ++k) all += fixture::ChampionTeamRecord("队" + std::to_string(k), {"甲", "乙"});
  Event(170, all);
  EXPECT_TRUE(ChampionTeams()[19].HasPassword);
  EXPECT_EQ(platform::GbkToUtf8(ChampionTeams()[0].Members[1]), "乙");
  EXPECT_EQ(teamShows, std::vector<bool>{true});
  // 172 empties one entry and leaves the others; 171 writes one, a password length past 8 read
  // over its 8 bytes.
  Event(172, BodyWriter().U8(3).Body());
  EXPECT_FALSE(ChampionTeams()[2].HasPassword);
  EXPECT_TRUE(ChampionTeams()[2].Members[0].empty());
  EXPECT_TRUE(ChampionTeams()[3].HasPassword);
  Bytes record = fixture::ChampionTeamRecord("长名字的队伍", {"丙"});
  // The first byte is the password length. Only 8 bytes are kept for the password, so a length of
  // 12 must not shift the fields behind it.
  record[0] = 12;
  // 0x14 is entry 20, the last one, found at index 19.
  Event(171, Bytes(1, '\x14') + record);
  EXPECT_TRUE(ChampionTeams()[19].HasPassword);
  EXPECT_EQ(platform::GbkToUtf8(ChampionTeams()[19].Members[0]), "丙");
  // Emptying and writing a single entry both refresh the window without creating it.
  EXPECT_EQ(teamShows, (std::vector<bool>{true, false, false}));
  // Entries outside 1..20 and a short table are refused; entries before the cut stay filled.
  EXPECT_THROW(Event(171, Bytes(1, '\x15') + record), RangeError);
  EXPECT_THROW(Event(172, BodyWriter().U8(0).Body()), RangeError);
  // Two whole records and five bytes of a third. The first two are written again before the cut is
  // met.
  EXPECT_THROW(Event(170, all.substr(0, 2 * ChampionTeam::kRecordSize + 5)), RangeError);
  EXPECT_EQ(platform::GbkToUtf8(ChampionTeams()[1].Members[0]), "甲");
  // Entry 3 was emptied by 172 above, and the cut record must not have filled it.
  EXPECT_TRUE(ChampionTeams()[2].Members[0].empty());
  // A refused message shows nothing, even when it has already rewritten some entries.
  EXPECT_EQ(teamShows.size(), 3u);
}

TEST_F(ContestRowsTest, ChampionPrizesStopAt599) {
  NameItem(10006, 42, "茶叶");
  Event(175, "");
  EXPECT_TRUE(ChampionPrizes().empty());
  EXPECT_TRUE(prizeShows.empty());
  BodyWriter many;
  // The count of each prize is its place in the body, so index 598 holding 599 proves that the
  // first 599 were kept in order. The 600th is dropped without an error.
  for (int k = 0; k < 600; ++k) many.U16(10006).U16(static_cast<std::uint16_t>(k + 1));
  Event(175, many.Body());
  ASSERT_EQ(ChampionPrizes().size(), kChampionPrizeRoom);
  EXPECT_EQ(platform::GbkToUtf8(ChampionPrizes()[0].Name), "茶叶");
  EXPECT_EQ(ChampionPrizes()[598].Count, 599);
  EXPECT_EQ(prizeShows, std::vector<std::size_t>{599});
  int closed = 0;
  EventPortSet().closeChampionPrizes = [&closed] { ++closed; };
  Event(176, "");
  EXPECT_EQ(closed, 1);
}

}  // namespace
}  // namespace xv::test
