// The crafting windows and the violet-oil answer as the game wires them: the windows close at a
// battle's start, and the top manuals' question reaches the crafting answer and the study check.
#include <gtest/gtest.h>

#include <string>

#include "battle/battle_ports.h"
#include "battle/gu.h"
#include "client/qe_comm.h"
#include "core/item_table.h"
#include "features/rooms/vex_com_choose.h"
#include "support/world/manual_study_role.h"
#include "ui/qe_menu_handler.h"
#include "wired_game.h"
#include "windows/item_use_study.h"
#include "world/characters/role/qe_role.h"

namespace xv::test {
namespace {

TEST(RoomsLink, TheCraftingWindowsCloseWhenABattleStarts) {
  WiredGame game(fixture::RecordStage::World);
  OpenComChooseForm1();
  OpenComChooseForm2();
  ASSERT_NE(ComChooseForm2(), nullptr);
  BattleCtrl().CloseWindowsForBattle();
  EXPECT_EQ(ComChooseForm1(), nullptr);
  EXPECT_EQ(ComChooseForm2(), nullptr);
  MenuHandler()->ProcessQueues();
  BattleCtrl().CloseWindowsForBattle();  // none open: nothing to do
}

TEST(RoomsLink, TheOilAnswerRunsTheStudyCheckWithTheOilAndUsesTheManual) {
  constexpr std::uint16_t kManual = 33550, kArt = 1027;
  WiredGame game(fixture::RecordStage::World);
  ResetItemTables();
  ItemTable[1].id = kManual;
  ItemTable[1].kind = 20;
  ItemTable[1].linkedArt = kArt;
  ItemCount = 1;
  FillItemIndexMap();
  ASSERT_TRUE(StudyItemPortSet().oilAnswered);
  struct Case {
    bool yes;
    std::size_t sent;
  };
  // One learning point short of the study: only the oil lets the manual be read.
  for (const Case c : {Case{false, 0}, Case{true, 1}}) {
    Tqe_Role& r = *Role();
    MakeReadyForManualStudy(r, kArt);
    r.LearningPoints = 65199;
    r.ItemList(3) = {};
    r.ItemList(3).Entries[0] = {kManual, 0, 0, 1, 0, 0};
    r.ItemList(3).Length = r.ItemList(3).Count = 1;
    ManualOilFlag() = false;
    game.Ctrl().Commute().ClearSendQueues();
    StudyItemPortSet().oilAnswered(c.yes, kManual, 0, 0);
    const auto& sent = game.Ctrl().Commute().NormalQueue();
    ASSERT_EQ(sent.size(), c.sent) << c.yes;
    EXPECT_EQ(ManualOilFlag(), c.yes) << c.yes;
    if (c.sent == 1) {
      EXPECT_EQ(Bytes(sent.front().substr(sent.front().size() - 4)), Bytes("\xF8\x6E\0\0", 4)) << "the oil's id";
    }
  }
  ResetItemTables();
}

}  // namespace
}  // namespace xv::test
