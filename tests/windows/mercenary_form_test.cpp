// The mercenary window and its action-mode picker: the hire list's ends and a hire by question
// and name, the full-slots refusal, a stored mercenary collected from the server's list, the
// house kinds of a lot group with the purchase checks, the follower mode's hidden buttons and
// links, the picker's columns, and the text wrapping.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/battle_presence.h"
#include "core/gbk_text.h"
#include "fixture_writers/body_writer.h"
#include "messages/companion_message.h"
#include "screens/qe_ok_cancel_form.h"
#include "screens/qe_text_input_form.h"
#include "screens/screen_fixtures.h"
#include "screens/shared_dialogs.h"
#include "support/client/sent_records.h"
#include "support/common/temp_dir.h"
#include "ui/qe_button.h"
#include "ui/qe_menu_handler.h"
#include "ui/window_registry.h"
#include "windows/ny_mercenary_form.h"
#include "world/world_fixture.h"

namespace xv::test {
namespace {

using namespace xv::literals;

class MercenaryFormTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    screens = std::make_unique<ScreensScope>();
    StageCtrl()->EnterStage(kStageLogin);
    RegisterMercenaryForm();
    StageCtrl()->Commute().ClearSendQueues();
  }
  void TearDown() override {
    ClearRegisteredWindows();
    CompanionPortSet() = {};
    screens.reset();
    WorldTest::TearDown();
  }
  Tny_MercenaryForm& OpenIn(std::int32_t mode) {
    EnsureWindow(RegisteredWindow::Mercenary);
    OpenWindow(RegisteredWindow::Mercenary, mode);
    return *MercenaryForm();
  }
  std::vector<Bytes> Sent() { return TakeSent(StageCtrl()->Commute()); }
  std::unique_ptr<ScreensScope> screens;
};

TEST_F(MercenaryFormTest, TheHireListRunsFromTheFirstKindToTheTenthAndAHireSendsKindAndName) {
  Tny_MercenaryForm& form = OpenIn(1);
  ASSERT_EQ(form.Entries.size(), 10u);
  EXPECT_EQ(form.CurrentIndex, 0);
  EXPECT_FALSE(form.PreviousButton->Enabled);
  EXPECT_TRUE(form.NextButton->Enabled);
  for (int i = 0; i < 12; ++i) form.Next();
  EXPECT_EQ(form.CurrentIndex, 9);
  EXPECT_FALSE(form.NextButton->Enabled);
  form.Previous();
  form.Paint();  // copies the shown record
  EXPECT_EQ(form.Current.Price, 20000);

  form.Confirm();
  ASSERT_NE(OKCancelForm(), nullptr);
  EXPECT_EQ(OKCancelForm()->Caption, Bytes("是否花费20000雇用佣兵"_gbk));
  OKCancelForm()->Answer(true);
  ASSERT_NE(TextInputForm(), nullptr);
  EXPECT_EQ(TextInputForm()->Prompt(), Bytes("请输入佣兵姓名后按下确定(以后不能修改)"_gbk));
  TextInputForm()->Answer(true, "Fu");
  EXPECT_EQ(Sent(), std::vector<Bytes>{fixture::BodyWriter().U8(0x97).U8(1).U8(9).Raw("Fu").Body()});
  const auto& hides = MenuHandler()->HideQueue;
  EXPECT_NE(std::find(hides.begin(), hides.end(), &form), hides.end());
}

TEST_F(MercenaryFormTest, FullSlotsRefuseTheHireListAndTheStoredListOpensOnTheServersReply) {
  for (auto& slot : OwnRole().Mercenaries.Slots) slot.InUse = 1;
  Tny_MercenaryForm& form = OpenIn(1);
  EXPECT_FALSE(form.Visible);
  EXPECT_EQ(services.NoteTexts(), std::vector<Bytes>{Bytes("你目前拥有的佣兵人数已达最大数量,无法再雇用佣兵!"_gbk)});

  // Four slots in use before; the reply lists two, and the window shows exactly those two.
  OpenIn(2);
  EXPECT_EQ(CompanionPortSet().mercenaryWindowPurpose(), 2);
  HandleCompanionMessage(*StageCtrl(), FromHex("03 02"
                                               " 02 01 41 04 40 01 00 00 2c 01 00 00 2c 01 00 00 01"
                                               " 05 02 42 6f 0a 30 11 00 00 58 02 00 00 58 02 00 00 00"));
  EXPECT_TRUE(form.Visible);
  ASSERT_EQ(form.Entries.size(), 2u);
  EXPECT_EQ(OwnRole().Mercenaries.Slots[3].InUse, 1) << "a slot past the list keeps its flag";
  // The current mercenary's new values reach the window's first entry, whichever slot is current.
  OwnRole().Mercenaries.CurrentSlot = 2;
  HandleCompanionMessage(*StageCtrl(), FromHex("08 0b 50 11 00 00 64 02 00 00 70 02 00 00"));
  EXPECT_EQ(OwnRole().Mercenaries.Slots[1].Level, 11);
  EXPECT_EQ(form.Entries[0].Level, 11);
  EXPECT_EQ(form.Entries[0].Exp, 4432);
  EXPECT_EQ(form.Entries[0].Qi, 612);
  EXPECT_EQ(form.Entries[0].MaxQi, 624);
  EXPECT_EQ(form.Entries[1].Name, Bytes("Bo")) << "the second entry stays as listed";
  form.Next();
  form.Confirm();
  EXPECT_EQ(OKCancelForm()->Caption, Bytes("是否领取佣兵-Bo"_gbk));
  OKCancelForm()->Answer(true);
  EXPECT_EQ(Sent(), std::vector<Bytes>{Bytes("\x97\x04\x02", 3)});
}

