// The NPC service effects: the mini-game table of kinds 18 and 26, kind 19's frame and rows and
// kind 27's rows, as case tables of the character's state → notices, windows opened, messages
// queued and effects ended.
#include "features/npc_services/npc_services.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "client/msg_sender.h"
#include "client/qe_comm.h"
#include "core/gbk_text.h"
#include "core/text_tables_chat.h"
#include "features/npc_services/npc_service_windows.h"
#include "support/client/sent_records.h"
#include "support/common/temp_dir.h"
#include "support/world/world_entry_writer.h"
#include "ui/window_registry.h"
#include "world/characters/role/qe_role.h"

namespace xv {
namespace {

using test::FromHex;

struct Note {
  Bytes text;
  int colour = 0;
  bool operator==(const Note&) const = default;
};

class NpcServicesTest : public ::testing::Test {
 protected:
  NpcServicesTest() {
    CreateRole();
    Role()->SetOwnId(1000);
    // Items of the fifth list (category 40) and of the third (20).
    test::DefineItems({{51869, 40}, {51870, 40}, {64011, 40}, {64012, 40}, {64019, 40}, {40787, 40}, {58216, 20},
                       {44025, 20}, {44015, 20}, {44170, 20}, {58988, 20}, {33250, 20}});
    NpcServicePorts& p = NpcServicePortSet();
    p.sender = [this] { return &sender; };
    p.onlineTime = [this] { return online; };
    p.finish = [this](std::uint32_t serial) { finished.push_back(serial); };
    p.finishNext = [this] { ++nextDropped; };
    p.startMiniGame = [this](std::int32_t game) { games.push_back(game); };
    p.note = [this](std::string_view text, std::uint8_t colour) { notes.push_back({Bytes(text), colour}); };
    p.random = [](std::int32_t n) { return n - 1; };
    p.simplified = [this] { return simplified; };
    RegisterServiceWindowStandIns();
    StandInOpens().clear();
  }
  ~NpcServicesTest() override {
    ClearRegisteredWindows();
    StandInOpens().clear();
    NpcServicePortSet() = {};
    DestroyRole();
    test::DefineItems({});
  }
  void Give(std::uint16_t id, int count = 1, std::uint8_t sub = 0) {
    for (int i = 0; i < count; ++i) ASSERT_TRUE(Role()->AddItem({id, 0, sub}, ItemState::Ready));
  }
  void Run(std::int32_t service, std::uint16_t npc = 0) {
    ServiceCall call;
    call.param = service;
    call.npcId = npc;
    call.serial = 7;
    RunNpcService(call);
  }
  void Run27(std::int32_t service, std::int32_t variant) {
    ServiceCall call;
    call.param = service;
    call.param2 = variant;
    call.serial = 7;
    RunNpcService2(call);
  }
  std::vector<Bytes> Sent() { return test::TakeSent(comm); }

