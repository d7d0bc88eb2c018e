/*
 * Loads the item and suit stone files into fixed global tables and serves lookups by id, name or
 * index. Entries are numbered from 1 and the counts double as the last index in use, which leaves
 * 0 free for "not found". LoadItemTable reads the files, decodes their records, adds the built-in
 * items and then loads the suit stones. FillItemIndexMap has to run after it, since lookups by id
 * go through that map alone. Inlay records do not come from a file but are merged in by
 * StoreInlayRecords.
 */
#include "core/item_table.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "core/gbk_text.h"
#include "core/item_name.h"
#include "core/table_file.h"
#include "core/xv_log.h"
#include "platform/game_path.h"

namespace xv {

std::array<ItemData, kItemTableRoom> ItemTable{};
std::uint16_t ItemCount = 0;
std::array<std::uint16_t, 65536> ItemIndexMap{};
std::array<SuitStoneData, kSuitStoneRoom + 1> SuitStoneTable{};
std::uint16_t SuitStoneCount = 0;
std::array<InlayRecord, kInlayRoom + 1> InlayTable{};
std::uint16_t InlayCount = 0;

namespace {

using namespace xv::literals;

constexpr const char* kItemFiles[] = {"Dat\\Item3.dat", "Dat\\Item4.dat"};
constexpr const char* kSuitStoneFile = "Dat\\SuitStone.dat";

// The highest index the last load filled (ItemCount may have been lowered since).
std::size_t loadedItemEnd = kItemTableRoom - 1;

// The rows of kBuiltInItems are filled by position, so the field order here must match them.
struct BuiltInItem {
  std::string_view name;
  std::uint16_t id;
  std::uint8_t kind, equipSlot, byte172, fullValue, handlingClass;
  std::int32_t price;
  std::uint8_t weight;
  std::uint16_t pictureNumber;
  std::string_view description;
  std::string_view mapPicture;
};

const BuiltInItem kBuiltInItems[kBuiltInItemCount] = {
    {"江湖追杀令"_gbk, 48036, 38, 0, 0, 30, 10, 1, 1, 40006,
     "使用後可以直接飞到所欲追杀对象之身边(限定场景)"_gbk, "gd071"},
    {"幸运宝戒"_gbk, 23052, 13, 8, 200, 200, 1, 1, 1, 23018,
     "装备後进行打宝，得到的宝物会得到2倍"_gbk, "g1743"},
    {"岱川代币"_gbk, 63057, 46, 0, 200, 200, 4, 0, 1, 36003, "岱川代币"_gbk, ""},
};

// Fields that BuiltInItem does not have stay zero. The values are plain, not scrambled like those
// of the files.
ItemData MakeBuiltInItem(const BuiltInItem& b) {
  ItemData r{};
  r.name.Assign(b.name);
  r.id = b.id;
  r.kind = b.kind;
  r.equipSlot = b.equipSlot;
  r.notRead172 = b.byte172;
  r.fullValue = b.fullValue;
  r.handlingClass = b.handlingClass;
  r.price = b.price;
  r.weight = b.weight;
  r.pictureNumber = b.pictureNumber;
  r.description.Assign(b.description);
  r.mapPicture.Assign(b.mapPicture);
  return r;
}

// Reads one item file into the table from index ItemCount on; false when it is missing.
bool AppendItemFile(const platform::GameFiles& files, std::string_view gamePath) {
  if (!files.FileExists(gamePath)) return false;
  auto file = files.OpenForReading(gamePath);
  if (!file) throw TableFileError(std::string(gamePath) + ": cannot be opened");
  // The limit covers both files together: what the first one took is no longer free for the
  // second.
  const std::size_t room = static_cast<std::size_t>(kMaxItemFileRecords) - ItemCount;
  std::size_t inFile = 0;
  const Bytes bytes = ReadWholeRecords(*file, gamePath, kItemRecordSize, room, inFile);
  const std::size_t read = bytes.size() / kItemRecordSize;
  // A full table is logged and loading goes on with the records that fit.
  if (read < inFile)
    LogError(std::string(gamePath) + ": the item table is full; " +
             std::to_string(inFile - read) + " records left out");
  for (std::size_t i = 0; i < read; ++i)
    RecordFromBytes(bytes.data() + i * kItemRecordSize, ItemTable[ItemCount + i]);
  // While the files are being read, ItemCount is the number of records and so also the next free
  // index; LoadItemTable turns it into the last index afterwards.
  ItemCount = static_cast<std::uint16_t>(ItemCount + read);
  return true;
}

}  // namespace

std::int32_t ItemFactionOf(const ItemData& record) {
  // The offsets count from the start of the record, while notRead517 begins at kItemTailOffset,
  // hence the subtraction. The bytes are low byte first: 2C 01 00 00 is 300.
  const std::uint8_t* p = record.notRead517 + (CurrentItemGroupFieldOffsets().faction - kItemTailOffset);
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
                                   static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24);
}

