// The sample data tool, run as a program, and its folder read back through the client's own
// loaders: glyph files, menu and information archives, cursors, tables, expansion archives.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "support/common/test_paths.h"
#include "battle/battle_pictures.h"
#include "client/data_checksums.h"
#include "client/prl_files.h"
#include "client/qe_game.h"
#include "client/qe_gameset.h"
#include "client/server_ini.h"
#include "client/startup_tables.h"
#include "core/gb_big5.h"
#include "core/gbk_text.h"
#include "core/item_ids.h"
#include "core/item_name.h"
#include "core/item_table.h"
#include "core/npc_table.h"
#include "platform/code_page.h"
#include "platform/cursor_file.h"
#include "platform/game_path.h"
#include "platform/jpeg_decoder.h"
#include "resources/glyph_tables.h"
#include "resources/qe_chinese.h"
#include "resources/qe_dx_sur_item_db.h"
#include "resources/game_surfaces.h"
#include "resources/qe_mainrole.h"
#include "resources/qe_mem8bit.h"
#include "resources/qe_plain_pic.h"
#include "resources/qe_mrg_file.h"
#include "world/events/vex_event_pack.h"
#include "world/events/vex_obj_array.h"
#include "world/martial/lf_kf_manager.h"
#include "world/scene/scene_effects.h"
#include "world/scenemap/lf_scene_handle.h"
#include "world/tilemap/vex_draw.h"
#include "resources/resource_root.h"
#include "resources/script_setting.h"
#include "screens/qe_new_role_form.h"
#include "windows/new_info_form.h"
#include "support/common/temp_dir.h"
#include "support/core/source_texts.h"
#include "support/ui/golden_image.h"
#include "make_sample_data/font_face.h"
#include "make_sample_data/sample_data.h"
#include "make_sample_data/sample_effects.h"
#include "make_sample_data/sample_events.h"
#include "make_sample_data/sample_map_art.h"
#include "make_sample_data/sample_housing.h"
#include "make_sample_data/sample_maps.h"
#include "make_sample_data/sample_settings.h"
#include "make_sample_data/sample_shop.h"
#include "make_sample_data/sample_town.h"
#include "fixture_writers/battle_records.h"
#include "tools/child_process.h"
#include "tools/play_session.h"
#include "tools/sample_data_once.h"
#include "test_server/play_scenes.h"

namespace xv {
namespace {

using namespace xv::literals;

int RunTool(std::vector<std::string> args, const std::filesystem::path& logFolder,
            std::string* err = nullptr) {
  args.insert(args.begin(), test::MakeSampleDataProgramPath());
  test::ChildProcess tool(std::move(args), logFolder);
  const int status = tool.Wait();
  if (err != nullptr) *err = tool.Stderr();
  return status;
}

std::uint16_t GlyphIndexOfGb(std::string_view gb) {
  const auto code =
      GbToBig5Code(static_cast<std::uint8_t>(gb[0]), static_cast<std::uint8_t>(gb[1]));
  return GlyphIndexBig5(static_cast<std::uint8_t>(*code >> 8),
                        static_cast<std::uint8_t>(*code & 0xFF));
}

std::vector<std::uint8_t> SmallFullGlyph(std::uint16_t script, std::uint16_t index) {
  const auto table = SmallGlyphTable(script);
  const std::size_t at = kSmallFullGlyphStart + index * kSmallFullGlyphBytes;
  return {table.begin() + static_cast<std::ptrdiff_t>(at),
          table.begin() + static_cast<std::ptrdiff_t>(at + kSmallFullGlyphBytes)};
}

bool HasInk(std::span<const std::uint8_t> bytes) {
  return std::any_of(bytes.begin(), bytes.end(), [](std::uint8_t b) { return b != 0; });
}

// The test run's one folder of sample data (the end-to-end sessions copy it) serves every test
// of the suite; they only read it.
class SampleData : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string problem;
    ASSERT_FALSE(test::SharedSampleData(&problem).empty()) << problem;
    ResolveResourceRoot(Zoraz().string());
  }
  void TearDown() override {
    FreeGlyphFiles();
    ResetResourceRootsForTests();
  }

  static std::filesystem::path Data() { return test::SharedSampleData(nullptr); }
  static std::filesystem::path Zoraz() { return Data() / "ZORAZ"; }
  static std::filesystem::path Share() { return Data() / "share"; }
};

TEST_F(SampleData, FoldersResolveAsAnInstallation) {
  EXPECT_EQ(std::filesystem::path(ResourceRoot()), Share().string() + "/");
  EXPECT_EQ(std::filesystem::path(ProgramFolder()), Zoraz().string() + "/");
  EXPECT_TRUE(std::filesystem::exists(Data() / "sample-data.txt"));
  EXPECT_TRUE(std::filesystem::is_directory(Share() / "prlfile"));
  // The sample player keeps the people's names shown, as a player who turned them on would.
  std::ifstream settingsFile(Share() / "prlfile" / ("gn3" + PaddedId(sample::kSampleCharacterId, 10) + ".prl"),
                             std::ios::binary);
  const std::string settings{std::istreambuf_iterator<char>(settingsFile), {}};
  Tqe_GameSet stored;
  ASSERT_TRUE(stored.ApplyRecord(settings));
  EXPECT_EQ(stored.Options[64], 1);
  // The server list that every world entry opens names the local server.
  const auto servers = ReadServerIni(ProgramFiles());
  ASSERT_TRUE(servers);
  ASSERT_FALSE(servers->empty());
  EXPECT_EQ(servers->front().address(), "127.0.0.1");
  // The game spells its folders in more than one case ("Dat\Item3.dat", "dat\Effect.dat"): two
  // folders whose names differ only in case would hide one another's files.
  std::set<std::string> folded;
  for (const auto& e : std::filesystem::recursive_directory_iterator(Data())) {
    const std::string relative = std::filesystem::relative(e.path(), Data()).string();
    EXPECT_TRUE(folded.insert(platform::FoldGameName(relative)).second) << relative;
  }
}

TEST_F(SampleData, GlyphFilesHoldEveryCommonCharacterInBothScripts) {
  SetChineseType(0);
  SetScriptMode(0);
  // Every character of the first GB2312 level, small and large.
  int missing = 0;
  for (int a = 0xB0; a <= 0xD7; ++a) {
    for (int b = 0xA1; b <= 0xFE && !(a == 0xD7 && b > 0xF9); ++b) {
      const std::string gb{static_cast<char>(a), static_cast<char>(b)};
      const std::uint16_t index = GlyphIndexOfGb(gb);
      const auto large = LargeGlyphTable(0).subspan(
          kLargeFullGlyphStart + index * kLargeFullGlyphBytes, kLargeFullGlyphBytes);
      if (!HasInk(SmallFullGlyph(0, index)) || !HasInk(large)) ++missing;
    }
  }
  EXPECT_EQ(missing, 0);
  EXPECT_TRUE(HasInk(SmallGlyphTable(0).subspan('A' * kSmallHalfGlyphBytes, kSmallHalfGlyphBytes)));
  EXPECT_FALSE(
      HasInk(SmallGlyphTable(0).subspan(' ' * kSmallHalfGlyphBytes, kSmallHalfGlyphBytes)));

  // The simplified files draw a converted character in its simplified shape, the traditional
  // files in its traditional one; a character both scripts share looks the same in both.
  const std::uint16_t que = GlyphIndexOfGb("确"_gbk), ding = GlyphIndexOfGb("定"_gbk);
  const auto simplifiedQue = SmallFullGlyph(0, que), simplifiedDing = SmallFullGlyph(0, ding);
  SetScriptMode(1);
  EXPECT_NE(SmallFullGlyph(1, que), simplifiedQue);
  EXPECT_EQ(SmallFullGlyph(1, ding), simplifiedDing);
}

