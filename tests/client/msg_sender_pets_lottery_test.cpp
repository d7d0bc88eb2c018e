// The builder's rows of 0x97 (pets, mercenaries, the little ghost), 0x99 (character services)
// and 0xA2 (lotteries), byte for byte, with the fee checks and refusals the senders make.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "client/msg_sender.h"
#include "client/qe_comm.h"
#include "core/errors.h"
#include "core/gbk_text.h"
#include "support/client/sent_records.h"
#include "support/common/temp_dir.h"

namespace xv {
namespace {

using test::FromHex;

// The hooks reach the fixture's members through the captured this, so a test can change money,
// ownId or pending between two calls and the sender sees the new value at the next one. The
// defaults let the fees pass and leave no carried pet, study window or pending byte in the way.
class PetAndLotteryRows : public ::testing::Test {
 protected:
  void SetUp() override {
    MsgSenderHooks h;
    // A serial step is this value plus one, so with 1 the action serial moves by 2, from 6 to 8 in
    // the service rows.
    h.random = [](int) { return 1; };
    h.ownCharacterId = [this] { return ownId; };
    h.ownMoney = [this] { return money; };
    h.qPetCarried = [this] { return qPet; };
    // An exclamation mark stands for a forbidden name here: "bad!" fails the check, while a name
    // of plain digits passes it and meets the length limit instead.
    h.passesNameTest = [](std::string_view name) { return name.find('!') == std::string_view::npos; };
    h.addNoteLine = [this](std::string_view text, int) { notes.emplace_back(text); };
    h.studyWindowExists = [this] { return studyOpen; };
    // Hands out the address and not the value, because the sender also clears the byte through it
    // after writing sub-code 33.
    h.pendingTreatment = [this] { return &pending; };
    // The index goes unchecked into three slots: bank sub-codes 28 and 29 use 0 and 1, and the
    // life-skill body uses 2. The view is copied so that the test can compare it after the call.
    h.rememberPetBody = [this](int which, std::string_view body) { remembered[which] = Bytes(body); };
    h.rememberPrizeQuery = [this](std::uint16_t value) { prizeQuery = value; };
    sender = std::make_unique<Tqe_MsgSender>(comm, std::move(h));
  }
  std::vector<Bytes> Sent() { return test::TakeSent(comm); }
  // Drains the queue into one line of upper-case digits with a bar between messages. A whole run
  // of sends can then be compared in a single string, in which a row that sends nothing simply
  // leaves no entry.
  std::string SentHex() {
    std::string out;
    for (const Bytes& m : Sent()) {
      if (!out.empty()) out += '|';
      for (const char c : m) {
        static constexpr char kDigits[] = "0123456789ABCDEF";
        // The cast must come before the shift. Where char is signed, 0x97 is negative and would
        // index in front of the digit table; as an unsigned byte it gives 9 and 7.
        out += kDigits[static_cast<std::uint8_t>(c) >> 4];
        out += kDigits[static_cast<std::uint8_t>(c) & 15];
      }
    }
    return out;
  }

