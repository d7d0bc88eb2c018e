/*
 * Runs the campfire window from opening to closing. Open takes over the grill list and the
 * campfire key and copies the bag's roastable items into Records; the grid cells own no item and
 * look up their record through TopRow at each paint, so scrolling moves no widgets. A drop ends in
 * PutOnGrill and a spot click in MouseLeftDown; both send a request and leave Foods alone, which
 * SetGrillItems, AddGrillItem and RemoveGrillItem change. Records is a snapshot, so
 * CollectRoastable has to run again when the bag changes.
 */
#include "features/placed_objects/ods_barbecue.h"

#include <algorithm>
#include <memory>

#include "client/msg_sender.h"
#include "client/qe_stage.h"
#include "core/gbk_text.h"
#include "core/item_table.h"
#include "features/placed_objects/item_npc_clicks.h"
#include "features/placed_objects/ods_item_npc.h"
#include "features/stalls/stall_objects.h"
#include "messages/family_common.h"
#include "resources/game_surfaces.h"
#include "resources/pixel_routines.h"
#include "resources/qe_dx_sur_item_db.h"
#include "resources/qe_mem8bit.h"
#include "screens/qe_command_form.h"
#include "screens/screen_drawing.h"
#include "ui/game_clock.h"
#include "ui/item_info_port.h"
#include "ui/picture_names.h"
#include "ui/qe_button.h"
#include "ui/qe_menu_handler.h"
#include "ui/qe_scroll_bar.h"
#include "ui/window_registry.h"
#include "world/characters/role/qe_role.h"

namespace xv {
namespace {

using namespace xv::literals;

// Offsets from the window's top-left, in grill order: Foods[i] lies on kSpots[i]. Painting,
// hovering and clicking share this table. With the window at 110, 50 the first spot covers screen
// x 242..285 and y 142..185.
constexpr std::array<GrillSpot, TOds_Barbecue::kGrillSpots> kSpots{
    {{132, 92}, {192, 92}, {237, 136}, {253, 186}, {237, 235}, {192, 280}, {132, 280}, {87, 235}, {70, 186}, {87, 136}}};
// The fire area, in screen points, that takes dropped food like a spot.
constexpr PixelRect kFireArea{241, 186, 347, 329};
constexpr std::uint32_t kTooltipMs = 400;
// CollectRoastable reads the first list; a spot click sends its request only for an item whose own
// list is the second.
constexpr int kBagList = 4, kFoodList = 3;
constexpr int kCloseSubCode = 19, kTakeBackSubCode = 21;

// Null without a stage controller, so callers test the result before sending.
Tqe_MsgSender* BarbecueSender() {
  Tqe_StageCtrl* ctrl = StageCtrl();
  return ctrl != nullptr ? ctrl->MsgSender() : nullptr;
}

// The campfire's flames and grill as the window shows them: the fire by its size with its
// frame's pixels from screen x 250, the grill by what roasts from screen x 230.
void DrawCampfireInWindow(const ItemNpc& fire) {
  static constexpr std::array<std::string_view, 3> kFires{"bfire", "mfire", "sfire"};
  static constexpr std::array<std::string_view, 5> kGrills{"gempty", "gother", "gfish", "gchick", "gpig"};
  if (fire.State <= 2)
    if (const Tqe_Mem8bit* picture = ItemNpcPicture(kFires[fire.State])) {
      // The large fire's frames are 96 pixels high, the others 48. 210 + 96 and 258 + 48 both give
      // 306, so fires of either size stand on the same ground line.
      const std::int32_t height = fire.State == 0 ? 96 : 48;
      CopyKeyedToBackSurface(*picture, {fire.Frame * 96, 0, fire.Frame * 96 + 96, height}, 250, fire.State == 0 ? 210 : 258);
    }
  // SubKind counts from 1, and values outside 1..5 draw no grill. The picture's second 144-pixel
  // frame is used at all times, so the grill does not move here as it does on the map.
  if (fire.SubKind >= 1 && fire.SubKind <= 5)
    if (const Tqe_Mem8bit* picture = ItemNpcPicture(kGrills[fire.SubKind - 1u]))
      CopyKeyedToBackSurface(*picture, {144, 0, 288, 144}, 230, 180);
}

}  // namespace

// Spots count from 1; a number outside 1..10 gives the offset 0, 0, which is no spot of the table.
GrillSpot GrillSpotOf(int spot) {
  return spot >= 1 && spot <= TOds_Barbecue::kGrillSpots ? kSpots[static_cast<std::size_t>(spot - 1)] : GrillSpot{};
}

// --- the bag cells ---

TOds_BarbeImage::TOds_BarbeImage(TOds_Barbecue& window, std::int32_t column, std::int32_t row)
    : Column(column), Row(row), window_(window) {}

// The cell begins each paint empty and inactive and becomes active only once its record proves
// usable, so a record that was flagged or scrolled away leaves nothing behind.
void TOds_BarbeImage::Paint() {
  if (Dragging) return;
  SetInactive(true);
  Picture = 0;
  const int k = window_.RecordOf(Column, Row);
  // At 310 records MaxTopRow is 61, so the lowest row then asks for records 320..324; this test
  // leaves those cells empty.
  if (k < 0 || k >= TOds_Barbecue::kRecords) return;
  const TOds_Barbecue::BagRecord& r = window_.Records[static_cast<std::size_t>(k)];
  // The flag hides food that is held or on the grill. The mask drops the top bit, so state 128
  // passes like state 0.
  if (r.ItemId == 0 || r.RoastFlag != TOds_Barbecue::kUsable || (r.State & 0x7F) >= 16) return;
  SetInactive(false);
  Picture = r.ItemId;
  Tqe_Image::Paint();
  if (Hovering && GameTickMs() - HoverTick > kTooltipMs) {
    // Cleared so that the info opens once per visit of the mouse and not again at every paint.
    Hovering = false;
    const WidgetRect s = ScreenRect();
    ShowItemInfo(r.ItemId, r.Value, r.SubValue, s.left, s.top, -1);
  }
}

void TOds_BarbeImage::MouseEnter() {
  Tqe_Image::MouseEnter();
  // A repeated enter call must not restart the tooltip's waiting time.
  if (Hovering) return;
  HoverTick = GameTickMs();
  Hovering = true;
}

void TOds_BarbeImage::MouseLeave() {
  Tqe_Image::MouseLeave();
  Hovering = false;
  if (Tqe_MenuHandler* handler = MenuHandler()) handler->SetPopup(nullptr);
}

void TOds_BarbeImage::MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) {
  Tqe_Image::MouseLeftDown(shift, x, y);
  Hovering = false;
}

