/*
 * Writes item, suit stone and inlay data in file form, loads it and checks what the shared tables
 * then hold. A load reads the records of the item3 file and then the item4 file, puts three
 * built-in items behind them and builds the map from id to table index. The very first record read
 * stays scrambled at index 0, and index 0 also means not found, so the item files here begin with
 * a record that is given up. Entries count from 1, and ItemCount is the highest index in use.
 */
#include "core/item_table.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "core/constants_config.h"
#include "core/gbk_text.h"
#include "core/table_file.h"
#include "core/table_format_keys.h"
#include "support/common/temp_dir.h"
#include "support/core/item_file_writer.h"
#include "support/core/log_capture.h"

namespace xv {
namespace {

using namespace xv::literals;
using test::ItemFileBytes;
using test::PlainItem;

// Items with ids base, base+1, ... named "<prefix><n>".
std::vector<ItemData> Items(int count, std::uint16_t base, const std::string& prefix) {
  std::vector<ItemData> out;
  for (int i = 0; i < count; ++i)
    out.push_back(PlainItem(static_cast<std::uint16_t>(base + i), prefix + std::to_string(i)));
  return out;
}

// Lays a record out as it is held, without scrambling it. That lets whole records be compared, and
// lets index 0 be held against the raw bytes of a file.
Bytes FileBytesOf(const ItemData& record) {
  Bytes out(kItemRecordSize, '\0');
  RecordToBytes(record, out.data());
  return out;
}

// The tables and the constants outlive a test, and the constants set file keys and field offsets,
// so both are cleared on each side.
class ItemTableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ClearConstants();
    ResetItemTables();
  }
  void TearDown() override {
    ClearConstants();
    ResetItemTables();
  }
  // Both files lie in "dat/" on disk in other cases than the game writes them.
  void WriteItem3(const Bytes& bytes) { dir.Write("dat/item3.DAT", bytes); }
  void WriteItem4(const Bytes& bytes) { dir.Write("dat/ITEM4.dat", bytes); }
  void Load() {
    // The index map is built from the loaded table, so the table must be filled first.
    LoadItemTable(dir.path());
    FillItemIndexMap();
  }

  test::TempDir dir;
};

TEST_F(ItemTableTest, FileRecordsThenBuiltInItems) {
  auto first = Items(10, 1000, "a");
  first[3].kind = 17;
  // A negative price and, below, a picture number above 32767 show that the first field is read as
  // signed and the second as unsigned.
  first[3].price = -12345;
  first[3].effects[2] = {7, -9};
  first[3].pictureNumber = 40001;
  first[3].weight = 3;
  first[3].fullValue = 99;
  first[3].description.Assign("a long description");
  WriteItem3(ItemFileBytes(first));
  WriteItem4(ItemFileBytes(Items(5, 2000, "b")));
  Load();

  // 10 and 5 records make 15; the first goes to index 0, which leaves 14 entries, and the 3
  // built-in items bring the count to 17.
  EXPECT_EQ(ItemCount, 17);
  for (int i = 1; i <= 9; ++i) {
    EXPECT_EQ(ItemTable[i].id, 1000 + i);
    EXPECT_EQ(ItemTable[i].name.View(), "a" + std::to_string(i));
  }
  EXPECT_EQ(ItemTable[10].id, 2000);  // the first record of the second file
  EXPECT_EQ(ItemTable[14].id, 2004);
  const ItemData& decoded = ItemTable[3];
  EXPECT_EQ(decoded.kind, 17);
  EXPECT_EQ(decoded.price, -12345);
  EXPECT_EQ(decoded.effects[2].attribute, 7);
  EXPECT_EQ(decoded.effects[2].amount, -9);
  EXPECT_EQ(decoded.pictureNumber, 40001);
  EXPECT_EQ(decoded.weight, 3);
  EXPECT_EQ(decoded.fullValue, 99);
  EXPECT_EQ(decoded.description.View(), "a long description");

  EXPECT_EQ(ItemTable[15].id, 48036);
  EXPECT_EQ(ItemTable[15].name.View(), "江湖追杀令"_gbk);
  EXPECT_EQ(ItemTable[15].kind, 38);
  EXPECT_EQ(ItemTable[15].handlingClass, 10);
  EXPECT_EQ(ItemTable[15].fullValue, 30);
  EXPECT_EQ(ItemTable[15].pictureNumber, 40006);
  EXPECT_EQ(ItemTable[15].mapPicture.View(), "gd071");
  EXPECT_EQ(ItemTable[15].description.View(), "使用後可以直接飞到所欲追杀对象之身边(限定场景)"_gbk);
  EXPECT_EQ(ItemTable[16].id, 23052);
  EXPECT_EQ(ItemTable[16].equipSlot, 8);
  EXPECT_EQ(ItemTable[16].notRead172, 200);
  EXPECT_EQ(ItemTable[16].mapPicture.View(), "g1743");
  EXPECT_EQ(ItemTable[17].id, 63057);
  EXPECT_EQ(ItemTable[17].description.View(), "岱川代币"_gbk);
  EXPECT_EQ(ItemTable[17].price, 0);
  EXPECT_EQ(ItemTable[17].handlingClass, 4);
  EXPECT_TRUE(ItemTable[17].mapPicture.Empty());

  EXPECT_EQ(ItemIndexOf(1005), 5);
  EXPECT_EQ(ItemIndexOf(63057), 17);
}

