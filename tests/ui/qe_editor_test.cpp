// The text input's editing: double-byte characters kept whole, item links moved and deleted as
// one unit, caret columns and scrolling, the length limit and digits-only bounds.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "core/gbk_text.h"
#include "core/item_table.h"
#include "platform/virtual_keys.h"
#include "ui/qe_editor.h"

namespace xv {
namespace {

using namespace xv::literals;
namespace vk = platform;

constexpr std::uint16_t kSword = 501;

// (A local variable initialised straight from the literal trips this compiler.)
Bytes Zhong() { return Bytes("中"_gbk); }
constexpr std::uint16_t kBow = 502;

// 【剑】 is 6 bytes, 【长弓】 8 bytes.
class Editor : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetItemTables();
    ItemTable[1].name.Assign("剑"_gbk);
    ItemTable[1].id = kSword;
    ItemTable[2].name.Assign("长弓"_gbk);
    ItemTable[2].id = kBow;
    ItemCount = 2;
    ItemIndexMap[kSword] = 1;
    ItemIndexMap[kBow] = 2;
    if (const char* locale = std::getenv("LC_ALL")) savedLocale_ = locale;
    SetSystemLocale("zh_CN.GBK");
    e.SetGeometry(0, 0, 200, 20, 0);
  }
  void TearDown() override {
    ResetItemTables();
    if (savedLocale_) {
      setenv("LC_ALL", savedLocale_->c_str(), 1);
    } else {
      unsetenv("LC_ALL");
    }
  }
  // Typed pairs arrive in BIG5 on a traditional Chinese system, in GBK everywhere else.
  void SetSystemLocale(const char* name) { setenv("LC_ALL", name, 1); }

  static Bytes Marker(std::uint16_t id, std::uint16_t extra = 0x0102, std::uint8_t last = 7) {
    Bytes m(1, '\0');
    m += static_cast<char>(id & 0xFF);
    m += static_cast<char>(id >> 8);
    m += static_cast<char>(extra & 0xFF);
    m += static_cast<char>(extra >> 8);
    m += static_cast<char>(last);
    return m;
  }
  void Type(std::string_view bytes) {
    for (char c : bytes) e.CharInput(c);
  }
  void Key(std::uint16_t key, int times = 1) {
    for (int i = 0; i < times; ++i) {
      std::uint16_t k = key;
      e.KeyDown(k, 0);
    }
  }

  EditorText e;

 private:
  std::optional<std::string> savedLocale_;
};

TEST_F(Editor, LayoutOfA200WideInput) {
  EXPECT_EQ(e.VisibleChars, 24);
  EXPECT_EQ(e.TextStart, 4);
  EXPECT_EQ(e.TextTop, 2);
  e.SetAlignment(2);
  e.SetGeometry(10, 0, 200, 20, 0);
  EXPECT_EQ(e.TextStart, 10 + 196);
  EXPECT_EQ(e.CaretColumn, 24);
  // A caption of 3 bytes takes 3 cells and 4 pixels.
  EditorText captioned;
  captioned.SetGeometry(0, 0, 200, 20, 3);
  EXPECT_EQ(captioned.VisibleChars, (200 - 28 - 2) / 8);
  EXPECT_EQ(captioned.TextStart, 28);
}

TEST_F(Editor, TheTwentyFifthByteScrollsTheWindow) {
  Type(std::string(24, 'a'));
  EXPECT_EQ(e.CaretColumn, 24);
  Type("b");
  EXPECT_EQ(e.Caret, 25);
  EXPECT_EQ(e.CaretColumn, 20);
  const EditorSlice slice = e.VisibleSlice();
  EXPECT_EQ(slice.first, 6);
  EXPECT_EQ(slice.text, std::string(19, 'a') + "b");
  EXPECT_EQ(slice.caretX, 4 + 20 * 8);
}

