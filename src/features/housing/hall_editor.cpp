/*
 * Runs the hall's layout editor from the build request to the submitted layout. The answer with
 * the material counts opens the tool window, copies the floor into the working table and switches
 * the scene to the editing view. The tool buttons and mouse handlers then set shared state (the
 * tool, the selected part, Held), and EditorTick turns that state into changes of the working
 * table. The palettes hold the units left, so a placement takes one before the object is stored.
 * Confirming sends the working table, cancelling loads the floor again.
 */
#include "features/housing/hall_editor.h"

#include <memory>
#include <string>

#include "client/msg_sender.h"
#include "client/stage_services.h"
#include "core/byte_string.h"
#include "core/errors.h"
#include "core/gbk_text.h"
#include "features/housing/hall_draw.h"
#include "features/housing/home_handle.h"
#include "screens/screen_drawing.h"
#include "ui/picture_button.h"
#include "ui/qe_cursor.h"
#include "ui/qe_menu_handler.h"
#include "ui/tb_choose_form.h"
#include "ui/vex_list_boxes.h"
#include "world/scene/qe_scene.h"
#include "world/view/qe_map_ctrl.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::uint8_t kBuildRequest = 4, kSubmitLayout = 5, kLeaveEditor = 7;
constexpr std::size_t kPaletteNameBytes = 12;
constexpr int kHallOverlayReach = 100;

std::unique_ptr<TVex_ZoneWorkForm>& ZoneWorkSlot() {
  static std::unique_ptr<TVex_ZoneWorkForm> form;
  return form;
}

std::uint16_t HallSceneMap() {
  const Tqe_SceneCtrl* scene = SceneCtrl();
  return scene != nullptr ? scene->MapId : 0;
}

bool IsOrgHallMap(std::int32_t map) { return map / 100 == 96 || map / 100 == 97; }
bool IsContainer(int part) { return (part >= 72 && part <= 74) || part == 80; }

void SetHallSceneKind(std::uint8_t kind) {
  if (Tqe_SceneCtrl* scene = SceneCtrl()) scene->SceneKind = kind;
}

void RefreshWorkList() {
  if (TVex_ZoneWorkForm* work = ZoneWorkForm()) work->RefreshList();
}

// The slot is emptied first, so ZoneWorkForm() gives null from here on. The window then goes to
// the menu handler's free queue: this runs from the window's own buttons, and freeing it at once
// would destroy the button whose action is still running.
void CloseWorkForm() {
  std::unique_ptr<TVex_ZoneWorkForm> window = std::move(ZoneWorkSlot());
  if (window == nullptr) return;
  Tqe_MenuHandler* handler = MenuHandler();
  if (handler == nullptr) return;
  handler->RemoveWindow(window.get());
  handler->QueueFree(std::move(window));
}

// The first entry with exactly this base. Base 0 stands for no selection and is turned away before
// the search; the pointer stays good only while the palette's vector is not resized or replaced.
HallPaletteEntry* EntryWithBase(HallPaletteKind kind, int base) {
  std::vector<HallPaletteEntry>* entries = PaletteEntries(kind);
  if (entries == nullptr || base == 0) return nullptr;
  for (HallPaletteEntry& e : *entries)
    if (e.Base == base) return &e;
  return nullptr;
}

// The per-kind limits of the working table: base, the parts counted, the limit, the name.
struct PlaceLimit {
  int base;
  int part, otherPart;
  int limit;
  std::string_view name;
};
// Found by PaletteBase. Both part numbers of a row count toward one limit, so 30 of part 98 and 20
// of part 155 together reach the 50 of base 98.
const PlaceLimit kLimits[] = {
    {1, 1, 1, 50, "石柱"_gbk},      {78, 78, 78, 50, "石门"_gbk},    {100, 100, 100, 30, "箭塔"_gbk},
    {101, 101, 101, 20, "火箭塔"_gbk}, {102, 102, 102, 20, "冰箭塔"_gbk}, {103, 103, 103, 15, "毒气柱"_gbk},
    {104, 104, 104, 15, "喷火柱"_gbk}, {99, 99, 156, 80, "木柱"_gbk},    {98, 98, 155, 50, "石墙"_gbk},
};

