// Message 50's clan battle and quiz sub-codes: the camp table the camp window keeps, the kill
// list and spoils, the hot keys a clan battle clears, the question window's texts and totals, the
// prize report, the sign-up money and the arena flag; and the malformed bodies that end them.
#include "messages/clan_battle_messages.h"
#include "messages/quiz_messages.h"

#include <optional>

#include "client/qe_gameset.h"
#include "core/errors.h"
#include "family_test_support.h"
#include "fixture_writers/event_bodies.h"
#include "messages/activity_message.h"
#include "messages/holy_beast_rows.h"

namespace xv::test {
namespace {

using fixture::ActivityBody;
using fixture::BodyWriter;
using fixture::FamousFieldBody;
using fixture::HolyBeastFeedBody;
using fixture::HolyBeastZonesBody;
using fixture::FamousIdBody;
using fixture::FamousJoinResultBody;
using fixture::FamousJoinWindowBody;
using fixture::FamousKillsBody;
using fixture::FamousMatchListBody;
using fixture::FamousMatchRecord;
using fixture::FamousOpenBody;
using fixture::FamousSpoilsBody;
using fixture::Gbk;
using fixture::QuizArenaBody;
using fixture::QuizPrizesBody;
using fixture::QuizQuestionBody;
using fixture::QuizScoreBody;
using fixture::QuizSignUpBody;
using fixture::QuizTotalsBody;
using fixture::QuizVerdictBody;

// The ports write into this fixture's members, so a test sends a body and then reads what the
// handlers stored. An empty optional stands for a window that is not open.
class EventActivityTest : public FamilyTest {
 protected:
  void SetUp() override {
    FamilyTest::SetUp();
    ActivityRouter().Clear();
    RegisterActivitySubCodes();
    ClanBattlePorts& clan = ClanBattlePortSet();
    // Each port set is emptied before it is filled, so a port this fixture does not set stays
    // unset instead of keeping an earlier test's callback.
    clan = {};
    clan.matchChoiceExists = [this] { return matches.has_value(); };
    clan.openMatchChoice = [this](const FamousMatchTable& m) { matches = m; };
    // Null while camp is empty, which is how the handlers learn that there is no camp window.
    clan.campWindow = [this] { return camp ? &*camp : nullptr; };
    // emplace() discards a table that is already there, so a second creation would show up as a
    // lost Match or countdown.
    clan.createCampWindow = [this] { return &camp.emplace(); };
    clan.showCampWindow = [this] { ++campShows; };
    clan.ownCampTaken = [this](std::uint8_t c) { ownCamp = c; };
    // Resetting camp ends the table's life, so a pointer taken from campWindow must not be used
    // after this call.
    clan.leaveCampWindow = [this] { ++leaves; camp.reset(); };
    QuizPorts& quiz = QuizPortSet();
    quiz = {};
    // The texts are a plain member, so they outlast each message, and a test can tell a cleared
    // answer from one left untouched.
    quiz.showQuestionWindow = [this] { ++questionShows; return &question; };
    quiz.scoreWindow = [this] { return score ? &*score : nullptr; };
  }
  // The callbacks capture this, so the port sets are emptied before the fixture object goes away.
  void TearDown() override {
    ActivityRouter().Clear();
    ClanBattlePortSet() = {};
    QuizPortSet() = {};
    DestroyGameSet();
    FamilyTest::TearDown();
  }
  static void Send(const Bytes& body) { RecvActivityMessage(body); }
  static void OnMap(std::int32_t id, std::string_view name) {
    ManManager()->ManAt(ManManager()->AddMan(id))->Player()->Name = Gbk(name);
  }
  // c counts camps from 1 while Camps is indexed from 0. Free slots come back as 0, so positions
  // in the result are slot positions. The camp window must exist.
  std::vector<std::int32_t> CampIds(int c) const {
    std::vector<std::int32_t> ids;
    for (const FamousMember& m : camp->Camps[static_cast<std::size_t>(c - 1)]) ids.push_back(m.Id);
    return ids;
  }