  // Declared before the sender, which keeps using it after construction; members are destroyed in
  // reverse order, so the sender goes first.
  Tqe_Commute comm;
  std::unique_ptr<Tqe_MsgSender> sender;
  std::uint32_t ownId = 1000, money = 100000;
  bool qPet = false, studyOpen = false;
  std::uint8_t pending = 0;
  std::vector<Bytes> notes;
  Bytes remembered[3];
  std::uint16_t prizeQuery = 0;
};

// Numbers are little-endian, so 0x0102 is written as 02 01 and 54001, which is 0xD2F1, as F1 D2.
// The points row writes pairs of place and amount and skips the zeros: {0, 5, 0, 0} becomes 02 05,
// and four zeros send nothing. For the boarded pet the second argument is compared with the money
// and stays out of the bytes, so 100001 is refused against 100000 while -1 goes through.
TEST_F(PetAndLotteryRows, PetRowsLayOutTheirBodies) {
  struct Case {
    std::function<void(Tqe_MsgSender&)> send;
    // Spaces are for the reader and do not reach the compared bytes. An empty text means that the
    // call must queue nothing.
    const char* hex;
  } const cases[] = {
      {[](Tqe_MsgSender& s) { s.SendMercenaryHire(3, "ab"); }, "970103 6162"},
      {[](Tqe_MsgSender& s) { s.SendMercenaryHire(0, "ab"); }, ""},
      {[](Tqe_MsgSender& s) { s.SendMercenaryHire(11, "ab"); }, ""},
      {[](Tqe_MsgSender& s) { s.SendMercenaryCmd2(); }, "9702"},
      {[](Tqe_MsgSender& s) { s.SendMercenaryCmd3(); }, "9703"},
      {[](Tqe_MsgSender& s) { s.SendMercenaryCollect(0); }, "970401"},
      {[](Tqe_MsgSender& s) { s.SendMercenaryListCommand(0, 0x0102, "x"); }, "97040202 0178"},
      {[](Tqe_MsgSender& s) { s.SendMercenaryListCommand(1, 9, "x"); }, "970609"},
      {[](Tqe_MsgSender& s) { s.SendMercenaryListCommand(2, 9, "x"); }, ""},
      {[](Tqe_MsgSender& s) { s.SendMercenaryDismiss(2); }, "970502"},
      // Pages 5..6 move by one, 7..11 by four, 12 and more by five.
      {[](Tqe_MsgSender& s) { s.SendPetStoreCommand(1, 4); }, "97070104"},
      {[](Tqe_MsgSender& s) { s.SendPetStoreCommand(1, 6); }, "97070107"},
      {[](Tqe_MsgSender& s) { s.SendPetStoreCommand(1, 7); }, "9707010B"},
      {[](Tqe_MsgSender& s) { s.SendPetStoreCommand(1, 12); }, "97070111"},
      {[](Tqe_MsgSender& s) { s.SendPetStoreCommand(2, 0); }, "970702"},
      {[](Tqe_MsgSender& s) { s.SendPetStoreCommand(3, 0); }, ""},
      {[](Tqe_MsgSender& s) { s.SendClaimQPet(); }, "9709"},
      {[](Tqe_MsgSender& s) { s.SendFosterQPet(); }, "970A"},
      {[](Tqe_MsgSender& s) { s.SendFetchBoardedPet(2, -1); }, "970B02"},
      {[](Tqe_MsgSender& s) { s.SendFetchBoardedPet(2, 100001); }, ""},
      {[](Tqe_MsgSender& s) { s.SendQPetCmd12(4); }, "970C04"},
      {[](Tqe_MsgSender& s) { s.SendQPetItemUse(54001); }, "970D F1D2"},
      {[](Tqe_MsgSender& s) { s.SendQPetCmd14(); }, "970E"},
      {[](Tqe_MsgSender& s) { s.SendQPetItemUse15(54009); }, "970F F9D2"},
      {[](Tqe_MsgSender& s) { s.SendPunishQPet(false); }, "9710"},
      {[](Tqe_MsgSender& s) { s.SendScoldQPet(false); }, "9711"},
      {[](Tqe_MsgSender& s) { s.SendQPetPoints({0, 0, 0, 0}); }, ""},
      {[](Tqe_MsgSender& s) { s.SendQPetPoints({1, 2, 3, 4}); }, "9712 0101 0202 0303 0404"},
      {[](Tqe_MsgSender& s) { s.SendQPetPoints({0, 5, 0, 0}); }, "9712 0205"},
      {[](Tqe_MsgSender& s) { s.SendHealQPet(); }, "9713"},
      {[](Tqe_MsgSender& s) { s.SendRestQPet(); }, "9714"},
      {[](Tqe_MsgSender& s) { s.SendQPetTarget(0x01020304); }, "9715 04030201"},
      {[](Tqe_MsgSender& s) { s.SendPetTradeStep(2); }, "971602"},
      {[](Tqe_MsgSender& s) { s.SendPetTradeOffer(2, "o"); }, "9717026F"},
      {[](Tqe_MsgSender& s) { s.SendQPetCmd24(5); }, "9718 05000000"},
      {[](Tqe_MsgSender& s) { s.SendQPetInfoRequest(); }, "9719"},
      {[](Tqe_MsgSender& s) { s.SendPetBagCommand(31, 1000000); }, "971F 40420F00"},
      {[](Tqe_MsgSender& s) { s.SendPetBagCommand(32, 7); }, "9720 07000000"},
      {[](Tqe_MsgSender& s) { s.SendPetBagCommand(28, 7); }, ""},
      {[](Tqe_MsgSender& s) { s.SendMercenaryListRequest(); }, "971A"},
      {[](Tqe_MsgSender& s) { s.SendTrainQPet(std::string(1, '\0')); }, "971B00"},
      {[](Tqe_MsgSender& s) { s.SendPetBankCommand(29, "b"); }, "971D62"},
      {[](Tqe_MsgSender& s) { s.SendPetBankCommand(30, "b"); }, ""},
      {[](Tqe_MsgSender& s) { s.SendPetBankAmount(31, 7); }, "971F 07000000"},
      {[](Tqe_MsgSender& s) { s.SendPetBankAmount(30, 7); }, ""},
      {[](Tqe_MsgSender& s) { s.SendPetLifeSkillCommand(2, 0, "g"); }, "971E0267"},
      {[](Tqe_MsgSender& s) { s.SendPetLifeSkillCommand(5, 9, "g"); }, "971E05 09000000 67"},
      {[](Tqe_MsgSender& s) { s.SendPetLifeSkillCommand(6, 9, "g"); }, "971E06 09000000"},
      {[](Tqe_MsgSender& s) { s.SendPetLifeSkillCommand(7, 9, "g"); }, ""},
      {[](Tqe_MsgSender& s) { s.SendPetCmd33(); }, "9721"},
      {[](Tqe_MsgSender& s) { s.SendPetCmd34(); }, "9722"},
      {[](Tqe_MsgSender& s) { s.SendPetCmd35(); }, "9723"},
      {[](Tqe_MsgSender& s) { s.SendGhostText(true, "hi"); }, "97286869"},
      {[](Tqe_MsgSender& s) { s.SendGhostText(false, "hi"); }, "972A6869"},
      {[](Tqe_MsgSender& s) { s.SendGhostCommand(); }, "9729"},
      {[](Tqe_MsgSender& s) { s.SendGhostItemUse(0x1234, 2, 3); }, "972B 3412 0200 03"},
  };
  // The rows share one sender, so whatever an earlier row leaves in it is still there for the
  // later ones.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hex);
    c.send(*sender);
    // Taking the messages empties the queue, so the result is kept for both the count and the
    // content check.
    const std::vector<Bytes> sent = Sent();
    if (std::string(c.hex).empty()) {
      EXPECT_TRUE(sent.empty());
    } else {
      // An assertion and not an expectation, because sent[0] must not be read from an empty
      // vector; a failure here ends the whole test.
      ASSERT_EQ(sent.size(), 1u);
      EXPECT_EQ(sent[0], FromHex(c.hex));
    }
  }
}

// Pairs of rows sit on both sides of a limit: a fee of 1000 refuses 999 and accepts exactly 1000,
// and the same holds for 500 and 100. Lack of money is refused without a note, whereas a carried
// or sick pet, a missing item and a bad text are told to the player. An 11-character new name is
// the silent exception among the texts.
TEST_F(PetAndLotteryRows, FeesAndCarriedPetsRefuse) {
  struct Case {
    std::uint32_t money;
    bool qPet;
    std::function<void(Tqe_MsgSender&)> send;
    bool sent;
    // Left empty when no note may appear, whether the call sends or refuses silently.
    Bytes note;
  } const cases[] = {
      {999, false, [](Tqe_MsgSender& s) { s.SendFosterQPet(); }, false, {}},
      {1000, false, [](Tqe_MsgSender& s) { s.SendFosterQPet(); }, true, {}},
      {499, false, [](Tqe_MsgSender& s) { s.SendHealQPet(); }, false, {}},
      {500, false, [](Tqe_MsgSender& s) { s.SendHealQPet(); }, true, {}},
      {99, false, [](Tqe_MsgSender& s) { s.SendRestQPet(); }, false, {}},
      {100, false, [](Tqe_MsgSender& s) { s.SendRestQPet(); }, true, {}},
      {100, true, [](Tqe_MsgSender& s) { s.SendClaimQPet(); }, false, Bytes("身上已有一只Q宝,无法再领取,请先寄养"_gbk)},
      {100, true, [](Tqe_MsgSender& s) { s.SendPetStoreCommand(2, 0); }, false, Bytes("身上已有一只Q宝,无法再购买,请先寄养"_gbk)},
      {100, false, [](Tqe_MsgSender& s) { s.SendPunishQPet(true); }, false, Bytes("生病的Q宝,对你的处罚毫无反应"_gbk)},
      {100, false, [](Tqe_MsgSender& s) { s.SendScoldQPet(true); }, false, Bytes("生病的Q宝,对你的责骂毫无反应"_gbk)},
      {100, false, [](Tqe_MsgSender& s) { s.SendPetLifeSkillCommand(1, 0, ""); }, false, Bytes("你没点选物品"_gbk)},
      {100, false, [](Tqe_MsgSender& s) { s.SendGhostText(true, ""); }, false, Bytes("请输入文字"_gbk)},
      {100, false, [](Tqe_MsgSender& s) { s.SendGhostText(true, "12345678901"); }, false, Bytes("文字长度超出限制"_gbk)},
      {100, false, [](Tqe_MsgSender& s) { s.SendGhostText(true, "1234567890"); }, true, {}},
      {100, false, [](Tqe_MsgSender& s) { (void)s.SendRenameQPet("bad!"); }, false, Bytes("请输入正确名称"_gbk)},
      {100, false, [](Tqe_MsgSender& s) { (void)s.SendRenameQPet("12345678901"); }, false, {}},
      {100, false, [](Tqe_MsgSender& s) { (void)s.SendRenameQPet("1234567890"); }, true, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.money);
    // The hooks read these two members during the send, so they have to be set before it.
    money = c.money;
    qPet = c.qPet;
    // Unlike the message queue, the notes are not emptied by reading them, and a refusal from the
    // previous row would otherwise count against this one.
    notes.clear();
    c.send(*sender);
    EXPECT_EQ(Sent().size(), c.sent ? 1u : 0u);
    // Compares the whole list, so a second or unexpected note fails as well as a missing one.
    EXPECT_EQ(notes, c.note.empty() ? std::vector<Bytes>{} : std::vector<Bytes>{c.note});
  }
  // An empty name is reported through the return value; the last row left enough state for a valid
  // name to be sent, so the refusal comes from the name itself.
  EXPECT_FALSE(sender->SendRenameQPet(""));
  EXPECT_TRUE(Sent().empty());
}

// Sub-codes 28 and 29 keep separate bodies, and a repeated 28 replaces its own. Life-skill
// sub-code 6 writes no body, so its empty text must leave the "goods" of sub-code 5 in slot 2.
TEST_F(PetAndLotteryRows, ThePetBankAndLifeSkillBodiesAreRemembered) {
  sender->SendPetBankCommand(28, "first");
  sender->SendPetBankCommand(29, "second");
  sender->SendPetLifeSkillCommand(5, 1, "goods");
  sender->SendPetLifeSkillCommand(6, 1, "");
  EXPECT_EQ(remembered[0], "first");
  EXPECT_EQ(remembered[1], "second");
  EXPECT_EQ(remembered[2], "goods");
  sender->SendPetBankCommand(28, "again");
  EXPECT_EQ(remembered[0], "again");
}

TEST_F(PetAndLotteryRows, ServiceRowsLayOutTheirBodies) {
  // The study row sends nothing while this window is closed, as the end of the test shows.
  studyOpen = true;
  sender->SetActionSerial(6);  // the next serial is 8
  sender->SendServiceCmd6(FromHex("01000000"));
  sender->SendServiceCmd7(2);
  sender->SendServiceCmd8(3);
  sender->SendServiceCmd9("a");
  sender->SendServiceCmd10("b");
  sender->SendServiceCmd11("c");
  // The empty list sends nothing: the expected string goes straight from 990B63 to 990D64.
  sender->SendTrainingList12("");
  sender->SendTrainingList13("d");
  sender->SendLearnRestriction("e");
  sender->SendServiceCmd15();
  sender->SendServiceCmd16("f");
  sender->SendTrainingInfo17("g");
  // Lays out 9 in four bytes, 0x0405 and 6 in two each, then the serial 8 in four. It is the one
  // row here that shows the serial.
  sender->SendStudyMartialArt(9, 0x0405, 6);
  sender->SendServiceCmd20("h");
  sender->SendStrongBoxApply("ij");
  sender->SendPorterStore("k");
  sender->SendStrongBoxCmd38("l");
  sender->SendStrongBoxItem(1, 2, 3);
  // The amount is checked against the money but not written, so -5 passes and leaves just 99 28
  // 01.
  sender->SendPayMonthlyRent(-5);
  sender->SendPayMonthlyRent(100001);  // more than the money
  sender->SendStrongBoxCmd44("m");
  sender->SendStrongBoxCmd44(std::string(256, 'x'));  // too long for its length byte
  // Reading the string also empties the queue, which the check after the closed window relies on.
  EXPECT_EQ(SentHex(),
            "990601000000|990702000000|990803000000|990961|990A62|990B63|990D64|990E65|990F|991066|991167|"
            "9912090000000504060008000000|991468|992402696A|99256B|99266C|99270100020003|992801|992C016D");
  studyOpen = false;
  sender->SendStudyMartialArt(9, 1, 1);
  EXPECT_TRUE(Sent().empty());
}

// Sub-code 33 writes the pending byte and clears it, so two equal calls give 07 and then 00.
// Sub-code 34 writes the byte as well but leaves it at 7, and while it is pending sub-code 31 is
// held back.
TEST_F(PetAndLotteryRows, TheTreatmentValueFollowsThePendingByte) {
  sender->SendCmd153Value(43, 5);
  EXPECT_EQ(Sent(), std::vector<Bytes>{FromHex("992B")});
  pending = 7;
  sender->SendCmd153Value(33, 0);
  sender->SendCmd153Value(33, 0);
  EXPECT_EQ(Sent(), (std::vector<Bytes>{FromHex("992107"), FromHex("992100")}));
  EXPECT_EQ(pending, 0);
  pending = 7;
  sender->SendCmd153Value(34, 2);
  sender->SendCmd153Value(31, 0);  // another sub-code sends nothing while a byte is pending
  EXPECT_EQ(Sent(), std::vector<Bytes>{FromHex("99220007")});
  EXPECT_EQ(pending, 7);
}

// The second argument of command 5 selects the tail: 1 writes 01, 0 writes 02, and 3 writes no
// tail byte. Command 10 is refused, so A208 is followed directly by A20B. The six lotto numbers
// take one byte apiece, 49 being 0x31.
TEST_F(PetAndLotteryRows, LotteryRowsLayOutTheirBodies) {
  sender->SendLotteryCardRequest();
  sender->SendGiftExchange("a");
  sender->SendWordChoice(2);
  sender->SendLotteryCmd5(0x10, 1);
  sender->SendLotteryCmd5(0x10, 0);
  sender->SendLotteryCmd5(0x10, 3);
  sender->SendWordExchange("b");
  sender->SendLotteryCmd(8);
  sender->SendLotteryCmd(10);
  sender->SendLotteryNumber(0x0100);
  sender->SendLottoNumbers({1, 2, 3, 4, 5, 49});
  sender->SendPrizeClaim(1, 2);
  sender->SendLotteryNumberQuery(3);
  sender->SendPrizeQuery29(0x0203);
  EXPECT_EQ(SentHex(),
            "A201|A20261|A20303|A2051000000001|A2051000000002|A20510000000|A20662|A208|A20B00010000|"
            "A215010203040531|A21A01000200|A21B0300|A21D0302");
  EXPECT_EQ(prizeQuery, 0x0203);
  // The three bodies have fixed lengths: 49, then 5 and 48, then 50 and 48. With the code and
  // sub-code the last comes to 100 bytes, and a body of 48 where 49 is required throws.
  sender->SendLottoCmd23(std::string(49, '\1'));
  sender->SendLottoCmd24(std::string(5, '\2'), std::string(48, '\3'));
  sender->SendLottoCmd25(std::string(50, '\4'), std::string(48, '\5'));
  const std::vector<Bytes> lotto = Sent();
  ASSERT_EQ(lotto.size(), 3u);
  EXPECT_EQ(lotto[0], "\xA2\x17" + std::string(49, '\1'));
  EXPECT_EQ(lotto[1], "\xA2\x18" + std::string(5, '\2') + std::string(48, '\3'));
  EXPECT_EQ(lotto[2].size(), 100u);
  EXPECT_THROW(sender->SendLottoCmd23(std::string(48, '\1')), RangeError);
}

TEST_F(PetAndLotteryRows, LottoTicketsCostTwoThousandEach) {
  // One short of the price of two tickets, 2 x 2000 = 4000, so the refusal below comes from the
  // money and the same call passes at 4000.
  money = 3999;
  // Counts of 0 and -3 end quietly, without the note that a lack of money brings.
  sender->SendLottoBuy(0);
  sender->SendLottoBuy(-3);
  EXPECT_TRUE(Sent().empty());
  EXPECT_TRUE(notes.empty());
  sender->SendLottoBuy(2);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(notes, std::vector<Bytes>{Bytes("钱不够"_gbk)});
  money = 4000;
  sender->SendLottoBuy(2);
  EXPECT_EQ(Sent(), std::vector<Bytes>{FromHex("A2160200")});
}

// The own id is read at each call. Under id 71 table 2 still goes out, and under id 400 table 1
// sends nothing, since no message follows 7D02.
TEST_F(PetAndLotteryRows, TheDiceTableFromAMapEffectSkipsReservedIds) {
  sender->SendDiceTable(1);
  ownId = 71;
  sender->SendDiceTable(1);
  sender->SendDiceTable(2);
  ownId = 400;
  sender->SendDiceTable(1);
  EXPECT_EQ(Sent(), (std::vector<Bytes>{FromHex("7D01"), FromHex("7D02")}));
}

// The bets are copied as they stand behind the code. The team value needs four bytes: 70000 is
// 0x00011170 and goes out as 70 11 01 00, while the plain command ends after its sub-code.
TEST_F(PetAndLotteryRows, TheDiceBetsAndTheTeamDiceRows) {
  sender->SendDiceText(FromHex("051027"));
  sender->SendTeamDiceValue(5, 70000);
  sender->SendTeamDiceCommand(2);
  EXPECT_EQ(Sent(), (std::vector<Bytes>{FromHex("7E051027"), FromHex("870570110100"), FromHex("8702")}));
}

}  // namespace
}  // namespace xv