TEST_F(Editor, ScrollingNeverCutsADoubleByteCharacter) {
  // 23 single bytes, then a Chinese character across the window's right edge.
  Type(std::string(23, 'a'));
  Type("中"_gbk);
  EXPECT_EQ(e.Caret, 25);
  // RightEdgeColumn: V - 4, plus 1 because byte C - V + 4 = 5 is a whole character... it is,
  // so the column is 20.
  EXPECT_EQ(e.CaretColumn, 20);
  Key(vk::VK_HOME);
  EXPECT_EQ(e.CaretColumn, 0);
  const EditorSlice start = e.VisibleSlice();
  // The window ends before the lead byte that would stand in its last cell.
  EXPECT_EQ(start.text, std::string(23, 'a'));
  Key(vk::VK_END);
  EXPECT_EQ(e.Caret, 25);
  EXPECT_EQ(e.CaretColumn, 24);  // V when byte D - V = 1 ends a character
  // Typing a Chinese character at the very start of a scrolled text.
  EditorText chinese;
  chinese.SetGeometry(0, 0, 200, 20, 0);
  for (int i = 0; i < 13; ++i)
    for (char c : Zhong()) chinese.CharInput(c);
  EXPECT_EQ(chinese.DisplayLength, 26);
  EXPECT_EQ(chinese.CaretColumn, 20);
  EXPECT_EQ(chinese.EndColumn(), 24);
  std::uint16_t home = vk::VK_HOME;
  chinese.KeyDown(home, 0);
  EXPECT_EQ(chinese.VisibleSlice().text.size(), 24u);
}

struct DeletionCase {
  const char* name;
  Bytes typed;
  int leftPresses;  // caret moves before the key
  std::uint16_t key;
  Bytes expect;
  int caret;
};

class EditorDeletion : public Editor, public ::testing::WithParamInterface<DeletionCase> {};

TEST_P(EditorDeletion, RemovesWholeCharacters) {
  const DeletionCase& c = GetParam();
  Type(c.typed);
  Key(vk::VK_LEFT, c.leftPresses);
  Key(c.key);
  EXPECT_EQ(e.Text, c.expect) << c.name;
  EXPECT_EQ(e.Caret, c.caret) << c.name;
  EXPECT_EQ(e.RawCaret, c.caret) << c.name;
  EXPECT_EQ(e.DisplayLength, static_cast<int>(e.Text.size()));
}

INSTANTIATE_TEST_SUITE_P(
    Table, EditorDeletion,
    ::testing::Values(
        DeletionCase{"backspace after Chinese", Bytes("a中"_gbk), 0, vk::VK_BACK, "a", 1},
        DeletionCase{"backspace in the middle", Bytes("a中b"_gbk), 1, vk::VK_BACK, "ab", 1},
        DeletionCase{"backspace at start", Bytes("中b"_gbk), 2, vk::VK_BACK, Bytes("中b"_gbk), 0},
        DeletionCase{"delete before Chinese", Bytes("a中b"_gbk), 2, vk::VK_DELETE, "ab", 1},
        DeletionCase{"delete at end", Bytes("a中"_gbk), 0, vk::VK_DELETE, Bytes("a中"_gbk), 3},
        DeletionCase{"delete first of two", Bytes("中文"_gbk), 2, vk::VK_DELETE, Bytes("文"_gbk), 0},
        DeletionCase{"left steps over pairs", Bytes("中文"_gbk), 1, vk::VK_INSERT, Bytes("中文"_gbk), 2}),
    [](const auto& info) {
      std::string n = info.param.name;
      for (char& ch : n)
        if (ch == ' ') ch = '_';
      return n;
    });

TEST_F(Editor, ControlCharactersAndZeroBytes) {
  Type(std::string("\x08\x09\x0D\x1B", 4));
  EXPECT_EQ(e.Text, "");
  Type("\x01\x1A");  // Ctrl+A, Ctrl+Z are typed
  EXPECT_EQ(e.Text, "\x01\x1A");
  e.CharInput('\0');
  EXPECT_EQ(e.Text, "\x01\x1A");
  EXPECT_EQ(e.LinkCount, 0);
  // A zero byte in the middle of a pair is not typed either; the pair still completes.
  e.CharInput('\xD6');
  e.CharInput('\0');
  e.CharInput('\xD0');
  EXPECT_EQ(e.Text, Bytes("\x01\x1A") + "\xD6\xD0");
}

TEST_F(Editor, PairsTypedOnATraditionalChineseSystemArriveInBig5) {
  SetSystemLocale("zh_TW.UTF-8");
  // BIG5 A4 A4 is the character GB writes D6 D0.
  e.CharInput('\xA4');
  e.CharInput('\xA4');
  EXPECT_EQ(e.Text, "\xD6\xD0");
}

