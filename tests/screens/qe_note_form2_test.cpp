// The second message log: its row cuts, capacity, scrolling that follows the end only while the
// end is in view, the notice queue's speed, and the drag of its top edge.
#include "screens/qe_note_form2.h"

#include <gtest/gtest.h>

#include "client/stage_services.h"
#include "core/gbk_text.h"
#include "screen_fixtures.h"
#include "screens/qe_control_form.h"
#include "ui/game_clock.h"
#include "ui/qe_menu_handler.h"

namespace xv {
namespace {

using namespace xv::literals;

class NoteForm2Test : public ::testing::Test {
 protected:
  NoteForm2Test() { log = &CreateNoteForm2(); }
  ~NoteForm2Test() override {
    DestroyNoteForm2();
    ControlFormServices().secondLogTop = {};
  }

  test::ScreensScope scope{{{"scr004", 10, 296}, {"yu005", 252, 108}}};
  Tqe_NoteForm2* log = nullptr;
};

TEST_F(NoteForm2Test, LinesAreCutWithoutSplittingACharacter) {
  EXPECT_EQ(log->Columns(), 27);
  EXPECT_EQ(log->VisibleRows, 4);
  EXPECT_TRUE(log->Visible);
  const Bytes a23(23, 'a');
  const Bytes twoByte = GbkString<"中">();
  struct Case {
    Bytes text;
    std::vector<Bytes> rows;
  };
  const Case cases[] = {
      {a23, {a23}},
      {a23 + "b", {a23, "    b"}},
      // A double-byte character on bytes 23 and 24 moves whole: the first row holds 22 bytes.
      {Bytes(22, 'a') + twoByte + "z", {Bytes(22, 'a'), "    " + twoByte + "z"}},
      {Bytes(), {}},
  };
  for (const Case& c : cases) {
    log->ClearLog();
    log->AddLine(c.text, 22);
    EXPECT_EQ(std::vector<Bytes>(log->Rows.begin(), log->Rows.end()), c.rows) << c.text;
  }
  EXPECT_EQ(Tqe_NoteForm2::CutPoint(Bytes(30, 'x'), 23), 23u);
}

TEST_F(NoteForm2Test, CapacityAndScrolling) {
  for (int i = 0; i < 100; ++i) log->AddLine(std::to_string(i), static_cast<std::uint8_t>(21 + i % 8));
  EXPECT_EQ(log->FirstVisible, 96);
  log->AddLine("100", 28);  // the 101st row drops the first
  ASSERT_EQ(log->Rows.size(), 100u);
  EXPECT_EQ(log->Rows.front(), "1");
  EXPECT_EQ(log->Kinds.back(), 28);
  EXPECT_EQ(log->FirstVisible, 96);
  EXPECT_EQ(log->Thumb->Top, log->Height - 46);
  // Scrolled up, a new line keeps the view.
  log->ScrollUp();
  log->ScrollUp();
  log->AddLine("more", 23);
  EXPECT_EQ(log->FirstVisible, 94);
  log->ClearButton->OnClick();
  EXPECT_TRUE(log->Rows.empty());
  EXPECT_EQ(log->Thumb->Top, 36);
  ASSERT_EQ(log->Notice.Queue.size(), 1u);
  EXPECT_EQ(log->Notice.Queue.front().text, Bytes("荧幕对话清除"_gbk));
}

TEST_F(NoteForm2Test, CrowdedNoticesAdvanceEveryPaint) {
  for (int i = 0; i < 22; ++i) log->AddNoteLine("n", 0);
  FrameClock = 10'000;
  log->Notice.LastStep = FrameClock;
  // Run the head notice out: 22 entries left fall to 21 and the step delay becomes 0.
  for (int i = 0; i < 200 && log->Notice.Queue.size() == 22; ++i) {
    FrameClock += 200;
    log->Paint();
  }
  ASSERT_EQ(log->Notice.Queue.size(), 21u);
  EXPECT_EQ(log->Notice.Speed, 0);
  const std::int32_t before = log->Notice.Position;
  FrameClock += 1;
  log->Paint();
  EXPECT_EQ(log->Notice.Position, before + 1);
}

TEST_F(NoteForm2Test, DraggingTheTopEdge) {
  ConnectNoteForm2Services();
  log->MouseLeftDown({}, 600, 495);
  ASSERT_TRUE(log->Dragging);
  for (const std::int32_t y : {401, 493}) {
    log->MouseDrag({}, 600, y);
    EXPECT_EQ(log->Top, 492) << y;
  }
  log->MouseDrag({}, 600, 402);
  EXPECT_EQ(log->Top, 402);
  EXPECT_EQ(log->Height, 198);
  EXPECT_EQ(log->VisibleRows, 9);
  EXPECT_EQ(log->ScrollDownButton->Top, 166);
  EXPECT_EQ(log->Thumb->MaxPos, 152);
  EXPECT_EQ(ControlFormServices().secondLogTop(), 402);
  log->MouseLeftUp({}, 600, 402);
  EXPECT_FALSE(log->Dragging);
}

// Each row is drawn 16 pixels below the last from (Left + 20, Top + 32) in its kind's look; the
// notice line above them takes its colour's back colour, and the "c" marks the clear button.
TEST_F(NoteForm2Test, RowsTakeTheLookOfTheirKind) {
  const auto count = [this](std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1, std::uint16_t colour) {
    int n = 0;
    for (std::int32_t y = y0; y < y1; ++y)
      for (std::int32_t x = x0; x < x1; ++x) n += scope.canvas().Pixel(x, y) == colour;
    return n;
  };
  const std::uint8_t kinds[] = {21, 24, 27, 28};
  for (const std::uint8_t kind : kinds) log->AddLine("MMMM", kind);
  log->AddNoteLine("MMMM", 1);
  // Its lead blanks scrolled out, the notice's text stands at the line's left end.
  log->Notice.Position = log->Notice.Queue.front().leadBlanks;
  FrameClock = log->Notice.LastStep;  // no step during the paint
  for (int y = 0; y < 600; ++y)
    for (int x = 0; x < 800; ++x) scope.canvas().Pixel(x, y) = 0;
  MenuHandler()->PaintWindows();
  const std::int32_t left = log->Left + 20, top = log->Top + 32;
  const std::uint16_t fonts[] = {0x07E0, 0xF800, 0xFC00, 0x87FF};
  for (std::size_t i = 0; i < std::size(kinds); ++i) {
    SCOPED_TRACE(int(kinds[i]));
    const std::int32_t y = top + 16 * static_cast<std::int32_t>(i);
    EXPECT_GT(count(left, y, left + 40, y + 16, fonts[i]), 0);
    for (std::size_t j = 0; j < std::size(fonts); ++j) {
      if (j != i) {
        EXPECT_EQ(count(left, y, left + 40, y + 16, fonts[j]), 0) << fonts[j];
      }
    }
  }
  // Kind 21 alone has a back colour: blue.
  EXPECT_GT(count(left, top, left + 40, top + 16, 0x001F), 0);
  EXPECT_EQ(count(left, top + 16, left + 40, top + 64, 0x001F), 0);
  // The notice of colour 1 (yellow on red) stands at (Left + 20, Top + 10).
  EXPECT_GT(count(left, log->Top + 10, 772, log->Top + 25, 0xF800), 0);
  EXPECT_GT(count(left, log->Top + 10, 772, log->Top + 25, 0xFFE0), 0);
  EXPECT_GT(count(779, log->Top + 11, 795, log->Top + 27, 0x528A), 0);
}

TEST_F(NoteForm2Test, HiddenOnBattlegroundsAndFillsTheStageService) {
  ConnectNoteForm2Services();
  Services().addSecondLogLine("sys", 24);
  ASSERT_EQ(log->Rows.size(), 1u);
  EXPECT_EQ(log->Kinds.front(), 24);
  SetNoteForm2OnBattleground(true);
  EXPECT_FALSE(log->Visible);
  SetNoteForm2OnBattleground(false);
  EXPECT_TRUE(log->Visible);
  Services().addSecondLogLine = {};
}

}  // namespace
}  // namespace xv
