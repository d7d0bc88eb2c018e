/*
 * Edits the defence layout of a sea zone: loads the facility list, lets the player place and
 * demolish facilities with the mouse, draws them and sends the result back. Elements holds the
 * facilities sorted by the bottom and then the right edge of their rectangles, and Grid marks the
 * 16-pixel cells they cover; placing and demolishing have to change both together. A click is
 * tested by TestFootprint, which leaves the Pending fields for PlacePending to use. In demolish
 * mode DrawCursor picks the facility under the mouse, and the next click removes that one.
 */
#include "features/sea/sea_zone_edit.h"

#include <algorithm>
#include <span>

#include "core/body_cursor.h"
#include "core/gbk_text.h"
#include "core/net_common.h"
#include "core/xv_log.h"
#include "features/sea/naval_links.h"
#include "features/sea/sea_links.h"
#include "features/sea/sea_zone_windows.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::int32_t kSubCell = 16;
constexpr std::int32_t kStepX = 96, kStepY = 32;
constexpr std::int32_t kAreaLeft = 400, kAreaTop = 200, kAreaRight = 11280, kAreaBottom = 7200;
// The preview at the cursor is drawn further to the right and down than kAreaRight and kAreaBottom
// allow placing, so seeing it does not mean that a click there is accepted.
constexpr std::int32_t kGhostRight = 12416, kGhostBottom = 9191;
constexpr std::uint8_t kEffectPlain = 0, kEffectWarning = 1, kEffectHalf = 10;
constexpr int kLayoutSub = 1, kUnchangedSub = 3;

constexpr SeaZoneRect kSafeRects[] = {{6200, 4400, 6400, 4600}, {7300, 4400, 7400, 4500}};

// A closed run of a footprint row: its row and first and last column.
struct FootRun {
  int row, first, last;
};
constexpr FootRun kMineRuns[] = {{0, 0, 2}, {1, 0, 2}, {2, 0, 2}};
constexpr FootRun kBatteryRuns[] = {{10, 1, 7}, {11, 0, 8}, {12, 0, 8}, {13, 0, 8}, {14, 1, 7}};
constexpr FootRun kFortRuns[] = {{7, 2, 15},  {8, 2, 15},  {9, 2, 15},  {10, 1, 16}, {11, 1, 16}, {12, 1, 16},
                                 {13, 1, 15}, {14, 4, 15}, {15, 4, 14}, {16, 5, 12}, {17, 11, 12}};
// A row may have more than one run: row 11 covers columns 0 to 18 and 33 to 35 and leaves 19 to 32
// open. Columns and rows have to stay inside the size FootprintSize gives, 33 rows by 36 columns
// here, because BuildFootprint writes without a check.
constexpr FootRun kGateRuns[] = {
    {2, 16, 17},  {3, 14, 17},  {4, 13, 17},  {5, 4, 6},    {5, 11, 17},  {6, 3, 17},   {7, 2, 17},   {8, 0, 17},
    {9, 0, 17},   {10, 0, 17},  {11, 0, 18},  {11, 33, 35}, {12, 0, 20},  {12, 32, 35}, {13, 0, 22},  {13, 30, 35},
    {14, 0, 23},  {14, 28, 35}, {15, 2, 25},  {15, 27, 35}, {16, 3, 35},  {17, 5, 35},  {18, 7, 35},  {19, 11, 35},
    {20, 12, 35}, {21, 14, 35}, {22, 16, 35}, {23, 18, 35}, {24, 19, 35}, {25, 21, 35}, {26, 23, 35}, {27, 25, 35},
    {28, 25, 35}, {29, 26, 35}, {30, 28, 35}, {31, 30, 35}, {32, 31, 35}};

std::span<const FootRun> RunsOf(std::uint16_t figure) {
  if (figure == 41193 || figure == 41194) return kMineRuns;
  if (figure == 41200) return kBatteryRuns;
  if (figure >= 41201 && figure <= 41203) return kFortRuns;
  if (figure >= 41195 && figure <= 41199) return kGateRuns;
  return {};
}

