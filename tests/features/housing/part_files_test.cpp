// The component part files of the home and hall editors: the picture table with its index, the
// component offsets and the records with their masked fields and the editors' own corrections.
#include "features/housing/part_files.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/constants_config.h"
#include "core/protocol_constants.h"
#include "core/xv_log.h"
#include "fixture_writers/housing_records.h"
#include "platform/game_path.h"
#include "support/common/temp_dir.h"

namespace xv::test {
namespace {

using fixture::ComponentFile;
using fixture::ComponentRow;
using fixture::PictureRow;
using fixture::PictureTableFile;
using Editor = ComponentPartFiles::Editor;

// Feeds ComponentPartFiles with files built in memory or written to a temporary folder and checks
// the pictures, offsets and records read back. The home and hall editors often get the same bytes,
// so a difference in the result comes from the corrections each makes. The masks come from
// constants shared beyond one test, so they are cleared and reloaded before and after each test.
// Logged errors are gathered so that refusals can be checked too.
class PartFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ClearConstants();
    ReloadProtocolConstants();
    // The observer writes into this fixture through `this`, so TearDown has to remove it before
    // the fixture is gone.
    SetLogObserverForTests([this](LogChannel channel, std::string_view text) {
      if (channel == LogChannel::Error) errors.emplace_back(text);
    });
  }
  void TearDown() override {
    SetLogObserverForTests(nullptr);
    ClearConstants();
    ReloadProtocolConstants();
  }
  std::vector<std::string> errors;
};

TEST_F(PartFilesTest, PictureTableIndexesByNumberWithTheLaterRecordWinning) {
  ComponentPartFiles parts(Editor::Hall);
  // Number 500 appears twice. The count still takes in all three records, but a lookup finds the
  // last one, with height 50.
  Bytes file = PictureTableFile({{500, 1, 2, 40}, {600, 0, 0, 10}, {500, 2, 0, 50}});
  file += "abcd";  // a remainder shorter than a record
  parts.ReadPictureTable(file);
  EXPECT_EQ(parts.PictureCount(), 3);
  EXPECT_EQ(parts.PictureInfo(500).Height, 50);
  EXPECT_EQ(parts.PictureInfo(500).Anchor, 2);
  EXPECT_EQ(parts.PictureInfo(600).Height, 10);
  // A number no record names answers record 0.
  EXPECT_EQ(parts.PictureInfo(7).Picture, 500);
  // Height 40 shows that the fallback is the record at position 0 and not the later one that a
  // lookup of 500 finds.
  EXPECT_EQ(parts.PictureInfo(7).Height, 40);

  // Reading an empty table drops the old one, and a lookup then answers with height 0 instead of
  // reaching for a record 0 that is not there.
  parts.ReadPictureTable({});
  EXPECT_EQ(parts.PictureCount(), 0);
  EXPECT_EQ(parts.PictureInfo(500).Height, 0);
}

TEST_F(PartFilesTest, HomeRaisesItsSevenPicturesAndTheHallDoesNot) {
  // The home editor adds 16 to certain pictures: 113 goes from 20 to 36, and 219 would reach 266
  // but stops at 255. Picture 300 is not among them and keeps its 20.
  const Bytes file = PictureTableFile({{113, 0, 0, 20}, {219, 0, 0, 250}, {300, 0, 0, 20}});
  ComponentPartFiles home(Editor::Home), hall(Editor::Hall);
  home.ReadPictureTable(file);
  hall.ReadPictureTable(file);
  EXPECT_EQ(home.PictureInfo(113).Height, 36);
  EXPECT_EQ(home.PictureInfo(219).Height, 255);  // kept within a byte
  EXPECT_EQ(home.PictureInfo(300).Height, 20);
  EXPECT_EQ(hall.PictureInfo(113).Height, 20);
}

