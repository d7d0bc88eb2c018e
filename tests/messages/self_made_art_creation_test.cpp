// Message 182's creation rows (invitation, challenge, effects, the creation's end and its costs)
// and the small values of other features it carries.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "core/errors.h"
#include "family_test_support.h"
#include "messages/family_common.h"
#include "messages/self_made_arts_message.h"
#include "client/qe_stage.h"
#include "screens/qe_command_form.h"
#include "world/characters/role/qe_role.h"
#include "world/scene/qe_scene.h"

namespace xv::test {
namespace {

using fixture::BodyWriter;

// 501 is 0x01F5, so it shows up as f5010000 in the expected hex.
constexpr std::uint32_t kPartner = 501;

// Every creation port records its call by name (with its arguments where they matter).
class SelfMadeArtCreationTest : public FamilyTest {
 protected:
  void SetUp() override {
    FamilyTest::SetUp();
    // The router is shared between tests, so old handlers are removed before these are registered.
    SelfMadeArtsRouter().Clear();
    RegisterSelfMadeArtsHandlers();
    AddPlayer(static_cast<std::int32_t>(kPartner), "乙");
    SelfMadeArtPorts& p = SelfMadeArtPortSet();
    // Starts from an empty set, so a port not assigned below cannot still point at an earlier
    // test's fixture.
    p = {};
    // Hands out the address of the fixture's own values, so the handler writes exactly where the
    // tests read.
    p.modeValues = [this] { return &values; };
    // The three state ports read their fields at each call, so a test can open or close a window
    // between two messages.
    p.builderOpen = [this] { return builderOpen; };
    p.demoStageExists = [this] { return stageExists; };
    p.seaBuildingOpen = [this] { return seaBuilding; };
    p.closeBuilder = [this] { calls.emplace_back("closeBuilder"); };
    p.hideBuilder = [this] { calls.emplace_back("hideBuilder"); };
    p.continueAfterChallenge = [this] { calls.emplace_back("continue"); };
    // Records the role and only the length of the id bytes, so two ids show as 8.
    p.openCombinedBuilder = [this](std::uint8_t role, std::string_view ids) {
      calls.push_back("combined " + std::to_string(role) + " " + std::to_string(ids.size()));
    };
    p.setPartnerArt = [this](std::uint16_t art, std::string_view text) {
      calls.push_back("partnerArt " + std::to_string(art) + " " + std::string(text));
    };
    p.invitePartner = [this](bool ok) { calls.push_back(ok ? "invite yes" : "invite no"); };
    p.openEffectChooser = [this] { calls.emplace_back("openChooser"); };
    p.hideEffectChooser = [this] { calls.emplace_back("hideChooser"); };
    p.closeEffectChooser = [this] { calls.emplace_back("closeChooser"); };
    p.freeEffectPreview = [this] { calls.emplace_back("freePreview"); };
    p.closeDemoPopup = [this] { calls.emplace_back("closeDemoPopup"); };
    p.closeSeaBuilding = [this] { calls.emplace_back("closeSeaBuilding"); };
    // The four trailing bytes are joined without a separator, in the order the port receives them:
    // 4, 3, 2, 1 is logged as 4321.
    p.loadEffectDemo = [this](std::uint32_t actor, std::uint32_t second, std::uint8_t mode, std::string_view name,
                              std::uint8_t t, std::uint8_t r, std::uint8_t q, std::uint8_t pp) {
      calls.push_back("load " + std::to_string(actor) + " " + std::to_string(second) + " " + std::to_string(mode) +
                      " " + std::string(name) + " " + std::to_string(t) + std::to_string(r) + std::to_string(q) +
                      std::to_string(pp));
    };
  }
  void TearDown() override {
    // The lambdas capture this fixture, so the global ports must be emptied before it is
    // destroyed.
    SelfMadeArtPortSet() = {};
    SelfMadeArtsRouter().Clear();
    FamilyTest::TearDown();
  }
  // What was queued since the last call.
  std::vector<std::string> NewlySent() {
    // Sent returns the whole queue each time; seen marks how far earlier calls have read. The
    // queue must not shrink between calls, or the start would lie past its end.
    const std::vector<std::string> all = Sent();
    std::vector<std::string> fresh(all.begin() + static_cast<std::ptrdiff_t>(seen), all.end());
    seen = all.size();
    return fresh;
  }

