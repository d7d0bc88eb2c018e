#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/errors.h"
#include "core/gb_big5.h"
#include "resources/display_format.h"
#include "resources/glyph_tables.h"
#include "resources/qe_chinese.h"
#include "resources/script_setting.h"
#include "support/resources/glyph_file_writer.h"
#include "support/resources/resource_scope.h"

namespace xv {
namespace {

constexpr std::uint16_t kFont = 0xFFFF, kBack = 0x001F, kOutline = 0x8410, kPaper = 0x0841;

// Pixels as characters: '#' font, 'b' back, 'o' outline, 's' shadow, '.' 0, ',' paper.
std::vector<std::string> Image(const Tqe_MemSur& pic, int width, int height) {
  const std::map<std::uint16_t, char> names = {
      {kFont, '#'}, {kBack, 'b'}, {kOutline, 'o'}, {kShadowColour, 's'}, {0, '.'}, {kPaper, ','}};
  std::vector<std::string> rows;
  for (int y = 0; y < height; ++y) {
    std::string row;
    for (int x = 0; x < width; ++x) {
      auto it = names.find(pic.Pixel(x, y));
      row += it == names.end() ? '?' : it->second;
    }
    rows.push_back(row);
  }
  return rows;
}

// An expected image: `top` rows over a box of boxW x boxH filled with `inside`, everything
// else `outside`; the rows of `top` are written over the box's first rows.
std::vector<std::string> Expected(const std::vector<std::string>& top, int boxW, int boxH,
                                  int width, int height, char inside, char outside) {
  std::vector<std::string> rows;
  for (int y = 0; y < height; ++y) {
    std::string row;
    for (int x = 0; x < width; ++x) row += (x < boxW && y < boxH) ? inside : outside;
    if (y < static_cast<int>(top.size())) row.replace(0, top[static_cast<std::size_t>(y)].size(), top[static_cast<std::size_t>(y)]);
    rows.push_back(row);
  }
  return rows;
}

// The glyph index that a two-byte GB text is drawn with.
std::uint16_t IndexOfGb(std::uint8_t a, std::uint8_t b) {
  const std::uint16_t code = GbToBig5Code(a, b).value_or(static_cast<std::uint16_t>(a << 8 | b));
  return GlyphIndexBig5(static_cast<std::uint8_t>(code >> 8), static_cast<std::uint8_t>(code));
}

class ChineseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetChineseType(0);
    test::GlyphFileWriter jpc;
    jpc.PlantSmallHalf('A', {"#", "##"});
    jpc.PlantSmallHalf('?', {"#######"});
    jpc.PlantSmallHalf('|', std::vector<std::string>(15, ".......#"));
    jpc.PlantSmallHalf(0xB0, {"##"});
    fullIndex_ = IndexOfGb(0xB0, 0xA1);  // 啊
    jpc.PlantSmallFull(fullIndex_, {"#..............#", ".#"});
    jpc.PlantLargeHalf('A', {"#...........####"});
    jpc.PlantLargeFull(fullIndex_, {"#......................#"});
    jpc.WriteTo(scope_.dir().path(), ".jpc");
    test::GlyphFileWriter twn;
    twn.PlantSmallHalf('A', {"########"});
    twn.WriteTo(scope_.dir().path(), ".twn");
    SetScriptMode(0);
    chinese_.emplace(GlyphCacheConfigFor(0));
    pic_.SetSize(40, 30);
    Clear();
  }
  void TearDown() override {
    SetChineseTypeSaver(nullptr);
    SetDisplay555(false);
    FreeGlyphFiles();
  }
  void Clear(std::uint16_t colour = 0) { std::fill_n(pic_.Pixels(), 40 * 30, colour); }

  test::ResourceScope scope_;
  std::optional<Tqe_Chinese> chinese_;
  Tqe_PlainPic pic_;
  std::uint16_t fullIndex_ = 0;
};

