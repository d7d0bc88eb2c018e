// The builder's economy and social rows, byte for byte, with their own refusals, and the
// organisation dialogs' entry form.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "client/msg_sender.h"
#include "client/qe_comm.h"
#include "core/gbk_text.h"
#include "core/qe_util.h"
#include "support/client/sent_records.h"
#include "support/common/temp_dir.h"

namespace xv {
namespace {

using test::FromHex;

class CatalogueRows : public ::testing::Test {
 protected:
  void SetUp() override {
    MsgSenderHooks h;
    h.random = [](int) { return 0; };
    h.ownCharacterId = [this] { return ownId; };
    h.moneyLocked = [this] { return locked; };
    h.passesNameTest = [](std::string_view name) { return name.find('!') == std::string_view::npos; };
    h.showMessage = [this](std::string_view text) { boxes.emplace_back(text); };
    h.addNoteLine = [this](std::string_view text, int) { notes.emplace_back(text); };
    sender = std::make_unique<Tqe_MsgSender>(comm, std::move(h));
  }

  std::vector<Bytes> Sent() {
    return test::TakeSent(comm);
  }

  Tqe_Commute comm;
  std::unique_ptr<Tqe_MsgSender> sender;
  std::uint32_t ownId = 5000;
  bool locked = false;
  std::vector<Bytes> boxes, notes;
};

struct CatalogueCase {
  const char* name;
  std::function<void(Tqe_MsgSender&)> send;
  std::vector<const char*> hex;  // the messages queued; none when silent
};

TEST_F(CatalogueRows, EveryRowByteExact) {
  const std::vector<std::uint8_t> marks{3, 5, 9};
  const CatalogueCase cases[] = {
      {"9 NPC service", [](Tqe_MsgSender& s) { s.SendOpenNpcService(145); }, {"09 9100 11000000"}},
      {"10 store buy", [](Tqe_MsgSender& s) { s.SendStoreBuy("AB"); }, {"0A 4142"}},
      {"28/1/1 trade invite", [](Tqe_MsgSender& s) { s.SendTradeInvite(0x0102); }, {"1C 01 01 02010000"}},
      {"28/1/2 trade action", [](Tqe_MsgSender& s) { s.SendTradeAction(3); }, {"1C 01 02 03"}},
      {"28/1/3 trade item", [](Tqe_MsgSender& s) { s.SendTradeItem(1, 0x1234, 0x0506, 7); }, {"1C 01 03 01 0400 3412 0605 07 01"}},
      {"28/1/4 trade money", [](Tqe_MsgSender& s) { s.SendTradeMoney(1000); }, {"1C 01 04 E8030000"}},
      {"33/1 withdraw", [](Tqe_MsgSender& s) { s.SendBankMoney(1, 500); }, {"21 01 F4010000 11000000"}},
      {"33/2 remit", [](Tqe_MsgSender& s) { s.SendBankRemit(5, "Bo"); }, {"21 02 05000000 11000000 426F"}},
      {"33/2 negative remit sends nothing", [](Tqe_MsgSender& s) { s.SendBankRemit(-5, "Bo"); }, {}},
      {"34/0 deposit", [](Tqe_MsgSender& s) { s.SendDepositItem(0, 1001, 2, 3, 4); }, {"22 00 E903 0200 03 0400 11000000"}},
      {"35 bank", [](Tqe_MsgSender& s) { s.SendOpenBank(); }, {"23"}},
      {"36/2 auction closed", [](Tqe_MsgSender& s) { s.SendAuctionClose(); }, {"24 02"}},
      {"36 first and second", [](Tqe_MsgSender& s) { s.SendCmd36(5, 2); }, {"24 05 02"}},
      {"43", [](Tqe_MsgSender& s) { s.SendCmd43(); }, {"2B"}},
      {"50 store sell", [](Tqe_MsgSender& s) { s.SendStoreSell("Z"); }, {"32 5A"}},
      {"52 auction open", [](Tqe_MsgSender& s) { s.SendAuctionOpen(); }, {"34"}},
      {"53 auction sell", [](Tqe_MsgSender& s) { s.SendAuctionSell(2, 1001, 1, 0, 3, 70000); }, {"35 02 E903 0100 00 03 70110100"}},
      {"54 bid on offer 0", [](Tqe_MsgSender& s) { s.SendAuctionBid(0, 9); }, {"36 01 09000000"}},
      {"55 mail archive", [](Tqe_MsgSender& s) { s.SendMailArchive("a", "b"); }, {"37 FF 6162"}},
      {"58 bytes", [&marks](Tqe_MsgSender& s) { s.SendCmd58Bytes(marks, 0); }, {"3A 03"}},
      {"60 post job", [](Tqe_MsgSender& s) { s.SendPostJob(47073, 1, 2); }, {"3C E1B7 0100 02 11000000"}},
      {"61 consign", [](Tqe_MsgSender& s) { s.SendEscortConsign("Bo", 1, 2, 3, 4); }, {"3D 02 426F 0100 0200 03 04"}},
      {"62", [](Tqe_MsgSender& s) { s.SendCmd62(); }, {"3E"}},
      {"63 receive", [](Tqe_MsgSender& s) { s.SendEscortReceive("x"); }, {"3F 78"}},
      {"64 escort command", [](Tqe_MsgSender& s) { s.SendEscortCommand(4); }, {"40 04"}},
      {"65 escort job", [](Tqe_MsgSender& s) { s.SendEscortJob(1, 2, 3); }, {"41 0100 0200 03 11000000"}},
      {"66 marked mails", [&marks](Tqe_MsgSender& s) { s.SendCmd66Bytes(marks, 2); }, {"42 030509"}},
      {"66 none marked", [&marks](Tqe_MsgSender& s) { s.SendCmd66Bytes(marks, -1); }, {"42"}},
      {"67 chosen entry", [](Tqe_MsgSender& s) { s.SendCmd67(1, 6); }, {"43 01 06000000 11000000"}},
      {"85", [](Tqe_MsgSender& s) { s.SendCmd85("q"); }, {"55 71"}},
      {"100 bounty", [](Tqe_MsgSender& s) { s.SendBounty("Al", 300); }, {"64 02 416C 2C010000"}},
      {"101 licence", [](Tqe_MsgSender& s) { s.SendBuyHunterLicence(); }, {"65"}},
      {"113 portable bank", [](Tqe_MsgSender& s) { s.SendBankStoreRecord(1, 2, 3); }, {"71 0100 0200 03"}},
      {"37 remains", [](Tqe_MsgSender& s) { s.SendRemainsPermission(7); }, {"25 07000000"}},
      {"38 team name", [](Tqe_MsgSender& s) { s.SendTeamName("T"); }, {"26 54"}},
      {"39", [](Tqe_MsgSender& s) { s.SendCmd39(); }, {"27"}},
      {"40 expel", [](Tqe_MsgSender& s) { s.SendTeamExpel(8); }, {"28 08000000"}},
      {"41", [](Tqe_MsgSender& s) { s.SendCmd41(); }, {"29"}},
      {"44 recruit", [](Tqe_MsgSender& s) { s.SendCmd44(9); }, {"2C 09000000"}},
      {"45 team answer", [](Tqe_MsgSender& s) { s.SendTeamAnswer(1, 9); }, {"2D 01 09000000"}},
      {"56 bird", [](Tqe_MsgSender& s) { s.SendBirdMessage(); }, {"38"}},
      {"68 recommend", [](Tqe_MsgSender& s) { s.SendOrgRecommend(1); }, {"44 01000000"}},
      {"70 rules", [](Tqe_MsgSender& s) { s.SendOrgRules("r"); }, {"46 72"}},
      {"71 abdicate", [](Tqe_MsgSender& s) { s.SendOrgAbdicate(2); }, {"47 02000000"}},
      {"72 level on line", [](Tqe_MsgSender& s) { s.SendOrgSetLevel(3, 4, "Al"); }, {"48 03000000 04"}},
      {"72 level off line", [](Tqe_MsgSender& s) { s.SendOrgSetLevel(0, 4, "Al"); }, {"48 00000000 04 416C"}},
      {"73/1 withdraw", [](Tqe_MsgSender& s) { s.SendOrgWithdraw(10); }, {"49 01 0A000000"}},
      {"73/2 donate", [](Tqe_MsgSender& s) { s.SendOrgDonate(10); }, {"49 02 0A000000"}},
      {"77 title", [](Tqe_MsgSender& s) { s.SendOrgTitle(4, "T"); }, {"4D 04000000 54"}},
      {"78 recruit", [](Tqe_MsgSender& s) { s.SendOrgRecruit(5); }, {"4E 05000000"}},
      {"79 join answer", [](Tqe_MsgSender& s) { s.SendOrgJoinAnswer(0, 6); }, {"4F 00 06000000"}},
      {"80 expel", [](Tqe_MsgSender& s) { s.SendCmd80(0, "Al"); }, {"50 00000000 416C"}},
      {"81 info", [](Tqe_MsgSender& s) { s.SendOrgInfoRequest(4); }, {"51 04"}},
      {"82 depose", [](Tqe_MsgSender& s) { s.SendCmd82(2); }, {"52 02"}},
      {"84 mail all", [](Tqe_MsgSender& s) { s.SendOrgMailAll(); }, {"54"}},
      {"102 evaluate", [](Tqe_MsgSender& s) { s.SendCmd102(100000007); }, {"66 07E1F505"}},
      {"104 threaten", [](Tqe_MsgSender& s) { s.SendCmd104(40000); }, {"68 409C0000"}},
      {"119", [](Tqe_MsgSender& s) { s.SendCmd119(); }, {"77"}},
      {"136 alliance", [](Tqe_MsgSender& s) { s.SendOrgAlliance(4, "O"); }, {"88 04 4F"}},
      {"137 diplomacy answer", [](Tqe_MsgSender& s) { s.SendCmd137(2, 1, "O"); }, {"89 02 01 4F"}},
      {"140", [](Tqe_MsgSender& s) { s.SendCmd140(); }, {"8C"}},
      {"143 beg", [](Tqe_MsgSender& s) { s.SendCmd143(3); }, {"8F 03000000"}},
      {"144/1 partner", [](Tqe_MsgSender& s) { s.SendCmd144(4); }, {"90 01 04000000"}},
      {"144/2 pair answer", [](Tqe_MsgSender& s) { s.SendPairAnswer(2, 4, 2); }, {"90 02 04000000 02"}},
      {"144/4", [](Tqe_MsgSender& s) { s.SendCmd144Byte(4); }, {"90 04"}},
      {"146/1 value", [](Tqe_MsgSender& s) { s.SendOrgCommand146(1, 7); }, {"92 01 07"}},
      {"146/2 bid 1", [](Tqe_MsgSender& s) { s.SendOrgCommand146(2, 9, 1); }, {"92 02 09 0100000000000000"}},
      {"146/2 bid 0", [](Tqe_MsgSender& s) { s.SendOrgCommand146(2, 9, 0); }, {}},
      {"146/2 entry 10", [](Tqe_MsgSender& s) { s.SendOrgCommand146(2, 10, 5); }, {}},
      {"146/3", [](Tqe_MsgSender& s) { s.SendOrgCommand146(3, 1, 5); }, {}},
      {"154 alms", [](Tqe_MsgSender& s) { s.SendCmd154(40001); }, {"9A 419C0000"}},
      {"138 caller's body", [](Tqe_MsgSender& s) { s.SendWeddingCommand("\x0F" "A"); }, {"8A 0F 41"}},
      {"138/6 proposal", [](Tqe_MsgSender& s) { s.SendProposal(0x01020304); }, {"8A 06 04030201"}},
      {"138/11 divorce", [](Tqe_MsgSender& s) { s.SendDivorce(7); }, {"8A 0B 07000000"}},
      {"138/12 divorce refused", [](Tqe_MsgSender& s) { s.SendDivorceAnswer(7, 2); }, {"8A 0C 07000000 02"}},
      {"138/14 partner", [](Tqe_MsgSender& s) { s.SendPartnerRequest(8); }, {"8A 0E 08000000"}},
      {"138/18 without body", [](Tqe_MsgSender& s) { s.SendWeddingCmd(18, ""); }, {"8A 12"}},
      {"142/5 sky with two around",
       [](Tqe_MsgSender& s) { s.SendFirework({5, 37013, 4, 3, 1200, 900, 5, 1, {1, 2}, {}}); },
       {"8E 05 9590 0400 03 B0040000 84030000 05 01 02 01000000 02000000"}},
      {"142/2 character with its text",
       [](Tqe_MsgSender& s) { s.SendFirework({2, 37012, 0, 200, 10, 20, 6, 6, {}, "Hi"}); },
       {"8E 02 9490 0000 C8 0A000000 14000000 06 06 00 4869"}},
      {"141 rebirth, choice 1 adds nothing",
       [](Tqe_MsgSender& s) { s.SendRebirthPoints({1, 2, 3, 4, 5, 6, 7}, 1); }, {"8D 01 02 03 04 05 06 07"}},
      {"141 rebirth, choices mapped and as they are",
       [](Tqe_MsgSender& s) {
         s.SendRebirthPoints({9, 9, 9, 9, 9, 9, 9}, 3), s.SendRebirthPoints({0, 0, 0, 0, 0, 0, 0}, 2),
             s.SendRebirthPoints({0, 0, 0, 0, 0, 0, 0}, 12);
       },
       {"8D 09 09 09 09 09 09 09 03", "8D 00 00 00 00 00 00 00 01", "8D 00 00 00 00 00 00 00 0B"}},
      {"138 wedding rows as caller's bodies",
       [](Tqe_MsgSender& s) {
         s.SendWeddingCommand(Bytes("\x02") + PackDWord(0x01020304)), s.SendWeddingCommand(Bytes("\x07") + PackDWord(9) + "\x01");
       },
       {"8A 02 04030201", "8A 07 09000000 01"}},
      {"158/72", [](Tqe_MsgSender& s) { s.SendHomeCmd72(); }, {"9E 48"}},
      {"158/37, 52, 53", [](Tqe_MsgSender& s) { s.SendHomeCmd37(), s.SendHomeCmd52(), s.SendHomeCmd53(); },
       {"9E 25", "9E 34", "9E 35"}},
      {"193/7 duel rows", [](Tqe_MsgSender& s) { s.SendDuelInvite(0x01020304), s.SendDuelReply(7, 2); },
       {"C1 07 01 04030201", "C1 07 02 07000000 02"}},
      {"193/7 id 0 sends nothing", [](Tqe_MsgSender& s) { s.SendDuelInvite(0), s.SendDuelReply(0, 1); }, {}},
      {"158/82 packed body", [](Tqe_MsgSender& s) { s.SendHomeCmd82(PackWord(23000) + PackWord(5) + "\x03"); },
       {"9E 52 D859 0500 03"}},
  };
  for (const CatalogueCase& c : cases) {
    sender->SetActionSerial(0x10);
    c.send(*sender);
    std::vector<Bytes> expected;
    for (const char* hex : c.hex) expected.push_back(FromHex(hex));
    EXPECT_EQ(Sent(), expected) << c.name;
  }
}

// The count of the ids around a firework is one byte: the 256th id and beyond stay out.
TEST_F(CatalogueRows, FireworkCarriesAtMost255Ids) {
  FireworkLaunch launch{1, 37006, 0, 0, 1, 1, 1, 0, std::vector<std::uint32_t>(300, 9), {}};
  sender->SendFirework(launch);
  const std::vector<Bytes> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  constexpr std::size_t kFixed = 2 + 2 + 2 + 1 + 4 + 4 + 1 + 1;
  EXPECT_EQ(static_cast<std::uint8_t>(sent[0][kFixed]), 255);
  EXPECT_EQ(sent[0].size(), kFixed + 1 + 255 * 4);
}

TEST_F(CatalogueRows, TradeInviteBarsStaffButNotGameMasters) {
  const std::pair<std::uint32_t, bool> cases[] = {{355, true}, {360, true}, {100, false}, {350, false}, {361, false},
                                                  {71, false}, {70, true},  {401, true}};
  for (const auto& [own, sent] : cases) {
    ownId = own;
    sender->SendTradeInvite(1);
    EXPECT_EQ(Sent().size(), sent ? 1u : 0u) << own;
  }
}

TEST_F(CatalogueRows, LockedMoneyKeepsTheBankShut) {
  locked = true;
  sender->SendOpenBank();
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(notes, std::vector<Bytes>{Bytes("钱装上锁，请开通手机锁"_gbk)});
}

TEST_F(CatalogueRows, CancellingThePorterTellsThePlayer) {
  sender->SendCancelPorter();
  EXPECT_EQ(Sent(), std::vector<Bytes>{FromHex("9E 26")});
  EXPECT_EQ(notes, std::vector<Bytes>{Bytes("脚夫功能已取消"_gbk)});
}

TEST_F(CatalogueRows, OrganisationNameChecks) {
  struct Case {
    std::string name;
    const char* hex;  // none: refused
    std::string_view box;
  };
  const Case cases[] = {
      {"ABCDEFGHIJKLMNOP", "45 4142434445464748494A4B4C4D4E4F50", {}},
      {"ABCDEFGHIJKLMNOPQ", nullptr, "名字不能超过8个字"_gbk},
      {"\xA1\xA1" "Ab" "\xA1\xA1", "45 4162", {}},
      {"\xA1\xA1  ", nullptr, "组织名字不能空白"_gbk},
      {"Bad!", nullptr, "请输入正确名称"_gbk},
  };
  for (const Case& c : cases) {
    boxes.clear();
    EXPECT_EQ(sender->SendOrgCreate(c.name), c.hex != nullptr) << c.name;
    EXPECT_EQ(Sent(), c.hex ? std::vector<Bytes>{FromHex(c.hex)} : std::vector<Bytes>{}) << c.name;
    EXPECT_EQ(boxes, c.box.empty() ? std::vector<Bytes>{} : std::vector<Bytes>{Bytes(c.box)}) << c.name;
  }
}

TEST(OrgEntryForm, SplitOnceAndLevelRefusals) {
  struct Case {
    const char* entry;
    bool split;
    const char* name;
    const char* value;
    std::string_view refusal;
  };
  const Case cases[] = {
      {"5@#@Alice3", true, "Alice", "3", {}},
      {"5@#@Alice 1", true, "Alice", "1", "请输入2~5数字"_gbk},
      {"5@#@Alice6", true, "Alice", "6", "请输入2~5数字"_gbk},
      {"5@#@Alice", true, "Alice", "", "位阶不能空白"_gbk},
      {"0@#@5", true, "", "5", "姓名不能空白"_gbk},
      {"3@#@a@#@b", true, "a@#", "@b", "请输入2~5数字"_gbk},
      {"9@#@Alice3", false, "", "", {}},
      {"x@#@Alice3", false, "", "", {}},
      {"Alice3", false, "", "", {}},
  };
  for (const Case& c : cases) {
    const std::optional<OrgEntry> e = SplitOrgEntry(c.entry);
    ASSERT_EQ(e.has_value(), c.split) << c.entry;
    if (!e) continue;
    EXPECT_EQ(e->name, c.name) << c.entry;
    EXPECT_EQ(e->value, c.value) << c.entry;
    EXPECT_EQ(OrgLevelEntryRefusal(*e), Bytes(c.refusal)) << c.entry;
  }
}

}  // namespace
}  // namespace xv
