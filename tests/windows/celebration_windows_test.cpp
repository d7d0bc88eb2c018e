// The rebirth window: the span of each row, the caps and rules of the modes, reset and confirm;
// and the top-ten board's holding and closing.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/msg_sender.h"
#include "client/qe_comm.h"
#include "client/stage_services.h"
#include "core/gbk_text.h"
#include "platform/cursor.h"
#include "screens/shared_dialogs.h"
#include "support/client/sent_records.h"
#include "support/ui/toolkit_scope.h"
#include "ui/create_ui_system.h"
#include "ui/qe_menu_handler.h"
#include "windows/celebration_windows.h"
#include "windows/server_list.h"
#include "world/characters/role/qe_role.h"

namespace xv::test {
namespace {

using namespace xv::literals;

class RebirthWindowTest : public ::testing::Test {
 protected:
  RebirthWindowTest() {
    RegisterSharedDialogs();
    CreateUiSystem(std::make_unique<platform::NullCursorDevice>());
    ServerListHooks().sender = [this] { return &sender; };
    Services().addNoteLine = [this](std::string_view text, int) { notes.emplace_back(text); };
    CreateRole();
  }
  ~RebirthWindowTest() override {
    CloseTransmigrationForm();
    MenuHandler()->ProcessQueues();
    DestroyRole();
    ServerListHooks() = {};
    Services().addNoteLine = nullptr;
  }
  // A window opened as message 176 opens it: made, registered, shown modal, then its values.
  TLFTransmigration& Open(const RebirthValues& values, std::uint8_t mode, std::int32_t freePoints) {
    TLFTransmigration& form = CreateTransmigrationForm();
    form.ShowModal();
    form.Open(values, mode, freePoints);
    return form;
  }
  std::vector<Bytes> Sent() { return TakeSent(comm); }