// Every other system types GBK: the pairs are kept as typed.
TEST_F(Editor, PairsTypedOnAnEnglishSystemStayGbk) {
  for (const char* locale : {"en_US.UTF-8", "C.UTF-8", "C"}) {
    SetSystemLocale(locale);
    e.Clear();
    Type(GbkString<"李小龙">());
    EXPECT_EQ(e.Text, GbkString<"李小龙">()) << locale;
  }
}

TEST_F(Editor, MaximumLength) {
  e.SetMaxLength(10);
  Type("123456789");
  Type("中"_gbk);
  EXPECT_EQ(e.Text, "123456789");
  EXPECT_EQ(e.LeadBytePending, 0);
  Type("0");
  EXPECT_EQ(e.Text, "1234567890");
  Type("x");
  EXPECT_EQ(e.Text, "1234567890");
  // Overwrite keeps the length: a single byte may be replaced at the limit.
  Key(vk::VK_HOME);
  Key(vk::VK_INSERT);
  Type("x");
  EXPECT_EQ(e.Text, "x234567890");
  e.SetMaxLength(0);
  EXPECT_EQ(e.MaxLengthOn, 0);
}

TEST_F(Editor, DigitsOnlyWithBounds) {
  e.SetDigitsOnly(1);
  e.MaxValue = 500;
  Type("6a0");
  EXPECT_EQ(e.Text, "60");
  Type("7");
  EXPECT_EQ(e.Text, "500");
  EXPECT_EQ(e.Caret, 3);
  e.Clear();
  e.MinValue = 10;
  Type("5");
  EXPECT_EQ(e.Text, "10");
  // A value past the 32-bit range reads as the bound.
  e.Clear();
  e.MinValue = 0;
  Type("9999999999999");
  EXPECT_EQ(e.Text, "500");
}

TEST_F(Editor, OverwriteReplacesAWholeCharacter) {
  Type("中文"_gbk);
  Key(vk::VK_HOME);
  Key(vk::VK_INSERT);
  EXPECT_EQ(e.InsertMode, 0);
  Type("x");
  EXPECT_EQ(e.Text, Bytes("x") + Bytes("文"_gbk));
  EXPECT_EQ(e.Caret, 1);
  Type("中"_gbk);
  EXPECT_EQ(e.Text, Bytes("x") + Bytes("中"_gbk));
  // At the end overwrite appends.
  Type("y");
  EXPECT_EQ(e.Text, Bytes("x") + Bytes("中"_gbk) + "y");
}

TEST_F(Editor, LinksMoveAndDeleteAsOneUnit) {
  Type("ab");
  e.InsertLink(Marker(kSword));
  EXPECT_EQ(e.Text, "ab" + Marker(kSword));
  EXPECT_EQ(e.DisplayText, "ab" + Bytes("【剑】"_gbk));
  EXPECT_EQ(e.HasLinks, 1);
  EXPECT_EQ(e.Caret, 8);
  EXPECT_EQ(e.RawCaret, 8);
  Type("c");
  EXPECT_EQ(e.Text, "ab" + Marker(kSword) + "c");
  Key(vk::VK_LEFT);  // over "c"
  Key(vk::VK_LEFT);  // over the link
  EXPECT_EQ(e.Caret, 2);
  EXPECT_EQ(e.RawCaret, 2);
  EXPECT_EQ(e.CaretInLink, 1);
  Key(vk::VK_RIGHT);
  EXPECT_EQ(e.Caret, 8);
  EXPECT_EQ(e.RawCaret, 8);
  Key(vk::VK_BACK);
  EXPECT_EQ(e.Text, "abc");
  EXPECT_EQ(e.DisplayText, "abc");
  EXPECT_EQ(e.Caret, 2);
  EXPECT_EQ(e.HasLinks, 0);
  // A link typed into the middle; Delete before it removes its six bytes.
  e.InsertLink(Marker(kBow));
  EXPECT_EQ(e.Text, "ab" + Marker(kBow) + "c");
  EXPECT_EQ(e.Caret, 10);
  Key(vk::VK_LEFT);
  Key(vk::VK_DELETE);
  EXPECT_EQ(e.Text, "abc");
  // Typing in front of a link keeps the link's bytes whole.
  e.SetText("x" + Marker(kSword));
  Key(vk::VK_HOME);
  Type("y");
  EXPECT_EQ(e.Text, "yx" + Marker(kSword));
  EXPECT_EQ(e.Links[0].Position, 2);
  EXPECT_EQ(e.GetLinkBytes(), Bytes("\x01", 1) + Marker(kSword).substr(1));
  Key(vk::VK_ESCAPE);
  EXPECT_EQ(e.Text, "");
  EXPECT_EQ(e.LinkCount, 0);
  EXPECT_EQ(e.GetLinkBytes(), Bytes(1, '\0'));
}

