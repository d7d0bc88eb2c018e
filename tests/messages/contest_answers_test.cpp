// The event message's duel challenges (169/33..36) and NPC tournament answers (169/12..24), and
// the activity message's encounter battles and appearance notices (50/22, 50/90).
#include <gtest/gtest.h>

#include "core/errors.h"
#include "core/npc_table.h"
#include "family_test_support.h"
#include "fixture_writers/contest_bodies.h"
#include "messages/activity_message.h"
#include "messages/contest_ports.h"
#include "messages/npc_tournament_answers.h"
#include "messages/roaming_event_npcs.h"
#include "world/characters/qe_group.h"
#include "world/characters/world_population.h"
#include "world/scene/qe_scene.h"

namespace xv::test {
namespace {

using fixture::BodyWriter;

// Feeds hand-built message bodies to the event and activity handlers and compares the questions,
// notices, packets and role entries that come out. The fixture replaces the contest ports with
// lambdas that record into its own fields, so a test sends a body through Event and then reads the
// recorders. Two flags stand in for windows: roleChoiceOpen decides whether the role choice counts
// as open, and raceWindow whether the tournament window takes a view. The role table is reached
// through the scene, so it keeps its entries from one message to the next within a test. A second
// fixture further down adds the activity router and sends its bodies through that.
class ContestAnswersTest : public EventFamilyTest {
 protected:
  void SetUp() override {
    EventFamilyTest::SetUp();
    ResetContestPorts();
    Ports().cancelTimedQuestion = [this] { ++cancels; };
    ContestPorts& contest = ContestPortSet();
    contest.roleChoiceExists = [this] { return roleChoiceOpen; };
    // Opening also raises roleChoiceOpen, so the next message finds the window there through
    // roleChoiceExists. A test that wants a second opening has to lower the flag itself.
    contest.openRoleChoice = [this](std::uint8_t mode) {
      roleChoiceModes.push_back(mode);
      roleChoiceOpen = true;
    };
    // Returns false and records nothing without a window, so the length of views counts deliveries
    // and not attempts. The body is copied because a string_view only borrows bytes that may be
    // gone when the test looks.
    contest.showNpcRace = [this](std::uint8_t subCode, std::string_view body) {
      if (!raceWindow) return false;
      views.emplace_back(subCode, Bytes(body));
      return true;
    };
    // Each call replaces the earlier lines, so raceLines shows the last delivery alone, already
    // turned from GBK into UTF-8 for comparison with the literals.
    contest.setNpcRaceLines = [this](std::vector<Bytes> lines) {
      if (!raceWindow) return false;
      raceLines.clear();
      for (const Bytes& line : lines) raceLines.push_back(platform::GbkToUtf8(line));
      return true;
    };
    // The tests compare all ten entries, including those that no message wrote, so the table has
    // to start blank.
    SceneCtrl()->HeroRolePicks = {};
  }
  void TearDown() override {
    // The port lambdas capture this fixture and must be dropped before it is destroyed.
    ResetContestPorts();
    EventFamilyTest::TearDown();
  }
  static void Event(const Bytes& body) { HandleEventMessage(body); }
  // The role table counts from 1 and the returned vector from 0: HeroRolePicks[5] is found at
  // Picks()[4].
  static std::vector<std::pair<std::int32_t, std::int32_t>> Picks() {
    std::vector<std::pair<std::int32_t, std::int32_t>> out;
    for (std::size_t i = 1; i <= 10; ++i) out.emplace_back(SceneCtrl()->HeroRolePicks[i].CharacterId, SceneCtrl()->HeroRolePicks[i].HeroRole);
    return out;
  }