// The columns beyond which nothing stands on the siege halls.
int SiegeHallColumnLimit(std::int32_t map) {
  switch (map) {
    case 9606: return 148;
    case 9607: return 152;
    case 9608: case 9612: return 150;
    case 9609: case 9613: return 151;
    case 9610: case 9611: return 146;
    default: return 299;
  }
}

// Rectangles that only touch do not overlap: columns 29..31 and 31..33 share the bound 31, but the
// first ends at column 30.
bool HalfOpenOverlap(int l1, int t1, int r1, int b1, int l2, int t2, int r2, int b2) {
  // Half-open rectangles: right and bottom exclusive.
  return l1 < r2 && l2 < r1 && t1 < b2 && t2 < b1;
}

}  // namespace

// The numbers of an entry are its base part and its count of variants. Usually these are
// consecutive parts, so base 14 with 4 covers 14..17. Bases 3, 72, 98 and 99 turn into a part
// further off (35, 80, 155, 156), which HallPaletteBaseOf and RotateSelected handle by name.
HallPalettes::HallPalettes()
    : A{{"石墙"_gbk, 1, 1},    {"木墙"_gbk, 2, 1},    {"木制箭塔"_gbk, 12, 1}, {"石制箭塔"_gbk, 13, 1},
        {"木制城门"_gbk, 76, 1}, {"石制城门"_gbk, 78, 1}, {"幡"_gbk, 42, 2},       {"武器架"_gbk, 36, 2},
        {"木箭坑"_gbk, 79, 1},  {"火龙阵"_gbk, 85, 1},  {"落石海"_gbk, 87, 1}},
      B{{"石墙"_gbk, 98, 2},    {"木柱"_gbk, 99, 2},   {"箭塔"_gbk, 100, 1}, {"火箭塔"_gbk, 101, 1},
        {"冰箭塔"_gbk, 102, 1}, {"毒气柱"_gbk, 103, 1}, {"喷火柱"_gbk, 104, 1}, {"石门"_gbk, 78, 1},
        {"石柱"_gbk, 1, 1}},
      C{{"万岳字画"_gbk, 4, 2},   {"苍松字画"_gbk, 29, 2},   {"枫红字画"_gbk, 31, 2}, {"万花朝宗毯"_gbk, 26, 1},
        {"格子地毯"_gbk, 27, 1},   {"龙凤呈祥毯"_gbk, 28, 1}, {"虎皮地毯"_gbk, 14, 4}, {"棕熊皮地毯"_gbk, 18, 4},
        {"黑熊皮地毯"_gbk, 22, 4}, {"长形屏风"_gbk, 38, 2},   {"横形屏风"_gbk, 40, 2}, {"单人床"_gbk, 33, 2},
        {"双人床"_gbk, 3, 2},      {"矮几"_gbk, 65, 1},       {"茶几"_gbk, 91, 1},     {"长桌"_gbk, 68, 2},
        {"大理石长桌"_gbk, 70, 2}, {"圆桌"_gbk, 66, 1},       {"方桌"_gbk, 91, 1},     {"竹制方桌"_gbk, 67, 1},
        {"圆椅"_gbk, 50, 1},       {"方椅"_gbk, 51, 4},       {"石制长椅"_gbk, 59, 2}, {"木制长椅"_gbk, 61, 2},
        {"太师椅"_gbk, 55, 4},     {"龙椅"_gbk, 63, 2},       {"无锁柜子"_gbk, 73, 2}, {"有锁柜子"_gbk, 72, 2},
        {"幡"_gbk, 42, 2},         {"旗帜"_gbk, 44, 2},       {"落地花瓶"_gbk, 92, 1}, {"落地烛"_gbk, 8, 1},
        {"威风八面"_gbk, 46, 2},   {"气震山河"_gbk, 48, 2}} {
  C.resize(42);
}

HallPalettes& HallPaletteSet() {
  static HallPalettes palettes;
  return palettes;
}

// A running siege battle outranks the map number. Otherwise 9603 gives A, 9606 gives B, 9702 gives
// C, and a map outside 96xx and 97xx has no palette, which the callers take as nothing to place.
HallPaletteKind ActiveHallPalette(std::int32_t map, bool inSiege) {
  if (inSiege || (map / 100 == 96 && map < 9606)) return HallPaletteKind::A;
  if (map / 100 == 96) return HallPaletteKind::B;
  if (map / 100 == 97) return HallPaletteKind::C;
  return HallPaletteKind::None;
}