  Tqe_Commute comm;
  Tqe_MsgSender sender{comm, [] {
                         MsgSenderHooks h;
                         h.random = [](int) { return 0; };
                         return h;
                       }()};
  std::int32_t online = 2000;
  bool simplified = false;
  std::vector<std::uint32_t> finished;
  std::vector<std::int32_t> games;
  int nextDropped = 0;
  std::vector<Note> notes;
};

Bytes Wrong(std::initializer_list<int> factions) {
  Bytes text = GbkString<"你不是">();
  bool first = true;
  for (const int f : factions) {
    text += (first ? Bytes() : GbkString<"或">()) + Bytes(SectName(f));
    first = false;
  }
  return text + GbkString<"弟子">();
}

TEST(MiniGamePicks, TheParameterTableWithItsFactionAndArtChecks) {
  struct Case {
    std::uint8_t kind;
    std::int32_t param;
    std::uint16_t faction;
    std::map<std::int32_t, std::int32_t> arts;
    bool oneItem;
    std::int32_t game;
    Bytes refusal;
  };
  // Without a martial-arts catalogue an art's name is empty.
  const Case cases[] = {
      {18, 0, 0, {}, false, 1, {}},
      {18, 1, 0, {}, false, -1, {}},
      {18, 2, 0, {}, false, 3, {}},
      {18, 4, 19, {{1904, 10}}, false, 2, {}},
      {18, 4, 19, {}, false, -1, GbkString<"你没有武功">()},
      {18, 4, 36, {}, false, 2, {}},
      {18, 4, 11, {}, false, -1, Wrong({19, 36, 25})},
      {26, 5, 0, {}, false, 4, {}},
      {18, 5, 0, {}, false, -1, Wrong({19, 15, 32, 12, 11, 33, 36})},
      {18, 5, 12, {{1208, 0}}, false, 4, {}},
      {18, 5, 12, {}, false, -1, GbkString<"你没有武功">()},
      {18, 5, 26, {}, false, 4, {}},
      {18, 6, 25, {{2503, 1}}, false, 5, {}},
      {18, 7, 32, {{3202, 45}}, false, 6, {}},
      {18, 7, 32, {{3202, 0}}, false, 6, {}},
      {18, 7, 32, {{3202, 60}}, false, -1, GbkString<"等级不符">()},
      {18, 7, 32, {{3202, 91}}, false, -1, GbkString<"等级不符">()},
      {18, 7, 32, {{3202, 39}}, false, -1, GbkString<"等级不足">()},
      {18, 7, 33, {{3202, 45}}, false, -1, Wrong({32})},
      {18, 8, 33, {}, false, 7, {}},
      {18, 9, 0, {}, false, 8, {}},
      {18, 10, 0, {}, false, 9, {}},
      {18, 17, 0, {}, false, 17, {}},
      {18, 18, 0, {}, true, -1, {}},
      {18, 18, 0, {}, false, 18, {}},
      {18, 24, 0, {}, false, 24, {}},
      {18, 36, 0, {}, false, -1, {}},
      {18, 46, 0, {}, false, 46, {}},
      {18, 50, 0, {}, false, -1, {}},
      {18, 54, 0, {}, false, 54, {}},
      {18, 60, 0, {}, false, 60, {}},
      {18, 61, 0, {}, false, -1, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.kind) + "/" + std::to_string(c.param) + "/" + std::to_string(c.faction));
    const auto level = [&c](std::int32_t art) {
      const auto found = c.arts.find(art);
      return found != c.arts.end() ? found->second : -1;
    };
    const MiniGamePick pick = PickMiniGame(c.kind, c.param, c.faction, level, c.oneItem);
    EXPECT_EQ(pick.game, c.game);
    EXPECT_EQ(pick.refusal, c.refusal);
  }
}

TEST_F(NpcServicesTest, TheFrameKeepsReservedIdsAndMerchantsToTheirServices) {
  Role()->SetOwnId(200);
  Run(13);
  EXPECT_EQ(Sent(), std::vector<Bytes>{FromHex("5609")});
  Run(20);
  Run(38);
  EXPECT_TRUE(Sent().empty());
  EXPECT_TRUE(StandInOpens().empty());
  Role()->SetOwnId(1000);
  Role()->Profession = 12;
  Role()->Money = 10000;
  Run(28);
  EXPECT_TRUE(Sent().empty());
  Role()->Profession = 0;
  Run(28);
  EXPECT_EQ(Sent(), std::vector<Bytes>{FromHex("8A01")});
  // Services without a row end at once.
  Run(231);
  Run(240);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(finished, (std::vector<std::uint32_t>{7, 7, 7, 7, 7, 7, 7}));
  EXPECT_TRUE(notes.empty());
}

TEST_F(NpcServicesTest, CampaignsShowTheirCoolDownAndOnlineTimeRefusals) {
  Give(51869, 1, 3);
  Run(124);
  EXPECT_EQ(notes, (std::vector<Note>{{GbkString<"已开启过此战役,尚需等待 15分,方可在启动">(), 2}}));
  EXPECT_TRUE(Sent().empty());
  notes.clear();
  // 64012 as a cool-down item ends 153 without a word, even with a short online time.
  online = 100;
  Give(64012, 1, 1);
  Run(153);
  EXPECT_TRUE(notes.empty());
  Run(125);
  EXPECT_EQ(notes, (std::vector<Note>{{GbkString<"上线时数,需大于25小时才能开启此战役">(), 0}}));
  notes.clear();
  online = 1200;
  Run(125);
  std::vector<Bytes> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  // 0x30, opponent 0, then 1 1 0 15 0 0, battle 999911, the seed (the largest below 113465536).
  EXPECT_EQ(sent[0].substr(0, 19), FromHex("30 00000000 010100 0F 00 00 E7410F00 BF58C306"));
  // Service 128 picks its battle by the NPC: none at 59005, 57001 at 59000 (a seed below 99999).
  Run(128, 59005);
  EXPECT_TRUE(Sent().empty());
  Run(128, 59000);
  sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].substr(0, 19), FromHex("30 00000000 010100 03 00 00 A9DE0000 9E860100"));
  Give(64019, 1, 1);
  Run(154);
  ASSERT_EQ(notes.size(), 1u);
  EXPECT_NE(notes[0].text.find(GbkString<"请等现实时间3小时再来打吧">()), Bytes::npos);
  EXPECT_TRUE(Sent().empty());
}