// Kind 2..6 as its table row: object code, figure, full value, rectangle offsets in cells.
struct EditKindRow {
  std::uint8_t kind, code;
  std::uint16_t figure;
  std::int32_t value;
  std::int32_t left, top, right, bottom;
  int stockRow;
};
// The offsets must span the footprint's size, since the footprint is stamped from the rectangle's
// top left corner. Kind 5 runs from -4 to 5 and from -13 to 2, which is 9 columns and 15 rows, as
// FootprintSize says for 41200.
constexpr EditKindRow kEditKinds[] = {
    {4, 30, 41201, 5000, -9, -12, 9, 6, 0},  {5, 40, 41200, 2000, -4, -13, 5, 2, 1},
    {6, 20, 41195, 10000, -18, -20, 18, 13, 2}, {2, 50, 41193, 100, -1, -2, 2, 1, 3},
    {3, 60, 41194, 100, -1, -1, 2, 2, 4},
};

const EditKindRow* EditRowOfKind(std::uint8_t kind) {
  for (const EditKindRow& r : kEditKinds)
    if (r.kind == kind) return &r;
  return nullptr;
}

void Note(std::string_view text) { sea::Note(text, 0); }

void Send(int sub, std::string_view body) {
  if (const auto& send = TheNavalLinks().sendSeaZone) send(sub, body);
}

void DrawFigure(std::uint16_t figure, std::int32_t x, std::int32_t y, std::uint8_t effect) {
  if (const auto& draw = TheSeaLinks().drawFigure; draw && figure != 0) draw(figure, x, y, 0, 0, 0, effect, nullptr);
}

// The order of Elements. An equal rectangle counts as before, so a new facility goes in behind it.
bool BeforeOrEqual(const TPMW_SZ_Element& a, const SeaZoneRect& r) {
  return a.Rect.Bottom < r.Bottom || (a.Rect.Bottom == r.Bottom && a.Rect.Right <= r.Right);
}

}  // namespace

TPMW_SeaZoneEdit::TPMW_SeaZoneEdit()
    : Grid(static_cast<std::size_t>(kGridColumns) * kGridRows),
      SafeA({{5008, 5216}, {5648, 5552}, {5648, 5712}, {5520, 5760}, {5008, 5472}}),
      SafeB({{4480, 5584}, {5120, 5920}, {5120, 6096}, {4992, 6144}, {4480, 5856}}) {}

std::uint16_t TPMW_SeaZoneEdit::PictureOfKind(std::uint8_t kind) {
  const EditKindRow* r = EditRowOfKind(kind);
  return r ? r->figure : 0;
}

std::uint8_t TPMW_SeaZoneEdit::CodeOfKind(std::uint8_t kind) {
  const EditKindRow* r = EditRowOfKind(kind);
  return r ? r->code : 0;
}

std::uint8_t TPMW_SeaZoneEdit::KindOfCode(std::uint8_t code) {
  for (const EditKindRow& r : kEditKinds)
    if (r.code == code) return r.kind;
  return 0;
}

std::int32_t TPMW_SeaZoneEdit::InitialValue(std::uint8_t kind) {
  const EditKindRow* r = EditRowOfKind(kind);
  return r ? r->value : 0;
}

int TPMW_SeaZoneEdit::StockRowOfKind(std::uint8_t kind) {
  const EditKindRow* r = EditRowOfKind(kind);
  return r ? r->stockRow : -1;
}

// Picks the figure by the value left. For code 20 the steps lie at half and a tenth of the full
// 10000: 5001 still shows 41195, 5000 shows 41197 and 1000 shows 41199. Code 30 does the same with
// 2500 and 500 out of 5000.
std::uint16_t TPMW_SeaZoneEdit::PictureOfCode(std::int32_t value, std::uint8_t code) {
  switch (code) {
    case 20: return value > 5000 ? 41195 : value > 1000 ? 41197 : 41199;
    case 30: return value > 2500 ? 41201 : value > 500 ? 41202 : 41203;
    case 40: return 41200;
    case 50: return 41193;
    case 60: return 41194;
    default: return 0;
  }
}

// Rows come first, then columns. An unknown figure gives an empty footprint, which covers no cell.
std::array<std::int32_t, 2> TPMW_SeaZoneEdit::FootprintSize(std::uint16_t figure) {
  if (figure == 41193 || figure == 41194) return {3, 3};
  if (figure == 41200) return {15, 9};
  if (figure >= 41201 && figure <= 41203) return {18, 18};
  if (figure >= 41195 && figure <= 41199) return {33, 36};
  return {0, 0};
}