// Every character of every constant text the client draws (its own, the sample data's and the
// play server's) has a glyph in the simplified and in the traditional glyph files; a character
// without a BIG5 counterpart draws as two blanks in both.
TEST_F(SampleData, EveryConstantTextHasItsGlyphsInBothScripts) {
  const std::vector<test::SourceText> texts = test::ConstantGameTexts();
  ASSERT_FALSE(texts.empty());
  std::set<std::uint16_t> codes;
  for (const test::SourceText& t : texts) {
    for (std::size_t i = 0; i + 1 < t.gbk.size(); ++i) {
      if (static_cast<std::uint8_t>(t.gbk[i]) < 0x80) continue;
      const auto code = GbToBig5Code(static_cast<std::uint8_t>(t.gbk[i]), static_cast<std::uint8_t>(t.gbk[i + 1]));
      if (code && *code != kNoCounterpart) codes.insert(*code);
      ++i;
    }
  }
  for (const std::uint16_t script : {0, 1}) {
    SetChineseType(script);
    SetScriptMode(script);
    for (const std::uint16_t code : codes) {
      const std::uint16_t index = GlyphIndexBig5(static_cast<std::uint8_t>(code >> 8), static_cast<std::uint8_t>(code & 0xFF));
      ASSERT_LE(index, kLastGlyphIndex) << code;
      EXPECT_TRUE(HasInk(SmallFullGlyph(script, index)))
          << "script " << script << ": " << platform::CodePageToUtf8(CodeToPair(code), platform::CodePage::Big5);
    }
  }
  SetChineseType(0);
}

TEST_F(SampleData, TextIsDrawnInAllThreeSizes) {
  SetChineseType(0);
  SetScriptMode(0);
  Tqe_Chinese chinese(GlyphCacheConfigFor(0));
  Tqe_PlainPic pic;
  pic.SetSize(120, 30);
  for (const GlyphSize size : {GlyphSize::Small, GlyphSize::Medium, GlyphSize::Large}) {
    std::fill_n(pic.Pixels(), 120 * 30, 0);
    chinese.DrawStringOnSurface(size, 0, 0, kStyleBox, 0xFFFF, 0, 120, 30, "账号OK"_gbk,
                                ViewOf(pic), 1);
    int ink = 0;
    for (int i = 0; i < 120 * 30; ++i) ink += pic.Pixels()[i] == 0xFFFF;
    EXPECT_GT(ink, 40) << "size " << static_cast<int>(size);
  }
}

// A letter wider than the half-width cell keeps every stroke: "m" shows three stems on
// some row, not the two of an "n".
TEST_F(SampleData, WideLettersKeepAllTheirStrokes) {
  SetChineseType(0);
  SetScriptMode(0);
  Tqe_Chinese chinese(GlyphCacheConfigFor(0));
  Tqe_PlainPic pic;
  for (const GlyphSize size : {GlyphSize::Small, GlyphSize::Large}) {
    pic.SetSize(40, 30);
    std::fill_n(pic.Pixels(), 40 * 30, 0);
    chinese.DrawStringOnSurface(size, 0, 0, kStyleBox, 0xFFFF, 0, 40, 30, "m", ViewOf(pic), 1);
    int most = 0;
    for (int y = 0; y < 30; ++y) {
      int runs = 0;
      for (int x = 0; x < 40; ++x)
        runs += pic.Pixels()[y * 40 + x] == 0xFFFF && (x == 0 || pic.Pixels()[y * 40 + x - 1] != 0xFFFF);
      most = std::max(most, runs);
    }
    EXPECT_GE(most, 3) << "size " << static_cast<int>(size);
  }
}

// Every letter that fits a half-width cell keeps all its ink there: none is set so far right
// that its last stroke falls off the cell's edge (the right stem of "N" did).
TEST(SampleGlyphs, ALetterThatFitsItsHalfWidthCellKeepsEveryStroke) {
  sample::FontFace font(sample::kDefaultFont);
  const auto ink = [](const sample::GlyphMask& m) {
    int n = 0;
    for (const std::uint8_t p : m.pixels) n += p;
    return n;
  };
  const struct {
    int width, height, pixels;
  } sizes[] = {{8, 15, 14}, {12, 24, 22}};
  for (const auto& size : sizes) {
    for (char32_t c = 0x21; c <= 0x7E; ++c) {
      // Drawn in a roomy cell first: how wide its ink is.
      const sample::GlyphMask roomy = font.Cell(c, 3 * size.width, size.height, size.pixels);
      int first = roomy.width, last = -1;
      for (int y = 0; y < roomy.height; ++y)
        for (int x = 0; x < roomy.width; ++x)
          if (roomy.At(x, y)) first = std::min(first, x), last = std::max(last, x);
      if (last < 0 || last - first + 1 > size.width) continue;  // blank, or narrowed to fit
      EXPECT_EQ(ink(font.Cell(c, size.width, size.height, size.pixels)), ink(roomy))
          << "'" << static_cast<char>(c) << "' at " << size.pixels << " pixels";
    }
  }
}

// A letter narrowed into its half-width cell keeps its outer strokes: "M" squeezed and
// anti-aliased lost both side stems and read as "V". Its first and last inked columns are stems,
// inked along most of the letter's height.
TEST(SampleGlyphs, ANarrowedLetterKeepsItsOuterStems) {
  sample::FontFace font(sample::kDefaultFont);
  for (const char32_t c : {U'M'}) {
    const sample::GlyphMask m = font.Cell(c, 8, 15, 14);
    int first = m.width, last = -1, top = m.height, bottom = -1;
    for (int y = 0; y < m.height; ++y)
      for (int x = 0; x < m.width; ++x)
        if (m.At(x, y)) first = std::min(first, x), last = std::max(last, x), top = std::min(top, y), bottom = std::max(bottom, y);
    ASSERT_GE(last, 0) << static_cast<char>(c);
    for (const int column : {first, last}) {
      int inked = 0;
      for (int y = top; y <= bottom; ++y) inked += m.At(column, y) ? 1 : 0;
      EXPECT_GE(2 * inked, bottom - top + 1) << "'" << static_cast<char>(c) << "' column " << column;
    }
  }
}

