// The wedding family (174), organisation diplomacy (173) and the mentor recommendation (145):
// their notices, the windows they reach through the wedding ports, the questions and the own
// character's values they change.
#include <array>

#include "family_test_support.h"
#include "client/qe_game.h"
#include "messages/mini_game_ports.h"
#include "messages/wedding_messages.h"
#include "screens/qe_text_input_form.h"
#include "screens/shared_dialogs.h"
#include "world/view/qe_map_ctrl.h"

namespace xv::test {
namespace {

using fixture::BodyWriter;

// Replaces the wedding windows with recorders. Each open or show port adds a short line to opened,
// and the flags say whether a window counts as already open. The ports hold lambdas that capture
// the fixture, so TearDown resets them before the fixture goes away.
class WeddingMessagesTest : public FamilyTest {
 protected:
  void SetUp() override {
    FamilyTest::SetUp();
    ResetWeddingPorts();
    // The base fixture may already have made the own player. Either way it ends up with the name
    // 我, which the expected notices contain.
    if (Tqe_Player* own = Own().Player()) own->Name = fixture::Gbk("我");
    else AddPlayer(static_cast<std::int32_t>(kOwnId), "我");
    // Player 500 is the known partner in these tests. Id 501 is never added and serves as the
    // unknown one.
    AddPlayer(500, "新郎");
    WeddingPorts& p = WeddingPortSet();
    // The flag is read when the port is called, so a test can open or close a window between two
    // messages.
    p.giftsExist = [this] { return giftsOpen; };
    // Records the mode and the size of the data, not its content.
    p.openGifts = [this](int mode, std::string_view data) { opened.push_back("gifts " + std::to_string(mode) + " " + std::to_string(data.size())); };
    p.bookingExists = [this] { return bookingOpen; };
    p.openBooking = [this](int mode, std::string_view data) { opened.push_back("booking " + std::to_string(mode) + " " + std::to_string(data.size())); };
    // No proposal window ever counts as open here, so every proposal reaches openProposal.
    p.proposalExists = [] { return false; };
    p.openProposal = [this](std::int32_t id, std::string_view text) {
      opened.push_back("proposal " + std::to_string(id) + " " + platform::GbkToUtf8(text));
    };
    p.invitationResultsExist = [this] { return resultsOpen; };
    p.showInvitationSuccesses = [this](const std::vector<Bytes>& names) { opened.push_back("successes " + std::to_string(names.size())); };
    p.addInvitationFailures = [this](const std::vector<Bytes>& names) { opened.push_back("failures " + std::to_string(names.size())); };
  }
  void TearDown() override {
    ResetWeddingPorts();
    FamilyTest::TearDown();
  }
  void Wedding(const Bytes& body) { HandleWedding(Ctrl(), body); }
  void Diplomacy(const Bytes& body) { HandleOrgDiplomacy(Ctrl(), body); }