TEST_F(ItemTableTest, IndexZeroKeepsTheFirstRecordAsRead) {
  const auto records = Items(3, 500, "x");
  WriteItem3(ItemFileBytes(records));
  Load();
  EXPECT_EQ(ItemCount, 5);
  const Bytes raw = test::ScrambledItemBytes(records[0]);
  EXPECT_EQ(FileBytesOf(ItemTable[0]), raw);
  EXPECT_EQ(ItemIndexOf(500), 0);  // the first record is no entry
  std::uint16_t index = 99;
  // An unknown id still yields a reference, to the scrambled record at index 0, so a caller has to
  // look at the index to know that nothing was found.
  EXPECT_EQ(&ItemRecord(4242, index), &ItemTable[0]);
  EXPECT_EQ(index, 0);
  EXPECT_EQ(&ItemRecord(501, index), &ItemTable[1]);
  EXPECT_EQ(index, 1);
}

TEST_F(ItemTableTest, OnlyTheSecondFile) {
  // With no first file, the opening record of the second one takes index 0: 3 entries and 3
  // built-in items make 6.
  WriteItem4(ItemFileBytes(Items(4, 700, "y")));
  Load();
  EXPECT_EQ(ItemCount, 6);
  EXPECT_EQ(ItemTable[1].id, 701);
  EXPECT_EQ(FileBytesOf(ItemTable[0]), test::ScrambledItemBytes(PlainItem(700, "y0")));
}

TEST_F(ItemTableTest, NoItemFileLeavesTheBuiltInItemsAlone) {
  test::LogCapture log;
  Load();
  EXPECT_EQ(ItemCount, 3);
  EXPECT_EQ(ItemTable[1].id, 48036);
  EXPECT_EQ(ItemTable[3].id, 63057);
  EXPECT_EQ(ItemTable[0].id, 0);
  EXPECT_TRUE(log.Contains("no item file"));
}

// The layout on disk, checked byte by byte against the keys rather than through the decoder.
TEST_F(ItemTableTest, ScrambledLayout) {
  // Record layout: the name's length byte is at 0, the id at 130, the kind at 133, the price at
  // 179 and the description's length byte at 193. Numbers are XORed with their key, while texts
  // are reversed in place.
  const ItemFileKeys keys = CurrentItemFileKeys();
  ItemData r = PlainItem(0x1234, "ABC");
  r.price = 0x01020304;
  r.kind = 9;
  r.description.Assign(std::string(255, 'd').replace(0, 1, "F").replace(253, 2, "YZ"));
  const Bytes raw = test::ScrambledItemBytes(r);
  ASSERT_EQ(raw.size(), 566u);
  EXPECT_EQ(raw[0], 3);                      // the length byte stays
  EXPECT_EQ(raw.substr(18, 3), "CBA");      // characters 1..3 moved to 20..18
  // The reversal spans the full 20 bytes whatever the name's length, so a short name ends up at
  // the far end with zeros before it.
  EXPECT_EQ(raw.substr(1, 17), std::string(17, '\0'));
  // Reads two bytes, low one first. The casts keep a byte above 7F from being sign-extended and
  // spoiling the high half.
  const auto word = [&](std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(raw[at]) |
                                      static_cast<unsigned char>(raw[at + 1]) << 8);
  };
  EXPECT_EQ(word(130), 0x1234 ^ keys.id);
  EXPECT_EQ(static_cast<unsigned char>(raw[133]), 9 ^ keys.kind);
  EXPECT_EQ(static_cast<std::uint32_t>(word(179) | word(181) << 16), 0x01020304u ^ keys.price);
  // Bytes 1 to 254 of the description change places, byte k going to 255 - k.
  EXPECT_EQ(raw[193 + 254], 'F');  // description byte 1 moved to 254
  EXPECT_EQ(raw[193 + 1], 'Y');    // byte 254 moved to 1
  EXPECT_EQ(raw[193 + 255], 'Z');  // byte 255 stays
}

