/*
 * Writes NPC files into a temporary folder, loads them and checks the resulting global tables.
 * Load() runs the two steps in order: LoadNpcTable reads the main file and merges the second one
 * into it, then FillNpcSlotIndex maps ids to slots. Entries occupy slots 1 to NpcCount, while slot
 * 0 holds the main file's first record, which is why 0 can stand for "not found". Problems with a
 * file reach the tests as texts in messages. The tables outlive each test, so the fixture resets
 * them before and after.
 */
#include "core/npc_table.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "core/constants_config.h"
#include "core/gbk_text.h"
#include "core/table_format_keys.h"
#include "support/common/temp_dir.h"
#include "support/core/log_capture.h"
#include "support/core/npc_file_writer.h"

namespace xv {
namespace {

using namespace xv::literals;
using test::NpcFileBytes;
using test::PlainNpc;

// A file whose slot 0 is a filler and whose entries have the given ids, named "n<id>".
Bytes NpcFile(const std::vector<std::uint16_t>& ids) {
  // The first record of either file is not loaded as an entry; without this filler the first id
  // would be lost.
  std::vector<NpcRecord> records = {PlainNpc(9999, "slot0")};
  for (auto id : ids) records.push_back(PlainNpc(id, "n" + std::to_string(id)));
  return NpcFileBytes(records);
}

class NpcTableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ClearConstants();
    ResetNpcTables();
  }
  void TearDown() override { ResetNpcTables(); }
  void Load() {
    LoadNpcTable(0, dir.path(), [this](std::string_view text) { messages.emplace_back(text); });
    // The index must be filled after the merge, since inserted entries shift the later slots: with
    // 10, 20, 30 in the main file, adding 5 and 25 moves id 30 from slot 3 to slot 5.
    FillNpcSlotIndex();
  }
  std::vector<std::uint16_t> Ids() const {
    std::vector<std::uint16_t> ids;
    for (std::size_t s = 1; s <= NpcCount; ++s) ids.push_back(NpcTable[s].id);
    return ids;
  }

  test::TempDir dir;
  std::vector<std::string> messages;
};

TEST_F(NpcTableTest, DecodesTheMainFile) {
  NpcRecord boss = PlainNpc(40, "Boss");
  boss.figure = 812;
  boss.portrait = 31;
  boss.battleHitPoints = 123456;
  boss.byteAttributes47[6] = 77;
  boss.sect = 25;
  boss.nameColourValue = -400;
  boss.fightValues[14] = 900;
  boss.arts[0] = {1006, 150};
  boss.arts[15] = {2000, 3};
  boss.entries[9] = {0x12345678, 5};
  const Bytes file = NpcFileBytes({PlainNpc(1, "first"), PlainNpc(10, "a"), boss});
  dir.Write("dat/npc3.dat", file);
  Load();

  ASSERT_EQ(NpcCount, 2);
  const NpcRecord& r = NpcTable[2];
  EXPECT_EQ(r.id, 40);
  EXPECT_EQ(r.name.View(), "Boss");
  EXPECT_EQ(r.figure, 812);
  EXPECT_EQ(r.portrait, 31);
  EXPECT_EQ(r.battleHitPoints, 123456);
  EXPECT_EQ(r.byteAttributes47[6], 77);
  EXPECT_EQ(r.sect, 25);
  EXPECT_EQ(r.nameColourValue, -400);
  EXPECT_EQ(r.fightValues[14], 900);
  EXPECT_EQ(r.arts[0].artId, 1006);
  EXPECT_EQ(r.arts[0].level, 150);
  EXPECT_EQ(r.arts[15].artId, 2000);
  EXPECT_EQ(r.entries[9].value, 0x12345678);
  EXPECT_EQ(r.entries[9].flag, 5);
  // Slot 0 keeps the file's first record as read.
  Bytes slot0(kNpcRecordSize, '\0');
  RecordToBytes(NpcTable[0], slot0.data());
  // NpcFileBytes scrambles the first record too, so equality with the file's bytes shows that slot
  // 0 is left undecoded.
  EXPECT_EQ(slot0, file.substr(0, kNpcRecordSize));
  // The second file is missing: its message, and the main table as it was.
  EXPECT_EQ(messages, std::vector<std::string>{"Npc4.Dat" + std::string("档不存在"_gbk)});
  EXPECT_EQ(NpcSlotIndex[40], 2);
  // Id 1 belongs to the record in slot 0, which is not indexed.
  EXPECT_EQ(NpcSlotIndex[1], 0);
}