TEST(GlyphIndex, Big5Pairs) {
  struct Case {
    std::uint8_t a, b;
    std::uint16_t index;
  };
  const Case cases[] = {{0xA4, 0x40, 0},     {0xC6, 0x7E, 5400},   {0xC9, 0x40, 5401},
                        {0xF9, 0xFE, 13093}, {0xA1, 0x40, 13094},  {0xA3, 0xBF, 13501},
                        {0xC6, 0xA1, 13502}, {0xC8, 0xFE, 13783},  {0xA1, 0x3F, 0xFFFE},
                        {0x41, 0x42, 0xFFDC}, {0xA0, 0x40, 0xFFFE}, {0x80, 0xA1, 0xFFFE},
                        {0xB0, 0xA1, 1947},  {0xFE, 0xFE, 13878}};
  for (const Case& c : cases) EXPECT_EQ(GlyphIndexBig5(c.a, c.b), c.index) << std::hex << int(c.a) << int(c.b);
}

TEST_F(ChineseTest, SmallStylesOntoAPicture) {
  // Box: the glyph box in the back colour, the glyph over it; the cell's spare columns and
  // rows are never shown.
  EXPECT_EQ(chinese_->DrawStringToPic(0, 0, kStyleBox, kFont, kBack, 100, 20, "A", pic_, 0), 20);
  EXPECT_EQ(Image(pic_, 10, 17), Expected({"#", "##"}, 8, 15, 10, 17, 'b', '.'));
  // Shadow: one pixel below-right, never over the glyph.
  Clear();
  chinese_->DrawStringToPic(0, 0, kStyleShadow, kFont, kBack, 100, 20, "A", pic_, 0);
  EXPECT_EQ(Image(pic_, 10, 4), Expected({"#", "##", ".ss"}, 0, 0, 10, 4, '.', '.'));
  // Outline: outline colour right, below-right and below; shadow two out where still empty;
  // one column wider.
  Clear(kPaper);
  chinese_->DrawStringToPic(0, 0, kStyleOutline, kFont, 0, 100, 20, "A", pic_, 0);
  EXPECT_EQ(Image(pic_, 11, 16),
            Expected({"#os", "##os", "ooos", "ssss"}, 9, 15, 11, 16, '.', ','));
  // With a back colour the outline style fills the whole cell, so no shadow shows.
  Clear(kPaper);
  chinese_->DrawStringToPic(0, 0, kStyleOutline, kFont, kBack, 100, 20, "A", pic_, 0);
  EXPECT_EQ(Image(pic_, 11, 4), Expected({"#ob", "##ob", "ooob"}, 9, 4, 11, 4, 'b', ','));
}

TEST_F(ChineseTest, TransparentDraws) {
  // Into a picture: the back colour becomes transparent.
  Clear(kPaper);
  chinese_->DrawStringToPic(1, 1, kStyleBox, kFont, kBack, 100, 20, "A", pic_, 1);
  EXPECT_EQ(Image(pic_, 4, 4), Expected({",,,,", ",#,,", ",##,"}, 0, 0, 4, 4, ',', ','));
  // Onto a surface: cell pixels of 0 are left out.
  Clear(kPaper);
  chinese_->DrawString(0, 0, kStyleShadow, kFont, kBack, 100, 20, "A", ViewOf(pic_), 1);
  EXPECT_EQ(Image(pic_, 4, 4), Expected({"#,,,", "##,,", ",ss,"}, 0, 0, 4, 4, ',', ','));
  Clear(kPaper);
  chinese_->DrawString(0, 0, kStyleShadow, kFont, kBack, 100, 20, "A", ViewOf(pic_), 0);
  EXPECT_EQ(Image(pic_, 9, 2), Expected({"#.......,", "##......,"}, 0, 0, 9, 2, ',', ','));
}

