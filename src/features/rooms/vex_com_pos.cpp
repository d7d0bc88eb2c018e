/*
 * Reads the packed recipe table, indexes it by product and turns one recipe into display lines.
 * RecipeTable makes the single table on its first call, loads it and hands out the same object
 * until FreeRecipeTable drops it. Loading cuts the bytes into fixed-size records and stores record
 * numbers counted from 1, so that 0 can mean no recipe. RecipeLines goes from product to record
 * number to record, then names ingredients and skills by their id ranges.
 */
#include "features/rooms/vex_com_pos.h"

#include <memory>
#include <string>

#include "core/code_convert.h"
#include "core/errors.h"
#include "core/gbk_text.h"
#include "core/item_table.h"
#include "core/xv_log.h"
#include "resources/resource_root.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::string_view kRecipeFile = "dat\\cmpnent.dat";
// Larger files are not read at all: far past any real table.
constexpr std::size_t kLargestRecipeFile = 64u << 20;

// The one owner of the table. It is empty before the first load and again after the table is
// freed, which is how the accessors below tell the two states apart.
std::unique_ptr<TVex_ComPos>& TableReference() {
  static std::unique_ptr<TVex_ComPos> table;
  return table;
}

// The casts to unsigned come first because char may be signed; bytes 0x34 0x12 give 0x1234.
// Nothing is bounds-checked here, so the caller must have tested the length, as Parse does.
std::uint16_t WordAt(std::string_view b, std::size_t at) {
  return static_cast<std::uint16_t>(static_cast<std::uint8_t>(b[at]) | static_cast<std::uint8_t>(b[at + 1]) << 8);
}

// The halves are joined unsigned, low word first, so the shift never meets a sign bit; four 0xFF
// bytes give -1.
std::int32_t IntAt(std::string_view b, std::size_t at) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(WordAt(b, at)) |
                                   static_cast<std::uint32_t>(WordAt(b, at + 2)) << 16);
}

// The position is the life skill's number 0..10, and the three name arrays must keep the same
// order because LifeSkillName uses one index for all of them.
constexpr std::array<std::string_view, 11> kBasicNames{"伐木"_gbk, "工匠"_gbk, "织布"_gbk, "裁缝"_gbk,
                                                       "猎人"_gbk, "采矿"_gbk, "炼铁"_gbk, "铸剑"_gbk,
                                                       "农夫"_gbk, "捕鱼"_gbk, "厨师"_gbk};
constexpr std::array<std::string_view, 11> kAdvancedNames{
    "进阶伐木"_gbk, "进阶工匠"_gbk, "进阶织布"_gbk, "进阶裁缝"_gbk, "进阶猎人"_gbk, "进阶采矿"_gbk,
    "进阶炼铁"_gbk, "进阶铸剑"_gbk, "进阶农夫"_gbk, "进阶捕鱼"_gbk, "进阶厨师"_gbk};
constexpr std::array<std::string_view, 11> kThirdNames{
    "三阶伐木"_gbk, "三阶工匠"_gbk, "三阶织布"_gbk, "三阶裁缝"_gbk, "三阶猎人"_gbk, "三阶采矿"_gbk,
    "三阶炼铁"_gbk, "三阶铸剑"_gbk, "三阶农夫"_gbk, "三阶捕鱼"_gbk, "三阶厨师"_gbk};

// The hall-building recipes name their ingredients by material code.
Bytes HallMaterialName(std::uint16_t code) {
  switch (code) {
    case 36001: return Bytes("金钱"_gbk);
    case 44007: return Bytes("石头"_gbk);
    case 44014: return Bytes("钢铁"_gbk);
    case 44156: return Bytes("木材"_gbk);
    case 44157: return Bytes("炭火"_gbk);
    default: return Bytes("材料"_gbk) + std::to_string(code);
  }
}

}  // namespace