HallPaletteKind ActiveHallPalette() { return ActiveHallPalette(HallSceneMap(), TVex_KDraw::SiegeMap() != 0); }

std::vector<HallPaletteEntry>* PaletteEntries(HallPaletteKind kind) {
  HallPalettes& p = HallPaletteSet();
  switch (kind) {
    case HallPaletteKind::A: return &p.A;
    case HallPaletteKind::B: return &p.B;
    case HallPaletteKind::C: return &p.C;
    default: return nullptr;
  }
}

// Sets the count, it does not add to it. All three palettes are written because some bases stand
// in more than one (1 and 78 in A and B, 42 in A and C). Parts 75 and 77 are counted under 76 and
// 78, the bases the palettes list.
void SetMaterialCount(int part, int count) {
  if (part == 75) part = 76;
  if (part == 77) part = 78;
  for (HallPaletteKind kind : {HallPaletteKind::A, HallPaletteKind::B, HallPaletteKind::C})
    for (HallPaletteEntry& e : *PaletteEntries(kind))
      if (e.Base == part && e.Variants != 0) e.Count = static_cast<std::uint16_t>(count);
  RefreshWorkList();
}

bool TakeMaterial(int base) {
  HallPaletteEntry* e = EntryWithBase(ActiveHallPalette(), base);
  // Stopping at zero also keeps the unsigned count from wrapping round to 65535.
  if (e == nullptr || e->Count == 0) return false;
  --e->Count;
  RefreshWorkList();
  return true;
}

void ReturnMaterial(int base) {
  if (HallPaletteEntry* e = EntryWithBase(ActiveHallPalette(), base)) ++e->Count;
  RefreshWorkList();
}

// The named pairs must come before the range search. Parts 35, 80, 155 and 156 lie outside the
// ranges of their bases, and in palette B the ranges run into each other: 98 with two variants
// would claim 99, and 99 would claim 100.
int HallPaletteBaseOf(int part) {
  const HallPaletteKind kind = ActiveHallPalette();
  if (kind == HallPaletteKind::A || kind == HallPaletteKind::C) {
    if (part == 3 || part == 35) return 3;
    if (part == 72 || part == 80) return 72;
  }
  if (kind == HallPaletteKind::B) {
    if (part == 98 || part == 155) return 98;
    if (part == 99 || part == 156) return 99;
    if (part == 100) return 100;
  }
  const std::vector<HallPaletteEntry>* entries = PaletteEntries(kind);
  if (entries == nullptr || part == 0) return 0;
  // The order of the entries matters where ranges meet: in palette C the entry of base 73 stands
  // before that of 72, so part 73 resolves to 73 and not to the second variant of 72.
  for (const HallPaletteEntry& e : *entries)
    if (e.Variants != 0 && part >= e.Base && part < e.Base + e.Variants) return e.Base;
  return 0;
}

int VariantCount(int base) {
  const HallPaletteEntry* e = EntryWithBase(ActiveHallPalette(), base);
  return e != nullptr ? e->Variants : 0;
}

void SelectEntry(int row) {
  TVex_KDraw* hall = HallMap();
  std::vector<HallPaletteEntry>* entries = PaletteEntries(ActiveHallPalette());
  if (hall == nullptr || entries == nullptr) return;
  if (row < 0 || row >= static_cast<int>(entries->size()))
    throw RangeError("hall palette row " + std::to_string(row) + " outside");
  const HallPaletteEntry& e = (*entries)[static_cast<std::size_t>(row)];
  // The list picks its chosen row again on every frame. Without this return each frame would
  // select the base part anew and set Variant to 0, undoing any rotation.
  if (e.Base == hall->PaletteBase && hall->SelectedPart != 0) return;
  if (e.Count == 0) {
    hall->SelectPart(0);
    return;
  }
  hall->Editing = true;
  HallPaletteSet().Tool = HallTool::Place;
  hall->SelectPart(e.Base);
  hall->Variant = 0;
}

