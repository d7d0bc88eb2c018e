// The confession-letter pop-up the service list owns: its re-skinned scroll parts, hidden until
// shown, and the hit it claims over its own rectangle.
#include <gtest/gtest.h>

#include "support/ui/shown_window_test.h"
#include "ui/ods_form.h"
#include "ui/qe_button.h"
#include "ui/qe_menu_handler.h"
#include "ui/qe_scroll_button.h"
#include "ui/valent_note_pop.h"

namespace xv {
namespace {

// Tests the pop-up through the form that owns it. The form is a member of the derived fixture, so
// it is built after the base fixture's constructor has run and is destroyed before the base's
// destructor.
class ValentNotePopTest : public test::ShownWindowTest {
 protected:
  TOds_Form form;
};

TEST_F(ValentNotePopTest, TheListOwnsItHiddenWithItsScrollPartsReskinned) {
  TValentNotePop& pop = *form.NotePop;
  EXPECT_FALSE(pop.Visible);
  EXPECT_GE(handler->Windows.IndexOf(&pop), 0);
  EXPECT_EQ(pop.Width, 254);
  EXPECT_EQ(pop.Height, 300);
  EXPECT_EQ(pop.RowsPerPage, 13);
  EXPECT_EQ(pop.Id, -1);
  struct Part {
    const Tqe_GrBasic* part;
    int left, top, width, height;
  };
  // The 13 wide thumb sits one pixel in from the 15 wide buttons, at 239 against 238, so it is
  // centred on them. The down button ends at 283 + 15 = 298, which leaves 2 pixels below it, as
  // above the up button.
  for (const Part& p : {Part{pop.UpButton, 238, 2, 15, 15}, Part{pop.DownButton, 238, 283, 15, 15},
                        Part{pop.Thumb, 239, 20, 13, 13}}) {
    EXPECT_EQ(p.part->Left, p.left);
    EXPECT_EQ(p.part->Top, p.top);
    EXPECT_EQ(p.part->Width, p.width);
    EXPECT_EQ(p.part->Height, p.height);
  }
}

TEST_F(ValentNotePopTest, ShownItDrawsItsLinesAndTakesTheMouse) {
  TValentNotePop& pop = *form.NotePop;
  // Twenty lines are more than a page holds, so the visible rows stop at 13.
  for (int i = 0; i < 20; ++i) pop.Lines.push_back("line " + std::to_string(i));
  pop.SetItemCount(static_cast<std::int32_t>(pop.Lines.size()));
  EXPECT_EQ(pop.VisibleRows, 13);
  pop.PopupAt(460, 150);
  handler->ProcessQueues();
  EXPECT_TRUE(pop.Visible);
  // With the corner at (460, 150) this point is 10 right and 250 down: inside the 254 x 300 box
  // and well left of the scroll parts at 238, so the hit is the pop-up itself.
  handler->SetMousePos(470, 400);
  Frame();
  EXPECT_EQ(handler->Hit, &pop);
  // The mouse stays where it was, so only the hiding can change the hit.
  pop.SetVisible(false);
  Frame();
  EXPECT_NE(handler->Hit, &pop);
}

}  // namespace
}  // namespace xv