TEST_F(SampleData, MenuArchiveHoldsTheScreensPictures) {
  Tqe_MrgFile menu("pic\\menu.mrg");
  struct Case {
    const char* name;
    int width, height;
  };
  // Windows at their own size, buttons as strips of their frames; 0 x 0: any size.
  const Case cases[] = {
      {"log010", 591, 284}, {"log010s", 591, 284}, {"log011", 96, 20},     {"log013s", 96, 20},
      {"xchgps", 591, 588}, {"pserr", 400, 110},   {"dpsscops", 400, 110}, {"psscopes", 400, 110},
      {"add001", 194, 195}, {"add009", 194, 133},  {"add004", 196, 144},   {"yes001", 96, 20},
      {"yes002s", 96, 20},  {"frm016", 707, 579},  {"map006s", 800, 600},  {"new005", 45, 15},
      {"new001s", 80, 40},  {"add024", 160, 28},   {"crt007", 0, 0},       {"yes003", 0, 0},
      {"brd001", 0, 0},     {"brd211", 0, 0},      {"brd309", 0, 0},       {"hbd00", 0, 0},
      {"hbd004", 0, 0},     {"hgd005", 0, 0},      {"home18", 0, 0},       {"new012", 0, 0},
      {"yu036", 0, 0},      {"yu031", 0, 0},       {"Btn212", 0, 0},       {"ctg007", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::int32_t entry = menu.MrgIndexOf(c.name);
    ASSERT_GE(entry, 0);
    std::int32_t w = 0, h = 0, bytes = 0;
    ASSERT_TRUE(menu.ReadValueAt(entry, w, 0) && menu.ReadValueAt(entry, h, 4) &&
                menu.ReadValueAt(entry, bytes, 8));
    EXPECT_EQ(bytes, 2 * w * h);
    EXPECT_EQ(menu.MrgEntrySize(entry), 12 + bytes);
    if (c.width != 0) {
      EXPECT_EQ(w, c.width);
      EXPECT_EQ(h, c.height);
    }
  }
}

// The landed bird takes clicks on a 42 x 23 spot of its 132 x 158 frame (at 12, 117): what it
// draws must lie there, or the player clicks beside it.
TEST_F(SampleData, TheLandedMailBirdIsDrawnWhereItTakesClicks) {
  Tqe_MrgFile menu("pic\\menu.mrg");
  const struct {
    const char* name;
    std::int32_t frame;
  } cases[] = {{"yu058", 0}, {"yu029", 12}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::int32_t entry = menu.MrgIndexOf(c.name);
    ASSERT_GE(entry, 0);
    // Width, height and byte count, then the 16-bit pixels row by row.
    const Bytes bird = menu.MrgReadEntry(entry);
    ASSERT_GE(bird.size(), 12u);
    std::int32_t w = 0, h = 0;
    std::memcpy(&w, bird.data(), 4);
    std::memcpy(&h, bird.data() + 4, 4);
    const std::int32_t left = 132 * c.frame;
    ASSERT_GE(w, left + 132);
    ASSERT_EQ(h, 158);
    ASSERT_EQ(bird.size(), 12u + 2u * static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    const auto transparent = [&](std::int32_t x, std::int32_t y) {
      const std::size_t at = 12 + 2 * (static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x));
      return bird[at] == 0 && bird[at + 1] == 0;
    };
    int drawn = 0, outside = 0;
    for (std::int32_t y = 0; y < 158; ++y)
      for (std::int32_t x = 0; x < 132; ++x) {
        if (transparent(left + x, y)) continue;
        ++drawn;
        if (x < 12 || x >= 12 + 42 || y < 117 || y >= 117 + 23) ++outside;
      }
    EXPECT_GT(drawn, 42 * 23 / 2);
    EXPECT_EQ(outside, 0);
  }
}

TEST_F(SampleData, IntroPagesAndLoginBackgroundAreFullScreenJpegs) {
  Tqe_MrgFile newinfo("pic\\newinfo.mrg");
  std::vector<Bytes> pictures;
  for (const char* name : {"ver001", "ver001s"})
    pictures.push_back(newinfo.MrgReadEntry(newinfo.MrgIndexOf(name)));
  pictures.push_back(*ProgramFiles().ReadWholeFile("backpic.jpg", 1 << 22));
  for (const Bytes& jpeg : pictures) {
    const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(jpeg.data()),
                                              jpeg.size());
    platform::JpegInfo info;
    std::string detail;
    ASSERT_EQ(platform::ReadJpegHeader(bytes, info, detail), platform::kJpegOk) << detail;
    EXPECT_EQ(info.width, 800);
    EXPECT_EQ(info.height, 600);
    std::vector<std::uint8_t> rows(800 * 600 * 3);
    EXPECT_EQ(platform::DecodeJpegRect(bytes, 0, 0, 800, 600, rows, 800 * 3, detail),
              platform::kJpegOk)
        << detail;
  }
}

// Every guide topic that shows pages finds each of them, in both scripts, as a whole-screen
// picture (before, only the intro page was there and the topics showed nothing).
TEST_F(SampleData, EveryGuideTopicsPagesAreFullScreenJpegs) {
  Tqe_MrgFile newinfo("pic\\newinfo.mrg");
  for (int topic = 0; topic < Tqe_NewInfoForm::kSectTopic - 1; ++topic) {
    for (int page = 0; page < (topic == 2 ? 3 : 1); ++page) {
      for (const char* script : {"", "s"}) {
        const std::string name = Tqe_NewInfoForm::PageName(topic, page) + script;
        const std::int32_t entry = newinfo.MrgIndexOf(name);
        ASSERT_GE(entry, 0) << name;
        const Bytes jpeg = newinfo.MrgReadEntry(entry);
        platform::JpegInfo info;
        std::string detail;
        ASSERT_EQ(platform::ReadJpegHeader({reinterpret_cast<const std::uint8_t*>(jpeg.data()), jpeg.size()}, info, detail),
                  platform::kJpegOk)
            << name << ": " << detail;
        EXPECT_EQ(info.width, 800) << name;
        EXPECT_EQ(info.height, 600) << name;
      }
    }
  }
}

TEST_F(SampleData, CursorFilesParseUnderTheNamesTheCursorLoads) {
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(Share() / "cursor")) {
    SCOPED_TRACE(entry.path().filename().string());
    const auto bytes =
        ResourceFiles().ReadWholeFile("cursor\\" + entry.path().filename().string(), 1 << 20);
    ASSERT_TRUE(bytes);
    std::string error;
    const auto shape = platform::ParseCursorFile(
        std::span(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()), &error);
    ASSERT_TRUE(shape) << error;
    EXPECT_EQ(shape->Animated(), entry.path().extension() == ".ani");
    EXPECT_EQ(shape->frames[0].hotX, 0);
    ++files;
  }
  EXPECT_GE(files, 14);
  for (const char* name : {"cursor\\cur18_02.ani", "cursor\\cur38_01.cur", "cursor\\cur40_02.ani",
                           "cursor\\Cur25_02.ani", "cursor\\cur49_01.ani", "cursor\\cur39_02.ani"})
    EXPECT_TRUE(ResourceFiles().FileExists(name)) << name;
}

TEST_F(SampleData, StartupTablesLoad) {
  std::vector<std::string> messages;
  const StartupTablesResult result = LoadStartupTables(
      ResourceRoot(), [&](std::string_view text) { messages.emplace_back(text); });
  ASSERT_TRUE(result.ok) << result.fatalMessage;
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(ItemRecord(10001).name.View(), "示例木剑"_gbk);
  EXPECT_EQ(ItemRecord(20002).name.View(), "示例灯笼"_gbk);
  EXPECT_EQ(NpcCount, 10);
  ASSERT_NE(FindNpc(201), 0);
  // The townsfolk's row: the woodcutter's figure and portrait, no sect (no sect line over the
  // names in the town).
  ASSERT_NE(FindNpc(sample::kSampleTownsfolkId), 0);
  EXPECT_EQ(NpcTable[FindNpc(sample::kSampleTownsfolkId)].sect, 0);
  EXPECT_EQ(NpcTable[FindNpc(sample::kSampleTownsfolkId)].portrait, NpcTable[FindNpc(sample::kSampleNpcId)].portrait);
  // The cross-server battle map's lobby and rankings NPCs.
  EXPECT_NE(FindNpc(41246), 0);
  // The second file's names lose their leading byte: the drill master's is whole.
  EXPECT_EQ(HexOf(NpcTable[FindNpc(46004)].name.View()), HexOf("教头"_gbk));
  EXPECT_NE(FindNpc(41247), 0);
  EXPECT_EQ(NpcTable[FindNpc(201)].name.View(), "示例渔夫"_gbk);
  // The fightable NPC: an id of 10000 or more and a fighting sect.
  ASSERT_NE(FindNpc(10101), 0);
  EXPECT_EQ(NpcTable[FindNpc(10101)].sect, 12);
  // The sample battle's NPC kind, with the name and figure its fighter is drawn with.
  ASSERT_NE(FindNpc(123), 0);
  EXPECT_EQ(NpcTable[FindNpc(123)].name.View(), "山贼头"_gbk);
  EXPECT_EQ(NpcTable[FindNpc(123)].figure, 10100);
  // Every file the login's checksum report sums: one that is missing ends the login.
  for (std::string_view path : kChecksumDataFiles)
    EXPECT_TRUE(ResourceFiles().FileExists(path)) << path;
  ResetNpcTables();
}