RecipeRecord RecipeRecord::Parse(std::string_view b) {
  if (b.size() < kBytes) throw RangeError("recipe record cut short");
  RecipeRecord r;
  r.Product = WordAt(b, 0);
  // Entry i starts at byte 2 + 6i with the item id, and its amount follows two bytes later: the
  // third entry has its id at 14 and its amount at 16.
  for (std::size_t i = 0; i < r.Ingredients.size(); ++i) r.Ingredients[i] = {WordAt(b, 2 + 6 * i), IntAt(b, 4 + 6 * i)};
  r.Level = static_cast<std::uint8_t>(b[32]);
  r.Spare33 = static_cast<std::uint8_t>(b[33]);
  // Here the 4-byte id comes before the 2-byte level, the reverse of the widths in an ingredient.
  // The second skill has its id at 40 and its level at 44.
  for (std::size_t i = 0; i < r.Skills.size(); ++i) r.Skills[i] = {IntAt(b, 34 + 6 * i), WordAt(b, 38 + 6 * i)};
  r.Group = IntAt(b, 46);
  r.Rank = WordAt(b, 50);
  r.NoTalisman = static_cast<std::uint8_t>(b[52]);
  r.Spare53 = static_cast<std::uint8_t>(b[53]);
  r.Spare54 = static_cast<std::uint8_t>(b[54]);
  return r;
}

// All records exist from the start, so RecordAt can answer any number in range with an empty
// record even when less was loaded.
TVex_ComPos::TVex_ComPos() : records_(kRoom) {}

void TVex_ComPos::LoadFromBytes(std::string_view bytes) {
  // The division drops an incomplete tail: 120 bytes hold two records and the last 10 bytes are
  // ignored.
  std::size_t count = bytes.size() / RecipeRecord::kBytes;
  if (count > static_cast<std::size_t>(kRoom)) {
    LogError("TVex_ComPos.LoadFromFile: " + std::to_string(count) + " records, the " +
             std::to_string(count - kRoom) + " past " + std::to_string(kRoom) + " left out");
    count = kRoom;
  }
  // Only what the last load filled needs clearing.
  for (std::int32_t n = 0; n < Count; ++n) {
    RecipeRecord& old = records_[static_cast<std::size_t>(n)];
    // The index entry has to go first, since the product id that locates it is lost when the
    // record is emptied.
    index_[old.Product] = 0;
    old = RecipeRecord{};
  }
  Count = static_cast<std::int32_t>(count);
  // Numbers are stored as n + 1, leaving 0 for products without a recipe; kRoom is 17000, so they
  // fit the 16-bit index.
  for (std::size_t n = 0; n < count; ++n) {
    records_[n] = RecipeRecord::Parse(bytes.substr(n * RecipeRecord::kBytes, RecipeRecord::kBytes));
    // A later record of the same product wins.
    if (records_[n].Product != 0) index_[records_[n].Product] = static_cast<std::uint16_t>(n + 1);
  }
}

void TVex_ComPos::LoadFromFile() {
  std::optional<std::string> bytes = ProgramFiles().ReadWholeFile(kRecipeFile, kLargestRecipeFile);
  // Start-up's folder migration moves the program folder's "dat" into the resource root, so an
  // installation whose program folder was migrated holds the file there.
  if (!bytes) bytes = ResourceFiles().ReadWholeFile(kRecipeFile, kLargestRecipeFile);
  if (!bytes) {
    const std::string missing = ProgramFolder() + "dat\\cmpnent.dat not found!";
    LogError(missing);
    ShowDisplayMessage(missing);
    // An empty load also wipes the records and index entries of an earlier load.
    LoadFromBytes({});
    return;
  }
  LoadFromBytes(*bytes);
}

const RecipeRecord& TVex_ComPos::RecordAt(int number) const {
  // RecordNumberOf's 0 for no recipe throws here, so callers must test for it first, as
  // RecipeLines does.
  if (number < 1 || number > kRoom) throw RangeError("recipe record " + std::to_string(number) + " outside the table");
  return records_[static_cast<std::size_t>(number - 1)];
}

TVex_ComPos* ComPosTable() { return TableReference().get(); }

TVex_ComPos& RecipeTable() {
  auto& table = TableReference();
  if (!table) {
    table = std::make_unique<TVex_ComPos>();
    // The table is stored before it is loaded. After a missing file the empty table stays in
    // place, so later calls neither retry nor show the message again until the table is freed.
    table->LoadFromFile();
  }
  return *table;
}