void TOds_BarbeImage::MouseLeftUp(ShiftState shift, std::int32_t x, std::int32_t y) {
  // Read before the base call, because only a release that turns Dragging from true to false
  // counts as a drop.
  const bool wasDragging = Dragging;
  Tqe_Image::MouseLeftUp(shift, x, y);
  if (!wasDragging || Dragging) return;
  const Tqe_MenuHandler* handler = MenuHandler();
  if (handler != nullptr) window_.DropAt(*this, handler->MouseX, handler->MouseY);
}

// --- the window ---

TOds_Barbecue::TOds_Barbecue() {
  SetBounds(110, 50, 599, 422);
  Picture = MenuPicture("merc02");
  for (int r = 0; r < kRows; ++r)
    for (int c = 0; c < kColumns; ++c) {
      // Cells are stored row by row: column 2 of row 1 sits at 380, 170 and is Cells[7].
      auto& cell = NewChild<TOds_BarbeImage>(*this, c, r);
      cell.SetBounds(300 + 40 * c, 130 + 40 * r, 36, 36);
      Cells[static_cast<std::size_t>(r * kColumns + c)] = &cell;
    }
  ScrollBar = &CreateGameScrollBar(*this, 501, 128);
  ScrollBar->OnChange = [this] { TopRow = ScrollBar->ScrollPos; };
  CloseButton = &NewChild<Tqe_Button>();
  CloseButton->SetBounds(555, 28, 16, 16);
  CloseButton->Picture = MenuPicture("cls002");
  CloseButton->OnClick = [this] { CloseWindow(); };
}

// The order matters: the pending value is read before it is cleared, and CollectRoastable sets the
// RecordCount that SetupScroll needs.
void TOds_Barbecue::Open(const std::vector<std::uint16_t>& foods) {
  SetGrillItems(foods);
  Tqe_CommandForm& commands = CommandForm();
  Campfire = commands.PendingValueOf(PendingFeature::Campfire).value_or(0);
  const TOds_ItemNpcManager* manager = ItemNpcManager();
  // The slot is kept for painting the fire and for TickItemNpcs, which closes the window once the
  // slot is empty.
  CampfireSlot = manager != nullptr ? manager->IndexOfItemNpc(static_cast<std::uint32_t>(Campfire), kCampfireKind) : -1;
  commands.SetPendingValue(PendingFeature::Campfire, 0);
  CollectRoastable();
  SetupScroll();
  SetVisible(true);
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    handler->SetFocusControl(this);
    handler->SetModal(true, this);
  }
}