TPMW_SBMatrixDef TPMW_SeaZoneEdit::BuildFootprint(std::uint16_t figure) {
  const auto [rows, columns] = FootprintSize(figure);
  TPMW_SBMatrixDef m{rows, columns, std::vector<std::uint8_t>(static_cast<std::size_t>(rows * columns))};
  // Cells are stored row by row: the battery's run in row 10, columns 1 to 7, fills the indexes 91
  // to 97 at 9 columns a row.
  for (const FootRun& r : RunsOf(figure))
    for (int c = r.first; c <= r.last; ++c) m.Cells[static_cast<std::size_t>(r.row * columns + c)] = 1;
  return m;
}

SeaZoneRect TPMW_SeaZoneEdit::FacilityRect(std::int32_t x, std::int32_t y, std::uint8_t kind) {
  const EditKindRow* r = EditRowOfKind(kind);
  if (!r) return {};
  // The point is first cut down to its cell. Kind 5 at (1000, 800) is cell (62, 50), so the
  // rectangle runs from (928, 592) to (1072, 832). The cast keeps the low 16 bits, the width in
  // which X and Y are stored and sent.
  const std::int32_t cx = static_cast<std::uint16_t>(x) / kSubCell, cy = static_cast<std::uint16_t>(y) / kSubCell;
  return {(cx + r->left) * kSubCell, (cy + r->top) * kSubCell, (cx + r->right) * kSubCell, (cy + r->bottom) * kSubCell};
}

bool TPMW_SeaZoneEdit::IsCellFree(std::int32_t cx, std::int32_t cy) const {
  if (cx < 0 || cy < 0 || cx >= kGridColumns || cy >= kGridRows) return false;
  // Grid is stored column by column, unlike the footprint. MarkFootprint has to use the same
  // formula.
  return Grid[static_cast<std::size_t>(cx) * kGridRows + static_cast<std::size_t>(cy)] != 1;
}

void TPMW_SeaZoneEdit::MarkFootprint(std::int32_t left, std::int32_t top, std::uint8_t kind, std::uint8_t value) {
  // Uses the figure of the kind at full value, never the damaged one, so demolishing clears the
  // same cells that loading or placing had stamped.
  const TPMW_SBMatrixDef m = BuildFootprint(PictureOfKind(kind));
  const std::int32_t cx0 = left / kSubCell, cy0 = top / kSubCell;
  for (std::int32_t i = 0; i < m.Rows; ++i)
    for (std::int32_t j = 0; j < m.Columns; ++j) {
      const std::int32_t cx = cx0 + j, cy = cy0 + i;
      // A record far off the map (from the server) stamps only what lies on the grid.
      if (!m.At(i, j) || cx < 0 || cy < 0 || cx >= kGridColumns || cy >= kGridRows) continue;
      Grid[static_cast<std::size_t>(cx) * kGridRows + static_cast<std::size_t>(cy)] = value;
    }
}

// Appends the records in the order they arrive and does not sort them. FindGate searches by halves
// and PlacePending inserts by order, so both rely on the list coming in sorted by bottom and right
// edge.
void TPMW_SeaZoneEdit::LoadElements(std::string_view objects) {
  if (objects.size() < 2) return;  // no list received yet: an empty zone
  BodyCursor in(objects);
  const std::uint16_t count = in.Word();
  for (std::uint32_t n = 0; n < count; ++n) {
    // The count is not trusted over the data: a list cut short ends at the last whole record.
    if (in.Remaining() < kFacilityRecordBytes) break;
    if (IsFull()) {
      LogError("sea-zone layout: " + std::to_string(count) + " objects, the first 1000 kept");
      break;
    }
    TPMW_SZ_Element e;
    e.Code = in.Byte();
    e.X = in.Word();
    e.Y = in.Word();
    e.Value = static_cast<std::int32_t>(in.DWord());
    // An unknown code gives kind 0, an empty rectangle and no cells. The record is still kept, so
    // ObjectList sends it back with its code, position and value.
    e.Kind = KindOfCode(e.Code);
    e.Figure = PictureOfCode(e.Value, e.Code);
    e.Rect = FacilityRect(e.X, e.Y, e.Kind);
    // The footprint of the full-value figure; left and top read as unsigned 16-bit values.
    MarkFootprint(static_cast<std::uint16_t>(e.Rect.Left), static_cast<std::uint16_t>(e.Rect.Top), e.Kind, 1);
    Elements.push_back(e);
  }
}