TEST_F(PartFilesTest, TooManyPicturesRefuseTheWholeTable) {
  std::vector<PictureRow> rows(2002, PictureRow{9, 0, 0, 5});
  ComponentPartFiles parts(Editor::Home);
  parts.ReadPictureTable(PictureTableFile(rows));
  // Nothing is kept from a table that is too long, not even the records that would have fitted.
  EXPECT_EQ(parts.PictureCount(), 0);
  EXPECT_EQ(parts.PictureInfo(9).Height, 0);
  EXPECT_FALSE(errors.empty());
}

TEST_F(PartFilesTest, RecordsUnmaskTheirFieldsAndHomeSwapsPictures443And444) {
  // Masks of our own choosing reach reader and writer alike.
  SetConstant("parts.kind_mask", "90");
  SetConstant("parts.width_mask", "7");
  // The reload must come before ComponentFile is called, since the file is masked as it is built
  // and unmasked as it is read.
  ReloadProtocolConstants();
  const std::vector<ComponentRow> rows = {
      {0, 0, 0, {}},
      {4, 3, 2, {{443, -1, 0, 1}, {444, 0, -1, 2}, {500, 2, 3, 9}}},
  };
  const Bytes file = ComponentFile(rows);
  ComponentPartFiles home(Editor::Home), hall(Editor::Hall);
  home.ReadComponentFile(file);
  hall.ReadComponentFile(file);
  ASSERT_EQ(home.PartCount(), 2);
  TComponentInfo info;
  ASSERT_TRUE(home.ReadRecord(1, info));
  EXPECT_EQ(info.Kind, 4);
  EXPECT_EQ(info.Width, 3);
  EXPECT_EQ(info.Depth, 2);
  ASSERT_EQ(info.PieceCount, 3);
  // The swap changes the picture number alone: the piece written as 443 in column -1 comes back as
  // 444, still in column -1.
  EXPECT_EQ(info.Pieces[0].Picture, 444);
  EXPECT_EQ(info.Pieces[0].Col, -1);
  EXPECT_EQ(info.Pieces[1].Picture, 443);
  EXPECT_EQ(info.Pieces[1].Row, -1);
  EXPECT_EQ(info.Pieces[2].Picture, 500);
  EXPECT_EQ(info.Pieces[2].Layer, 9);
  ASSERT_TRUE(hall.ReadRecord(1, info));
  EXPECT_EQ(info.Pieces[0].Picture, 443);
  // Part 0 reads record 0; its pieces leave the earlier ones in place.
  ASSERT_TRUE(home.ReadRecord(0, info));
  EXPECT_EQ(info.PieceCount, 0);
  EXPECT_EQ(info.Pieces[2].Picture, 500);
}

TEST_F(PartFilesTest, HallPartNumbersForceTheirKinds) {
  // Every part is written with kind 3, so another kind in the result was forced by the part
  // number. 161 rows are needed for part 160 to exist.
  std::vector<ComponentRow> rows(161, ComponentRow{3, 1, 1, {}});
  ComponentPartFiles hall(Editor::Hall), home(Editor::Home);
  hall.ReadComponentFile(ComponentFile(rows));
  home.ReadComponentFile(ComponentFile(rows));
  struct Case {
    int part;
    std::uint8_t kind;
  };
  // The pairs sit at the edges: 98 to 104 become kind 1, 105 to 108 kind 7 and 109 to 159 kind 1
  // again, while 97 and 160 keep the kind in the file.
  for (const Case c : {Case{97, 3}, Case{98, 1}, Case{104, 1}, Case{105, 7}, Case{108, 7}, Case{109, 1}, Case{159, 1},
                       Case{160, 3}}) {
    TComponentInfo info;
    ASSERT_TRUE(hall.ReadRecord(c.part, info)) << c.part;
    EXPECT_EQ(info.Kind, c.kind) << c.part;
  }
  TComponentInfo info;
  ASSERT_TRUE(home.ReadRecord(105, info));
  EXPECT_EQ(info.Kind, 3);
}