  int cancels = 0;
  bool roleChoiceOpen = false;
  std::vector<std::uint8_t> roleChoiceModes;
  bool raceWindow = true;
  std::vector<std::pair<std::uint8_t, Bytes>> views;
  std::vector<std::string> raceLines;
};

// --- duel challenges ---

TEST_F(ContestAnswersTest, InvitationsAskWithTheInvitersNameAndTheKindOfDuel) {
  AddPlayer(30001, "剑客");
  struct Case {
    const char* what;
    bool team;
    std::uint16_t map;
    int groupMembers;  // -1: no team
    const char* text;
    std::uint8_t kind;
  };
  // Only the single duel's text depends on the map, and only the team duel's on the group. A team
  // invitation to a group with a member count of 0 is worded as a single duel, yet its kind stays
  // 1.
  const Case cases[] = {
      {"single", false, 1000, -1, "剑客邀请你单人切磋", 0},
      {"single on the life-and-death arena", false, 2807, -1, "剑客邀请你单人切磋，需扣除一张生死帖", 0},
      {"team in no team: the name alone", true, 1000, -1, "剑客", 1},
      {"team with members", true, 1000, 2, "剑客邀请你团体切磋", 1},
      {"team without members", true, 1000, 0, "剑客邀请你单人切磋", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ports.Questions.clear();
    SceneCtrl()->MapId = c.map;
    GroupManager()->Clear();
    // OwnGroup is held beside the group list and would still point at the previous case's group.
    GroupManager()->OwnGroup = 0;
    if (c.groupMembers >= 0) {
      GroupManager()->AddGroup(static_cast<std::int32_t>(kOwnId), "");
      GroupManager()->OwnGroup = static_cast<std::int32_t>(kOwnId);
      // The count is written directly, which allows a group that exists but counts no members.
      GroupManager()->GroupOfLeader(static_cast<std::int32_t>(kOwnId))->MemberCount = c.groupMembers;
    }
    // 9 is neither of the expected kinds, so the last check of the loop proves that the invitation
    // wrote the value.
    CommandForm().DuelKind = 9;
    Event(fixture::DuelInvitation(c.team, 30001));
    ASSERT_EQ(ports.Questions.size(), 1u);
    const RecordedQuestion& q = ports.Questions[0];
    EXPECT_EQ(platform::GbkToUtf8(q.text), c.text);
    EXPECT_TRUE(q.timed);
    // The tag carries the inviter's id, the same id that goes out in the answer packet.
    EXPECT_EQ(q.tag, 30001);
    EXPECT_EQ(q.seconds, 60);
    EXPECT_EQ(q.cancelLeft, 100);
    EXPECT_EQ(CommandForm().DuelKind, c.kind);
  }
  // The last case leaves a group led by the own id, which a later test could otherwise find.
  GroupManager()->Clear();
  GroupManager()->OwnGroup = 0;
}

// Each invitation is answered before the next one arrives. The packet's second byte tells the
// forms apart, 0x15 being 21 for a single duel and 0x18 being 24 for a team one. The id follows in
// little-endian order, 30001 = 0x7531 giving 31750000, and the last byte is 01 for yes and 02 for
// no.
TEST_F(ContestAnswersTest, TheAnswerGoesOutAsContestTwentyOneOrTwentyFourAndRunningOutRefuses) {
  AddPlayer(30001, "剑客");
  ports.ServiceListShown = true;
  Event(fixture::DuelInvitation(false, 30001));
  // Counted before the second invitation is sent, so the one closing belongs to the first.
  EXPECT_EQ(ports.Calls("closeServiceList"), 1);
  ports.Answer(true);
  Event(fixture::DuelInvitation(true, 30001));
  ports.Answer(false);  // the 60 seconds run out: the window answers Cancel
  EXPECT_EQ(Sent(), (std::vector<std::string>{"9b1531750000" "01", "9b1831750000" "02"}));
}

// The steps show the order of the handler's checks. The inviter is looked up before the kind is
// stored, so an unknown one leaves 7 in place. The merchant check comes after the storing, so the
// kind turns to 1 although no question follows.
TEST_F(ContestAnswersTest, UnknownInvitersMerchantsAndNegativeIdsAreNotAsked) {
  AddPlayer(30001, "剑客");
  CommandForm().DuelKind = 7;
  Event(fixture::DuelInvitation(false, 30002));
  EXPECT_EQ(CommandForm().DuelKind, 7) << "an unknown inviter changes nothing";
  // As a signed 32-bit id 0x80000001 would be negative, and it is refused instead of being looked
  // up as unknown.
  EXPECT_THROW(Event(fixture::DuelInvitation(false, 0x80000001u)), RangeError);
  // Two bytes are half of the four-byte id.
  EXPECT_THROW(Event(fixture::EventBody(33, "\x31\x75")), RangeError);
  SetOwnProfession(140);
  Event(fixture::DuelInvitation(true, 30001));
  EXPECT_EQ(CommandForm().DuelKind, 1) << "a merchant's duel kind changes";
  EXPECT_TRUE(ports.Questions.empty());
  EXPECT_TRUE(Sent().empty());
}

TEST_F(ContestAnswersTest, OutcomesTellTheNoticeAndEndOnlyAPendingWait) {
  AddPlayer(30001, "剑客");
  struct Case {
    std::uint32_t player;
    std::uint8_t outcome;
    const char* notice;  // none: nothing shown
  };
  // An unknown player leaves the name out and keeps the rest of the sentence, as 30002 shows.
  // Outcomes 5 and 6 name nobody even for a known player. Outcomes 0 and 10 lie just outside the
  // known range and are silent.
  const Case cases[] = {{30001, 1, "剑客不同意切磋"},
                        {30002, 1, "不同意切磋"},
                        {30001, 2, "剑客不在线上"},
                        {30001, 3, "剑客切磋叫战开关关闭"},
                        {30001, 4, "剑客取消切磋"},
                        {30001, 5, "对方状态忙碌中,稍后再试"},
                        {30001, 6, "开战"},
                        {30001, 7, "剑客没有生死帖，不能进行生死擂台"},
                        {30001, 8, "剑客取消比武"},
                        {30001, 9, "剑客不同意比武"},
                        {30001, 0, nullptr},
                        {30001, 10, nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.outcome));
    services.Notes.clear();
    cancels = 0;
    // Set again on each turn because the previous outcome cleared it.
    Ctrl().Families.DuelWaiting = true;
    // The first argument flips with the outcome number, so one table runs through both forms of
    // the message.
    Event(fixture::DuelOutcome(c.outcome % 2 == 0, c.player, c.outcome));
    EXPECT_EQ(Notes(), c.notice ? std::vector<std::string>{c.notice} : std::vector<std::string>{});
    // Also holds for the silent outcomes 0 and 10: the wait ends whether or not there is a text to
    // show.
    EXPECT_EQ(cancels, 1);
    EXPECT_FALSE(Ctrl().Families.DuelWaiting);
  }
  // No challenge pending: the timed window is left alone.
  cancels = 0;
  // The last turn of the loop left DuelWaiting false, which is the state this check needs.
  Event(fixture::DuelOutcome(false, 30001, 6));
  EXPECT_EQ(cancels, 0);
  Ctrl().Families.DuelWaiting = true;
  // The body holds the player and lacks the outcome byte. The whole message has to be read before
  // the wait is ended, or the flag would already be down when the error is thrown.
  EXPECT_THROW(Event(fixture::EventBody(34, BodyWriter().U32(30001).Body())), RangeError);
  EXPECT_TRUE(Ctrl().Families.DuelWaiting) << "a cut outcome closes nothing";
}

// --- NPC tournament answers ---

TEST_F(ContestAnswersTest, SignUpAndDeletionResultsAreNoticesByCode) {
  // The string is built with an explicit length so that code 0 becomes a body of one zero byte. A
  // zero byte in a plain literal would end the string and give an empty body.
  for (std::uint8_t code : {0, 1, 2, 3, 4, 5, 6, 7}) Event(fixture::EventBody(12, std::string(1, static_cast<char>(code))));
  for (std::uint8_t code : {1, 2, 3, 4, 5}) Event(fixture::EventBody(13, std::string(1, static_cast<char>(code))));
  // Thirteen results give ten notices, so three of the codes sent are silent. The text for a wrong
  // time appears in both groups.
  EXPECT_EQ(Notes(), (std::vector<std::string>{"非报名时间", "报名成功", "报名额满", "有队友已报过名", "资格不符小队非五人",
                                               "小队名字已有人使用", "非报名时间", "删除成功", "找不到", "人数不对"}));
}

TEST_F(ContestAnswersTest, ViewsAndTheSeasonCountReachOnlyAnExistingWindow) {
  // The six views are passed on under their sub code with the body untouched, so 19 ends up at
  // index 5.
  for (std::uint8_t code = 14; code <= 19; ++code) Event(fixture::EventBody(code, "ab"));
  ASSERT_EQ(views.size(), 6u);
  EXPECT_EQ(views[5], (std::pair<std::uint8_t, Bytes>{19, "ab"}));
  Event(fixture::EventBody(20, BodyWriter().U16(3).U16(2).Body()));
  EXPECT_EQ(raceLines, (std::vector<std::string>{"已经办 3几届", "  第2几届"})) << "no names: two lines";
  Event(fixture::EventBody(20, BodyWriter().U16(3).U16(2).Body() + fixture::NameFields({"甲", "乙"})));
  // With names present a heading is added and then one line for each name. The two lines of the
  // season count stay as they were.
  EXPECT_EQ(raceLines, (std::vector<std::string>{"已经办 3几届", "  第2几届", "前八强名单", "队员: 甲", "队员: 乙"}));
  // The port now returns false, which the handler has to accept without an error.
  raceWindow = false;
  views.clear();
  Event(fixture::EventBody(14, "ab"));
  EXPECT_TRUE(views.empty());
}

TEST_F(ContestAnswersTest, TheLineUpFillsTheRoleTableAndOpensTheChoiceOnce) {
  // Lies beyond the three records sent next, so it shows whether 21 clears the entries it does not
  // write.
  SceneCtrl()->HeroRolePicks[5] = {555, 9};
  Event(fixture::RoleRecords(21, {{101, 1}, {102, 2}, {103, 3}}));
  EXPECT_EQ(Picks(), (std::vector<std::pair<std::int32_t, std::int32_t>>{
                         {101, 1}, {102, 2}, {103, 3}, {0, 0}, {555, 9}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}))
      << "21 leaves the entries after its records";
  EXPECT_EQ(roleChoiceModes, (std::vector<std::uint8_t>{0}));
  // The window is still open from the first line-up. The record still has to reach entry 1,
  // although no second opening is recorded.
  Event(fixture::RoleRecords(21, {{201, 4}}));
  EXPECT_EQ(roleChoiceModes.size(), 1u) << "an open choice window is only updated";
  EXPECT_EQ(Picks()[0], (std::pair<std::int32_t, std::int32_t>{201, 4}));

  struct Mode {
    std::initializer_list<std::pair<std::uint32_t, std::uint8_t>> records;
    std::uint8_t mode;
  };
  // Mode 1 needs exactly one record with a player: {101, 1} alone gives 1, and so does 101
  // followed by the empty record {0, 0}, while two players or none give 0. The mode comes from the
  // message's records and not from the table, because entry 2 still holds 102 when the first of
  // these is sent.
  for (const Mode& m : {Mode{{{101, 1}}, 1}, Mode{{{0, 1}}, 0}, Mode{{{101, 1}, {102, 2}}, 0}, Mode{{{101, 1}, {0, 0}}, 1}}) {
    roleChoiceOpen = false;
    roleChoiceModes.clear();
    Event(fixture::RoleRecords(21, m.records));
    EXPECT_EQ(roleChoiceModes, (std::vector<std::uint8_t>{m.mode}));
  }

  roleChoiceModes.clear();
  // With the window closed an opening would be recorded, so the empty list below means something.
  roleChoiceOpen = false;
  Event(fixture::RoleRecords(24, {{301, 7}, {302, 8}, {303, 9}}));
  EXPECT_EQ(Picks(), (std::vector<std::pair<std::int32_t, std::int32_t>>{
                         {301, 7}, {302, 8}, {303, 9}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}))
      << "24 clears the table first";
  EXPECT_TRUE(roleChoiceModes.empty()) << "24 touches no window";
}

TEST_F(ContestAnswersTest, BadLineUpsEndTheMessageWithTheEntriesWrittenKept) {
  // One record more than the table has entries.
  std::initializer_list<std::pair<std::uint32_t, std::uint8_t>> eleven = {
      {1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}, {8, 1}, {9, 1}, {10, 1}, {11, 1}};
  // Ten records are stored before the eleventh is refused. The choice window is opened only after
  // all records are read, so it stays shut here.
  EXPECT_THROW(Event(fixture::RoleRecords(21, eleven)), RangeError);
  EXPECT_EQ(Picks()[9], (std::pair<std::int32_t, std::int32_t>{10, 1}));
  EXPECT_TRUE(roleChoiceModes.empty());
  // 0x80000000 does not fit a signed 32-bit id. Entry 1 was stored before it was met, and entry 2
  // reads zero because 24 empties the table before it reads any record.
  EXPECT_THROW(Event(fixture::RoleRecords(24, {{401, 2}, {0x80000000u, 3}})), RangeError);
  EXPECT_EQ(Picks()[0], (std::pair<std::int32_t, std::int32_t>{401, 2}));
  EXPECT_EQ(Picks()[1], (std::pair<std::int32_t, std::int32_t>{0, 0}));
  // The two extra bytes are too few for another record. The error comes after the whole record has
  // been stored.
  EXPECT_THROW(Event(fixture::RoleRecords(21, {{501, 2}}) + "\x01\x02"), RangeError);
  EXPECT_EQ(Picks()[0], (std::pair<std::int32_t, std::int32_t>{501, 2}));
}

TEST_F(ContestAnswersTest, HeldRolesChangeTheFirstMatchingEntryAndATakenRoleIsTold) {
  // Player 101 is listed twice on purpose, at entries 1 and 3, all with role 0.
  Event(fixture::RoleRecords(24, {{101, 0}, {102, 0}, {101, 0}}));
  // 999 is not in the table and is passed over, and the record after it is still applied.
  Event(fixture::RoleRecords(22, {{101, 12}, {999, 5}, {102, 30}}));
  EXPECT_EQ(Picks()[0].second, 12);
  EXPECT_EQ(Picks()[1].second, 30);
  EXPECT_EQ(Picks()[2].second, 0) << "only the first entry of a player listed twice";
  Event(fixture::EventBody(23, "\x05"));
  ASSERT_EQ(services.Notes.size(), 1u);
  EXPECT_EQ(Notes()[0], "选择 " + platform::GbkToUtf8(HeroRoleName(5)) + "失败,已有人使用");
  EXPECT_EQ(services.Notes[0].second, 2);
  // 0 and 0x25 = 37 are refused as roles. The length is given because a string made from "\x00"
  // alone would be empty and test a cut body instead.
  for (const char* role : {"\x00", "\x25"}) EXPECT_THROW(Event(fixture::EventBody(23, std::string(role, 1))), RangeError);
}

// --- encounter battles and appearance notices (50/22, 50/90) ---

class EncounterTest : public ContestAnswersTest {
 protected:
  void SetUp() override {
    ContestAnswersTest::SetUp();
    // The router is shared by the whole program, so handlers left from elsewhere are removed
    // before these are registered.
    ActivityRouter().Clear();
    RegisterActivitySubCodes();
  }
  // Undoes what the tests here change outside the fixture, including the debug flag that the
  // appearance test raises, before the base fixture is taken down.
  void TearDown() override {
    ActivityRouter().Clear();
    ResetNpcTables();
    DebugFlag = 0;
    ContestAnswersTest::TearDown();
  }
  // The router reads the sub code from the first byte, so it is put in front of the body.
  static void Activity(std::uint8_t sub, const Bytes& body) { RecvActivityMessage(Bytes(1, static_cast<char>(sub)) + body); }
};

TEST_F(EncounterTest, ChoicesOneToTwentyFourStartTheBattleWithTheirNpc) {
  // 4660 is 0x1234, which makes the key recognisable in the packet as 34120000.
  ports.RandomDraws = {4660};
  Ctrl().OwnId = 20077;  // the test ids 71..400 start no battle of kind 0
  // Choices 1 and 24 are the ends of the range and 25 and 0 its neighbours. Choice 1 starts NPC
  // 12021, 0x2EF5, seen in the packet as f52e0000.
  for (std::uint8_t choice : {1, 24, 25, 0}) Activity(22, std::string(1, static_cast<char>(choice)));
  const std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 2u) << "choices outside 1..24 ask for nothing";
  // 0x30: target 0, 1, 1, 0, kind 3, 0, 0, the NPC, the random key, 0, 0 and the serial.
  EXPECT_EQ(sent[0].substr(0, 2 + 8 + 12 + 8 + 8 + 8), "30" "00000000" "010100030000" "f52e0000" "34120000" "00000000");
  // Offset 22 skips the message byte, the target and the six small fields, 2 + 8 + 12 hex digits,
  // and lands on the NPC.
  EXPECT_EQ(sent[1].substr(22, 8), "fa2e0000") << "choice 24: NPC 12026";
}

TEST_F(EncounterTest, AppearanceNoticesNameTheMapAndMoveItOntoTheGrid) {
  EXPECT_EQ(platform::GbkToUtf8(Bytes(AppearanceMapName(9000))), "辽国");
  EXPECT_EQ(AppearanceMapName(9200), "");
  EXPECT_EQ(platform::GbkToUtf8(Bytes(AppearanceMapName(2500))), "恒山");
  EXPECT_EQ(platform::GbkToUtf8(Bytes(AppearanceMapName(9351))), "大里城");
  EXPECT_EQ(platform::GbkToUtf8(Bytes(AppearanceMapName(9151))), "大兴安岭");
  EXPECT_EQ(AppearanceMapName(999), "");
  // Map 2000 moves x by 12800, 3000 moves y by 9600 and 4000 does both. A map one number off, such
  // as 2001, moves nothing.
  EXPECT_EQ(AppearanceGridPoint(2000, 10, 20), (std::pair<std::uint16_t, std::uint16_t>{12810, 20}));
  EXPECT_EQ(AppearanceGridPoint(3000, 10, 20), (std::pair<std::uint16_t, std::uint16_t>{10, 9620}));
  EXPECT_EQ(AppearanceGridPoint(4000, 10, 20), (std::pair<std::uint16_t, std::uint16_t>{12810, 9620}));
  // Map 5000 adds 25600 to x: 50000 + 25600 = 75600, which wraps to 75600 - 65536 = 10064.
  EXPECT_EQ(AppearanceGridPoint(5000, 50000, 20), (std::pair<std::uint16_t, std::uint16_t>{10064, 20})) << "16-bit sums";
  EXPECT_EQ(AppearanceGridPoint(2001, 10, 20), (std::pair<std::uint16_t, std::uint16_t>{10, 20}));

  Activity(90, BodyWriter().U16(4321).U16(2000).U16(5).U16(6).Body());
  // Raised between two notices, so the first gives one line and the second adds its raw map and
  // coordinates.
  DebugFlag = 1;
  Activity(90, BodyWriter().U16(4321).U16(9200).U16(5).U16(6).Body());
  // Map 2000 moves x from 5 to 12805. Map 9200 has no name and no shift, so its coordinates follow
  // the verb directly.
  EXPECT_EQ(Notes(), (std::vector<std::string>{" 出现在恒山12805,6", " 出现在5,6", "** 9200-5-6**"}));
  EXPECT_EQ(services.Notes[2].second, 1);
  // The body ends before the second coordinate, and that is an error instead of a zero.
  EXPECT_THROW(Activity(90, BodyWriter().U16(4321).U16(2000).U16(5).Body()), RangeError);
}

}  // namespace
}  // namespace xv::test