TEST_F(Editor, OverwritingALinkRemovesItsSixBytes) {
  e.SetText("a" + Marker(kSword) + "b");
  Key(vk::VK_HOME);
  Key(vk::VK_RIGHT);
  Key(vk::VK_INSERT);
  Type("z");
  EXPECT_EQ(e.Text, "azb");
  EXPECT_EQ(e.Caret, 2);
}

TEST_F(Editor, FiveLinksAtMost) {
  Bytes text;
  for (int i = 0; i < 6; ++i) text += Marker(kSword);
  e.SetText(text + "end");
  EXPECT_EQ(e.LinkCount, 5);
  EXPECT_EQ(e.LinksAllowed, 0);
  Bytes shown;
  for (int i = 0; i < 5; ++i) shown += Bytes("【剑】"_gbk);
  EXPECT_EQ(e.DisplayText, shown + Marker(kSword) + "end");
  EXPECT_EQ(e.GetLinkBytes().size(), 1u + 5 * 5);
  // Removing one link from the end region lets another be inserted again.
  e.SetMaxLength(100);
  Key(vk::VK_HOME);
  Key(vk::VK_DELETE);
  EXPECT_EQ(e.LinkCount, 5);  // the sixth marker became a link now
}

TEST_F(Editor, MarkersThatAreNoLinks) {
  // Cut short at the end of the text, or of an item past the table: shown as raw bytes.
  e.SetText(Bytes("ab") + Bytes("\0\xF5\x01", 3));
  EXPECT_EQ(e.LinkCount, 0);
  EXPECT_EQ(e.HasLinks, 0);
  EXPECT_EQ(e.DisplayText, e.Text);
  // InsertLink refuses anything but a whole marker.
  e.Clear();
  e.InsertLink(Marker(kSword).substr(0, 5));
  e.InsertLink("abcdef");
  EXPECT_EQ(e.Text, "");
  // A marker that does not fit the maximum length is refused and links are no longer allowed.
  e.SetMaxLength(8);
  Type("abcd");
  e.InsertLink(Marker(kSword));
  EXPECT_EQ(e.Text, "abcd");
  EXPECT_EQ(e.LinksAllowed, 0);
  Key(vk::VK_BACK);
  EXPECT_EQ(e.LinksAllowed, 0);  // 8 - 6 < 3
  Key(vk::VK_BACK);
  EXPECT_EQ(e.LinksAllowed, 1);
}

TEST_F(Editor, CaretColumnsAtTheLeftEdge) {
  Type(std::string(30, 'a'));
  EXPECT_EQ(e.CaretColumn, 20);
  // The column runs down to 1; the next step scrolls back, keeping four cells of context.
  Key(vk::VK_LEFT, 20);
  EXPECT_EQ(e.Caret, 10);
  EXPECT_EQ(e.CaretColumn, 4);
  Key(vk::VK_LEFT, 8);
  EXPECT_EQ(e.Caret, 2);
  EXPECT_EQ(e.CaretColumn, 2);  // near the start the column is the caret itself
}

TEST_F(Editor, RightAlignedNumberPrompt) {
  e.SetAlignment(2);
  e.SetDigitsOnly(1);
  e.SetGeometry(0, 0, 200, 20, 0);
  Type("123");
  EXPECT_EQ(e.Text, "123");
  const EditorSlice slice = e.VisibleSlice();
  EXPECT_EQ(slice.text, "123");
  EXPECT_EQ(slice.x, 196 - 3 * 8);
  EXPECT_EQ(slice.caretX, 196);
  Key(vk::VK_HOME);
  EXPECT_EQ(e.CaretColumn, 21);
}

