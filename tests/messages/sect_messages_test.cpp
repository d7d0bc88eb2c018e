// The sect sub-codes of message 191 through the dispatcher: the founding fee and notice, the
// head's punishments, dissolutions, offices, the own status and standing, and the apprentice
// list of 185/26 that the founding counts.
#include <gtest/gtest.h>

#include "core/errors.h"
#include "family_test_support.h"
#include "messages/apprentice_list.h"
#include "messages/character_messages.h"
#include "messages/sect_child_message.h"
#include "messages/sect_messages.h"
#include "messages/service_message.h"
#include "world/characters/role/qe_role.h"
#include "world/characters/world_population.h"

namespace xv::test {
namespace {

using fixture::BodyWriter;

// The name has to match the entry made in SetUp, since the founding notice takes it from the
// player table.
constexpr std::int32_t kFounder = 20005;  // "李四"
constexpr std::uint16_t kSect = 120;

// Sends whole bodies of message 191 through the dispatcher and reads the results from the faction
// table, the player entries, the own role and the recorded notices.
class SectMessagesTest : public FamilyTest {
 protected:
  void SetUp() override {
    FamilyTest::SetUp();
    // The router is shared by all tests, so it is emptied before registering here and again in
    // TearDown.
    SectAndChildRouter().Clear();
    RegisterSectAndChildHandlers();
    AddPlayer(kFounder, "李四");
    // The own character needs a player entry too, because the sect id is written both there and in
    // the own role.
    AddPlayer(static_cast<std::int32_t>(kOwnId), "我");
    // The lambda writes into this fixture, so TearDown resets the ports before the fixture goes
    // away.
    SectPorts().openSkillPointWindow = [this](std::uint8_t points) { skillWindows.push_back(points); };
  }
  void TearDown() override {
    SectAndChildRouter().Clear();
    SectPorts() = {};
    FamilyTest::TearDown();
  }
  // A failed ASSERT_EQ leaves only this helper; the calling test goes on with its next line.
  void Receive(const BodyWriter& body) {
    ASSERT_EQ(DispatchToHandler(Ctrl(), 191, body.Body()), DispatchOutcome::Handled);
  }
  std::vector<std::string> ChatTexts() const {
    std::vector<std::string> out;
    for (const RecordedChatLine& line : services.ChatLines) out.push_back(platform::GbkToUtf8(line.text));
    return out;
  }
  Tqe_FactionManager& Factions() { return *FactionManager(); }

