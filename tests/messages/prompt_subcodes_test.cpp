// The server messages whose sub-codes ask the player a question answered by the stage controller:
// 181's forced renames, 186's invitation aboard a ship, 190's event-item removal and 191's
// founding poll, sect name and child name. Each goes through the dispatcher's table, and the
// answer given to the question is what the client sends.
#include <gtest/gtest.h>

#include "core/errors.h"
#include "family_test_support.h"
#include "messages/family_wiring.h"
#include "messages/misc_feature_message.h"
#include "messages/rank_union.h"
#include "messages/sect_child_message.h"
#include "messages/ship_message.h"
#include "support/world/world_entry_writer.h"

namespace xv::test {
namespace {

using fixture::BodyWriter;

// 20005 is 0x4E25, so in the little-endian bodies the expected strings show it as 254e0000.
constexpr std::int32_t kFriend = 20005;  // "李四", a known player

// Messages go in through the dispatcher. Questions then show up in ports.Questions or
// services.Prompts, and the test plays the user by calling the stored answer callback. What the
// client sends is compared as lower-case hex.
class PromptSubCodesTest : public FamilyTest {
 protected:
  void SetUp() override {
    FamilyTest::SetUp();
    // The routers are reached through free functions and so outlive a single test. They are
    // emptied before registration, so each test starts with just the handlers registered below.
    Activity181Router().Clear();
    ShipRouter().Clear();
    MiscFeatureRouter().Clear();
    SectAndChildRouter().Clear();
    RegisterRankUnionHandler();
    RegisterRenameSubCodes();
    RegisterShipHandlers();
    RegisterMiscFeatureHandlers();
    RegisterSectAndChildHandlers();
    StageServices& s = Services();
    // Both hooks write to one list, so a test can check the order of prompt settings as well as
    // their values.
    s.showPromptCancel = [this](bool visible) { hooks.push_back(visible ? "cancel shown" : "cancel hidden"); };
    s.setPromptMaxLength = [this](int bytes) { hooks.push_back("limit " + std::to_string(bytes)); };
    AddPlayer(kFriend, "李四");
    // Drops whatever setup may have queued, so Sent() holds only what the test itself causes.
    Ctrl().Commute().ClearSendQueues();
  }
  void TearDown() override {
    Activity181Router().Clear();
    ShipRouter().Clear();
    MiscFeatureRouter().Clear();
    SectAndChildRouter().Clear();
    FamilyTest::TearDown();
  }
  // The ASSERT inside returns from this helper only; the calling test runs on after a failure.
  void Receive(std::uint8_t code, const BodyWriter& body) {
    ASSERT_EQ(DispatchToHandler(Ctrl(), code, body.Body()), DispatchOutcome::Handled) << int(code);
  }
  // Prompts are recorded as GBK bytes and converted here, so they can be compared with the UTF-8
  // literals of this source.
  std::vector<std::string> Prompts() const {
    std::vector<std::string> out;
    for (const Bytes& p : services.Prompts) out.push_back(platform::GbkToUtf8(p));
    return out;
  }
  // Runs the callback kept by the latest prompt, so a prompt must have been asked first. The text
  // is handed over in GBK, as the client holds it.
  void AnswerPrompt(bool ok, std::string_view utf8) { services.PromptAnswer(ok, fixture::Gbk(utf8)); }

