// Forgetting skills: the rows of both tabs, ticking with the level picker, the deletion text,
// the requests the confirmation sends, and the window after the server's reply.
#include "features/event_windows/lf_del_skill_form.h"

#include <gtest/gtest.h>

#include "event_window_scope.h"

#include "client/qe_comm.h"
#include "client/qe_stage.h"
#include "core/gbk_text.h"
#include "resources/game_surfaces.h"
#include "screens/qe_delete_role_form.h"
#include "ui/qe_editor.h"
#include "ui/qe_passwd_editor.h"
#include "ui/ods_scroll_bar.h"
#include "ui/qe_button.h"
#include "ui/qe_scroll_button.h"
#include "support/ui/fake_paint.h"

namespace xv {
namespace {

// Drives the skill-deletion window through presses on its list, answers to the level picker and
// passwords typed into the confirmation, then compares the exact bytes queued for the server. The
// role's levels, advanced records and arts are fixed up front, so row numbers and payloads can be
// worked out by hand. Ticks feed the deletion text, and ConfirmDeletion hands over to the shared
// password form. Confirming there sends the requests and frees the window, while cancelling sends
// nothing.
class DelSkillTest : public ::testing::Test {
 protected:
  DelSkillTest() {
    ctrl = &CreateStageCtrl({});
    ctrl->EnterStage(kStageLogin);
    Tqe_Role& role = *Role();
    role.LifeSkills[0].Level = 40;
    // The fields used here are mark, skill number and level. The two records sit in slots 2 and 5,
    // yet they become the adjacent rows 11 and 12, behind the eleven life skills, because empty
    // slots produce no row.
    role.Sheet.AdvancedSkills[2] = {0, 1, 7, 0};
    role.Sheet.AdvancedSkills[5] = {2, 11, 3, 0};
    role.ArtCount = 3;
    role.MartialArts[0] = {0, 10, 0, 1001};
    role.MartialArts[1] = {0, 20, 0, 1002};
    role.MartialArts[2] = {0, 30, 0, 1003};
    OpenDelSkillForm();
    window = DelSkillWindow();
  }
  ~DelSkillTest() override {
    // Goes through the accessor, not the window member: a confirmed deletion has already freed the
    // window, and the member would then dangle.
    if (DelSkillWindow() != nullptr) DelSkillWindow()->CloseWindow();
    MenuHandler()->ProcessQueues();
    DestroyStageCtrl();
  }
  // A left press on the row of entry e, the list scrolled so far that it is shown.
  void Tick(int e) {
    // Entry 12 gives FirstShown 2, which puts it in the eleventh visible place, so the press lands
    // 12 + 15 * 10 = 162 below the list's top. Entries 0 to 10 are pressed with the list
    // unscrolled.
    window->List->FirstShown = e < 11 ? 0 : e - 10;
    const WidgetRect list = window->List->ScreenRect();
    window->List->MouseLeftDown({}, list.left + 25, list.top + 12 + 15 * (e - window->List->FirstShown));
  }
  // Reads the stage controller's own connection. The scope has a separate one, and its Sent()
  // would not show what went out through the controller.
  std::vector<Bytes> Sent() { return test::TakeSent(ctrl->Commute()); }

