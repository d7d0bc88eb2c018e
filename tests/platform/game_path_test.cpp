/*
 * Checks how game paths, written with either separator, in any letter case and in GBK bytes, are
 * mapped onto files below one root folder. SplitGamePath cuts a path into names and refuses one
 * that could leave the root; FoldGameName gives the lower-case form of a name. GameFiles keeps to
 * the same rules when it looks up, reads, writes, creates or renames. Its tests use a temporary
 * folder as the root and need a file system that tells upper from lower case. Memory files are
 * registered for a root, outside the GameFiles object, and take part in the same lookups.
 */
#include "platform/game_path.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "support/common/temp_dir.h"

namespace xv::platform {
namespace {

namespace fs = std::filesystem;

// Both separators become '/', and a run of them becomes one. The second byte of a GBK character
// may be 0x5C, the code of a backslash, so a lead byte and its successor have to be read as a
// pair; replacing byte by byte would break the name.
TEST(DisplayPath, OneKindOfSeparatorNeverDoubled) {
  const std::pair<std::string, std::string> cases[] = {
      {"/data/share/pic\\menu.mrg", "/data/share/pic/menu.mrg"},
      {"/data/share/\\pic\\\\menu.mrg", "/data/share/pic/menu.mrg"},
      {"/data//share/", "/data/share/"},
      {"pic\\\xB1\x5C.mrg", "pic/\xB1\x5C.mrg"},  // a GBK character ending in 0x5C stays whole
      {"", ""},
  };
  for (const auto& [path, shown] : cases) EXPECT_EQ(DisplayPath(path), shown) << path;
}

// Empty and "." names drop out, so "." alone gives an empty list, which is still a valid result
// and not a refusal. A name such as "..a" passes because it merely begins with two dots. Some
// literals are split because a hex escape would otherwise take in the letter A that follows.
TEST(GamePath, SplitsAtBothSeparatorsButNeverInsideAGbkCharacter) {
  using Parts = std::vector<std::string>;
  struct Case {
    const char* path;
    Parts parts;
  };
  const Case cases[] = {
      {"Dat\\Item3.dat", {"Dat", "Item3.dat"}},
      {"dat/item3.dat", {"dat", "item3.dat"}},
      {"log\\", {"log"}},
      {"a\\\\b\\.\\c", {"a", "b", "c"}},
      {".", {}},
      {"\xD5\x5C\\x", {"\xD5\x5C", "x"}},          // 誠: its second byte is '\'
      {"\x81\x5C" "A\\b", {"\x81\x5C" "A", "b"}},   // 乗A
      {"\x81/b", {"\x81", "b"}},                    // '/' is never a second byte
      {"..a\\b..", {"..a", "b.."}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    auto parts = SplitGamePath(c.path);
    ASSERT_TRUE(parts);
    EXPECT_EQ(*parts, c.parts);
  }
}

// A ".." is refused wherever it stands, even in dat\.. which would end at the root itself. A colon
// is refused inside later names as well as after a drive letter.
TEST(GamePath, RefusesPathsThatLeaveTheRoot) {
  const char* refused[] = {
      "", "\\Dat\\Item3.dat", "/etc/passwd", "\\\\server\\share\\x", "C:\\x", "c:x", "dat\\a:b",
      "..", "..\\x", "dat\\..\\..\\x", "dat/../x", "dat\\..",
  };
  for (const char* path : refused) {
    SCOPED_TRACE(path);
    EXPECT_FALSE(SplitGamePath(path));
  }
  // The length is given because a view made from a plain C string would end at the zero byte and
  // see the valid path dat\a.
  EXPECT_FALSE(SplitGamePath(std::string_view("dat\\a\0b", 7)));
}

// The first A follows the lead byte 0x81 and belongs to that character, so it stays; the B after
// it is a letter of its own and is folded.
TEST(GamePath, FoldsAsciiLettersOnly) {
  EXPECT_EQ(FoldGameName("Item3.DAT"), "item3.dat");
  // The second byte of 乗A-like pairs may be a letter: it is part of the character.
  EXPECT_EQ(FoldGameName("\x81" "A" "B"), "\x81" "A" "b");
  EXPECT_EQ(FoldGameName("\xD5\x5C"), "\xD5\x5C");
}

// dir has to be declared before files: members are initialised in that order, and files takes its
// root from dir.
class GameFilesTest : public ::testing::Test {
 protected:
  test::TempDir dir;
  GameFiles files{dir.path()};
};

TEST_F(GameFilesTest, ResolvesMixedCaseAndBackslashes) {
  dir.Write("Dat/Item3.dat", "items");
  dir.Write("pic/Login/Back.JPG", "jpeg");
  for (const char* path : {"Dat\\Item3.dat", "dat\\item3.dat", "DAT/ITEM3.DAT", "dat\\.\\Item3.dat"}) {
    SCOPED_TRACE(path);
    auto resolved = files.Resolve(path);
    ASSERT_TRUE(resolved);
    EXPECT_EQ(*resolved, dir.path() / "Dat" / "Item3.dat");
  }
  EXPECT_EQ(files.ReadWholeFile("PIC\\login\\back.jpg", 100), "jpeg");
  EXPECT_FALSE(files.Resolve("dat\\Item4.dat"));
  EXPECT_FALSE(files.Resolve("dat\\Item3.dat\\x"));
  // This path and the absolute one below lead to a file that exists, so they are refused for their
  // form and not because nothing is found.
  EXPECT_FALSE(files.Resolve("..\\" + dir.path().filename().string() + "\\Dat\\Item3.dat"));
  EXPECT_FALSE(files.Resolve((dir.path() / "Dat" / "Item3.dat").string()));
}

// Capitals come first in byte order: ABC, Abc, abc. The name aBC matches none of them exactly and
// so gets ABC. A fixed rule is needed because a folder hands out its entries in no defined order.
TEST_F(GameFilesTest, PrefersTheExactNameAndIsOtherwiseDeterministic) {
  dir.Write("data/ABC", "upper");
  dir.Write("data/abc", "lower");
  dir.Write("data/Abc", "mixed");
  EXPECT_EQ(files.ReadWholeFile("data\\abc", 10), "lower");
  EXPECT_EQ(files.ReadWholeFile("data\\Abc", 10), "mixed");
  // Several case-insensitive matches: the first in byte order.
  EXPECT_EQ(files.ReadWholeFile("data\\aBC", 10), "upper");
}

// The pairs 81 41 and 81 61 are two different characters, although their second bytes are the
// codes of A and a.
TEST_F(GameFilesTest, GbkNamesMatchByteForByte) {
  dir.Write("\xD5\x5C" "/A.dat", "sincere");  // folder 誠
  EXPECT_EQ(files.ReadWholeFile("\xD5\x5C\\a.dat", 10), "sincere");
  dir.Write("\x81" "A", "pair");  // trail byte 'A' is not folded
  EXPECT_TRUE(files.FileExists("\x81" "A"));
  EXPECT_FALSE(files.FileExists("\x81" "a"));
}

// A name absent from a cached listing may have been added since, so a miss there cannot be final.
// These changes follow one another so quickly that the folder's time stamp may be too coarse to
// show them.
TEST_F(GameFilesTest, FindsFilesAddedAfterALookup) {
  dir.Write("Dat/Item3.dat", "x");
  EXPECT_FALSE(files.FileExists("dat\\item4.dat"));  // the listing of Dat is now cached
  dir.Write("Dat/ITEM4.DAT", "y");
  EXPECT_TRUE(files.FileExists("dat\\item4.dat"));
  EXPECT_EQ(files.ReadWholeFile("dat\\item4.dat", 10), "y");
  // Removed and added again under another case.
  fs::remove(dir.path() / "Dat" / "ITEM4.DAT");
  EXPECT_FALSE(files.FileExists("dat\\item4.dat"));
  dir.Write("Dat/Item4.Dat", "z");
  EXPECT_EQ(files.ReadWholeFile("dat\\item4.dat", 10), "z");
}

TEST_F(GameFilesTest, NoticesNewFilesInAFolderListedLongAfterItChanged) {
  dir.Write("Dat/Item3.dat", "x");
  // An old folder stamp makes the cached listing one that is trusted without re-reading.
  timespec old[2] = {{946684800, 0}, {946684800, 0}};
  ASSERT_EQ(::utimensat(AT_FDCWD, (dir.path() / "Dat").c_str(), old, 0), 0);
  EXPECT_FALSE(files.FileExists("dat\\item4.dat"));
  EXPECT_TRUE(files.FileExists("dat\\ITEM3.DAT"));
  // Adding a file moves the folder's modification time to the present, away from the old stamp the
  // listing was made under; that difference has to cause a new reading.
  dir.Write("Dat/Item4.dat", "y");
  EXPECT_TRUE(files.FileExists("dat\\ITEM4.DAT"));
  files.ForgetListings();
  EXPECT_TRUE(files.FileExists("dat\\ITEM4.DAT"));
}

// The cap is inclusive, and a larger file is refused, not cut short: 10 bytes pass with a cap of
// 10 and fail with 9.
TEST_F(GameFilesTest, ReadsOnlyRegularFilesWithinTheCap) {
  dir.Write("Dat/Item3.dat", "0123456789");
  EXPECT_EQ(files.FileSize("dat\\item3.dat"), 10u);
  EXPECT_EQ(files.ReadWholeFile("dat\\item3.dat", 10), "0123456789");
  EXPECT_FALSE(files.ReadWholeFile("dat\\item3.dat", 9));
  EXPECT_FALSE(files.ReadWholeFile("dat", 100));
  EXPECT_FALSE(files.FileSize("dat"));
  EXPECT_TRUE(files.FolderExists("DAT"));
  EXPECT_FALSE(files.FileExists("DAT"));
  ASSERT_EQ(::mkfifo((dir.path() / "pipe").c_str(), 0600), 0);
  EXPECT_FALSE(files.OpenForReading("pipe"));  // would block a plain open

  auto file = files.OpenForReading("DAT\\ITEM3.DAT");
  ASSERT_TRUE(file);
  char buffer[8] = {};
  EXPECT_EQ(file->ReadAt(7, buffer, 8), 3u);
  EXPECT_EQ(std::string(buffer, 3), "789");
  EXPECT_EQ(file->ReadAt(10, buffer, 8), 0u);
  // From the largest 64-bit offset, adding the count of 8 wraps around to 7, so the end of the
  // file must not be judged by that sum.
  EXPECT_EQ(file->ReadAt(~0ull, buffer, 8), 0u);
  file->Seek(2);
  EXPECT_EQ(file->Read(buffer, 4), 4u);
  EXPECT_EQ(std::string(buffer, 4), "2345");
  EXPECT_EQ(file->Position(), 6u);
}

// Matching goes name by name: log finds the existing Log, and the missing 2024 and Jan are made
// below it as written. A folder that already exists counts as success.
TEST_F(GameFilesTest, CreatesFoldersUnderExistingOnesWhateverTheCase) {
  dir.Write("Log/old.txt", "");
  EXPECT_TRUE(files.CreateFolders("log\\2024\\Jan"));
  EXPECT_TRUE(fs::is_directory(dir.path() / "Log" / "2024" / "Jan"));
  EXPECT_FALSE(fs::exists(dir.path() / "log"));
  EXPECT_TRUE(files.CreateFolders("LOG"));
  EXPECT_FALSE(files.CreateFolders("log\\old.txt"));  // a file is in the way
  EXPECT_FALSE(files.CreateFolders("..\\elsewhere"));
}

// Replacing a file must keep its spelling on disk and its permissions, here 0640: read and write
// for the owner, read for the group. A missing parent folder is a failure and is not created.
TEST_F(GameFilesTest, WritesAtomicallyIntoTheExistingFile) {
  dir.Write("Setting/Setting.ini", "old");
  ASSERT_EQ(::chmod((dir.path() / "Setting" / "Setting.ini").c_str(), 0640), 0);
  EXPECT_TRUE(files.WriteFileAtomically("setting\\setting.ini", "new contents"));
  EXPECT_EQ(dir.Read("Setting/Setting.ini"), "new contents");
  EXPECT_EQ(fs::status(dir.path() / "Setting" / "Setting.ini").permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_TRUE(files.WriteFileAtomically("setting\\New.ini", ""));
  EXPECT_TRUE(fs::exists(dir.path() / "Setting" / "New.ini"));
  // No temporary files stay behind.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.path() / "Setting"), fs::directory_iterator()), 2);

  EXPECT_FALSE(files.WriteFileAtomically("missing\\x.ini", "x"));
  EXPECT_FALSE(files.WriteFileAtomically("setting", "x"));  // a folder
  EXPECT_FALSE(files.WriteFileAtomically("..\\x.ini", "x"));
  // The link points to a regular file below the root, so it is refused for being a link.
  fs::create_symlink(dir.path() / "Setting" / "New.ini", dir.path() / "link.ini");
  EXPECT_FALSE(files.WriteFileAtomically("link.ini", "x"));
}

// An existing target is replaced under its spelling on disk, so Update.exe lands on update.exe. A
// link is refused both as source and as target, and the checks afterwards show that the link and
// the file behind it are unchanged.
TEST_F(GameFilesTest, RenamesRegularFilesOnlyWithoutFollowingLinks) {
  dir.Write("Update.b97", "new");
  dir.Write("update.exe", "old");
  EXPECT_TRUE(files.RenameFile("update.B97", "Update.exe"));
  EXPECT_EQ(dir.Read("update.exe"), "new");
  EXPECT_FALSE(fs::exists(dir.path() / "Update.b97"));
  EXPECT_FALSE(files.RenameFile("Update.b97", "x"));  // gone

  dir.Write("target.txt", "keep");
  fs::create_symlink(dir.path() / "target.txt", dir.path() / "link");
  EXPECT_FALSE(files.RenameFile("link", "moved"));
  dir.Write("a.txt", "a");
  EXPECT_FALSE(files.RenameFile("a.txt", "link"));
  EXPECT_TRUE(fs::is_symlink(dir.path() / "link"));
  EXPECT_EQ(dir.Read("target.txt"), "keep");
  fs::create_directory(dir.path() / "folder");
  EXPECT_FALSE(files.RenameFile("folder", "folder2"));
  EXPECT_FALSE(files.RenameFile("a.txt", "folder"));
  EXPECT_FALSE(files.RenameFile("a.txt", "..\\a.txt"));
  EXPECT_EQ(dir.Read("a.txt"), "a");
}

// Memory files stand for disk files under their root only: found case-insensitively, measured,
// opened and read in part like files; a memory file hides the disk file of its path, the disk
// files beside it are still found, and a removed one is gone (the disk file showing again).
TEST_F(GameFilesTest, MemoryFilesReadLikeDiskFilesUnderTheirRootOnly) {
  dir.Write("Dat/Both.dat", "disk");
  dir.Write("Dat/Disk.dat", "only on disk");
  PutMemoryFile(dir.path(), "dat\\both.DAT", "memory");
  // The root ends in a separator here and still has to count as the same root as dir.path().
  PutMemoryFile(dir.path() / "", "pic/Menu/a.mrg", "0123456789");

  EXPECT_EQ(files.ReadWholeFile("Dat\\Both.dat", 100), "memory");
  EXPECT_EQ(files.ReadWholeFile("dat/disk.dat", 100), "only on disk");
  EXPECT_TRUE(files.FileExists("PIC\\menu\\A.MRG"));
  EXPECT_TRUE(files.FolderExists("pic\\MENU"));
  // MEN is the beginning of a folder name, not a whole one, and must not match.
  EXPECT_FALSE(files.FolderExists("pic\\MEN"));
  EXPECT_EQ(files.FileSize("pic\\menu\\a.mrg"), 10u);
  EXPECT_EQ(files.Resolve("pic\\menu\\a.mrg"), dir.path() / "pic/Menu/a.mrg");
  auto file = files.OpenForReading("pic\\menu\\a.mrg");
  ASSERT_TRUE(file.has_value());
  char part[8] = {};
  EXPECT_EQ(file->ReadAt(7, part, sizeof part), 3u);
  EXPECT_EQ(std::string(part, 3), "789");
  EXPECT_EQ(file->ReadAt(10, part, sizeof part), 0u);
  EXPECT_FALSE(files.ReadWholeFile("pic\\menu\\a.mrg", 9).has_value());

  // A GameFiles rooted at Dat reaches the same place on disk, but the memory file belongs to the
  // outer root and does not hide anything here.
  EXPECT_EQ(GameFiles(dir.path() / "Dat").ReadWholeFile("both.dat", 100), "disk");
  EXPECT_FALSE(files.FileExists("..\\pic\\menu\\a.mrg"));
  // Empty and "." components fall away; a double-byte name whose second byte is '\\' or a capital
  // letter stays one name, as written.
  PutMemoryFile(dir.path(), "pic/./Menu//\x81\x5C\x81\x41.mrg", "gbk");
  EXPECT_EQ(files.ReadWholeFile("PIC\\menu\\.\\\x81\x5C\x81\x41.MRG", 100), "gbk");
  EXPECT_FALSE(files.FileExists("pic\\menu\\\x81\x5C\x81\x61.mrg"));
  EXPECT_FALSE(files.FileExists("pic\\menu:\\a.mrg"));
  EXPECT_TRUE(RemoveMemoryFile(dir.path(), "PIC/menu/\x81\x5C\x81\x41.mrg"));

  EXPECT_TRUE(RemoveMemoryFile(dir.path(), "Dat/Both.dat"));
  EXPECT_FALSE(RemoveMemoryFile(dir.path(), "Dat/Both.dat"));
  EXPECT_EQ(files.ReadWholeFile("dat\\both.dat", 100), "disk");
  EXPECT_TRUE(RemoveMemoryFile(dir.path(), "pic/menu/a.mrg"));
  EXPECT_FALSE(files.FileExists("pic\\menu\\a.mrg"));
  // The folder pic existed through its memory files alone and goes with the last of them, so the
  // earlier removal of the GBK-named file is needed for this check too.
  EXPECT_FALSE(files.FolderExists("pic"));
}

}  // namespace
}  // namespace xv::platform