TEST_F(ItemTableTest, NameReversalCoversTwentyBytesOnly) {
  const std::string longName = "0123456789abcdefghijKLMNOPQRST";  // 30 bytes
  ItemData r = PlainItem(10, longName);
  const Bytes raw = test::ScrambledItemBytes(r);
  EXPECT_EQ(raw.substr(21, 10), "KLMNOPQRST");  // bytes 21..30 in place
  EXPECT_EQ(raw.substr(1, 20), "jihgfedcba9876543210");
  // The empty first record takes index 0, so the two names under test come out unscrambled at 1
  // and 2.
  WriteItem3(ItemFileBytes({PlainItem(1, ""), r, PlainItem(11, "ab")}));
  Load();
  EXPECT_EQ(ItemTable[1].name.View(), longName);
  EXPECT_EQ(ItemTable[2].name.View(), "ab");
}

TEST_F(ItemTableTest, ConfiguredKeysServeWriterAndLoader) {
  SetConstant("item_key.id", "0x0F0F");
  SetConstant("item_key.price", "99999999999");  // wider than the field: ignored
  EXPECT_EQ(CurrentItemFileKeys().id, 0x0F0F);
  EXPECT_NE(CurrentItemFileKeys().price, 0u);
  // The id equals its key, so the XOR leaves two zero bytes. This shows that the writer uses the
  // configured key, and the lookup after the load shows the same for the loader.
  const Bytes raw = test::ScrambledItemBytes(PlainItem(0x0F0F, "k"));
  EXPECT_EQ(raw[130], 0);
  EXPECT_EQ(raw[131], 0);
  WriteItem3(ItemFileBytes({PlainItem(1, ""), PlainItem(0x0F0F, "k")}));
  Load();
  EXPECT_EQ(ItemIndexOf(0x0F0F), 1);
}

// The faction and group lie plain in the record's tail, where the configuration puts them; a
// configured place whose field would leave the tail keeps the built-in one.
TEST_F(ItemTableTest, FactionAndGroupLiePlainInTheTailWhereConfigured) {
  // The tail runs from 517 to 565. The faction takes four bytes, so 562 is its last possible place
  // and 563 would need byte 566; the group takes one byte and may lie at 565.
  const struct {
    const char* faction;  // configured offsets, nullptr = built in
    const char* group;
    std::size_t factionAt, groupAt;
  } cases[] = {{nullptr, nullptr, 517, 521},
               {"540", "565", 540, 565},
               {"562", "517", 562, 517},
               {"563", "566", 517, 521},   // past the end of the record
               {"516", "100", 517, 521}};  // before the tail: bytes other readers own
  for (const auto& c : cases) {
    ClearConstants();
    ResetItemTables();
    // The offsets have to be set before the item is filled in and written, since both steps place
    // the fields by them.
    if (c.faction) SetConstant("item_field.faction", c.faction);
    if (c.group) SetConstant("item_field.group", c.group);
    ItemData item = PlainItem(2001, "g");
    SetItemFactionAndGroup(item, -2, 9);
    const Bytes raw = test::ScrambledItemBytes(item);
    // -2 as a 32-bit number, low byte first and not XORed with a key.
    EXPECT_EQ(Bytes(raw.substr(c.factionAt, 4)), Bytes("\xFE\xFF\xFF\xFF", 4)) << c.factionAt;
    EXPECT_EQ(raw[c.groupAt], 9) << c.groupAt;
    WriteItem3(ItemFileBytes({PlainItem(1, ""), item}));
    Load();
    EXPECT_EQ(ItemFactionOf(ItemRecord(2001)), -2) << c.factionAt;
    EXPECT_EQ(ItemGroupOf(ItemRecord(2001)), 9) << c.groupAt;
    // Id 1 belongs to the record given up at index 0, so this reads that record's tail, which is
    // zero.
    EXPECT_EQ(ItemGroupOf(ItemRecord(1)), 0);
  }
}