void TOds_Barbecue::SetGrillItems(const std::vector<std::uint16_t>& foods) {
  Foods.clear();
  for (const std::uint16_t id : foods) Foods.emplace_back(id, ItemName(id));
}

void TOds_Barbecue::AddGrillItem(std::uint16_t id) {
  Foods.emplace_back(id, ItemName(id));
  CollectRoastable();
}

// Takes off the first food with this id only, so one of two equal foods stays; the foods after it
// move up one spot. An id that is not on the grill changes nothing.
void TOds_Barbecue::RemoveGrillItem(std::uint16_t id) {
  const auto it = std::find_if(Foods.begin(), Foods.end(), [id](const auto& f) { return f.first == id; });
  if (it != Foods.end()) Foods.erase(it);
}

void TOds_Barbecue::CloseWindow() {
  CommandForm().LastItemId = 0;
  if (Tqe_MsgSender* sender = BarbecueSender()) sender->SendTableGameCommand(kCloseSubCode, {});
  // The window's ownership moves into self, and QueueFree takes it from there. Deleting it at once
  // would destroy the object while its own close button's handler is still running.
  std::unique_ptr<Tqe_GrBasic> self = TakeWindowInstance(RegisteredWindow::Barbecue);
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    handler->SetModal(false, this);
    handler->RemoveWindow(this);
    SetVisible(false);
    if (self) handler->QueueFree(std::move(self));
  }
}

// The old records go first, so without a role the grid is simply empty. Flags set by PutOnGrill
// are lost too and are worked out anew from the item's state.
void TOds_Barbecue::CollectRoastable() {
  Records = {};
  RecordCount = 0;
  const Tqe_Role* role = Role();
  if (role == nullptr) return;
  const RoleItemList& bag = role->ItemList(kBagList);
  for (const RoleItemEntry& e : bag.Entries) {
    if (RecordCount >= kRecords) break;
    if (e.ItemId == 0 || !IsRoastable(e.ItemId)) continue;
    BagRecord& r = Records[static_cast<std::size_t>(RecordCount++)];
    r.ItemId = e.ItemId;
    r.Value = e.Value;
    r.SubValue = e.SubValue;
    r.State = e.State;
    // Held food keeps its record, so it shows as a gap in the grid and the cells after it do not
    // shift.
    r.RoastFlag = e.State != 0 && e.State != 128 ? kHeld : kUsable;
  }
}

void TOds_Barbecue::SetupScroll() {
  // Rounds up: 11 records make 3 rows and MaxTopRow 2, which lets the last row scroll to the top.
  // TopRow is then lowered if the list has shrunk, down to 0 for an empty one.
  const std::int32_t rows = (RecordCount + 4) / 5;
  MaxTopRow = std::max(rows - 1, 0);
  TopRow = std::min(TopRow, MaxTopRow);
  ScrollBar->SetMax(MaxTopRow);
  ScrollBar->SetPosition(TopRow);
}

int TOds_Barbecue::GrillSpotAt(std::int32_t x, std::int32_t y) const {
  for (int i = 1; i <= kGrillSpots; ++i) {
    const GrillSpot s = GrillSpotOf(i);
    if (x >= Left + s.x && x < Left + s.x + kSpotSize && y >= Top + s.y && y < Top + s.y + kSpotSize) return i;
  }
  return -1;
}

void TOds_Barbecue::PutOnGrill(int k) {
  if (Foods.size() >= kGrillSpots || k < 0 || k >= kRecords) return;
  BagRecord& r = Records[static_cast<std::size_t>(k)];
  if (r.ItemId == 0) return;
  // Empties the cell at its next paint, so the same record cannot be dragged again while the
  // request is under way.
  r.RoastFlag = kOnGrill;
  RoastItem(static_cast<std::uint32_t>(Campfire), r.ItemId, r.Value, r.SubValue);
}

void TOds_Barbecue::DropAt(const TOds_BarbeImage& cell, std::int32_t x, std::int32_t y) {
  const bool inFire = x >= kFireArea.left && x < kFireArea.right && y >= kFireArea.top && y < kFireArea.bottom;
  // The spot that was hit only decides whether the drop counts; the request carries no spot
  // number, and new food joins the end of Foods.
  if (GrillSpotAt(x, y) != -1 || inFire) PutOnGrill(RecordOf(cell.Column, cell.Row));
}