// Parts with a distant second form jump by a fixed step: 3 + 32 = 35, 72 + 8 = 80, 98 + 57 = 155.
// The others step through their variants and wrap. Part 155 needs no case of its own: (57 + 1) % 2
// = 0 leads back to 98.
void RotateSelected() {
  TVex_KDraw* hall = HallMap();
  if (hall == nullptr) return;
  const int base = hall->PaletteBase;
  const int n = VariantCount(base);
  if (n == 0) return;
  int variant = 0;
  switch (hall->SelectedPart) {
    case 3: variant = 32; break;
    case 35: case 80: variant = 0; break;
    case 72: variant = 8; break;
    case 98: case 99: variant = 57; break;
    default: variant = (hall->Variant + 1) % n; break;
  }
  hall->SelectPart(base + variant);
  // Written after SelectPart, which also sets the palette entry, so that the next rotation and the
  // material count still work from the same base.
  hall->PaletteBase = static_cast<std::uint16_t>(base);
  hall->Variant = static_cast<std::uint8_t>(variant);
}

// ---- the editing operations of the drawer ----

bool TVex_KDraw::OverlapsObject(int col, int row, int kind) const {
  const int l = col - Selected.Width + 1, t = row - Selected.Depth + 1, r = col + 1, b = row + 1;
  for (const TVex_KBuildingNPC::Record& rec : Buildings.EditTable()) {
    if (rec.Part == 0) continue;
    const bool ground = rec.Layer == 0;
    if ((kind == 7) != ground) continue;
    if (HalfOpenOverlap(l, t, r, b, rec.X - rec.Width + 1, rec.Y - rec.Depth + 1, rec.X + 1, rec.Y + 1)) return true;
  }
  // While any of these four guardian parts is in the table, columns 30..33 and rows 62..65 are
  // kept free of everything but kind 7.
  if (kind != 7)
    for (const TVex_KBuildingNPC::Record& rec : Buildings.EditTable())
      if (rec.Part == 95 || rec.Part == 97 || rec.Part == 161 || rec.Part == 162)
        if (HalfOpenOverlap(l, t, r, b, 30, 62, 34, 66)) return true;
  return false;
}

// Maps below 9606 go by the inclusive PlaceRect, all others by the walk mask over the whole
// footprint; both then refuse overlaps. The answer is also left in CanPlace, so even a call made
// only for the preview changes the drawer's state.
bool TVex_KDraw::CanPlaceAt(int col, int row) {
  const int kind = Selected.Kind;
  const int left = col - Selected.Width + 1, top = row - Selected.Depth + 1;
  bool ok = true;
  if (MapId < 9606) {
    // The wall bands never hold on the halls that reach the editor: walls hung on a wall
    // (kinds 2 and 3) cannot be placed there.
    if (kind == 2 || kind == 3)
      ok = false;
    else
      ok = left >= PlaceRect.Left && col <= PlaceRect.Right && top >= PlaceRect.Top && row <= PlaceRect.Bottom;
    ok = ok && !OverlapsObject(col, row, kind);
  } else {
    // The limit column itself is still allowed: on 9606 column 148 passes and 149 does not.
    // Testing `col` is enough because it is the footprint's rightmost column.
    if (IsSiegeHallMap(MapId) && col > SiegeHallColumnLimit(MapId)) ok = false;
    for (int c = left; ok && c <= col; ++c)
      for (int r = top; ok && r <= row; ++r)
        if (IsCellBlocked({c, r})) ok = false;
    ok = ok && !OverlapsObject(col, row, kind);
  }
  CanPlace = ok;
  return ok;
}

// The grid bounds are tested before CanPlaceAt, and the limit before the material, so a refused
// placement costs nothing.
void TVex_KDraw::PutSelectedPart(int col, int row) {
  if (col < 0 || col >= kGridCells || row < 0 || row >= kGridCells || SelectedPart == 0 || !CanPlaceAt(col, row)) return;
  for (const PlaceLimit& limit : kLimits) {
    if (limit.base != PaletteBase) continue;
    int placed = 0;
    for (const TVex_KBuildingNPC::Record& r : Buildings.EditTable())
      if (r.Part != 0 && (r.Part == limit.part || r.Part == limit.otherPart)) ++placed;
    if (placed >= limit.limit) {
      AddStageNote(std::string(limit.name) + std::string("布置数量已达上限"_gbk));
      return;
    }
  }
  // With no unit left the selection is cleared, which also ends the preview under the pointer.
  if (!TakeMaterial(PaletteBase)) {
    SelectPart(0);
    return;
  }
  // The unit was taken before the object was stored, so a failed store (-1) has to give it back.
  if (PlaceIntoEditor(col, row) < 0) ReturnMaterial(PaletteBase);
  if (BlockOverlay) RebuildEditBlockMap();
}