TEST_F(ItemTableTest, IdIndexRules) {
  std::vector<ItemData> r = {PlainItem(1, "zero"),   PlainItem(100, "first"),
                             PlainItem(100, ""),     PlainItem(100, "third"),
                             PlainItem(100, ""),     PlainItem(200, ""),
                             PlainItem(200, ""),     PlainItem(300, "named"),
                             PlainItem(58276, "x")};
  r[8].handlingClass = 9;
  WriteItem3(ItemFileBytes(r));
  Load();
  // Id 100 stands at 1 to 4. The named record at 3 replaces the one at 1, and the nameless one at
  // 4 does not replace it.
  EXPECT_EQ(ItemIndexOf(100), 3);  // the last one with a name
  EXPECT_EQ(ItemIndexOf(200), 5);  // an empty name only takes a free id
  EXPECT_EQ(ItemIndexOf(300), 7);
  EXPECT_EQ(ItemIndexOf(1), 0);
  // The file says 9 for this id; the loaded record has 4 all the same.
  EXPECT_EQ(ItemRecord(58276).handlingClass, 4);
}

TEST_F(ItemTableTest, FindItemByName) {
  WriteItem3(ItemFileBytes({PlainItem(1, "only-zero"), PlainItem(2, "same"), PlainItem(3, "other"),
                            PlainItem(4, "same"), PlainItem(5, "Same")}));
  EXPECT_EQ(FindItemByName("same"), 0);  // nothing loaded yet
  Load();
  // The name stands at 1 and 3, and the later entry wins. Names are compared whole and with their
  // case, and the record at index 0 is not searched.
  EXPECT_EQ(FindItemByName("same"), 3);
  EXPECT_EQ(FindItemByName("Same"), 4);
  EXPECT_EQ(FindItemByName("only-zero"), 0);
  EXPECT_EQ(FindItemByName("sam"), 0);
  // The 5 records fill 1 to 4, so the built-in items follow at 5, 6 and 7.
  EXPECT_EQ(FindItemByName("幸运宝戒"_gbk), 6);
}

TEST_F(ItemTableTest, FilesBeyondTheRoomAreCut) {
  test::LogCapture log;
  // These records fill 0 to 29989. The last three places up to 30000 are kept for the built-in
  // items, so the second file gets 29990 to 29997, and 12 of its 20 records are left out.
  std::vector<ItemData> many(29990, PlainItem(5, "m"));
  WriteItem3(ItemFileBytes(many) + "partial");
  WriteItem4(ItemFileBytes(Items(20, 100, "n")));
  Load();
  EXPECT_EQ(ItemCount, 30000);
  EXPECT_EQ(ItemTable[29997].id, 107);  // 8 of the second file's records fit
  EXPECT_EQ(ItemTable[30000].id, 63057);
  EXPECT_EQ(ItemIndexOf(107), 29997);
  EXPECT_EQ(ItemIndexOf(108), 0);
  // One error in all: the seven stray bytes behind the first file are dropped without an error of
  // their own.
  ASSERT_EQ(log.Errors().size(), 1u);
  EXPECT_NE(log.Errors()[0].find("12 records left out"), std::string::npos);
}

// A load clears only what earlier loads filled; nothing of a larger load stays behind a smaller
// one, even when ItemCount was lowered in between.
TEST_F(ItemTableTest, ASmallerLoadLeavesNothingOfALargerOne) {
  WriteItem3(ItemFileBytes(Items(10, 1000, "a")));
  Load();
  ASSERT_EQ(ItemCount, 12);
  // The first load filled 1 to 12. Clearing up to the lowered count would stop at 2 and leave 5 to
  // 12 as they were.
  ItemCount = 2;
  WriteItem3(ItemFileBytes(Items(2, 2000, "b")));
  Load();
  EXPECT_EQ(ItemCount, 4);
  EXPECT_EQ(ItemTable[4].id, 63057);
  for (std::size_t i = 5; i <= 12; ++i) EXPECT_EQ(FileBytesOf(ItemTable[i]), Bytes(kItemRecordSize, '\0')) << i;
}

TEST_F(ItemTableTest, TrailingPartialRecordIsIgnored) {
  // 565 bytes are one short of a record, so the built-in items follow directly behind the two
  // entries.
  WriteItem3(ItemFileBytes(Items(3, 10, "p")) + std::string(565, '\x55'));
  Load();
  EXPECT_EQ(ItemCount, 5);
  EXPECT_EQ(ItemTable[2].id, 12);
  EXPECT_EQ(ItemTable[3].id, 48036);
}

TEST_F(ItemTableTest, UnreadableFileStopsTheLoad) {
  const auto path = dir.Write("dat/Item3.dat", ItemFileBytes(Items(3, 10, "p")));
  std::filesystem::permissions(path, std::filesystem::perms::none);
  // An account with full rights can open the file in spite of its permissions; the load would then
  // not fail, so the test is skipped.
  if (std::FILE* f = std::fopen(path.c_str(), "rb")) {
    std::fclose(f);
    GTEST_SKIP() << "running with rights that read any file";
  }
  EXPECT_THROW(LoadItemTable(dir.path()), TableFileError);
}