std::pair<std::int32_t, std::int32_t> TPMW_SeaZoneEdit::Origin() const {
  const auto& origin = TheSeaLinks().viewOrigin;
  return origin ? origin() : std::pair<std::int32_t, std::int32_t>{0, 0};
}

void TPMW_SeaZoneEdit::ScrollTo(std::int32_t x, std::int32_t y) {
  const auto [ox, oy] = Origin();
  // Clamps the target first and then moves by the difference: from x 50 a step left aims at -46,
  // becomes 0 and moves the view by -50. At the edge nothing is moved.
  const std::int32_t nx = std::clamp(x, 0, kMaxOriginX), ny = std::clamp(y, 0, kMaxOriginY);
  if (const auto& move = TheSeaLinks().moveView; move && (nx != ox || ny != oy)) move(nx - ox, ny - oy);
}

void TPMW_SeaZoneEdit::ScrollUp() { ScrollTo(Origin().first, Origin().second - kStepY); }
void TPMW_SeaZoneEdit::ScrollDown() { ScrollTo(Origin().first, Origin().second + kStepY); }
void TPMW_SeaZoneEdit::ScrollLeft() { ScrollTo(Origin().first - kStepX, Origin().second); }
void TPMW_SeaZoneEdit::ScrollRight() { ScrollTo(Origin().first + kStepX, Origin().second); }

void TPMW_SeaZoneEdit::SetMousePos(std::int32_t x, std::int32_t y) {
  MouseX = std::max(x, 0);
  MouseY = std::max(y, 0);
}

void TPMW_SeaZoneEdit::MouseDown(std::int32_t x, std::int32_t y) {
  if (Mode == 0) {
    if (Kind != 0 && Armed) TryPlaceAt(x, y);
  } else {
    // Picked comes from the last DrawCursor call, so what goes is the facility last drawn as
    // marked; the click's own coordinates are not used.
    DemolishPicked();
  }
}

bool TPMW_SeaZoneEdit::InSafeArea(std::int32_t mx, std::int32_t my) const {
  for (const SeaZoneRect& r : kSafeRects)
    if (r.Contains(mx, my)) return true;
  return SafeA.Contains(mx, my) || SafeB.Contains(mx, my);
}

// Takes screen coordinates. The limits and safe areas are tested for the clicked point alone,
// while the footprint test looks at each covered cell.
void TPMW_SeaZoneEdit::TryPlaceAt(std::int32_t x, std::int32_t y) {
  if (IsFull()) return Note("防守设施已达上限"_gbk);
  const auto [ox, oy] = Origin();
  const std::int32_t mx = x + ox, my = y + oy;
  if (mx < kAreaLeft || mx > kAreaRight || my < kAreaTop || my > kAreaBottom || InSafeArea(mx, my))
    return Note("安全区域无法布置"_gbk);
  if (TestFootprint(x, y)) {
    PlacePending();
  } else {
    WorldPress = false;
    ShowRefusal();
  }
}

// Works out the pending place and tests its cells row by row; the first cell that fails decides
// the reason. The Pending fields are written even when the answer is false, and the preview calls
// this too, so they hold the latest test and not necessarily a valid place.
bool TPMW_SeaZoneEdit::TestFootprint(std::int32_t x, std::int32_t y) {
  const auto [ox, oy] = Origin();
  PendingX = x + ox;
  PendingY = y + oy;
  PendingRect = FacilityRect(PendingX, PendingY, Kind);
  const std::int32_t cx0 = PendingRect.Left / kSubCell, cy0 = PendingRect.Top / kSubCell;
  const TPMW_SBMatrixDef m = BuildFootprint(PictureOfKind(Kind));
  const bool sea = Kind == 2 || Kind == 3 || Kind == kGate;
  const auto& blocked = TheSeaLinks().isBlocked16;
  for (std::int32_t i = 0; i < m.Rows; ++i)
    for (std::int32_t j = 0; j < m.Columns; ++j) {
      if (!m.At(i, j)) continue;
      const std::int32_t cx = cx0 + j, cy = cy0 + i;
      const bool walkBlocked = blocked && blocked(cx, cy);
      if (sea && (sea::IsSeaCell(PendingRect.Left + kSubCell * j, PendingRect.Top + kSubCell * i) || !walkBlocked)) {
        RefusalReason = kNotSea;
        return false;
      }
      if (!sea && walkBlocked) {
        RefusalReason = kNotLand;
        return false;
      }
      if (!IsCellFree(cx, cy)) {
        // Both reasons mean the same thing, a cell that is taken or off the grid; chance only
        // varies the message.
        RefusalReason = sea::Random(2) == 0 ? kTooSmall : kWrongSize;
        return false;
      }
    }
  return true;
}