TEST_F(ChineseTest, FullWidthMediumAndLarge) {
  // 啊 through BIG5 to its full-width glyph, then "A" after 16 pixels.
  chinese_->DrawString(0, 0, kStyleShadow, kFont, 0, 100, 20, "\xB0\xA1" "A", ViewOf(pic_), 0);
  EXPECT_EQ(Image(pic_, 18, 3), Expected({"#..............##.", ".#..............##", "..s..............s"},
                                         0, 0, 18, 3, '.', '.'));
  // Medium: the small glyphs stretched; column 7 of a half-width glyph becomes column 9 and
  // its 15 rows become 19.
  Clear();
  chinese_->DrawStringMedium(0, 0, kStyleBox, kFont, 0, 100, 20, "|", ViewOf(pic_), 0);
  EXPECT_EQ(Image(pic_, 11, 20), Expected(std::vector<std::string>(19, ".........#"), 0, 0, 11, 20, '.', '.'));
  Clear();
  chinese_->DrawStringMedium(0, 0, kStyleBox, kFont, 0, 100, 20, "\xB0\xA1", ViewOf(pic_), 0);
  EXPECT_EQ(Image(pic_, 21, 3), Expected({"#..................#.", ".#..................."},
                                         0, 0, 21, 3, '.', '.'));
  // Large: 16 columns stored, 12 shown (13 in the outline style).
  Clear();
  chinese_->DrawStringLarge(0, 0, kStyleBox, kFont, 0, 100, 30, "A", ViewOf(pic_), 0);
  EXPECT_EQ(Image(pic_, 17, 1), Expected({"#................"}, 0, 0, 17, 1, '.', '.'));
  Clear();
  chinese_->DrawStringLargeToPic(0, 0, kStyleOutline, kFont, 0, 100, 30, "A", pic_, 0);
  EXPECT_EQ(Image(pic_, 14, 1)[0].substr(0, 1), "#");
  EXPECT_EQ(Image(pic_, 14, 1)[0].substr(12, 2), "#.");
  Clear();
  chinese_->DrawStringLarge(0, 0, kStyleBox, kFont, 0, 100, 30, "\xB0\xA1", ViewOf(pic_), 0);
  EXPECT_EQ(Image(pic_, 25, 1), Expected({"#......................#."}, 0, 0, 25, 1, '.', '.'));
}

TEST_F(ChineseTest, LineBreaksAndSpecialBytes) {
  auto draw = [&](std::string_view text, int width) {
    Clear();
    return chinese_->DrawString(0, 0, kStyleBox, kFont, 0, width, 15, text, ViewOf(pic_), 0);
  };
  EXPECT_EQ(draw("", 100), 15);
  EXPECT_EQ(Image(pic_, 40, 30), Expected({}, 0, 0, 40, 30, '.', '.'));
  // Narrower than one character: each on its own line, the first already on the second.
  EXPECT_EQ(draw("AA", 7), 45);
  EXPECT_EQ(pic_.Pixel(0, 15), kFont);
  EXPECT_EQ(pic_.Pixel(0, 30 - 1), 0);
  // Ending exactly at the width stays on the line; one pixel more moves it.
  EXPECT_EQ(draw("AA", 16), 15);
  EXPECT_EQ(pic_.Pixel(8, 0), kFont);
  EXPECT_EQ(draw("AA", 15), 30);
  EXPECT_EQ(pic_.Pixel(0, 15), kFont);
  // A pair with a trail byte below 0x40 is "?" and takes both bytes.
  EXPECT_EQ(draw("\xA1\x3F" "A", 100), 15);
  EXPECT_EQ(Image(pic_, 10, 2), Expected({"#######.#.", "........##"}, 0, 0, 10, 2, '.', '.'));
  // A lead byte at the very end is the half-width glyph of its own code.
  draw("A\xB0", 100);
  EXPECT_EQ(Image(pic_, 11, 1), Expected({"#.......##."}, 0, 0, 11, 1, '.', '.'));
  // Line breaks are glyphs like any other byte.
  EXPECT_EQ(draw("A\r\nA", 100), 15);
  EXPECT_EQ(pic_.Pixel(24, 0), kFont);
  // The renderer's own colours and style come back after a draw.
  chinese_->SetColors(0xF800, 0x1234);
  chinese_->SetStyle(kStyleShadow);
  draw("A", 100);
  EXPECT_EQ(chinese_->FontColour(), 0xF800);
  EXPECT_EQ(chinese_->OutlineColour(), 0xA800);
  EXPECT_EQ(chinese_->Style(), kStyleShadow);
}

