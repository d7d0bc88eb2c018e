/*
 * Keeps the furniture records of the house floors, an editable layout with a saved twin, and the
 * clicks and hover labels of placed furniture. SelectSlot chooses the floor that the floor methods
 * work on. Part 0 marks a free record everywhere, and a record's index links it to its drawn
 * pieces and to the module of the same number, so records are not moved to close gaps. After
 * records change, a rebuild method has to redraw them and recount; the editor's layout reaches the
 * floor only through CommitEditLayout.
 */
#include "features/housing/home_layout.h"

#include <algorithm>
#include <string>

#include "client/msg_sender.h"
#include "client/qe_stage.h"
#include "client/stage_services.h"
#include "core/errors.h"
#include "core/gbk_text.h"
#include "features/housing/home_grid.h"
#include "features/housing/housing_world.h"
#include "resources/qe_chinese.h"
#include "screens/command_restrictions.h"
#include "screens/qe_ok_cancel_form.h"
#include "screens/screen_drawing.h"
#include "screens/shared_dialogs.h"
#include "world/characters/role/qe_role.h"
#include "world/scene/qe_scene.h"
#include "world/view/qe_map_ctrl.h"

namespace xv {
namespace {

using namespace xv::literals;

// These part ranges repeat rows of kGroups and decide what a click does, so a change in the table
// has to be made here too.
constexpr int kLastBuyUpStall = 20, kFirstBuyUpStall = 17, kFirstSellStall = 21, kLastSellStall = 24;
constexpr int kLastCabinet = 16, kFirstBed = 25, kLastBed = 32, kGameBoard = 77;
// Ids above this one cannot use furniture while a player trade is open.
constexpr std::uint32_t kTradeLockedIdsAbove = 1900;

struct GroupRange {
  int first, last;
  std::string_view name;
};
// The ranges cover parts 1 to 77 without gaps or overlaps, and GroupOfPart returns a row's index.
// FurnitureClicked calculates the same index plus one, so the order of the rows matters.
constexpr GroupRange kGroups[] = {
    {1, 4, "大型置物柜"_gbk},  {5, 8, "小型木柜"_gbk},    {9, 12, "大型书柜"_gbk},  {13, 16, "书架"_gbk},
    {17, 20, "收购摊"_gbk},    {21, 24, "贩卖摊"_gbk},    {25, 28, "雕花木纹床"_gbk}, {29, 32, "木板床"_gbk},
    {33, 36, "桧木装饰柜"_gbk}, {37, 40, "武器装饰柜"_gbk}, {41, 44, "锦缎屏风"_gbk},  {45, 48, "木制屏风"_gbk},
    {49, 52, "红桧木桌"_gbk},  {53, 56, "杉松木桌"_gbk},  {57, 60, "红桧木椅"_gbk},  {61, 64, "杉松木椅"_gbk},
    {65, 68, "镜子"_gbk},      {69, 72, "熊皮地毯"_gbk},  {73, 74, "格纹地毯"_gbk},  {75, 75, "翠绿瓷器"_gbk},
    {76, 76, "柳树春秋"_gbk},  {77, 77, "围棋盘"_gbk},
};

// The hover label's offsets from the cell centre, by part (index = part - 1).
struct LabelOffset {
  std::int16_t dx, dy;
};
constexpr LabelOffset kLabelOffsets[] = {
    {80, 100}, {0, 100},  {80, 100}, {0, 100},  {60, 80},  {10, 80},  {60, 80},  {10, 80},  {70, 110},
    {-10, 110}, {70, 110}, {-10, 110}, {50, 130}, {-30, 130}, {50, 130}, {-30, 130}, {20, 90},  {10, 90},
    {20, 90},  {10, 90},  {20, 110}, {20, 110}, {20, 110}, {20, 110}, {60, 70},  {0, 70},   {60, 70},
    {0, 70},   {30, 60},  {0, 70},   {30, 60},  {0, 70},   {70, 150}, {0, 150},  {70, 150}, {0, 150},
    {60, 100}, {20, 100}, {60, 100}, {20, 100}, {80, 120}, {-30, 120}, {80, 120}, {-30, 120}, {70, 120},
    {-30, 120}, {70, 120}, {-30, 120}, {50, 70},  {15, 65},  {50, 70},  {15, 65},  {50, 65},  {15, 65},
    {50, 65},  {15, 65},  {30, 80},  {30, 80},  {30, 70},  {30, 70},  {30, 70},  {30, 70},  {30, 70},
    {30, 70},  {0, 100},  {30, 100}, {30, 100}, {0, 100},  {0, 100},  {0, 100},  {0, 100},  {0, 100},
    {0, 100},  {0, 100},  {32, 100}, {30, 110}, {24, 58},
};
// DrawHoverLabel indexes the table with part - 1 and checks only the group, so there must be one
// entry for each of the 77 parts.
static_assert(std::size(kLabelOffsets) == 77);

// The own character may run the house's furniture: the owner of a house without tenant, or its
// tenant.
bool OnOwnerSide() {
  const Tmir_homeHandle* home = HomeHandle();
  const Tqe_Role* role = Role();
  if (home == nullptr || role == nullptr) return false;
  const std::uint32_t own = role->OwnId;
  // A tenant replaces the owner: with owner 7 and tenant 9 only 9 qualifies, and with tenant 0
  // only 7 does. The answer depends on House having been filled for the current scene.
  return (home->House.TenantId == 0 && home->House.OwnerId == own) || (home->House.TenantId != 0 && home->House.TenantId == own);
}

int PartOfModule(std::uint16_t index) {
  const TROV_KBuildingNPC* store = HomeBuildings();
  // Without a store the answer is 0, which matches no branch of LeftClick.
  return store != nullptr ? store->FloorRecord(index).Part : 0;
}

}  // namespace

TROV_KBuildingNPC::TROV_KBuildingNPC(TROV_KDraw& drawer) : drawer_(drawer), floors_(kSlots) {
  // Each module learns its own number, because the click and label methods use it to find their
  // floor record.
  for (int k = 0; k < kRecords; ++k) Modules[static_cast<std::size_t>(k)].Index = static_cast<std::uint16_t>(k);
}

// The last two digits and the area make the slot: 23105 gives 10 and 24105 gives 11. The hundreds
// play no part, so 23205 shares slot 10 with 23105. Maps outside both areas use slot 0, and a slot
// past the end gives kNone.
int TROV_KBuildingNPC::SlotOfMap(std::uint16_t map) {
  const int area = map / 1000;
  if (area != 23 && area != 24) return 0;
  const int n = map % 100;
  const int slot = n * 2 + (area == 24 ? 1 : 0);
  return slot < kSlots ? slot : kNone;
}

int TROV_KBuildingNPC::GroupOfPart(int part) {
  for (std::size_t g = 0; g < std::size(kGroups); ++g)
    if (part >= kGroups[g].first && part <= kGroups[g].last) return static_cast<int>(g);
  return -1;
}

// The index -1 from GroupOfPart is accepted and yields an empty name.
std::string_view TROV_KBuildingNPC::GroupName(int group) {
  return group >= 0 && group < static_cast<int>(std::size(kGroups)) ? kGroups[group].name : std::string_view{};
}

void TROV_KBuildingNPC::SelectSlot(int slot) {
  // The check comes before the conversion to unsigned, so a negative slot throws instead of
  // turning into a huge index, and the former slot stays selected.
  if (slot < 0 || slot >= kSlots) throw RangeError("home layout slot " + std::to_string(slot) + " outside 0..119");
  currentSlot_ = static_cast<std::uint32_t>(slot);
}

// Takes the first free record, so a gap left by a removal is filled before later records. Returns
// the index, or kNone on a full floor. Nothing is drawn here.
int TROV_KBuildingNPC::AddFloorRecord(int part, int col, int row, std::uint8_t blocks, std::int32_t width,
                                      std::int32_t depth) {
  Layout& floor = CurrentFloor();
  for (int k = 0; k < kRecords; ++k) {
    Record& r = floor[static_cast<std::size_t>(k)];
    if (r.Part != 0) continue;
    r = Record{0, static_cast<std::uint16_t>(part), static_cast<std::uint16_t>(col), static_cast<std::uint16_t>(row),
               blocks, 0, width, depth};
    ++floorCounts_[currentSlot_];
    ++runningCount_;
    return k;
  }
  return kNone;
}

int TROV_KBuildingNPC::AddEditRecord(int part, int col, int row, std::int32_t width, std::int32_t depth) {
  for (int k = 0; k < kRecords; ++k) {
    Record& r = edit_[static_cast<std::size_t>(k)];
    if (r.Part != 0) continue;
    // Coverings get a blocks value of 0 and other parts 1, whereas AddFloorRecord takes that value
    // from its caller.
    r = Record{0, static_cast<std::uint16_t>(part), static_cast<std::uint16_t>(col), static_cast<std::uint16_t>(row),
               static_cast<std::uint8_t>(IsCovering(part) ? 0 : 1), 0, width, depth};
    ++editCount_;
    return k;
  }
  AddStageNote("布置物不能超过120件物品"_gbk);
  return kNone;
}

void TROV_KBuildingNPC::RemoveEditRecord(int index) {
  // A bad index throws through at() before any counter changes. The part is read first because the
  // stall counters and the stock still need it after the record is freed.
  Record& r = edit_.at(static_cast<std::size_t>(index));
  const int p = r.Part;
  if (p >= kFirstBuyUpStall && p <= kLastBuyUpStall) --drawer_.BuyUpStalls;
  if (p >= kFirstSellStall && p <= kLastSellStall) --drawer_.SellStalls;
  drawer_.ReturnToStock(p);
  if (p != 0) {
    r.Part = 0;
    --editCount_;
  }
}

// Setting Part to 0 is enough to free a record; the other fields stay until the record is reused.
// Only the selected floor is emptied.
void TROV_KBuildingNPC::ClearFloor() {
  drawer_.FillMask(false);
  drawer_.ClearLayers();
  for (Record& r : CurrentFloor()) r.Part = 0;
  floorCounts_[currentSlot_] = 0;
  runningCount_ = 0;
}

// Mask and layers are cleared first so that pieces of the former layout do not remain. The part
// must be selected before AddPieces, which receives only the cell and the record index. The block
// map comes last, once all pieces are in, and the counters are recounted from the records.
void TROV_KBuildingNPC::RebuildFloorDrawing() {
  drawer_.FillMask(false);
  drawer_.ClearLayers();
  floorCounts_[currentSlot_] = 0;
  runningCount_ = 0;
  const Layout& floor = CurrentFloor();
  for (int k = 0; k < kRecords; ++k) {
    const Record& r = floor[static_cast<std::size_t>(k)];
    if (r.Part == 0) continue;
    drawer_.SelectPart(r.Part);
    drawer_.AddPieces(r.Col, r.Row, k);
    ++floorCounts_[currentSlot_];
    ++runningCount_;
  }
  drawer_.RebuildBlockMap();
}

// The editor's counterpart of RebuildFloorDrawing: it reads edit_ and leaves the floor records and
// their counters alone.
void TROV_KBuildingNPC::RebuildEditDrawing() {
  drawer_.FillMask(false);
  drawer_.ClearLayers();
  editCount_ = 0;
  for (int k = 0; k < kRecords; ++k) {
    const Record& r = edit_[static_cast<std::size_t>(k)];
    if (r.Part == 0) continue;
    drawer_.SelectPart(r.Part);
    drawer_.AddPieces(r.Col, r.Row, k);
    ++editCount_;
  }
  drawer_.RebuildEditBlockMap();
}

void TROV_KBuildingNPC::LoadFloorIntoEditor() {
  editCount_ = 0;
  edit_ = Layout{};
  for (const Record& r : CurrentFloor()) {
    // Free records and cells at column or row 256 and above are left out. The rest are placed
    // again through the drawer instead of being copied.
    if (r.Part == 0 || r.Col >= 256 || r.Row >= 256) continue;
    if (r.Part != drawer_.SelectedPart) drawer_.SelectPart(r.Part);
    drawer_.PlaceAtCell(r.Col, r.Row);
  }
  RebuildEditDrawing();
}

// Calling it twice brings the first layout back. The drawing has to be rebuilt because the layers
// still show the layout that has just moved to saved_.
void TROV_KBuildingNPC::SwapEditAndSaved() {
  std::swap(edit_, saved_);
  std::swap(editCount_, savedCount_);
  RebuildEditDrawing();
  if (drawer_.BlockOverlay) drawer_.RebuildEditBlockMap();
}

// Every field goes across, so the committed floor blocks and answers like one the server sent.
void TROV_KBuildingNPC::CommitEditLayout() {
  Layout& floor = CurrentFloor();
  floor = Layout{};
  floorCounts_[currentSlot_] = 0;
  for (int k = 0; k < kRecords; ++k) {
    const Record& r = edit_[static_cast<std::size_t>(k)];
    if (r.Part == 0) continue;
    // The index is kept, gaps included, so a piece has the same record number on the floor as in
    // the editor. Drawing is left to RebuildFloorDrawing.
    floor[static_cast<std::size_t>(k)] = r;
    ++floorCounts_[currentSlot_];
  }
}

// Only parts that are not coverings are shown as modules. Adding, clearing or committing records
// does not update these flags, so run this afterwards.
void TROV_KBuildingNPC::RefreshShownFlags() {
  const Layout& floor = CurrentFloor();
  for (int k = 0; k < kRecords; ++k) {
    const int p = floor[static_cast<std::size_t>(k)].Part;
    Modules[static_cast<std::size_t>(k)].Shown = (p != 0 && !IsCovering(p)) ? 1 : 0;
  }
}

void TROV_KBuildingNPC::KeepFloorCopy() {
  reload_ = {};
  reloadCount_ = 0;
  for (const Record& r : CurrentFloor()) {
    if (r.Part == 0) continue;
    // The copy is packed: records 0 and 3 become entries 0 and 1. Original indexes are lost, and
    // only part and cell are kept.
    reload_[static_cast<std::size_t>(reloadCount_++)] = {r.Part, r.Col, r.Row};
  }
}

// Parts 33 to 76 do nothing on a left click. Cabinets and buy-up stalls act alike for everyone,
// while sell stalls, beds and the game board tell the owner's side from visitors. Staff ids and a
// running trade end the click before anything is sent.
void TROV_NPCModule::LeftClick() const {
  const Tqe_Role* role = Role();
  if (role == nullptr || IsStaffId(role->OwnId)) return;
  if (role->OwnId > kTradeLockedIdsAbove && HomeFurniturePortSet().tradeOpen && HomeFurniturePortSet().tradeOpen()) return;
  Tqe_MsgSender* sender = HousingSender();
  if (sender == nullptr) return;
  const int p = PartOfModule(Index);
  const bool owner = OnOwnerSide();
  if (p >= 1 && p <= kLastCabinet) {
    // The message counts furniture from 1, so module 0 is sent as 1.
    sender->SendCmd157(5, Index + 1);
  } else if (p >= kFirstBuyUpStall && p <= kLastBuyUpStall) {
    sender->SendHomeCmd16();
  } else if (p >= kFirstSellStall && p <= kLastSellStall) {
    sender->SendHomeCmd20();
    if (owner)
      if (Tmir_homeHandle* home = HomeHandle()) home->InputKind = 5;
  } else if (p >= kFirstBed && p <= kLastBed) {
    if (!owner) {
      sender->SendHomeCmd34();
    } else if (Tqe_OKCancelForm* ask = OKCancelForm()) {
      ask->AskWithTag("是否要休息？"_gbk, 0, [](bool ok, std::int32_t) {
        // The answer arrives through a callback, so it fetches the sender again instead of keeping
        // the pointer from the click.
        if (Tqe_MsgSender* s = HousingSender(); ok && s != nullptr) s->SendHomeCmd35();
      });
    }
  } else if (p == kGameBoard) {
    if (!owner) {
      sender->SendHomeCmd33();
    } else {
      if (const auto& open = HomeFurniturePortSet().openGameBoard) open();
      if (Tmir_homeHandle* home = HomeHandle()) home->PlayedFromHome = true;
    }
  }
}

void TROV_NPCModule::RightClick() const {
  if (!OnOwnerSide()) return;
  // Passes the 0-based index; FurnitureClicked adds the 1 itself.
  if (Tmir_homeHandle* home = HomeHandle()) home->FurnitureClicked(Index);
}

void TROV_NPCModule::DrawHoverLabel() const {
  const TROV_KDraw* drawer = HomeMap();
  const TROV_KBuildingNPC* store = HomeBuildings();
  if (drawer == nullptr || store == nullptr) return;
  const TROV_KBuildingNPC::Record& r = store->FloorRecord(Index);
  MapPoint p;
  TGUGridGeometry::CellToPoint(p.x, p.y, r.Col, r.Row, 0, 0, drawer->WorldWidth, drawer->WorldHeight);
  const int group = TROV_KBuildingNPC::GroupOfPart(r.Part);
  // The group check also guards the index: a free record has part 0 and would otherwise read entry
  // -1.
  const LabelOffset offset = group >= 0 ? kLabelOffsets[r.Part - 1] : LabelOffset{0, 0};
  const Tqe_MapCtrl* view = MapView();
  const std::int32_t cameraX = view != nullptr ? view->OriginX : 0, cameraY = view != nullptr ? view->OriginY : 0;
  TextLook look;
  look.font = 0xFFE0;
  look.lineHeight = 20;
  look.width = 300;
  // For part 77 with its cell at 500, 400 and the camera at 100, 50, the label starts at 500 - 24
  // - 100 = 376 and 400 - 58 - 50 = 292.
  DrawSmallText(p.x - offset.dx - cameraX, p.y - offset.dy - cameraY, TROV_KBuildingNPC::GroupName(group), look);
}

HomeFurniturePorts& HomeFurniturePortSet() {
  static HomeFurniturePorts ports;
  return ports;
}

// The store belongs to the home map's drawer, so it is null whenever there is no drawer. Fetch it
// for each use instead of keeping the pointer.
TROV_KBuildingNPC* HomeBuildings() {
  TROV_KDraw* drawer = HomeMap();
  return drawer != nullptr ? &drawer->Buildings() : nullptr;
}

}  // namespace xv