void TPMW_SeaZoneEdit::ShowRefusal() {
  switch (RefusalReason) {
    case kNotSea: Note("该设施只能建设于海洋"_gbk); break;
    case kNotLand: Note("该设施只能建设于陆地"_gbk); break;
    case kTooSmall: Note("这个地方太小了"_gbk); break;
    case kWrongSize: Note("别逆天! 尺寸不合啦!"_gbk); break;
    default: break;
  }
  // Cleared so that an old reason can't be shown for a later refusal.
  RefusalReason = 0;
}

// Takes Kind and the Pending fields as they are and tests nothing, so the caller has to have
// checked the place, or to know it is valid as the gates do. Kind and the Pending fields are reset
// at the end.
void TPMW_SeaZoneEdit::PlacePending() {
  TPMW_SZ_Element e;
  e.Kind = Kind;
  e.Code = CodeOfKind(Kind);
  e.X = static_cast<std::uint16_t>(PendingX);
  e.Y = static_cast<std::uint16_t>(PendingY);
  e.Value = InitialValue(Kind);
  e.Figure = PictureOfKind(Kind);
  e.Rect = PendingRect;
  // Finds the first facility that belongs behind the new one. With bottom 832 and right 1072, that
  // is one with bottom 848, or one with bottom 832 and right 1088.
  const auto at = std::find_if(Elements.begin(), Elements.end(), [&](const TPMW_SZ_Element& o) { return !BeforeOrEqual(o, e.Rect); });
  Elements.insert(at, e);
  MarkFootprint(e.Rect.Left, e.Rect.Top, e.Kind, 1);
  AdjustSeaBuildStock(StockRowOfKind(e.Kind), -1);
  Kind = 0;
  Armed = false;
  Changed = true;
  ShowSeaBuildWindowAgain(false);
  PendingX = PendingY = 0;
  PendingRect = {};
}

void TPMW_SeaZoneEdit::DemolishPicked() {
  if (Picked < 0 || Picked >= static_cast<std::int32_t>(Elements.size())) return;
  // A copy, because the erase below would leave a reference pointing at another element.
  const TPMW_SZ_Element e = Elements[static_cast<std::size_t>(Picked)];
  // A click in the world can't remove a gate. RemoveGate clears WorldPress first to get past this
  // test.
  if (e.Kind == kGate && WorldPress) {
    if (const auto& box = TheNavalLinks().messageBox) box("水闸门仅能新增与修复"_gbk);
    return;
  }
  // Only an undamaged facility goes back into the stock; a damaged one is lost.
  if (IsUndamaged(e.Kind, e.Value)) AdjustSeaBuildStock(StockRowOfKind(e.Kind), +1);
  MarkFootprint(e.Rect.Left, e.Rect.Top, e.Kind, 0);
  Elements.erase(Elements.begin() + Picked);
  Changed = true;
}

// Here gate 0 is the first gate and 1 the second, whereas PlaceGateAt takes 1 and 2. The gate is
// recognised by the bottom and right edge of its fixed rectangle, and the search needs Elements to
// be sorted.
int TPMW_SeaZoneEdit::FindGate(int gate) const {
  const SeaZoneRect r = FacilityRect(gate == 0 ? kWaterGate1X : kWaterGate2X, gate == 0 ? kWaterGate1Y : kWaterGate2Y, kGate);
  auto it = std::lower_bound(Elements.begin(), Elements.end(), r.Bottom,
                             [](const TPMW_SZ_Element& e, std::int32_t bottom) { return e.Rect.Bottom < bottom; });
  for (; it != Elements.end() && it->Rect.Bottom == r.Bottom; ++it)
    if (it->Rect.Right == r.Right) return static_cast<int>(it - Elements.begin());
  return -1;
}

