// The item table: the fixed definition of every item, read at start-up from "Dat\Item3.dat" and
// "Dat\Item4.dat" plus three items built in, with its id index, and the suit-stone and inlay tables.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>

#include "core/record_codec.h"
#include "core/record_text.h"
#include "core/table_format_keys.h"

namespace xv {

struct ItemEffect {
  std::int32_t attribute;  // 0 = none
  std::int32_t amount;

  template <typename Self, typename V>
  static constexpr void Fields(Self& s, V&& v) {
    v(s.attribute, s.amount);
  }
};

// One record of the item files (566 bytes there, fields in this order; the comments give each
// field's offset). Fields marked "not read" are not interpreted and keep the file's bytes.
struct ItemData {
  ShortText<64> name;                   // 0; characters 1..20 stored reversed
  std::uint8_t notRead65[65];           // 65
  std::uint16_t id;                     // 130; the key of ItemIndexMap
  std::uint8_t subKind;                 // 132
  std::uint8_t kind;                    // 133; chooses the item list and single rules
  ItemEffect effects[3];                // 134
  std::uint16_t requiredArt;            // 158; martial-art id, 0 = none
  std::uint16_t requiredArtLevel;       // 160
  std::uint8_t equipSlot;               // 162; 1..9, 0 = not equipment
  std::uint8_t battleBaseValue;         // 163; read by the battle's item use
  std::uint8_t notRead164;              // 164
  std::uint8_t requiredSex;             // 165; 0 = any
  std::int32_t secondRequirement;       // 166; 0 = none, 170 reading, 172 trading, else life skill
  std::uint16_t secondRequirementMin;   // 170
  std::uint8_t notRead172;              // 172
  std::uint8_t fullValue;               // 173; durability or uses of a new item
  std::uint16_t linkedArt;              // 174; art a book teaches or use requires
  std::uint8_t handlingClass;           // 176
  std::uint16_t notRead177;             // 177
  std::int32_t price;                   // 179; taels
  std::uint8_t weight;                  // 183
  std::uint16_t pictureNumber;          // 184; "jg"/"bm" + five digits
  ShortText<6> appearance;              // 186; worn by body types other than 1..9, 20..25
  ShortText<255> description;           // 193; characters 1..254 stored reversed
  std::uint8_t notRead449;              // 449
  ShortText<5> mapPicture;              // 450; picture of the item lying on the map
  std::int32_t grade;                   // 456
  ShortText<6> appearanceSecond;        // 460; worn by body types 1..9 and 20..25
  std::uint8_t useAction;               // 467; 6 = apply an effect of the effect table
  std::int32_t useParameter;            // 468; with action 6 the effect id
  std::uint16_t contentIds[15];         // 472; ends at the first 0
  std::uint8_t contentCounts[15];       // 502
  std::uint8_t notRead517[49];          // 517

  template <typename Self, typename V>
  static constexpr void Fields(Self& s, V&& v) {
    v(s.name, s.notRead65, s.id, s.subKind, s.kind, s.effects, s.requiredArt, s.requiredArtLevel,
      s.equipSlot, s.battleBaseValue, s.notRead164, s.requiredSex, s.secondRequirement,
      s.secondRequirementMin, s.notRead172, s.fullValue, s.linkedArt, s.handlingClass, s.notRead177,
      s.price, s.weight, s.pictureNumber, s.appearance, s.description, s.notRead449, s.mapPicture,
      s.grade, s.appearanceSecond, s.useAction, s.useParameter, s.contentIds, s.contentCounts,
      s.notRead517);
  }
};

// One record of "Dat\SuitStone.dat" (65 bytes).
struct SuitStoneData {
  std::uint16_t id;           // an item id; 0 ends the file
  std::uint8_t slotKind;      // 1..3
  std::uint8_t bonusKind;     // 1..5
  std::uint8_t maxLevel;      // highest strengthening level
  std::int32_t bonus[15];     // at strengthening levels 1..15