TEST_F(NpcServicesTest, RowsCheckInOrderAndSendTheirMessages) {
  struct Case {
    std::int32_t service;
    std::function<void(Tqe_Role&)> state;
    std::int32_t online;
    Bytes note;
    const char* sent;
  } const cases[] = {
      {84, nullptr, 2000, GbkString<"你不是组织成员">(), ""},
      {85, nullptr, 2000, {}, "985C"},
      {112, [](Tqe_Role& r) { r.Money = 999; }, 2000, GbkString<"金钱不足">(), ""},
      {112, [](Tqe_Role& r) { r.Money = 1000; }, 2000, {}, "3108"},
      {127, [](Tqe_Role& r) { r.Money = 1000; }, 1199, GbkString<"上线时数,需大于25小时才能开启此战役">(), ""},
      {127, [](Tqe_Role& r) { r.Money = 299; }, 1200, GbkString<"玩家身上无足够金额！">(), ""},
      {127, [](Tqe_Role& r) { r.Money = 300; }, 1200, {}, "9B29"},
      {176, [](Tqe_Role& r) { r.Experience = 4999998; }, 2000, GbkString<"实战不足500万">(), ""},
      {217, nullptr, 575, GbkString<"上线时数不足">(), ""},
      {217, nullptr, 576, GbkString<"你尚未组队无法报名">(), ""},
      {232, [](Tqe_Role& r) { r.Experience = 50000000; }, 2000, GbkString<"没有组织不能使用">(), ""},
      {233, nullptr, 0, {}, "31C9"},
      {234, nullptr, 0, {}, "9415"},
      {101, nullptr, 0, GbkString<"身上无拉霸卷">(), ""},
      {196, [](Tqe_Role& r) { r.Money = 59999; }, 0, GbkString<"钱不够">(), ""},
      {207, nullptr, 0, {}, "31A9"},
      {57, nullptr, 0, GbkString<"身上无武功手札">(), ""},
      {142, nullptr, 1199, GbkString<"上线时数不足">(), ""},
      {142, [](Tqe_Role& r) { r.Profession = 140; }, 1200, GbkString<"商人不能拥有此武器">(), ""},
      {142, nullptr, 1200, GbkString<"所需原料不足">(), ""},
      {43, nullptr, 0, GbkString<"目前无Q宝可供领取">(), ""},
      {45, nullptr, 0, GbkString<"目前无Q宝跟随,无法使用此指令">(), ""},
      {45, [](Tqe_Role& r) { r.Pets.CurrentSlot = 1; r.Pets.Out = true; }, 0, GbkString<"目前Q宝外出,无法治疗">(), ""},
      {46, [](Tqe_Role& r) { r.Pets.CurrentSlot = 1; r.Money = 99; }, 0, GbkString<"银两不足,无法使用此功能">(), ""},
      {46, [](Tqe_Role& r) { r.Pets.CurrentSlot = 1; r.Money = 100; }, 0, {}, "9714"},
      {121, [](Tqe_Role& r) { r.SetFactionId(12); }, 0, {}, "9B08 65000000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.service);
    DestroyRole();
    CreateRole();
    Role()->SetOwnId(1000);
    if (c.state) c.state(*Role());
    online = c.online;
    notes.clear();
    Run(c.service);
    EXPECT_EQ(notes, (c.note.empty() ? std::vector<Note>{} : std::vector<Note>{{c.note, 0}}));
    const std::vector<Bytes> sent = Sent();
    EXPECT_EQ(sent, std::string(c.sent).empty() ? std::vector<Bytes>{} : std::vector<Bytes>{FromHex(c.sent)});
  }
}

TEST_F(NpcServicesTest, MeridiansCheckTheBasicSkillsInTheirOrder) {
  Tqe_Role& r = *Role();
  r.Experience = 20000000;
  r.Fame = 500;
  r.Seasoning = 500;
  for (const std::size_t entry : {5u, 7u, 12u, 13u}) r.BasicSkills[entry].Level = 120;
  r.BasicSkills[7].Level = 119;
  Run(118);
  r.BasicSkills[7].Level = 120;
  r.BasicSkills[13].Level = 0;
  Run(118);
  EXPECT_EQ(notes, (std::vector<Note>{{GbkString<"基本身法等级不足 无法舒精活脉">(), 0},
                                      {GbkString<"基本内功等级不足 无法舒精活脉">(), 0}}));
  EXPECT_TRUE(Sent().empty());
  r.BasicSkills[13].Level = 120;
  NpcServicePortSet().selectedInnerArt = [] { return 4025; };
  Run(118);
  EXPECT_EQ(notes.back().text, GbkString<"勾选影响精气神的内功,无法舒精活脉">());
  NpcServicePortSet().selectedInnerArt = [] { return 4033; };
  Run(118);
  EXPECT_EQ(Sent(), std::vector<Bytes>{FromHex("9E38")});
}

TEST_F(NpcServicesTest, TheRecordingFeeFollowsTheReadingLevel) {
  const std::pair<std::int32_t, std::int32_t> cases[] = {{0, 50000}, {5, 50000}, {25, 30000}, {119, 5000}, {120, 5000}, {200, 5000}};
  for (const auto& [level, fee] : cases) EXPECT_EQ(RecordArtFee(level), fee) << level;
  Give(40787);
  Role()->ReadingLevel = 25;
  Role()->Money = 29999;
  Run(57);
  EXPECT_EQ(notes, (std::vector<Note>{{GbkString<"钱不够，纪录费用：30000">(), 0}}));
}

TEST_F(NpcServicesTest, WindowRowsOpenTheirWindowsOnce) {
  using W = RegisteredWindow;
  Run(156);  // off the battleground map
  EXPECT_TRUE(StandInOpens().empty());
  Run(14);
  Run(18);  // the board is open: nothing
  Run(152);
  Run(24);
  Give(58216);
  Run(101);
  Run(101);
  ASSERT_EQ(StandInOpens().size(), 4u);
  EXPECT_EQ(StandInOpens()[0].which, W::Billboard);
  EXPECT_EQ(StandInOpens()[0].a, 1);
  EXPECT_EQ(StandInOpens()[1].which, W::StrongBox);
  EXPECT_EQ(StandInOpens()[1].a, 3);
  EXPECT_EQ(StandInOpens()[2].which, W::Mercenary);
  EXPECT_EQ(StandInOpens()[2].a, 2);
  EXPECT_EQ(StandInOpens()[3].which, W::SlotMachine);
  EXPECT_EQ(StandInOpens()[3].a, 1);
  EXPECT_EQ(Sent(), std::vector<Bytes>{FromHex("9703")});
  // 99 waits for its window; 88 does nothing in simplified mode.
  finished.clear();
  Run(99);
  EXPECT_TRUE(finished.empty());
  simplified = true;
  Run(88);
  EXPECT_EQ(StandInOpens().size(), 5u);
}

TEST_F(NpcServicesTest, TheSecondFamilyRunsItsVariants) {
  Role()->SetOwnId(200);
  Run27(1, 0);  // reserved: without a word
  Run27(33, 7);  // also reserved
  EXPECT_TRUE(Sent().empty());
  Role()->SetOwnId(1000);
  Run27(33, 3);
  EXPECT_TRUE(Sent().empty());
  Run27(33, 7);
  Run27(33, 4);
  EXPECT_EQ(Sent(), (std::vector<Bytes>{FromHex("A312"), FromHex("A312 7FE3 0000 C8 1E")}));
  finished.clear();
  Run27(37, 5);
  EXPECT_EQ(finished, std::vector<std::uint32_t>{7});
  EXPECT_EQ(nextDropped, 1);
  Run27(37, 4);
  EXPECT_EQ(nextDropped, 1);
  EXPECT_EQ(Sent(), std::vector<Bytes>{FromHex("311C06")});
  Run27(39, 1);
  EXPECT_TRUE(Sent().empty());
  Role()->Money = 250000;
  Give(33250);
  Run27(52, 2);
  EXPECT_EQ(notes, (std::vector<Note>{{GbkString<"金钱不足">(), 0}}));
  Run27(52, 1);
  EXPECT_EQ(Sent(), std::vector<Bytes>{FromHex("31C101")});
  finished.clear();
  Run27(12, 30);  // waits for the scene tick
  EXPECT_TRUE(finished.empty());
}

}  // namespace
}  // namespace xv