TEST_F(PartFilesTest, OffsetsFollowTheLengths) {
  ComponentPartFiles parts(Editor::Home);
  parts.ReadComponentFile(ComponentFile({}));
  EXPECT_EQ(parts.PartCount(), 0);
  EXPECT_EQ(parts.Offset(0), 2u);
  parts.ReadComponentFile(ComponentFile({{1, 1, 1, {}}, {1, 1, 1, {{1, 0, 0, 0}}}}));
  // The records start behind the two-byte count and four bytes of length for each part: 2 + 2 * 4
  // = 10. A record takes 33 bytes and 11 more for each piece, so the second is 44 long.
  EXPECT_EQ(parts.Offset(0), 10u);
  EXPECT_EQ(parts.Offset(1), 10u + 33);
  // The offset one past the last part is the end of the last record, here 87.
  EXPECT_EQ(parts.Offset(2), 10u + 33 + 44);
}

TEST_F(PartFilesTest, BrokenFilesAndRecordsAreRefusedWhole) {
  ComponentPartFiles parts(Editor::Home);
  TComponentInfo info;
  // These values are set beforehand to show that a refused read leaves the caller's record
  // untouched.
  info.Kind = 42;
  info.Pieces[0].Picture = 77;

  // A count above 1,000, a length table past the end, a negative length.
  Bytes tooMany = ComponentFile({});
  tooMany[0] = static_cast<char>(0xE9);
  tooMany[1] = static_cast<char>(0x03);  // 1001
  // The second file announces two parts and so needs ten bytes, but has six. The lengths are
  // passed to Bytes because the texts contain zero bytes, which would otherwise end them early.
  for (const Bytes& file : {tooMany, Bytes("\x02\x00\x05\x00\x00\x00", 6), Bytes("\x01\x00\xFF\xFF\xFF\xFF", 6)}) {
    parts.ReadComponentFile(file);
    EXPECT_EQ(parts.PartCount(), 0);
    EXPECT_FALSE(parts.ReadRecord(0, info));
  }

  // A record of 52 pieces, and parts beyond the count.
  std::vector<ComponentRow> big(1);
  big[0].pieces.resize(52);
  parts.ReadComponentFile(ComponentFile(big));
  // The file itself is accepted. Its record of 52 pieces is refused later, when it is read.
  ASSERT_EQ(parts.PartCount(), 1);
  EXPECT_FALSE(parts.ReadRecord(0, info));
  EXPECT_FALSE(parts.ReadRecord(1, info));
  EXPECT_FALSE(parts.ReadRecord(-1, info));
  EXPECT_EQ(info.Kind, 42);
  EXPECT_EQ(info.Pieces[0].Picture, 77);
  EXPECT_FALSE(errors.empty());
}

TEST_F(PartFilesTest, FieldsPastTheEndOfTheFileKeepTheirValues) {
  const Bytes file = ComponentFile({{4, 3, 2, {{443, -1, 0, 1}, {500, 2, 3, 9}}}});
  // Two bytes of count and one length of four bytes come before the single record.
  constexpr std::size_t kRecordAt = 6;
  // The whole record has 55 bytes. With 30 kept, kind and width are read but depth and count are
  // not. With 33 kept, the count is read but no piece. With 49 kept, the first piece is complete
  // and swapped to 444, while the second gets its picture but keeps its old column 5.
  struct Case {
    std::size_t kept;  // bytes of the record before the file ends
    int kind, width, depth, count, picture0, col0, picture1, col1;
  };
  // What the record held before: kind 42, width 9, depth 8, five pieces of picture 77 at column 5.
  for (const Case c : {Case{0, 42, 9, 8, 5, 77, 5, 77, 5}, Case{1, 4, 9, 8, 5, 77, 5, 77, 5},
                       Case{30, 4, 3, 8, 5, 77, 5, 77, 5}, Case{33, 4, 3, 2, 2, 77, 5, 77, 5},
                       Case{33 + 11 + 5, 4, 3, 2, 2, 444, -1, 500, 5}}) {
    TComponentInfo info;
    info.Kind = 42;
    info.Width = 9;
    info.Depth = 8;
    info.PieceCount = 5;
    for (TComponentPiece& p : info.Pieces) p = {77, 5, 6, 7};
    ComponentPartFiles parts(Editor::Home);
    parts.ReadComponentFile(file.substr(0, kRecordAt + c.kept));
    // A record cut off by the end of the file does not make the file invalid, though its length
    // reaches past that end.
    ASSERT_EQ(parts.PartCount(), 1) << c.kept;
    ASSERT_TRUE(parts.ReadRecord(0, info)) << c.kept;
    EXPECT_EQ(std::vector<int>({info.Kind, info.Width, info.Depth, info.PieceCount, info.Pieces[0].Picture,
                                info.Pieces[0].Col, info.Pieces[1].Picture, info.Pieces[1].Col}),
              std::vector<int>({c.kind, c.width, c.depth, c.count, c.picture0, c.col0, c.picture1, c.col1}))
        << c.kept;
    EXPECT_EQ(info.Pieces[2].Picture, 77) << c.kept;
  }
}