// The layout on disk, checked against the keys rather than through the decoder.
TEST_F(NpcTableTest, ScrambledLayout) {
  const NpcFileKeys keys = CurrentNpcFileKeys();
  NpcRecord r = PlainNpc(0x0102, "xy");
  r.portrait = 0x0A0B;
  r.arts[15].artId = 0x0C0D;
  r.entries[0].value = 0x11223344;
  const Bytes raw = NpcFileBytes({r});
  auto word = [&](std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(raw[at]) |
                                      static_cast<unsigned char>(raw[at + 1]) << 8);
  };
  // The id is stored XORed with its key, so the test has to apply the same key to the plain value.
  EXPECT_EQ(word(0), 0x0102 ^ keys.id);
  EXPECT_EQ(raw[2], 2);
  // The name's 20 characters sit at offsets 3 to 22 after the length byte. They are stored in
  // reverse places, so 'x' lands at 22 and 'y' at 21.
  EXPECT_EQ(raw.substr(21, 2), "yx");  // characters 1 and 2 moved to 20 and 19
  EXPECT_EQ(word(23), 0x0A0B);         // plain
  // The first art id was left at 0, and 0 XOR the key is the key itself. Pairs take 4 bytes, which
  // puts the 16th at 123 + 15 * 4 = 183.
  EXPECT_EQ(word(123), keys.artIds);
  EXPECT_EQ(word(183), 0x0C0D);  // the 16th pair is plain
  EXPECT_EQ(word(187), 0x3344 ^ keys.entryValues);
  EXPECT_EQ(word(189), 0x1122);  // the high half is plain
}

TEST_F(NpcTableTest, SecondFileMergesInIdOrder) {
  dir.Write("Dat/NPC3.dat", NpcFile({10, 20, 30}));
  NpcRecord replacement = PlainNpc(20, "Xnew20");
  replacement.figure = 5;
  // The record with id 1 is this file's filler. Of the other five, 20 replaces an entry and four
  // are new, so the count goes from 3 to 7. The odd letter case in the paths shows that the lookup
  // ignores case.
  dir.Write("Dat/nPc4.dAt", NpcFileBytes({PlainNpc(1, "skip"), PlainNpc(5, "Xfive"), replacement,
                                          PlainNpc(25, "Y"), PlainNpc(99, ""), PlainNpc(31, "Zlast")}));
  Load();
  EXPECT_TRUE(messages.empty());
  // 31 comes after 99 in the second file and still lands before it.
  EXPECT_EQ(Ids(), (std::vector<std::uint16_t>{5, 10, 20, 25, 30, 31, 99}));
  EXPECT_EQ(NpcCount, 7);
  EXPECT_EQ(NpcTable[1].name.View(), "five");  // the second file's names lose their first byte
  EXPECT_EQ(NpcTable[3].name.View(), "new20");
  EXPECT_EQ(NpcTable[3].figure, 5);  // replaced whole
  EXPECT_EQ(NpcTable[2].name.View(), "n10");
  EXPECT_EQ(NpcTable[6].name.View(), "last");
  // Dropping the first byte of an empty name must leave it empty.
  EXPECT_TRUE(NpcTable[7].name.View().empty());
}

TEST_F(NpcTableTest, FindNpc) {
  EXPECT_EQ(FindNpc(10), 0);  // empty table
  std::vector<std::uint16_t> ids;
  // Ids run 3, 6, ... 600, followed by the largest 16-bit id. The misses below therefore fall
  // between two entries (4), before the first (0) and in the gap after 600 (601).
  for (int i = 1; i <= 200; ++i) ids.push_back(static_cast<std::uint16_t>(i * 3));
  ids.push_back(65535);
  dir.Write("Dat/Npc3.Dat", NpcFile(ids));
  Load();
  for (std::size_t s = 1; s <= NpcCount; ++s) EXPECT_EQ(FindNpc(NpcTable[s].id), s);
  EXPECT_EQ(FindNpc(4), 0);
  EXPECT_EQ(FindNpc(0), 0);
  EXPECT_EQ(FindNpc(601), 0);
  ResetNpcTables();
  dir.Write("Dat/Npc3.Dat", NpcFile({7, 9, 11}));
  Load();
  EXPECT_EQ(FindNpc(7), 1);
  EXPECT_EQ(FindNpc(11), 3);
  EXPECT_EQ(FindNpc(8), 0);
}

