// The announcement ticker: the lead-in an announcement gets from what is left to scroll, the
// steps by the clock (a double-byte character waits twice as long and moves two bytes), the
// pieces of the line, the repeat of the last announcement and the line's place by the layout.
#include "features/economy/mir_important_mes.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>

#include "core/gbk_text.h"
#include "platform/cursor.h"
#include "screens/qe_note_form2.h"
#include "support/ui/toolkit_scope.h"
#include "ui/create_ui_system.h"
#include "ui/game_clock.h"
#include "ui/qe_menu_handler.h"

namespace xv::test {
namespace {

using namespace xv::literals;

Bytes Cat(std::initializer_list<std::string_view> parts) {
  Bytes out;
  for (const std::string_view part : parts) out += part;
  return out;
}

class ImportantMesTest : public ::testing::Test {
 protected:
  void SetUp() override { FrameClock = 10000; }
  // Frames of `ms` each until `ms` * `frames` have passed.
  void Run(Tmir_ImportantMes& ticker, std::uint32_t ms, int frames) {
    for (int i = 0; i < frames; ++i) {
      FrameClock += ms;
      ticker.Step();
    }
  }
  ToolkitScope toolkit;
};

TEST_F(ImportantMesTest, AnAnnouncementsLeadInFillsWhatIsLeftOfTheLine) {
  struct Case {
    std::int32_t position;  // into a first message of lead-in 29 and 21 bytes (50 to scroll)
    std::int32_t leadIn;
  };
  for (const Case c : {Case{40, 19}, Case{10, 6}, Case{45, 24}, Case{21, 6}}) {
    SCOPED_TRACE(c.position);
    Tmir_ImportantMes ticker;
    ticker.AddMessage(std::string(21, 'a'), 0);
    ASSERT_EQ(ticker.Line.Queue.front().leadBlanks, 29);
    ticker.Line.Position = c.position;
    ticker.AddMessage("b", 1);
    EXPECT_EQ(ticker.Line.Queue.back().leadBlanks, c.leadIn);
    EXPECT_EQ(ticker.Line.Queue.back().colour, 1);
  }
}

TEST_F(ImportantMesTest, StepsByTheClockAndADoubleByteCharacterWaitsTwiceAsLong) {
  Tmir_ImportantMes ticker;
  ticker.Announce(Cat({"a"_gbk, "中"_gbk}));
  ticker.Line.Position = 29;
  Run(ticker, 250, 1);
  EXPECT_EQ(ticker.Line.Position, 29) << "exactly 250 ms is not yet a step";
  Run(ticker, 1, 1);
  EXPECT_EQ(ticker.Line.Position, 30);
  Run(ticker, 251, 1);
  EXPECT_EQ(ticker.Line.Position, 30) << "the double-byte character waits 500 ms";
  Run(ticker, 250, 1);
  // Past its end the announcement leaves; the empty queue takes it again, entering from the right.
  EXPECT_EQ(ticker.Line.Position, 0);
  EXPECT_TRUE(ticker.Line.Queue.empty());
  EXPECT_FALSE(ticker.Step());
  ASSERT_EQ(ticker.Line.Queue.size(), 1u);
  EXPECT_EQ(ticker.Line.Queue.front().text, Cat({"a"_gbk, "中"_gbk}));
  EXPECT_EQ(ticker.Line.Queue.front().leadBlanks, 29);
}

TEST_F(ImportantMesTest, WithoutAnAnnouncementTheBlankLeadInScrollsAndRepeats) {
  Tmir_ImportantMes ticker;
  EXPECT_FALSE(ticker.Step());
  ASSERT_EQ(ticker.Line.Queue.size(), 1u);
  Run(ticker, 251, 28);
  EXPECT_EQ(ticker.Line.Position, 28);
  for (const auto& piece : ticker.Line.Pieces()) EXPECT_EQ(piece.text, "");
  Run(ticker, 251, 1);
  EXPECT_TRUE(ticker.Line.Queue.empty());
  EXPECT_FALSE(ticker.Step());
  EXPECT_EQ(ticker.Line.Queue.size(), 1u);
}

TEST_F(ImportantMesTest, TheLinesPiecesEnterFromTheRightAndSplitNoCharacter) {
  using Pieces = std::vector<std::pair<std::int32_t, Bytes>>;
  struct Case {
    const char* name;
    std::int32_t position;
    Pieces pieces;
  };
  const Bytes first = Cat({"ab"_gbk, "中文"_gbk, "cd"_gbk});  // 8 bytes
  const Case cases[] = {
      {"entering", 0, {}},
      {"three bytes in", 3, {{26 * 8, Bytes("ab")}}},
      {"whole, the next behind it", 21, {{8 * 8, first}, {8 * 8 + 64 + 6 * 8, Bytes("xyz")}}},
      {"scrolled into the text", 31, {{0, Cat({"中文"_gbk, "cd"_gbk})}, {48 + 6 * 8, Bytes("xyz")}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Tmir_ImportantMes ticker;
    ticker.AddMessage(first, 0);
    ticker.AddMessage("xyz", 0);  // the first still fills the line: lead-in 6
    ticker.Line.Position = c.position;
    Pieces got;
    for (const auto& piece : ticker.Line.Pieces())
      if (!piece.text.empty()) got.emplace_back(piece.x, piece.text);
    EXPECT_EQ(got, c.pieces);
  }
  EXPECT_EQ(Tmir_ImportantMes::CutText(Cat({"a"_gbk, "中"_gbk}), 2), "a"_gbk);
  EXPECT_EQ(Tmir_ImportantMes::CutText("abc", -1), "");
  EXPECT_EQ(Tmir_ImportantMes::CutText("abc", 9), "abc");
}

TEST_F(ImportantMesTest, TheAnnouncementIsDrawnAboveTheSecondLogUnlessTheWorldMapIsOpen) {
  CreateUiSystem(std::make_unique<platform::NullCursorDevice>());
  Tmir_ImportantMes& ticker = CreateImportantMes();
  CreateNoteForm2();
  HandleImportantMessage("abc"_gbk);
  ticker.Line.Position = 29;
  ASSERT_EQ(ticker.LineY(), 492 - 22);
  // The three characters' cells on the line, in the announcement's back colour.
  auto backPixels = [this] {
    int n = 0;
    for (std::int32_t y = 470; y < 470 + 15; ++y)
      for (std::int32_t x = Tmir_ImportantMes::kLeft + 10; x < Tmir_ImportantMes::kLeft + 10 + 24; ++x)
        n += toolkit.canvas().Pixel(x, y) == Tmir_ImportantMes::kBackColour;
    return n;
  };
  ASSERT_EQ(backPixels(), 0);
  ticker.Paint();
  EXPECT_GT(backPixels(), 0);
  EXPECT_EQ(ticker.DefaultText, "abc"_gbk);
  MenuHandler()->MapOpenedByKey = true;
  EXPECT_EQ(ticker.LineY(), std::nullopt);
  MenuHandler()->MapOpenedByKey = false;
  DestroyNoteForm2();
  FreeImportantMes();
  EXPECT_EQ(ImportantMes(), nullptr);
}

}  // namespace
}  // namespace xv::test