TEST_F(PartFilesTest, ARecordReadsOnPastItsLengthAsTheFileLaysItOut) {
  // Record 0 says 33 bytes but holds a piece; record 1 begins inside that piece.
  const Bytes first = fixture::ComponentRecord({4, 1, 1, {{600, 1, 2, 3}}});
  const Bytes second = fixture::ComponentRecord({5, 1, 1, {}});
  // The table gives 33 bytes (0x21) for record 0, though its one piece makes it 44 long. Offset(1)
  // is therefore 43, while the second record's bytes begin at 54.
  Bytes file("\x02\x00\x21\x00\x00\x00", 6);
  file += Bytes{static_cast<char>(second.size()), 0, 0, 0};
  file += first + second;
  ComponentPartFiles parts(Editor::Hall);
  parts.ReadComponentFile(file);
  ASSERT_EQ(parts.PartCount(), 2);
  TComponentInfo info;
  ASSERT_TRUE(parts.ReadRecord(0, info));
  // The piece is read because the record's own count says 1; the length in the table does not cut
  // the reading short.
  ASSERT_EQ(info.PieceCount, 1);
  EXPECT_EQ(info.Pieces[0].Picture, 600);
  EXPECT_EQ(info.Pieces[0].Layer, 3);
  EXPECT_EQ(parts.Offset(1), 10u + 33);
}

TEST_F(PartFilesTest, EditorsReadTheirFilesFromTheResourceFolderAndLogWhatIsMissing) {
  TempDir dir;
  const platform::GameFiles files(dir.path());
  ComponentPartFiles home(Editor::Home);
  home.Load(files);
  EXPECT_EQ(home.PictureCount(), 0);
  ASSERT_FALSE(errors.empty());

  dir.Write("pic/rov_kbjs.PKB", PictureTableFile({{113, 0, 0, 1}}));
  dir.Write("pic/Rov_Kcbs.pkb", ComponentFile({{1, 2, 3, {}}}));
  dir.Write("pic/vex_kbjs.pkb", PictureTableFile({{113, 0, 0, 1}}));
  // The folder was already searched while empty, so the listings are dropped before the second
  // Load to let it find the new files.
  files.ForgetListings();
  home.Load(files);
  // Height 1 became 17, so the home editor's correction also applies to a table loaded from disk.
  EXPECT_EQ(home.PictureInfo(113).Height, 17);
  TComponentInfo info;
  ASSERT_TRUE(home.ReadRecord(0, info));
  EXPECT_EQ(info.Depth, 3);
  // Cleared so that the last check cannot pass on errors left from the first, empty folder.
  errors.clear();
  ComponentPartFiles hall(Editor::Hall);
  hall.Load(files);
  // The hall editor reads a picture table of its own and leaves the height at 1. That table is
  // kept although the component file is missing.
  EXPECT_EQ(hall.PictureInfo(113).Height, 1);
  EXPECT_EQ(hall.PartCount(), 0);
  EXPECT_FALSE(errors.empty());  // its component file is missing
}

}  // namespace
}  // namespace xv::test