  SelfMadeArtModeValues values;
  bool builderOpen = false, stageExists = false, seaBuilding = false;
  std::vector<std::string> calls;
  std::size_t seen = 0;
};

TEST_F(SelfMadeArtCreationTest, TheSubCodeIsKeptAndTheValueSlotsAndWarFlagsWritten) {
  // The slots start at 9, so a slot that is cleared can be told from one that is never touched.
  values.Values[0] = 9;
  values.Values[1] = 9;
  values.Values[2] = 9;
  HandleSelfMadeArts(Ctrl(), BodyWriter().U8(0).U8(200).Body());
  EXPECT_EQ(values.LastSubCode, 0);
  EXPECT_EQ(values.Values[0], 200);
  // Sub-code 1 clears its slot and sets the named flags; bytes beyond the nine are dropped.
  HandleSelfMadeArts(Ctrl(), BodyWriter().U8(1).U8(2).U8(8).U8(9).U8(255).Body());
  EXPECT_EQ(values.Values[1], 0);
  // The bytes are indexes from 0, so 2 and 8 set the third and the last flag. 9 and 255 lie
  // outside the nine flags and are dropped without an exception.
  EXPECT_EQ(values.WarFlags, (std::array<std::uint8_t, 9>{0, 0, 1, 0, 0, 0, 0, 0, 1}));
  // With no bytes after the sub-code the list is empty and all flags go out: each message replaces
  // the set and does not add to it.
  HandleSelfMadeArts(Ctrl(), BodyWriter().U8(1).Body());
  EXPECT_EQ(values.WarFlags, (std::array<std::uint8_t, 9>{}));
  // 40000 does not fit a signed 16-bit value, so this also shows that the slot is read as
  // unsigned.
  HandleSelfMadeArts(Ctrl(), BodyWriter().U8(2).U16(40000).Body());
  EXPECT_EQ(values.Values[2], 40000);
  // A cut slot 2 leaves it cleared; a sub-code above 27 is only kept.
  EXPECT_THROW(HandleSelfMadeArts(Ctrl(), BodyWriter().U8(2).U8(7).Body()), RangeError);
  EXPECT_EQ(values.Values[2], 0);
  // The value 1 that follows must reach no slot, so slot 0 still holds the 200 from the start.
  HandleSelfMadeArts(Ctrl(), BodyWriter().U8(28).U8(1).Body());
  EXPECT_EQ(values.LastSubCode, 28);
  EXPECT_EQ(values.Values[0], 200);
  EXPECT_TRUE(Notes().empty());
}

TEST_F(SelfMadeArtCreationTest, ResultsRefusalsAndTearDownsTellTheirText) {
  struct Case {
    std::uint8_t sub, value;
    std::vector<std::string> notes;
    std::vector<std::string> calls;
  };
  // Sub-codes 10 and 11 close the creation windows in this order, whether or not they have a text
  // for their value.
  const std::vector<std::string> tearDown = {"closeBuilder", "closeChooser", "freePreview"};
  // Value 5 of sub-code 11 and values 2 and 16 of sub-code 14 have no text, so they must add no
  // notice, not an empty one.
  const Case cases[] = {
      {4, 1, {"自创一般武学成功"}, {}},
      {4, 0, {"自创一般武学失败"}, {}},
      {10, 1, {"自创合体技成功"}, tearDown},
      {10, 3, {"自创合体技失败"}, tearDown},
      {11, 1, {"自创者取消，自创武功失败"}, tearDown},
      {11, 2, {"对方离线，自创武功失败"}, tearDown},
      {11, 5, {}, tearDown},
      {12, 2, {"非创始者"}, {}},
      {13, 0, {"修改光影失败"}, {}},
      {14, 1, {"被邀请人条件不符"}, {}},
      {14, 2, {}, {}},
      {14, 3, {"实战经验不足"}, {}},
      {14, 8, {"学习点数不足"}, {}},
      {14, 9, {"精不足"}, {}},
      {14, 15, {"线上同时创合体技人数过多"}, {}},
      {14, 16, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << int(c.sub) << "/" << int(c.value));
    services.Notes.clear();
    calls.clear();
    // Set again for each case, so a 0 afterwards comes from this message and not from the one
    // before.
    OwnRole().CombinedArtPending = 1;
    HandleSelfMadeArts(Ctrl(), BodyWriter().U8(c.sub).U8(c.value).Body());
    EXPECT_EQ(Notes(), c.notes);
    EXPECT_EQ(calls, c.calls);
    // Sub-codes 10, 11 and 14 end a pending combined art. The other three are left out, so nothing
    // is claimed about the flag for them.
    if (c.sub != 4 && c.sub != 12 && c.sub != 13) {
      EXPECT_EQ(OwnRole().CombinedArtPending, 0);
    }
  }
  // With a demonstration stage its pop-up closes too.
  stageExists = true;
  calls.clear();
  HandleSelfMadeArts(Ctrl(), BodyWriter().U8(10).U8(1).Body());
  // The pop-up is closed after the three usual calls, so it is the last entry.
  EXPECT_EQ(calls.back(), "closeDemoPopup");
  // Nothing has been read from the queue before, so this covers every message of the test: none of
  // them sends an answer.
  EXPECT_TRUE(NewlySent().empty());
}

TEST_F(SelfMadeArtCreationTest, ARefusalAsksForAPartnerAgainWhileAnInvitationWaits) {
  // The question needs both an open builder and a waiting invitation; the flag is used up when the
  // question is asked.
  builderOpen = true;
  CommandForm().ArtInvitationPending = 1;
  HandleSelfMadeArts(Ctrl(), BodyWriter().U8(14).U8(5).Body());
  EXPECT_EQ(CommandForm().ArtInvitationPending, 0);
  ASSERT_EQ(ports.Questions.size(), 1u);
  EXPECT_EQ(ports.Questions[0].text, fixture::Gbk("请邀请合体技对象"));
  EXPECT_EQ(ports.Questions[0].tag, 0);
  // The answer is passed on to the invitePartner port, which is what the recorded call shows.
  ports.Answer(true);
  EXPECT_EQ(calls, std::vector<std::string>{"invite yes"});
  // Reasons 1 and 15 leave the waiting invitation alone.
  CommandForm().ArtInvitationPending = 1;
  HandleSelfMadeArts(Ctrl(), BodyWriter().U8(14).U8(15).Body());
  EXPECT_EQ(CommandForm().ArtInvitationPending, 1);
  // Still the single question from before: reason 15 has not asked again.
  EXPECT_EQ(ports.Questions.size(), 1u);
}

TEST_F(SelfMadeArtCreationTest, TheCreationCostsLearningPointsAndThePools) {
  struct Case {
    std::uint8_t sub;
    std::uint32_t points, left;
    std::int64_t pools;
  };
  // An effect change costs 10,000: 25,000 leaves 15,000 and 9,000 leaves 0. A new art costs
  // 65,200: 65,535 leaves 335 and 100 leaves 0. The three pools drop to 0 for the change but to 1
  // for the new art.
  const Case cases[] = {
      {13, 9000, 0, 0},       // an effect change with too few points leaves none
      {13, 25000, 15000, 0},
      {15, 65535, 335, 1},    // a new art
      {15, 100, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << int(c.sub) << " with " << c.points);
    Tqe_Role& role = OwnRole();
    role.LearningPoints = c.points;
    // All three pools start at the same value, so one expected number serves for each of them.
    role.Jing = role.Shen = role.InnerForce = 50;
    BodyWriter body;
    body.U8(c.sub);
    // The two sub-codes differ in form: 13 carries a result byte, where 1 is success, and 15
    // carries two 16-bit values.
    if (c.sub == 13) body.U8(1); else body.U16(30012).U16(3);
    HandleSelfMadeArts(Ctrl(), body.Body());
    EXPECT_EQ(role.LearningPoints, c.left);
    EXPECT_EQ(role.Jing, c.pools);
    EXPECT_EQ(role.Shen, c.pools);
    EXPECT_EQ(role.InnerForce, c.pools);
  }
  // The last two cases were new arts, so the role must now hold one.
  EXPECT_TRUE(OwnRole().HasSelfMadeArt());
}

TEST_F(SelfMadeArtCreationTest, AnInvitationIsAskedForThirtySecondsOrRefusedWhileBuilding) {
  // An unknown inviter is not asked, and not answered.
  HandleSelfMadeArts(Ctrl(), BodyWriter().U8(5).U32(999).U8(4).Body());
  EXPECT_TRUE(ports.Questions.empty());
  EXPECT_TRUE(NewlySent().empty());
  // The creation kind is stored even though the inviter is unknown and no question follows.
  EXPECT_EQ(CommandForm().ArtCreationKind, 4);

  HandleSelfMadeArts(Ctrl(), BodyWriter().U8(5).U32(kPartner).U8(7).Body());
  EXPECT_EQ(CommandForm().ArtCreationKind, 7);
  ASSERT_EQ(ports.Questions.size(), 1u);
  // The question runs out after 30 seconds, and its tag carries the inviter's id.
  EXPECT_TRUE(ports.Questions[0].timed);
  EXPECT_EQ(ports.Questions[0].seconds, 30);
  EXPECT_EQ(ports.Questions[0].tag, static_cast<std::int32_t>(kPartner));
  EXPECT_EQ(ports.Questions[0].text, fixture::Gbk("乙想要邀你共创合体技武功"));
  ports.Answer(false);
  // A refusal sends two messages: 96 06 with the inviter's id and 02 for no, then 96 0a.
  EXPECT_EQ(NewlySent(), (std::vector<std::string>{"9606f501000002", "960a"}));

  // While the own builder is open the answer is a refusal at once.
  builderOpen = true;
  // Reset so that the check below can show that the kind is not stored when the own builder is
  // open. This refusal sends only the first of the two messages, and no second question is asked.
  CommandForm().ArtCreationKind = 0;
  HandleSelfMadeArts(Ctrl(), BodyWriter().U8(5).U32(kPartner).U8(7).Body());
  EXPECT_EQ(NewlySent(), std::vector<std::string>{"9606f501000002"});
  EXPECT_EQ(CommandForm().ArtCreationKind, 0);
  EXPECT_EQ(ports.Questions.size(), 1u);
}

TEST_F(SelfMadeArtCreationTest, ThePartnersAnswerStartsTheSelfChallengeOrIsTold) {
  // Fixes the random draw. 4660 is 0x1234 and comes back as 34120000 in the battle request.
  ports.RandomDraws = {4660};
  OwnRole().CombinedArtPending = 1;
  CommandForm().ArtCreationKind = 3;
  // A partner the player table does not know is ignored.
  HandleSelfMadeArts(Ctrl(), BodyWriter().U8(6).U32(999).U8(1).Body());
  // The pending flag is cleared before the partner is looked up, so it goes even for an unknown
  // one, while the creation kind stays at 3.
  EXPECT_EQ(OwnRole().CombinedArtPending, 0);
  EXPECT_TRUE(NewlySent().empty());
  EXPECT_EQ(CommandForm().ArtCreationKind, 3);

  // Answer 2 is a refusal: it is told by name and resets the creation kind, but sends nothing.
  HandleSelfMadeArts(Ctrl(), BodyWriter().U8(6).U32(kPartner).U8(2).Body());
  EXPECT_EQ(Notes(), std::vector<std::string>{"乙不答应跟你共创合体技"});
  EXPECT_EQ(CommandForm().ArtCreationKind, 0);
  EXPECT_TRUE(NewlySent().empty());

  HandleSelfMadeArts(Ctrl(), BodyWriter().U8(6).U32(kPartner).U8(1).Body());
  // An agreement remembers the partner and marks the joint battle as well as sending the request.
  EXPECT_EQ(CommandForm().PendingValueOf(PendingFeature::PendingPartner).value_or(0), static_cast<std::int32_t>(kPartner));
  EXPECT_EQ(SceneCtrl()->JointArtBattle, 1);
  const std::vector<std::string> sent = NewlySent();
  // The next check indexes the list, so the test stops here if the request is missing.
  ASSERT_EQ(sent.size(), 1u);
  // Opponent, values 1 2 1 9 0, kind 6, battle 11002, target 4660, extras 0, then the serial.
  EXPECT_EQ(sent[0].substr(0, 2 + 8 + 12 + 8 + 8 + 8), "30" "f5010000" "010201090006" "fa2a0000" "34120000" "00000000");
}

TEST_F(SelfMadeArtCreationTest, ChallengeResultsGoOnCloseOrOpenTheCombinedBuilder) {
  struct Case {
    std::uint8_t kind, result;
    std::uint32_t id;
    std::vector<std::string> calls, notes, sent;
  };
  // Kind 1 is the lone challenge and kind 2 the combined one. For kind 2 the first id decides: on
  // success the own id gives role 1 and any other id role 2. On failure the own id tells of the
  // other side's failure and sends nothing; the partner's id tells of the own failure and sends 96
  // 0a.
  const Case cases[] = {
      {1, 1, 0, {"continue"}, {}, {}},
      {1, 2, 0, {"closeBuilder"}, {"自我挑战失败"}, {"960a"}},
      {2, 1, kOwnId, {"combined 1 8"}, {}, {}},
      {2, 1, kPartner, {"combined 2 8"}, {}, {}},
      {2, 2, kOwnId, {}, {"对方自我挑战失败"}, {}},
      {2, 2, kPartner, {}, {"自我挑战失败"}, {"960a"}},
      {3, 1, 0, {}, {}, {}},
  };
  builderOpen = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << int(c.kind) << "/" << int(c.result) << " id " << c.id);
    calls.clear();
    services.Notes.clear();
    // A marker value is planted before each round, so the 0 after a failed combined challenge must
    // come from that message.
    CommandForm().SetPendingValue(PendingFeature::PendingPartner, 7);
    // The two ids at the end make 8 bytes, which is the length openCombinedBuilder records.
    HandleSelfMadeArts(Ctrl(), BodyWriter().U8(7).U8(c.kind).U8(c.result).U32(c.id).U32(kOwnId).Body());
    EXPECT_EQ(calls, c.calls);
    EXPECT_EQ(Notes(), c.notes);
    EXPECT_EQ(NewlySent(), c.sent);
    if (c.kind == 2 && c.result == 2) {
      EXPECT_EQ(CommandForm().PendingValueOf(PendingFeature::PendingPartner).value_or(0), 0);
    }
  }
  // A combined result cut before its ids ends the message.
  EXPECT_THROW(HandleSelfMadeArts(Ctrl(), BodyWriter().U8(7).U8(2).U8(1).U32(kOwnId).Body()), RangeError);