// Collects the records whose footprint holds the cell, lowest index first, until Picks is full. A
// record at X 40 with width 3 holds columns 38..40. Cabinets and guardians are passed over, so
// they can be neither deleted nor picked up.
void TVex_KDraw::PickEditObjects(int col, int row) {
  Picks.fill(-1);
  PickCount = 0;
  for (int i = 0; i < TVex_KBuildingNPC::kRecords && PickCount < static_cast<int>(Picks.size()); ++i) {
    const TVex_KBuildingNPC::Record& r = Buildings.EditAt(i);
    if (r.Part == 0 || IsContainer(r.Part) || IsHallGuardian(r.Part)) continue;
    if (col > r.X - r.Width && col <= r.X && row > r.Y - r.Depth && row <= r.Y) Picks[static_cast<std::size_t>(PickCount++)] = i;
  }
}

// Removes one object a call, the one with the lowest index. EditorTick calls this on every frame
// while the button is held, so a long press on one cell goes on to the next object there, and a
// drag deletes along its way.
void TVex_KDraw::DeleteAt(int col, int row) {
  PickEditObjects(col, row);
  if (PickCount > 0) {
    Buildings.RemoveEditObject(Picks[0]);
    Buildings.RebuildFromEdit();
  }
  if (BlockOverlay) RebuildEditBlockMap();
}

// Moves the object from the table into the selection and changes the tool to Carry; the put itself
// waits for the next press. The part number is read before the record is removed, since the
// selection needs it afterwards.
void TVex_KDraw::PickUpAt(int col, int row) {
  PickEditObjects(col, row);
  if (PickCount > 0) {
    HallPaletteSet().Tool = HallTool::Carry;
    const int part = Buildings.EditAt(Picks[0]).Part;
    Buildings.RemoveEditObject(Picks[0]);
    Buildings.RebuildFromEdit();
    SelectPart(part);
  }
  if (BlockOverlay) RebuildEditBlockMap();
}

// Guardians are not sent. Part 42 is left out at column 90 on any map and everywhere on siege
// halls, where parts 105..154 stay behind too; the turned walls 155 and 156 lie just past that
// range and are sent.
bool TVex_KDraw::IsSubmittable(int index) const {
  const TVex_KBuildingNPC::Record& r = Buildings.EditAt(index);
  if (r.Part == 0 || IsHallGuardian(r.Part)) return false;
  if (r.Part == 42 && (r.X == 90 || IsSiegeHallMap(MapId))) return false;
  if (IsSiegeHallMap(MapId) && r.Part >= 105 && r.Part <= 154) return false;
  return true;
}

// The records follow in table order with no count or separator, so the length is three times the
// number of objects; an empty table gives an empty body.
std::string TVex_KDraw::SubmitBody() const {
  std::string body;
  for (int i = 0; i < TVex_KBuildingNPC::kRecords; ++i) {
    if (!IsSubmittable(i)) continue;
    const TVex_KBuildingNPC::Record& r = Buildings.EditAt(i);
    body += static_cast<char>(r.Part & 0xFF);
    body += static_cast<char>(r.X & 0xFF);
    body += static_cast<char>(r.Y & 0xFF);
  }
  return body;
}

void TVex_KDraw::SubmitLayout() {
  RebuildEditBlockMap();
  if (Tqe_MsgSender* sender = HousingSender()) sender->SendCmd147(kSubmitLayout, MapId, SubmitBody());
}