TEST_F(ChineseTest, WidthsMatchDrawing) {
  struct Case {
    std::string text;
    std::uint8_t style;
    int small, medium, large;
  };
  const Case cases[] = {{"", kStyleBox, 0, 0, 0},
                        {"AB", kStyleBox, 16, 20, 24},
                        {"AB", kStyleOutline, 18, 22, 26},
                        {"\xB0\xA1", kStyleShadow, 16, 20, 24},
                        {"\xB0\xA1", kStyleOutline, 18, 22, 26},
                        {"\xA1\x3F", kStyleBox, 8, 10, 12},
                        {"A\xB0", kStyleBox, 16, 20, 24}};
  for (const Case& c : cases) {
    EXPECT_EQ(chinese_->TextWidth(c.text, c.style), c.small) << c.text;
    EXPECT_EQ(chinese_->TextWidthMedium(c.text, c.style), c.medium) << c.text;
    EXPECT_EQ(chinese_->TextWidthLarge(c.text, c.style), c.large) << c.text;
    // Drawn within exactly its width, it stays on one line.
    EXPECT_EQ(chinese_->DrawString(0, 0, c.style, kFont, 0, c.small, 15, c.text, ViewOf(pic_), 0), 15);
  }
}

TEST_F(ChineseTest, CachesKeyOnColoursStyleAndScript) {
  chinese_->DrawString(0, 0, kStyleBox, kFont, 0, 100, 15, "A", ViewOf(pic_), 0);
  chinese_->DrawString(0, 0, kStyleBox, kFont, 0, 100, 15, "AAA", ViewOf(pic_), 0);
  EXPECT_EQ(chinese_->CacheSlotsUsed(GlyphSize::Small, false), 1);
  chinese_->DrawString(0, 0, kStyleBox, 0xF800, 0, 100, 15, "A", ViewOf(pic_), 0);
  chinese_->DrawString(0, 0, kStyleShadow, kFont, 0, 100, 15, "A", ViewOf(pic_), 0);
  EXPECT_EQ(chinese_->CacheSlotsUsed(GlyphSize::Small, false), 3);
  std::vector<std::int32_t> saved;
  SetChineseTypeSaver([&](std::int32_t t) { saved.push_back(t); });
  SetScriptMode(1);
  EXPECT_EQ(saved, std::vector<std::int32_t>{1});
  Clear();
  chinese_->DrawString(0, 0, kStyleBox, kFont, 0, 100, 15, "A", ViewOf(pic_), 0);
  EXPECT_EQ(chinese_->CacheSlotsUsed(GlyphSize::Small, false), 4);
  EXPECT_EQ(Image(pic_, 8, 1)[0], "########");
  SetScriptMode(0);
  Clear();
  chinese_->DrawString(0, 0, kStyleBox, kFont, 0, 100, 15, "A", ViewOf(pic_), 0);
  EXPECT_EQ(Image(pic_, 8, 1)[0], "#.......");
}

TEST_F(ChineseTest, SlotsAreReusedInTurn) {
  GlyphCacheConfig tiny;
  tiny.capacity = {{{2, 2}, {2, 2}, {2, 2}}};
  Tqe_Chinese small(tiny);
  for (const char* text : {"A", "?", "|", "A"}) {
    Clear();
    small.DrawString(0, 0, kStyleBox, kFont, 0, 100, 15, text, ViewOf(pic_), 0);
  }
  EXPECT_EQ(Image(pic_, 8, 2), Expected({"#.......", "##......"}, 0, 0, 8, 2, '.', '.'));
  EXPECT_EQ(small.CacheCapacity(GlyphSize::Small, false), 2);
  EXPECT_EQ(small.CacheSurface(GlyphSize::Small, false).Width(), 200);
  EXPECT_EQ(small.CacheSurface(GlyphSize::Small, false).Height(), 17);
}

