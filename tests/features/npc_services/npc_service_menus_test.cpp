// The NPC services' lists in the shared list window: what each shows and what its choice sends.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "client/msg_sender.h"
#include "client/qe_comm.h"
#include "core/gbk_text.h"
#include "core/item_table.h"
#include "features/npc_services/npc_service_windows.h"
#include "support/ui/recording_windows.h"
#include "features/npc_services/npc_services.h"
#include "features/sea/sea_zone_windows.h"
#include "platform/cursor.h"
#include "screens/qe_ok_cancel_form.h"
#include "screens/shared_dialogs.h"
#include "support/client/sent_records.h"
#include "support/common/temp_dir.h"
#include "support/ui/toolkit_scope.h"
#include "support/world/world_entry_writer.h"
#include "ui/create_ui_system.h"
#include "features/npc_services/sea_headquarters_choices.h"
#include "windows/equipment_picker.h"
#include "world/characters/qe_player.h"
#include "world/characters/role/qe_role.h"
#include "world/characters/world_population.h"

namespace xv {
namespace {

using test::FromHex;

class NpcServiceMenusTest : public ::testing::Test {
 protected:
  NpcServiceMenusTest() {
    RegisterSharedDialogs();
    CreateUiSystem(std::make_unique<platform::NullCursorDevice>());
    CreateRole();
    Role()->SetOwnId(1000);
    test::DefineItems({{37309, 20}, {37310, 20}, {37311, 20}, {37312, 20}, {37313, 20}});
    NpcServicePorts& p = NpcServicePortSet();
    p.sender = [this] { return &sender; };
    p.finish = [](std::uint32_t) {};
    p.note = [this](std::string_view text, std::uint8_t) { notes.emplace_back(text); };
    p.innerForceInUse = [this] { return forceInUse; };
    p.siegeFlag = [this] { return siege; };
    p.ownsSeaBase = [this] { return seaBase; };
    list = OdsForm();
  }
  ~NpcServiceMenusTest() override {
    if (list != nullptr) list->CloseList();
    NpcServicePortSet() = {};
    DestroyRole();
    test::DefineItems({});
  }
  void Run(std::int32_t service, std::int32_t variant = 0, bool second = false) {
    ServiceCall call;
    call.param = service;
    call.param2 = variant;
    second ? RunNpcService2(call) : RunNpcService(call);
  }
  std::vector<Bytes> Sent() { return test::TakeSent(comm); }

  test::ToolkitScope scope;
  Tqe_Commute comm;
  Tqe_MsgSender sender{comm, SenderHooks()};
  TOds_Form* list = nullptr;
  std::vector<Bytes> notes;
  bool forceInUse = false, siege = false, seaBase = false, ghostBoat = false;