void TPMW_SeaZoneEdit::PlaceGateAt(int gate) {
  PendingX = gate == 1 ? kWaterGate1X : kWaterGate2X;
  PendingY = gate == 1 ? kWaterGate1Y : kWaterGate2Y;
  PendingRect = FacilityRect(PendingX, PendingY, kGate);
  Kind = kGate;
  PlacePending();
}

void TPMW_SeaZoneEdit::RemoveGate(int index) {
  Picked = index;
  WorldPress = false;
  DemolishPicked();
  // The index was valid for this removal only; after the erase it would point at another facility.
  Picked = -1;
}

// Does one thing for each yes: with both gates missing it places the second, and the first has to
// wait for another yes. A repair is a removal followed by a new gate at full value, and
// PlacePending takes one from the stock for it.
void TPMW_SeaZoneEdit::OnGateAnswer(bool ok) {
  if (ok) {
    const int g1 = FindGate(0), g2 = FindGate(1);
    if (g1 < 0 && g2 < 0) {
      PlaceGateAt(2);
    } else if (g1 < 0 || g2 < 0) {
      const TPMW_SZ_Element& present = Elements[static_cast<std::size_t>(g1 >= 0 ? g1 : g2)];
      PlaceGateAt(present.X == kWaterGate1X ? 2 : 1);
    } else if (Elements[static_cast<std::size_t>(g2)].Value != InitialValue(kGate)) {
      RemoveGate(g2);
      PlaceGateAt(2);
    } else if (Elements[static_cast<std::size_t>(g1)].Value != InitialValue(kGate)) {
      RemoveGate(g1);
      PlaceGateAt(1);
    } else {
      Note("不需新增或修复水闸门"_gbk);
    }
  }
  Armed = false;
  Mode = 0;
  Kind = 0;
  ShowSeaBuildWindowAgain(true);
}

// Writes the layout LoadElements reads: a word for the count, then 9 bytes for each facility.
// Three facilities make 29 bytes.
Bytes TPMW_SeaZoneEdit::ObjectList() const {
  TNetCommon_Write out;
  out.WriteWord(static_cast<std::uint16_t>(Elements.size()));
  for (const TPMW_SZ_Element& e : Elements) {
    out.WriteByte(e.Code);
    out.WriteWord(e.X);
    out.WriteWord(e.Y);
    out.WriteInteger(e.Value);
  }
  return out.GetBuffer();
}

void TPMW_SeaZoneEdit::SendLayout(std::string_view stock) {
  // Without a change only the sub-command goes out, with an empty body and no stock.
  if (!Changed) return Send(kUnchangedSub, {});
  Send(kLayoutSub, ObjectList() + Bytes(stock));
}

// Draws in list order, so a facility whose bottom edge lies lower on the map covers those behind
// it.
void TPMW_SeaZoneEdit::DrawElements() const {
  const auto [ox, oy] = Origin();
  for (const TPMW_SZ_Element& e : Elements) DrawFigure(e.Figure, e.X - ox, e.Y - oy, kEffectPlain);
}

void TPMW_SeaZoneEdit::DrawCursor() {
  const auto [ox, oy] = Origin();
  const std::int32_t mx = MouseX + ox, my = MouseY + oy;
  if (Mode == 0) {
    if (!Armed || Kind == 0 || Kind == kGate) return;
    if (mx < kAreaLeft || mx > kGhostRight || my < kAreaTop || my > kGhostBottom) return;
    const bool fits = TestFootprint(MouseX, MouseY);
    DrawFigure(PictureOfKind(Kind), MouseX, MouseY, fits ? kEffectHalf : kEffectWarning);
    return;
  }
  // Reset at each call, so a click with nothing under the mouse finds no facility to remove.
  Picked = -1;
  // Goes from the last drawn to the first, so that where rectangles overlap the one in front is
  // picked.
  for (auto i = static_cast<std::int32_t>(Elements.size()) - 1; i >= 0; --i) {
    const TPMW_SZ_Element& e = Elements[static_cast<std::size_t>(i)];
    if (!e.Rect.Contains(mx, my)) continue;
    Picked = i;
    DrawFigure(e.Figure, e.X - ox, e.Y - oy, kEffectWarning);
    return;
  }
}

void TPMW_SeaZoneEdit::DrawChosenAt(std::int32_t x, std::int32_t y) const {
  if (Armed && Kind != 0) DrawFigure(PictureOfKind(Kind), x, y, kEffectPlain);
}

}  // namespace xv