  template <typename Self, typename V>
  static constexpr void Fields(Self& s, V&& v) {
    v(s.id, s.slotKind, s.bonusKind, s.maxLevel, s.bonus);
  }
};

// One inlay record as the server sends it (47 bytes); only the id is read here.
struct InlayRecord {
  std::uint16_t id;
  std::uint8_t rest[45];

  template <typename Self, typename V>
  static constexpr void Fields(Self& s, V&& v) {
    v(s.id, s.rest);
  }
};

inline constexpr std::size_t kItemRecordSize = 566;
inline constexpr std::size_t kSuitStoneRecordSize = 65;
inline constexpr std::size_t kInlayRecordSize = 47;
static_assert(RecordFileSize<ItemData>() == kItemRecordSize);
static_assert(RecordFileSize<SuitStoneData>() == kSuitStoneRecordSize);
static_assert(RecordFileSize<InlayRecord>() == kInlayRecordSize);
static_assert(sizeof(ItemData::notRead517) == kItemTailSize);
inline constexpr int kItemTableRoom = 30001;  // indexes 0..30000
inline constexpr int kBuiltInItemCount = 3;
inline constexpr int kMaxItemFileRecords = kItemTableRoom - kBuiltInItemCount;
inline constexpr int kSuitStoneRoom = 100;
inline constexpr int kInlayRoom = 500;
inline constexpr std::uint16_t kAlwaysClass4ItemId = 58276;

// Index 0 holds the first file record as read (still scrambled) and is the record of no item.
extern std::array<ItemData, kItemTableRoom> ItemTable;
extern std::uint16_t ItemCount;  // the highest index in use
extern std::array<std::uint16_t, 65536> ItemIndexMap;
// Numbered 1..room: element 0 is unused.
extern std::array<SuitStoneData, kSuitStoneRoom + 1> SuitStoneTable;
extern std::uint16_t SuitStoneCount;
extern std::array<InlayRecord, kInlayRoom + 1> InlayTable;
extern std::uint16_t InlayCount;

// Clears and loads the item table from the item files under `root`, decodes it, appends the
// built-in items and loads the suit stones. Entries above ItemCount and above what the last load
// filled are taken to be empty (only the loader fills the table; a test that writes one beyond
// them directly clears it again). Missing files are skipped; a file that exists but
// cannot be read raises TableFileError, and the rest of the load does not run.
void LoadItemTable(const std::filesystem::path& root);
void DecodeItemRecords();
void LoadSuitStones(const std::filesystem::path& root);
// Fills ItemIndexMap from entries 1..ItemCount (start-up, right after LoadItemTable).
void FillItemIndexMap();

std::uint16_t ItemIndexOf(std::uint16_t id);
// The record of id (index 0's record for an unknown id); `index` receives ItemIndexOf(id).
const ItemData& ItemRecord(std::uint16_t id, std::uint16_t& index);
const ItemData& ItemRecord(std::uint16_t id);
// The highest index whose name equals `name`, or 0.
std::uint16_t FindItemByName(std::string_view name);
// 1..SuitStoneCount, or -1.
std::int32_t SuitStoneIndexOf(std::uint16_t id);
// 1..InlayCount, or -1 (also for an argument outside 0..65535).
std::int32_t FindInlayEntry(std::int32_t id);
// Stores inlay records as the server sends them: a record whose id is held replaces its entry,
// any other becomes a new entry. The first record that would take the table past 500 ends the
// storing; returns how many whole records were left unstored from it on.
int StoreInlayRecords(std::string_view records);

// The faction and the group byte of a record, which the removal of an item group compares;
// they lie plain in the record's unread tail, where CurrentItemGroupFieldOffsets says.
std::int32_t ItemFactionOf(const ItemData& record);
std::uint8_t ItemGroupOf(const ItemData& record);
// Writes both there (fixture writers).
void SetItemFactionAndGroup(ItemData& record, std::int32_t faction, std::uint8_t group);

// Flips the scrambling of one record in place (the same step encodes and decodes), with the
// handling class rule of decoding left out. The fixture writers scramble through it.
void ToggleItemScrambling(ItemData& record, const ItemFileKeys& keys);

// Empties every table of this unit, the id index included (tests; start-up state).
void ResetItemTables();

}  // namespace xv