  // The partner's art reaches an open builder only.
  calls.clear();
  // The first art arrives with the builder open and the second after it is closed, so only 30012
  // is recorded.
  HandleSelfMadeArts(Ctrl(), BodyWriter().U8(8).U16(30012).Raw("abc").Body());
  builderOpen = false;
  HandleSelfMadeArts(Ctrl(), BodyWriter().U8(8).U16(30013).Raw("x").Body());
  EXPECT_EQ(calls, std::vector<std::string>{"partnerArt 30012 abc"});
}

TEST_F(SelfMadeArtCreationTest, AnEffectIsDemonstratedWithItsFourBytesReversed) {
  struct Case {
    std::uint32_t actor;
    bool builder, stage;
    std::uint8_t effect;
    std::vector<std::string> calls;
  };
  // Own demonstrations hide the chooser first and load only if no stage exists. For the partner,
  // an open builder is hidden and the mode is 1; with a stage already there it is 2. Effects 0 and
  // 121 lie outside the valid 1 to 120 and load nothing.
  const Case cases[] = {
      {kOwnId, false, false, 1, {"hideChooser", "load 77 501 1 100602A 4321"}},
      {kOwnId, false, true, 1, {"hideChooser"}},  // the own stage runs already
      {kOwnId, false, false, 120, {"hideChooser", "load 77 501 1 100709B 4321"}},
      {kPartner, true, false, 24, {"hideBuilder", "load 501 501 1 100901A 4321"}},
      {kPartner, false, true, 24, {"load 501 501 2 100901A 4321"}},
      {kOwnId, false, false, 0, {"hideChooser"}},
      {kPartner, false, false, 121, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.actor << " effect " << int(c.effect));
    calls.clear();
    builderOpen = c.builder;
    stageExists = c.stage;
    // The four bytes go in as 1 2 3 4 and reach the port reversed, hence 4321 in the log.
    HandleSelfMadeArts(Ctrl(), BodyWriter().U8(9).U32(c.actor).U32(kPartner).U8(1).U8(2).U8(3).U8(4).U8(c.effect).Body());
    EXPECT_EQ(calls, c.calls);
  }
  // The body ends after the first of the four bytes, and the effect number is missing too.
  EXPECT_THROW(HandleSelfMadeArts(Ctrl(), BodyWriter().U8(9).U32(kOwnId).U32(kPartner).U8(1).Body()), RangeError);
  // Entry 0 has no name, which is why effect 0 loads nothing above.
  EXPECT_EQ(EffectEntryName(0), "");
  EXPECT_EQ(EffectEntryName(67), "101310B");
}