  std::vector<int> skillWindows;
};

TEST_F(SectMessagesTest, AFoundingTakesTheFeeDownToZeroAndOthersHearOfIt) {
  struct Case {
    const char* what;
    std::int32_t founder;
    std::uint32_t money, left;
    std::vector<std::string> notes;
    std::size_t skillWindows;
  };
  // The fee is 5,000,000: 6,000,000 leaves 1,000,000, while 4,999,999 leaves 0 instead of wrapping
  // below zero. Only the own founding is charged and opens the skill window. A founder missing
  // from the player table produces one empty notice, not none.
  const Case cases[] = {
      {"own, short of the fee", static_cast<std::int32_t>(kOwnId), 4'999'999, 0, {}, 1},
      {"own, above the fee", static_cast<std::int32_t>(kOwnId), 6'000'000, 1'000'000, {}, 1},
      {"another founder", kFounder, 6'000'000, 6'000'000, {"恭贺李四创立了「青云」门派"}, 0},
      {"a founder not listed", kFounder + 1, 6'000'000, 6'000'000, {""}, 0},
  };
  for (const Case& c : cases) {
    services.Notes.clear();
    skillWindows.clear();
    OwnRole().Money = c.money;
    // The body is the sub-code, the founder's id, the sect's id, one byte of points, and the name
    // in GBK up to the end.
    Receive(BodyWriter().U8(1).I32(c.founder).U16(kSect).U8(7).Raw(fixture::Gbk("青云")));
    EXPECT_EQ(OwnRole().Money, c.left) << c.what;
    EXPECT_EQ(Notes(), c.notes) << c.what;
    EXPECT_EQ(skillWindows.size(), c.skillWindows) << c.what;
    // The faction table records the head even when the founder has no player entry.
    EXPECT_EQ(Factions().HeadOf(kSect), c.founder) << c.what;
    if (c.founder == kFounder + 1) continue;  // no entry to take the sect
    ASSERT_NE(PlayerOfId(c.founder), nullptr) << c.what;
    EXPECT_EQ(PlayerOfId(c.founder)->FactionId, kSect) << c.what;
  }
}

TEST_F(SectMessagesTest, TheHeadsPunishmentIsAChatLineAndAnUnknownOneItsPrefixAndPoints) {
  Receive(BodyWriter().U8(3).U8(2).U8(30));
  // Reason 4 has no text of its own, so the line keeps just the prefix and the points.
  Receive(BodyWriter().U8(3).U8(4).U8(30));
  EXPECT_EQ(ChatTexts(), (std::vector<std::string>{"门派公告: 掌门人处罚你「无法学习武功」，处罚30分", "门派公告: 30分"}));
  // Stops here on a wrong count, because the next line indexes the list.
  ASSERT_EQ(services.ChatLines.size(), 2u);
  EXPECT_EQ(services.ChatLines[0].kind, 11);
}

TEST_F(SectMessagesTest, ReasonsOneAndSixKeepTheSectTheOthersDissolveIt) {
  struct Case {
    std::uint8_t reason;
    bool kept;
    std::vector<std::string> notes;
  };
  // Reason 2 comes between two that keep the sect, so the last round also shows that a dissolved
  // sect can be set up again.
  const Case cases[] = {{6, true, {}}, {2, false, {"门派被解散，因为门派缴不出钱"}}, {1, true, {"掌门人被罢免成功"}}};
  for (const Case& c : cases) {
    services.Notes.clear();
    // Each round rebuilds the sect, its head and both memberships, since the round before may have
    // removed them.
    Factions().SetFaction(kFounder, kSect, fixture::Gbk("青云"));
    PlayerOfId(kFounder)->FactionId = kSect;
    OwnRole().SetFactionId(kSect);
    Receive(BodyWriter().U8(21).U16(kSect).U8(c.reason));
    EXPECT_EQ(Notes(), c.notes) << int(c.reason);
    EXPECT_EQ(Factions().IndexOfId(kSect) >= 0, c.kept) << int(c.reason);
    // A kept sect loses its head: the head id goes back to 0.
    if (c.kept) { EXPECT_EQ(Factions().HeadOf(kSect), 0) << int(c.reason); }
    EXPECT_EQ(OwnRole().GetFactionId(), c.kept ? kSect : 0) << int(c.reason);
    // The former head leaves the sect with reason 6 or when it is dissolved; with reason 1 he
    // loses the office but stays a member.
    EXPECT_EQ(PlayerOfId(kFounder)->FactionId, c.reason == 6 || !c.kept ? 0 : kSect) << int(c.reason);
  }
}

TEST_F(SectMessagesTest, OfficesGoToTheFirstEightIdsAndACutIdIsLeft) {
  Factions().SetFaction(kFounder, kSect, fixture::Gbk("青云"));
  BodyWriter body;
  body.U8(46);
  // Ten members for eight seats, so the last two ids must be dropped.
  for (std::int32_t i = 0; i < 10; ++i) {
    const std::int32_t id = 30000 + i;
    AddPlayer(id, "门人");
    PlayerOfId(id)->FactionId = kSect;
    body.I32(id);
  }
  // Two bytes are half an id. Receive expects the message to be handled, so this remainder must be
  // passed over without an exception.
  body.U16(0xFFFF);
  Receive(body);
  const Tqe_Faction* sect = Factions().FactionAt(Factions().IndexOfId(kSect));
  ASSERT_NE(sect, nullptr);
  // Seats are filled row by row in pairs: seat 5 is row 2, column 1, and holds 30005.
  for (int seat = 0; seat < 8; ++seat)
    EXPECT_EQ(sect->Seats[static_cast<std::size_t>(seat / 2)][static_cast<std::size_t>(seat % 2)], 30000 + seat) << seat;
}

TEST_F(SectMessagesTest, TheOwnStatusAndStandingAndTheFeeNotices) {
  // The first two bytes are the trainee and founded-before flags and the last is the support
  // value; the 9 between them is not checked here.
  Receive(BodyWriter().U8(36).U8(1).U8(1).U8(9).U8(149));
  EXPECT_EQ(Factions().OwnTrainee, 1);
  EXPECT_EQ(Factions().OwnFoundedBefore, 1);
  EXPECT_EQ(OwnRole().ApprenticeSupport, 149);
  // Sub-code 51 carries the support value alone and replaces the 149.
  Receive(BodyWriter().U8(51).U8(150));
  EXPECT_EQ(OwnRole().ApprenticeSupport, 150);
  services.Notes.clear();
  // Four messages give three notices: 26 without any further bytes says nothing.
  Receive(BodyWriter().U8(26));
  Receive(BodyWriter().U8(26).U8(2).I32(800));
  Receive(BodyWriter().U8(23).U8(4).U8(12));
  // Reason 9 has no wording of its own, so the notice leaves the reason out but still gives the
  // minutes.
  Receive(BodyWriter().U8(23).U8(9).U8(12));
  EXPECT_EQ(Notes(), (std::vector<std::string>{"目前门派经费不足扣缴，请尽快汇款800钱补足", "你被门派以违反规定处罚煞气，尚余12分钟",
                                                 "你被门派以违反规定处罚，尚余12分钟"}));
}

TEST_F(SectMessagesTest, TheOwnSectIsSetEvenWhenTheTableDoesNotHoldIt) {
  Factions().SetFaction(kFounder, kSect, fixture::Gbk("青云"));
  // The second id, 130, is not in the faction table. The role and the player entry take it all the
  // same, and only the name comes out empty.
  const std::pair<std::uint16_t, const char*> cases[] = {{kSect, "青云"}, {kSect + 10, ""}};
  for (const auto& [sect, name] : cases) {
    Receive(BodyWriter().U8(22).U16(sect));
    EXPECT_EQ(OwnRole().GetFactionId(), sect) << sect;
    ASSERT_NE(PlayerOfId(static_cast<std::int32_t>(kOwnId)), nullptr);
    EXPECT_EQ(PlayerOfId(static_cast<std::int32_t>(kOwnId))->FactionId, sect) << sect;
    EXPECT_EQ(PlayerOfId(static_cast<std::int32_t>(kOwnId))->GetFactionName(), fixture::Gbk(name)) << sect;
  }
}

TEST_F(SectMessagesTest, ANegativeIdOrAShortBodyEndsTheMessage) {
  // Two bodies carry a negative id and two stop short of what their sub-code reads.
  const BodyWriter bodies[] = {BodyWriter().U8(1).I32(-5).U16(kSect).U8(0), BodyWriter().U8(5).I32(-1).U8(1).U8(1),
                               BodyWriter().U8(47).I32(kFounder), BodyWriter().U8(45).I32(kFounder).U8(9).Raw("ab")};
  // Calls the handler directly, so that the exception itself is checked and not a dispatch
  // outcome.
  for (const BodyWriter& body : bodies) EXPECT_THROW(HandleSectAndChild(Ctrl(), body.Body()), RangeError);
}

TEST_F(SectMessagesTest, TheApprenticeListFillsTheSlotsAndACutRecordEndsIt) {
  // The apprentice list belongs to message 185, whose router the fixture does not manage, so this
  // test empties it before and after.
  ServiceRouter185().Clear();
  RegisterApprenticeList();
  BodyWriter body;
  body.U8(26);
  // Each record is an id, a length byte and that many bytes of name.
  for (std::int32_t i = 1; i <= 10; ++i) body.I32(40000 + i).U8(2).Raw("ab");
  EXPECT_NO_THROW(HandleServiceMessage185(Ctrl(), body.Body()));
  EXPECT_EQ(OwnRole().ApprenticeCount(), 10);
  // The length says 2 but one byte follows, so the record is cut.
  EXPECT_THROW(HandleServiceMessage185(Ctrl(), BodyWriter().U8(26).I32(5).U8(2).Raw("a").Body()), RangeError);
  EXPECT_EQ(OwnRole().ApprenticeCount(), 0) << "the list was emptied before the cut record";
  ServiceRouter185().Clear();
}

TEST_F(SectMessagesTest, TheGameDateKeepsTheOnlineTime) {
  // The second number is the one kept; the first is not checked.
  HandleGameDate(Ctrl(), BodyWriter().U32(1234).U32(24000).Body());
  EXPECT_EQ(Ctrl().HunterValue, 24000);
}

}  // namespace
}  // namespace xv::test