std::uint8_t ItemGroupOf(const ItemData& record) {
  return record.notRead517[CurrentItemGroupFieldOffsets().group - kItemTailOffset];
}

// Writes the layout that ItemFactionOf and ItemGroupOf read, so the three have to change together.
void SetItemFactionAndGroup(ItemData& record, std::int32_t faction, std::uint8_t group) {
  const ItemGroupFieldOffsets at = CurrentItemGroupFieldOffsets();
  const auto bits = static_cast<std::uint32_t>(faction);
  for (std::size_t i = 0; i < 4; ++i)
    record.notRead517[at.faction - kItemTailOffset + i] = static_cast<std::uint8_t>(bits >> (8 * i));
  record.notRead517[at.group - kItemTailOffset] = group;
}

// Reversing and XOR both undo themselves, so the same call with the same keys scrambles a plain
// record and restores a scrambled one. A record must therefore be decoded exactly once.
void ToggleItemScrambling(ItemData& r, const ItemFileKeys& keys) {
  std::reverse(r.name.chars, r.name.chars + 20);
  std::reverse(r.description.chars, r.description.chars + 254);
  r.id ^= keys.id;
  r.kind ^= keys.kind;
  // Each effect uses two neighbouring keys, the attribute's first: effect 2 takes keys 4 and 5.
  for (std::size_t i = 0; i < 3; ++i) {
    r.effects[i].attribute = static_cast<std::int32_t>(
        static_cast<std::uint32_t>(r.effects[i].attribute) ^ keys.effects[2 * i]);
    r.effects[i].amount = static_cast<std::int32_t>(
        static_cast<std::uint32_t>(r.effects[i].amount) ^ keys.effects[2 * i + 1]);
  }
  r.equipSlot ^= keys.equipSlot;
  r.battleBaseValue ^= keys.battleBaseValue;
  r.fullValue ^= keys.fullValue;
  r.price = static_cast<std::int32_t>(static_cast<std::uint32_t>(r.price) ^ keys.price);
  r.weight ^= keys.weight;
  r.pictureNumber ^= keys.pictureNumber;
}

void DecodeItemRecords() {
  const ItemFileKeys keys = CurrentItemFileKeys();
  // Starts at 1, so record 0 stays as it was read.
  for (std::size_t i = 1; i <= ItemCount; ++i) {
    ToggleItemScrambling(ItemTable[i], keys);
    // The id can only be compared after decoding, as it is scrambled in the file.
    if (ItemTable[i].id == kAlwaysClass4ItemId) ItemTable[i].handlingClass = 4;
  }
}

void LoadItemTable(const std::filesystem::path& root) {
  // Only what can hold a record is cleared: the table is 17 MB, and a load that clears it all
  // costs more than the files it reads.
  const std::size_t used = std::min<std::size_t>(std::max<std::size_t>(ItemCount, loadedItemEnd) + 1, ItemTable.size());
  // loadedItemEnd starts at the last index, so the first load clears the whole table. Taking the
  // larger of the two also covers records left by a load that threw before it could update
  // loadedItemEnd.
  std::fill_n(ItemTable.begin(), used, ItemData{});
  ItemCount = 0;
  const platform::GameFiles files(root);
  bool any = false;
  // The call stands before "|| any" on purpose: the other way round, a first file that was found
  // would keep the second from being read.
  for (const char* path : kItemFiles) any = AppendItemFile(files, path) || any;
  if (ItemCount > 0) {
    // With 100 and 50 records the indexes 0..149 are filled and ItemCount goes from 150 to 149, so
    // the first built-in item lands at 150.
    --ItemCount;  // index 0 took the first record, which is no entry
    DecodeItemRecords();
  } else {
    // Without file records index 0 stays the empty record and the built-in items still load.
    LogError(any ? "item files hold no whole record" : "no item file found");
  }
  // Added after decoding, because DecodeItemRecords would garble their plain values.
  for (const auto& b : kBuiltInItems) ItemTable[++ItemCount] = MakeBuiltInItem(b);
  loadedItemEnd = ItemCount;
  LoadSuitStones(root);
}