  std::optional<FamousMatchTable> matches;
  std::optional<FamousCampTable> camp;
  std::optional<QuizScoreValues> score;
  QuizQuestionTexts question;
  int campShows = 0, leaves = 0, questionShows = 0;
  std::uint8_t ownCamp = 0;
};

// A match n is kept at index n - 1. The record for match 11 is passed over without ending the
// message, since match 4 after it still arrives.
TEST_F(EventActivityTest, MatchListIsReadOnceWithSummedCountsAndKnownOpeners) {
  OnMap(500, "开启者");
  Send(FamousMatchListBody({{.match = 3, .opener = 500, .camps = {2, 3, 4}, .started = 1},
                            {.match = 11, .opener = 9},
                            {.match = 4, .opener = 600, .camps = {1, 0, 0}}}));
  ASSERT_TRUE(matches);
  EXPECT_EQ((*matches)[2].OpenerName, Gbk("开启者"));
  // The three camp counts are added up: 2 + 3 + 4 = 9.
  EXPECT_EQ((*matches)[2].Members, 9);
  EXPECT_EQ((*matches)[2].Started, 1);
  EXPECT_EQ((*matches)[3].OpenerId, 600);
  EXPECT_EQ((*matches)[3].OpenerName, "") << "an opener off the map has no name";
  Send(FamousMatchListBody({{.match = 1, .opener = 500}}));
  EXPECT_EQ((*matches)[0].OpenerId, 0) << "an existing match window ignores a new list";

  // With the old table still there, matchChoiceExists would answer true and the bad lists would be
  // ignored like the one above.
  matches.reset();
  const struct {
    FamousMatchRecord record;
    const char* why;
  } bad[] = {{{.match = 1, .opener = -5}, "negative opener"}, {{.match = 1, .camps = {200, 50, 6}}, "256 members"}};
  // 200 + 50 + 6 = 256 is one more than a byte holds. Either bad record must throw before
  // openMatchChoice is called, so matches stays empty.
  for (const auto& c : bad) {
    EXPECT_THROW(Send(FamousMatchListBody({c.record})), RangeError) << c.why;
    EXPECT_FALSE(matches) << c.why;
  }
  EXPECT_THROW(Send(FamousMatchListBody({{.match = 1}}).substr(0, 7)), RangeError) << "a cut record";
}

// Result 1 makes the table with the own character as opener, while results 2 and 3 only give a
// notice.
TEST_F(EventActivityTest, OpenerWindowOpensOnceAndClearsTheHotKeys) {
  Tqe_GameSet& settings = CreateGameSet();
  settings.HotKeyPages[0][2].ItemId = 0;
  settings.HotKeyPages[7][5].ItemId = 28055;
  Send(FamousOpenBody(1, 4, 300));
  ASSERT_TRUE(camp);
  EXPECT_EQ(camp->OpenerId, static_cast<std::int32_t>(kOwnId));
  EXPECT_EQ(camp->Match, 4);
  EXPECT_EQ(camp->Countdown, 300);
  EXPECT_EQ(settings.HotKeyPages[7][5].ItemId, 0);
  // The clock moves on so that a restarted countdown would be visible: CountdownTick must still be
  // the tick of the first opening.
  FrameClock += 5000;
  Send(FamousOpenBody(1, 9, 10));
  EXPECT_EQ(camp->Match, 4) << "a second opening changes nothing";
  EXPECT_EQ(camp->CountdownTick, FrameClock - 5000);
  EXPECT_EQ(campShows, 1);
  Send(FamousOpenBody(2));
  Send(FamousOpenBody(3));
  // The success text appears once although result 1 came twice, so the ignored opening is silent
  // too.
  EXPECT_EQ(Notes(), (std::vector<std::string>{"名门之战成功开启", "名门之战场次已满", "不合法"}));
}

TEST_F(EventActivityTest, JoinersSeatTheFirstFreeSlotOfTheirCamp) {
  OnMap(501, "甲");
  std::vector<std::pair<std::uint32_t, std::uint8_t>> members;
  // Ids 600 to 608 all ask for camp 2, which has eight slots, so 608 is left out and the list goes
  // on to 501 in camp 3.
  for (std::uint32_t i = 0; i < 9; ++i) members.emplace_back(600 + i, 2);  // the ninth finds camp 2 full
  members.emplace_back(501, 3);
  Send(FamousJoinWindowBody(2, 90, members));
  ASSERT_TRUE(camp);
  EXPECT_EQ(CampIds(2), (std::vector<std::int32_t>{600, 601, 602, 603, 604, 605, 606, 607}));
  EXPECT_EQ(camp->Camps[2][0].Name, Gbk("甲"));
  // A window opened by the join list names no opener, unlike the one from FamousOpenBody, which
  // takes the own id.
  EXPECT_EQ(camp->OpenerId, 0);

  Send(FamousJoinResultBody(1, 700, 2));
  // Only the own character's join reports through ownCampTaken; the camp number arrives there
  // counted from 1.
  Send(FamousJoinResultBody(1, kOwnId, 1));
  EXPECT_EQ(ownCamp, 1);
  EXPECT_EQ(CampIds(1)[0], static_cast<std::int32_t>(kOwnId));
  Send(FamousJoinResultBody(2));
  Send(FamousJoinResultBody(3));
  EXPECT_EQ(Notes(), (std::vector<std::string>{"请选择欲加入的阵营", "已加入", "此阵营人数已满", "此场次已开战"}))
      << "the full camp 2 drops 700 without a notice";

  // A member in two camps leaves both; within one camp only his first slot.
  camp->Seat(1, 501);
  // Camp 3 now holds 501 twice, in slot 0 from the join list and in slot 1 from here, while camp 1
  // holds him behind the own character.
  camp->Seat(3, 501);
  Send(FamousIdBody(35, 501));
  EXPECT_EQ(CampIds(1)[1], 0);
  EXPECT_EQ(CampIds(3)[0], 0);
  EXPECT_EQ(CampIds(3)[1], 501);
  // Notes() keeps earlier texts here, so the four from above are followed by two departures, one
  // for each camp he left.
  EXPECT_EQ(Notes().size(), 6u);
  EXPECT_EQ(Notes()[4], "甲已离开");
  EXPECT_EQ(Notes()[5], "甲已离开");
}

TEST_F(EventActivityTest, CampsOutsideOneToThreeEndTheMessage) {
  // The first member is valid and the second is not. The whole list has to be checked before
  // createCampWindow runs, or a half-filled window would remain.
  EXPECT_THROW(Send(FamousJoinWindowBody(1, 60, {{600, 1}, {601, 4}})), RangeError);
  EXPECT_FALSE(camp) << "the window is not made from a bad list";
  // The join result needs an open window to have a camp to seat into, so the table is made by
  // hand.
  camp.emplace();
  EXPECT_THROW(Send(FamousJoinResultBody(1, 600, 0)), RangeError);
  EXPECT_EQ(CampIds(1)[0], 0);
}

TEST_F(EventActivityTest, FieldAndCloseAndBattleNotices) {
  // With no camp window there is nothing to store the field in, and no notice is given either.
  Send(FamousFieldBody(kIceField));
  Send(ActivityBody(37));
  EXPECT_EQ(leaves, 0) << "37 without a window only tells";
  EXPECT_EQ(Sent(), std::vector<std::string>{});
  camp.emplace();
  Send(FamousFieldBody(kIceField));
  EXPECT_EQ(camp->Field, 2);
  // 1752 is neither field: it gives no notice, and the ice notice is followed directly by the
  // forest one.
  Send(FamousFieldBody(1752));
  Send(FamousFieldBody(kForestField));
  EXPECT_EQ(camp->Field, 1);
  Send(ActivityBody(37));
  EXPECT_EQ(leaves, 1);
  OnMap(502, "乙");
  Send(FamousIdBody(40, 502));
  // 503 is not on the map, so there is no name to build a departure notice from.
  Send(FamousIdBody(40, 503));
  Send(ActivityBody(41));
  for (std::uint8_t r : {1, 2, 3}) Send(ActivityBody(46, Bytes(1, static_cast<char>(r))));
  // Twelve bodies give eight notices. The order matters, because the two closing texts are told
  // apart only by their place, before and after the window exists.
  EXPECT_EQ(Notes(), (std::vector<std::string>{"场次关闭", "开启人将战场变更为冰 原", "开启人将战场变更为三叉林", "场次关闭",
                                               "乙离开战斗", "人数不足，或不合理", "此战役上限人数已满", "此场次已开战"}));
}

// A known id keeps its slot and takes the new count; an unknown one is appended behind the others.
TEST_F(EventActivityTest, KillListReplacesCountsAndDropsWhenFull) {
  OnMap(800, "丙");
  Send(FamousKillsBody({{800, 3}, {801, 1}}));
  Send(FamousKillsBody({{800, 5}}));
  EXPECT_EQ(OwnRole().KillList[0].Kills, 5) << "replaced, not added";
  EXPECT_EQ(OwnRole().KillList[0].Name, Gbk("丙"));
  std::vector<std::pair<std::uint32_t, std::uint16_t>> more;
  // 800 and 801 hold indices 0 and 1, so 900 to 905 take 2 to 7 and 906 would be the ninth entry.
  // The older entries must not be pushed out for it.
  for (std::uint32_t i = 0; i < 7; ++i) more.emplace_back(900 + i, 1);
  Send(FamousKillsBody(more));
  EXPECT_EQ(OwnRole().KillList[7].CharacterId, 905);
  EXPECT_EQ(OwnRole().KillList[1].CharacterId, 801);
  Send(FamousSpoilsBody(1234));
  EXPECT_EQ(OwnRole().SpoilsMoney, 1234);
}

TEST_F(EventActivityTest, QuestionStoresWhatItCouldReadAndTotalsSummarise) {
  Send(QuizQuestionBody("一二三", {"甲", "乙", "丙", "丁"}));
  EXPECT_EQ(question.Question, Gbk("一二三"));
  EXPECT_EQ(question.Answers[3], Gbk("丁"));
  const Bytes longText(120, 'a');
  // Six bytes are the sub-code, a length and the two GBK bytes of the question, then a length and
  // the letter A. The cut falls just before the length of B.
  const Bytes cut = QuizQuestionBody("问", {"A", "B", "C", "D"}).substr(0, 6);
  EXPECT_THROW(Send(cut), RangeError);
  // The texts are stored although the message throws. Answers 2 to 4 of the earlier question must
  // not survive beside the new one.
  EXPECT_EQ(question.Question, Gbk("问"));
  EXPECT_EQ(question.Answers[0], "A");
  EXPECT_EQ(question.Answers[1], "") << "the answers it could not read are empty";
  // Lengths above the limits are cut, not refused. The surplus bytes still have to be consumed, or
  // the next length would be read from the middle of the text.
  Send(ActivityBody(12, BodyWriter().U8(120).Raw(longText).U8(40).Raw(Bytes(40, 'b')).U8(0).U8(0).U8(0).Body()));
  EXPECT_EQ(question.Question.size(), kQuizQuestionBytes);
  EXPECT_EQ(question.Answers[0].size(), kQuizAnswerBytes);
  EXPECT_THROW(Send(ActivityBody(12)), RangeError);

  // The rate is right * 100 / (right + wrong), rounded down: 200 / 3 gives 66. With no answers at
  // all the divisor would be 0, and the rate is 0.
  const struct {
    std::uint16_t right, wrong;
    std::string rate;
  } totals[] = {{0, 0, "本次活动答对率0_"}, {2, 1, "本次活动答对率66_"}, {5, 0, "本次活动答对率100_"}};
  for (const auto& t : totals) {
    // The totals reuse the question window: the closing line replaces the question, the first
    // answer takes the count and the fourth the rate. The 40 is sent separately and does not
    // follow from right and wrong.
    Send(QuizTotalsBody(t.right, t.wrong, 40));
    EXPECT_TRUE(question.Finished);
    EXPECT_EQ(platform::GbkToUtf8(question.Question), "「智力大挑战活动结束」");
    EXPECT_EQ(platform::GbkToUtf8(question.Answers[0]), "累计答对40题");
    EXPECT_EQ(platform::GbkToUtf8(question.Answers[3]), t.rate);
  }
}

TEST_F(EventActivityTest, VerdictsScoreAndSignUp) {
  Send(QuizVerdictBody(1));
  Send(QuizVerdictBody(2));
  Send(QuizVerdictBody(3));
  // Verdict 4 neither shows nor sends anything, so the checks below also cover unknown verdicts.
  Send(QuizVerdictBody(4));
  EXPECT_EQ(Notes(), (std::vector<std::string>{"答对了", "答错了"}));
  EXPECT_EQ(Sent(), std::vector<std::string>{"1101e27c0004"}) << "verdict 3: six bytes, nothing shown";

  // No score window exists yet, so scoreWindow returns null and the values are dropped without an
  // error.
  Send(QuizScoreBody(7, 70));
  score.emplace();
  Send(QuizScoreBody(8, 90));
  EXPECT_EQ(score->Right, 8);
  EXPECT_EQ(score->Points, 90);

  OwnRole().Money = 500;
  Send(QuizSignUpBody(2));
  EXPECT_EQ(OwnRole().Money, 500u);
  // The amount is the new balance, not a fee: 500 becomes 300, where a subtraction would leave
  // 200.
  Send(QuizSignUpBody(1, 300));
  EXPECT_EQ(OwnRole().Money, 300u);
  EXPECT_EQ(Notes().back(), "「智力大挑战活动」，报名成功");
}

// Repeats add to the slot of their first appearance: 48015 gives 2 + 3 = 5. Ids 100 to 104 fill
// the other five slots and 105 finds none, yet the last 100 still raises its slot to 2. The two
// bytes left at the end are ignored.
TEST_F(EventActivityTest, PrizesSumBySlotAndDropTheSeventhItem) {
  NameItem(48015, 1, "奖品");
  Send(QuizPrizesBody({{48015, 2}, {100, 1}, {48015, 3}, {101, 1}, {102, 1}, {103, 1}, {104, 1}, {105, 9}, {100, 1}}) + "\x01\x02");
  const std::vector<std::string> notes = Notes();
  ASSERT_EQ(notes.size(), 6u);
  EXPECT_EQ(notes[0], "恭喜你兑换到『奖品 X5』！");
  EXPECT_EQ(notes[1], "恭喜你兑换到『 X2』！") << "an unknown item has an empty name";
}

TEST_F(EventActivityTest, ArenaFlagHoldsOnlyOnTheArenaMaps) {
  for (std::uint16_t map : {std::uint16_t{1300}, std::uint16_t{2800}, std::uint16_t{3300}, std::uint16_t{8100}}) {
    Scene().MapId = map;
    // The flag is cleared for each map, so a value set on the map before cannot pass the check.
    OwnRole().EventMapFlag = 0;
    Send(QuizArenaBody(1));
    EXPECT_EQ(OwnRole().EventMapFlag, 1) << map;
  }
  EXPECT_EQ(Sent().back().substr(0, 4), "a019") << "the interruption stops the stall";
  // Value 3 changes nothing, 1 sets the flag and 2 clears it. The clearing also leaves 0 for the
  // check on map 1301.
  Send(QuizArenaBody(3));
  EXPECT_EQ(OwnRole().EventMapFlag, 1);
  Send(QuizArenaBody(2));
  EXPECT_EQ(OwnRole().EventMapFlag, 0);
  Scene().MapId = 1301;
  Send(QuizArenaBody(1));
  EXPECT_EQ(OwnRole().EventMapFlag, 0);
}

class HolyBeastRowsTest : public EventFamilyTest {
 protected:
  // A test's port may capture a local vector, and the beasts are shared state, so both are reset
  // before the next test.
  void TearDown() override {
    HolyBeastPortSet() = {};
    ResetHolyBeasts();
    EventFamilyTest::TearDown();
  }
  static HolyBeastZone& Beast(int zone) { return HolyBeastOfZone(zone); }
};

TEST_F(HolyBeastRowsTest, ZonesTakeKindAndLevelAndTheCurrentZoneItsFeed) {
  EXPECT_THROW(HandleEventMessage(HolyBeastZonesBody({{.zone = 2, .kind = 3, .level = 4}, {.zone = 9, .kind = 1, .level = 1}, {.zone = 8, .kind = 5, .level = 2}})),
               RangeError);
  EXPECT_EQ(Beast(2).Stage, 3);
  EXPECT_EQ(Beast(2).Level, 4);
  EXPECT_EQ(Beast(8).Stage, 0) << "a beast outside 1..8 ends the message";
  // The two added bytes begin a triple for zone 3 that lacks its level.
  EXPECT_THROW(HandleEventMessage(HolyBeastZonesBody({{.zone = 1, .kind = 7}}) + "\x03\x01"), RangeError);
  EXPECT_EQ(Beast(1).Stage, 7) << "the whole triple before the cut one stays";

  std::vector<std::int32_t> shown;
  HolyBeastPortSet().showFeedTotal = [&shown](std::int32_t total) { shown.push_back(total); };
  // Two maps lead to zone 1, then 9607 to 9613 count up to zones 2 to 8. The rows on either side
  // give 0, meaning no zone.
  const struct {
    std::uint16_t map;
    int zone;
  } maps[] = {{9601, 1}, {9606, 1}, {9607, 2}, {9613, 8}, {9600, 0}, {9614, 0}};
  for (const auto& m : maps) EXPECT_EQ(HolyBeastZoneOfMap(m.map), m.zone) << m.map;
  Scene().MapId = 9606;
  // Sub-code 53 stores the total without a notice, while 54 below also tells the contribution and
  // the total.
  HandleEventMessage(HolyBeastFeedBody(53, 40, 1500));
  EXPECT_EQ(Beast(1).FeedTotal, 1500) << "map 9606 feeds the beast of 9601";
  EXPECT_TRUE(Notes().empty());
  Scene().MapId = 1300;
  HandleEventMessage(HolyBeastFeedBody(54, 60, 1600));
  EXPECT_EQ(Beast(1).FeedTotal, 1500) << "off the zone maps only the contribution is kept";
  EXPECT_EQ(HolyBeasts().LastFeedContribution, 60);
  EXPECT_EQ(Notes(), (std::vector<std::string>{"此次贡献喂养值:60", "圣兽累计喂养值:1600"}));
  // The port was called for the report on map 9606 but not for the one on map 1300.
  EXPECT_EQ(shown, std::vector<std::int32_t>{1500});
  EXPECT_THROW(HandleEventMessage(HolyBeastFeedBody(53, -1, 5)), RangeError);
}

// Beasts 1..5 count up from 44000 by beast, stage and level; 6..8 go by level pairs and keep
// their figure from level 6; an ungrown beast has its own figure.
TEST_F(HolyBeastRowsTest, EachRecordRedrawsTheBeastsFigureFromStageAndLevel) {
  // Beasts 1 to 5 follow 44000 + 15 x (beast - 1) + 5 x (stage - 1) + level: beast 5, stage 3,
  // level 4 gives 60 + 10 + 4 = 74. The rows for 6 to 8 fit 41391 + (beast - 6) + 3 x (level / 2).
  // Their order matters: beast 7 at level 6 keeps the 41395 of the row before. Stage 0 is decided
  // before the level, so beast 8 at level 7 still changes.
  struct Case {
    std::uint8_t beast, stage, level;
    std::int32_t figure;
  } cases[] = {{1, 1, 0, 44000}, {5, 3, 4, 44074}, {1, 0, 9, 41051}, {5, 0, 0, 41052}, {6, 2, 0, 41391},
               {7, 2, 3, 41395}, {8, 1, 5, 41399}, {7, 2, 6, 41395}, {8, 0, 7, 41393}};
  for (const Case& c : cases) {
    HandleEventMessage(HolyBeastZonesBody({{.zone = c.beast, .kind = c.stage, .level = c.level}}));
    EXPECT_EQ(Beast(c.beast).FigureNumber, c.figure) << int(c.beast) << " " << int(c.stage) << " " << int(c.level);
  }
  // The feed report on map 9606 redraws beast 1, as on 9601.
  Beast(1).Stage = 2;
  // Writing the fields directly redraws nothing, so the figure 44000 + 5 + 1 can only come from
  // the feed report.
  Beast(1).Level = 1;
  Scene().MapId = 9606;
  HandleEventMessage(HolyBeastFeedBody(53, 1, 2));
  EXPECT_EQ(Beast(1).FigureNumber, 44006);
}

// 5 x (stage - 1) + level is a byte of the figure's sum: beyond 255 the record ends the message
// with the figure as it was, instead of wrapping onto a low figure.
TEST_F(HolyBeastRowsTest, AStageAndLevelBeyondAByteEndTheMessage) {
  // 5 x 51 + 0 = 255 is the largest sum that fits; level 1 below makes it 256.
  HandleEventMessage(HolyBeastZonesBody({{.zone = 2, .kind = 52, .level = 0}}));
  EXPECT_EQ(Beast(2).FigureNumber, 44000 + 15 + 255);
  EXPECT_THROW(HandleEventMessage(HolyBeastZonesBody({{.zone = 2, .kind = 52, .level = 1}, {.zone = 3, .kind = 1, .level = 0}})),
               RangeError);
  EXPECT_EQ(Beast(2).FigureNumber, 44000 + 15 + 255);
  EXPECT_EQ(Beast(3).Stage, 0) << "the records after it are not read";
}

}  // namespace
}  // namespace xv::test