  // As a member it is built before the constructor body runs, which therefore finds the role in
  // place, and it is torn down only after the destructor body has closed the window.
  test::EventWindowScope scope;
  Tqe_StageCtrl* ctrl = nullptr;
  TLF_DelSKillForm* window = nullptr;
};

TEST_F(DelSkillTest, TheListLiesOnItsOwnBackAndTheBarHasSmallParts) {
  test::FakePaint mouse;
  mouse.x = mouse.y = -1;
  window->List->PaintAndHitTest(mouse);
  const SurfaceView& screen = GameBackSurface();
  const WidgetRect list = window->List->ScreenRect();
  // The pitch counts bytes and a pixel takes two, so the row stride in pixels is half the pitch.
  const auto pixel = [&screen](std::int32_t x, std::int32_t y) { return screen.pixels[y * (screen.pitch / 2) + x]; };
  EXPECT_EQ(pixel(list.left + 310, list.top + 180), 0x31E0) << "beyond the rows' texts and ticks";
  EXPECT_EQ(pixel(list.left + 1, list.top + 1), 0x31E0);
  const TOds_ScrollBar& bar = *window->Scroller;
  EXPECT_EQ(bar.Up()->Top, 113);
  EXPECT_EQ(bar.Down()->Top, 292);
  EXPECT_EQ(bar.Down()->Height, 12);
  EXPECT_EQ(bar.ThumbPart()->Left, 364);
  EXPECT_EQ(bar.ThumbPart()->Width, 10);
  EXPECT_EQ(bar.ThumbPart()->MinPos, 124);
  EXPECT_EQ(bar.ThumbPart()->MaxPos, 282);
  EXPECT_EQ(bar.TrackPicture, -1);
  EXPECT_EQ(bar.BackPicture, -1);
  EXPECT_EQ(bar.TrackWidth, 12);
}

TEST_F(DelSkillTest, LifeRowsNameTheAdvancedRecordsByTheirMark) {
  const auto& rows = window->List->Rows;
  ASSERT_EQ(rows.size(), 13u);
  EXPECT_EQ(rows[0], Bytes(GbkString<"伐木技能">()) + Bytes(25, ' ') + "40");
  EXPECT_EQ(rows[11], Bytes(GbkString<"伐木">()) + Bytes(25, ' ') + "7") << "mark 0: the skill name alone";
  EXPECT_EQ(rows[12], Bytes(GbkString<"(月)厨师">()) + Bytes(25, ' ') + "3");
}

TEST_F(DelSkillTest, TickingALifeSkillAsksForLevels) {
  Tick(0);
  ASSERT_NE(PickSkillPointWindow(), nullptr);
  EXPECT_EQ(window->TabState, 3);
  // The picker's choices run from zero: 0 yields 10 levels in the confirmation test, 2 yields 30
  // here.
  PickSkillPointWindow()->Choose(2);
  EXPECT_EQ(window->TabState, 1);
  // The length is given because the text starts with zero bytes, at which a plain C string would
  // end.
  EXPECT_EQ(window->DeletionText(), Bytes("\x00\x00\x1E", 3)) << "30 levels";
  Tick(1);
  PickSkillPointWindow()->ClosePicker();
  EXPECT_EQ(window->List->Ticks[1], 0) << "a cancelled picker clears its tick";
  Tick(11);
  EXPECT_EQ(PickSkillPointWindow(), nullptr) << "advanced rows are only ticked";
  EXPECT_EQ(window->List->Ticks[11], 1);
  const WidgetRect list = window->List->ScreenRect();
  // The same spot that Tick pressed: the list is still scrolled to FirstShown 1, so entry 11 is at
  // offset 10.
  window->List->MouseRightDown({}, list.left + 25, list.top + 12 + 15 * (11 - window->List->FirstShown));
  EXPECT_EQ(window->List->Ticks[11], 0) << "a right press clears it";
}

TEST_F(DelSkillTest, ConfirmationSendsTheTextAndTheAdvancedEntries) {
  Tick(0);
  PickSkillPointWindow()->Choose(0);
  Tick(12);
  window->ConfirmDeletion();
  Tqe_DeleteRoleForm& ask = *DeleteRoleForm();
  // Typed in lower case on purpose, since the requests below carry both passwords in upper case.
  ask.Password->SetText("pw1");
  ask.SecondPassword->SetText("sec");
  ask.Confirm();
  // Two requests leave in this order, each with both passwords prefixed by their length. The first
  // ends with the deletion text, whose last byte 0x0A is the 10 levels picked. The second ends
  // with mark 2 and skill 11 of the ticked row 12.
  EXPECT_EQ(Sent(), (std::vector<Bytes>{Bytes("\x6A\x03\x03PW1\x03SEC\x00\x00\x0A", 13),
                                         Bytes("\xA0\x05\x03PW1\x03SEC\x02\x0B", 12)}));
  EXPECT_EQ(DelSkillWindow(), nullptr) << "the confirmation frees the window";
  // The typed passwords are gone, the inputs hold the fillers.
  EXPECT_EQ(ask.Password->Text, Tqe_DeleteRoleForm::kPasswordFiller);
  EXPECT_EQ(ask.SecondPassword->Text, Tqe_DeleteRoleForm::kSecondFiller);
}

TEST_F(DelSkillTest, MartialArtsAndTheRefreshAfterTheReply) {
  Role()->MartialArts[1].Id = 0;
  Role()->MartialArts[1] = {0, 20, 0, 1002};
  window->MartialArtTab();
  ASSERT_EQ(window->List->Rows.size(), 3u);
  Tick(0);
  Tick(2);
  // On this tab the text is the ticked art ids as 16-bit words, low byte first: 1001 is 0x03E9 and
  // 1003 is 0x03EB.
  EXPECT_EQ(window->DeletionText(), Bytes("\xE9\x03\xEB\x03", 4));
  // The reply took arts 1001 and 1003: the one left moves to the front, nothing behind it.
  Role()->DeleteMartialArt(1001);
  Role()->DeleteMartialArt(1003);
  window->RefreshAfterDelete();
  EXPECT_EQ(Role()->MartialArts[0].Id, 1002);
  EXPECT_EQ(Role()->MartialArts[1].Id, 0);
  EXPECT_EQ(window->List->Rows.size(), 1u);
  // Cancelling, unlike confirming, leaves the window object in existence but hidden, which is why
  // it can still be read below.
  window->ConfirmDeletion();
  DeleteRoleForm()->Cancel();
  EXPECT_TRUE(Sent().empty()) << "a cancelled confirmation sends nothing";
  EXPECT_FALSE(window->Visible);
}

TEST_F(DelSkillTest, TheNextServiceAfterACancelledConfirmationOpensANewWindow) {
  Tick(11);
  window->ConfirmDeletion();
  DeleteRoleForm()->Cancel();
  // Compares the pointer alone. After reopening, the test must fetch the window again through
  // DelSkillWindow and not rely on the old member.
  ASSERT_EQ(MenuHandler()->Windows.IndexOf(window), -1) << "removed for the confirmation";
  OpenDelSkillForm();
  TLF_DelSKillForm* fresh = DelSkillWindow();
  ASSERT_NE(fresh, nullptr);
  EXPECT_GE(MenuHandler()->Windows.IndexOf(fresh), 0) << "the window manager paints it and gives it the input";
  EXPECT_TRUE(fresh->Visible);
  EXPECT_EQ(MenuHandler()->ModalWindow, fresh);
  EXPECT_EQ(fresh->TabState, 1);
  EXPECT_EQ(fresh->List->Ticks[11], 0) << "nothing of the cancelled deletion is left ticked";
  EXPECT_EQ(fresh->Deletion, Bytes());
}

// Switching tabs shows the new list from its first row, the thumb back at the top of its range.
TEST_F(DelSkillTest, ATabSwitchScrollsTheListAndTheThumbToTheTop) {
  Tqe_Role& role = *Role();
  role.ArtCount = 30;
  for (std::uint16_t s = 0; s < 30; ++s) role.MartialArts[s] = {0, 10, 0, static_cast<std::uint16_t>(1001 + s)};
  TOds_ScrollBar& bar = *window->Scroller;
  const Tqe_ScrollButton& thumb = *bar.ThumbPart();
  for (const bool toArts : {true, false}) {
    toArts ? window->MartialArtTab() : window->LifeSkillTab();
    for (int i = 0; i < 5; ++i) bar.ScrollDown();
    // Proves that scrolling really moved the thumb; otherwise the checks after the switch would
    // hold even if nothing were reset.
    ASSERT_GT(thumb.Top, thumb.MinPos);
    toArts ? window->LifeSkillTab() : window->MartialArtTab();
    EXPECT_EQ(bar.TopRow, 0);
    EXPECT_EQ(thumb.Top, thumb.MinPos) << toArts;
  }
}

}  // namespace
}  // namespace xv