  bool giftsOpen = false, bookingOpen = false, resultsOpen = false;
  std::vector<std::string> opened;
};

TEST_F(WeddingMessagesTest, BookingSuccessTakesTheDepositOnlyForAFirstBooking) {
  // The deposit is 2000 (5000 to 3000). It is taken, and the gift window opened, only if the
  // result is 1, nothing was booked before and no gift window is open. The other successes give
  // the plain notice alone.
  struct Case {
    const char* what;
    bool giftsOpen;
    std::uint8_t booked;
    std::uint16_t result;
    std::uint32_t money;
    std::vector<std::string> notes, opened;
  };
  const Case cases[] = {
      {"first booking", false, 0, 1, 3000, {"预约成功", "请提供三样礼品给婚礼当天的来宾抽奖(身上有喜帖才能抽奖)"}, {"gifts 1 0"}},
      {"gift window open", true, 0, 1, 5000, {"预约成功"}, {}},
      {"already booked", false, 1, 1, 5000, {"预约成功"}, {}},
      {"refused", false, 0, 0, 5000, {"预约失败"}, {}},
  };
  for (const Case& c : cases) {
    // The rows share one fixture, so notices, opened windows and money must start afresh, or a row
    // would also see what the row before it left.
    services.Notes.clear();
    opened.clear();
    OwnRole().Money = 5000;
    giftsOpen = c.giftsOpen;
    CommandForm().AlreadyBooked = c.booked;
    Wedding(BodyWriter().U8(2).U16(c.result).Body());
    EXPECT_EQ(Notes(), c.notes) << c.what;
    EXPECT_EQ(opened, c.opened) << c.what;
    EXPECT_EQ(OwnRole().Money, c.money) << c.what;
  }
}

TEST_F(WeddingMessagesTest, WindowsOpenOnlyWhenNoneIsOpen) {
  // Sub codes 1 and 16 open the same window in modes 1 and 2. The recorded size 4 is the U32 after
  // the sub code, which is not passed on itself.
  Wedding(BodyWriter().U8(1).U32(96).Body());
  Wedding(BodyWriter().U8(16).U32(96).Body());
  bookingOpen = true;
  // The booking window is now open, so this message leaves no line in opened.
  Wedding(BodyWriter().U8(1).U32(96).Body());
  Wedding(BodyWriter().U8(9).Raw(Bytes(15, '\0')).Body());
  // The question names the own character first and then the proposer, found by the id in the
  // message.
  Wedding(BodyWriter().U8(5).U32(500).Body());
  Wedding(BodyWriter().U8(5).U32(501).Body());  // an unknown proposer: an empty question
  EXPECT_EQ(opened, (std::vector<std::string>{"booking 1 4", "booking 2 4", "gifts 2 15",
                                              "proposal 500 我，你愿意和新郎白头偕老，不离不弃，携手共渡一辈子吗？", "proposal 501 "}));
}

TEST_F(WeddingMessagesTest, InvitationResultsListCheckedNames) {
  // The third name claims 9 bytes where 2 are left: it ends the run.
  const Bytes run = BodyWriter().Text8("甲").Text8("乙").U8(9).Raw("ab").Body();
  // The two whole names before the broken length are kept, so a bad entry costs only the rest of
  // the run.
  EXPECT_EQ(LengthPrefixedNames(run).size(), 2u);
  // The byte after the sub code tells the lists apart: 1 for successes, 2 for failures. Successes
  // are shown even though no results window is open.
  Wedding(BodyWriter().U8(4).U8(1).Raw(run).Body());
  Wedding(BodyWriter().U8(4).U8(2).Raw(run).Body());
  resultsOpen = true;
  // The same failure list arrives twice, first without a results window and then with one.
  // Together they give a single line in opened and a single notice.
  Wedding(BodyWriter().U8(4).U8(2).Raw(run).Body());
  EXPECT_EQ(opened, (std::vector<std::string>{"successes 2", "failures 2"}));
  EXPECT_EQ(Notes(), (std::vector<std::string>{"发送喜帖失败"}));
}

TEST_F(WeddingMessagesTest, MarriageStartsTheShowDivorceAndNames) {
  Tqe_MapCtrl& view = *MapView();
  // A value other than 0, so that the restart of the count by the marriage can be seen.
  view.ShowCount = 40;
  Wedding(BodyWriter().U8(6).U32(kOwnId).U32(501).Body());  // the groom unknown: nothing
  EXPECT_EQ(view.ShowOn, 0);
  // Both ids are known now, so the show starts from count 0. The notice names the two in the order
  // of their ids in the message.
  Wedding(BodyWriter().U8(6).U32(kOwnId).U32(500).Body());
  EXPECT_EQ(view.ShowOn, 1);
  EXPECT_EQ(view.ShowCount, 0);
  EXPECT_EQ(view.WeddingOn, 1);
  EXPECT_EQ(view.WeddingCompanionOn, 0);
  Own().GivePet(52015, "小");  // another companion: no flag
  Wedding(BodyWriter().U8(6).U32(kOwnId).U32(500).Body());
  EXPECT_EQ(view.WeddingCompanionOn, 0);
  Own().RemovePet();
  // Only companion 52016 raises the flag; 52015 above did not.
  Own().GivePet(52016, "小");
  // The ids are swapped here: the own character may stand in either place, and the notice turns
  // round with them.
  Wedding(BodyWriter().U8(6).U32(500).U32(kOwnId).Body());
  EXPECT_EQ(view.WeddingCompanionOn, 1);
  Own().RemovePet();
  // Sub code 13 carries no data and sets the show count to 65.
  Wedding(BodyWriter().U8(13).Body());
  EXPECT_EQ(view.ShowCount, 65);

  OwnRole().Spouse = 500;
  Wedding(BodyWriter().U8(12).U32(kOwnId).U32(501).U8(1).Body());  // B unknown: cleared, nothing said
  EXPECT_EQ(OwnRole().Spouse, 0);
  // The last byte is the outcome: 1 carries the divorce out, 2 is the refusal.
  Wedding(BodyWriter().U8(12).U32(kOwnId).U32(500).U8(2).Body());  // the refusal names nobody
  // 0x80000000 is one more than a signed 32-bit id can hold, so the read throws instead of giving
  // a negative id.
  EXPECT_THROW(Wedding(BodyWriter().U8(12).U32(0x80000000u).U32(500).U8(1).Body()), RangeError);

  OwnRole().Spouse = 500;
  // A name made of blanks means no spouse, and clears the id.
  Wedding(BodyWriter().U8(14).Raw("    ").Body());
  EXPECT_EQ(OwnRole().Spouse, 0);
  OwnRole().Partner1 = 9;
  Wedding(BodyWriter().U8(15).Raw(fixture::Gbk("伴侣")).Body());
  EXPECT_EQ(platform::GbkToUtf8(OwnRole().Sheet.PartnerName), "伴侣");
  // A real name is stored on the sheet and leaves the partner's id as it was. Only the blank name
  // below clears the id.
  EXPECT_EQ(OwnRole().Partner1, 9);
  Wedding(BodyWriter().U8(15).Raw(" ").Body());
  EXPECT_EQ(OwnRole().Partner1, 0);
  // Three marriages and one refusal. The messages with an unknown partner and the name updates add
  // no notice.
  EXPECT_EQ(Notes(), (std::vector<std::string>{"恭喜我与新郎结婚", "恭喜我与新郎结婚", "恭喜新郎与我结婚", "不同意离婚"}));
}

TEST_F(WeddingMessagesTest, DivorceAndDieForLoveAskWithTheirTags) {
  Wedding(BodyWriter().U8(11).U32(500).Body());
  // Nobody has id 501, so no question is asked: three messages leave two questions.
  Wedding(BodyWriter().U8(11).U32(501).Body());
  Wedding(BodyWriter().U8(17).U32(500).Body());
  ASSERT_EQ(ports.Questions.size(), 2u);
  EXPECT_EQ(platform::GbkToUtf8(ports.Questions[0].text), "新郎提出离婚的要求，你答应吗？");
  // The tag carries the id of the one who asks for the divorce, so the answer can be matched to
  // that player.
  EXPECT_EQ(ports.Questions[0].tag, 500);
  EXPECT_EQ(platform::GbkToUtf8(ports.Questions[1].text), "你是否肯为了爱你眼前的人而死？");
}

TEST_F(WeddingMessagesTest, ReferralPrefixByTheLayoutSwitches) {
  // The switches have a rank. The first beats the second (LF over HK), the full set gives TD
  // rather than LF, HK or JF, and with none set the prefix is GN.
  EXPECT_EQ(ReferrerAccountPrefix({1, 1, 0, 0}), "LF");
  EXPECT_EQ(ReferrerAccountPrefix({0, 1, 0, 0}), "HK");
  EXPECT_EQ(ReferrerAccountPrefix({1, 1, 1, 1}), "TD");
  EXPECT_EQ(ReferrerAccountPrefix({0, 0, 0, 1}), "JF");
  EXPECT_EQ(ReferrerAccountPrefix({0, 0, 0, 0}), "GN");
  // After the sub code come a success flag and the points left. Success adds a second notice on
  // where to find the goods; failure gives the points alone.
  Wedding(BodyWriter().U8(19).U8(1).U16(7).Body());
  Wedding(BodyWriter().U8(19).U8(0).U16(3).Body());
  EXPECT_EQ(Notes(), (std::vector<std::string>{"兑换成功，剩余红利点数：7", "玩家可至灯笼中的装备，点选”其它”查看及核对物品",
                                               "红利点数不足，剩余红利点数：3"}));
}

TEST_F(WeddingMessagesTest, DiplomacyAnswersAndQuestions) {
  CommandForm().OrgRequestFlag = 1;
  // Sub code 4 answers a declaration of war and 7 an offer of alliance; the next byte is 1 for yes
  // and 0 for no, and the rest is the organisation's name in GBK.
  Diplomacy(BodyWriter().U8(4).U8(0).Raw(fixture::Gbk("青龙会")).Body());
  // The answer moves the request flag from 1 to 2 and keeps the name in the form.
  EXPECT_EQ(CommandForm().OrgRequestFlag, 2);
  EXPECT_EQ(platform::GbkToUtf8(CommandForm().OrgRequestText), "青龙会");
  Diplomacy(BodyWriter().U8(7).U8(1).Raw(fixture::Gbk("白虎堂")).Body());
  Diplomacy(BodyWriter().U8(8).Raw(fixture::Gbk("朱雀门")).Body());
  EXPECT_EQ(Notes(), (std::vector<std::string>{"青龙会不接受我方宣战", "我方接受白虎堂结盟"}));
  ASSERT_EQ(ports.Questions.size(), 1u);
  EXPECT_EQ(platform::GbkToUtf8(ports.Questions[0].text), "朱雀门向我方要求结盟，是否接受？");
  // The tag tells the kind of question and is not the sub code, which was 8.
  EXPECT_EQ(ports.Questions[0].tag, 4);
  // The request kinds leave the request text alone.
  Diplomacy(BodyWriter().U8(12).Raw("x").Body());
  EXPECT_EQ(platform::GbkToUtf8(CommandForm().OrgRequestText), "朱雀门");
}

TEST_F(WeddingMessagesTest, MentorRecommendationCountsForTheOwnCharacter) {
  OwnRole().MentorRecommendations = 3;
  // The first id recommends, the second is recommended. As the recommender the own character uses
  // one up (3 to 2); as the one recommended below it gains one (2 to 3).
  HandleMentorRecommend(Ctrl(), BodyWriter().U32(kOwnId).U32(500).Body());
  EXPECT_EQ(OwnRole().MentorRecommendations, 2);
  HandleMentorRecommend(Ctrl(), BodyWriter().U32(500).U32(kOwnId).Body());
  EXPECT_EQ(OwnRole().MentorRecommendations, 3);
  EXPECT_EQ(Notes(), (std::vector<std::string>{"我推荐新郎为优良导师", "新郎推荐我为优良导师"}));
}

}  // namespace
}  // namespace xv::test
