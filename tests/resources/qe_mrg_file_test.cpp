/*
 * Builds small archives in a temporary resource folder, opens them with Tqe_MrgFile and checks
 * name lookup, entry reads, per-entry cursors and the refusal of damaged input. Two plain tests
 * cover the pieces lookup rests on: splitting the name block and ordering names. The remaining
 * tests resolve the resource folders from a program path and then migrate files between them, so
 * ResolveResourceRoot has to run before MigrateResourceFolders. The resolved roots outlive a
 * single test and are reset after each one.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/xv_log.h"
#include "resources/archive_name_order.h"
#include "resources/qe_mrg_file.h"
#include "resources/resource_root.h"
#include "support/common/temp_dir.h"
#include "support/resources/mrg_writer.h"
#include "support/resources/resource_scope.h"

namespace xv {
namespace {

using test::BuildMrgArchive;
using test::MrgBuildOptions;
using test::MrgEntrySpec;
using test::NameBlockOrder;

class MrgFileTest : public ::testing::Test {
 protected:
  void WriteArchive(const std::string& relative, const Bytes& bytes) { scope_.dir().Write(relative, bytes); }

  // Positions the entry's cursor at offset and returns the bytes actually read. A negative result
  // is clamped to 0, so a refused read and an empty one both come back as "".
  static std::string Read(Tqe_MrgFile& mrg, std::int32_t entry, std::size_t count, std::int32_t offset) {
    std::string out(count, '.');
    const auto got = mrg.MrgReadAt(entry, std::as_writable_bytes(std::span(out)), offset);
    out.resize(static_cast<std::size_t>(std::max(got, 0)));
    return out;
  }
  // Continues from the entry's stored cursor. The result is not clamped here, so callers rely on
  // MrgReadNext reporting an empty read as 0.
  static std::string Next(Tqe_MrgFile& mrg, std::int32_t entry, std::size_t count) {
    std::string out(count, '.');
    out.resize(static_cast<std::size_t>(mrg.MrgReadNext(entry, std::as_writable_bytes(std::span(out)))));
    return out;
  }

  // Must stay declared before errors_, which binds to the list inside it; members are initialized
  // in declaration order.
  test::ResourceScope scope_;
  const std::vector<std::string>& errors_ = scope_.errors();
};

// An entry number is the name's place in case-insensitive order, not its place in the file: B, a,
// C become a=0, B=1, C=2. The archive is closed at the end of each pass, before the next pass
// writes the same path again.
TEST_F(MrgFileTest, RecordsFollowSortedNamesWhateverTheBlockOrder) {
  for (auto order : {NameBlockOrder::AsGiven, NameBlockOrder::Reversed, NameBlockOrder::Sorted}) {
    MrgBuildOptions options;
    options.order = order;
    WriteArchive("pic/Names.mrg",
                 BuildMrgArchive({{"B", "bee"}, {"a", "ay"}, {"C", "sea!"}}, options));
    Tqe_MrgFile mrg("PIC\\names.MRG");
    ASSERT_FALSE(mrg.Missing());
    EXPECT_EQ(mrg.Count(), 3);
    EXPECT_EQ(mrg.MrgIndexOf("a"), 0);
    EXPECT_EQ(mrg.MrgIndexOf("A"), 0);
    EXPECT_EQ(mrg.MrgIndexOf("b"), 1);
    EXPECT_EQ(mrg.MrgIndexOf("C"), 2);
    EXPECT_EQ(mrg.MrgIndexOf("D"), -1);
    EXPECT_EQ(mrg.MrgIndexOf(""), -1);
    EXPECT_EQ(mrg.MrgReadEntry(0), "ay");
    EXPECT_EQ(mrg.MrgReadEntry(1), "bee");
    EXPECT_EQ(mrg.MrgEntrySize(2), 4);
  }
}

// Folding the trail bytes would make the two GBK names equal, and equal names are refused when the
// archive is opened. ASCII letters still match in either case, also after a folder prefix.
TEST_F(MrgFileTest, MixedCaseFolderNamesAndGbkNames) {
  // The GBK pairs differ only in a trail byte that would be a letter ('A' / 'a') if folded.
  const std::string gbkA = "\xB0\x41.bmp", gbkB = "\xB0\x61.bmp";
  WriteArchive("role/r.mrg", BuildMrgArchive({{"role\\Man01.bmp", "1"},
                                              {gbkB, "3"},
                                              {"role\\man_02.bmp", "2"},
                                              {gbkA, "4"}}));
  Tqe_MrgFile mrg("role\\r.mrg");
  EXPECT_EQ(mrg.MrgReadEntry(mrg.MrgIndexOf("ROLE\\MAN01.BMP")), "1");
  EXPECT_EQ(mrg.MrgReadEntry(mrg.MrgIndexOf("Role\\Man_02.bmp")), "2");
  EXPECT_EQ(mrg.MrgReadEntry(mrg.MrgIndexOf(gbkB)), "3");
  EXPECT_EQ(mrg.MrgReadEntry(mrg.MrgIndexOf(gbkA)), "4");
}

// "x" and "X" count as one name because the comparison ignores ASCII case, so the constructor
// throws.
TEST_F(MrgFileTest, DuplicateNamesAreRefused) {
  WriteArchive("dup.mrg", BuildMrgArchive({{"x", "1"}, {"X", "2"}}));
  try {
    Tqe_MrgFile mrg("dup.mrg");
    FAIL() << "opened an archive with duplicate names";
  } catch (const ArchiveError& e) {
    EXPECT_NE(std::string(e.what()).find("String list does not allow duplicates"), std::string::npos);
  }
}

TEST_F(MrgFileTest, EmptyArchive) {
  WriteArchive("empty.mrg", BuildMrgArchive({}));
  Tqe_MrgFile mrg("empty.mrg");
  EXPECT_FALSE(mrg.Missing());
  EXPECT_EQ(mrg.Count(), 0);
  // Only the two 4-byte header numbers precede the data when there are no records and no names.
  EXPECT_EQ(mrg.DataStart(), 8);
  EXPECT_EQ(mrg.MrgIndexOf("a"), -1);
  EXPECT_TRUE(errors_.empty());
}

// A missing archive is a usable object with no entries, not an exception: lookups give -1, reads
// give 0 and the caller's buffer keeps its contents.
TEST_F(MrgFileTest, MissingArchiveIsEmptyLoggedAndNotCreated) {
  Tqe_MrgFile mrg("pic\\none.mrg");
  EXPECT_TRUE(mrg.Missing());
  EXPECT_EQ(mrg.MrgIndexOf("a"), -1);
  std::string buffer = "untouched";
  // -1 is what MrgIndexOf returns for an unknown name, so passing its result straight on must be
  // harmless.
  EXPECT_EQ(mrg.MrgReadEntry(-1, std::as_writable_bytes(std::span(buffer))), 0);
  EXPECT_EQ(mrg.MrgReadAt(0, std::as_writable_bytes(std::span(buffer)), 0), 0);
  EXPECT_EQ(buffer, "untouched");
  EXPECT_EQ(mrg.MrgEntrySize(0), -1);
  // Opening logs the one error; the failed lookups and reads after it add none.
  ASSERT_EQ(errors_.size(), 1u);
  EXPECT_NE(errors_[0].find("none.mrg"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(scope_.dir().path() / "pic"));
}

TEST_F(MrgFileTest, TruncatedArchivesAreRefused) {
  const Bytes good = BuildMrgArchive({{"one", "11111"}, {"two", "22"}});
  // The payloads "11111" and "22" take the last 7 bytes. The cuts below end in turn at nothing,
  // inside the header, right after it, one byte before the first 13-byte record is complete, and
  // one byte before the data.
  const std::size_t dataStart = good.size() - 7;
  for (std::size_t cut : {std::size_t{0}, std::size_t{5}, std::size_t{8}, std::size_t{20}, dataStart - 1}) {
    WriteArchive("cut.mrg", good.substr(0, cut));
    EXPECT_THROW(Tqe_MrgFile("cut.mrg"), ArchiveError) << "cut at " << cut;
  }
  Bytes negative = good;
  // Byte 3 is the high byte of the little-endian record count. Setting its top bit makes the count
  // negative, which must be refused and not used as a size.
  negative[3] = '\x80';
  WriteArchive("neg.mrg", negative);
  EXPECT_THROW(Tqe_MrgFile("neg.mrg"), ArchiveError);
  // Data cut short: the header and names are whole, the entries past the end are unreadable.
  WriteArchive("short.mrg", good.substr(0, good.size() - 1));
  Tqe_MrgFile mrg("short.mrg");
  EXPECT_EQ(mrg.MrgEntrySize(mrg.MrgIndexOf("one")), 5);
  // Only the last byte of "two" is gone, yet the whole entry becomes unreadable; "one" lies fully
  // inside the file and keeps its size.
  EXPECT_EQ(mrg.MrgEntrySize(mrg.MrgIndexOf("two")), -1);
  EXPECT_EQ(mrg.MrgReadEntry(mrg.MrgIndexOf("two")), "");
  // This counts the whole test: the six refused archives report through their exceptions, and the
  // short one adds a single error.
  EXPECT_EQ(errors_.size(), 1u);
}

TEST_F(MrgFileTest, CursorsAndBoundedReads) {
  WriteArchive("c.mrg", BuildMrgArchive({{"a", "0123456789"}, {"b", "ABCDEFGHIJKLMNOPQRSTUVWXYZ"}}));
  Tqe_MrgFile mrg("c.mrg");
  EXPECT_EQ(mrg.MrgCursorOffset(1), 0);
  // MrgReadAt also moves the cursor past what it read, which is why the next read continues at E
  // and the cursor then stands at 8.
  EXPECT_EQ(Read(mrg, 1, 4, 0), "ABCD");
  EXPECT_EQ(Next(mrg, 1, 4), "EFGH");
  EXPECT_EQ(mrg.MrgCursorOffset(1), 8);
  // Each entry keeps its own cursor.
  EXPECT_EQ(Read(mrg, 0, 2, 3), "34");
  EXPECT_EQ(Next(mrg, 1, 2), "IJ");
  // Reads stop at the entry's end, never reaching the next entry's bytes.
  mrg.MrgSeek(0, 8);
  EXPECT_EQ(Next(mrg, 0, 10), "89");
  EXPECT_EQ(mrg.MrgCursorOffset(0), 10);
  EXPECT_EQ(Next(mrg, 0, 10), "");
  // Seeking past the end is accepted; the read that follows finds nothing. In MrgReadAt, offsets
  // -1 and 11 lie outside this 10-byte entry and read nothing either.
  mrg.MrgSeek(0, 100);
  EXPECT_EQ(Next(mrg, 0, 10), "");
  EXPECT_EQ(Read(mrg, 0, 4, -1), "");
  EXPECT_EQ(Read(mrg, 0, 4, 11), "");
  // Bad entry numbers read nothing.
  EXPECT_EQ(Read(mrg, 2, 4, 0), "");
  EXPECT_EQ(Read(mrg, -1, 4, 0), "");
  EXPECT_EQ(mrg.MrgCursorOffset(-1), -1);
  // A whole-entry read needs room for the whole entry.
  std::string small(5, '.');
  // The entry has 10 bytes and the buffer 5, so nothing is copied. Unlike MrgReadAt, this call
  // never gives a partial result.
  EXPECT_EQ(mrg.MrgReadEntry(0, std::as_writable_bytes(std::span(small))), 0);
  EXPECT_EQ(small, ".....");
  std::int32_t v = 0;
  EXPECT_TRUE(mrg.ReadValueAt(1, v, 0));
  // The bytes "ABCD" are 41 42 43 44 in hex, and the first one is the lowest byte of the value.
  EXPECT_EQ(v, 0x44434241);
  // Two of the 26 bytes remain, fewer than the four a value needs, so the read fails and v keeps
  // its earlier contents.
  mrg.MrgSeek(1, 24);
  EXPECT_FALSE(mrg.ReadNextValue(1, v));
  EXPECT_EQ(v, 0x44434241);
}

// Opening an archive does not rewind its entries: the cursor stored in the record is taken as it
// stands, and MrgSeek replaces it.
TEST_F(MrgFileTest, StoredCursorsAreKeptUntilTheFirstPositioning) {
  MrgBuildOptions options;
  options.cursorAtStart = false;  // a cursor outside the entry: reads nothing until positioned
  WriteArchive("z.mrg", BuildMrgArchive({{"a", "xyz"}}, options));
  Tqe_MrgFile mrg("z.mrg");
  EXPECT_EQ(Next(mrg, 0, 3), "");
  mrg.MrgSeek(0, 0);
  EXPECT_EQ(Next(mrg, 0, 3), "xyz");
}

TEST_F(MrgFileTest, MoreNamesThanRecords) {
  Bytes bytes = BuildMrgArchive({{"a", "1"}, {"b", "2"}, {"c", "3"}});
  // Claim two records only; the third name then has no record.
  bytes[0] = 2;
  // The name block now starts 13 bytes earlier: rebuild the header around the same names.
  const Bytes names = "a\r\nb\r\nc\r\n";
  Bytes rebuilt;
  test::AppendInt32(rebuilt, 2);
  test::AppendInt32(rebuilt, static_cast<std::int32_t>(names.size()));
  // The header takes 8 bytes, two records of 13 bytes (three 4-byte numbers and one byte) take 26,
  // and the names take 9. The data therefore starts at 43, with "1" at 43 and "2" at 44.
  const std::int32_t dataStart = 8 + 26 + static_cast<std::int32_t>(names.size());
  for (int r = 0; r < 2; ++r) {
    test::AppendInt32(rebuilt, 1);
    test::AppendInt32(rebuilt, r);
    test::AppendInt32(rebuilt, dataStart + r);
    rebuilt += '\0';
  }
  rebuilt += names + "12";
  WriteArchive("few.mrg", rebuilt);
  Tqe_MrgFile mrg("few.mrg");
  // The name is still found, so an index from MrgIndexOf does not prove that a record exists; size
  // and read calls have to check the number themselves.
  EXPECT_EQ(mrg.MrgIndexOf("c"), 2);
  EXPECT_EQ(mrg.MrgEntrySize(2), -1);
  EXPECT_EQ(mrg.MrgReadEntry(2), "");
  EXPECT_EQ(mrg.MrgReadEntry(1), "2");
}

// A path that already begins with the resource root is used as it is, so both spellings open the
// same file.
TEST_F(MrgFileTest, PathHoldingTheRootIsNotPrefixedAgain) {
  WriteArchive("pic/menu.mrg", BuildMrgArchive({{"m", "menu"}}));
  Tqe_MrgFile relative("pic\\menu.mrg");
  EXPECT_EQ(relative.Path(), ResourceRoot() + "pic\\menu.mrg");
  Tqe_MrgFile full(ResourceRoot() + "pic\\menu.mrg");
  EXPECT_EQ(full.Path(), ResourceRoot() + "pic\\menu.mrg");
  EXPECT_EQ(full.MrgReadEntry(0), "menu");
}

TEST(NameBlock, Lines) {
  struct Case {
    std::string block;
    std::vector<std::string> names;
  };
  // CR LF is one line break, but LF CR is two, which leaves an empty name between them. A break at
  // the end adds no further name, while a lone break yields one empty name. A zero byte ends the
  // block; the explicit length 8 keeps the bytes after it in the test string.
  const Case cases[] = {
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\rb\nc", {"a", "b", "c"}},
      {"a\n\rb", {"a", "", "b"}},
      {"a\r\n\r\nb", {"a", "", "b"}},
      {"\r\n", {""}},
      {"", {}},
      {std::string("a\r\nb\0c\r\n", 8), {"a", "b"}},
      {"role\\x.bmp\n", {"role\\x.bmp"}},
  };
  for (const Case& c : cases) EXPECT_EQ(SplitNameBlock(c.block), c.names) << c.block;
}

TEST(ArchiveNameOrder, Order) {
  // This is not byte order: "+" follows "~" although its code is lower, and a lone \xFF comes
  // before the pairs led by \xB0. Punctuation sorts before digits, and digits before letters.
  const std::vector<std::string> ascending = {
      "", " ", "!", "-", ".", "\\", "_", "~", "+", ">", "0", "9", "a", "a.b", "a_",
      "a0", "A1", "aB", "ab_", "b", "Z", "\x80", "\xFF", "\xB0\x41", "\xB0\x61", "\xB0\xA1"};
  for (std::size_t i = 0; i + 1 < ascending.size(); ++i)
    EXPECT_LT(CompareArchiveNames(ascending[i], ascending[i + 1]), 0)
        << "'" << ascending[i] << "' before '" << ascending[i + 1] << "'";
  EXPECT_EQ(CompareArchiveNames("Role\\MAN.bmp", "role\\man.BMP"), 0);
  EXPECT_NE(CompareArchiveNames("\xB0\x41", "\xB0\x61"), 0);
}

class ResourceRootTest : public ::testing::Test {
 protected:
  // The roots are shared by the whole process, so a path into this test's temporary folder must
  // not remain set for the next one.
  void TearDown() override { ResetResourceRootsForTests(); }
  test::TempDir dir_;
};

// A program folder of this name takes its resources from the sibling folder "share". For another
// folder both roots are that folder itself, and it need not exist.
TEST_F(ResourceRootTest, ZorazFolderSplitsIntoShareAndProgramFolders) {
  const std::string base = dir_.path().string() + "/";
  std::filesystem::create_directories(dir_.path() / "Zoraz");
  ResolveResourceRoot(base + "Zoraz");
  EXPECT_EQ(ResourceRoot(), base + "share/");
  EXPECT_EQ(ProgramFolder(), base + "Zoraz/");
  ResolveResourceRoot(base + "game/bin/");
  EXPECT_EQ(ResourceRoot(), base + "game/bin/");
  EXPECT_EQ(ProgramFolder(), base + "game/bin/");
}

// A moved file replaces an older one of the same name in share. The two-character name "ab" stays
// behind and so keeps its folder alive.
TEST_F(ResourceRootTest, MigrationMovesFilesAndKeepsShortNames) {
  const auto& p = dir_.path();
  dir_.Write("zoraz/pic/a.mrg", "new");
  dir_.Write("zoraz/pic/ab", "short name");
  dir_.Write("share/pic/a.mrg", "old");
  dir_.Write("zoraz/Sound/s.wav", "wave");
  dir_.Write("zoraz/font/sub/x.jpc", "in a subfolder");
  // The path is given in capitals while the folder on disk is lower case; the program folder takes
  // the spelling found on disk.
  ResolveResourceRoot((p / "ZORAZ").string());
  EXPECT_EQ(ProgramFolder(), (p / "zoraz").string() + "/");
  MigrateResourceFolders();
  EXPECT_EQ(dir_.Read("share/pic/a.mrg"), "new");
  EXPECT_FALSE(std::filesystem::exists(p / "zoraz/pic/a.mrg"));
  EXPECT_EQ(dir_.Read("zoraz/pic/ab"), "short name");
  EXPECT_TRUE(std::filesystem::is_directory(p / "zoraz/pic"));
  // A destination folder that did not exist is made; the emptied source folder goes.
  EXPECT_EQ(dir_.Read("share/sound/s.wav"), "wave");
  EXPECT_FALSE(std::filesystem::exists(p / "zoraz/Sound"));
  // Subfolders are not moved, so their folder stays.
  EXPECT_EQ(dir_.Read("zoraz/font/sub/x.jpc"), "in a subfolder");
}

// One file that cannot be moved keeps its source, and the other files in the folder still move.
// The inner folder keeps the obstacle from being empty, so a plain remove cannot clear it.
TEST_F(ResourceRootTest, FailedCopyDeletesNothing) {
  const auto& p = dir_.path();
  dir_.Write("zoraz/dat/item3.dat", "items");
  dir_.Write("zoraz/dat/npc1.dat", "npcs");
  // A folder where the file should go: the move of that file fails.
  std::filesystem::create_directories(p / "share/dat/item3.dat/inside");
  ResolveResourceRoot((p / "zoraz").string());
  std::vector<std::string> errors;
  SetLogObserverForTests([&](LogChannel, std::string_view t) { errors.emplace_back(t); });
  MigrateResourceFolders();
  // The observer holds a reference to the local errors list and must be detached before that list
  // goes away.
  SetLogObserverForTests(nullptr);
  EXPECT_EQ(dir_.Read("zoraz/dat/item3.dat"), "items");
  EXPECT_EQ(dir_.Read("share/dat/npc1.dat"), "npcs");
  EXPECT_FALSE(std::filesystem::exists(p / "zoraz/dat/npc1.dat"));
  EXPECT_EQ(errors.size(), 1u);
  // Nothing is left half-written beside the target.
  for (const auto& e : std::filesystem::directory_iterator(p / "share/dat"))
    EXPECT_EQ(e.path().string().find(".moving"), std::string::npos);
}

// The ".moving" name beside the target may belong to another process. The move must still succeed
// without overwriting or deleting that file.
TEST_F(ResourceRootTest, AnotherRunsCopyBesideTheTargetIsLeftAlone) {
  // Two clients started together from one installation move the same files at once.
  dir_.Write("zoraz/pic/a.mrg", "new");
  dir_.Write("share/pic/a.mrg.moving", "the other run's copy");
  ResolveResourceRoot((dir_.path() / "zoraz").string());
  MigrateResourceFolders();
  EXPECT_EQ(dir_.Read("share/pic/a.mrg"), "new");
  EXPECT_EQ(dir_.Read("share/pic/a.mrg.moving"), "the other run's copy");
}

// Both roots are the same folder here, so there is no separate place to move files to.
TEST_F(ResourceRootTest, NoZorazMigratesNothing) {
  dir_.Write("bin/pic/a.mrg", "x");
  ResolveResourceRoot((dir_.path() / "bin").string());
  MigrateResourceFolders();
  EXPECT_EQ(dir_.Read("bin/pic/a.mrg"), "x");
}

}  // namespace
}  // namespace xv
