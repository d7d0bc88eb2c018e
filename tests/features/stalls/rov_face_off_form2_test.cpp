// The stall's carpet and style chooser: arrows, sliders, the turning preview and the request.
#include "features/stalls/rov_face_off_form2.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "client/msg_sender.h"
#include "client/qe_comm.h"
#include "features/stalls/stall_windows.h"
#include "platform/cursor.h"
#include "support/client/sent_records.h"
#include "support/ui/toolkit_scope.h"
#include "ui/create_ui_system.h"
#include "ui/game_clock.h"
#include "ui/qe_menu_handler.h"

namespace xv {
namespace {

// Sets up a real chooser window and checks how its sliders, arrows, preview and buttons change the
// carpet and style values. Messages go through the stall link to the fixture's own sender and are
// read back from its queue. The sender refers to that queue and so is declared after it. The link
// captures the fixture, which is why the destructor resets it once the chooser is destroyed.
class CarpetChooserTest : public ::testing::Test {
 protected:
  CarpetChooserTest() {
    CreateUiSystem(std::make_unique<platform::NullCursorDevice>());
    StallLinkSet().sender = [this] { return &sender; };
    ShowStallCarpetChooser();
    chooser = StallCarpetChooser();
  }
  ~CarpetChooserTest() override {
    DestroyStallCarpetChooser();
    ResetStallLinks();
  }

  test::ToolkitScope scope;
  Tqe_Commute comm;
  Tqe_MsgSender sender{comm, {}};
  TRov_FaceOffForm2* chooser = nullptr;
};

TEST_F(CarpetChooserTest, TheSliderMapsItsTravelOntoTheValuesAndSnapsToThem) {
  ASSERT_NE(chooser, nullptr);
  EXPECT_TRUE(chooser->Visible);
  EXPECT_EQ(MenuHandler()->ModalWindow, chooser);
  TRov_FaceOffForm2::Row& carpet = chooser->Carpet;
  EXPECT_FALSE(carpet.prev->Enabled);
  EXPECT_TRUE(carpet.next->Enabled);
  struct Case {
    std::int32_t left;
    std::uint8_t value;
    bool prev, next;
    std::int32_t snapped;
  };
  // The ten carpet values span 87 to 138, 51 pixels in nine steps of about 5.67. At 113 the thumb
  // is 4.6 steps along, cut to 4, so the value is 5; releasing it snaps back to 87 + 22 = 109.
  // Moving changes the value, releasing only the position.
  for (const Case& c : {Case{138, 10, true, false, 138}, Case{92, 1, false, true, 87}, Case{113, 5, true, true, 109}}) {
    carpet.thumb->Left = c.left;
    carpet.thumb->OnMove();
    EXPECT_EQ(carpet.value, c.value) << c.left;
    EXPECT_EQ(carpet.prev->Enabled, c.prev) << c.left;
    EXPECT_EQ(carpet.next->Enabled, c.next) << c.left;
    carpet.thumb->OnRelease();
    EXPECT_EQ(carpet.thumb->Left, c.snapped) << c.left;
  }
  TRov_FaceOffForm2::Row& style = chooser->Style;
  style.thumb->Left = 299;
  style.thumb->OnMove();
  EXPECT_EQ(style.value, 16);
}

TEST_F(CarpetChooserTest, TheNextArrowDisablesItselfOnlyWhenPressedAtTheEnd) {
  TRov_FaceOffForm2::Row& style = chooser->Style;
  chooser->ShowChooser(1, 15);
  style.next->OnClick();
  EXPECT_EQ(style.value, 16);
  // Unlike a drag to the end, arriving at 16 by arrow leaves the arrow enabled; the next press
  // finds no further value and disables it.
  EXPECT_TRUE(style.next->Enabled);
  EXPECT_EQ(style.thumb->Left, 299);
  style.next->OnClick();
  EXPECT_EQ(style.value, 16);
  EXPECT_FALSE(style.next->Enabled);
  style.prev->OnClick();
  EXPECT_EQ(style.value, 15);
  EXPECT_TRUE(style.next->Enabled);
  chooser->ShowChooser(1, 1);
  EXPECT_FALSE(style.prev->Enabled) << "every setup starts from style 1";
}

TEST_F(CarpetChooserTest, OkSendsCarpetAndStyleAndCancelSendsNothing) {
  chooser->ShowChooser(3, 12);
  chooser->CancelButton->OnClick();
  EXPECT_TRUE(test::TakeSent(comm).empty());
  EXPECT_EQ(MenuHandler()->ModalWindow, nullptr);
  chooser->ShowChooser(3, 12);
  chooser->OkButton->OnClick();
  // Message 160 and sub-code 45 are followed by the carpet, 3, and the style, 12 (0C).
  EXPECT_EQ(test::TakeSent(comm), std::vector<Bytes>{test::FromHex("A02D030C")});
  MenuHandler()->ProcessQueues();
  EXPECT_FALSE(chooser->Visible);
}

TEST_F(CarpetChooserTest, TheFigureTurnsEverySevenStepsOfMoreThan100Ms) {
  // Styles 1 to 8 add 10 and styles 9 to 16 add 129, so the codes jump from 18 to 138.
  for (auto [style, code] : {std::pair{1, 11}, {8, 18}, {9, 138}, {16, 145}})
    EXPECT_EQ(TRov_FaceOffForm2::FigureOfStyle(static_cast<std::uint8_t>(style)), code);
  FrameClock = 1000;
  chooser->StepTick = FrameClock;
  std::vector<int> facings;
  // Each round makes one step, at 101 ms. Twenty-one rounds are three sets of seven, and the
  // facing drops by one whenever Step returns to 0.
  for (int k = 0; k < 21; ++k) {
    FrameClock += 100;
    chooser->Paint();  // exactly 100 ms: no step
    FrameClock += 1;
    chooser->Paint();
    if (chooser->Step == 0) facings.push_back(chooser->Facing);
  }
  EXPECT_EQ(facings, (std::vector<int>{4, 3, 2}));
}

}  // namespace
}  // namespace xv
