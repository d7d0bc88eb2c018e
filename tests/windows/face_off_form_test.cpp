// The own character's look chooser: the normal and special ranges, the skipped figures, the
// third transformation's wider figures and their sent codes, the sliders' ends, and OK and
// Cancel with the sources.
#include "windows/ny_face_off_form.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/msg_sender.h"
#include "client/qe_comm.h"
#include "platform/cursor.h"
#include "screens/shared_dialogs.h"
#include "support/client/recording_stage_services.h"
#include "support/client/sent_records.h"
#include "support/ui/toolkit_scope.h"
#include "ui/create_ui_system.h"
#include "ui/qe_menu_handler.h"
#include "windows/server_list.h"
#include "world/characters/role/qe_role.h"

namespace xv {
namespace {

// Opens the look chooser for a given own face, works its arrows, sliders and buttons, and checks
// the face and figure it then holds. Open sets up the role first, since the form's ranges depend
// on it, and then opens a fresh form. OK is checked through the request collected from comm,
// Cancel through the role's state and the lack of a request. After OK or Cancel the menu handler's
// queues have to be processed before a test can expect the form to be gone.
class FaceOffFormTest : public ::testing::Test {
 protected:
  FaceOffFormTest() {
    RegisterSharedDialogs();
    CreateUiSystem(std::make_unique<platform::NullCursorDevice>());
    ServerListHooks().sender = [this] { return &sender; };
    CreateRole();
  }
  // The queues are run while the role still exists, so work left over from closing the form is
  // done before the next test.
  ~FaceOffFormTest() override {
    DestroyFaceOffForm();
    MenuHandler()->ProcessQueues();
    DestroyRole();
    ServerListHooks() = {};
  }
  // The old form is destroyed first, so each call starts on a new one; a reference or pointer from
  // an earlier call is dead after this.
  Tny_FaceOffForm& Open(std::uint8_t ownFace, bool third, int face, int figure, int source) {
    DestroyFaceOffForm();
    Role()->Appearance = ownFace;
    Role()->ArtRules.ThirdTransformation = third ? 1 : 0;
    Tny_FaceOffForm& form = FaceOffFormMadeOnce();
    form.Open(face, figure, source);
    return form;
  }
  std::vector<Bytes> Sent() { return test::TakeSent(comm); }

  test::RecordingStageServices services;
  test::ToolkitScope scope;
  Tqe_Commute comm;
  Tqe_MsgSender sender{comm};
};

TEST_F(FaceOffFormTest, TheArrowsWalkTheRangesAndSkipFiguresFiveAnd131) {
  struct Case {
    const char* what;
    std::uint8_t ownFace;
    bool third;
    int start;
    bool figure;
    std::vector<int> steps;  // the values the next arrow reaches, to the range's end
  } const cases[] = {
      {"male faces", 1, false, 1, false, {2, 3, 4}},
      {"male figures", 1, false, 1, true, {2, 3, 4, 6, 7, 8}},
      {"female figures", 130, false, 128, true, {129, 130, 132, 133, 134}},
      {"third transformation", 1, true, 8, true, {9, 10, 11, 12, 13, 14}},
      {"special faces", 12, false, 11, false, {12, 13, 14}},
      {"special female figures", 140, false, 143, true, {144, 145}},
  };
  for (const Case& c : cases) {
    Tny_FaceOffForm& form = Open(c.ownFace, c.third, c.figure ? c.ownFace : c.start, c.figure ? c.start : 1, 0);
    Tqe_Button& next = c.figure ? *form.FigureNext : *form.FaceNext;
    Tqe_Button& prev = c.figure ? *form.FigurePrev : *form.FacePrev;
    EXPECT_EQ(prev.Enabled, c.start != 1 && c.start != 11 && c.start != 128 && c.start != 138) << c.what;
    std::vector<int> reached;
    // The bound of 20 ends the walk if the arrow never goes dim, and the overlong list then fails
    // the comparison.
    while (next.Enabled && reached.size() < 20) {
      next.OnClick();
      reached.push_back(c.figure ? form.Figure : form.Face);
    }
    EXPECT_EQ(reached, c.steps) << c.what;
    EXPECT_TRUE(prev.Enabled) << c.what;
    prev.OnClick();
    if (c.figure && c.steps.size() > 2) {
      EXPECT_EQ(form.Figure, c.steps[c.steps.size() - 2]) << c.what;
    }
  }
}

TEST_F(FaceOffFormTest, TheSlidersEndsAreTheRangesEnds) {
  // The shown face 130 sets the range here, not the own face 1: the slider's ends are 128 and 132.
  Tny_FaceOffForm& form = Open(1, false, 130, 4, 0);
  form.FaceThumb->Left = Tny_FaceOffForm::kFaceThumbMax;
  form.FaceFromSlider();
  EXPECT_EQ(form.Face, 132);
  EXPECT_FALSE(form.FaceNext->Enabled);
  form.FaceThumb->Left = Tny_FaceOffForm::kFaceThumbMin;
  form.FaceFromSlider();
  EXPECT_EQ(form.Face, 128) << "the sex stays";
  EXPECT_FALSE(form.FacePrev->Enabled);
  // (x - 248) * 7 div 51 = 4 lands on 5, which is no figure.
  form.FigureThumb->Left = Tny_FaceOffForm::kFigureThumbMin + 30;
  form.FigureFromSlider();
  EXPECT_EQ(form.Figure, 4);
  // Figure 6 is five steps above 1: 51 * 5 / 7 truncates to 36, so the thumb has to stand at 248 +
  // 36 = 284.
  form.Figure = 6;
  form.PlaceFigureSlider();
  EXPECT_EQ(form.FigureThumb->Left, 248 + 51 * 5 / 7);
}

TEST_F(FaceOffFormTest, OkSendsTheLookAndTheThirdTransformationsCancelTakesItBack) {
  Tny_FaceOffForm* form = &Open(1, true, 3, 22, 3);
  EXPECT_EQ(form->Figure, 1) << "figures 20..25 open as their base";
  form->Figure = 12;
  form->OkButton->OnClick();
  const std::vector<Bytes> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].substr(0, 3), Bytes("\x91\x17\x03", 3)) << "figure 12 sent as 23, face 3";
  EXPECT_EQ(sent[0].size(), 8u);
  EXPECT_EQ(sent[0].back(), '\x01') << "source 3 sent as 1";
  MenuHandler()->ProcessQueues();
  EXPECT_EQ(FaceOffForm(), nullptr) << "freed on closing";

  // The form from the OK half is already freed, so the pointer is taken anew. Open also sets the
  // flag back to 1, which lets the check below show that Cancel cleared it.
  form = &Open(1, true, 3, 1, 3);
  form->CancelButton->OnClick();
  EXPECT_EQ(Role()->ArtRules.ThirdTransformation, 0);
  EXPECT_TRUE(Sent().empty());
  MenuHandler()->ProcessQueues();
  EXPECT_EQ(FaceOffForm(), nullptr);
}

}  // namespace
}  // namespace xv