// Place, Delete and PickUp act on every held frame, so a drag works cell by cell. Only Carry looks
// at FreshPress.
void TVex_KDraw::EditorTick() {
  if (!Held) return;
  const Cell cell = ScreenToCell(MouseX, MouseY);
  switch (HallPaletteSet().Tool) {
    case HallTool::Place: PutSelectedPart(cell.col, cell.row); break;
    case HallTool::Delete: DeleteAt(cell.col, cell.row); break;
    case HallTool::PickUp: PickUpAt(cell.col, cell.row); break;
    case HallTool::Carry:
      // Picking up sets Carry in the middle of a press. FreshPress is false by the next frame, so
      // the object is not put straight back; after a release the next press puts it, clears the
      // selection and returns to Place.
      if (FreshPress) {
        PutSelectedPart(cell.col, cell.row);
        SelectPart(0);
        HallPaletteSet().Tool = HallTool::Place;
      }
      break;
    case HallTool::SaveRecord:
    case HallTool::LoadRecord: break;
  }
  FreshPress = false;
}

// Delete and PickUp show only a marker on the cell. Otherwise the selected part is drawn piece by
// piece in layer 2 with owner -1, as no record exists yet; mode 1 (effect 0, tint 1) shows that
// the cell is refused.
void TVex_KDraw::DrawCursorPreview(std::int32_t originX, std::int32_t originY) {
  const Cell cell = ScreenToCell(MouseX, MouseY);
  const HallTool tool = HallPaletteSet().Tool;
  if (tool == HallTool::Delete || tool == HallTool::PickUp) {
    const MapPoint centre = CellToPoint(cell);
    DrawCellMarker(tool == HallTool::Delete ? CellMarker::Delete : CellMarker::Move, centre.x - originX - 48,
                   centre.y - originY - 16);
    return;
  }
  if (SelectedPart == 0) return;
  const bool can = CanPlaceAt(cell.col, cell.row);
  for (int k = 0; k < Selected.PieceCount && k < TComponentInfo::kMaxPieces; ++k) {
    const TComponentPiece& piece = Selected.Pieces[static_cast<std::size_t>(k)];
    DrawPiece(originX, originY, cell.col + piece.Col, cell.row + piece.Row, piece.Picture, 2, can ? 0 : 1, -1);
  }
}

void TVex_KDraw::DrawBlockedOverlay(std::int32_t originX, std::int32_t originY) {
  const int limit = IsSiegeHallMap(MapId) ? SiegeHallColumnLimit(MapId) : kGridCells;
  for (int c = OriginCell.col - kHallOverlayReach; c <= OriginCell.col + kHallOverlayReach; ++c)
    for (int r = OriginCell.row - kHallOverlayReach; r <= OriginCell.row + kHallOverlayReach; ++r) {
      // On siege halls the columns past the limit are marked even where the mask leaves them open,
      // because CanPlaceAt refuses them as well.
      if (!IsCellBlocked({c, r}) && !(IsSiegeHallMap(MapId) && c > limit)) continue;
      const MapPoint p = CellToPoint({c, r});
      DrawCellMarker(CellMarker::Blocked, p.x - originX - 48, p.y - originY - 16);
    }
}

// ---- requests and answers ----

void RequestZoneBuilding() {
  const std::uint16_t map = HallSceneMap();
  if (!IsOrgHallMap(map)) {
    AddStageNote("在总坛内才能布置"_gbk);
    return;
  }
  if (Tqe_MsgSender* sender = HousingSender()) sender->SendCmd147(kBuildRequest, map, {});
}