// One glyph in more colours than the cache holds, with other glyphs between: every slot taken in
// turn leaves its key's slots for another's, and each draw still shows its own colour.
TEST_F(ChineseTest, ReusedSlotsLeaveTheirKeysLookUp) {
  GlyphCacheConfig tiny;
  tiny.capacity = {{{3, 3}, {3, 3}, {3, 3}}};
  Tqe_Chinese small(tiny);
  const std::uint16_t colours[] = {0xF800, 0x07E0, 0x001F, 0xFFFF, 0x8410};
  for (int round = 0; round < 40; ++round) {
    const std::uint16_t colour = colours[(round * 3 + round / 7) % 5];
    const bool bar = round % 4 == 3;
    Clear();
    small.DrawString(0, 0, kStyleBox, colour, 0, 100, 15, bar ? "|" : "A", ViewOf(pic_), 0);
    EXPECT_EQ(pic_.Pixel(bar ? 7 : 0, 0), colour) << "round " << round;
    EXPECT_LE(small.CacheSlotsUsed(GlyphSize::Small, false), 3);
  }
}

TEST_F(ChineseTest, CacheSurfacesFollowTheVideoClass) {
  Tqe_Chinese two(GlyphCacheConfigFor(2));
  EXPECT_EQ(two.CacheSurface(GlyphSize::Small, true).Width(), 360);
  EXPECT_EQ(two.CacheSurface(GlyphSize::Small, true).Height(), 680);
  EXPECT_EQ(two.CacheSurface(GlyphSize::Large, false).Width(), 360);
  EXPECT_EQ(two.CacheSurface(GlyphSize::Large, true).Height(), 312);
  EXPECT_EQ(chinese_->CacheSurface(GlyphSize::Small, false).Height(), 85);
  EXPECT_EQ(chinese_->CacheSurface(GlyphSize::Large, true).Width(), 520);
  EXPECT_EQ(chinese_->CacheSurface(GlyphSize::Medium, true).Width(), 440);
}

TEST_F(ChineseTest, LargeTableEndIsBoundChecked) {
  // Indexes 13,867..13,909 lie past the large table's last glyph: a placeholder box is drawn.
  chinese_->SetColors(kFont, 0);
  chinese_->SetStyle(kStyleShadow);
  chinese_->DrawGlyph(GlyphSize::Large, 0, 0, 0, ViewOf(pic_), GlyphRef{true, 0, 13909});
  EXPECT_EQ(pic_.Pixel(2, 2), kFont);
  EXPECT_EQ(pic_.Pixel(21, 21), kFont);
  EXPECT_EQ(pic_.Pixel(10, 10), 0);
  Clear();
  chinese_->DrawGlyph(GlyphSize::Small, 0, 0, 0, ViewOf(pic_), GlyphRef{true, 0, 13909});
  EXPECT_EQ(pic_.Pixel(2, 2), 0);  // the small table has it: a blank glyph
}

TEST_F(ChineseTest, Display555CellsOnSurfacesOnly) {
  SetDisplay555(true);
  chinese_->DrawString(0, 0, kStyleBox, 0xF81F, 0x07E0, 100, 15, "A", ViewOf(pic_), 0);
  EXPECT_EQ(pic_.Pixel(0, 0), DisplayPixel555(0xF81F));
  EXPECT_EQ(pic_.Pixel(1, 0), DisplayPixel555(0x07E0));
  chinese_->DrawStringToPic(0, 0, kStyleBox, 0xF81F, 0x07E0, 100, 15, "A", pic_, 0);
  EXPECT_EQ(pic_.Pixel(0, 0), 0xF81F);
}

