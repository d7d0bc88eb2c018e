/*
 * Keeps the records of the hall's objects for each floor and for the editor, and has the drawer
 * redraw them. Callers select a floor first; adding then writes the same index in that floor's
 * table and in table 0, the current one, so one index finds an object in both. A record with Part
 * 0 is free, and the counters are kept beside the tables, so whole-table operations count again.
 * With a drawer, placing goes through it; without one, records are written directly. The editor
 * works on its own table and a saved copy, apart from the floors.
 */
#include "features/housing/hall_objects.h"

#include <algorithm>
#include <string>

#include "client/stage_services.h"
#include "core/errors.h"
#include "core/gbk_text.h"
#include "features/housing/hall_draw.h"
#include "features/housing/hall_editor.h"

namespace xv {
namespace {

// Both ends belong to the range. The ranges within a table do not overlap, so their order does not
// matter.
struct PartRange {
  int first, last;
  std::uint16_t value;
};

constexpr PartRange kHallTypeCodes[] = {
    {1, 1, 45001},     {2, 2, 45002},     {3, 3, 45004},     {4, 5, 45005},     {6, 8, 45012},     {12, 12, 45006},
    {13, 13, 45007},   {14, 25, 45008},   {26, 28, 45009},   {29, 30, 45005},   {31, 32, 45006},   {33, 34, 45003},
    {35, 35, 45004},   {36, 37, 45015},   {38, 39, 45012},   {40, 41, 45016},   {42, 43, 45010},   {44, 45, 45011},
    {46, 49, 45005},   {50, 58, 45012},   {59, 62, 45013},   {63, 64, 45014},   {65, 65, 45015},   {66, 66, 45016},
    {67, 67, 45015},   {68, 71, 45016},   {72, 72, 45017},   {73, 74, 45018},   {75, 76, 45019},   {77, 78, 45020},
    {79, 79, 46001},   {80, 80, 45017},   {85, 85, 46002},   {87, 87, 46003},   {91, 91, 45012},   {92, 92, 45015},
    {93, 93, 44003},   {94, 94, 44004},   {95, 95, 44005},   {96, 96, 44006},   {97, 97, 44007},   {98, 98, 45028},
    {99, 99, 45029},   {100, 100, 45025}, {101, 101, 45026}, {102, 102, 45027}, {103, 103, 45023}, {104, 104, 45024},
    {155, 155, 45028}, {156, 156, 45029}, {160, 160, 41391}, {161, 161, 41392}, {162, 162, 41393},
};

constexpr PartRange kHallHeights[] = {
    {1, 2, 6},   {12, 12, 9}, {13, 13, 12}, {36, 37, 5}, {42, 43, 5},   {75, 76, 11},  {77, 78, 15},
    {79, 86, 1}, {93, 93, 7}, {95, 95, 7},  {97, 97, 7}, {161, 162, 7}, {94, 94, 8},   {96, 96, 8}, {160, 160, 8},
};

std::uint16_t HallPartLookup(const PartRange* begin, const PartRange* end, int part) {
  if (part < 1 || part > TVex_KBuildingNPC::kLastPart)
    throw RangeError("hall part " + std::to_string(part) + " outside 1..162");
  for (const PartRange* r = begin; r != end; ++r)
    if (part >= r->first && part <= r->last) return r->value;
  return 0;
}

struct FixedPart {
  std::uint16_t part, col, row;
};

// The guardian and the fixed buildings of each hall map, placed in this order.
const std::vector<FixedPart>& HallFixedParts(std::int32_t map) {
  static const std::vector<FixedPart> kNone;
  static const std::vector<FixedPart> k9601{{93, 32, 64}}, k9602{{94, 32, 64}}, k9603{{95, 32, 64}},
      k9604{{97, 32, 64}}, k9605{{96, 32, 64}};
  static const std::vector<FixedPart> k9606{{126, 81, 100}, {93, 83, 102}, {122, 110, 123},
                                            {123, 89, 120}, {124, 78, 106}, {125, 77, 98}};
  static const std::vector<FixedPart> k9607{{127, 82, 101},  {153, 83, 104},  {94, 83, 101}, {128, 146, 121},
                                            {129, 128, 122}, {130, 107, 121}, {131, 86, 121}};
  static const std::vector<FixedPart> k9608{{95, 88, 106}, {133, 117, 125}, {134, 104, 128}, {135, 95, 128}, {136, 84, 123}};
  static const std::vector<FixedPart> k9609{{97, 83, 101},  {137, 143, 118}, {138, 130, 117}, {139, 111, 117},
                                            {140, 92, 117}, {141, 86, 107},  {142, 86, 97}};
  static const std::vector<FixedPart> k9610{{96, 83, 101},  {144, 150, 118}, {145, 140, 118}, {147, 129, 117},
                                            {148, 99, 118}, {149, 92, 117},  {150, 76, 118},  {151, 88, 100},
                                            {152, 114, 119}, {154, 84, 108}};
  // 9611..9613 are 9610, 9608 and 9609 with another guardian first.
  static const std::vector<FixedPart> k9611 = [] {
    // Slot 0 must hold the guardian for this replacement to work. That is so for 9608, 9609 and
    // 9610, while the lists of 9606 and 9607 begin with another part. The copied list has to be
    // declared above its copy, since these statics are built in order.
    std::vector<FixedPart> v = k9610;
    v[0].part = 160;
    return v;
  }();
  static const std::vector<FixedPart> k9612 = [] {
    std::vector<FixedPart> v = k9608;
    v[0].part = 161;
    return v;
  }();
  static const std::vector<FixedPart> k9613 = [] {
    std::vector<FixedPart> v = k9609;
    v[0].part = 162;
    return v;
  }();
  switch (map) {
    case 9601: return k9601;
    case 9602: return k9602;
    case 9603: return k9603;
    case 9604: return k9604;
    case 9605: return k9605;
    case 9606: return k9606;
    case 9607: return k9607;
    case 9608: return k9608;
    case 9609: return k9609;
    case 9610: return k9610;
    case 9611: return k9611;
    case 9612: return k9612;
    case 9613: return k9613;
    default: return kNone;
  }
}

// The banner column and first and last rows of a 96nn floor (rows step 5).
struct BannerRow {
  int col, first, last;
};

// Floors up to 11 give rows 45, 50 and so on to 80, eight banners. The default has its first row
// after its last, so the caller's loop places none.
BannerRow HallBanners(int floor) {
  if (floor <= 11) return {90, 45, 80};
  switch (floor) {
    case 12: return {148, 87, 122};
    case 14: return {152, 96, 116};
    case 16: case 24: return {150, 92, 122};
    case 18: case 26: return {151, 93, 113};
    case 20: case 22: return {146, 96, 116};
    default: return {0, 1, 0};
  }
}

constexpr int kBannerPart = 42;

// State and Height stay 0 here; AddFloorObject fills in the height afterwards, while editor
// records keep 0.
TVex_KBuildingNPC::Record NewRecord(std::uint16_t type, int part, std::uint16_t x, std::uint16_t y, std::uint8_t layer,
                                    std::int32_t width, std::int32_t depth) {
  TVex_KBuildingNPC::Record r;
  r.TypeCode = type;
  r.Part = static_cast<std::uint16_t>(part);
  r.X = x;
  r.Y = y;
  r.Layer = layer;
  r.Width = width;
  r.Depth = depth;
  return r;
}

// Parts that get a module object; Module returns null for the others.
constexpr std::uint16_t kModuleParts[] = {3, 33, 34, 35, 72, 73, 74, 80, 93, 94, 95, 96, 97, 160, 161, 162};

}  // namespace

TVex_KBuildingNPC::TVex_KBuildingNPC(TVex_KDraw* drawer) : drawer_(drawer), floors_(kFloors) {
  for (std::uint16_t part : kModuleParts) modules_[part] = std::make_unique<TVex_NPCModule>(part);
}

// The drawer is a plain pointer and is not freed with the store; the modules are.
TVex_KBuildingNPC::~TVex_KBuildingNPC() = default;

TVex_NPCModule* TVex_KBuildingNPC::Module(int part) const {
  return part >= 0 && part <= kLastPart ? modules_[static_cast<std::size_t>(part)].get() : nullptr;
}

// Even and odd floors interleave the two map families: 9606 gives 12 and 9706 gives 13. The
// highest floor, 27, belongs to 9713.
int TVex_KBuildingNPC::FloorOfMap(std::int32_t mapId) {
  if (mapId / 100 == 96) return (mapId % 100) * 2;
  if (mapId / 100 == 97) return (mapId % 100) * 2 + 1;
  return 0;
}

// Looks at the last two digits only, so 9607 and 9707 both give 14.
int TVex_KBuildingNPC::SiegeFloorOfMap(std::int32_t mapId) { return (mapId % 100) * 2; }

std::uint16_t TVex_KBuildingNPC::ClassCodeOfPart(int part) {
  return HallPartLookup(std::begin(kHallTypeCodes), std::end(kHallTypeCodes), part);
}

std::int32_t TVex_KBuildingNPC::HeightOfPart(int part) {
  return HallPartLookup(std::begin(kHallHeights), std::end(kHallHeights), part);
}

// The other methods index the tables with floor_ unchecked, so this test is what keeps them in
// range. On a throw the former floor stays selected.
void TVex_KBuildingNPC::SelectFloor(int floor) {
  if (floor < 0 || floor >= kFloors) throw RangeError("hall floor " + std::to_string(floor) + " outside 0..27");
  floor_ = floor;
}

int TVex_KBuildingNPC::AddFloorObject(int part, std::uint16_t x, std::uint16_t y, std::uint8_t layer, std::int32_t width,
                                      std::int32_t depth) {
  // Looked up before any table is touched: a part outside 1..162 throws here, so Part 0, the mark
  // of a free record, cannot be stored as an object.
  const std::uint16_t type = ClassCodeOfPart(part);
  auto& table = floors_[static_cast<std::size_t>(floor_)];
  int index = 0;
  while (index < kRecords && table[static_cast<std::size_t>(index)].Part != 0) ++index;
  if (index == kRecords) return -1;
  Record r = NewRecord(type, part, x, y, layer, width, depth);
  r.Height = HeightOfPart(part);
  // The guardians stand on fixed footprints; guardian 94's floor record keeps its own.
  Record current = r;
  if (part == 93 || part == 95 || part == 97 || part == 161 || part == 162) {
    r.Width = current.Width = 3;
    r.Depth = current.Depth = 2;
  } else if (part == 96 || part == 160) {
    r.Width = current.Width = 2;
    r.Depth = current.Depth = 2;
  } else if (part == 94) {
    current.Width = current.Depth = 1;
  }
  table[static_cast<std::size_t>(index)] = r;
  ++counts_[static_cast<std::size_t>(floor_)];
  // The free index was searched in the selected floor alone, and table 0 is overwritten at that
  // index. The two tables therefore have to be in step before adding, as after ClearFloor or
  // LoadFloor. With floor 0 selected there is one table, and it takes the current version.
  if (floor_ != 0) {
    floors_[0][static_cast<std::size_t>(index)] = current;
    ++counts_[0];
  } else {
    table[static_cast<std::size_t>(index)] = current;
  }
  return index;
}

// All counters drop to 0, also those of floors whose records stay; LoadFloor and RestoreLayer
// count again from the records. Only Part is reset, as the other fields are replaced when the
// record is next used.
void TVex_KBuildingNPC::ClearFloor() {
  if (drawer_ != nullptr) drawer_->ClearDrawing();
  counts_.fill(0);
  for (Record& r : floors_[static_cast<std::size_t>(floor_)]) r.Part = 0;
  for (Record& r : floors_[0]) r.Part = 0;
}

void TVex_KBuildingNPC::PlaceFixedParts(std::int32_t mapId, bool inSiege) {
  const auto place = [&](int part, int col, int row) {
    const Table& table = floors_[static_cast<std::size_t>(floor_)];
    // Part and cell must both match, so the same part may stand at several cells, as the banners
    // do, and a repeated call adds nothing.
    for (const Record& r : table)
      if (r.Part == part && r.X == col && r.Y == row) return;
    if (drawer_ != nullptr) {
      // PlaceIntoFloor takes no part number, so the part is selected first.
      drawer_->SelectPart(part);
      drawer_->PlaceIntoFloor(col, row);
    } else {
      AddFloorObject(part, static_cast<std::uint16_t>(col), static_cast<std::uint16_t>(row), 0, 0, 0);
    }
  };
  // Banners go before the fixed list. In maps 9601..9605 the guardian then ends up as the last
  // record, where LoadFloor looks for it.
  if (mapId / 100 == 96 && !inSiege) {
    const BannerRow banners = HallBanners(floor_);
    for (int row = banners.first; row <= banners.last; row += 5) place(kBannerPart, banners.col, row);
  }
  for (const FixedPart& p : HallFixedParts(mapId)) place(p.part, p.col, p.row);
  counts_[static_cast<std::size_t>(floor_)] = counts_[0];
}

// One index serves both tables because AddFloorObject and LoadFloor keep them aligned. A free
// record is accepted too.
void TVex_KBuildingNPC::SetObjectState(int index, std::uint8_t state) {
  if (index < 0 || index >= kRecords) throw RangeError("hall object " + std::to_string(index) + " outside 0..1499");
  floors_[0][static_cast<std::size_t>(index)].State = state;
  floors_[static_cast<std::size_t>(floor_)][static_cast<std::size_t>(index)].State = state;
}

int TVex_KBuildingNPC::AddEditObject(int part, std::uint16_t x, std::uint16_t y, std::uint8_t layer,
                                     std::int32_t width, std::int32_t depth) {
  const std::uint16_t type = ClassCodeOfPart(part);
  // The first free record is taken, so gaps left by RemoveEditObject are filled before the end of
  // the table. The limit is 1400 although the table has room for 1500.
  for (int i = 0; i < kEditRecords; ++i) {
    Record& r = edit_[static_cast<std::size_t>(i)];
    if (r.Part != 0) continue;
    r = NewRecord(type, part, x, y, layer, width, depth);
    ++editCount_;
    return i;
  }
  AddStageNote("布置物不能超过1400个物品"_gbk);
  return -1;
}

void TVex_KBuildingNPC::RemoveEditObject(int index) {
  Record& r = edit_.at(static_cast<std::size_t>(index));
  // A record already free returns early, so its material is not given back twice. The palette base
  // is worked out from Part, which is why Part is zeroed last.
  if (r.Part == 0) return;
  ReturnHallMaterial(HallPaletteBaseOf(r.Part));
  r.Part = 0;
}

int TVex_KBuildingNPC::PartAt(int index) const { return At(0, index).Part; }

// The selected floor does not change; only table 0 and its counter do.
void TVex_KBuildingNPC::RestoreLayer(int floor) {
  if (floor < 0 || floor >= kFloors) throw RangeError("hall floor " + std::to_string(floor) + " outside 0..27");
  const Table& restored = floors_[static_cast<std::size_t>(floor)];
  floors_[0] = restored;
  // The current table's count follows what it now holds: the floor's own counter may be stale
  // (another floor's reload cleared every counter), and the battle reads the records by it.
  counts_[0] = static_cast<std::int32_t>(
      std::count_if(restored.begin(), restored.end(), [](const Record& r) { return r.Part != 0; }));
}

// Passes the record's own index to the drawer, not its rank among the used ones. With parts at 0
// and 2 the drawer gets indexes 0 and 2, and the count returned is 2.
int TVex_KBuildingNPC::DrawRecords(const Table& table) {
  int count = 0;
  for (int i = 0; i < kRecords; ++i) {
    const Record& r = table[static_cast<std::size_t>(i)];
    if (r.Part == 0) continue;
    if (drawer_ != nullptr) {
      drawer_->SelectPart(r.Part);
      drawer_->AddObjectCells(r.X, r.Y, i);
    }
    ++count;
  }
  return count;
}

// Table 0 is refreshed before drawing, so that the fixed parts added below find both tables alike.
// The counters are set from what was drawn, and the block map is rebuilt after the last placement.
void TVex_KBuildingNPC::LoadFloor(std::int32_t mapId, bool inSiege) {
  if (drawer_ != nullptr) drawer_->ClearDrawing();
  counts_.fill(0);
  const auto f = static_cast<std::size_t>(floor_);
  // The current table follows the floor drawn.
  if (floor_ != 0) floors_[0] = floors_[f];
  counts_[f] = DrawRecords(floors_[f]);
  if (floor_ != 0) counts_[0] = counts_[f];
  const std::int32_t n = counts_[f];
  // With no gaps in the table, record n - 1 is the last one. The test for 0 must stay first, or
  // the index would be -1. Halls whose list does not end with a guardian come through here each
  // time, and PlaceFixedParts skips what already stands.
  if (n == 0 || !IsHallGuardian(floors_[f][static_cast<std::size_t>(n - 1)].Part)) PlaceFixedParts(mapId, inSiege);
  if (drawer_ != nullptr) drawer_->RebuildBlockMap();
}

void TVex_KBuildingNPC::RebuildFromEdit() {
  if (drawer_ != nullptr) drawer_->ClearDrawing();
  editCount_ = DrawRecords(edit_);
  if (drawer_ != nullptr) drawer_->RebuildEditBlockMap();
}

// Only part and cell are carried over; layer, state and size are not copied. Starting from an
// emptied table closes the gaps of the floor, and the final rebuild redraws and recounts by the
// new indexes.
void TVex_KBuildingNPC::LoadFloorIntoEditor() {
  editCount_ = 0;
  edit_.fill(Record{});
  for (const Record& r : floors_[static_cast<std::size_t>(floor_)]) {
    if (r.Part == 0) continue;
    // Part, column and row must each fit one byte: 255 passes, 256 throws. The throw leaves the
    // editor table with the objects placed so far.
    if (r.Part > 255 || r.X > 255 || r.Y > 255)
      throw RangeError("hall object " + std::to_string(r.Part) + " at (" + std::to_string(r.X) + ", " +
                       std::to_string(r.Y) + ") does not fit the editor");
    PlaceEditPart(r.Part, r.X, r.Y);
  }
  RebuildFromEdit();
}

int TVex_KBuildingNPC::PlaceEditPart(int part, int x, int y) {
  if (drawer_ == nullptr)
    return AddEditObject(part, static_cast<std::uint16_t>(x), static_cast<std::uint16_t>(y), 0, 0, 0);
  // Selecting is skipped when the part is already the drawer's current one.
  if (drawer_->SelectedPart != part) drawer_->SelectPart(part);
  return drawer_->PlaceIntoEditor(x, y);
}

void TVex_KBuildingNPC::ClearEditTable() {
  edit_ = {};
  editCount_ = 0;
}

void TVex_KBuildingNPC::SetEditRecord(int index, std::uint16_t part, std::uint16_t x, std::uint16_t y) {
  Record& r = edit_.at(static_cast<std::size_t>(index));
  // Counts only a free record that receives a part, so setting the same index twice counts once.
  // An index beyond the table throws from at() before this.
  if (r.Part == 0 && part != 0) ++editCount_;
  r = {};
  r.Part = part;
  r.X = x;
  r.Y = y;
}

void TVex_KBuildingNPC::SaveEditCopy() {
  saved_ = edit_;
  savedCount_ = editCount_;
}

// Exchanges instead of copying, so a second call brings back the state before the first. The
// drawing still shows the old table until the rebuild, which also counts the records again.
void TVex_KBuildingNPC::SwapWithSaved() {
  std::swap(edit_, saved_);
  std::swap(editCount_, savedCount_);
  RebuildFromEdit();
}

// A floor out of range gives 0 here, whereas At throws.
std::int32_t TVex_KBuildingNPC::Count(int floor) const {
  return floor >= 0 && floor < kFloors ? counts_[static_cast<std::size_t>(floor)] : 0;
}

const TVex_KBuildingNPC::Record& TVex_KBuildingNPC::At(int floor, int index) const {
  if (floor < 0 || floor >= kFloors || index < 0 || index >= kRecords)
    throw RangeError("hall record " + std::to_string(floor) + "/" + std::to_string(index) + " out of range");
  return floors_[static_cast<std::size_t>(floor)][static_cast<std::size_t>(index)];
}

}  // namespace xv