// The sample art reaches all around the fighter: motion class 11, effect kind 10.
TEST_F(SampleData, TheSampleArtsEffectReachesAroundTheFighterWithItsPicture) {
  TLF_KFManager kf({}, {}, {});
  kf.OpenEffectArchives();
  int kind = -1;
  const int n = kf.StartEffect(sample::kSampleEffectId, kind, 0, 0);
  EXPECT_EQ(kind, 10);
  const TLF_KFHandle& effect = *kf.Effect(n);
  EXPECT_EQ(effect.Definition.MotionClass, 11);
  EXPECT_EQ(effect.Definition.Pages.size(), 4u);
  ASSERT_EQ(effect.PictureList.size(), 1u);
  EXPECT_EQ(effect.PictureList[0].Number, 600);
  EXPECT_EQ(effect.PictureList[0].Width, 64);
}

TEST_F(SampleData, ExpansionArchivesPassTheStartCheckWithoutTakingTheRoom) {
  EXPECT_TRUE(HasExpansionFiles(Zoraz()));
  for (const char* name : {"npc31.mrg", "npc32.mrg"}) {
    struct stat st {};
    ASSERT_EQ(::stat((Share() / "role" / name).c_str(), &st), 0);
    EXPECT_LT(st.st_blocks * 512, 1 << 20) << name;
    Tqe_MrgFile archive(std::string("role\\") + name);
    EXPECT_EQ(archive.MrgIndexOf("anything"), -1);
  }
}

std::vector<std::filesystem::path> FilesUnder(const std::filesystem::path& root) {
  std::vector<std::filesystem::path> files;
  for (const auto& e : std::filesystem::recursive_directory_iterator(root))
    if (e.is_regular_file()) files.push_back(std::filesystem::relative(e.path(), root));
  std::sort(files.begin(), files.end());
  return files;
}

bool SameContents(const std::filesystem::path& a, const std::filesystem::path& b) {
  std::ifstream fa(a, std::ios::binary), fb(b, std::ios::binary);
  std::vector<char> ba(1 << 16), bb(1 << 16);
  while (fa && fb) {
    fa.read(ba.data(), static_cast<std::streamsize>(ba.size()));
    fb.read(bb.data(), static_cast<std::streamsize>(bb.size()));
    if (fa.gcount() != fb.gcount() || !std::equal(ba.begin(), ba.begin() + fa.gcount(), bb.begin()))
      return false;
  }
  return fa.eof() && fb.eof();
}

// The sample figures from the sample role archives, drawn where their anchors put them: a dressed
// player over its shadow, and an NPC and a dressed player each on the sample mount.
TEST_F(SampleData, FiguresLoadFromTheRoleArchivesAndDrawInPlace) {
  LoadItemTable(Share());
  FillItemIndexMap();
  Tmainrole& role = CreateMainRole();
  role.SetBudgets(CacheBudgetsFor(0).figureSets);
  EXPECT_GE(role.FindBodySlot(1, 1, 0, 0), 0);
  EXPECT_GE(role.FindBodySlot(1, 1, 0, 1), 0);
  // The striking poses of the battle (2..5) and the standing one (7).
  for (const std::int32_t pose : {2, 3, 4, 5, 7}) {
    EXPECT_GE(role.FindBodySlot(1, pose, 0, 0), 0) << pose;
    EXPECT_GE(role.FindBodySlot(1, pose, 0, 1), 0) << pose;
  }
  std::int32_t palette = -1;
  EXPECT_GE(role.FindEquipSlot(1, 1, 0, 10002, palette), 0);
  EXPECT_EQ(palette, 2);
  EXPECT_GE(role.FindSpriteSlot(10100, 1, 0), 0);
  EXPECT_GE(role.FindSpriteSlot(65005, 4, 0), 0);
  EXPECT_GE(role.FindSpriteSlot(66002, 4, 0), 0);

  Tqe_PlainPic dressed;
  dressed.SetSize(64, 96);
  AppearanceItems items = {10002, 0, 0};
  role.DrawDressedFigure({32, 84, nullptr, 1, 1, 2, 1}, items, dressed, false, 1, true, 0, 0);
  EXPECT_NE(dressed.Pixel(32, 50), 0);  // the body stands over its anchor
  EXPECT_EQ(test::CompareWithGolden(dressed, test::GoldenFolder("tools") / "figure_dressed_shadow.ppm"), "");

  Tqe_PlainPic mounted;
  mounted.SetSize(160, 120);
  role.DrawFigure({40, 84, nullptr, 10100, 1, 3, 0}, mounted, 1, true, 1, 0);
  items = {10002, 0, 0};
  role.DrawDressedFigure({120, 100, nullptr, 1, 1, 6, 0}, items, mounted, false, 1, true, 4, 0);
  EXPECT_EQ(test::CompareWithGolden(mounted, test::GoldenFolder("tools") / "figure_npc_mount.ppm"), "");
  DestroyMainRole();
  ResetItemTables();
}

// Every prize of the slot machine's prize choice, and so the poke board's prize, has a name to
// be listed and told by (before, the whole of list B and most of the others showed blank rows).
TEST_F(SampleData, EverySlotMachinePrizeHasAName) {
  LoadItemTable(Share());
  FillItemIndexMap();
  for (const std::span<const std::uint16_t> group :
       {std::span<const std::uint16_t>(kSlotPrizeGroupA), std::span<const std::uint16_t>(kSlotPrizeGroupB),
        std::span<const std::uint16_t>(kSlotPrizeGroupC)})
    for (const std::uint16_t id : group) EXPECT_FALSE(ItemName(id).empty()) << id;
  ResetItemTables();
}