// References and pointers obtained from the accessors dangle after this.
void FreeRecipeTable() { TableReference().reset(); }

std::uint8_t SkillTierOfId(std::int32_t id) {
  if (id < 190000) return 0;
  if (id < 200000) return 1;
  if (id > 249999) return 3;
  // The remainder keeps the ten-thousands digit: 210030 gives 1 and so 21, while 200050 gives 0
  // and 240000 gives 4, both falling to 2.
  switch ((id % 200000) / 10000) {
    case 1: return 21;
    case 2: return 22;
    case 3: return 23;
    default: return 2;
  }
}

Bytes LifeSkillName(int tier, int index) {
  if (index < 0 || index > 10) return Bytes("技能"_gbk) + std::to_string(index);
  const auto& names = tier == 0 ? kBasicNames : tier == 1 ? kAdvancedNames : kThirdNames;
  return Bytes(names[static_cast<std::size_t>(index)]);
}

Bytes SkillLineText(std::int32_t id, std::uint16_t level) {
  const std::string number = std::to_string(level);
  if (id < 190000) {
    Bytes name;
    switch (id) {
      case 1905: name = Bytes("回春妙手"_gbk); break;
      case 1906: name = Bytes("妙手仁心"_gbk); break;
      case 100081: name = Bytes("基本毒术"_gbk); break;
      case 100091: name = Bytes("基本医术"_gbk); break;
      default: name = Bytes("技能"_gbk) + std::to_string(id); break;
    }
    return name + " " + number;
  }
  // Dropping the last digit leaves base plus skill index: 210030 becomes 21003, minus 21000 is 3,
  // the advanced tailor name with the sun mark.
  const int tenth = id / 10;
  if (id < 200000) return LifeSkillName(0, tenth - 19000) + " " + number;
  if (id < 210000) return LifeSkillName(1, tenth - 20000) + " " + number;
  if (id < 220000) return LifeSkillName(1, tenth - 21000) + Bytes("(日)"_gbk) + number;
  if (id < 230000) return LifeSkillName(1, tenth - 22000) + Bytes("(月)"_gbk) + number;
  if (id < 240000) return LifeSkillName(1, tenth - 23000) + Bytes("(星)"_gbk) + number;
  if (id < 250000) return LifeSkillName(1, tenth - 24000) + " " + number;
  return LifeSkillName(2, tenth - 25000) + " " + number;
}

std::vector<Bytes> RecipeLines(const TVex_ComPos& table, std::uint16_t productId) {
  const std::uint16_t number = table.RecordNumberOf(productId);
  if (number == 0) return {};
  const RecipeRecord& r = table.RecordAt(number);
  // Ten spaces match the ten GBK bytes of the headings below (four two-byte characters, a colon
  // and a space), so continuation lines align.
  const Bytes indent(10, ' ');
  std::vector<Bytes> lines{std::to_string(r.Level) + Bytes(" 级"_gbk)};
  const bool hall = productId >= 49001 && productId <= 49499;
  // Listing stops at the first zero amount, so an entry behind a gap is not shown.
  for (std::size_t i = 0; i < r.Ingredients.size() && r.Ingredients[i].Amount != 0; ++i) {
    const RecipeIngredient& g = r.Ingredients[i];
    const Bytes name = hall ? HallMaterialName(g.ItemId) : ItemRecord(g.ItemId).name.Text();
    lines.push_back((i == 0 ? Bytes("需要原料: "_gbk) : indent) + name + "x" + std::to_string(g.Amount));
  }
  for (std::size_t i = 0; i < r.Skills.size() && r.Skills[i].Level != 0; ++i)
    lines.push_back((i == 0 ? Bytes("需要技能: "_gbk) : indent) + SkillLineText(r.Skills[i].SkillId, r.Skills[i].Level));
  if (r.Group != 0 && r.Rank != 0) lines.push_back(Bytes("组织位阶: "_gbk) + std::to_string(r.Rank));
  return lines;
}

}  // namespace xv
