// The Orb hint and choice windows: the hint's placement around the mouse, the choice window's
// layout of long entries and its choosing.
#include "features/minigames/orb_forms.h"

#include <gtest/gtest.h>

#include <memory>
#include <tuple>
#include <vector>

#include "platform/cursor.h"
#include "support/ui/toolkit_scope.h"
#include "ui/create_ui_system.h"
#include "ui/qe_menu_handler.h"

namespace xv::test {
namespace {

class OrbFormsTest : public ::testing::Test {
 protected:
  OrbFormsTest() {
    RegisterOrbSelectForm();
    CreateUiSystem(std::make_unique<platform::NullCursorDevice>());
  }
  ~OrbFormsTest() override { FreeOrbShowHint(); }

  ToolkitScope scope;
};

TEST_F(OrbFormsTest, TheHintIsCentredOnTheMouseInsideTheScreen) {
  for (const auto& [mx, my, left, top] : {std::tuple{10, 10, 0, 0}, std::tuple{790, 590, 484, 312}, std::tuple{400, 300, 242, 156}}) {
    MenuHandler()->MouseX = mx;
    MenuHandler()->MouseY = my;
    TOrb_ShowHint::ShowLines({"a", Bytes(200, 'b')}, 1);
    TOrb_ShowHint& hint = *OrbShowHint();
    EXPECT_EQ(hint.Left, left);
    EXPECT_EQ(hint.Top, top);
    EXPECT_EQ(hint.Shown, 1);
    EXPECT_EQ(hint.LastLine, 1);
    EXPECT_EQ(hint.Lines[1].size(), 128u);
  }
  // More than ten lines: the window keeps ten.
  TOrb_ShowHint::ShowLines(std::vector<Bytes>(12, "x"), 11);
  EXPECT_EQ(OrbShowHint()->LastLine, 9);
  OrbShowHint()->CloseHint();
  EXPECT_EQ(OrbShowHint()->Shown, 0);
}

TEST_F(OrbFormsTest, LongEntriesTakeTwoLinesAndAClickChoosesTheEntryUnderTheMouse) {
  TOrb_SelectForm* choice = OrbSelectForm();
  ASSERT_NE(choice, nullptr);
  int answered = -1;
  choice->Open({"Title", "one", Bytes(25, 'x'), "three"}, 3, [&](std::int32_t, std::int32_t selected) { answered = selected; });
  ASSERT_EQ(choice->Items.size(), 4u);
  EXPECT_EQ(choice->Items[1].Y, 60);
  EXPECT_EQ(choice->Items[2].Y, 80);
  EXPECT_EQ(choice->Items[2].Height, 40);
  EXPECT_EQ(choice->Items[2].X, 12);
  EXPECT_EQ(choice->Items[3].Y, 120);
  EXPECT_EQ(choice->Items[0].Colour, 31);
  EXPECT_EQ(choice->Items[3].Colour, 2113);
  // A click before the mouse passed over an entry does nothing.
  choice->MouseLeftDown({}, 0, 0);
  EXPECT_EQ(answered, -1);
  EXPECT_EQ(choice->Shown, 1);
  choice->Selected = 3;
  choice->MouseLeftDown({}, 0, 0);
  EXPECT_EQ(answered, 3);
  EXPECT_EQ(choice->Shown, 0);
}

}  // namespace
}  // namespace xv::test