TEST_F(SelfMadeArtCreationTest, TheChooserTheArtFlagAndTheSeaBuildingAnswer) {
  // Value 1 of sub-code 12 grants the effect change: the chooser opens and the scene kind switches
  // with it. Value 2 only brings a refusal notice.
  HandleSelfMadeArts(Ctrl(), BodyWriter().U8(12).U8(1).Body());
  EXPECT_EQ(calls, std::vector<std::string>{"openChooser"});
  EXPECT_EQ(SceneCtrl()->SceneKind, kSceneLightBuilder);

  // Set first, because sub-code 17 carries no value and its whole effect is to clear this flag.
  SceneCtrl()->SelfMadeArtFlag = 1;
  HandleSelfMadeArts(Ctrl(), BodyWriter().U8(17).Body());
  EXPECT_EQ(SceneCtrl()->SelfMadeArtFlag, 0);

  calls.clear();
  // With the sea building window closed only the flag is stored. The same message with the window
  // open also sends one answer and closes the window.
  HandleSelfMadeArts(Ctrl(), BodyWriter().U8(20).U8(1).Body());
  EXPECT_EQ(CommandForm().SeaBuildingFlag, 1);
  EXPECT_TRUE(NewlySent().empty());
  seaBuilding = true;
  HandleSelfMadeArts(Ctrl(), BodyWriter().U8(20).U8(1).Body());
  EXPECT_EQ(NewlySent().size(), 1u);
  EXPECT_EQ(calls, std::vector<std::string>{"closeSeaBuilding"});
  // The stored flag follows the value of the message, so a 0 takes it back.
  HandleSelfMadeArts(Ctrl(), BodyWriter().U8(20).U8(0).Body());
  EXPECT_EQ(CommandForm().SeaBuildingFlag, 0);
}

}  // namespace
}  // namespace xv::test
