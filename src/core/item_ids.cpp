/*
 * Answers questions about item ids from constant tables, mostly by a linear search for the range
 * or list that holds the id, with a fixed "none" answer when nothing matches. The school item
 * groups are the one piece of changing state: CreateSchoolItemGroups has to fill them before
 * TSchoolItemGroups::Contains can find anything, and FreeSchoolItemGroups empties them again.
 * School codes are turned into 1-based indexes first, and names are then looked up through that
 * index.
 */
#include "core/item_ids.h"

#include <algorithm>
#include <string>

#include "core/errors.h"
#include "core/school_item_data.h"

namespace xv {
namespace {

// An inclusive id range with the answer that its ids give.
struct IdRange {
  // Both ends belong to the range, so a single id is written with first equal to last.
  std::uint16_t first, last;
  int answer;
  int extra = 0;
};

// Here answer is the special class and extra stays 0. The four ids of class 6 are repeated in
// Kind6Order, so a change to them has to be made in both places.
constexpr IdRange kSpecialKinds[] = {
    {11178, 11178, 1}, {12179, 12179, 1}, {13103, 13103, 1}, {14093, 14093, 1},
    {15117, 15117, 1}, {18118, 18118, 1}, {23053, 23053, 1}, {24045, 24045, 1},
    {24086, 24086, 1}, {26098, 26099, 1},
    {11186, 11186, 2}, {12187, 12187, 2}, {13111, 13111, 2}, {14101, 14101, 2},
    {15125, 15125, 2}, {18126, 18126, 2},
    {11180, 11184, 3}, {12181, 12185, 3}, {13105, 13109, 3}, {14095, 14099, 3},
    {15119, 15123, 3}, {18120, 18124, 3},
    {61811, 61812, 4}, {61831, 61832, 4}, {61851, 61855, 4},
    {44119, 44121, 5},
    {22097, 22097, 6}, {25086, 25086, 6}, {26103, 26103, 6}, {27176, 27176, 6},
};

// answer = grade, extra = class.
constexpr IdRange kGrades[] = {
    {34481, 34488, 1, 1}, {34501, 34508, 1, 1}, {34521, 34528, 1, 1}, {34908, 34913, 1, 1},
    {34541, 34548, 2, 1}, {34561, 34568, 2, 1}, {34581, 34588, 2, 1}, {34914, 34919, 2, 1},
    {34601, 34608, 3, 1}, {34621, 34628, 3, 1}, {34641, 34648, 3, 1}, {34920, 34925, 3, 1},
    {34661, 34668, 4, 2}, {34681, 34688, 4, 2}, {34701, 34708, 4, 2}, {34926, 34931, 4, 2},
    {34721, 34728, 5, 2}, {34741, 34748, 5, 2}, {34761, 34768, 5, 2}, {34932, 34937, 5, 2},
    {34781, 34788, 6, 2}, {34801, 34808, 6, 2}, {34821, 34828, 6, 2}, {34938, 34943, 6, 2},
    {34841, 34848, 7, 3}, {34861, 34868, 7, 3}, {34881, 34888, 7, 3}, {34944, 34949, 7, 3},
    {34361, 34363, 8, 3}, {34381, 34383, 8, 3}, {34401, 34403, 8, 3}, {34421, 34423, 8, 3},
    {34441, 34443, 8, 3}, {34461, 34463, 8, 3},
};

// The first matching row wins, so overlapping rows would make the table order matter. The pointer
// leads into a static table and stays valid.
template <std::size_t N>
const IdRange* FindRange(const IdRange (&table)[N], std::uint16_t id) {
  for (const auto& r : table)
    if (id >= r.first && id <= r.last) return &r;
  return nullptr;
}

// Treasure books first..last are made from source books source.. in step.
struct BookRange {
  std::uint16_t first, last, source;
};

// Ids between the rows, such as 57857 and 57861, have no source. Rows may be in any order, but one
// row can only cover books whose sources also rise one by one; a jump in the sources needs a new
// row.
constexpr BookRange kTreasureBooks[] = {
    {33553, 33557, 57237}, {33624, 33635, 57242}, {33742, 33742, 57254}, {33788, 33813, 57255},
    {57701, 57701, 57001}, {57702, 57702, 57004}, {57703, 57714, 57007}, {57715, 57720, 57021},
    {57721, 57721, 57040}, {57722, 57722, 57043}, {57723, 57724, 57045}, {57725, 57726, 57048},
    {57727, 57729, 57051}, {57730, 57730, 57062}, {57731, 57732, 57065}, {57733, 57734, 57068},
    {57735, 57735, 57071}, {57736, 57736, 57074}, {57737, 57737, 57169}, {57738, 57745, 57075},
    {57746, 57748, 57084}, {57749, 57750, 57094}, {57751, 57752, 57097}, {57753, 57754, 57101},
    {57755, 57759, 57104}, {57760, 57761, 57111}, {57762, 57765, 57114}, {57766, 57768, 57119},
    {57769, 57769, 57123}, {57770, 57772, 57170}, {57773, 57777, 57124}, {57778, 57781, 57131},
    {57782, 57782, 57136}, {57783, 57783, 57138}, {57784, 57785, 57140}, {57786, 57791, 57143},
    {57792, 57792, 57150}, {57793, 57797, 57152}, {57798, 57798, 57158}, {57799, 57800, 57161},
    {57801, 57802, 57164}, {57803, 57803, 57168}, {57804, 57804, 57002}, {57805, 57806, 57005},
    {57807, 57808, 57019}, {57809, 57811, 57028}, {57812, 57812, 57033}, {57813, 57813, 57036},
    {57814, 57815, 57041}, {57816, 57816, 57044}, {57817, 57817, 57047}, {57818, 57818, 57050},
    {57819, 57819, 57064}, {57820, 57820, 57067}, {57821, 57821, 57070}, {57822, 57823, 57072},
    {57824, 57825, 57090}, {57826, 57826, 57173}, {57827, 57827, 57096}, {57828, 57828, 57103},
    {57829, 57830, 57109}, {57831, 57835, 57174}, {57836, 57836, 57129}, {57837, 57837, 57139},
    {57838, 57838, 57142}, {57839, 57839, 57149}, {57840, 57854, 57179}, {57855, 57855, 57151},
    {57856, 57856, 57157}, {57858, 57860, 57194}, {57862, 57900, 57198},
};

constexpr std::uint16_t kExchangeExcluded[] = {
    57003, 57027, 57031, 57032, 57034, 57035, 57037, 57038, 57039, 57055, 57056, 57057, 57058, 57059,
    57060, 57087, 57088, 57089, 57092, 57093, 57113, 57122, 57130, 57137, 57159, 57160, 57163,
};

}  // namespace

TSchoolItemGroups SchoolItemGroups;

int SpecialItemKind(std::uint16_t id) {
  const IdRange* r = FindRange(kSpecialKinds, id);
  return r ? r->answer : -1;
}

// The class is cleared before the search, so the caller's variable never keeps an old value. Id
// 34545 falls in 34541..34548 and gives grade 2, class 1.
std::uint8_t ItemGradeOf(std::uint16_t id, std::int32_t& itemClass) {
  itemClass = 0;
  const IdRange* r = FindRange(kGrades, id);
  if (!r) return 0;
  itemClass = r->extra;
  return static_cast<std::uint8_t>(r->answer);
}

std::uint8_t Kind6Order(std::uint16_t id) {
  switch (id) {
    case 25086: return 1;
    case 26103: return 2;
    case 22097: return 3;
    case 27176: return 4;
    default: return 0;
  }
}

std::int32_t ItemFlagNone(std::uint16_t, std::int32_t& value) {
  value = 0;
  return 0;
}

// The scratch value is only there to satisfy the signature; ItemFlagNone sets it and its return
// value decides.
bool HasItemFlag(std::uint16_t id) {
  std::int32_t scratch;
  return ItemFlagNone(id, scratch) != 0;
}

// The offset within the row carries over to the source: 33626 is 2 past 33624, so it gives 57242 +
// 2 = 57244.
std::uint16_t TreasureBookSource(std::uint16_t id) {
  for (const auto& b : kTreasureBooks)
    if (id >= b.first && id <= b.last) return static_cast<std::uint16_t>(b.source + (id - b.first));
  return 0;
}

bool IsExchangeExcluded(std::uint16_t id) {
  return std::find(std::begin(kExchangeExcluded), std::end(kExchangeExcluded), id) !=
         std::end(kExchangeExcluded);
}

bool IsListedItemId(std::uint16_t id) {
  // The unused places of the rows hold 0, so without this test id 0 would be found.
  if (id == 0) return false;
  for (const auto& row : kListedItemRows)
    if (std::find(row.begin(), row.end(), id) != row.end()) return true;
  return false;
}

bool IsEquipmentSlot(int n) { return n >= 1 && n <= 9; }

// Keeps the low 16 bits, so 65537 becomes 1 and -1 becomes 65535.
std::uint16_t ToItemId(std::int32_t n) { return static_cast<std::uint16_t>(n & 0xFFFF); }

// The result is the position in BuiltInSchools plus one, which leaves 0 free to mean "no school".
int SchoolIndexOf(int code) {
  if (code == 0) return 0;
  const auto schools = BuiltInSchools();
  for (std::size_t i = 0; i < schools.size(); ++i)
    if (schools[i].code == code) return static_cast<int>(i) + 1;
  return 0;
}

// Undoes the plus one of SchoolIndexOf; the test for 0 has to come first, or the subtraction would
// wrap to a huge index.
Bytes SchoolName(int code) {
  const int index = SchoolIndexOf(code);
  return index == 0 ? Bytes() : Bytes(BuiltInSchools()[static_cast<std::size_t>(index) - 1].name);
}

std::uint8_t BandOfHundred(int n) {
  if (n < 1 || n > 400) return 0;
  // Subtracting 1 first keeps the round hundreds in the lower band: 100 gives 1, 101 gives 2 and
  // 400 gives 4.
  return static_cast<std::uint8_t>((n - 1) / 100 + 1);
}

void TSchoolItemGroups::Append(int row, std::int32_t id) {
  // Checked before the conversion to an unsigned index, where row 0 would otherwise wrap around.
  if (row < 1 || row > kSchoolItemRows)
    throw RangeError("school item group " + std::to_string(row) + " out of range");
  rows_[static_cast<std::size_t>(row) - 1].push_back(id);
}

// The reference is to the live row: a later Append or Clear shows through it and can invalidate
// iterators taken from it.
const std::vector<std::int32_t>& TSchoolItemGroups::Row(int row) const {
  if (row < 1 || row > kSchoolItemRows)
    throw RangeError("school item group " + std::to_string(row) + " out of range");
  return rows_[static_cast<std::size_t>(row) - 1];
}

// Rows 18 and 19 are stored and readable through Row, but do not count here.
bool TSchoolItemGroups::Contains(std::uint16_t id) const {
  if (id == 0) return false;
  for (std::size_t r = 0; r < 17; ++r)
    if (std::find(rows_[r].begin(), rows_[r].end(), id) != rows_[r].end()) return true;
  return false;
}

void TSchoolItemGroups::Clear() {
  for (auto& r : rows_) r.clear();
}

// Keeps the ids of a row in the order of the built-in data. Without the clearing, a second call
// would double every row. A row number out of range stops the filling with RangeError.
void CreateSchoolItemGroups() {
  SchoolItemGroups.Clear();
  for (const auto& group : BuiltInSchoolItemGroups())
    for (std::int32_t id : group.ids) SchoolItemGroups.Append(group.row, id);
}

void FreeSchoolItemGroups() { SchoolItemGroups.Clear(); }

}  // namespace xv