// A second answer while the window is open keeps the window and sets the counts anew. Editing is
// not switched on here: that happens with the first chosen row or tool, and until then
// HallEditorLeftPress ignores the mouse.
void StartHallBuilding(const std::vector<std::pair<int, int>>& materials) {
  TVex_KDraw* hall = HallMap();
  if (ZoneWorkSlot() == nullptr) {
    ZoneWorkSlot() = std::make_unique<TVex_ZoneWorkForm>();
    if (IsSiegeHallMap(HallSceneMap())) {
      ZoneWorkSlot()->HidePageButtons();
      ZoneWorkSlot()->UseRecordButtons();
    }
    if (Tqe_MenuHandler* handler = MenuHandler()) handler->AddWindow(ZoneWorkSlot().get());
  }
  for (const auto& [part, count] : materials) SetMaterialCount(part, count);
  if (hall != nullptr) hall->Buildings.LoadFloorIntoEditor();
  // Only the change from the map view takes over its origin and the pointer; an answer that
  // arrives during editing leaves the view where the player has scrolled it.
  if (Tqe_SceneCtrl* scene = SceneCtrl(); scene != nullptr && scene->SceneKind == kSceneZoneMap) {
    scene->SceneKind = kSceneZoneEditor;
    // The editing view starts where the map view stood.
    if (const Tqe_MapCtrl* view = MapView(); hall != nullptr && view != nullptr) {
      hall->OriginX = view->OriginX;
      hall->OriginY = view->OriginY;
    }
    // The pointer stays where it is until it moves: the editor must not scroll to a corner.
    if (const Tqe_MenuHandler* handler = MenuHandler(); hall != nullptr && handler != nullptr)
      hall->SetMousePos(handler->MouseX, handler->MouseY);
  }
  if (hall != nullptr) hall->SelectPart(0);
  if (Tqe_Cursor* cursor = GameCursor()) cursor->CancelAction();
  RefreshWorkList();
}

// The window closes and the scene returns to the map view before the layout goes out; nothing here
// waits for an answer or loads the floor again.
void ConfirmHallLayout() {
  CloseWorkForm();
  TVex_KDraw* hall = HallMap();
  if (hall == nullptr) return;
  hall->RebuildEditBlockMap();
  hall->Editing = false;
  SetHallSceneKind(kSceneZoneMap);
  hall->SubmitLayout();
}

// The message carries map 0 and an empty body. The floor is then loaded anew for the hall's map,
// or for the siege battle when one runs, in place of the edited drawing.
void CancelHallLayout() {
  CloseWorkForm();
  SetHallSceneKind(kSceneZoneMap);
  if (Tqe_MsgSender* sender = HousingSender()) sender->SendCmd147(kLeaveEditor, 0, {});
  if (TVex_KDraw* hall = HallMap()) {
    hall->Editing = false;
    hall->Buildings.LoadFloor(hall->MapId, TVex_KDraw::SiegeMap() != 0);
  }
}

void HallEditorLeftPress() {
  TVex_KDraw* hall = HallMap();
  if (hall == nullptr || !hall->Editing) return;
  // Copied once a press and before EditorTick changes anything, so a whole drag lies between one
  // copy and the next.
  hall->Buildings.SaveEditCopy();
  hall->Held = true;
}

// Does not ask for Editing, so a button released after the editor has closed still clears Held.
void HallEditorLeftRelease() {
  if (TVex_KDraw* hall = HallMap()) {
    hall->Held = false;
    hall->FreshPress = true;
  }
}

void HallEditorRightPress() {
  if (TVex_KDraw* hall = HallMap(); hall != nullptr && hall->Editing) RotateSelected();
}

// ---- the tool window ----

