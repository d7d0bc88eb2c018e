// The builder's furniture (0x9D) and home, servant and estate-service (0x9E) rows byte for byte,
// with the refusals that keep a row from being sent.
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

class HomeRows : public ::testing::Test {
 public:
  void SetUp() override {
    MsgSenderHooks h;
    h.ownCharacterId = [] { return 5000u; };
    h.ownMapNumber = [this] { return map; };
    h.ownName = [] { return Bytes("Me"); };
    h.fortWarBlocked = [this] { return fortBlocked; };
    h.inHeadquartersOrg = [this] { return headquarters; };
    h.onGhostBoat = [this] { return ghostBoat; };
    h.carriesItem = [this](std::uint16_t id) { return id == carried; };
    h.owlStateAllows = [this] { return owlAllowed; };
    h.vitalityArtSelected = [this] { return artSelected; };
    h.wishedToday = [this] { return wished; };
    h.stoneMakerReady = [this] { return stoneReady; };
    h.addNoteLine = [this](std::string_view text, int) { notes.emplace_back(text); };
    sender = std::make_unique<Tqe_MsgSender>(comm, std::move(h));
  }

  Tqe_Commute comm;
  std::unique_ptr<Tqe_MsgSender> sender;
  int map = 23001;
  bool fortBlocked = false, headquarters = false, ghostBoat = false, owlAllowed = true, artSelected = false,
       wished = false, stoneReady = true;
  std::uint16_t carried = 0;
  std::vector<Bytes> notes;
};

struct HomeCase {
  const char* name;
  std::function<void(Tqe_MsgSender&)> send;
  std::vector<const char*> hex;
};

