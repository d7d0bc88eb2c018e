/*
 * Turns one value into the rows of the recipe window and returns them, keeping nothing between
 * calls but constant tables. ListRecipes looks up a cursor and then runs down a chain of branches;
 * the first that knows the value fills the listing and returns. Scanning branches hand Lister a
 * test built from shared checks such as Plain and Qualified, practice blocks look up their records
 * by product, and fixed rows bypass the recipe table. Rows from all of them pass through AddRow,
 * which caps the list. Whatever depends on the character comes in through the context.
 */
#include "features/rooms/recipe_listing.h"

#include <algorithm>
#include <array>
#include <initializer_list>

#include "core/gbk_text.h"
#include "core/item_table.h"
#include "messages/rule_checks.h"

namespace xv {
namespace {

using namespace xv::literals;

// Records 1..16,999 are listed; the last slot never is.
constexpr int kLastListed = TVex_ComPos::kRoom - 1;

bool In(int v, int lo, int hi) { return v >= lo && v <= hi; }
bool OneOf(int v, std::initializer_list<int> set) { return std::find(set.begin(), set.end(), v) != set.end(); }

// Pads a one-digit number with a zero: 9 ends in cur09_02.ani, 15 in cur15_02.ani.
std::string CursorPath(int number) {
  std::string name = "cursor\\cur" + std::string(number < 10 ? "0" : "") + std::to_string(number) + "_02.ani";
  return name;
}

// The cursor files by value, before the listing itself.
std::optional<int> CursorOfValue(int v) {
  if (OneOf(v, {45205, 45252, 45253, 45260, 45303, 45304, 45312, 45355, 45356, 45402, 45422})) return 9;
  if (OneOf(v, {45209, 45254, 45255, 45264, 45305, 45306, 45316, 45357, 45358, 45404, 45424})) return 3;
  if (OneOf(v, {45212, 45213, 45267, 45268, 45319, 45320, 45406, 45407, 45409, 45410, 45426, 45427, 45429, 45430}) ||
      In(v, 45215, 45217) || In(v, 45270, 45272) || In(v, 45322, 45324))
    return 2;
  if (In(v, 45218, 45220) || In(v, 45239, 45241) || In(v, 45273, 45275) || In(v, 45294, 45296) || In(v, 45325, 45327) ||
      In(v, 45346, 45348) || OneOf(v, {45412, 45413, 45432, 45433}))
    return 4;
  if (In(v, 45224, 45226) || v == 45244 || In(v, 45279, 45281) || In(v, 45331, 45333) || OneOf(v, {45414, 45419, 45434, 45439}))
    return 10;
  if (OneOf(v, {45242, 45243, 45297, 45298, 45349, 45350, 45418, 45438})) return 15;
  // Without a cursor here, and unless a later branch sets one, cursorFile stays unset and the
  // recipe window keeps the file name it had.
  return std::nullopt;
}

// Three tool ids that list the same products. The bounds are offsets into a block of a thousand
// ids and both are exclusive, so 100 and 131 stand for offsets 101 to 130. The block is not stored
// here: ListRecipes chooses it by the tool id.
struct ForgeRow {
  std::array<std::uint16_t, 3> tools;
  int lo, hi;
};
// Tool 45264 finds 400 and 431 and lists from 59401 to 59430; tool 45270 finds 166 and 200 and
// lists from 61167 to 61199. The lone tool 45244 is repeated to fill its three places.
constexpr std::array<ForgeRow, 23> kForgeRows{{
    {{45205, 45260, 45312}, 100, 131}, {{45252, 45303, 45355}, 133, 164}, {{45253, 45304, 45356}, 166, 197},
    {{45209, 45264, 45316}, 400, 431}, {{45254, 45305, 45357}, 433, 464}, {{45255, 45306, 45358}, 466, 497},
    {{45212, 45267, 45319}, 566, 597}, {{45213, 45268, 45320}, 533, 564}, {{45215, 45270, 45322}, 166, 200},
    {{45216, 45271, 45323}, 133, 164}, {{45217, 45272, 45324}, 230, 261}, {{45218, 45273, 45325}, 900, 932},
    {{45219, 45274, 45326}, 933, 965}, {{45220, 45275, 45327}, 966, 998}, {{45239, 45294, 45346}, 800, 831},
    {{45240, 45295, 45347}, 833, 864}, {{45241, 45296, 45348}, 866, 897}, {{45224, 45279, 45331}, 200, 232},
    {{45225, 45280, 45332}, 233, 265}, {{45226, 45281, 45333}, 266, 298}, {{45242, 45297, 45349}, 600, 634},
    {{45243, 45298, 45350}, 500, 537}, {{45244, 45244, 45244}, 200, 362},
}};

// Points into the constant table, so the result stays valid. Null sends ListRecipes on to its
// other branches.
const ForgeRow* ForgeRowOf(int v) {
  for (const ForgeRow& row : kForgeRows)
    if (std::find(row.tools.begin(), row.tools.end(), v) != row.tools.end()) return &row;
  return nullptr;
}

// Two tool ids that share one product range. Unlike in ForgeRow, the bounds are whole product ids
// and both ends count: 45404 and 45424 list 16111 to 16115.
struct SimpleRange {
  std::uint16_t a, b;
  int lo, hi;
};
constexpr std::array<SimpleRange, 12> kSimpleRanges{{
    {45404, 45424, 16111, 16115}, {45413, 45433, 16141, 16145}, {45412, 45432, 16151, 16155},
    {45402, 45422, 16171, 16175}, {45414, 45434, 16181, 16185}, {45419, 45439, 45401, 45440},
    {45407, 45427, 16211, 16215}, {45406, 45426, 16221, 16225}, {45409, 45429, 16261, 16265},
    {45410, 45430, 16241, 16245}, {45418, 45438, 31701, 31708}, {45411, 45431, 16271, 16275},
}};

// Products of one kind code: an inclusive run and three single ids.
struct KindRange {
  int first, last;
  std::array<int, 3> singles;
};
// The place in the table is the code less 101, so a row inserted in the middle would shift the
// codes after it. Code 107 takes the seventh row: 34301 to 34310 with 34721, 34741 and 34761.
constexpr std::array<KindRange, 13> kKindRanges{{
    {34101, 34110, {34361, 34362, 34363}}, {34121, 34130, {34381, 34382, 34383}}, {34141, 34150, {34401, 34402, 34403}},
    {34161, 34170, {34421, 34422, 34423}}, {34181, 34190, {34441, 34442, 34443}}, {34201, 34210, {34461, 34462, 34463}},
    {34301, 34310, {34721, 34741, 34761}}, {34341, 34350, {34841, 34861, 34881}}, {34221, 34230, {34481, 34501, 34521}},
    {34241, 34250, {34541, 34561, 34581}}, {34321, 34330, {34781, 34801, 34821}}, {34261, 34270, {34601, 34621, 34641}},
    {34281, 34290, {34661, 34681, 34701}},
}};

// Event products by value (41262..41267) and phase (1..7): inclusive ranges.
using Ranges = std::vector<std::pair<int, int>>;
// Turns each single id into a range of one, so that InRanges needs just one kind of test.
Ranges R(std::initializer_list<int> singles) {
  Ranges out;
  for (int v : singles) out.emplace_back(v, v);
  return out;
}
Ranges Join(Ranges a, const Ranges& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}
// Built on the first call and kept. The first index is the value less 41262, the second the phase
// itself, so place 0 of each row stays empty. Pairs not filled in are empty sets: 41262 has
// nothing in phase 1, but 63602, 63644 and 63645 in phase 4.
const std::array<std::array<Ranges, 8>, 6>& EventSets() {
  static const std::array<std::array<Ranges, 8>, 6> sets = [] {
    std::array<std::array<Ranges, 8>, 6> s{};
    s[0][2] = Join(R({63860, 63861, 63862, 63864, 63865, 63867, 63868, 63872, 63879, 63880, 63883, 63885, 63888, 63906}), {});
    s[0][4] = R({63602, 63644, 63645});
    s[0][7] = Join(Ranges{{41126, 41147}, {41192, 41200}}, R({41180, 41182, 41183, 41186, 41188, 41190}));
    s[1][1] = R({63757});
    s[1][2] = R({63858, 63908});
    s[1][3] = R({41064, 41065, 41068, 63977, 63978, 63980, 63981, 63983, 63985});
    s[1][4] = R({63621, 63622});
    s[1][5] = R({63797, 63815, 63827, 63837});
    s[2][1] = Join(Ranges{{63758, 63760}, {63762, 63764}},
                   R({63735, 63737, 63739, 63741, 63746, 63771, 63772, 63776, 63779, 63787}));
    s[2][2] = R({63881});
    s[2][3] = Join(Ranges{{41054, 41059}},
                   R({41061, 41062, 41067, 63951, 63952, 63954, 63956, 63958, 63959, 63963, 63964, 63966, 63967, 63970,
                      63971, 63974, 63975}));
    s[2][4] = Join(Ranges{{63646, 63648}}, R({63617, 63619}));
    s[2][5] = Ranges{{63846, 63849}};
    s[2][6] = R({63670, 63671, 63681});
    s[2][7] = R({41107, 41109, 41111, 41112, 41114, 41115, 41117, 41119, 41122, 41124});
    s[3][3] = Join(Ranges{{63990, 63992}}, R({41063, 41066, 41069, 63994, 63997}));
    s[3][4] = R({63610, 63614});
    s[3][5] = Ranges{{63838, 63841}};
    s[3][6] = R({63653, 63657, 63667, 63669, 63674, 63677});
    s[3][7] = Join(Ranges{{41096, 41099}}, R({41125}));
    s[4][1] = Join(Ranges{{63768, 63770}}, R({63761, 63765, 63766, 63778, 63785, 63790}));
    s[4][3] = Join(Ranges{{41051, 41053}}, R({41060, 63996, 63997, 63999, 64000}));
    s[4][4] = R({63611, 63612, 63615});
    s[4][5] = Ranges{{63791, 63796}, {63798, 63814}, {63816, 63826}, {63842, 63845}};
    s[4][6] = R({63661, 63663, 63665, 63666, 63668, 63672, 63673, 63675, 63676});
    s[4][7] = Join(Ranges{{41100, 41106}}, R({41121, 41123}));
    s[5][1] = Ranges{{63714, 63733}};
    s[5][2] = Ranges{{63930, 63949}};
    s[5][3] = Ranges{{41070, 41089}};
    s[5][4] = Ranges{{63624, 63643}};
    s[5][5] = Ranges{{63910, 63929}};
    s[5][6] = Ranges{{63694, 63713}};
    s[5][7] = Ranges{{41201, 41220}};
    return s;
  }();
  return sets;
}

// Both ends count, and an empty set matches nothing, so an unfilled phase lists no rows.
bool InRanges(int p, const Ranges& ranges) {
  return std::any_of(ranges.begin(), ranges.end(), [p](const auto& r) { return p >= r.first && p <= r.second; });
}

// The blocks do not all touch: the one at 61502 ends with 61531 and the next begins at 61544.
constexpr std::array<PracticeBlock, 15> kPracticeBlocks{{
    {61262, 1, 8}, {61292, 2, 8}, {61322, 3, 8}, {61352, 1, 4}, {61382, 2, 4}, {61412, 3, 4}, {61442, 1, 2}, {61472, 2, 2},
    {61502, 3, 2}, {61544, 1, 7}, {61574, 2, 7}, {61604, 3, 7}, {61634, 1, 3}, {61664, 2, 3}, {61694, 3, 3},
}};

// A row whose shown text is given here instead of being taken from the item table.
struct FixedRow {
  std::string_view text;
  std::uint16_t product;
};

// Bundles the table, the context and the listing for the branches of one ListRecipes call. It
// holds references only, so it must not outlive them.
class Lister {
 public:
  Lister(const TVex_ComPos& table, const RecipeListingContext& context, RecipeListing& out)
      : table_(table), context_(context), out_(out) {}