  ToolkitScope scope;
  Tqe_Commute comm;
  Tqe_MsgSender sender{comm};
  std::vector<Bytes> notes;
};

// Row 0 steps as far as it goes with plenty of points (down first from a zero-point start).
std::pair<std::int32_t, std::int32_t> Reach(TLFTransmigration& form) {
  for (int i = 0; i < 200; ++i) form.DecreaseClick(0);
  const std::int32_t lowest = form.ValueOf(0);
  form.Rows[TLFTransmigration::kFreeRow].Value = 200;
  for (int i = 0; i < 200; ++i) form.IncreaseClick(0);
  return {lowest, form.ValueOf(0)};
}

TEST_F(RebirthWindowTest, EachRowMovesWithinTheSpanOfItsOpeningValue) {
  struct Case {
    std::uint8_t opening, mode;
    std::int32_t lowest, highest;
  };
  const Case cases[] = {
      {15, 2, 15, 21},   // 15 or less is never lowered
      {20, 2, 15, 28},   // 20 +- 8, never below 15
      {25, 2, 15, 35},   // 25 +- 10
      {26, 2, 21, 31},   // above 25 the span is a fifth
      {95, 2, 76, 100},  // every mode stops at 100
      {88, 8, 71, 100},
      {88, 7, 88, 90},   // mode 7 stops at 90 and lowers nothing
      {14, 11, 14, 14},  // mode 11: no span, but only 15..30 move
      {16, 11, 15, 30},
  };
  for (const Case& c : cases) {
    TLFTransmigration& form = Open({c.opening, 20, 20, 20, 20, 20, 20}, c.mode, 0);
    EXPECT_EQ(Reach(form), std::make_pair(c.lowest, c.highest))
        << "opening " << int(c.opening) << " in mode " << int(c.mode);
  }
}

TEST_F(RebirthWindowTest, ModeThreeMovesOnePointAndResetBringsTheButtonsBack) {
  TLFTransmigration& form = Open({59, 40, 20, 20, 20, 20, 20}, 3, 0);
  form.IncreaseClick(0);  // no free point yet
  EXPECT_EQ(form.ValueOf(0), 59);
  form.DecreaseClick(1);
  form.DecreaseClick(1);  // one point at a time
  EXPECT_EQ(form.ValueOf(1), 39);
  EXPECT_EQ(form.FreePoints(), 1);
  form.IncreaseClick(0);
  EXPECT_EQ(form.ValueOf(0), 60);
  EXPECT_EQ(form.FreePoints(), 0);
  for (const Tqe_Button* button : form.StepButtons) EXPECT_FALSE(button->Visible);
  form.ResetClick();
  EXPECT_EQ(form.ValueOf(0), 59);
  EXPECT_EQ(form.ValueOf(1), 40);
  EXPECT_EQ(form.FreePoints(), 0);
  for (const Tqe_Button* button : form.StepButtons) EXPECT_TRUE(button->Visible);
  // At 60 mode 3 places no point.
  TLFTransmigration& high = Open({60, 40, 20, 20, 20, 20, 20}, 3, 0);
  high.DecreaseClick(1);
  high.IncreaseClick(0);
  EXPECT_EQ(high.ValueOf(0), 60);
  EXPECT_EQ(high.FreePoints(), 1);
}

TEST_F(RebirthWindowTest, ResetGivesTheOnePointModesTheirPoint) {
  for (const std::uint8_t mode : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}) {
    TLFTransmigration& form = Open({20, 20, 20, 20, 20, 20, 20}, mode, 0);
    form.ResetClick();
    const bool one = mode == 5 || mode == 6 || mode == 7 || mode == 9 || mode == 10;
    EXPECT_EQ(form.FreePoints(), one ? 1 : 0) << "mode " << int(mode);
  }
}

TEST_F(RebirthWindowTest, TheOnePointModesRefuseLoweringWithANotice) {
  for (const std::uint8_t mode : {5, 6, 7, 9}) {
    notes.clear();
    TLFTransmigration& form = Open({30, 15, 20, 20, 20, 20, 20}, mode, 1);
    form.DecreaseClick(0);
    EXPECT_EQ(form.ValueOf(0), 30);
    EXPECT_EQ(notes, std::vector<Bytes>{Bytes("无法使用"_gbk)}) << "mode " << int(mode);
    notes.clear();
    form.DecreaseClick(1);  // the span refuses first, silently
    EXPECT_TRUE(notes.empty());
    form.IncreaseClick(0);
    EXPECT_EQ(form.ValueOf(0), 31);
    EXPECT_EQ(form.FreePoints(), 0);
  }
}

TEST_F(RebirthWindowTest, ConfirmSendsTheValuesWithTheModeOnlyWithoutFreePoints) {
  TLFTransmigration& form = Open({20, 21, 22, 23, 24, 25, 26}, 5, 1);
  form.ConfirmClick();
  EXPECT_TRUE(Sent().empty());
  ASSERT_NE(MessageForm(), nullptr);
  EXPECT_EQ(MessageForm()->Text(), Bytes("属性点未分配完毕"_gbk));
  form.IncreaseClick(6);
  form.ConfirmClick();
  EXPECT_EQ(Sent(), std::vector<Bytes>{Bytes("\x8D\x14\x15\x16\x17\x18\x19\x1B\x02")});
  // Unchanged values go out as they are: mode 3 carries 3, mode 1 no mode byte.
  Open({20, 21, 22, 23, 24, 25, 26}, 3, 0).ConfirmClick();
  Open({20, 21, 22, 23, 24, 25, 26}, 1, 0).ConfirmClick();
  EXPECT_EQ(Sent(), (std::vector<Bytes>{Bytes("\x8D\x14\x15\x16\x17\x18\x19\x1A\x03"),
                                        Bytes("\x8D\x14\x15\x16\x17\x18\x19\x1A")}));
  EXPECT_NE(TransmigrationForm(), nullptr);  // the window waits for the result
}

TEST_F(RebirthWindowTest, AWindowStartsFromTheOwnAttributesAndClosesWithoutSending) {
  Tqe_Role& role = *Role();
  role.Strength = 31;
  role.Constitution = 37;
  TLFTransmigration& form = CreateTransmigrationForm();
  EXPECT_EQ(form.ValueOf(0), 31);
  EXPECT_EQ(form.ValueOf(6), 37);
  EXPECT_EQ(form.Rows[7].Y, 68 + 34 * 7);
  form.ShowModal();
  EXPECT_EQ(MenuHandler()->ModalWindow, &form);
  // A second opening closes the first.
  TLFTransmigration& second = Open({20, 20, 20, 20, 20, 20, 20}, 2, 0);
  EXPECT_EQ(TransmigrationForm(), &second);
  second.CloseClick();
  EXPECT_EQ(TransmigrationForm(), nullptr);
  EXPECT_TRUE(Sent().empty());
}

TEST(CelebrationWindows, TheBoardHoldsWhatItIsGiven) {
  OpenTenBoard(3, {TopTenEntry{Bytes("a"), 9}});
  ASSERT_NE(TenBoard(), nullptr);
  EXPECT_EQ(TenBoard()->Kind, 3);
  EXPECT_EQ(TenBoard()->Entries[0].Value, 9);
  CloseTenBoard();
  EXPECT_EQ(TenBoard(), nullptr);
  CloseTenBoard();  // nothing left: nothing happens
}

}  // namespace
}  // namespace xv::test