TEST_F(HomeRows, EveryRowByteExact) {
  const HomeCase cases[] = {
      {"157/1 in a home", [](Tqe_MsgSender& s) { s.SendFurnishStart(1); }, {"9D 01"}},
      {"157/4", [](Tqe_MsgSender& s) { s.SendFurnishStart(4); }, {"9D 04"}},
      {"157/2 kind not accepted", [](Tqe_MsgSender& s) { s.SendFurnishStart(2); }, {}},
      {"157/2 layout", [](Tqe_MsgSender& s) { s.SendFurnishLayout("\x01\x05\x06"); }, {"9D 02 010506"}},
      {"157/3", [](Tqe_MsgSender& s) { s.SendFurnishEnd(); }, {"9D 03"}},
      {"157/5 and 6", [](Tqe_MsgSender& s) { s.SendCmd157(5, 12), s.SendCmd157(6, 255); }, {"9D 05 0C", "9D 06 FF"}},
      {"157/6 cabinet 256", [](Tqe_MsgSender& s) { s.SendCmd157(6, 256); }, {}},
      {"157/7 and 8", [](Tqe_MsgSender& s) { s.SendCabinetItem(7, 3, 0x1234, 0x0506, 2), s.SendCabinetItem(8, 3, 1, 2, 1); },
       {"9D 07 03 3412 0605 02", "9D 08 03 0100 0200 01"}},
      {"157/7 cabinet 256", [](Tqe_MsgSender& s) { s.SendCabinetItem(7, 256, 1, 2, 1), s.SendCabinetClose(300); }, {}},
      {"157/14", [](Tqe_MsgSender& s) { s.SendCabinetClose(9); }, {"9D 0E 09"}},
      {"157/9..13 plot commands",
       [](Tqe_MsgSender& s) {
         s.SendPlotCommand2("\x09\x04\x01"), s.SendPlotCommand1("\x09\x04\x02"), s.SendPlotCommand3("\x0A\x04"),
             s.SendPlotCommand4("\x0B\x04" "A"), s.SendPlotCommand5("\x0C\x04" "B"), s.SendPlotCommand6("\x0D\x04");
       },
       {"9D 09 04 01", "9D 09 04 02", "9D 0A 04", "9D 0B 04 41", "9D 0C 04 42", "9D 0D 04"}},
      {"158/17", [](Tqe_MsgSender& s) { s.SendHomeCmd17(3, "10"); }, {"9E 11 03 3130"}},
      {"158/23, 28, 29", [](Tqe_MsgSender& s) { s.SendHomeCmd23("L"), s.SendHomeCmd28(), s.SendHomeCmd29(); },
       {"9E 17 4C", "9E 1C", "9E 1D"}},
      {"158 logistics",
       [](Tqe_MsgSender& s) { s.SendLogisticsCmd40(), s.SendLogisticsCmd42(), s.SendLogisticsCmd44(), s.SendLogisticsCmd47(); },
       {"9E 28", "9E 2A", "9E 2C", "9E 2F"}},
      {"158/41 and 46", [](Tqe_MsgSender& s) { s.SendHomeCmd41("ABCDEF"), s.SendHomeCmd46(0x01020304, "ABCDEF"); },
       {"9E 29 414243444546", "9E 2E 04030201 414243444546"}},
      {"158/43", [](Tqe_MsgSender& s) { s.SendHomeCmd43(2, "Al"); }, {"9E 2B 02 416C"}},
      {"158/43 other kind", [](Tqe_MsgSender& s) { s.SendHomeCmd43(3, "Al"); }, {}},
      {"158/45, 73, 88", [](Tqe_MsgSender& s) { s.SendHomeCmd45("a"), s.SendHomeCmd73("b"), s.SendHomeCmd88("c"); },
       {"9E 2D 61", "9E 49 62", "9E 58 63"}},
      {"158/48, 49, 51", [](Tqe_MsgSender& s) { s.SendHomeCmd48(7), s.SendHomeCmd49(8), s.SendHomeCmd51(9); },
       {"9E 30 07", "9E 31 08", "9E 33 09"}},
      {"158/49 work bytes", [](Tqe_MsgSender& s) { s.SendWorkBytes(3, 7), s.SendWorkBytes(0, 255); },
       {"9E 31 03 07", "9E 31 00 FF"}},
      {"158/50 owl", [](Tqe_MsgSender& s) { s.SendHomeCmd50(); }, {"9E 32"}},
      {"158/54", [](Tqe_MsgSender& s) { s.SendHomeCmd54(255), s.SendHomeCmd54(256); }, {"9E 36 FF"}},
      {"158/56, 58", [](Tqe_MsgSender& s) { s.SendHomeCmd56(), s.SendHomeCmd58(0x0A0B0C0D); },
       {"9E 38", "9E 3A 0D0C0B0A"}},
      {"158/59, 60, 61", [](Tqe_MsgSender& s) { s.SendHomeCmd59(1), s.SendHomeCmd60(2), s.SendSectMergeAgree(); },
       {"9E 3B 01", "9E 3C 02", "9E 3D"}},
      {"158/62, 63", [](Tqe_MsgSender& s) { s.SendHomeCmd62(3, "W"), s.SendHomeCmd63(1); }, {"9E 3E 03 57", "9E 3F 01"}},
      {"158/65, 66", [](Tqe_MsgSender& s) { s.SendHomeCmd65(0x0102, 3), s.SendHomeCmd66(0x0102, 4); },
       {"9E 41 0201 03", "9E 42 0201 04"}},
      {"158/68", [](Tqe_MsgSender& s) { s.SendHomeCmd68(7, 0x0203); }, {"9E 44 07000000 0302"}},
      {"158/70 ignores its body", [](Tqe_MsgSender& s) { s.SendFortWarCommand(70, 2); }, {"9E 46"}},
      {"158/71", [](Tqe_MsgSender& s) { s.SendFortWarCommand(71, 2), s.SendFortWarCommand(71, 1); },
       {"9E 47 02", "9E 47 01"}},
      {"158 fort war, other sub-code or side", [](Tqe_MsgSender& s) { s.SendFortWarCommand(72, 1), s.SendFortWarCommand(71, 3); },
       {}},
      {"158/75, 77", [](Tqe_MsgSender& s) { s.SendHomeCmd75(5, 0x0102), s.SendHomeCmd77(); }, {"9E 4B 05 0201", "9E 4D"}},
      {"158/78, 79", [](Tqe_MsgSender& s) { s.SendHomeCmd78("t", 1, 2), s.SendHomeCmd79(0x0304); },
       {"9E 4E 74 0100 0200", "9E 4F 0403"}},
      {"158/81", [](Tqe_MsgSender& s) { s.SendHomeCmd81("t", 0x0102, 3); }, {"9E 51 74 0201 03"}},
      {"158/83, 84", [](Tqe_MsgSender& s) { s.SendHomeCmd83("\x01"), s.SendHomeCmd84("\x02"); }, {"9E 53 01", "9E 54 02"}},
      {"158/85, 89", [](Tqe_MsgSender& s) { s.SendHomeCmd85(7), s.SendHomeCmd89(0x0102); }, {"9E 55 07", "9E 59 0201"}},
      {"158/86, 87", [](Tqe_MsgSender& s) { s.SendHomeCommand(86, {}), s.SendHomeCommand(87, "x"); },
       {"9E 56", "9E 57 78"}},
  };
  for (const HomeCase& c : cases) {
    c.send(*sender);
    std::vector<Bytes> expected;
    for (const char* hex : c.hex) expected.push_back(FromHex(hex));
    EXPECT_EQ(test::TakeSent(comm), expected) << c.name;
  }
  EXPECT_TRUE(notes.empty());
}

