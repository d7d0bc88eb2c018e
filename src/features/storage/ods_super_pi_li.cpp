/*
 * Items move between two grids by right click or drop, and nothing reaches the server until
 * Confirm packs the pending grid into one message. The constructor wires the grid callbacks by
 * mode, so store and take each have their own pick, accept and return methods. Stored holds what
 * the bag already contained when the window opened and is the base for the room checks, while the
 * pending list lives only in RightGrid's cells. One static slot owns the window: opening fills the
 * slot and registers the window before Fill makes it modal, and closing empties the slot before
 * the window is freed.
 */
#include "features/storage/ods_super_pi_li.h"

#include <cstdio>
#include <memory>
#include <string>

#include "client/msg_sender.h"
#include "client/qe_stage.h"
#include "client/stage_services.h"
#include "core/body_cursor.h"
#include "core/gbk_text.h"
#include "core/item_table.h"
#include "core/qe_util.h"
#include "core/xv_log.h"
#include "messages/mini_game_ports.h"
#include "screens/screen_drawing.h"
#include "screens/shared_dialogs.h"
#include "ui/ods_grid.h"
#include "ui/picture_names.h"
#include "ui/qe_button.h"
#include "ui/qe_menu_handler.h"
#include "world/characters/role/handover_rules.h"
#include "world/characters/role/qe_role.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr int kStoreSubCode = 173, kTakeSubCode = 174;
// Two words and a byte, 2 + 2 + 1; Fill reads this layout and Confirm writes it.
constexpr std::size_t kRecord = 5;
// Limit for the role's held items plus the pending ones in take mode.
constexpr std::int32_t kHeldRoom = 300;

// Owns the one open window; an empty pointer means that none is open.
std::unique_ptr<TOds_SuperPiLi>& Slot() {
  static std::unique_ptr<TOds_SuperPiLi> window;
  return window;
}

void Note(std::string_view text) { AddStageNote(text, 0); }

Tqe_MsgSender* BagSender() {
  Tqe_StageCtrl* ctrl = StageCtrl();
  return ctrl != nullptr ? ctrl->MsgSender() : nullptr;
}

Tqe_Button& AddButton(Tqe_Form& form, std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height,
                      std::string_view picture) {
  return AddPictureButton(form, left, top, width, height, picture);
}

// The bag's and the pending list's grid: 4 rows of 5 on one page, with its scroll bar.
void SetupListGrid(TOds_Grid& grid, std::uint8_t tag) {
  grid.Setup(4, 5, 1, tag);
  grid.AttachScrollBar({205, 0, 27, 168}, "scr001", {209, 5, 18, 20}, "scr002", {209, 144, 18, 20}, "scr003",
                       {206, 28, 24, 20}, 120, 4);
  if (TOds_ScrollBar* bar = grid.Bar()) {
    bar->TrackPicture = -1;
    bar->TrackWidth = 27;
  }
}

// Fixed-width digits, 5 + 5 + 3 = 13 characters: id 7, value 12, sub 3 gives "0000700012003". The
// largest values, 65535 and 255, still fit their fields, so the buffer cannot be cut short.
Bytes StoredText(std::uint16_t id, std::uint16_t value, std::uint8_t sub) {
  char text[24];
  std::snprintf(text, sizeof text, "%.5u%.5u%.3u", static_cast<unsigned>(id), static_cast<unsigned>(value), static_cast<unsigned>(sub));
  return text;
}

}  // namespace