TEST_F(NpcTableTest, LaterSlotWinsTheIndex) {
  dir.Write("Dat/Npc3.Dat", NpcFile({10, 20, 20, 30}));
  Load();
  // Id 20 sits in slots 2 and 3, and the index keeps the higher one.
  EXPECT_EQ(NpcSlotIndex[20], 3);
  EXPECT_EQ(NpcSlotIndex[30], 4);
}

TEST_F(NpcTableTest, MissingFilesShowTheirMessages) {
  Load();
  EXPECT_EQ(messages, (std::vector<std::string>{"Npc3.Dat" + std::string("档不存在"_gbk),
                                                "Npc4.Dat" + std::string("档不存在"_gbk)}));
  EXPECT_EQ(NpcCount, 0);
}

TEST_F(NpcTableTest, MissingMainFileTakesTheSecondFilesEntries) {
  dir.Write("Dat/Npc4.Dat", NpcFile({3, 4}));
  Load();
  EXPECT_EQ(Ids(), (std::vector<std::uint16_t>{3, 4}));
  // NpcFile named it "n3"; the merge removed the 'n'.
  EXPECT_EQ(NpcTable[1].name.View(), "3");
  ASSERT_EQ(messages.size(), 1u);
}

TEST_F(NpcTableTest, EmptyMainFileIsAReadError) {
  test::LogCapture log;
  // An existing file too short to hold its first record gives the read error, not the "missing"
  // text; both the empty file and the five bytes of "short" count as such.
  dir.Write("Dat/Npc3.Dat", "");
  dir.Write("Dat/Npc4.Dat", "short");
  Load();
  EXPECT_EQ(messages, (std::vector<std::string>{"Npc3.Dat" + std::string("读档错误"_gbk),
                                                "Npc4.Dat" + std::string("读档错误"_gbk)}));
  EXPECT_EQ(NpcCount, 0);
  EXPECT_EQ(NpcCount2, 0);
}

TEST_F(NpcTableTest, PartialRecordIsIgnored) {
  // The 236 trailing bytes do not fill a record, so they add no entry and raise no error.
  dir.Write("Dat/Npc3.Dat", NpcFile({1, 2}) + std::string(236, '\x7F'));
  Load();
  EXPECT_EQ(Ids(), (std::vector<std::uint16_t>{1, 2}));
}

TEST_F(NpcTableTest, FileInTheCurrentFolderServesWhenTheRootLacksIt) {
  const auto before = std::filesystem::current_path();
  test::TempDir here;
  here.Write("npc3.DAT", NpcFile({8}));
  std::filesystem::current_path(here.path());
  Load();
  // The current folder belongs to the whole process, so it is restored before the temporary folder
  // is removed and before other tests run.
  std::filesystem::current_path(before);
  EXPECT_EQ(Ids(), std::vector<std::uint16_t>{8});
}

TEST_F(NpcTableTest, TableRoomLimits) {
  test::LogCapture log;
  std::vector<std::uint16_t> ids;
  // Ids 2 to 20010 are five more than the 10000 slots after slot 0 can take, so the last one kept
  // is 20000.
  for (int i = 1; i <= 10005; ++i) ids.push_back(static_cast<std::uint16_t>(i * 2));
  dir.Write("Dat/Npc3.Dat", NpcFile(ids));
  // Id 4 is already in slot 2 and needs no room; 3 and 30000 would need new slots, which makes the
  // two records left out.
  dir.Write("Dat/Npc4.Dat", NpcFile({4, 3, 30000}));
  Load();
  EXPECT_EQ(NpcCount, 10000);
  EXPECT_EQ(NpcTable[10000].id, 20000);
  EXPECT_EQ(NpcTable[2].name.View(), "4");  // replacing still works when full
  EXPECT_EQ(FindNpc(3), 0);
  EXPECT_EQ(FindNpc(30000), 0);
  EXPECT_TRUE(log.Contains("5 records left out"));
  EXPECT_TRUE(log.Contains("2 records of Npc4.Dat left out"));
}

}  // namespace
}  // namespace xv
