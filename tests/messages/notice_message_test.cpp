// Message 93: a body in, the notice lines, windows, questions, stored state and queued replies
// out; a body that ends a message keeps what came before.
#include "messages/notice_message.h"

#include "core/errors.h"
#include "core/item_ids.h"
#include "core/net_common.h"
#include "family_test_support.h"
#include "messages/notice_texts.h"

namespace xv::test {
namespace {

using fixture::BodyWriter;

// Item 501 and effect 900 get names here. Ids such as 77 and 901 are left without a record, so the
// tests can show what a text looks like when the name is missing.
class NoticeMessageTest : public FamilyTest {
 protected:
  void SetUp() override {
    FamilyTest::SetUp();
    NameItem(501, 1, "金创药");
    EffectRecord timed = EffectWithLists(900, 4, fixture::Gbk("龙息"), {});
    timed.startText.Assign(fixture::Gbk("龙息之力"));
    LoadEffects({timed});
  }
  void Recv(const BodyWriter& body) { RecvNoticeMessage(Ctrl(), body.Body()); }
  // Starts a numbered notice; the caller must still append the parameter count and the parameters.
  static BodyWriter Numbered(std::uint16_t number) { return BodyWriter().U8(5).U16(number); }
  // Appends one 25-byte entry: id, mode, 64-bit milliseconds and three values. The writer is taken
  // by value, so a prefix built in place can be passed in and the result extended.
  static BodyWriter StartedEffect(BodyWriter w, std::int32_t id, std::uint8_t mode, std::uint64_t ms) {
    return w.I32(id).U8(mode).U64(ms).I32(1).I32(2).I32(3);
  }
};

// The cases whose whole effect is what they show.
TEST_F(NoticeMessageTest, CasesAndTheirNoticeLines) {
  // An empty `notes` means that nothing is shown; a list holding one empty string means that an
  // empty line is shown. Notice 21 depends on that difference.
  struct Case {
    const char* name;
    BodyWriter body;
    std::vector<std::string> notes;
  };
  // In the effect rows, mode 1 adds the time left: 3723000 ms is 3723 s, or 1 hour, 2 minutes and
  // 3 seconds. Mode 2 shows its text at 0 ms and nothing at 5000. In the refusal rows the low byte
  // picks the text, so 0x01FE counts as 254, and a given item id is named in preference to the
  // effect. In the expired list 0, 5, 0 the zeros are skipped, which leaves one line.
  const std::vector<Case> cases = {
      {"numbered notice", Numbered(24).U8(0), {"血洗雁门关战役即将开始,请玩家速至雁门关助拳!"}},
      {"item name before notice 20", Numbered(20).U8(1).I32(501).Text16(""), {"金创药药效还在,效用持续中"}},
      {"notice 21 is an empty line", Numbered(21).U8(0), {""}},
      {"notice 22 without parameters", Numbered(22).U8(0), {"取得门派生死场胜利"}},
      {"empty entry", Numbered(15).U8(0), {}},
      {"beyond the table", Numbered(313).U8(0), {}},
      {"storage not yet refreshed", BodyWriter().U8(1).U8(2), {"还未到刷新时间"}},
      {"unlisted second byte", BodyWriter().U8(1).U8(9), {}},
      {"sub-code 0 and 13", BodyWriter().U8(0), {}},
      {"effect refused, reason 3", BodyWriter().U8(2).U8(1).U8(3).U32(0), {"效果添加失败"}},
      {"effect refused, reason 2", BodyWriter().U8(2).U8(1).U8(2).U32(0), {"条件不足,无法添加效果"}},
      {"effect refused inside an effect", BodyWriter().U8(2).U8(1).U8(4).U32(900), {"龙息效果内无法使用"}},
      {"... of no record", BodyWriter().U8(2).U8(1).U8(4).U32(77), {"效果内无法使用"}},
      {"item already used", BodyWriter().U8(2).U8(1).U8(5).U32(501), {"<金创药>物品已使用"}},
      {"item already used, id 0", BodyWriter().U8(2).U8(1).U8(5).U32(0), {}},
      {"expired list 0, 5, 0", BodyWriter().U8(2).U8(2).U8(3).U8(3).U32(0).U32(5).U32(0), {"效果到达使用时间"}},
      {"expired with a record", BodyWriter().U8(2).U8(2).U8(3).U8(1).U32(900), {"龙息效果到达使用时间"}},
      {"started, no record", StartedEffect(BodyWriter().U8(2).U8(2).U8(1).U8(1), 77, 0, 5000), {"效果添加成功"}},
      {"started, no time left", StartedEffect(BodyWriter().U8(2).U8(2).U8(2).U8(1), 900, 2, 0), {"龙息之力"}},
      {"started, mode 1",
       StartedEffect(BodyWriter().U8(2).U8(2).U8(4).U8(1), 900, 1, 3723000),
       {"龙息之力,剩余时间为1时2分3秒"}},
      {"started, mode 2 shows nothing", StartedEffect(BodyWriter().U8(2).U8(2).U8(1).U8(1), 900, 2, 5000), {}},
      {"unlisted list kind", StartedEffect(BodyWriter().U8(2).U8(2).U8(5).U8(1), 900, 0, 5000), {}},
      {"play time too short", BodyWriter().U8(2).U8(3).U16(27).U32(900).U32(3), {"上线时间不足，需要3小时"}},
      {"play time too short, no hours", BodyWriter().U8(2).U8(3).U16(27).U32(900).U32(0), {"上线时间不足"}},
      {"play time too long", BodyWriter().U8(2).U8(3).U16(28).U32(900).U32(2), {"上线时间高于2小时,不可使用"}},
      {"low byte 254 of 0x01FE, item", BodyWriter().U8(2).U8(3).U16(0x01FE).U32(0).U32(501),
       {"[金创药]使用期间，无法自修"}},
      {"low byte 255, effect", BodyWriter().U8(2).U8(3).U16(255).U32(900).U32(0), {"[龙息]已使用"}},
      {"low byte 254, unknown effect", BodyWriter().U8(2).U8(3).U16(254).U32(77).U32(0), {"无法使用"}},
      {"low byte 200, item", BodyWriter().U8(2).U8(3).U16(200).U32(900).U32(501), {"金创药无法使用"}},
      {"low byte 200, effect", BodyWriter().U8(2).U8(3).U16(200).U32(900).U32(0), {"龙息效果添加失败"}},
      {"low byte 200, nothing named", BodyWriter().U8(2).U8(3).U16(200).U32(0).U32(0), {}},
      {"move refused, 11", BodyWriter().U8(3).U8(2).U8(11), {"队友在战斗中，不能移动"}},
      {"move refused, 7", BodyWriter().U8(3).U8(2).U8(7), {}},
      {"daily reward", BodyWriter().U8(4).U8(2).U8(0), {"领取每日奖励成功"}},
      {"daily reward failed", BodyWriter().U8(4).U8(2).U8(1), {"领取每日奖励失败"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Notes add up across messages, so each row starts from an empty list; other state carries
    // over from row to row.
    services.Notes.clear();
    Recv(c.body);
    EXPECT_EQ(Notes(), c.notes);
  }
}

TEST_F(NoticeMessageTest, ParametersFillTheSlotsAndASixthEndsTheNoticeUnshown) {
  // Each parameter is a number followed by a text, and the slots are counted from 1.
  Recv(Numbered(1).U8(2).I32(-4).Text16("甲").I32(9).Text16("乙"));
  EXPECT_EQ(NoticeParam(1).Number, -4);
  EXPECT_EQ(NoticeParam(2).Text, fixture::Gbk("乙"));
  services.Notes.clear();
  BodyWriter six = Numbered(1).U8(6);
  for (int i = 1; i <= 6; ++i) six.I32(i).Text16("x");
  // The first five parameters are stored before the sixth throws, so slot 5 holds 5 although the
  // notice is never shown.
  EXPECT_THROW(Recv(six), RangeError);
  EXPECT_EQ(NoticeParam(5).Number, 5);
  EXPECT_TRUE(services.Notes.empty());
  // Item ids must fit 16 bits. 70000 does not, and the 65536 below is the first value past the
  // limit.
  EXPECT_THROW(Recv(Numbered(20).U8(1).I32(70000).Text16("")), RangeError);
  EXPECT_THROW(Recv(BodyWriter().U8(2).U8(1).U8(5).U32(65536)), RangeError);
  EXPECT_TRUE(services.Notes.empty());
}

TEST_F(NoticeMessageTest, FieldsMissingAtTheEndReadAsZero) {
  Recv(BodyWriter().U8(5));  // number 0: the empty entry
  // The reason, 3, is present, but the 32-bit id after it is missing; it reads as 0 and the notice
  // still appears.
  Recv(BodyWriter().U8(2).U8(1).U8(3));
  EXPECT_EQ(Notes(), std::vector<std::string>{"效果添加失败"});
}

TEST_F(NoticeMessageTest, NumberedSystemTextsGoWhereTheirKindGoes) {
  // Parameter 1 is a school number here, so the school's name stands in angle brackets before the
  // text. The expected line is put together in GBK because it is compared with the raw chat text.
  Recv(BodyWriter().U8(7).U8(3).U16(22).U8(1).I32(1).Text16(""));
  ASSERT_EQ(services.ChatLines.size(), 1u);
  EXPECT_EQ(services.ChatLines[0].text, Bytes("系统讯息: <"_gbk) + SchoolName(1) + Bytes(">取得门派生死场胜利"_gbk));
  Recv(BodyWriter().U8(7).U8(3).U16(28).U8(0));
  EXPECT_EQ(services.ChatLines.back().text, Bytes("系统讯息: 系统存档结束"_gbk));
  Recv(BodyWriter().U8(7).U8(3).U16(15).U8(0));  // empty entry
  // A marker value: the next body carries a parameter of 7, so 42 would be overwritten if kind 4
  // read on.
  NoticeParam(1).Number = 42;
  Recv(BodyWriter().U8(7).U8(4).U16(1).U8(1).I32(7).Text16(""));  // kind 4 reads nothing more
  EXPECT_EQ(services.ChatLines.size(), 2u);
  EXPECT_EQ(NoticeParam(1).Number, 42);
}

TEST_F(NoticeMessageTest, EffectsAreAddedRestartedAndRemoved) {
  TEffectManager& effects = *EffectManager();
  // One body with a count of 2: the helper writes the entry for 900, and the one for 901 is
  // appended by hand with no time left.
  Recv(StartedEffect(BodyWriter().U8(2).U8(2).U8(1).U8(2), 900, 2, 5000).I32(901).U8(0).U64(0).I32(0).I32(0).I32(0));
  ASSERT_NE(effects.FindById(900), nullptr);
  EXPECT_EQ(effects.FindById(900)->RemainingMs(), 5000);
  // The values arrive as 1, 2, 3 and are kept in reverse order.
  EXPECT_EQ(effects.FindById(900)->Values(), (std::array<std::int32_t, 3>{3, 2, 1}));
  EXPECT_EQ(effects.FindById(901)->SlotNumber(), 2);
  // Starting 900 again replaces its time, 5000 by 9000, and it is found in slot 1 without moving
  // behind 901.
  Recv(StartedEffect(BodyWriter().U8(2).U8(2).U8(1).U8(1), 900, 2, 9000));
  EXPECT_EQ(effects.FindById(900)->SlotNumber(), 1);
  EXPECT_EQ(effects.FindById(900)->RemainingMs(), 9000);
  Recv(BodyWriter().U8(2).U8(2).U8(3).U8(1).U32(900));
  EXPECT_EQ(effects.FindById(900), nullptr);
  // Count stays at 2 although 900 can no longer be found, so it must not be read as the number of
  // running effects.
  EXPECT_EQ(effects.Count(), 2);
  // -2 is 0xFFFFFFFE as an unsigned word: bit 31 is set and bit 0 is clear, which the two flag
  // checks confirm.
  Recv(BodyWriter().U8(2).U8(4).I32(-2));
  EXPECT_EQ(Ctrl().Families.EffectFlags, 0xFFFFFFFEu);
  EXPECT_TRUE(effects.HasEffectFlag(1, 31));
  EXPECT_FALSE(effects.HasEffectFlag(1, 0));
}

TEST_F(NoticeMessageTest, TheGiftWindowAndThePkWarningComeAtMostOnce) {
  Recv(BodyWriter().U8(4).U8(1).U16(0x0003).U16(400));
  EXPECT_EQ(Ctrl().Families.DailyGift.GiftWord, 3);
  EXPECT_EQ(Ctrl().Families.DailyGift.ClaimDate, 400u);
  // The second message still updates the stored gift word from 3 to 4; just the window and the
  // warning are not repeated.
  Recv(BodyWriter().U8(4).U8(1).U16(0x0004).U16(401));
  EXPECT_EQ(giftWindows, 1);
  EXPECT_EQ(ports.Calls("showPkWarning"), 1);
  EXPECT_EQ(Ctrl().Families.DailyGift.GiftWord, 4);
  // A new login offers the gift again; the warning stays shown for the run.
  Ctrl().Families.resetOnLogin();
  Recv(BodyWriter().U8(4).U8(1).U16(0x0105).U16(402));  // today's gift already taken
  // This word comes after the taken one in the same login and opens no window either, so the count
  // stays at 1.
  Recv(BodyWriter().U8(4).U8(1).U16(0x0005).U16(402));
  EXPECT_EQ(giftWindows, 1);
  EXPECT_EQ(ports.Calls("showPkWarning"), 1);
  EXPECT_TRUE(Ctrl().Families.PkWarningShown);
}

TEST_F(NoticeMessageTest, KillBoardEntriesUntilABadSlotOrScore) {
  Recv(BodyWriter().U8(8).U8(1).U16(31));
  EXPECT_EQ(Ctrl().Families.Kills.OwnScore, 31);
  // Slots are counted from 1 in the message and from 0 in the array: slot 2 fills Players[1]. Slot
  // 6 is then refused, and the entry before it is kept.
  EXPECT_THROW(Recv(BodyWriter().U8(8).U8(2).U8(3).U8(2).U32(700).Text16("甲").U8(6).U32(1).Text16("乙")),
               RangeError);
  EXPECT_EQ(Ctrl().Families.Kills.Players[1].Score, 700);
  EXPECT_EQ(Ctrl().Families.Kills.Players[1].Name, fixture::Gbk("甲"));
  // Slot 5 is stored at index 4 with school 4. The next score, 65536, is past the limit, so slot 1
  // keeps its score of 0.
  EXPECT_THROW(Recv(BodyWriter().U8(8).U8(3).U8(2).U8(5).U32(9).U8(4).U8(1).U32(65536).U8(2)), RangeError);
  EXPECT_EQ(Ctrl().Families.Kills.Schools[4].School, 4);
  EXPECT_EQ(Ctrl().Families.Kills.Schools[0].Score, 0);
}

TEST_F(NoticeMessageTest, StorageHandlersReadOnAfterTheSelectorsAndListsOpenTheirWindows) {
  // The storage port gets the bytes behind the two selectors, here AA BB; with nothing behind them
  // it is still called, with an empty body.
  Recv(BodyWriter().U8(1).U8(1).U8(0xAA).U8(0xBB));
  Recv(BodyWriter().U8(1).U8(3));
  EXPECT_EQ(ports.StorageReads, (std::vector<Bytes>{"\xAA\xBB", ""}));
  Recv(BodyWriter().U8(9).U8(1));
  Recv(BodyWriter().U8(9).U8(2));
  EXPECT_EQ(ports.Calls("showPointExchangeList"), 1);
  EXPECT_EQ(ports.Calls("openMall"), 1);
}

TEST_F(NoticeMessageTest, TheSingleDuelInvitationIsAskedAndAnsweredByTheServerReply) {
  AddPlayer(30001, "剑客");
  CommandForm().DuelKind = 1;
  // An unknown inviter must be turned away before any state changes, so DuelKind keeps its 1.
  Recv(BodyWriter().U8(10).U8(1).I32(30002).U8(0));  // not a known player
  EXPECT_TRUE(ports.Questions.empty());
  EXPECT_EQ(CommandForm().DuelKind, 1);

  // Marks the service list as open, so that closing it before the question can be counted.
  ports.ServiceListShown = true;
  Recv(BodyWriter().U8(10).U8(1).I32(30001).U8(0));
  ASSERT_EQ(ports.Questions.size(), 1u);
  const RecordedQuestion& q = ports.Questions[0];
  EXPECT_EQ(platform::GbkToUtf8(q.text), "剑客邀请你单人切磋，需扣除一张比武帖");
  EXPECT_EQ(q.tag, 30001);
  EXPECT_EQ(q.seconds, 60);
  EXPECT_EQ(q.cancelLeft, 100);
  EXPECT_EQ(CommandForm().DuelKind, 0);
  EXPECT_TRUE(Ctrl().Families.DuelWaiting);
  EXPECT_EQ(ports.Calls("closeServiceList"), 1);
  // The recorded question is answered twice, to see both replies. The inviter's id 30001 is 0x7531
  // and is sent low byte first as 31 75 00 00; the last byte is 1 for yes and 2 for no.
  ports.Answer(true);
  ports.Answer(false);
  EXPECT_EQ(Sent(), (std::vector<std::string>{"c1070231750000" "01", "c1070231750000" "02"}));

  // A merchant is never asked.
  SetOwnProfession(12);
  Recv(BodyWriter().U8(10).U8(1).I32(30001).U8(0));
  EXPECT_EQ(ports.Questions.size(), 1u);
}

TEST_F(NoticeMessageTest, CountdownAndCardTopUp) {
  // Without a battle the countdown is dropped, not kept for later: the list below holds one entry
  // after the second message.
  Recv(BodyWriter().U8(11).U8(1).U8(2).U32(30));
  EXPECT_TRUE(ports.Countdowns.empty());  // no battle
  ports.Battle.emplace();
  Recv(BodyWriter().U8(11).U8(1).U8(2).U32(30));
  EXPECT_EQ(ports.Countdowns, (std::vector<std::pair<std::uint8_t, std::uint32_t>>{{2, 30}}));

  // Result 0 is success. The card number shows its last four digits, and the six before them
  // become stars. Result 9 has no text, so three messages leave two boxes.
  Recv(BodyWriter().U8(12).U8(0).U32(500).Text16("1234567890"));
  Recv(BodyWriter().U8(12).U8(3).U32(0).Text16("1234567890"));
  Recv(BodyWriter().U8(12).U8(9).U32(0).Text16(""));
  ASSERT_EQ(services.Boxes.size(), 2u);
  EXPECT_EQ(platform::GbkToUtf8(services.Boxes[0]), "卡片<******7890>充值完成！共充值了500点");
  EXPECT_EQ(platform::GbkToUtf8(services.Boxes[1]), "卡已使用过");
}

}  // namespace
}  // namespace xv::test