 private:
  // The builder's fort-war refusals read the same sea base and the own boat.
  MsgSenderHooks SenderHooks() {
    MsgSenderHooks h;
    h.addNoteLine = [this](std::string_view text, int) { notes.emplace_back(text); };
    h.inHeadquartersOrg = [this] { return seaBase; };
    h.onGhostBoat = [this] { return ghostBoat; };
    return h;
  }
};

// The self-made sect list: the own id is refused; another row sends its sect id; a row beyond
// the ids does nothing.
TEST_F(NpcServiceMenusTest, TheSelfMadeSectListSendsTheRowsSectId) {
  list->Values1 = {1000, 0x01020304};
  ChooseSelfMadeSect(*list, 1);
  ChooseSelfMadeSect(*list, 3);
  ChooseSelfMadeSect(*list, 2);
  EXPECT_EQ(notes, std::vector<Bytes>{Bytes("别闹了！"_gbk)});
  EXPECT_EQ(Sent(), std::vector<Bytes>{FromHex("9E3A04030201")});
}

// The repair service: enough money and three of item 44015 open the equipment picker for a
// repair by an NPC; short of either, its refusal and no list.
TEST_F(NpcServiceMenusTest, TheRepairServiceOpensTheEquipmentPickerForARepairByAnNpc) {
  ASSERT_NE(list, nullptr);
  test::DefineItems({{44015, 20}});
  Role()->Money = 500000;
  for (int k = 0; k < 2; ++k) ASSERT_TRUE(Role()->AddItem({44015, 0, 0}, ItemState::Ready));
  Run(224);
  Role()->Money = 499999;
  ASSERT_TRUE(Role()->AddItem({44015, 0, 0}, ItemState::Ready));
  Run(224);
  EXPECT_EQ(notes, (std::vector<Bytes>{Bytes("条件不足"_gbk), Bytes("钱不够"_gbk)}));
  EXPECT_FALSE(list->Shown);
  Role()->Money = 500000;
  Run(224);
  EXPECT_TRUE(list->Shown);
  EXPECT_EQ(list->Context2, kPickRepairByNpc);
  EXPECT_EQ(list->Header1, Bytes("请选择武器装备"_gbk));
  EXPECT_TRUE(Sent().empty());
}

TEST_F(NpcServiceMenusTest, ThePillConversionLeavesTheHeldPillOutAndCountsPastIt) {
  ASSERT_NE(list, nullptr);
  forceInUse = true;
  Run(216);
  EXPECT_EQ(notes, std::vector<Bytes>{Bytes("请先卸劲"_gbk)});
  EXPECT_FALSE(list->Shown);
  forceInUse = false;
  ASSERT_TRUE(Role()->AddItem({37311, 0, 0}, ItemState::Ready));
  Run(216);
  ASSERT_TRUE(list->Shown);
  EXPECT_EQ(list->Rows.size(), 4u);
  EXPECT_EQ(list->Header1, Bytes("选择要转换的五行内丹"_gbk));
  list->OnRowChosen(3);  // the fourth pill, past the held third (rows count from 1)
  EXPECT_EQ(Sent(), std::vector<Bytes>{FromHex("31AF0704")});
}

TEST_F(NpcServiceMenusTest, ThePillConversionSendsNothingForAPillAlreadyHeld) {
  ASSERT_TRUE(Role()->AddItem({37311, 0, 0}, ItemState::Ready));
  Run(216);
  ASSERT_TRUE(Role()->AddItem({37312, 0, 0}, ItemState::Ready));
  list->OnRowChosen(3);  // the fourth pill, held since the list opened
  EXPECT_TRUE(Sent().empty());
}

// With no pill held the list shows all five, and each row converts to its own pill.
TEST_F(NpcServiceMenusTest, WithNoPillHeldEachRowConvertsToItsOwnPill) {
  Run(216);
  ASSERT_TRUE(list->Shown);
  EXPECT_EQ(list->Rows.size(), 5u);
  list->OnRowChosen(1);
  list->OnRowChosen(5);
  list->OnRowChosen(0);
  EXPECT_EQ(Sent(), (std::vector<Bytes>{FromHex("31AF0701"), FromHex("31AF0705")}));
}

// Row 3 of the tool groups holds two items: the question joins them with one comma, and its tag
// (the row + 2) goes out after the voucher, a zero word and the exchange kind.
TEST_F(NpcServiceMenusTest, AToolGroupIsExchangedForItsItemsAfterTheQuestion) {
  test::DefineItems({{45349, 20}, {45350, 20}});
  ItemTable[ItemIndexOf(45349)].name.Assign("铁斧"_gbk);
  ItemTable[ItemIndexOf(45350)].name.Assign("铁锯"_gbk);
  Run(33, 3, true);
  list->OnRowChosen(3);
  EXPECT_EQ(OKCancelForm()->Caption, Bytes("确定要兑换铁斧,铁锯?"_gbk));
  OKCancelForm()->Answer(false);
  EXPECT_TRUE(Sent().empty());
  list->OnRowChosen(3);
  OKCancelForm()->Answer(true);
  EXPECT_EQ(Sent(), std::vector<Bytes>{FromHex("A3127FE30000C805")});
}

TEST_F(NpcServiceMenusTest, TheSpecialWeaponMenuStrengthensInTheInlayWindow) {
  test::RegisterRecordingWindows();
  test::RecordedWindowOpens().clear();
  Run(214);
  ASSERT_EQ(list->Rows.size(), 2u);
  list->OnRowChosen(2);
  ASSERT_EQ(test::RecordedWindowOpens().size(), 1u);
  EXPECT_EQ(test::RecordedWindowOpens()[0].which, RegisteredWindow::Inlay);
  EXPECT_EQ(test::RecordedWindowOpens()[0].a, 2);
  ClearRegisteredWindows();
}

TEST_F(NpcServiceMenusTest, EachMenuShowsItsLinesAndItsChoiceSends) {
  ASSERT_NE(list, nullptr);
  Run(215);
  ASSERT_TRUE(list->Shown);
  EXPECT_EQ(list->Rows.size(), 5u);
  list->OnRowChosen(2);  // rows count from 1
  list->CloseList();
  Run(227);
  ASSERT_TRUE(list->Shown);
  EXPECT_EQ(list->Rows.size(), 2u);
  list->OnRowChosen(1);
  EXPECT_EQ(Sent(), (std::vector<Bytes>{FromHex("31AF0102"), FromHex("31BD01")}));
  list->CloseList();
  Run(208);
  EXPECT_EQ(list->Rows.size(), 4u);
  EXPECT_EQ(Sent(), (std::vector<Bytes>{FromHex("31AA01"), FromHex("31AA03")}));
  list->CloseList();
  // The sea-base menu: refused during a siege, and for other organisations.
  siege = true;
  Run(132);
  siege = false;
  Run(132);
  EXPECT_FALSE(list->Shown);
  EXPECT_EQ(notes, (std::vector<Bytes>{Bytes("你码帮帮忙!外面打得火热,您跑来里面乘凉..."_gbk),
                                       Bytes("你不是海上总坛组织人员"_gbk)}));
  seaBase = true;
  Run(132);
  EXPECT_EQ(list->Rows.size(), 4u);
  list->CloseList();
  // Kind 27: the tool groups send nothing; the siege sides send the chosen side.
  Run(33, 3, true);
  EXPECT_EQ(list->Rows.size(), 27u);
  EXPECT_TRUE(Sent().empty());
  list->CloseList();
  notes.clear();
  Run(44, 2, true);
  EXPECT_EQ(notes, std::vector<Bytes>{Bytes("总坛攻防战尚未开始"_gbk)});
  siege = true;
  Run(44, 2, true);  // no organisation
  EXPECT_EQ(notes.back(), Bytes("没有组织无法进入海上攻防战"_gbk));
  Run(44, 1, true);  // the sea base's member enters the fort war
  ShowSiegeSideList();
  ASSERT_EQ(list->Rows.size(), 3u);
  list->OnRowChosen(2);  // the defenders
  list->OnRowChosen(1);  // the sea base's own members may not attack
  EXPECT_EQ(notes.back(), Bytes("总坛组织人员 无法加入攻方"_gbk));
  seaBase = false;
  ghostBoat = true;
  list->OnRowChosen(1);  // nor a ghost boat
  EXPECT_EQ(notes.back(), Bytes("幽灵快艇不能参战"_gbk));
  list->OnRowChosen(2);  // whose defenders' row goes out as it is
  ghostBoat = false;
  list->OnRowChosen(3);  // cancel
  list->OnRowChosen(1);
  EXPECT_EQ(Sent(), (std::vector<Bytes>{FromHex("9E46"), FromHex("9E4701"), FromHex("9E4701"), FromHex("9E4702")}));
}

// The sea headquarters' list of the owning guild: the layout editor only from seats 1..7, the
// holy beast's feeding, and the purchase amount for the guild master, opened once.
TEST_F(NpcServiceMenusTest, TheSeaHeadquartersRowsCheckTheSeatAndTheRank) {
  constexpr std::uint16_t kGuild = 7;
  CreatePlayerManager();
  CreateOrgManager();
  Tqe_PlayerManager& players = *PlayerManager();
  players.PlayerAt(players.AddPlayer(1000))->OrgId = kGuild;
  Tqe_OrgManager& orgs = *OrgManager();
  Tqe_Organization& guild = *orgs.OrgAt(orgs.AddOrg(kGuild));
  guild.Members[7] = 1000;  // seat 8
  seaBase = true;
  Run(132);
  ASSERT_EQ(list->Rows.size(), 4u);
  list->OnRowChosen(1);  // a guild that does not hold the headquarters: nothing
  orgs.PlaceOwners[8] = kGuild;
  list->OnRowChosen(1);
  EXPECT_EQ(notes, std::vector<Bytes>{Bytes("组织位阶不够"_gbk)});
  list->OnRowChosen(4);
  EXPECT_EQ(notes.back(), Bytes("您不是帮主,无法使用此指令"_gbk));
  EXPECT_EQ(RewardFeedForm(), nullptr);
  guild.Members[7] = 0;
  guild.Members[0] = 1000;  // the guild master's seat
  list->OnRowChosen(1);
  list->OnRowChosen(3);
  ASSERT_NE(FeedStBeastForm(), nullptr);
  list->OnRowChosen(4);
  ASSERT_NE(RewardFeedForm(), nullptr);
  EXPECT_TRUE(RewardFeedForm()->Visible);
  RewardFeedForm()->SetVisible(false);
  list->OnRowChosen(4);  // while it exists nothing opens again
  EXPECT_FALSE(RewardFeedForm()->Visible);
  EXPECT_EQ(Sent(), (std::vector<Bytes>{FromHex("A602"), FromHex("A604")}));
  EXPECT_EQ(notes.size(), 2u);
  FreeSeaZoneWindows();
  DestroyOrgManager();
  DestroyPlayerManager();
}

}  // namespace
}  // namespace xv