// Every item the play mode gives (the world entry's lists and the weapon in hand) is found the way
// the inventory cells and the tooltip find it: an icon of its own, drawn where the cell asks, and
// a 120 x 120 picture. Before, the items archive was empty and the cells stayed blank.
TEST_F(SampleData, EveryItemThePlayModeGivesHasAnIconAndAPictureOfItsOwn) {
  LoadItemTable(Share());
  FillItemIndexMap();
  Tqe_DXSurItemDB items(ItemRingSizesFor(0));
  items.OpenArchives("pic\\items.mrg");
  Tqe_PlainPic back;
  back.SetSize(kRingPictureSide, kRingPictureSide);
  SetGameBackSurface(ViewOf(back));
  std::set<std::uint16_t> ids = {test_server::items_scene::kClaw};
  for (const auto& item : test_server::items_scene::WorldEntryItems()) ids.insert(item.id);
  std::set<std::vector<std::uint16_t>> icons;
  const auto inked = [](const Tqe_PlainPic& p) {
    return std::any_of(p.Pixels(), p.Pixels() + std::size_t(p.Width()) * p.Height(), [](std::uint16_t w) { return w != 0; });
  };
  for (const std::uint16_t id : ids) {
    std::fill_n(back.Pixels(), kRingPictureSide * kRingPictureSide, std::uint16_t{0});
    items.DrawItemIcon(0, 0, true, id);
    EXPECT_TRUE(inked(back)) << id;
    const std::int32_t slot = items.IconSlotOf(id);
    ASSERT_GE(slot, 0) << id;
    const Tqe_PlainPic& icon = items.IconPicture(slot);
    EXPECT_TRUE(icons.insert({icon.Pixels(), icon.Pixels() + kRingPictureSide * kRingPictureSide}).second)
        << id << " has another item's icon";
    Tqe_PlainPic picture;
    items.DecodeItemPicture(id, picture);
    EXPECT_EQ(picture.Width(), kItemPictureSide) << id;
    EXPECT_TRUE(inked(picture)) << id;
  }
  SetGameBackSurface({});
  ResetItemTables();
}

// Every body the new-character screen offers (both groups, between their ends) stands and walks
// on the map over its shadow, and its preview draws in every pose up to the highest frame the
// screen's animation reaches; before, only body 1 had figures and the preview drew nothing.
TEST_F(SampleData, EveryBodyTheNewCharacterScreenOffersIsDrawnOnTheMapAndInThePreview) {
  LoadItemTable(Share());
  FillItemIndexMap();
  Tmainrole& role = CreateMainRole();
  role.SetBudgets(CacheBudgetsFor(0).figureSets);
  Tqe_PlainPic screen;
  screen.SetSize(800, 600);
  SetGameBackSurface(ViewOf(screen));
  std::vector<int> bodies;
  NewRoleFigure figure;
  for (const bool second : {false, true}) {
    if (second) figure.SelectSecondGroup();
    bodies.push_back(figure.Body.Value);
    while (figure.Body.PlusEnabled) {
      figure.Body.Up();
      bodies.push_back(figure.Body.Value);
    }
  }
  EXPECT_EQ(bodies, (std::vector<int>{1, 2, 3, 4, 6, 7, 8, 128, 129, 130, 132, 133, 134}));
  const auto inked = [](const Tqe_PlainPic& picture, int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) n += picture.Pixel(x, y) != 0;
    return n;
  };
  const NewRoleFormHooks hooks = DefaultNewRoleFormHooks();
  for (const int body : bodies) {
    SCOPED_TRACE(body);
    for (const int part : {1, 7}) {
      Tqe_PlainPic map;
      map.SetSize(64, 96);
      AppearanceItems items{0, 0, 0};
      role.DrawDressedFigure({32, 84, nullptr, body, part, 3, 7}, items, map, false, 1, true, 0, 0);
      EXPECT_GT(inked(map, 0, 0, 64, 80), 200) << "part " << part;
      EXPECT_GT(inked(map, 0, 80, 64, 96), 20) << "the shadow of part " << part;
    }
    const bool longPoses = body == 1 || body == 2 || body == 128;
    for (int pose = 2; pose <= 6; ++pose) {
      std::fill_n(screen.Pixels(), 800 * 600, std::uint16_t{0});
      hooks.drawFigurePreview(static_cast<std::uint8_t>(body), 580, 310, longPoses ? 14 : 6, 4, pose);
      EXPECT_GT(inked(screen, 540, 230, 620, 330), 200) << "pose " << pose;
    }
  }
  SetGameBackSurface({});
  DestroyMainRole();
  ResetItemTables();
}

// The battle pictures of the cells: every mark the field layer cuts from "Chip2" (and the walk
// mark of "Chip2g") is a diamond whose corners are keyed, so no mark paints a box over the
// fighters standing on its cell; the gauge strips lie where the bars read them.
TEST_F(SampleData, TheBattleCellMarksAreKeyedDiamondsAndTheGaugeStripsLieWhereTheBarsReadThem) {
  Tqe_MrgFile fight("FightPic\\FightPic.mrg");
  const auto load = [&fight](std::string_view name, Tqe_Mem8bit& picture) {
    const std::int32_t entry = fight.MrgIndexOf(name);
    if (entry < 0) return false;
    fight.MrgSeek(entry, 0);
    return picture.LoadFromMrg(fight, entry);
  };
  Tqe_Mem8bit chip, walk;
  ASSERT_TRUE(load("Chip2", chip));
  ASSERT_TRUE(load("Chip2g", walk));
  ASSERT_GE(chip.Width(), 960);
  ASSERT_GE(chip.Height(), 82);
  for (const std::int32_t x : {799, 816, 833}) {
    EXPECT_TRUE(chip.PixelIs(x, 12, 0xFFE0)) << "readiness strip at " << x;
    EXPECT_TRUE(chip.PixelIs(x, 16, 0xF800)) << "hit-point strip at " << x;
  }
  struct Cell {
    const Tqe_Mem8bit* picture;
    std::int32_t left, top;
  } cells[] = {{&chip, 96, 0},  {&chip, 192, 0}, {&chip, 288, 0}, {&chip, 384, 0}, {&chip, 480, 0},
               {&chip, 672, 0}, {&chip, 864, 0}, {&chip, 384, 49}, {&chip, 480, 49}, {&chip, 576, 49},
               {&chip, 672, 49}, {&walk, 0, 0}};
  for (const Cell& c : cells) {
    SCOPED_TRACE(std::to_string(c.left) + "," + std::to_string(c.top));
    for (const auto& [dx, dy] : {std::pair{1, 1}, std::pair{94, 1}, std::pair{1, 30}, std::pair{94, 30}})
      EXPECT_TRUE(c.picture->PixelIs(c.left + dx, c.top + dy, 0)) << "corner " << dx << "," << dy;
    EXPECT_FALSE(c.picture->PixelIs(c.left + 1, c.top + 16, 0)) << "the diamond's left point";
    EXPECT_FALSE(c.picture->PixelIs(c.left + 48, c.top + 1, 0)) << "the diamond's top point";
  }
}

// The once-per-battle item's countdown strip: its frames side by side, each with something drawn.
TEST_F(SampleData, TheItemCountdownStripHasItsFramesSideBySide) {
  Tqe_MrgFile fight("FightPic\\FightPic.mrg");
  const std::int32_t entry = fight.MrgIndexOf(TGUBattlePictures::CountdownPictureName());
  ASSERT_GE(entry, 0);
  fight.MrgSeek(entry, 0);
  Tqe_Mem8bit strip;
  ASSERT_TRUE(strip.LoadFromMrg(fight, entry));
  constexpr std::int32_t frames = TGUBattlePictures::kCountdownFrames;
  ASSERT_EQ(strip.Width() % frames, 0);
  const std::int32_t w = strip.Width() / frames;
  for (std::int32_t f = 0; f < frames; ++f) {
    int inked = 0;
    for (std::int32_t y = 0; y < strip.Height(); ++y)
      for (std::int32_t x = f * w; x < (f + 1) * w; ++x) inked += strip.PixelIs(x, y, 0) ? 0 : 1;
    EXPECT_GT(inked, w * strip.Height() / 4) << "frame " << f;
  }
}