// Any mode other than kTakeMode becomes store mode, so the later tests need only two cases.
TOds_SuperPiLi::TOds_SuperPiLi(int mode) : Mode(mode == kTakeMode ? kTakeMode : kStoreMode) {
  SetBounds(170, 80, 520, 361);
  Background = MenuPicture("cwugon3");
  // The role's load is refreshed first because PickTakeItem and AcceptTake compare it with
  // MaxLoad.
  if (Tqe_Role* role = Role()) role->Load = static_cast<std::uint16_t>(role->CurrentLoad());
  LeftGrid = &NewChild<TOds_Grid>();
  LeftGrid->SetBounds(23, 118, 202, 185);
  LeftGrid->SetPicture("market03");
  RightGrid = &NewChild<TOds_Grid>();
  RightGrid->SetBounds(264, 118, 202, 185);
  RightGrid->SetPicture("market03");
  SetupListGrid(*RightGrid, 2);
  if (Mode == kStoreMode) {
    LeftGrid->Setup(0, 0, 0, 1);
    LeftGrid->OnCellRightDown = [this](std::uint16_t id, std::uint16_t value, std::uint8_t sub, std::uint8_t,
                                       std::uint16_t index, const Bytes&) { return PickStoreItem(id, value, sub, index); };
    RightGrid->OnCanAccept = [this](std::uint16_t id, std::int32_t) { return AcceptStore(id); };
    // Room and item type are tested in OnCanAccept; this handler adds the activated-item test.
    // PickStoreItem makes both tests itself for the right-click route.
    RightGrid->OnItemDropped = [](std::uint16_t id, std::uint16_t value, std::uint8_t sub, std::uint8_t, std::uint16_t,
                                  const Bytes&) { return !RefuseActivatedItem(id, value, sub); };
    RightGrid->OnCellRightDown = [this](std::uint16_t id, std::uint16_t value, std::uint8_t sub, std::uint8_t,
                                        std::uint16_t index, const Bytes&) { return ReturnStoreItem(id, value, sub, index); };
  } else {
    SetupListGrid(*LeftGrid, 1);
    LeftGrid->OnCellRightDown = [this](std::uint16_t id, std::uint16_t value, std::uint8_t sub, std::uint8_t,
                                       std::uint16_t index, const Bytes&) { return PickTakeItem(id, value, sub, index); };
    RightGrid->OnCanAccept = [this](std::uint16_t id, std::int32_t) { return AcceptTake(id); };
    RightGrid->OnCellRightDown = [this](std::uint16_t id, std::uint16_t value, std::uint8_t sub, std::uint8_t,
                                        std::uint16_t index, const Bytes&) { return ReturnTakeItem(id, value, sub, index); };
  }
  CloseButton = &AddButton(*this, 490, 15, 16, 16, "cls002");
  CloseButton->CursorKind = 9;
  CloseButton->OnClick = [] { CloseStorageBag(); };
  ConfirmButton = &AddButton(*this, 175, 300, 48, 20, "yes001");
  ConfirmButton->OnClick = [this] { Confirm(); };
  ClearButton = &AddButton(*this, 300, 300, 48, 20, "yes002");
  ClearButton->OnClick = [this] { ClearPending(); };
  SortButton = &AddButton(*this, 236, 100, 12, 12, "scr009");
  SortButton->SetCaption("s");
  SortButton->OnClick = [this] { LeftGrid->SortCells(); };
}

// Consumes whole records only: 12 bytes give two records, and the last 2 bytes are ignored.
// Entries are appended to Stored, so it is meant to run once on a new window, as OpenStorageBag
// does.
void TOds_SuperPiLi::Fill(std::string_view records) {
  std::size_t taken = 0;
  while (records.size() >= kRecord) {
    BodyCursor in(records.substr(0, kRecord));
    records.remove_prefix(kRecord);
    const std::uint16_t id = in.Word(), value = in.Word();
    const std::uint8_t sub = in.Byte();
    // The record is already cut off the input here, so the loop still advances: with 103 records,
    // 100 are kept and taken ends at 3.
    if (Stored.size() >= static_cast<std::size_t>(kRoom)) {
      ++taken;
      continue;
    }
    Stored.push_back(StoredText(id, value, sub));
    // In store mode the content is not shown; it only counts against the room through Stored.
    if (Mode == kTakeMode) LeftGrid->PutItem(1, id, value, sub, 0);
  }
  if (taken > 0) LogError("storage bag: " + std::to_string(taken) + " entries beyond the bag's 100 dropped");
  UpdateFreeSpace();
  SetVisible(true);
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    handler->SetFocusControl(this);
    handler->SetModal(true, this);
  }
}

void TOds_SuperPiLi::Close() { CloseStorageBag(); }

// True means the item is refused. The range 58404 to 58406 is tested first, so those ids pass
// whatever their handling class is.
bool TOds_SuperPiLi::IsUnstorable(std::uint16_t itemId) {
  if (itemId >= 58404 && itemId <= 58406) return false;
  if (itemId == 40943) return true;
  const std::uint8_t type = ItemRecord(itemId).handlingClass;
  return type == 4 || type == 8 || type == 12;
}

// An ItemId of 0 marks an empty cell, and each occupied cell counts as one item.
int TOds_SuperPiLi::PendingCount() const {
  int n = 0;
  for (const auto& page : RightGrid->Pages)
    for (const rGridCell& cell : page) n += cell.ItemId != 0;
  return n;
}

std::int32_t TOds_SuperPiLi::PendingWeight() const {
  std::int32_t weight = 0;
  for (const auto& page : RightGrid->Pages)
    for (const rGridCell& cell : page)
      if (cell.ItemId != 0) weight += ItemRecord(cell.ItemId).weight;
  return weight;
}