  // Every record 1..16,999 of the table for which `test` holds, in record order.
  template <class Test>
  void Scan(Test test) {
    // An empty table gives no pass at all. Counting starts at 1 because record number 0 stands for
    // no recipe.
    const int last = std::min(table_.Count, kLastListed);
    for (int n = 1; n <= last; ++n) {
      const RecipeRecord& r = table_.RecordAt(n);
      // Duplicates are not removed: a product made by two matching records gets two rows.
      if (test(r)) out_.AddProduct(r.Product);
    }
  }
  // Splits the first skill id into a type and a number for the caller's test: 190011 gives type 19
  // and number 11 / 10 + 1 = 2, asked with the record's level. Without a callback no record
  // qualifies.
  bool Qualified(const RecipeRecord& r) const {
    const std::int32_t id = r.Skills[0].SkillId;
    return context_.hasSkillLevel && context_.hasSkillLevel(id / 10000, (id % 1000) / 10 + 1, r.Skills[0].Level);
  }
  void Fixed(std::initializer_list<FixedRow> rows) {
    for (const FixedRow& row : rows) out_.AddRow(Bytes(row.text), row.product);
  }

  const TVex_ComPos& table_;
  const RecipeListingContext& context_;
  RecipeListing& out_;
};

// A record passes with a first ingredient and group 0; the zone branch and the 27001 branch look
// for grouped records instead.
bool Plain(const RecipeRecord& r) { return r.Ingredients[0].ItemId != 0 && r.Group == 0; }
int Thousands(const RecipeRecord& r) { return r.Product / 1000; }

}  // namespace

void RecipeListing::AddRow(Bytes text, std::uint16_t productId) {
  // Further rows are dropped without notice. The recipe window copies the rows into ProductList by
  // index with no check there, so a higher limit has to fit that array too.
  if (rows.size() >= kRoom) return;
  rows.emplace_back(std::move(text), productId);
}

void RecipeListing::AddProduct(std::uint16_t productId) { AddRow(ItemRecord(productId).name.Text(), productId); }

std::uint8_t SkillTierOfRecord(const RecipeRecord& record) { return SkillTierOfId(record.Skills[0].SkillId); }

// A kind code is the thousands part of the product id: 12 accepts 12000 to 12999. The values 45011
// and 45024 take two such blocks, 23000 to 24999.
bool ProductMatchesKind(std::uint16_t value, std::uint16_t product) {
  const int thousands = product / 1000;
  if (OneOf(value, {11, 12, 13, 14, 15, 18, 20, 22, 25, 26, 27})) return thousands == value;
  if (value == 45011 || value == 45024) return thousands == 23 || thousands == 24;
  return false;
}

std::int32_t KindProductOf(std::uint16_t value, const RecipeRecord& record) {
  std::uint16_t index = 0;
  // ItemRecord reports the item's index through the second argument; 0 is treated as not found, so
  // a valid result is 1 or more.
  const ItemData& item = ItemRecord(record.Product, index);
  if (index == 0 || item.useAction != 2 || item.useParameter != 1 || !ProductMatchesKind(value, record.Product)) return -1;
  return index;
}

// k comes from the last three digits of the skill id: 190011 gives 1, which passes for 45011 and
// fails for 41001, where k must be 6 (060 to 069). The tier may be 1 at most, or 2 for 41001.
bool IsListable(std::uint16_t value, const RecipeRecord& record) {
  const std::uint8_t tier = SkillTierOfRecord(record);
  const int k = (record.Skills[0].SkillId % 1000) / 10;
  int allowed = 1;
  if (value == 41001) {
    if (k != 6) return false;
    allowed = 2;
  } else if (value == 45011 || value == 45024) {
    if (k != 1) return false;
  }
  if (tier > allowed) return false;
  // A kind product passes even with a group or without ingredients; other records must be Plain.
  // The Plain half ignores value, so a caller that wants one block of products has to test for it,
  // as the kind code branch of ListRecipes does.
  return KindProductOf(value, record) >= 0 || Plain(record);
}

// The end of a block is exclusive: 61321 still belongs to 61292, and 61322 begins the next. An id
// between blocks, such as 61540, gives none.
std::optional<PracticeBlock> PracticeBlockOf(std::uint16_t productId) {
  for (const PracticeBlock& b : kPracticeBlocks)
    if (productId >= b.first && productId < b.first + 30) return b;
  return std::nullopt;
}

RecipeListing ListRecipes(const TVex_ComPos& table, std::uint16_t value, const RecipeListingContext& context) {
  RecipeListing out;
  // Comes before the branches so that they can overwrite it through setCursor.
  if (const std::optional<int> cursor = CursorOfValue(value)) out.cursorFile = CursorPath(*cursor);
  Lister l(table, context, out);
  const int v = value;
  const auto setCursor = [&out](int number) { out.cursorFile = CursorPath(number); };

  if (const ForgeRow* row = ForgeRowOf(v)) {
    const int lo = row->lo, hi = row->hi;
    // Only the products 45201 to 45361 must be Plain here; the ids named one by one need just the
    // skill.
    if (v == 45244) {
      l.Scan([&](const RecipeRecord& r) {
        const int p = r.Product;
        return l.Qualified(r) && ((Thousands(r) == 45 && p - 45000 > 200 && p - 45000 < 362 && Plain(r)) || p == 58214 ||
                                  In(p, 58535, 58538) || In(p, 45033, 45040));
      });
    } else if (OneOf(v, {45242, 45243, 45297, 45298, 45349, 45350})) {
      // Products above 31900 are added to the own range of all six tools: 45242 takes 31601 to
      // 31633 and 31901 to 31999, as far as they are Plain and the skill suffices.
      l.Scan([&](const RecipeRecord& r) {
        const int d = r.Product - 31000;
        return Thousands(r) == 31 && ((d > lo && d < hi) || d > 900) && Plain(r) && l.Qualified(r);
      });
    } else {
      const int thousands = In(v, 45215, 45217) || In(v, 45270, 45272) || In(v, 45322, 45324) ? 61 : 59;
      l.Scan([&](const RecipeRecord& r) {
        const int d = r.Product - thousands * 1000;
        return Thousands(r) == thousands && d > lo && d < hi && Plain(r) && l.Qualified(r);
      });
    }
    return out;
  }
  if (OneOf(v, {11, 12, 13, 14, 15, 18, 20, 22, 25, 26, 27})) {
    setCursor(v <= 18 ? 11 : 4);
    // Folds the further ids of a tool into one, so the tests below need only three ids per family.
    // No target is also a source, so the order of the pairs does not matter.
    int tool = context.currentToolId;
    for (auto [from, to] : {std::pair{45285, 45230}, {45337, 45230}, {45286, 45231}, {45338, 45231}, {45287, 45232},
                            {45339, 45232}, {45291, 45236}, {45343, 45236}, {45292, 45237}, {45344, 45237},
                            {45293, 45238}, {45345, 45238}})
      if (tool == from) tool = to;
    if (In(tool, 45230, 45232)) {
      // Tool 45338 has become 45231, so t is 1: kind 12 lists from 12601 to 12699 and, as for the
      // two other tools, from 12801 on.
      const int t = tool - 45230;
      l.Scan([&](const RecipeRecord& r) {
        const int d = r.Product - 1000 * v;
        return Thousands(r) == v && Plain(r) && l.Qualified(r) && ((d > t * 100 + 500 && d < t * 100 + 600) || d > 800);
      });
      setCursor(4);
    } else if (In(tool, 45236, 45238)) {
      // Here the upper ends count. Kind 11 with t = 1 takes 11601 to 11700 and everything from
      // 11801 on, with neither ingredient nor group tested; its lower band, 11301 to 11400, needs
      // a first ingredient and group 0 or 24000.
      const int t = tool - 45236;
      l.Scan([&](const RecipeRecord& r) {
        const int d = r.Product - 1000 * v;
        if (Thousands(r) != v || !l.Qualified(r)) return false;
        return (d > t * 100 + 500 && d <= t * 100 + 600) || d > 800 ||
               (d > t * 100 + 200 && d <= t * 100 + 300 && r.Ingredients[0].ItemId != 0 &&
                (r.Group == 0 || r.Group == 24000));
      });
      setCursor(11);
    } else {
      // Other tools go by the tier limit of IsListable and not by the character's own skill.
      l.Scan([&](const RecipeRecord& r) {
        return IsListable(value, r) && Thousands(r) == v && r.Skills[0].SkillId != 190011;
      });
    }
    return out;
  }
  if (v == 23 || v == 24) {
    setCursor(11);
    int tool = context.currentToolId;
    for (auto [from, to] : {std::pair{45299, 45245}, {45351, 45245}, {45300, 45246}, {45352, 45246}, {45301, 45247},
                            {45353, 45247}})
      if (tool == from) tool = to;
    // Other tools get an empty list with cursor 11. The ids 23047 to 23050 are tested apart from v
    // and so can appear under both 23 and 24.
    if (In(tool, 45245, 45247)) {
      const int t = tool - 45245;
      l.Scan([&](const RecipeRecord& r) {
        const int d = r.Product - 1000 * v;
        return l.Qualified(r) && ((Thousands(r) == v && d > t * 100 + 500 && d < t * 100 + 600) ||
                                  (In(r.Product, 23047, 23050) && Plain(r)));
      });
    }
    return out;
  }
  if (In(v, 101, 113)) {
    setCursor(v <= 106 ? 11 : 4);
    const KindRange& k = kKindRanges[static_cast<std::size_t>(v - 101)];
    l.Scan([&](const RecipeRecord& r) {
      const int p = r.Product;
      return In(p, k.first, k.last) || std::find(k.singles.begin(), k.singles.end(), p) != k.singles.end();
    });
    return out;
  }
  if (In(v, 93, 97) || In(v, 160, 162)) {
    // z is the code by which the groups are numbered: 96 and 97 trade places, and 160 to 162
    // borrow other codes. Value 96 becomes 97 and looks for group 25005, value 161 becomes 95 and
    // looks for 25003.
    int z = v;
    switch (v) {
      case 96: z = 97; break;
      case 97: z = 96; break;
      case 160: z = 97; break;
      case 161: z = 95; break;
      case 162: z = 96; break;
      default: break;
    }
    const int code = 25000 + z - 92;
    l.Scan([&](const RecipeRecord& r) {
      return r.Group == code && r.Ingredients[0].ItemId != 0 && r.Skills[0].SkillId <= 200000;
    });
    // Map 9603 leaves 3, while 9607 leaves 7 and becomes 2. Remainders 6 to 10 thus share zones 1
    // to 5, and 11 to 13 give zones 6 to 8.
    int zone = context.mapId % 9600;
    if (zone > 5) zone -= 5;
    // Outside the eight zones there are no zone goods to list.
    if (zone < 1 || zone > 8 || !context.zoneEntry) return out;
    const auto entry = context.zoneEntry(zone);
    const int a = entry.first, b = entry.second;
    if (a == 0) return out;
    // With a = 2, b = 3 and z = 93 the base is 25021, and the groups 25121, 25221 and 25321 are
    // listed after the rows found above. A b of 0 adds nothing.
    const int base = 25000 + a * 10 + (z - 92);
    l.Scan([&](const RecipeRecord& r) {
      if (r.Ingredients[0].ItemId == 0) return false;
      for (int j = 1; j <= b; ++j)
        if (r.Group == base + 100 * j) return true;
      return false;
    });
    return out;
  }
  if (v == 99) {
    out.noIngredients = true;
    // Value 41037 cuts these same ids out of its wider range, so the two bounds belong together.
    l.Scan([&](const RecipeRecord& r) { return In(r.Product, 49053, 49063) && Plain(r); });
    return out;
  }
  if (v == 201) {
    l.Scan([&](const RecipeRecord& r) {
      return r.Group == 27001 && r.Ingredients[0].ItemId != 0 && r.Skills[0].SkillId <= 200000;
    });
    return out;
  }
  if (v == 41037) {
    out.noIngredients = true;
    setCursor(10);
    l.Scan([&](const RecipeRecord& r) {
      const int p = r.Product;
      // What remains is 49000, 49007, 49009 to 49052 and 49064 to 49499.
      return In(p, 49000, 49499) && Plain(r) && !In(p, 49001, 49006) && p != 49008 && !In(p, 49053, 49063);
    });
    return out;
  }
  if (v == 41001) {
    setCursor(10);
    l.Scan([&](const RecipeRecord& r) { return IsListable(value, r) && !IsDiscardableItem(r.Product); });
    return out;
  }
  if (v == 45011 || v == 45024) {
    setCursor(2);
    l.Scan([&](const RecipeRecord& r) {
      const int p = r.Product;
      // Items of kind 39 are listed only from 49500 on.
      return IsListable(value, r) && p != 48024 && !IsDiscardableItem(r.Product) &&
             (ItemRecord(r.Product).kind != 39 || p >= 49500);
    });
    return out;
  }
  if (v == 41010 || v == 41055) {
    // Two passes put the 31000 products before the 32000 ones, whatever the order of the records.
    for (const int thousands : {31, 32})
      l.Scan([&](const RecipeRecord& r) {
        return Thousands(r) == thousands && Plain(r) && r.Skills[0].SkillId <= 200000;
      });
    const int tool = context.currentToolId;
    if (tool == 45003 || tool == 45019) setCursor(15);
    if (tool == 45004) setCursor(16);
    if (tool == 45009 || tool == 45022) setCursor(4);
    if (tool == 45012) setCursor(2);
    return out;
  }
  if (v == 45017 || v == 58098 || v == 40145 || v == 45031) {
    setCursor(51);
    l.Scan([&](const RecipeRecord& r) {
      const int p = r.Product;
      switch (v) {
        case 45017: return In(p, 28063, 28098) || In(p, 29008, 29016);
        case 58098:
          return OneOf(p, {28005, 28007, 28027, 28048, 28256}) || In(p, 28144, 28154) || In(p, 58032, 58097);
        case 40145:
          return In(p, 28045, 28051) || In(p, 28100, 28142) || Thousands(r) == 42 || Thousands(r) == 46 ||
                 (Thousands(r) == 43 && Plain(r));
        // Only 45031 can arrive here, as the outer test admits just four values.
        default: return In(p, 58027, 58031);
      }
    });
    return out;
  }
  for (const SimpleRange& s : kSimpleRanges) {
    if (v != s.a && v != s.b) continue;
    // Testing s.a covers 45431 as well, since both ids share this row; CursorOfValue knows
    // neither.
    if (s.a == 45411) {
      setCursor(3);
      out.workToolKind = 5;
    }
    // Only the product id counts here; skill and ingredients are not tested.
    l.Scan([&](const RecipeRecord& r) { return In(r.Product, s.lo, s.hi); });
    return out;
  }
  if (In(v, 41262, 41267)) {
    const auto& sets = EventSets()[static_cast<std::size_t>(v - 41262)];
    const int phase = context.eventPhase;
    // Must come before the phase is used as an index: 0 is what an unset context holds, and 8
    // would lie outside the row.
    if (phase < 1 || phase > 7) return out;
    l.Scan([&](const RecipeRecord& r) { return InRanges(r.Product, sets[static_cast<std::size_t>(phase)]); });
    return out;
  }
  for (const PracticeBlock& b : kPracticeBlocks) {
    // Only the first id opens a block; 61263 does not, although PracticeBlockOf finds a block for
    // it.
    if (v != b.first) continue;
    // An unset callback counts as level 0. The loop goes by product id and not by record number,
    // so the rows come in id order.
    const int level = context.practiceSkillLevel ? context.practiceSkillLevel(b.branch, b.number) : 0;
    // Every product of a block is expected to have a recipe; one without is left out.
    for (int o = 0; o < 30; ++o) {
      const auto product = static_cast<std::uint16_t>(v + o);
      const std::uint16_t number = table.RecordNumberOf(product);
      if (number == 0) continue;
      if (table.RecordAt(number).Skills[0].Level <= level) out.AddProduct(product);
    }
    return out;
  }
  // These lists ask neither the recipe table nor the context, so they are the same for every
  // character.
  switch (v) {
    case 42003:
      setCursor(9);
      out.workToolKind = 6;
      l.Fixed({{"玄铁矿"_gbk, 44008}, {"乌金矿"_gbk, 44009}, {"白金矿"_gbk, 44010}, {"红石矿"_gbk, 44011}, {"紫石矿"_gbk, 44012},
               {"绿石矿"_gbk, 44013}, {"青铜矿"_gbk, 44014}, {"玄冰离火矿"_gbk, 44024}});
      break;
    case 42001:
      setCursor(3);
      out.workToolKind = 1;
      l.Fixed({{"木炭"_gbk, 44157}, {"焦炭"_gbk, 44158}, {"黑炭"_gbk, 44159}, {"无烟炭"_gbk, 44160}, {"白炭"_gbk, 44161}, {"赤炭"_gbk, 44168},
               {"千年桃花木炭"_gbk, 44170}});
      break;
    case 42002:
      setCursor(3);
      out.workToolKind = 5;
      l.Fixed({{"兔皮皮革"_gbk, 44317}, {"鹿皮皮革"_gbk, 44318}, {"貂皮皮革"_gbk, 44319}, {"鳄鱼皮皮革"_gbk, 44320}, {"蛇皮皮革"_gbk, 44321},
               {"狼皮皮革"_gbk, 44322}, {"豹皮皮革"_gbk, 44323}, {"虎皮皮革"_gbk, 44324}, {"熊皮皮革"_gbk, 44325}, {"狐皮皮革"_gbk, 44326},
               {"羊皮皮革"_gbk, 44327}, {"牛皮皮革"_gbk, 44328}, {"千年蛇皮皮革"_gbk, 44333}});
      break;
    case 41003:
    case 41006:
    case 41027:
      setCursor(4);
      out.workToolKind = 3;
      l.Fixed({{"麻线线轴"_gbk, 44314}, {"棉线线轴"_gbk, 44315}, {"羊毛线线轴"_gbk, 44316}, {"五行草纤维线轴"_gbk, 44334},
               {"格纹地毯"_gbk, 49510}, {"熊皮地毯"_gbk, 49511}});
      break;
    case 41011:
      setCursor(4);
      out.workToolKind = 3;
      l.Fixed({{"棉布"_gbk, 44329}, {"麻布"_gbk, 44330}, {"羊毛布"_gbk, 44331}, {"五行天丝绸缎"_gbk, 44335}});
      break;
    case 42115:
    case 42116: {
      setCursor(v == 42115 ? 9 : 3);
      out.workToolKind = v == 42115 ? 6 : 1;
      // Three runs of seven ids, 33 apart: 42115 gives 59001 to 59007, 59034 to 59040 and 59067 to
      // 59073; 42116 uses the same offsets from 59301.
      const int base = v == 42115 ? 59001 : 59301;
      for (const int start : {base, base + 33, base + 66})
        for (int id = start; id < start + 7; ++id) out.AddProduct(static_cast<std::uint16_t>(id));
      break;
    }
    default:
      break;
  }
  return out;
}

}  // namespace xv