// Every battle background the sample tile map can name leads to the battle field's grid: its
// base (10000 or 11000), relief (0, 100, 200) and dominant ground (0..4) make thirty, and no
// object of the map is one of the special battle objects (3250..3333) that would name others.
// A scripted battle finds the field's scene entry and the limits whose second record's kill rule
// makes the NPC's fall a win; a field battle finds the field's record under its "g" name.
TEST_F(SampleData, EveryBattleBackgroundOfTheSampleMapLeadsToTheBattleFieldsGrid) {
  const std::vector<int> backgrounds = sample::SampleBattleBackgrounds();
  EXPECT_EQ(backgrounds.size(), 30u);
  EXPECT_TRUE(sample::kSampleFlowers < 3250 || sample::kSampleFlowers > 3333);
  Tqe_MrgFile scenes("rol\\Sce.mrg"), limits("rol\\Lim.mrg"), records("dat\\WSG.dat");
  const Bytes fieldEntry = fixture::BattleFilesWriter::SceneEntry(std::to_string(sample::kSampleBattleFieldSceneId), 0);
  const std::int32_t field = records.MrgIndexOf(std::to_string(sample::kSampleBattleFieldSceneId));
  ASSERT_GE(field, 0);
  for (const int background : backgrounds) {
    SCOPED_TRACE(background);
    const std::int32_t scene = scenes.MrgIndexOf(std::to_string(background));
    ASSERT_GE(scene, 0);
    EXPECT_EQ(scenes.MrgReadEntry(scene), fieldEntry);
    const std::int32_t limit = limits.MrgIndexOf(std::to_string(background));
    ASSERT_GE(limit, 0);
    const Bytes limitBytes = limits.MrgReadEntry(limit);
    ASSERT_GE(limitBytes.size(), 52u);
    constexpr std::size_t kSecondKillKind = 26 + 2;
    EXPECT_EQ(static_cast<std::uint8_t>(limitBytes[2]) | static_cast<std::uint8_t>(limitBytes[3]) << 8, 0)
        << "the first record's kill rule would make the fall a loss";
    EXPECT_EQ(static_cast<std::uint8_t>(limitBytes[kSecondKillKind]) |
                  static_cast<std::uint8_t>(limitBytes[kSecondKillKind + 1]) << 8,
              sample::kSampleBattleWinKind);
    const std::int32_t record = records.MrgIndexOf(sample::FieldBattleSceneName(background));
    ASSERT_GE(record, 0) << sample::FieldBattleSceneName(background);
    EXPECT_EQ(records.MrgReadEntry(record), records.MrgReadEntry(field)) << "the field, not the yard with its portal";
  }
  // The field battle's names: the relief 200 takes the plain ground's scene.
  EXPECT_EQ(sample::FieldBattleSceneName(10002), "g10002");
  EXPECT_EQ(sample::FieldBattleSceneName(10104), "g10104");
  EXPECT_EQ(sample::FieldBattleSceneName(11203), "g11003");
}

// The sample map's scripted layer loads as a scene change loads it: the portal and the NPC with
// their events, the question's three choices and its text, the NPC's shout lines, the
// patrolling walker and the roaming monsters.
TEST_F(SampleData, TheSampleMapsEventPackLoads) {
  TVex_objArray objects;
  objects.LoadSceneObjects(sample::kSampleMapId);
  const TVex_EventPack& pack = objects.Pack();
  EXPECT_EQ(objects.Count, 50);  // with the games-of-chance row, the hall guide, the art master, the places east of them, the far row's east end, the bandit, the market warden, the shipwright and the midwife
  EXPECT_FALSE(pack.PictureScene);
  // The two roaming monsters, always active, in their slots' order; the hunter's bandit, about in
  // his double-hour alone. The event of each is the battle.
  ASSERT_EQ(pack.MonsterCount, 3);
  EXPECT_EQ(pack.MonsterTable[0].Slot, sample::kSampleMonsterSlot);
  EXPECT_EQ(pack.MonsterTable[0].Name, GbkString<"野狼">());
  EXPECT_EQ(pack.MonsterTable[0].CellX, sample::kSampleMonsterCellX);
  EXPECT_EQ(pack.MonsterTable[1].LooksA[3], 255);
  EXPECT_EQ(pack.MonsterTable[2].Slot, sample::kSampleLakeBanditSlot);
  EXPECT_EQ(pack.MonsterTable[2].LooksA[3], sample::kSampleLakeBanditHour);
  EXPECT_EQ(pack.MonsterTable[2].LooksB[3], sample::kSampleLakeBanditHour);
  for (const std::uint16_t slot : {sample::kSampleMonsterSlot, sample::kSampleSecondMonsterSlot, sample::kSampleLakeBanditSlot})
    ASSERT_EQ(objects.At(slot).EventIds, (std::vector<std::int32_t>{sample::kSampleLakeBanditEvent})) << slot;
  const std::vector<std::int32_t>& banditFight = pack.Events[sample::kSampleLakeBanditEvent].Effects;
  ASSERT_EQ(banditFight.size(), 1u);
  EXPECT_EQ(pack.Effects[banditFight[0]].Kind, 2);
  EXPECT_TRUE(pack.Events[sample::kSampleLakeBanditEvent].Conditions.empty()) << "the client runs the battle";
  EXPECT_EQ(objects.At(sample::kSampleTriggerSlot).ObjType, kTriggerZone);
  EXPECT_EQ(objects.At(sample::kSampleTriggerSlot).CellX, sample::kSampleTriggerCellX);
  EXPECT_EQ(pack.SceneTarget(sample::kSamplePortalEvent), sample::kSamplePictureSceneId);
  ASSERT_EQ(pack.NpcCount, 46);
  EXPECT_EQ(pack.NpcTable[0].Name, GbkString<"老樵夫">());
  EXPECT_EQ(pack.NpcTable[0].Slot, sample::kSampleNpcSlot);
  EXPECT_EQ(pack.NpcTable[0].Figure, sample::kSampleNpcId);
  EXPECT_EQ(pack.NpcTable[0].ShoutTextId, sample::kSampleShoutText);
  // The walker patrols along its row.
  EXPECT_EQ(pack.NpcTable[1].Slot, sample::kSampleWalkerSlot);
  EXPECT_EQ(pack.NpcTable[1].MoveKind, 1);
  EXPECT_EQ(pack.NpcTable[1].PatrolX, sample::kSampleWalkerPatrolCellX);
  EXPECT_EQ(pack.NpcTable[1].PatrolY, sample::kSampleWalkerCellY);
  const TVex_Effect& question = pack.Effects[sample::kSampleQuestionEffect];
  ASSERT_EQ(question.ChoiceList.size(), 3u);
  Bytes text;
  pack.EventText(question.Param, text);
  EXPECT_EQ(text, GbkString<"砍了一天柴，累了。你要问什么？">());
  pack.EventText(question.ChoiceList[1].TextId, text);
  EXPECT_EQ(text, GbkString<"附近可有客栈？">());
  // The second choice reports to the server before its answer line.
  EXPECT_EQ(question.ChoiceList[1].EventId, sample::kSampleFollowUpEvent);
  const std::vector<std::int32_t>& followUp = pack.Events[sample::kSampleFollowUpEvent].Effects;
  ASSERT_EQ(followUp.size(), 2u);
  EXPECT_EQ(followUp[0], sample::kSampleFollowUpEffect);
  EXPECT_EQ(pack.Effects[sample::kSampleFollowUpEffect].Kind, 22);
  EXPECT_EQ(followUp[1], sample::kSampleFollowUpAnswerEffect);
  EXPECT_EQ(pack.Effects[sample::kSampleFollowUpAnswerEffect].Kind, 1);
  // The answer is the NPC's: a talk's even pages are the own character's, so it stands on page 1.
  EXPECT_EQ(pack.Effects[sample::kSampleFollowUpAnswerEffect].TextList,
            (std::vector<std::int32_t>{-1, sample::kSampleQuestionText + 5}));
  // The town's NPCs stand where the town is, each with its own event; the shopkeeper's names the
  // shop.
  for (const sample::SampleTownNpc& npc :
       {sample::kSampleShopkeeper, sample::kSampleBanker, sample::kSamplePostmaster, sample::kSampleSlotKeeper,
        sample::kSampleStrongboxKeeper, sample::kSampleRebirthElder, sample::kSampleSwordsmith, sample::kSampleCarter,
        sample::kSampleLotterySeller, sample::kSampleGameKeeper, sample::kSampleHerald, sample::kSampleEnvoy,
        sample::kSampleCrier, sample::kSampleDuelMaster, sample::kSampleClockMaster, sample::kSampleThrower,
        sample::kSampleSharkMaster, sample::kSampleDiceBanker, sample::kSampleSlotPrizeKeeper, sample::kSampleBoxKeeper,
        sample::kSampleGiftOfficer,
        sample::kSamplePillMaster, sample::kSampleHallGuide, sample::kSampleHunter, sample::kSampleLandBroker,
        sample::kSampleGroom, sample::kSampleSteward, sample::kSampleLanternGranny, sample::kSampleSkyWatcher,
        sample::kSamplePeddler, sample::kSampleTamer, sample::kSampleQuartermaster, sample::kSampleJewelMerchant,
        sample::kSampleArenaClerk, sample::kSampleSeaGuide}) {
    EXPECT_EQ(objects.At(npc.slot).ObjType, kObjectNpc) << npc.slot;
    EXPECT_EQ(objects.At(npc.slot).CellX, npc.cellX) << npc.slot;
    EXPECT_EQ(objects.At(npc.slot).EventIds, (std::vector<std::int32_t>{npc.event})) << npc.slot;
    EXPECT_EQ(objects.At(npc.slot).Figure, sample::kSampleTownsfolkId) << npc.slot;
  }
  EXPECT_EQ(pack.Events[sample::kSampleShopkeeperEvent].Effects, (std::vector<std::int32_t>{sample::kSampleShopEffect}));
  EXPECT_EQ(pack.NpcTable[2].Name, GbkString<"店小二">());
  // A click on the walker has him say his line.
  const std::vector<std::int32_t>& walkerEvents = objects.At(sample::kSampleWalkerSlot).EventIds;
  ASSERT_EQ(walkerEvents.size(), 1u);
  const std::vector<std::int32_t>& walkerTalk = pack.Events[walkerEvents[0]].Effects;
  ASSERT_EQ(walkerTalk.size(), 1u);
  EXPECT_EQ(pack.Effects[walkerTalk[0]].TextList,
            (std::vector<std::int32_t>{-1, sample::kSampleWalkerText}));
  pack.EventText(sample::kSampleWalkerText, text);
  EXPECT_EQ(text, GbkString<"这条路我天天走，太平得很。">());
}

