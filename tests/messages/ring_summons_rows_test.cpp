// Message 169's pair rings and summons: the questions asked, the answers sent (message 155) and
// the outcomes told, including the busy answer and the receivers the client does not know.
#include "messages/ring_summons_rows.h"

#include "core/errors.h"
#include "messages/family_test_support.h"
#include "platform/cursor.h"
#include "ui/qe_cursor.h"
#include "world/characters/qe_group.h"
#include "world/characters/qe_man.h"
#include "world/characters/world_population.h"

namespace xv::test {
namespace {

using fixture::BodyWriter;

// The ids appear low byte first in the expected hex: 0x0102 is sent as 02010000. Only kRingFriend
// is added to the player table, so kStranger stands for an id the client cannot name.
constexpr std::int32_t kRingFriend = 0x0102, kStranger = 0x0304;

class RingSummonsTest : public EventFamilyTest {
 protected:
  void SetUp() override {
    EventFamilyTest::SetUp();
    // The ring offer writes ArmedItemId into the game cursor, so a cursor has to exist before the
    // first message; the null device keeps it off the real one.
    SetGameCursor(std::make_unique<Tqe_Cursor>(std::make_unique<platform::NullCursorDevice>()));
    AddPlayer(kRingFriend, "阿明");
  }
  void TearDown() override {
    SetGameCursor(nullptr);
    EventFamilyTest::TearDown();
  }
  // A negative id keeps its bit pattern through the cast, so -1 goes out as four 0xFF bytes.
  static Bytes Body(std::uint8_t sub, std::int32_t id, std::initializer_list<std::uint8_t> tail = {}) {
    BodyWriter w;
    w.U8(sub).U32(static_cast<std::uint32_t>(id));
    for (std::uint8_t b : tail) w.U8(b);
    return w.Body();
  }
  // Questions are recorded in GBK, so they are converted before being compared with the UTF-8
  // literals.
  std::vector<std::string> QuestionTexts() {
    std::vector<std::string> out;
    for (const RecordedQuestion& q : ports.Questions) out.push_back(platform::GbkToUtf8(q.text));
    return out;
  }
};

TEST_F(RingSummonsTest, ARingOfferIsAnsweredOnlyWhileTheCursorHoldsThePairRing) {
  // The expected bytes are 9b (155), 34, the proposer's id, 01 for yes or 02 for no, and then the
  // two bytes 05 5a that came with the offer. An unknown proposer is still asked about, with an
  // empty name.
  struct Case {
    std::int32_t proposer;
    std::uint16_t armedLater;  // 0: left as the offer set it
    bool ok;
    const char* question;
    const char* sent;  // none: nothing sent
  } cases[] = {{kRingFriend, 0, true, "『阿明』询问你是否愿意接受他的对戒", "9b3402010000010" "55a"},
               {kStranger, 0, false, "『』询问你是否愿意接受他的对戒", "9b3404030000020" "55a"},
               {kRingFriend, 1234, true, "『阿明』询问你是否愿意接受他的对戒", nullptr}};
  for (const Case& c : cases) {
    ports.Questions.clear();
    HandleEventMessage(Body(90, c.proposer) + Bytes("\x05\x5a", 2));
    EXPECT_EQ(GameCursor()->ArmedItemId, 23045);
    ASSERT_EQ(QuestionTexts(), std::vector<std::string>{c.question});
    EXPECT_EQ(ports.Questions.back().tag, c.proposer);
    // Changes the armed item between question and answer. The check is made when the answer comes,
    // so even a yes then sends nothing.
    if (c.armedLater != 0) GameCursor()->ArmedItemId = c.armedLater;
    ports.Answer(c.ok);
    EXPECT_EQ(TakeSent(), c.sent ? std::vector<std::string>{c.sent} : std::vector<std::string>{}) << c.question;
  }
}

TEST_F(RingSummonsTest, ASummonsWhileBusyAnswersThreeWithoutAsking) {
  // Each switch is turned on alone and off again before the next, so every busy reason has to be
  // enough by itself.
  struct Case {
    const char* name;
    std::function<void(bool)> busy;
  } cases[] = {
      {"self-practice", [](bool on) { Ports().selfPracticeWindowExists = [on] { return on; }; }},
      {"hall talk", [](bool on) { Ports().hallTalkOpen = [on] { return on; }; }},
      {"team", [](bool on) { GroupManager()->OwnGroup = on ? 5 : 0; }},
      {"stall", [this](bool on) { Own().MarkFlags = on ? 0x08 : 0; }},
  };
  for (const Case& c : cases) {
    c.busy(true);
    ports.Questions.clear();
    // Sent by the stranger, so the busy answer must not depend on the player being known: 9b 36,
    // the id, then 03.
    HandleEventMessage(Body(92, kStranger));
    EXPECT_TRUE(ports.Questions.empty()) << c.name;
    EXPECT_EQ(TakeSent(), std::vector<std::string>{"9b360403000003"}) << c.name;
    c.busy(false);
  }
  // With all four switches off again the same sub-code does ask, and a refusal sends 2 where the
  // busy answer sent 3.
  HandleEventMessage(Body(92, kRingFriend));
  EXPECT_EQ(QuestionTexts(), std::vector<std::string>{"是否愿意接受『阿明』的召唤"});
  ports.Answer(false);
  EXPECT_EQ(TakeSent(), std::vector<std::string>{"9b360201000002"});
}

TEST_F(RingSummonsTest, OutcomesAreToldOnlyForAKnownReceiver) {
  // Sub-code 91 has texts for answers 1 and 2, sub-code 93 for 2, 3 and 4. Other answers stay
  // silent, and so does any answer from an unknown receiver.
  struct Case {
    std::uint8_t sub;
    std::int32_t receiver;
    std::uint8_t answer;
    std::vector<std::string> notes;
  } cases[] = {{91, kRingFriend, 1, {"『阿明』同意收下你的对戒"}},
               {91, kRingFriend, 2, {"『阿明』拒绝收下你的对戒"}},
               {91, kRingFriend, 3, {}},
               {91, kStranger, 1, {}},
               {93, kRingFriend, 2, {"『阿明』不同意被召唤"}},
               {93, kRingFriend, 3, {"『阿明』忙碌中..."}},
               {93, kRingFriend, 4, {"场景位置不对"}},
               {93, kRingFriend, 1, {}},
               {93, kStranger, 4, {}}};
  for (const Case& c : cases) {
    HandleEventMessage(Body(c.sub, c.receiver, {c.answer}));
    EXPECT_EQ(TakeNotes(), c.notes) << int(c.sub) << " " << int(c.answer);
  }
  // A negative id or a cut body ends the message with nothing asked, sent or told.
  EXPECT_THROW(HandleEventMessage(Body(92, -1)), RangeError);
  // The body ends after the id, so the answer byte is missing although the receiver is known.
  EXPECT_THROW(HandleEventMessage(Body(93, kRingFriend)), RangeError);
  EXPECT_TRUE(ports.Questions.empty());
  EXPECT_TRUE(TakeSent().empty());
  EXPECT_TRUE(TakeNotes().empty());
}

}  // namespace
}  // namespace xv::test