  std::vector<std::string> hooks;
};

TEST_F(PromptSubCodesTest, TheForcedRenameIsAskedWithoutCancelAndItsAnswerSent) {
  struct Case {
    std::uint8_t subCode;
    std::vector<std::string> notes;
  };
  // Both sub-codes lead to the same prompt; the second also puts up a notice that the name is
  // taken.
  const Case cases[] = {{kForcedRenameSubCode, {}}, {kNameTakenSubCode, {"此名字已有人使用"}}};
  for (const Case& c : cases) {
    // Both cases share one fixture, so the records of the first must go before the second is
    // checked.
    services.Prompts.clear();
    services.Notes.clear();
    hooks.clear();
    Receive(181, BodyWriter().U8(c.subCode));
    EXPECT_EQ(Notes(), c.notes) << int(c.subCode);
    EXPECT_EQ(Prompts(), std::vector<std::string>{"您的姓名跟其他的玩家重复，必须更名"}) << int(c.subCode);
    EXPECT_EQ(hooks, std::vector<std::string>{"cancel hidden"}) << int(c.subCode);
    AnswerPrompt(true, "Heroic");
    const std::vector<std::string> sent = Sent();
    ASSERT_EQ(sent.size(), 1u) << int(c.subCode);
    // Only the two leading bytes are compared, 0x94 and 0x12; the bytes of the name after them are
    // left unchecked.
    EXPECT_EQ(sent[0].substr(0, 4), "9412") << "command 148, sub-code 18: the new name";
    Ctrl().Commute().ClearSendQueues();
  }
}

TEST_F(PromptSubCodesTest, AShipInvitationIsAskedOrDeclinedInABattle) {
  struct Case {
    const char* what;
    std::int32_t inviter;
    bool inBattle;
    const char* question;  // nullptr: nothing asked
    bool answer;
    const char* sent;
  };
  // Each reply is 9c 0e, the inviter's id in little-endian order, then 01 for yes or 02 for no.
  // The unknown inviter 0x01020304 gives 04030201, and his question simply starts without a name.
  const Case cases[] = {
      {"known inviter, yes", kFriend, false, "李四邀请你上「飞龙」号，你是否愿意跟他(她)一起冒险？", true,
       "9c0e254e000001"},
      {"known inviter, no", kFriend, false, "李四邀请你上「飞龙」号，你是否愿意跟他(她)一起冒险？", false,
       "9c0e254e000002"},
      {"unknown inviter", 0x01020304, false, "邀请你上「飞龙」号，你是否愿意跟他(她)一起冒险？", true,
       "9c0e0403020101"},
      {"during a battle", kFriend, true, nullptr, false, "9c0e254e000002"},
  };
  for (const Case& c : cases) {
    ports.Questions.clear();
    // Set or reset for every row, so a battle never carries over from one row to the next.
    if (c.inBattle) ports.Battle.emplace();
    else ports.Battle.reset();
    Receive(186, BodyWriter().U8(kShipInvitation).I32(c.inviter).Raw(fixture::Gbk("飞龙")));
    if (c.question != nullptr) {
      ASSERT_EQ(ports.Questions.size(), 1u) << c.what;
      EXPECT_EQ(platform::GbkToUtf8(ports.Questions[0].text), c.question) << c.what;
      EXPECT_EQ(ports.Questions[0].tag, c.inviter) << c.what;
      EXPECT_FALSE(ports.Questions[0].timed) << c.what;
      EXPECT_TRUE(Sent().empty()) << c.what << ": nothing before the answer";
      ports.Answer(c.answer);
    } else {
      // In a battle the refusal goes out at once, with the same bytes as a player's own no.
      EXPECT_TRUE(ports.Questions.empty()) << c.what;
    }
    EXPECT_EQ(Sent(), std::vector<std::string>{c.sent}) << c.what;
    Ctrl().Commute().ClearSendQueues();
  }
}

TEST_F(PromptSubCodesTest, EmptyOrShortBodiesAndUnbuiltSubCodes) {
  for (std::uint8_t code : {std::uint8_t{186}, std::uint8_t{190}, std::uint8_t{191}}) {
    // An empty body and the sub-code 250 still count as handled: they neither throw nor leave a
    // trace.
    Receive(code, BodyWriter());
    Receive(code, BodyWriter().U8(250));
  }
  // Bodies cut inside a field: three of the four bytes of an id, two of four, one of the two bytes
  // of the vote count, and none of the child's id.
  EXPECT_THROW(DispatchToHandler(Ctrl(), 186, BodyWriter().U8(kShipInvitation).U16(7).U8(0).Body()), RangeError);
  EXPECT_THROW(DispatchToHandler(Ctrl(), 191, BodyWriter().U8(kFoundingSupportAsked).U16(7).Body()), RangeError);
  EXPECT_THROW(DispatchToHandler(Ctrl(), 191, BodyWriter().U8(kFoundingPollResult).U8(10).Body()), RangeError);
  EXPECT_THROW(DispatchToHandler(Ctrl(), 191, BodyWriter().U8(kChildNameAsked).Body()), RangeError);
  // The short bodies threw before anything was asked, noted or sent.
  EXPECT_TRUE(ports.Questions.empty());
  EXPECT_TRUE(services.Prompts.empty());
  EXPECT_TRUE(Notes().empty());
  EXPECT_TRUE(Sent().empty());
}

TEST_F(PromptSubCodesTest, AFoundersSupportersAreAskedWithTheCountdownShown) {
  Receive(191, BodyWriter().U8(kFoundingSupportAsked).I32(kFriend + 1));
  EXPECT_TRUE(ports.Questions.empty()) << "a founder the player table lacks asks nothing";

  Receive(191, BodyWriter().U8(kFoundingSupportAsked).I32(kFriend));
  ASSERT_EQ(ports.Questions.size(), 1u);
  const RecordedQuestion& q = ports.Questions[0];
  EXPECT_EQ(platform::GbkToUtf8(q.text), "李四要求你要不要支持创派");
  EXPECT_TRUE(q.timed);
  EXPECT_EQ(q.seconds, 60);
  EXPECT_EQ(q.cancelLeft, -1) << "the Cancel button stays where it stands";
  EXPECT_EQ(q.tag, kFriend);
  EXPECT_EQ(ports.Calls("showTimedCountdown"), 1);
  ports.Answer(false);  // also the countdown's own answer at zero
  // a1 20, the founder's id, then 00 for no. A refusal here is 00, unlike the 02 of the ship
  // invitation.
  EXPECT_EQ(Sent(), std::vector<std::string>{"a120254e000000"});
}

TEST_F(PromptSubCodesTest, TheFoundingPollAsksTheSectNameFromTenVotes) {
  // Nine votes is the highest count that still fails; ten, below, is the lowest that passes.
  Receive(191, BodyWriter().U8(kFoundingPollResult).U16(9));
  EXPECT_EQ(Notes(), std::vector<std::string>{"同意你的票数不足，无法创派"});
  EXPECT_TRUE(services.Prompts.empty());

  services.Notes.clear();
  Receive(191, BodyWriter().U8(kFoundingPollResult).U16(10));
  EXPECT_EQ(Notes(), std::vector<std::string>{"同意你的票数有10票，恭喜你可以创派了"});
  // The prompt is limited to 8 bytes for the sect name, which is four Chinese characters in GBK.
  EXPECT_EQ(hooks, std::vector<std::string>{"limit 8"});
  EXPECT_EQ(Prompts(), std::vector<std::string>{"请输入要创立门派的名字"});
  AnswerPrompt(true, "Qing");
  EXPECT_EQ(hooks, (std::vector<std::string>{"limit 8", "limit 16"})) << "the answer gives the prompt back its 16";
  // After a1 01 come the bare bytes of "Qing", with no length before them and no terminator.
  EXPECT_EQ(Sent(), std::vector<std::string>{"a10151696e67"});
}

TEST_F(PromptSubCodesTest, TheChildsNameIsAskedForTheIdTheServerGave) {
  Receive(191, BodyWriter().U8(kChildNameAsked).U16(0x0102));
  // The id is kept on the controller while the prompt is open, since the answer has to send it
  // back: 0x0102 goes out as 02 01, between a4 17 and the name "Kid".
  EXPECT_EQ(Ctrl().ChildId, 0x0102);
  EXPECT_EQ(Prompts(), std::vector<std::string>{"请为小孩取名"});
  EXPECT_EQ(hooks, std::vector<std::string>{"cancel hidden"});
  AnswerPrompt(true, "Kid");
  EXPECT_EQ(Sent(), std::vector<std::string>{"a41702014b6964"});
  // Cancel is hidden for this question and must return once it is answered, or later prompts would
  // lack it.
  EXPECT_EQ(hooks, (std::vector<std::string>{"cancel hidden", "cancel shown"}));
}

// Message 190/2 on the own character: the event items of the ranges, the own faction's items of
// group 3 from the masked places, the art list closed and its readers told.
TEST_F(PromptSubCodesTest, EventItemsLeaveTheOwnCharacter) {
  // kKeptEvent is only two above kEventA and has the same kind, yet it stays: the id decides, not
  // the kind.
  constexpr std::uint16_t kEventA = 33551, kEventB = 58190, kKeptEvent = 33553;
  // The badges of group 3: two in the first list (kind 5), one in the third, which the removal's
  // places leave out.
  constexpr std::uint16_t kOwnFactionBadge = 20500, kOtherFactionBadge = 20501, kBadgeInList3 = 20502;
  DefineItemRows({{.id = kEventA, .kind = 20},
                  {.id = kEventB, .kind = 20},
                  {.id = kKeptEvent, .kind = 20},
                  {.id = kOwnFactionBadge, .kind = 5, .group = 3, .faction = 7},
                  {.id = kOtherFactionBadge, .kind = 5, .group = 3, .faction = 8},
                  {.id = kBadgeInList3, .kind = 20, .group = 3, .faction = 7}});
  AddPlayer(static_cast<std::int32_t>(kOwnId), "我");
  // Faction 7 makes kOwnFactionBadge the character's own and leaves kOtherFactionBadge, of faction
  // 8, as a foreign one.
  PlayerOfId(static_cast<std::int32_t>(kOwnId))->FactionId = 7;
  ConnectPromptAnswerPorts();
  int refreshes = 0;
  RoleHookSet().refreshMartialArtsWindow = [&refreshes] { ++refreshes; };
  Tqe_Role& role = OwnRole();
  // kEventA is added twice, so a removal that stopped at the first copy would leave a count of 1.
  for (std::uint16_t id : {kEventA, kEventA, kEventB, kKeptEvent, kOwnFactionBadge, kOtherFactionBadge, kBadgeInList3})
    ASSERT_TRUE(role.AddItem({id, 0, 0}, ItemState::Ready));
  // A second kEventB, in another state: the count falls from 2 to 1 instead of to 0.
  ASSERT_TRUE(role.AddItem({kEventB, 0, 0}, ItemState::OnHotKeys));
  // Slot 1 is filled while slot 0 stays empty. The removal has to close that gap, which moves art
  // 1001 to slot 0.
  role.MartialArts[1].Id = 1001;

  Receive(190, BodyWriter().U8(kDropEventItemsSubCode));
  EXPECT_EQ(role.CountItem(kEventA), 0);
  EXPECT_EQ(role.CountItem(kEventB), 1) << "only ready items leave";
  EXPECT_EQ(role.CountItem(kKeptEvent), 1);
  EXPECT_EQ(role.CountItem(kOwnFactionBadge), 0);
  EXPECT_EQ(role.CountItem(kOtherFactionBadge), 1);
  EXPECT_EQ(role.CountItem(kBadgeInList3), 1);
  EXPECT_EQ(role.MartialArts[0].Id, 1001);
  // One refresh for the whole message, however many items were removed.
  EXPECT_EQ(refreshes, 1);
}

}  // namespace
}  // namespace xv::test