TEST_F(MercenaryFormTest, AGroupBLotOffersKindsSevenToElevenAndTheExactDownPaymentBuys) {
  Tny_MercenaryForm& form = OpenIn(1);
  Own().SetMapId(23001);
  form.OpenHousePurchase(7, 5);
  EXPECT_EQ(form.CurrentIndex, 7);
  EXPECT_EQ(form.HouseCell.left, 6 * 170);
  EXPECT_EQ(form.HouseCell.top, 0);
  form.Previous();
  EXPECT_EQ(form.CurrentIndex, 7);
  for (int i = 0; i < 6; ++i) form.Next();
  EXPECT_EQ(form.CurrentIndex, 11);
  EXPECT_EQ(form.HouseCell.left, 3 * 170);
  EXPECT_EQ(form.HouseCell.top, 113);
  form.Paint();
  EXPECT_EQ(form.DownPayment, 3600000);
  OwnRole().Money = 3599999;
  form.Confirm();
  EXPECT_EQ(services.NoteTexts(), std::vector<Bytes>{Bytes("你的金钱不足, 购买失败"_gbk)});
  EXPECT_TRUE(Sent().empty());
  OwnRole().Money = 3600000;
  form.Confirm();
  EXPECT_EQ(Sent(), std::vector<Bytes>{Bytes("\x9E\x02\xD9\x59\x05\x0B", 6)});
  // A kind of another group is refused (the index put there by hand).
  form.CurrentIndex = 12;
  form.Confirm();
  EXPECT_EQ(services.NoteTexts().back(), Bytes("此房屋款式不能在此空地建造 请注意家的种类及家的方向"_gbk));
  EXPECT_EQ(HouseKindGroup(20), 4);
  EXPECT_EQ(HouseKindGroup(12), 3);
  EXPECT_EQ(HouseKindGroup(21), 0);
}

TEST_F(MercenaryFormTest, TheFollowerModeHidesTheButtonsAndItsLinksDismissOrPickAMode) {
  Tny_MercenaryForm& form = OpenIn(1);
  form.PaintAndHitTest(*MenuHandler());
  EXPECT_TRUE(form.OKButton->Visible);
  OwnRole().Mercenaries.Slots[1] = {Bytes("Xi"), 43003, 0, 5, 0, 0, 600, 350, 350, 5, 1};
  OwnRole().Mercenaries.CurrentSlot = 2;
  OpenIn(0);
  form.PaintAndHitTest(*MenuHandler());
  for (Tqe_Button* b : {form.OKButton, form.CancelButton, form.PreviousButton, form.NextButton}) EXPECT_FALSE(b->Visible);

  // The picker: the current mode 5, a press on the right column's second row sends mode 5, a
  // press in the gap under a row sends nothing.
  form.MouseLeftDown({}, form.Left + 350, form.Top + 355);
  Tny_ListForm& picker = *form.ModePicker;
  EXPECT_TRUE(picker.Visible);
  EXPECT_EQ(picker.Current, 5);
  ASSERT_EQ(picker.Texts.size(), 8u);
  EXPECT_EQ(picker.Texts[5], Bytes("保护雇主型"_gbk));
  picker.MouseLeftDown({}, picker.Left + 135, picker.Top + 43 + 21 + 14);
  EXPECT_TRUE(Sent().empty());
  picker.MouseLeftDown({}, picker.Left + 135, picker.Top + 43 + 21 + 2);
  EXPECT_EQ(Sent(), std::vector<Bytes>{Bytes("\x97\x06\x05", 3)});

  form.MouseLeftDown({}, form.Left + 150, form.Top + 355);
  EXPECT_EQ(OKCancelForm()->Caption, Bytes("是否解雇佣兵-Xi?"_gbk));
  OKCancelForm()->Answer(true);
  EXPECT_EQ(Sent(), std::vector<Bytes>{Bytes("\x97\x05\x02", 3)});
}

// The follower's status shows its name in at most 10 bytes; during a battle only the mode picker
// opens.
TEST_F(MercenaryFormTest, TheFollowersStatusInABattleOpensOnlyTheModePicker) {
  OwnRole().Mercenaries.Slots[1] = {Bytes("Twelve_bytes"), 43003, 0, 5, 0, 0, 600, 350, 350, 5, 1};
  OwnRole().Mercenaries.CurrentSlot = 2;
  SetBattleExistsHook([] { return true; });
  Tny_MercenaryForm& form = OpenIn(0);
  SetBattleExistsHook(nullptr);
  EXPECT_FALSE(form.Visible);
  EXPECT_TRUE(form.ModePicker->Visible);
  ASSERT_EQ(form.Entries.size(), 1u);
  EXPECT_EQ(form.Entries[0].Name, "Twelve_byt");
  form.ModePicker->SetVisible(false);
  OpenIn(0);
  EXPECT_TRUE(form.Visible);
}

TEST(MercenaryText, LinesEndAfterTheCharacterThatPassesTheLimit) {
  const std::vector<Bytes> single = WrapMercenaryText(std::string(35, 'a'), 30);
  ASSERT_EQ(single.size(), 2u);
  EXPECT_EQ(single[0].size(), 31u);
  EXPECT_EQ(single[1].size(), 4u);
  EXPECT_EQ(WrapMercenaryText(std::string(29, 'a'), 30).size(), 1u);
  // Double-byte characters stay whole: 20 bytes of "a" then "佣" make a line of 22.
  const std::vector<Bytes> mixed = WrapMercenaryText(std::string(20, 'a') + Bytes("佣兵"_gbk), 20);
  ASSERT_EQ(mixed.size(), 2u);
  EXPECT_EQ(mixed[0].size(), 22u);
  EXPECT_EQ(mixed[1], Bytes("兵"_gbk));
}

}  // namespace
}  // namespace xv::test