// With 60 stored and 5 pending, store mode shows 35. In take mode the pending items are still
// entries of Stored, so they must not be counted a second time.
void TOds_SuperPiLi::UpdateFreeSpace() {
  FreeSpace = kRoom - static_cast<std::int32_t>(Stored.size()) - (Mode == kStoreMode ? PendingCount() : 0);
}

// Refuses once the bag would be full: 95 stored and 5 pending leave no place for another. It is
// const but not silent, since each refusal adds a note for the player.
bool TOds_SuperPiLi::AcceptStore(std::uint16_t itemId) const {
  if (static_cast<std::int32_t>(Stored.size()) + PendingCount() >= kRoom) {
    Note("数量过多"_gbk);
    return false;
  }
  if (IsUnstorable(itemId)) {
    Note("此物品不可存放"_gbk);
    return false;
  }
  return true;
}

// The room and type checks come first, so their refusal ends the test before RefuseActivatedItem
// is called. The result is false after a completed move too, because the move is done right here
// and not by the grid.
bool TOds_SuperPiLi::PickStoreItem(std::uint16_t itemId, std::uint16_t value, std::uint8_t sub, std::int32_t cell) {
  if (!AcceptStore(itemId) || RefuseActivatedItem(itemId, value, sub)) return false;
  LeftGrid->RemoveItem(itemId, value, sub, LeftGrid->CurrentPage() + 1, cell);
  RightGrid->AddItemToPage(1, itemId, value, sub, 1);
  UpdateFreeSpace();
  return false;
}

// Store mode returns items through AddItemByKind, whereas take mode puts them on page 1;
// ClearPending has to make the same distinction.
bool TOds_SuperPiLi::ReturnStoreItem(std::uint16_t itemId, std::uint16_t value, std::uint8_t sub, std::int32_t cell) {
  RightGrid->RemoveItem(itemId, value, sub, 1, cell);
  LeftGrid->AddItemByKind(itemId, value, sub, 0, 1);
  UpdateFreeSpace();
  return false;
}

bool TOds_SuperPiLi::PickTakeItem(std::uint16_t itemId, std::uint16_t value, std::uint8_t sub, std::int32_t cell) {
  const Tqe_Role* role = Role();
  if (role == nullptr) return false;
  // Pending items are not yet part of role->Load, so their weight is added. With MaxLoad 100, Load
  // 80 and 15 pending, an item of weight 5 still passes and one of 6 is refused.
  if (role->MaxLoad() < role->Load + PendingWeight() + ItemRecord(itemId).weight) {
    Note("身上负重已满"_gbk);
    return false;
  }
  if (role->HeldItemCount(false) + PendingCount() >= kHeldRoom) {
    Note("空间不足"_gbk);
    return false;
  }
  LeftGrid->RemoveItem(itemId, value, sub, 1, cell);
  RightGrid->AddItemToPage(1, itemId, value, sub, 1);
  return false;
}

// The drop route's counterpart to the checks in PickTakeItem; a change to the weight or room limit
// has to be made in both.
bool TOds_SuperPiLi::AcceptTake(std::uint16_t itemId) const {
  const Tqe_Role* role = Role();
  if (role == nullptr) return false;
  if (role->MaxLoad() < role->Load + PendingWeight() + ItemRecord(itemId).weight) {
    Note("负重不足"_gbk);
    return false;
  }
  if (role->HeldItemCount(true) + PendingCount() + 1 > kHeldRoom) {
    Note("空间不足"_gbk);
    return false;
  }
  return true;
}

// The free space needs no update, since in take mode it does not depend on the pending list.
bool TOds_SuperPiLi::ReturnTakeItem(std::uint16_t itemId, std::uint16_t value, std::uint8_t sub, std::int32_t cell) {
  RightGrid->RemoveItem(itemId, value, sub, 1, cell);
  LeftGrid->AddItemToPage(1, itemId, value, sub, 1);
  return false;
}

// Packs the occupied cells of the first page in cell order. An empty pending list sends nothing
// and only closes the window.
void TOds_SuperPiLi::Confirm() {
  Bytes body;
  if (!RightGrid->Pages.empty())
    for (const rGridCell& cell : RightGrid->Pages[0])
      if (cell.ItemId != 0) body += PackWord(cell.ItemId) + PackWord(cell.Value) + Bytes(1, static_cast<char>(cell.Sub));
  if (!body.empty()) {
    if (Tqe_MsgSender* sender = BagSender()) sender->SendTableGameCommand(Mode == kStoreMode ? kStoreSubCode : kTakeSubCode, body);
    if (Mode == kTakeMode) {
      // Whatever is still in the left grid stays in the bag, so BagFlag becomes 0 only when every
      // item was moved to the pending side.
      bool left = false;
      for (const auto& page : LeftGrid->Pages)
        for (const rGridCell& cell : page) left = left || cell.ItemId != 0;
      if (Tqe_Role* role = Role()) role->BagFlag = left ? 1 : 0;
    }
  }
  // Must stay last: without a menu handler the window is destroyed inside this call.
  Close();
}