// With the view stopped at the map's east edge, the system buttons' column covers the last 44
// pixels of the map (screen x 756..799). No free 16-pixel sub-cell lets a man stand so far east
// that his figure, some 16 pixels to either side of his feet at the sub-cell's middle, reaches
// under it; nor is more than the column's width and a figure's blocked.
TEST_F(SampleData, AManAtTheEastEdgeStandsClearOfTheSystemButtons) {
  TVex_Draw field;
  field.LoadTileMap(std::to_string(sample::kSampleMapId));
  constexpr int kColumnWidth = 44, kHalfFigure = 16, kSubCell = 16;
  const int mapWidth = 48 * sample::kSampleMapWidth, subCells = 3 * sample::kSampleMapWidth;
  for (int sy = 1; sy < 3 * sample::kSampleMapHeight - 1; ++sy) {
    int lastFree = -1;
    for (int sx = 0; sx < subCells; ++sx)
      if (!field.IsBlocked16(sx, sy)) lastFree = sx;
    if (lastFree < 0) continue;  // a row of the border or the waters
    const int rightEdge = lastFree * kSubCell + kSubCell / 2 + kHalfFigure;
    EXPECT_LT(rightEdge, mapWidth - kColumnWidth) << "row " << sy;
    EXPECT_GE(rightEdge + kSubCell, mapWidth - kColumnWidth) << "row " << sy;
  }
}

// A portal names its target in the target map's cells: the tile map's portal leads onto the
// yard's free arrival point (pixels there would have asked for a place far outside the yard),
// and the yard's own portal, a trigger zone of its 20-pixel cells, leads back onto a free cell
// beside the tile map's portal, as does the hall's way out. Each trigger is free ground to step on.
TEST_F(SampleData, ThePortalsLeadOntoFreeCellsOfEachOthersMaps) {
  TLF_SceneHandle yard;
  yard.LoadScene(std::to_string(sample::kSamplePictureSceneId));
  ASSERT_TRUE(yard.Loaded());
  TVex_Draw field;
  field.LoadTileMap(std::to_string(sample::kSampleMapId));

  TVex_objArray objects;
  objects.LoadSceneObjects(sample::kSampleMapId);
  const TVex_Effect& into = objects.Pack().Effects[sample::kSamplePortalEffect];
  ASSERT_EQ(into.TargetMap, sample::kSamplePictureSceneId);
  const std::int32_t x = PortalPixel(sample::kSamplePictureSceneId, into.TargetX);
  const std::int32_t y = PortalPixel(sample::kSamplePictureSceneId, into.TargetY);
  EXPECT_EQ(x / 20 * 20, sample::kSamplePictureSceneX);
  EXPECT_EQ(y / 20 * 20, sample::kSamplePictureSceneY);
  EXPECT_FALSE(yard.IsBlockedCell(y / 20, x / 20));
  const TVex_Object& trigger = objects.At(sample::kSampleTriggerSlot);
  EXPECT_FALSE(field.IsBlocked16(trigger.CellX * 3 + 1, trigger.CellY * 3 + 1));

  objects.LoadSceneObjects(sample::kSamplePictureSceneId);
  const TVex_EventPack& pack = objects.Pack();
  EXPECT_TRUE(pack.PictureScene);
  ASSERT_EQ(objects.Count, 1);
  const TVex_Object& back = objects.At(0);
  EXPECT_EQ(back.ObjType, kTriggerZone);
  EXPECT_FALSE(yard.IsBlockedCell(back.CellY, back.CellX));
  ASSERT_EQ(pack.SceneTarget(sample::kSampleYardPortalEvent), sample::kSampleMapId);
  const TVex_Effect& out = pack.Effects[sample::kSampleYardPortalEffect];
  const std::int32_t bx = PortalPixel(sample::kSampleMapId, out.TargetX);
  const std::int32_t by = PortalPixel(sample::kSampleMapId, out.TargetY);
  EXPECT_FALSE(field.IsBlocked16(bx / 16, by / 16)) << bx << "," << by;
  EXPECT_FALSE(HitTest(trigger, bx, by, false)) << "the way back does not land on the portal";
  EXPECT_LE(std::abs(bx / 48 - sample::kSampleTriggerCellX) + std::abs(by / 48 - sample::kSampleTriggerCellY), 3);

  // Hall 9601's way out, in the tile map's cells, leads onto the same free cell.
  const std::pair yardBack{out.TargetX, out.TargetY};
  objects.LoadSceneObjects(sample::kSampleHallExitMap);
  EXPECT_FALSE(objects.Pack().PictureScene);
  ASSERT_EQ(objects.Count, 1);
  EXPECT_EQ(objects.At(0).ObjType, kTriggerZone);
  ASSERT_EQ(objects.Pack().SceneTarget(sample::kSampleHallExitEvent), sample::kSampleMapId);
  const TVex_Effect& hallOut = objects.Pack().Effects[sample::kSampleHallExitEffect];
  EXPECT_EQ(std::pair(hallOut.TargetX, hallOut.TargetY), yardBack);
}