// Each refusal queues nothing and tells the player why, once.
TEST_F(HomeRows, RefusalsSendNothingAndTellWhy) {
  struct Refusal {
    const char* name;
    std::function<void(HomeRows&)> arrange;
    std::function<void(Tqe_MsgSender&)> send;
    std::string_view notice;
  };
  const Refusal cases[] = {
      {"furnishing outside a home", [](HomeRows& t) { t.map = 22001; }, [](Tqe_MsgSender& s) { s.SendFurnishStart(1); },
       "需在家中才能布置"_gbk},
      {"authorising oneself", [](HomeRows&) {}, [](Tqe_MsgSender& s) { s.SendHomeCmd43(1, "Me"); }, "不能授权给自己"_gbk},
      {"fort war blocked", [](HomeRows& t) { t.fortBlocked = true; }, [](Tqe_MsgSender& s) { s.SendFortWarCommand(70); },
       "不是总坛组织人员或开战时间无法进入"_gbk},
      {"headquarters member joins", [](HomeRows& t) { t.headquarters = true; },
       [](Tqe_MsgSender& s) { s.SendFortWarCommand(71, 2); }, "总坛组织人员 无法加入攻方"_gbk},
      {"ghost boat attacks", [](HomeRows& t) { t.ghostBoat = true; }, [](Tqe_MsgSender& s) { s.SendFortWarCommand(71, 2); },
       "幽灵快艇不能参战"_gbk},
      {"second owl", [](HomeRows& t) { t.carried = 58384; }, [](Tqe_MsgSender& s) { s.SendHomeCmd50(); }, "已经有一支枭了"_gbk},
      {"owl not allowed by the state", [](HomeRows& t) { t.owlAllowed = false; }, [](Tqe_MsgSender& s) { s.SendHomeCmd50(); },
       {}},
      {"vitality art selected", [](HomeRows& t) { t.artSelected = true; }, [](Tqe_MsgSender& s) { s.SendHomeCmd56(); },
       "勾选影响精气神的内功,无法舒精活脉"_gbk},
      {"own character chosen", [](HomeRows&) {}, [](Tqe_MsgSender& s) { s.SendHomeCmd58(5000); }, "别闹了！"_gbk},
      {"second wish today", [](HomeRows& t) { t.wished = true; }, [](Tqe_MsgSender& s) { s.SendHomeCmd63(1); },
       "你今天许过愿了"_gbk},
      {"stone maker data missing", [](HomeRows& t) { t.stoneReady = false; }, [](Tqe_MsgSender& s) { s.SendHomeCmd77(); },
       "晶炼资料不足喔"_gbk},
  };
  for (const Refusal& c : cases) {
    map = 23001;
    fortBlocked = headquarters = ghostBoat = artSelected = wished = false;
    owlAllowed = stoneReady = true;
    carried = 0;
    notes.clear();
    c.arrange(*this);
    c.send(*sender);
    EXPECT_TRUE(test::TakeSent(comm).empty()) << c.name;
    const std::vector<Bytes> expected = c.notice.empty() ? std::vector<Bytes>{} : std::vector<Bytes>{Bytes(c.notice)};
    EXPECT_EQ(notes, expected) << c.name;
  }
  // The sea base's own members may still defend it, and so may a ghost boat.
  for (const bool ghost : {false, true}) {
    ghostBoat = ghost;
    headquarters = !ghost;
    notes.clear();
    sender->SendFortWarCommand(71, 1);
    EXPECT_EQ(test::TakeSent(comm), std::vector<Bytes>{FromHex("9E 47 01")}) << ghost;
    EXPECT_TRUE(notes.empty());
  }
}

TEST_F(HomeRows, FurnishingInTheUpperHomeAreaAndPorterNotice) {
  map = 24003;
  sender->SendFurnishStart(1);
  sender->SendCancelPorter();
  EXPECT_EQ(test::TakeSent(comm), (std::vector<Bytes>{FromHex("9D 01"), FromHex("9E 26")}));
  EXPECT_EQ(notes, std::vector<Bytes>{Bytes("脚夫功能已取消"_gbk)});
}

TEST_F(HomeRows, PlacedObjectMustBeSixBytes) {
  EXPECT_THROW(sender->SendHomeCmd41("ABCDE"), RangeError);
  EXPECT_TRUE(test::TakeSent(comm).empty());
}

}  // namespace
}  // namespace xv