TEST_F(ItemTableTest, SuitStones) {
  dir.Write("Dat/suitstone.dat",
            test::SuitStoneFileBytes({test::SuitStone(61811, 1, 2, 9), test::SuitStone(61812, 3, 5, 15),
                                      test::SuitStone(61811, 2, 1, 1), test::SuitStone(0, 0, 0, 0),
                                      test::SuitStone(61900, 1, 1, 1)}));
  Load();
  // The closing id 0 is not counted, but the repeated 61811 is. Its lookup stays with the first
  // entry, unlike item ids, where a later named record wins.
  EXPECT_EQ(SuitStoneCount, 3);
  EXPECT_EQ(SuitStoneIndexOf(61811), 1);
  EXPECT_EQ(SuitStoneIndexOf(61812), 2);
  EXPECT_EQ(SuitStoneTable[2].maxLevel, 15);
  EXPECT_EQ(SuitStoneTable[2].bonus[14], 150);
  EXPECT_EQ(SuitStoneIndexOf(61900), -1);  // after the closing record
}

TEST_F(ItemTableTest, SuitStoneLimits) {
  EXPECT_EQ(SuitStoneIndexOf(61811), -1);  // no file
  dir.Write("Dat/SuitStone.dat", test::SuitStoneFileBytes({test::SuitStone(0, 1, 1, 1),
                                                           test::SuitStone(5, 1, 1, 1)}));
  Load();
  EXPECT_EQ(SuitStoneCount, 0);
  std::vector<SuitStoneData> many;
  // 130 records are more than the table takes: entries 1 to 100 are kept and the rest is dropped.
  for (int i = 1; i <= 130; ++i) many.push_back(test::SuitStone(static_cast<std::uint16_t>(i), 1, 1, 1));
  dir.Write("Dat/SuitStone.dat", test::SuitStoneFileBytes(many) + "tail");
  Load();
  EXPECT_EQ(SuitStoneCount, 100);
  EXPECT_EQ(SuitStoneIndexOf(100), 100);
  EXPECT_EQ(SuitStoneIndexOf(101), -1);
  // A file that ends before its closing id 0 ends the table there.
  dir.Write("Dat/SuitStone.dat", test::SuitStoneFileBytes({test::SuitStone(7, 1, 1, 1)}) + "xyz");
  Load();
  EXPECT_EQ(SuitStoneCount, 1);
}

TEST_F(ItemTableTest, InlayRecords) {
  EXPECT_EQ(FindInlayEntry(0), -1);
  Bytes body = test::InlayRecordBytes(61811, 'a') + test::InlayRecordBytes(61812, 'b');
  // The result is the number of whole records that found no room; the partial one at the end does
  // not count.
  EXPECT_EQ(StoreInlayRecords(body + "short"), 0);
  EXPECT_EQ(InlayCount, 2);
  EXPECT_EQ(FindInlayEntry(61812), 2);
  EXPECT_EQ(InlayTable[2].rest[44], 'b');
  // A known id is overwritten in its own entry, so the count stays at 2.
  StoreInlayRecords(test::InlayRecordBytes(61812, 'c'));
  EXPECT_EQ(InlayCount, 2);
  EXPECT_EQ(InlayTable[2].rest[0], 'c');
  // This number has the same low 16 bits as the held id 61812, so cutting it to 16 bits before the
  // search would wrongly find entry 2.
  EXPECT_EQ(FindInlayEntry(61812 + 65536), -1);
  EXPECT_EQ(FindInlayEntry(-1), -1);

  // Loading the items clears the inlay table.
  Load();
  EXPECT_EQ(InlayCount, 0);
  EXPECT_EQ(FindInlayEntry(61811), -1);
}

TEST_F(ItemTableTest, InlayTableStopsAtFiveHundred) {
  Bytes body;
  for (int i = 1; i <= 503; ++i) body += test::InlayRecordBytes(static_cast<std::uint16_t>(i), 'q');
  // Records 501 to 503 find the table full and are reported as 3 left out.
  EXPECT_EQ(StoreInlayRecords(body), 3);
  EXPECT_EQ(InlayCount, 500);
  EXPECT_EQ(FindInlayEntry(500), 500);
  EXPECT_EQ(FindInlayEntry(501), -1);
  // A held id is still replaced when the table is full.
  EXPECT_EQ(StoreInlayRecords(test::InlayRecordBytes(250, 'r')), 0);
  EXPECT_EQ(InlayTable[250].rest[3], 'r');
}

}  // namespace
}  // namespace xv