void TOds_SuperPiLi::ClearPending() {
  for (auto& page : RightGrid->Pages) {
    for (rGridCell& cell : page) {
      if (cell.ItemId == 0) continue;
      if (Mode == kStoreMode)
        LeftGrid->AddItemByKind(cell.ItemId, cell.Value, cell.Sub, 0, 1);
      else
        LeftGrid->AddItemToPage(1, cell.ItemId, cell.Value, cell.Sub, 1);
      // Blanked only after its content was handed to the left grid; a cell left filled would exist
      // on both sides.
      cell = {};
    }
  }
  UpdateFreeSpace();
}

void TOds_SuperPiLi::Paint() {
  DrawMenuPicture(Background, Tqe_Form::Left, Top, true);
  const std::int32_t x0 = Tqe_Form::Left, y0 = Top;
  struct Copy {
    std::int32_t x1, y1, x2, y2, x, y;
  };
  // Strips cut from the window's own background and drawn again at other offsets, before the grids
  // so that these lie on top. The first two are 25 high, so the one at 85 ends where the one at
  // 110 begins.
  static constexpr Copy kCopies[] = {{27, 125, 247, 150, 27, 85},   {27, 125, 247, 150, 27, 110},
                                     {27, 195, 247, 230, 27, 157},  {27, 271, 247, 311, 27, 225},
                                     {270, 125, 487, 150, 270, 85}, {270, 125, 487, 150, 270, 110},
                                     {270, 195, 487, 230, 270, 157}, {270, 271, 487, 311, 270, 225}};
  for (const Copy& c : kCopies) DrawMenuPictureClipped(Background, PixelRect{c.x1, c.y1, c.x2, c.y2}, x0 + c.x, y0 + c.y, true);
  LeftGrid->Paint();
  RightGrid->Paint();
  const TextLook large{0x0000, 0x001F, 200, 24, false, 0};
  if (Mode == kStoreMode) {
    DrawLargeText(x0 + 330, y0 + 50, "存放物品"_gbk, large);
    DrawSmallText(x0 + 330, y0 + 101, Bytes("剩余空间："_gbk) + std::to_string(FreeSpace), {0x0841, 0, 244, 20, true, 0});
  } else {
    DrawLargeText(x0 + 106, y0 + 50, "百纳袋"_gbk, large);
    DrawLargeText(x0 + 330, y0 + 50, "取出物品"_gbk, large);
  }
}

void TOds_SuperPiLi::PaintAndHitTest(PaintHandler& handler) { PaintWindow(handler); }

TOds_SuperPiLi* StorageBag() { return Slot().get(); }

// While a window is open, the new records are ignored and that window is left as it is. AddWindow
// gets a plain pointer; the slot remains the owner.
TOds_SuperPiLi* OpenStorageBag(int mode, std::string_view records) {
  if (Slot()) return nullptr;
  Slot() = std::make_unique<TOds_SuperPiLi>(mode);
  if (Tqe_MenuHandler* handler = MenuHandler()) handler->AddWindow(Slot().get());
  Slot()->Fill(records);
  return Slot().get();
}

void CloseStorageBag() {
  // Taking the window out of the slot first makes StorageBag() return null at once, and a second
  // close ends at the next test.
  std::unique_ptr<TOds_SuperPiLi> window = std::move(Slot());
  if (!window) return;
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    handler->SetModal(false, window.get());
    handler->RemoveWindow(window.get());
    // Freeing is queued because the call can come from a click on one of this window's own
    // buttons. Without a handler the local pointer destroys the window on return.
    handler->QueueFree(std::move(window));
  }
}

void RegisterStorageBag() {
  MiniGamePorts& ports = MiniGamePortSet();
  // Gives 0 when there is no form to read a choice from.
  ports.serviceListChoice = [] {
    const TOds_Form* form = OdsForm();
    return form != nullptr ? static_cast<int>(form->Context) : 0;
  };
  ports.openStorageBag = [](int mode, std::string_view records) { OpenStorageBag(mode, records); };
}

}  // namespace xv