void LoadSuitStones(const std::filesystem::path& root) {
  // Both tables are emptied before the file is looked for, so a missing file leaves them empty
  // without an error. Inlay records stored earlier are lost on every load.
  SuitStoneCount = 0;
  SuitStoneTable.fill(SuitStoneData{});
  InlayCount = 0;
  InlayTable.fill(InlayRecord{});
  const platform::GameFiles files(root);
  if (!files.FileExists(kSuitStoneFile)) return;
  auto file = files.OpenForReading(kSuitStoneFile);
  if (!file) throw TableFileError(std::string(kSuitStoneFile) + ": cannot be opened");
  std::size_t inFile = 0;
  const Bytes bytes =
      ReadWholeRecords(*file, kSuitStoneFile, kSuitStoneRecordSize, kSuitStoneRoom, inFile);
  // A file that ends before its closing id 0 simply ends the table there.
  for (std::size_t at = 0; at < bytes.size(); at += kSuitStoneRecordSize) {
    SuitStoneData record;
    RecordFromBytes(bytes.data() + at, record);
    if (record.id == 0) break;
    // Slot 0 stays empty. The read above is capped at kSuitStoneRoom records, so the count cannot
    // run past the table.
    SuitStoneTable[++SuitStoneCount] = record;
  }
}

void FillItemIndexMap() {
  for (std::size_t i = 1; i <= ItemCount; ++i) {
    auto& slot = ItemIndexMap[ItemTable[i].id];
    // When several records share an id, the last one with a name wins; a nameless one only takes a
    // free slot. With the id at index 5 (named), 9 (nameless) and 12 (named), the map ends at 12.
    if (slot == 0 || !ItemTable[i].name.Empty()) slot = static_cast<std::uint16_t>(i);
  }
}

// The map has a slot for each 16-bit id, so no range check is needed; 0 means the id is unknown.
std::uint16_t ItemIndexOf(std::uint16_t id) { return ItemIndexMap[id]; }

// An unknown id gives record 0, which after a file load holds the undecoded first record, so
// callers should test the index before using the fields.
const ItemData& ItemRecord(std::uint16_t id, std::uint16_t& index) {
  index = ItemIndexOf(id);
  return ItemTable[index];
}

const ItemData& ItemRecord(std::uint16_t id) { return ItemTable[ItemIndexOf(id)]; }

Bytes ItemName(std::uint16_t itemId) {
  const std::uint16_t index = ItemIndexOf(itemId);
  if (index == 0 || index >= kItemTableRoom) return {};
  return ItemRecord(itemId).name.Text();
}

std::uint16_t FindItemByName(std::string_view name) {
  // Searching from the end lets the highest index win among equal names, so a built-in item goes
  // before a file record.
  for (std::size_t i = ItemCount; i >= 1; --i)
    if (ItemTable[i].name.View() == name) return static_cast<std::uint16_t>(i);
  return 0;
}

// Returns -1 when nothing matches, unlike FindItemByName, which returns 0.
std::int32_t SuitStoneIndexOf(std::uint16_t id) {
  for (std::int32_t i = 1; i <= SuitStoneCount; ++i)
    if (SuitStoneTable[static_cast<std::size_t>(i)].id == id) return i;
  return -1;
}

std::int32_t FindInlayEntry(std::int32_t id) {
  if (id < 0 || id > 0xFFFF) return -1;
  for (std::int32_t i = 1; i <= InlayCount; ++i)
    if (InlayTable[static_cast<std::size_t>(i)].id == id) return i;
  return -1;
}

// Merges records by id: a known id is overwritten in place and keeps its index, a new one is
// appended. If an id occurs twice in the input, the later record stays. Leftover bytes shorter
// than a record are ignored.
int StoreInlayRecords(std::string_view records) {
  int dropped = 0;
  for (std::size_t at = 0; at + kInlayRecordSize <= records.size(); at += kInlayRecordSize) {
    InlayRecord record;
    RecordFromBytes(records.data() + at, record);
    std::int32_t n = FindInlayEntry(record.id);
    if (n < 0) {
      if (InlayCount >= kInlayRoom) {
        // Counts this record and all whole ones after it: with three left, the result is 3.
        dropped = static_cast<int>((records.size() - at) / kInlayRecordSize);
        break;
      }
      n = ++InlayCount;
    }
    InlayTable[static_cast<std::size_t>(n)] = record;
  }
  return dropped;
}

// loadedItemEnd is left alone, which at worst makes the next load clear more than it needs to.
void ResetItemTables() {
  ItemTable.fill(ItemData{});
  ItemCount = 0;
  ItemIndexMap.fill(0);
  SuitStoneTable.fill(SuitStoneData{});
  SuitStoneCount = 0;
  InlayTable.fill(InlayRecord{});
  InlayCount = 0;
}

}  // namespace xv