TVex_ZoneWorkForm::TVex_ZoneWorkForm() {
  Layouts.Load();
  Picture = MenuPicture("Mir001");
  SetBounds(660, 70, 140, 265);
  SetVisible(true);
  List = &NewChild<TVex_ListBox5>();
  List->SetBounds(10, 0, 250, 180);
  List->SetRowHeight(18);
  List->SetAutoSize(false);
  List->SetVisible(true);
  List->Pager.page = [this] { return Page; };
  List->Pager.pickFlag = [] { return static_cast<std::int32_t>(HallPaletteSet().Tool); };
  List->Pager.setPickFlag = [](std::int32_t tool) { HallPaletteSet().Tool = static_cast<HallTool>(tool); };
  List->Pager.pickListPart = [](std::int32_t index) { SelectEntry(index); };
  // Each button's action keeps its own copy of the tool, since it runs long after this constructor
  // has returned. Choosing a tool also switches Editing on, so Delete works before any part is
  // selected.
  const auto tool = [](HallTool t) {
    return [t] {
      // The delete tool waits for the saved-layout dialog's answer.
      if (t == HallTool::Delete && TB_ChooseForm::Shared() != nullptr) return;
      HallPaletteSet().Tool = t;
      if (TVex_KDraw* hall = HallMap()) hall->Editing = true;
    };
  };
  struct ButtonRow {
    std::int32_t left, top, width, height;
    std::int32_t picture;
    std::function<void()> action;
  };
  // The order counts: HidePageButtons hides the first two by index. The loop below runs over
  // Buttons and not over this table, so the table needs at least as many rows as Buttons has
  // places.
  const ButtonRow rows[] = {
      // A new page clears the chosen row: the list picks its chosen row's entry on every frame.
      {119, 200, 17, 20, MenuPicture("Scr001"),
       [this] {
         Page = Page > 0 ? Page - 1 : 0;
         List->ItemIndex = -1;
       }},
      {119, 220, 17, 20, MenuPicture("Scr002"),
       [this] {
         ++Page;
         List->ItemIndex = -1;
       }},
      {5, 200, 57, 20, LetteredPicture("Mir002"), [] { ConfirmHallLayout(); }},
      {62, 200, 57, 20, LetteredPicture("Mir003"),
       [] {
         if (TVex_KDraw* hall = HallMap()) {
           hall->Buildings.SwapWithSaved();
           if (hall->BlockOverlay) hall->RebuildEditBlockMap();
         }
       }},
      {5, 220, 57, 20, LetteredPicture("Mir004"), tool(HallTool::Delete)},
      {62, 220, 57, 20, LetteredPicture("Mir005"), tool(HallTool::PickUp)},
      {5, 240, 130, 20, LetteredPicture("Mir006"),
       [] {
         if (TB_ChooseForm::Shared() != nullptr) return;
         if (TVex_KDraw* hall = HallMap()) {
           // Edits rebuild the mask only while the overlay is on, so it may be out of date here
           // and is rebuilt before the overlay shows.
           hall->RebuildEditBlockMap();
           hall->BlockOverlay = !hall->BlockOverlay;
         }
       }},
      {123, 0, 17, 17, MenuPicture("cls002"),
       [] {
         if (TB_ChooseForm::Shared() == nullptr) CancelHallLayout();
       }},
  };
  for (std::size_t i = 0; i < Buttons.size(); ++i) {
    const ButtonRow& row = rows[i];
    Buttons[i] = &AddPictureButton(*this, row.left, row.top, row.width, row.height, row.picture);
    Buttons[i]->OnClick = row.action;
  }
  RefreshList();
}

void TVex_ZoneWorkForm::Paint() { DrawMenuPicture(Picture, Left, Top, true); }

void TVex_ZoneWorkForm::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  Paint();
  const std::int32_t mx = handler.PaintMouseX(), my = handler.PaintMouseY();
  // With a background picture only its opaque pixels claim the pointer, so clicks through its
  // transparent parts reach what lies behind; without one the whole rectangle counts.
  if (GetBoundsRect().Contains(mx, my) && (Picture < 0 || MenuPictureOpaqueAt(Picture, mx - Left, my - Top)))
    handler.ClaimHit(this);
  Tqe_Form::PaintAndHitTest(handler);
}

// SelectEntry uses the list row as the palette index. That holds because the skipped entries
// without variants stand only at the tail of a palette, behind the named ones.
void TVex_ZoneWorkForm::RefreshList() {
  List->Clear();
  const std::vector<HallPaletteEntry>* entries = PaletteEntries(ActiveHallPalette());
  if (entries == nullptr) return;
  for (const HallPaletteEntry& e : *entries) {
    if (e.Variants == 0) continue;
    Bytes row(e.Name);
    // Names are GBK with two bytes a character, so a two-character name gets eight spaces and the
    // counts all start at byte 12.
    if (row.size() < kPaletteNameBytes) row.append(kPaletteNameBytes - row.size(), ' ');
    List->Items.push_back(row + std::to_string(e.Count));
  }
}

void TVex_ZoneWorkForm::HidePageButtons() {
  Buttons[0]->SetVisible(false);
  Buttons[1]->SetVisible(false);
}

TVex_ZoneWorkForm* ZoneWorkForm() { return ZoneWorkSlot().get(); }

// The palettes start afresh, counts and tool included. Their vectors are replaced, so entry
// pointers taken earlier must not be used after this.
void ResetHallEditor() {
  ZoneWorkSlot().reset();
  HallPalettes& p = HallPaletteSet();
  p = HallPalettes{};
}

}  // namespace xv
