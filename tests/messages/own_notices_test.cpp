// The own-character notices (72..179) and the celebration messages (176, 177, 57, 139): what each
// writes into the own character and what reaches the notice line.
#include "messages/own_notices.h"

#include "client/qe_gameset.h"
#include "core/errors.h"
#include "family_test_support.h"
#include "fixture_writers/own_notice_bodies.h"
#include "messages/celebration.h"
#include "world/characters/qe_man_manager.h"
#include "world/events/vex_event_pack.h"
#include "world/scene/qe_scene.h"

namespace xv::test {
namespace {

using fixture::ItemRecord5;

// Gives the tests an own character, three named items and empty ports. The ports are shared sets
// of callbacks, and several tests fill them with lambdas that refer to their own locals, so
// TearDown has to drop these before another test could reach one.
class OwnNoticesTest : public FamilyTest {
 protected:
  void SetUp() override {
    FamilyTest::SetUp();
    ResetNoticePorts();
    ResetCelebrationPorts();
    NameItem(47162, 1, "驿站信件");
    NameItem(501, 2, "镖物");
    // The intimidation test measures the byte length of the notice built from this long name, so
    // shortening it can change what that test proves.
    NameItem(502, 3, "一个名字很长很长很长很长很长很长很长很长很长很长很长很长很长很长的宝物");
    // The bound matches the second arguments 1 to 3 of the NameItem calls above; another item that
    // needs this kind needs a higher bound.
    for (int i = 1; i <= 3; ++i) ItemTable[static_cast<std::size_t>(i)].kind = 18;
    AddPlayer(static_cast<std::int32_t>(kOwnId), "我");
  }
  void TearDown() override {
    ResetNoticePorts();
    ResetCelebrationPorts();
    DestroyGameSet();
    FamilyTest::TearDown();
  }
  // Another man on the map with a player entry of that name.
  Tqe_Man& AddMan(std::int32_t id, std::string_view utf8) {
    AddPlayer(id, utf8);
    Tqe_ManManager& men = *ManManager();
    Tqe_Man* man = men.ManAt(men.AddMan(id));
    // The new man is put on the own character's map, so handlers that look for a man near the
    // player can meet him.
    man->SetMapId(Own().MapId);
    return *man;
  }
  int Held(std::uint16_t id) const { return Role()->CountItem(id); }
};

// The body carries new totals, not gains, and the notices show new minus old: 350 - 100 = 250,
// 4000000000 - 50 = 3999999950 and 20 - 30 = -10. The middle gain does not fit a signed 32-bit
// number and the last is negative, so the subtraction needs a wider signed type.
TEST_F(OwnNoticesTest, JobRewardReportsSignedGainsAndEndsTheJob) {
  OwnRole().Money = 100;
  OwnRole().Seasoning = 50;
  OwnRole().Fame = 30;
  OwnRole().AddItem({501, 1, 2}, ItemState::Ready);
  // The port names the job's item by its full key. The same key was added to the character above,
  // which is why the count of 501 falls to 0 when the job ends.
  NoticePorts().escortJobItem = [] { return std::optional<ItemKey>(ItemKey{501, 1, 2}); };
  ports.EscortHandle = true;
  HandleJobReward(Ctrl(), fixture::JobRewardBody(350, 4000000000u, 20));
  EXPECT_EQ(Notes(), (std::vector<std::string>{"获得金钱250", "获得江湖历练3999999950", "获得名声-10"}));
  EXPECT_EQ(OwnRole().Money, 350u);
  EXPECT_EQ(OwnRole().Seasoning, 4000000000u);
  EXPECT_EQ(OwnRole().Fame, 20u);
  EXPECT_EQ(Held(501), 0);
  EXPECT_EQ(ports.Calls("freeEscortHandle"), 1);
  // Eleven bytes are too few for the three totals, so the body is refused with an exception.
  EXPECT_THROW(HandleJobReward(Ctrl(), Bytes(11, '\0')), RangeError);
}

// The notice needs both a flag of 1 and an id other than the own one. The money of the body is
// taken over whatever the flag and id say.
TEST_F(OwnNoticesTest, EscortEntrustedNamesAnotherPlayerOnly) {
  AddPlayer(500, "镖头");
  struct Case {
    std::uint32_t id;
    std::uint16_t flag;
    std::vector<std::string> notes;
  };
  for (const Case& c : {Case{500, 1, {"镖头托镖给您"}}, Case{500, 0, {}}, Case{kOwnId, 1, {}}}) {
    // The comparison is with the whole list of notices, so what an earlier case left must go
    // first.
    services.Notes.clear();
    HandleEscortEntrusted(Ctrl(), fixture::EscortEntrustedBody(c.id, c.flag, 777));
    EXPECT_EQ(Notes(), c.notes) << c.id << " " << c.flag;
    EXPECT_EQ(OwnRole().Money, 777u);
  }
}

TEST_F(OwnNoticesTest, ItemsReceivedAndTaken) {
  // Two records produce one notice, while both items arrive.
  HandleItemsReceived(Ctrl(), fixture::ItemRecordsBody({{501, 1, 2}, {47162, 0, 1}}));
  EXPECT_EQ(Notes(), (std::vector<std::string>{"您已成功领取物品"}));
  EXPECT_EQ(Held(501), 1);
  EXPECT_EQ(Held(47162), 1);
  // A cut record ends the message after the whole ones.
  EXPECT_THROW(HandleItemsReceived(Ctrl(), fixture::ItemRecordsBody({{501, 1, 2}}) + Bytes(2, '\0')), RangeError);
  // One piece came from the first message and one from the whole record ahead of the two stray
  // bytes: 1 + 1 = 2.
  EXPECT_EQ(Held(501), 2);

  services.Notes.clear();
  // A count above what is held takes what there is.
  HandleItemsTaken(Ctrl(), fixture::ItemsTakenBody({{{501, 1, 2}, 5}, {{47162, 0, 1}, 1}}));
  EXPECT_EQ(Held(501), 0);
  EXPECT_EQ(Held(47162), 0);
  // Two kinds of item were taken but one notice came out: 501 has no text of its own, just as
  // 47164 has none below.
  ASSERT_EQ(services.Notes.size(), 1u);
  EXPECT_EQ(Notes()[0], "代送驿站信件失败！");
  EXPECT_EQ(services.Notes[0].second, 2);
  EXPECT_EQ(platform::GbkToUtf8(TakenItemNotice(47163)), "代送镖局包裹失败！");
  EXPECT_EQ(platform::GbkToUtf8(TakenItemNotice(51501)), "保护雇主失败！");
  EXPECT_TRUE(TakenItemNotice(47164).empty());
}

TEST_F(OwnNoticesTest, InnerForceKeepsTheOptionalValueOfAShortBody) {
  // A starting value other than 0 shows that the short body leaves the field alone rather than
  // clearing it.
  Ctrl().Families.InnerForceValue = 9;
  HandleInnerForce(Ctrl(), fixture::BodyWriter().U32(10).U32(20).U32(30).Body());
  EXPECT_EQ(Ctrl().Families.InnerForceValue, 9);
  EXPECT_EQ(OwnRole().Qi, 10);
  EXPECT_EQ(Notes(), (std::vector<std::string>{"内力:20"}));
  // The two extra bytes at the end are the optional value. With them the field moves from 9 to 44;
  // the twelve-byte body above is still accepted without them.
  HandleInnerForce(Ctrl(), fixture::BodyWriter().U32(10).U32(20).U32(30).U16(44).Body());
  EXPECT_EQ(Ctrl().Families.InnerForceValue, 44);
}

// The return value of showStudyOffer decides the path. True means the window took the offer and
// the character must stay as he was; false sends the result on to the character and starts the
// practice.
TEST_F(OwnNoticesTest, StudyResultGoesToTheOpenStudyWindowElseToTheCharacter) {
  std::string offered;
  NoticePorts().showStudyOffer = [&offered](std::string_view text) {
    offered = std::string(text);
    return true;
  };
  HandleStudyResult(Ctrl(), fixture::StudyResultBody(1007, 3, 4000000000u, 12, 34));
  // The five values are joined as decimal text with an @ after each, the last one included. The
  // third is printed unsigned, so 4000000000 must not turn negative.
  EXPECT_EQ(offered, "1007@3@4000000000@12@34@");
  EXPECT_EQ(OwnRole().SkillLevel(1007), 0);

  int practice = 0;
  NoticePorts().showStudyOffer = [](std::string_view) { return false; };
  NoticePorts().practiceStarted = [&practice] { ++practice; };
  HandleStudyResult(Ctrl(), fixture::StudyResultBody(1007, 3, 40, 12, 34));
  EXPECT_EQ(OwnRole().SkillLevel(1007), 3);
  EXPECT_EQ(OwnRole().Jing, 34);
  EXPECT_EQ(practice, 1);
}

// A notice names the art through the skill-name port, here 2501. Art 8003 goes to the basic skills
// instead, at index 2, an offset of 8001.
TEST_F(OwnNoticesTest, ArtProgressOfTheReportedArtAndOfABasicSkill) {
  ports.SkillNames[2501] = fixture::Gbk("吐纳");
  HandleArtProgress(Ctrl(), fixture::ArtProgressBody(5, 6, 2501, 7, 800));
  EXPECT_EQ(Notes(), (std::vector<std::string>{"吐纳等级：7，熟练度：800"}));
  HandleArtProgress(Ctrl(), fixture::ArtProgressBody(5, 6, 8003, 9, 90));
  EXPECT_EQ(OwnRole().BasicSkills[2].Level, 9);
  // The learning points come from the first value of the body, not from the art's own numbers.
  EXPECT_EQ(OwnRole().LearningPoints, 5);
}

TEST_F(OwnNoticesTest, RestoreResultReportsOnlyChangedPools) {
  OwnRole().SetMartialArt(1100, 1, 1);
  ports.SkillNames[1100] = fixture::Gbk("拳法");
  // The last two values of the body, proficiency and level, belong to the art this port reports as
  // in use, so the port must be set before the handler runs.
  NoticePorts().artInUse = [] { return std::uint16_t{1100}; };
  OwnRole().Jing = 10;
  OwnRole().Qi = 20;
  OwnRole().Shen = 30;
  // Just the first value varies. The 20 and 30 equal the pools set above, so with 10 no pool
  // differs, and with 15 only the first one does. The art line appears in both cases.
  const auto body = [](std::uint16_t jing) {
    return fixture::BodyWriter().U16(jing).U32(20).U16(30).U32(40).U32(555).U16(4).Body();
  };
  HandleRestoreResult(Ctrl(), body(10));
  EXPECT_EQ(Notes(), (std::vector<std::string>{"拳法等级4熟练度555"}));
  services.Notes.clear();
  HandleRestoreResult(Ctrl(), body(15));
  EXPECT_EQ(Notes(), (std::vector<std::string>{"施展结果  精回复到15", "拳法等级4熟练度555"}));
  EXPECT_EQ(OwnRole().InnerForce, 40);
}

TEST_F(OwnNoticesTest, IntimidationGainsAndTheBattleAfterAFailedThreat) {
  const Bytes gains = fixture::BodyWriter().U8(1).U16(8).U16(9).Body() + fixture::ItemRecordsBody({{502, 1, 1}});
  HandleIntimidate(Ctrl(), gains);
  ASSERT_EQ(services.Notes.size(), 2u);
  EXPECT_EQ(Notes()[0], "威吓成功");
  // This counts the bytes of the stored GBK text, where a Chinese character takes two, so the
  // limit must not be read as 70 characters.
  EXPECT_EQ(services.Notes[1].first.size(), 70u);
  EXPECT_EQ(OwnRole().Jing, 8);

  std::vector<std::pair<std::int32_t, std::int32_t>> battles;
  // The battle port records its calls, so the test can see both that a battle started and with
  // which pair of values.
  NoticePorts().startThreatBattle = [&battles](std::int32_t npc, std::int32_t second) { battles.emplace_back(npc, second); };
  std::int32_t threatened = 9999;
  // The lambda refers to the local variable, so the assignment further down changes the answer
  // without setting the port again.
  NoticePorts().threatenedNpc = [&threatened] { return std::optional(std::pair(threatened, 3)); };
  // The body is the single result byte 2. With 9999 no battle starts and with 10000 one does,
  // which places the limit between the two numbers.
  HandleIntimidate(Ctrl(), Bytes(1, '\2'));
  EXPECT_TRUE(battles.empty());
  threatened = 10000;
  HandleIntimidate(Ctrl(), Bytes(1, '\2'));
  EXPECT_EQ(battles, (std::vector<std::pair<std::int32_t, std::int32_t>>{{10000, 3}}));
}

TEST_F(OwnNoticesTest, BeggingKinds) {
  HandleBegging(Ctrl(), fixture::BodyWriter().U8(1).U16(1).U16(2).Body() +
                            fixture::ItemRecordsBody({{501, 1, 2}, {502, 1, 1}}));
  EXPECT_EQ(Held(501), 1);
  ASSERT_EQ(Notes().size(), 1u);
  // A search from the end limited to position 0 matches just at the start, so this checks the
  // beginning of the text and leaves the rest open. Both items share this one notice.
  EXPECT_EQ(Notes()[0].rfind("乞讨成功，共获得：镖物_", 0), 0u);
  services.Notes.clear();
  // The 60 is the gain shown in the notice, and the 900 is the new total that replaces the money.
  HandleBegging(Ctrl(), fixture::BodyWriter().U8(3).U16(1).U16(2).U16(60).U32(900).Body());
  EXPECT_EQ(OwnRole().Money, 900u);
  HandleBegging(Ctrl(), Bytes(1, '\5'));
  HandleBegging(Ctrl(), Bytes(1, '\6'));
  // Kind 3 gives the first line; kinds 5 and 6 together add one more, so one of them stays silent.
  EXPECT_EQ(Notes(), (std::vector<std::string>{"化缘成功，获得银两：60", "刚刚才化缘过"}));
}

TEST_F(OwnNoticesTest, PairingQuestionOnlyWithTheOptionOn) {
  AddMan(300, "阿花");
  HandlePairing(Ctrl(), fixture::PairingBody(1, 300));
  EXPECT_TRUE(ports.Questions.empty());
  // Without this option the same body asks nothing. TearDown destroys the set made here, so the
  // option does not reach the next test.
  CreateGameSet().Options[70] = 1;
  HandlePairing(Ctrl(), fixture::PairingBody(1, 300));
  ASSERT_EQ(ports.Questions.size(), 1u);
  EXPECT_EQ(platform::GbkToUtf8(ports.Questions[0].text), "阿花想要邀你成为合体对象");
  // Empties the queue so that the bytes checked next come from the answer alone.
  Ctrl().Commute().ClearSendQueues();
  ports.Answer(true);
  // After 90 02 come the inviter's id in little-endian order, 2c 01 00 00 = 300, and 01 for yes.
  EXPECT_EQ(Sent(), (std::vector<std::string>{"90022c01000001"}));
  // The stored inviter is cleared by the answer, so a later one cannot refer to him.
  EXPECT_EQ(Ctrl().Families.PairInviterId, 0);
}

TEST_F(OwnNoticesTest, PairingNoticesAndValues) {
  AddMan(300, "阿花");
  HandlePairing(Ctrl(), fixture::PairingBody(9, 300));
  HandlePairing(Ctrl(), fixture::PairingBody(11, 300, 5, 6));
  // Nobody with id 301 was added, yet the failure notice still appears because it carries no name.
  HandlePairing(Ctrl(), fixture::PairingBody(10, 301));
  HandlePairing(Ctrl(), fixture::PairingBody(12, 0, 8));
  EXPECT_EQ(Notes(), (std::vector<std::string>{"阿花与您成为合体对象", "目前的配合度:5 目前默契值:6", "指定成为合体对象失败",
                                               "目前的配合度:8"}));
  EXPECT_EQ(OwnRole().Partner1, 300);
  // The 5 from kind 11 was replaced by the 8 from kind 12, while the second value, 6, was left
  // alone.
  EXPECT_EQ(OwnRole().Partner1Affinity, 8);
  EXPECT_EQ(OwnRole().Partner2Affinity, 6);
  // 0x80000000 is one more than a signed 32-bit id can hold, so it must be refused rather than
  // wrap to a negative id.
  EXPECT_THROW(HandlePairing(Ctrl(), fixture::PairingBody(11, 0x80000000u, 1, 1)), RangeError);
}

TEST_F(OwnNoticesTest, FightMarkShowsOnTheManOfTheId) {
  Tqe_Man& man = AddMan(300, "阿花");
  HandleFightMark(Ctrl(), fixture::ManIdBody(300));
  EXPECT_EQ(man.FightIconShown, 1);
  HandleFightMark(Ctrl(), fixture::ManIdBody(301));  // nobody: nothing
}

// ---- the celebration messages ----

TEST_F(OwnNoticesTest, RebirthOpensAndClosesItsWindow) {
  std::vector<std::string> log;
  CelebrationPortSet().openRebirth = [&log](const RebirthValues& v, std::uint8_t type, std::uint8_t flag) {
    // The first and the last of the seven values are logged, which shows that the whole row
    // arrived in order.
    log.push_back("open " + std::to_string(v[0]) + "/" + std::to_string(v[6]) + " " + std::to_string(type) + " " +
                  std::to_string(flag));
  };
  CelebrationPortSet().closeRebirth = [&log] { log.push_back("close"); };
  HandleRebirth(Ctrl(), fixture::RebirthOpenBody(5, {1, 2, 3, 4, 5, 6, 7}));
  HandleRebirth(Ctrl(), fixture::RebirthResultBody(16, 1));
  HandleRebirth(Ctrl(), fixture::RebirthResultBody(2, 1));
  HandleRebirth(Ctrl(), fixture::RebirthResultBody(2, 9));
  HandleRebirth(Ctrl(), fixture::RebirthResultBody(26, 1));
  // Four results follow the opening, but just two of them close the window and one notice is
  // written; the others must pass quietly.
  EXPECT_EQ(log, (std::vector<std::string>{"open 1/7 5 1", "close", "close"}));
  EXPECT_EQ(Notes(), (std::vector<std::string>{"您已经使用过脱胎换骨丹"}));
  // Two values where seven are needed make the body too short.
  EXPECT_THROW(HandleRebirth(Ctrl(), fixture::RebirthOpenBody(1, {1, 2})), RangeError);
}

TEST_F(OwnNoticesTest, CelebrationFireworksAndTextSlots) {
  struct Started {
    int slot, style, kind;
    std::size_t length;
  };
  std::vector<Started> started;
  CelebrationPortSet().startTextFirework = [&started](int slot, int style, std::int32_t, std::int32_t,
                                                      std::string_view text, int kind) {
    started.push_back({slot, style, kind, text.size()});
  };
  HandleCelebration(Ctrl(), fixture::CelebrationBody(3, 0, 0, 0, 0, std::string(40, 'a')));
  ASSERT_EQ(started.size(), 1u);
  EXPECT_EQ(started[0].style, 2);
  EXPECT_EQ(started[0].kind, 5);
  // The rows fit 8 + 8 * (length / 32) with whole division: 31 gives 8, 32 gives 16 and 96 gives
  // 32. The pairs around 32 pin the step.
  for (const auto& [length, burst] : std::vector<std::pair<int, int>>{{0, 8}, {31, 8}, {32, 16}, {40, 16}, {64, 24}, {96, 32}})
    EXPECT_EQ(TextFireworkBurst(static_cast<std::size_t>(length)), burst) << length;
  // The message above took one slot, so these nine fill the remaining ones up to index 9.
  for (int i = 1; i < 10; ++i) HandleCelebration(Ctrl(), fixture::CelebrationBody(2, 5, 5, 2, 1, "hi"));
  EXPECT_EQ(started.back().slot, 9);
  // All ten slots taken: nothing more starts.
  HandleCelebration(Ctrl(), fixture::CelebrationBody(2, 5, 5, 2, 1, "hi"));
  EXPECT_EQ(started.size(), 10u);
  // The scene's own launches share the ten slots: none is left for them either.
  EXPECT_EQ(SceneCtrl()->LaunchTextFirework(5, 5, "hi"), 0);
  // The scene counts slots from 1 and the port counts from 0, so freeing 5 here makes the next
  // launch report slot 4.
  SceneCtrl()->FreeTextFirework(5);
  HandleCelebration(Ctrl(), fixture::CelebrationBody(2, 5, 5, 2, 1, "hi"));
  EXPECT_EQ(started.back().slot, 4);
  EXPECT_EQ(SceneCtrl()->TextFireworkShown, 1);

  Tqe_MapCtrl& view = *MapView();
  HandleCelebration(Ctrl(), fixture::CelebrationBody(1, 300, 200, 2, 3));
  // The show count set here gives the later check something to clear, since kind 5 has to bring it
  // back to 0.
  EXPECT_EQ(view.ShowCount, 1000);
  EXPECT_EQ(view.ShowOn, 1);
  EXPECT_EQ(view.Fireworks[0].Kind, 2);
  HandleCelebration(Ctrl(), fixture::CelebrationBody(5, 0, 0, 0, 3));
  EXPECT_EQ(view.ShowStyle, 3);
  EXPECT_EQ(view.ShowCount, 0);
  // A text firework of either kind ends the styled show too.
  for (const std::uint8_t kind : {2, 3}) {
    view.ShowStyle = 3;
    // The slots are full again at this point, and a message without a free slot starts nothing.
    // The style is also set back to 3, since the previous pass cleared it.
    SceneCtrl()->FreeTextFirework(4);
    HandleCelebration(Ctrl(), fixture::CelebrationBody(kind, 5, 5, 2, 1, "hi"));
    EXPECT_EQ(view.ShowStyle, 0) << int(kind);
  }
}

TEST_F(OwnNoticesTest, TopTenBoardFillsMissingEntriesAndLeavesAnOpenBoard) {
  std::vector<TopTenEntry> shown;
  int opened = 0;
  bool open = false;
  CelebrationPortSet().topTenOpen = [&open] { return open; };
  CelebrationPortSet().openTopTen = [&](std::uint8_t kind, const std::vector<TopTenEntry>& entries) {
    EXPECT_EQ(kind, 4);
    shown = entries;
    ++opened;
  };
  // The first entry holds -5 as a 64-bit two's complement value and must come back signed. The
  // second stops after its name, so its value is read as 0 and the list is filled up to ten.
  const Bytes body = fixture::BodyWriter().U8(4).Text8("甲").U64(static_cast<std::uint64_t>(-5)).Text8("乙").Body();
  HandleTopTen(Ctrl(), body);
  ASSERT_EQ(shown.size(), 10u);
  EXPECT_EQ(shown[0].Value, -5);
  EXPECT_EQ(platform::GbkToUtf8(shown[1].Name), "乙");
  EXPECT_EQ(shown[1].Value, 0);
  EXPECT_TRUE(shown[2].Name.empty());
  // With the board reported open, the same body must not open it again, so the count stays at 1.
  open = true;
  HandleTopTen(Ctrl(), body);
  EXPECT_EQ(opened, 1);
}

// The question holds the scene's fights while it is open; OK rests (message 87/1), either answer
// lets the scene go on.
TEST_F(OwnNoticesTest, RestOfferAsksWithThePriceAndTheAnswerGoesToTheScene) {
  for (const bool ok : {true, false}) {
    // Drops what was queued before, so that the answer's messages can be counted exactly.
    TakeSent();
    HandleRestOffer(Ctrl(), fixture::Le32(120));
    ASSERT_FALSE(ports.Questions.empty());
    EXPECT_EQ(platform::GbkToUtf8(ports.Questions.back().text), "休息要花银两 120 ,要休息吗?");
    EXPECT_TRUE(EventPack()->CloseFight);
    // Set by hand so that the check after the answer proves that either button clears it.
    EventPack()->Waiting = true;
    ports.Answer(ok);
    EXPECT_FALSE(EventPack()->CloseFight) << ok;
    EXPECT_FALSE(EventPack()->Waiting) << ok;
    const std::vector<std::string> sent = TakeSent();
    ASSERT_EQ(sent.size(), ok ? 1u : 0u) << ok;
    if (ok) {
      // 57 is hexadecimal for 87, and 01 is the sub-code, so the first two bytes identify the rest
      // request.
      EXPECT_EQ(sent[0].substr(0, 4), "5701");
    }
  }
}

}  // namespace
}  // namespace xv::test