void TOds_Barbecue::Paint() {
  if (Picture >= 0) DrawMenuPicture(Picture, Left, Top, true);
  // The flames go to fixed screen points and not to offsets from Left and Top, so they fit the
  // window only at its position from the constructor.
  if (const TOds_ItemNpcManager* manager = ItemNpcManager())
    if (const ItemNpc* fire = manager->ItemNpcAt(CampfireSlot)) DrawCampfireInWindow(*fire);
  DrawMenuPictureClipped(MenuPicture("merc08"), {188, 32, 392, 200}, Left + 297, Top + 127, true);
  DrawMenuPicture(MenuPicture("itmscrl"), Left + 500, Top + 127, true);
  const std::int32_t cell = MenuPicture("itmcell");
  for (const GrillSpot& s : kSpots) DrawMenuPicture(cell, Left + s.x, Top + s.y, true);
}

// Food icons are drawn after Paint, so that they lie on top of the spot pictures.
void TOds_Barbecue::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  Paint();
  const std::int32_t mx = handler.PaintMouseX(), my = handler.PaintMouseY();
  bool overFood = false;
  for (std::size_t i = 0; i < Foods.size() && i < kSpots.size(); ++i) {
    const GrillSpot& s = kSpots[i];
    const std::int32_t x = Left + s.x, y = Top + s.y;
    if (mx >= x && mx < x + kSpotSize && my >= y && my < y + kSpotSize) {
      overFood = true;
      // The info is requested only when the mouse reaches another spot, not at every paint.
      if (static_cast<std::int32_t>(i) != HoverIndex) {
        ShowItemInfo(Foods[i].first, 0, 200, x - 10, y - 144, -1);
        HoverIndex = static_cast<std::int32_t>(i);
      }
    }
    if (DXSurItemDBExists()) DXSurItemDB().DrawItemIcon(x + 3, y + 3, true, Foods[i].first);
  }
  Tqe_MenuHandler* menu = MenuHandler();
  // Over the bag grid the cells look after the popup themselves, so it is closed here only when
  // the mouse is outside both the grid and the food.
  const bool inBag = mx >= Left + 297 && mx < Left + 501 && my >= Top + 127 && my < Top + 295;
  if (!overFood && !inBag && menu != nullptr && menu->Popup != nullptr) {
    HoverIndex = -1;
    menu->SetPopup(nullptr);
  }
  if (mx >= Left && mx < Left + Width && my >= Top && my < Top + Height) handler.ClaimHit(this);
  Tqe_Form::PaintAndHitTest(handler);
}

void TOds_Barbecue::MouseLeftDown(ShiftState, std::int32_t x, std::int32_t y) {
  int chosen = -1;
  for (std::size_t i = 0; i < Foods.size() && i < kSpots.size() && chosen < 0; ++i) {
    const GrillSpot& s = kSpots[i];
    if (x >= Left + s.x && x < Left + s.x + kSpotSize && y >= Top + s.y && y < Top + s.y + kSpotSize)
      chosen = static_cast<int>(i);
  }
  HoverIndex = -1;
  if (chosen < 0) return;
  const std::uint16_t id = Foods[static_cast<std::size_t>(chosen)].first;
  const Tqe_Role* role = Role();
  if (role == nullptr) return;
  // The weight is tested before anything is sent, as food taken back has to fit the role's load;
  // reaching MaxLoad exactly is allowed.
  if (role->CurrentLoad() + ItemRecord(id).weight > role->MaxLoad()) return Notice("负重不足"_gbk);
  if (Tqe_Role::ListOfItem(id) != kFoodList) return;
  Bytes body;
  // Low byte first: the key 0x01020304 goes out as 04 03 02 01, followed by the two bytes of the
  // item id in the same order.
  for (int b = 0; b < 4; ++b) body += static_cast<char>((static_cast<std::uint32_t>(Campfire) >> (8 * b)) & 0xFF);
  body += static_cast<char>(id & 0xFF);
  body += static_cast<char>(id >> 8);
  if (Tqe_MsgSender* sender = BarbecueSender()) sender->SendTableGameCommand(kTakeBackSubCode, body);
}

TOds_Barbecue* Barbecue() { return dynamic_cast<TOds_Barbecue*>(WindowInstance(RegisteredWindow::Barbecue)); }

TOds_Barbecue& CreateBarbecue() {
  // Registered first, since Barbecue() reads the window back from the registry, which owns it; the
  // menu handler gets a plain pointer.
  SetWindowInstance(RegisteredWindow::Barbecue, std::make_unique<TOds_Barbecue>());
  TOds_Barbecue& window = *Barbecue();
  if (Tqe_MenuHandler* handler = MenuHandler()) handler->AddWindow(&window);
  return window;
}

}  // namespace xv