TEST_F(ChineseTest, ColoursAndGlyphBits) {
  chinese_->SetColors(-1, 0x10000);
  EXPECT_EQ(chinese_->FontColour(), 0xFFFF);
  EXPECT_EQ(chinese_->BackColour(), 0xFFFF);
  EXPECT_EQ(chinese_->OutlineColour(), 0x8410);
  chinese_->SetColors(0x8410, 0);
  EXPECT_EQ(chinese_->OutlineColour(), 0x528A);
  chinese_->SetColors(0x1234, 0);
  EXPECT_EQ(chinese_->OutlineColour(), 0x1234);

  std::vector<std::uint8_t> buffer(72, 0xEE);
  const int last = static_cast<int>(kSmallFullGlyphStart) + 30 * fullIndex_ + 29;
  ASSERT_TRUE(chinese_->CopyGlyphBits(buffer, last, 1));
  EXPECT_EQ(buffer[0], 0x80);
  EXPECT_EQ(buffer[1], 0x01);
  EXPECT_EQ(buffer[2], 0x40);
  EXPECT_EQ(buffer[30], 0xEE);
  ASSERT_TRUE(chinese_->CopyGlyphBits(buffer, 'A' * 15 + 14, 2));
  EXPECT_EQ(buffer[1], 0xC0);
  std::vector<std::uint8_t> untouched(72, 0xEE);
  for (auto [lastByte, kind] : std::vector<std::pair<int, int>>{{100, 0}, {100, 5}, {10, 1}, {1010712, 3}, {-1, 2}}) {
    EXPECT_FALSE(chinese_->CopyGlyphBits(untouched, lastByte, kind)) << lastByte << " " << kind;
  }
  EXPECT_EQ(untouched, std::vector<std::uint8_t>(72, 0xEE));
  // The traditional tables are not loaded: nothing to copy from.
  SetChineseType(1);
  EXPECT_FALSE(chinese_->CopyGlyphBits(buffer, last, 1));
  SetChineseType(0);
}

TEST_F(ChineseTest, GlyphFilesMustBeWhole) {
  std::filesystem::resize_file(scope_.dir().path() / "font" / "tatpc1.twn", 421139);
  EXPECT_THROW(SetScriptMode(1), GameError);
  EXPECT_EQ(ScriptMode(), 0);
  EXPECT_FALSE(SmallGlyphTable(0).empty());
  std::filesystem::remove(scope_.dir().path() / "font" / "tatpc2.jpc");
  EXPECT_THROW(LoadGlyphFiles(), GameError);
  EXPECT_EQ(chinese_->TextWidth("A", 0), 8);
}

TEST_F(ChineseTest, StartUpFollowsTheConfiguredScript) {
  SetChineseType(1);
  InitGlyphFiles();
  EXPECT_EQ(ScriptMode(), 1);
  EXPECT_FALSE(SmallGlyphTable(1).empty());
  EXPECT_TRUE(SmallGlyphTable(0).empty());
  SetChineseType(0);
  InitGlyphFiles();
  EXPECT_EQ(ScriptMode(), 0);
  EXPECT_TRUE(LargeGlyphTable(1).empty());
}

// The switch of script is the configured script from then on (what the game writes back when it
// ends); a switch whose glyph files cannot be read changes neither.
TEST_F(ChineseTest, TheSwitchedScriptIsTheConfiguredOne) {
  std::vector<std::int32_t> saved;
  SetChineseTypeSaver([&](std::int32_t t) { saved.push_back(t); });
  SetScriptMode(1);
  EXPECT_EQ(ChineseType(), 1);
  EXPECT_FALSE(IsSimplifiedMode(false));
  SetScriptMode(0);
  EXPECT_EQ(ChineseType(), 0);
  std::filesystem::remove(scope_.dir().path() / "font" / "tatpc1.twn");
  EXPECT_THROW(SetScriptMode(1), GameError);
  EXPECT_EQ(ChineseType(), 0);
  EXPECT_EQ(saved, (std::vector<std::int32_t>{1, 0}));
}

TEST(ChineseGlobal, CreateAndDestroy) {
  DestroyChinese();
  EXPECT_FALSE(ChineseExists());
  EXPECT_THROW(Chinese(), GameError);
  CreateChinese(GlyphCacheConfigFor(1));
  EXPECT_EQ(Chinese().CacheCapacity(GlyphSize::Small, true), 500);
  DestroyChinese();
}

}  // namespace
}  // namespace xv