// Boarding loads the vehicle's interior by the name the cart manager gives it ("0007" for the
// carts of routes 1 and 2, "61" for those of routes 3 and 4, "109" for the ferries): the record is
// found under its four-digit name and its ground picture is in the background archive, or the
// inside view draws on black.
TEST_F(SampleData, TheCartAndFerryInteriorsLoadWithTheirGrounds) {
  Tqe_MrgFile grounds("pic\\SceneBG.mrg");
  for (const char* name : {"0007", "61", "109"}) {
    SCOPED_TRACE(name);
    TLF_SceneHandle interior;
    interior.LoadScene(name);
    ASSERT_TRUE(interior.Loaded());
    EXPECT_GE(grounds.MrgIndexOf(interior.GroundName()), 0) << interior.GroundName();
  }
}

// The village and the house floor name ground pictures that the background archives hold (without
// them both drew on black), and the ring of light over each way out lies on its trigger zone.
// Whether one of the scene background archives holds the ground `name`.
bool SomeSceneBackgroundHolds(const std::string& name) {
  std::vector<std::unique_ptr<Tqe_MrgFile>> grounds;
  grounds.push_back(std::make_unique<Tqe_MrgFile>("pic\\SceneBG.mrg"));
  for (int n = 2; n <= 14; ++n) grounds.push_back(std::make_unique<Tqe_MrgFile>("pic\\SceneBG" + std::to_string(n) + ".mrg"));
  return std::any_of(grounds.begin(), grounds.end(), [&](const auto& g) { return g->MrgIndexOf(name) >= 0; });
}

// The size of the named ground picture in the scene backgrounds (0 x 0 when none holds it).
std::pair<int, int> SceneBackgroundSize(const std::string& name) {
  for (int n = 1; n <= 14; ++n) {
    Tqe_MrgFile archive(n == 1 ? std::string("pic\\SceneBG.mrg") : "pic\\SceneBG" + std::to_string(n) + ".mrg");
    const std::int32_t entry = archive.MrgIndexOf(name);
    if (entry < 0) continue;
    const Bytes jpeg = archive.MrgReadEntry(entry);
    platform::JpegInfo info;
    std::string detail;
    const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(jpeg.data()), jpeg.size());
    if (platform::ReadJpegHeader(bytes, info, detail) != platform::kJpegOk) return {};
    return {info.width, info.height};
  }
  return {};
}

TEST_F(SampleData, TheVillageAndTheHouseFloorLoadWithTheirGroundsAndTheirWaysOut) {
  struct Case {
    std::uint16_t map;
    int exitCellX, exitCellY, exitSize;
  };
  for (const Case c : {Case{sample::kSampleVillageId, sample::kSampleVillageExitCellX, sample::kSampleVillageExitCellY,
                            sample::kSampleVillageExitSize},
                       Case{sample::kSampleHouseFloor, sample::kSampleHouseExitCellX, sample::kSampleHouseExitCellY,
                            sample::kSampleHouseExitSize}}) {
    SCOPED_TRACE(c.map);
    TLF_SceneHandle scene;
    scene.LoadScene(std::to_string(c.map));
    ASSERT_TRUE(scene.Loaded());
    EXPECT_TRUE(SomeSceneBackgroundHolds(scene.GroundName())) << "ground " << scene.GroundName();
    const TElmHandle& ring = scene.Element(2, 0);
    EXPECT_EQ(ring.Name, "ring");
    EXPECT_EQ((std::pair<int, int>(ring.X, ring.Y)), std::pair(c.exitCellX * 20, c.exitCellY * 20));
    TVex_objArray objects;
    objects.LoadSceneObjects(c.map);
    ASSERT_EQ(objects.Count, 1);
    EXPECT_EQ((std::pair<int, int>(objects.At(0).CellX, objects.At(0).CellY)), std::pair(c.exitCellX, c.exitCellY));
    EXPECT_EQ(objects.At(0).Width, c.exitSize);
  }
}

// The organisation halls (the town's hall 9601, the hall 1234 and the siege hall 9606) stand on a
// ground the archives hold (before, their floor drew black).
TEST_F(SampleData, TheOrganisationHallsStandOnAGround) {
  for (const std::string& map : {std::string(sample::kSampleHallScene), std::to_string(sample::kSampleHallSiegeMap),
                                 std::to_string(sample::kSampleSiegeHallMap)}) {
    SCOPED_TRACE(map);
    TLF_SceneHandle scene;
    scene.LoadScene(map);
    ASSERT_TRUE(scene.Loaded());
    EXPECT_TRUE(SomeSceneBackgroundHolds(scene.GroundName())) << "ground " << scene.GroundName();
    // The ground covers the whole hall (the siege hall's, larger, drew its floor in the upper left).
    const auto [width, height] = SceneBackgroundSize(scene.GroundName());
    EXPECT_GE(width, scene.PixelWidth());
    EXPECT_GE(height, scene.PixelHeight());
  }
}

// The one rule book is read before taking an apprentice, becoming one and opening the sect
// window: it speaks of masters as well as sects, and its answer names none of those windows.
TEST_F(SampleData, TheRuleBookServesTheMentorshipAsWellAsTheSect) {
  const std::optional<std::string> book = ResourceFiles().ReadWholeFile("dat\\Simulate.dat", 1 << 20);
  ASSERT_TRUE(book.has_value());
  EXPECT_NE(book->find("师父"_gbk), std::string::npos);
  EXPECT_EQ(book->find("门派视窗"_gbk), std::string::npos);
}

TEST_F(SampleData, EveryRunWritesTheSameFiles) {
  test::TempDir again, logs;
  ASSERT_EQ(RunTool({(again.path() / "data").string()}, logs.path()), 0);
  const auto first = FilesUnder(Data()), second = FilesUnder(again.path() / "data");
  ASSERT_EQ(first, second);
  for (const auto& file : first)
    EXPECT_TRUE(SameContents(Data() / file, again.path() / "data" / file)) << file;
}

TEST(SampleDataTool, RefusesWhatItCannotUse) {
  test::TempDir folder, logs;
  std::string err;
  EXPECT_EQ(RunTool({}, logs.path(), &err), 2);
  EXPECT_NE(err.find("usage"), std::string::npos);
  EXPECT_EQ(
      RunTool({(folder.path() / "out").string(), "--font", (folder.path() / "none.ttf").string()},
              logs.path(), &err),
      1);
  EXPECT_NE(err.find("none.ttf"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "out" / "sample-data.txt"));
}

}  // namespace
}  // namespace xv
