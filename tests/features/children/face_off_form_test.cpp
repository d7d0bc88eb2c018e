// The child's appearance chooser: the arrows at the ends of each range, the skipped figures,
// the thumbs' values and places, and the request OK sends.
#include "features/children/rov_face_off_form.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "client/msg_sender.h"
#include "client/qe_comm.h"
#include "platform/cursor.h"
#include "screens/shared_dialogs.h"
#include "support/client/sent_records.h"
#include "support/ui/toolkit_scope.h"
#include "ui/create_ui_system.h"
#include "ui/qe_menu_handler.h"
#include "windows/server_list.h"

namespace xv {
namespace {

// Each test opens the chooser through Show and reads what it sends from comm. The destructor body
// runs before the members are destroyed, so the queues and the chooser are finished with while
// sender and comm still exist.
class FaceOffFormTest : public ::testing::Test {
 protected:
  FaceOffFormTest() {
    RegisterSharedDialogs();
    CreateUiSystem(std::make_unique<platform::NullCursorDevice>());
    // The lambda captures this fixture, so the destructor has to reset the hooks before the
    // fixture goes away.
    ServerListHooks().sender = [this] { return &sender; };
  }
  ~FaceOffFormTest() override {
    MenuHandler()->ProcessQueues();
    DestroyChildFaceChooser();
    ServerListHooks() = {};
  }
  TRov_FaceOffForm& Show(std::uint8_t face, std::uint8_t figure) {
    ShowChildFaceChooser(face, figure);
    return *ChildFaceChooser();
  }

  test::ToolkitScope scope;
  // sender is built on comm, so comm must stay declared ahead of it.
  Tqe_Commute comm;
  Tqe_MsgSender sender{comm};
};

TEST_F(FaceOffFormTest, TheArrowsStopAtTheEndsOfEachRange) {
  struct Case {
    std::uint8_t face, figure;
    bool faceLeft, faceRight, figureLeft, figureRight;
  };
  // Faces 1 and 128 are lower ends and 132 an upper one; figure 128 is a lower end, 8 and 134 are
  // upper ones. Figure 3 lies inside its range, so both of its arrows stay enabled.
  const Case cases[] = {
      {1, 3, false, true, true, true},
      {132, 8, true, false, true, false},
      {3, 128, true, true, false, true},
      {128, 134, false, true, true, false},
  };
  for (const Case& c : cases) {
    TRov_FaceOffForm& form = Show(c.face, c.figure);
    EXPECT_EQ(form.FaceLeft->Enabled, c.faceLeft) << int{c.face};
    EXPECT_EQ(form.FaceRight->Enabled, c.faceRight) << int{c.face};
    EXPECT_EQ(form.FigureLeft->Enabled, c.figureLeft) << int{c.figure};
    EXPECT_EQ(form.FigureRight->Enabled, c.figureRight) << int{c.figure};
  }
  EXPECT_EQ(MenuHandler()->ModalWindow, ChildFaceChooser());
}

// A face outside both ranges (the server's 0 for a child without one) draws no face picture
// instead of ending the frame.
TEST_F(FaceOffFormTest, AFaceOutsideBothRangesPaintsWithoutItsPicture) {
  // These values lie directly outside the face ranges 1 to 4 and 128 to 132.
  for (const std::uint8_t face : {0, 5, 127, 133}) {
    TRov_FaceOffForm& form = Show(face, 1);
    EXPECT_NO_THROW(form.Paint()) << int{face};
  }
}

TEST_F(FaceOffFormTest, StepsAndDragsPassOverTheSkippedFigures) {
  TRov_FaceOffForm& form = Show(1, 4);
  // The step from 4 lands on 6 because 5 is skipped; in the upper range 131 is passed over in the
  // same way, in both directions.
  form.FigureRight->MouseLeftDown({}, 0, 0);
  EXPECT_EQ(form.Figure, 6);
  form.PrevFigure();
  EXPECT_EQ(form.Figure, 4);
  form.ShowChooser(1, 132, 2);
  form.PrevFigure();
  EXPECT_EQ(form.Figure, 130);
  form.NextFigure();
  EXPECT_EQ(form.Figure, 132);

  form.ShowChooser(1, 1, 2);
  form.FigureThumb->Left = 278;  // (278 - 248) * 7 / 51 + 1 = 5
  form.FigureFromSlider();
  // The thumb's place works out to 5, a skipped figure, so the choice settles on 4.
  EXPECT_EQ(form.Figure, 4);
  form.PlaceFigureSlider();
  // Placing the slider moves the thumb from the dragged 278 to figure 4's own place: 51 * 3 / 7 is
  // 21 in whole numbers, giving 269.
  EXPECT_EQ(form.FigureThumb->Left, 248 + 51 * 3 / 7);
  form.FaceThumb->Left = TRov_FaceOffForm::kFaceThumbMax;
  form.FaceFromSlider();
  EXPECT_EQ(form.Face, 4);
  EXPECT_FALSE(form.FaceRight->Enabled);
  form.NextFace();  // at the end of its range: no step
  EXPECT_EQ(form.Face, 4);
}

TEST_F(FaceOffFormTest, OkSendsTheFigureBeforeTheFaceWithTheChildsPurpose) {
  TRov_FaceOffForm& form = Show(3, 7);
  form.OkButton->MouseLeftDown({}, 0, 0);
  const std::vector<Bytes> sent = test::TakeSent(comm);
  ASSERT_EQ(sent.size(), 1u);
  ASSERT_EQ(sent[0].size(), 8u);
  // After the leading 0x91 come figure 7 and face 3; the last byte is checked separately, and the
  // four between are left unchecked.
  EXPECT_EQ(sent[0].substr(0, 3), Bytes("\x91\x07\x03", 3));
  EXPECT_EQ(sent[0].back(), '\x02');
  EXPECT_NE(MenuHandler()->ModalWindow, ChildFaceChooser());
  form.CancelButton->MouseLeftDown({}, 0, 0);
  EXPECT_TRUE(test::TakeSent(comm).empty());
}

}  // namespace
}  // namespace xv