TEST_F(Editor, KeyEventsAndEditable) {
  int enter = 0, tab = 0, pageUp = 0, pageDown = 0;
  e.OnEnter = [&](std::uint16_t&, platform::ShiftState) { ++enter; };
  e.OnTab = [&](std::uint16_t&, platform::ShiftState) { ++tab; };
  e.OnPageUp = [&](std::uint16_t&, platform::ShiftState) { ++pageUp; };
  e.OnPageDown = [&](std::uint16_t&, platform::ShiftState) { ++pageDown; };
  Key(vk::VK_RETURN);
  Key(vk::VK_TAB);
  Key(vk::VK_PRIOR);
  Key(vk::VK_NEXT);
  EXPECT_EQ(enter + tab + pageUp + pageDown, 4);
  e.Editable = 0;
  Type("a");
  Key(vk::VK_RETURN);
  EXPECT_EQ(enter, 1);
  EXPECT_EQ(e.Text, "");
}

TEST_F(Editor, LinkPiecesOverTheSlice) {
  e.SetGeometry(0, 0, 100, 20, 0);  // 11 cells
  e.SetText("abcdefgh" + Marker(kBow));
  // Caret at the end (16), window of 11 cells: first byte 6..., the link (position 8) starts at
  // cell 3 of the slice.
  const EditorSlice end = e.VisibleSlice();
  ASSERT_EQ(end.links.size(), 1u);
  EXPECT_EQ(end.links[0].text, Bytes("【长弓】"_gbk));
  EXPECT_EQ(end.first + end.links[0].cell, 9);
  Key(vk::VK_HOME);
  const EditorSlice start = e.VisibleSlice();
  ASSERT_EQ(start.links.size(), 1u);
  EXPECT_EQ(start.links[0].cell, 8);
  EXPECT_EQ(start.links[0].text.size(), start.text.size() - 8);
}

TEST_F(Editor, CaretBlinksEvery250Ms) {
  e.StepBlink(100);
  EXPECT_EQ(e.BlinkPhase, 0);
  e.StepBlink(251);
  EXPECT_EQ(e.BlinkPhase, 1);
  e.StepBlink(501);
  EXPECT_EQ(e.BlinkPhase, 1);
  e.StepBlink(502);
  EXPECT_EQ(e.BlinkPhase, 0);
}

class RecordingPaint : public PaintHandler {
 public:
  std::int32_t PaintMouseX() const override { return x; }
  std::int32_t PaintMouseY() const override { return y; }
  void ClaimHit(HitObject* object) override { hit = object; }
  std::int32_t x = 0, y = 0;
  HitObject* hit = nullptr;
};

TEST_F(Editor, TheWidgetLaysOutFromItsBoxAndTakesInput) {
  Tqe_Editor editor;
  editor.SetCaption("ab");
  editor.SetBounds(10, 20, 200, 19);
  EXPECT_EQ(editor.VisibleChars, (200 - 20 - 2) / 8);
  EXPECT_EQ(editor.TextX, 12);
  EXPECT_EQ(editor.TextY, 22);
  EXPECT_EQ(editor.TextStart, 30);
  EXPECT_EQ(editor.FontColor, 0xFFFF);
  Tqe_GrBasic& widget = editor;
  editor.CharInput('x');
  std::uint16_t end = vk::VK_HOME;
  widget.KeyDown(end, 0);
  EXPECT_EQ(editor.Caret, 0);
  EXPECT_EQ(editor.Text, "x");
  // Esc lays out from the widget's box again.
  std::uint16_t esc = vk::VK_ESCAPE;
  widget.KeyDown(esc, 0);
  EXPECT_EQ(editor.TextStart, 30);
  RecordingPaint paint;
  paint.x = 15;
  paint.y = 25;
  editor.PaintAndHitTest(paint);
  EXPECT_EQ(paint.hit, nullptr);  // hidden
  editor.SetVisible(true);
  editor.PaintAndHitTest(paint);
  EXPECT_EQ(paint.hit, &editor);
  paint.hit = nullptr;
  paint.x = 210;  // the right edge is outside
  editor.PaintAndHitTest(paint);
  EXPECT_EQ(paint.hit, nullptr);
}

}  // namespace
}  // namespace xv
