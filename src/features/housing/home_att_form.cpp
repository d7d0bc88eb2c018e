/*
 * Runs a modal house panel from opening to closing, together with the furniture cells it shares
 * with the home stalls. A single slot owns the panel. Opening fills the slot and closing empties
 * it at once, while the object itself is handed to the menu handler to be freed later. Each
 * painted frame refills the furniture list from the role's items before the cells read it, so the
 * cells hold no item of their own. The buttons and stall clicks first write their kind or entry
 * into the shared home handle and then open the dialog that goes with it.
 */
#include "features/housing/home_att_form.h"

#include <memory>
#include <string>

#include "client/msg_sender.h"
#include "client/qe_stage.h"
#include "client/stage_services.h"
#include "core/gbk_text.h"
#include "features/housing/home_furnishing.h"
#include "features/housing/housing_dialogs.h"
#include "features/housing/housing_world.h"
#include "resources/qe_dx_sur_item_db.h"
#include "resources/script_setting.h"
#include "screens/qe_command_form.h"
#include "screens/qe_ok_cancel_form.h"
#include "screens/screen_drawing.h"
#include "screens/shared_dialogs.h"
#include "ui/game_clock.h"
#include "ui/item_info_port.h"
#include "ui/picture_button.h"
#include "ui/qe_menu_handler.h"
#include "world/characters/role/qe_role.h"
#include "world/scene/qe_scene.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::int32_t kHomeCommand = 2022;
constexpr std::uint16_t kFirstFurnitureItem = 49501;
// Indexed by item id minus 49501, so the order is part of the data: item 49505 has index 4 and
// gives kind 22. No entry is 0, which leaves 0 free to mean "not furniture".
constexpr int kFurnitureKinds[] = {1, 2, 8, 7, 22, 3, 4, 6, 5, 19, 18, 12, 11, 20, 21, 14, 13, 16, 15, 10, 9, 17};
constexpr std::int32_t kThumbTop = 250, kThumbBottom = 305, kThumbLeft = 293, kThumbRight = 448;
constexpr int kStallEntries = 12;
constexpr std::uint8_t kContextAttributes = 1, kContextBuyUpStall = 2;
constexpr std::string_view kFurnishHint = "欲布置家请在家具图形上按下滑鼠左键"_gbk;
constexpr std::string_view kHomeOf = "的家"_gbk;
constexpr std::string_view kLiang = " 两"_gbk;
constexpr std::string_view kTerms = "期"_gbk;
// Labels at x + 280; values at x + 385 on the label's line, the address below its label.
struct ValueRow {
  std::int32_t dy;
  std::string_view label;
  std::int32_t valueX, valueY;
};
constexpr ValueRow kValueRows[] = {
    {75, "房主"_gbk, 385, 75},         {105, "家的种类"_gbk, 385, 105},     {135, "家的住址"_gbk, 310, 155},
    {185, "房屋总价"_gbk, 385, 185},   {215, "房屋税金"_gbk, 385, 215},     {245, "房屋贷款金额"_gbk, 385, 245},
    {275, "贷款期数剩"_gbk, 385, 275},
};

// An empty slot means the panel is closed. Everything that opens, finds or closes the panel goes
// through this one pointer.
std::unique_ptr<Tmir_homeAttForm>& AttSlot() {
  static std::unique_ptr<Tmir_homeAttForm> form;
  return form;
}

Bytes OwnName() { return Services().ownName ? Services().ownName() : Bytes(); }

// Both ends of each range count. A missing map id is passed as 0 and falls outside both.
bool InHouseMap(std::int32_t map) { return (map >= 23001 && map <= 23946) || (map >= 24001 && map <= 24644); }

// The stall's owner: the owner of an unlet house, or its tenant.
bool OwnsStall(const Tmir_homeHandle& home) {
  const Tqe_Role* role = Role();
  if (role == nullptr) return false;
  // A tenant displaces the owner completely: with tenant 7 and owner 5, role 5 is treated as a
  // visitor until TenantId is 0 again.
  if (home.House.TenantId != 0) return role->OwnId == home.House.TenantId;
  return role->OwnId == home.House.OwnerId;
}

void DrawLine(std::int32_t x, std::int32_t y, std::string_view text, std::uint16_t colour, std::int32_t width,
              std::int32_t lineHeight = 12) {
  DrawSmallText(x, y, text, LineLook(colour, width, 0, lineHeight));
}

// The refusals of command 2022, empty when the panel may open.
std::string_view HomeCommandRefusal() {
  // Without the map port the id stays 0, which ends in the first refusal.
  const std::int32_t map = Services().ownMapId ? Services().ownMapId() : 0;
  Tmir_homeHandle* home = HomeHandle();
  if (!InHouseMap(map) || home == nullptr) return "目前你不在家里面或没有任何房子 无法使用此指令"_gbk;
  // The tenant and owner are compared only after this call, so that they belong to the house of
  // the present scene.
  home->SelectHouseOfScene();
  const Tqe_Role* role = Role();
  const std::uint32_t own = role != nullptr ? role->OwnId : 0;
  // The tenant is tested first, so the owner of a let house gets the "let" refusal and never
  // reaches the owner test.
  if (home->House.TenantId != 0) {
    if (own != home->House.TenantId) return "此屋已出租...你不是租贷人 无法使用此指令"_gbk;
  } else if (own != home->House.OwnerId) {
    return "你不是屋主 无法使用此指令"_gbk;
  }
  return {};
}

}  // namespace

int FurnitureKindOfItem(std::uint16_t itemId) {
  // The subtraction is done in int, so a smaller id turns negative instead of wrapping: 49500
  // gives -1 and returns 0.
  const int i = itemId - kFirstFurnitureItem;
  return i >= 0 && i < static_cast<int>(std::size(kFurnitureKinds)) ? kFurnitureKinds[i] : 0;
}

FurnitureCellPorts& FurnitureCellPortSet() {
  static FurnitureCellPorts ports;
  return ports;
}

// ---- the item cell ----

std::optional<Tmir_FurnitureItemImage::Shown> Tmir_FurnitureItemImage::ShownEntry() const {
  const Tmir_homeHandle* home = HomeHandle();
  if (home == nullptr || home->ItemCellEnabled != 1) return std::nullopt;
  // The context lives in the home handle and not in the cell, so the same cell object reads
  // whichever source the handle names at that moment.
  if (home->ItemCellContext == kContextAttributes) {
    const Tmir_homeAttForm* form = HomeAttForm();
    if (form == nullptr) return std::nullopt;
    // The cell's place is fixed and only FirstRow moves: with FirstRow 2, the cell in row 1,
    // column 3 shows entry (2 + 1) * 4 + 3 = 15. Entries past the carried items have id 0 and
    // leave the cell empty.
    const int index = (form->FirstRow + Row) * Tmir_homeAttForm::kColumns + Column;
    if (index < 0 || index >= Tmir_homeAttForm::kMaxFurniture) return std::nullopt;
    const Tmir_homeAttForm::FurnitureEntry& e = form->Furniture[static_cast<std::size_t>(index)];
    if (e.ItemId == 0) return std::nullopt;
    return Shown{e.ItemId, e.Extra, e.Flag};
  }
  if (home->ItemCellContext == kContextBuyUpStall || home->ItemCellContext == 3) {
    // Stall cells count two to a row, so row 5, column 1 is the last index, 11. The port is tested
    // because calling an empty std::function throws.
    if (StallIndex() >= kStallEntries || !FurnitureCellPortSet().stallEntry) return std::nullopt;
    const std::optional<StallCellEntry> e = FurnitureCellPortSet().stallEntry(StallIndex());
    if (!e || e->ItemId == 0) return std::nullopt;
    return Shown{e->ItemId, e->Value, e->Flag};
  }
  return std::nullopt;
}

void Tmir_FurnitureItemImage::Paint() {
  const std::optional<Shown> shown = ShownEntry();
  if (!shown || !DXSurItemDBExists()) return;
  const WidgetRect r = ScreenRect();
  DXSurItemDB().DrawItemIcon(r.left, r.top, true, shown->id);
}

void Tmir_FurnitureItemImage::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  Paint();
  const WidgetRect r = ScreenRect();
  if (r.Contains(handler.PaintMouseX(), handler.PaintMouseY())) handler.ClaimHit(this);
  // The item info appears once per stay: the wait must exceed 400 ms, and clearing Hover stops it
  // from being shown again in the next frame. Over an empty cell Hover stays set, so the info
  // still comes up if an item arrives under a resting pointer.
  if (Hover != 0 && FrameClock - HoverStart > kTooltipDelayMs) {
    if (const std::optional<Shown> shown = ShownEntry()) {
      Hover = 0;
      ShownExtra = shown->extra;
      ShowItemInfo(shown->id, shown->extra, shown->flag, r.left, r.top, -1);
    }
  }
}

void Tmir_FurnitureItemImage::MouseEnter() {
  // A repeated enter must not restart the delay, or the item info might never come due.
  if (Hover != 0) return;
  Hover = 1;
  HoverStart = FrameClock;
}

void Tmir_FurnitureItemImage::MouseLeave() {
  // Clearing Hover cancels a wait still running; the popup is taken down for the case that the
  // info is already showing.
  Hover = 0;
  if (Tqe_MenuHandler* handler = MenuHandler()) handler->SetPopup(nullptr);
}

void Tmir_FurnitureItemImage::MouseLeftDown(ShiftState, std::int32_t, std::int32_t) {
  const Tmir_homeHandle* home = HomeHandle();
  if (home == nullptr || home->ItemCellEnabled != 1) return;
  if (home->ItemCellContext == kContextAttributes) {
    // The item is looked up before the panel closes, because ShownEntry needs HomeAttForm, which
    // is null afterwards. An empty cell asks for kind 0. Nothing of this cell may be used after
    // the close, since without a menu handler the panel and its cells are destroyed there.
    const std::optional<Shown> shown = ShownEntry();
    RequestFurnishing(shown ? FurnitureKindOfItem(shown->id) : 0);
    CloseHomeAttForm();
  } else if (home->ItemCellContext == kContextBuyUpStall) {
    StallClick(true);
  }
}

void Tmir_FurnitureItemImage::MouseRightDown(ShiftState, std::int32_t, std::int32_t) {
  const Tmir_homeHandle* home = HomeHandle();
  // Context 3 has no branch for either button, so its cells only show items.
  if (home != nullptr && home->ItemCellEnabled == 1 && home->ItemCellContext == kContextBuyUpStall) StallClick(false);
}

// The two buttons belong to opposite sides: the left one to visitors, the right one to the stall's
// owner. The wrong side gets a note, and the handle is left untouched.
void Tmir_FurnitureItemImage::StallClick(bool left) {
  Tmir_homeHandle* home = HomeHandle();
  if (home == nullptr) return;
  const bool owner = OwnsStall(*home);
  if (left && owner) {
    AddStageNote("你是收购摊主人 无法点选此栏位左键"_gbk);
    return;
  }
  if (!left && !owner) {
    AddStageNote("你不是收购摊主人 无法点选此栏位右键"_gbk);
    return;
  }
  home->ConfirmKind = left ? 3 : 4;
  const std::optional<StallCellEntry> e =
      FurnitureCellPortSet().stallEntry ? FurnitureCellPortSet().stallEntry(StallIndex()) : std::nullopt;
  // A missing entry becomes a default one with item id 0. The handle's stall fields are then
  // cleared rather than left with the previous click's values, and no dialog opens.
  const StallCellEntry entry = e.value_or(StallCellEntry{});
  home->StallSlot = entry.Slot;
  home->StallItemId = entry.ItemId;
  // Only the owner's click sets the kind to cancel; a visitor's click keeps the old value.
  if (!left) home->BuyUpKindToCancel = entry.ItemId;
  home->StallItemName = entry.Name;
  home->StallCount = entry.Count;
  home->StallTotal = entry.Total;
  // Comes last, so that the kind and all stall fields are in place when the dialog opens.
  if (entry.ItemId != 0) OpenHousingConfirm();
}

// ---- the panel ----

Tmir_homeAttForm::Tmir_homeAttForm() {
  Picture = MenuPicture("pad001");
  SetBounds(135, 58, 535, 421);
  SetVisible(true);
  // The sizes are those the pet window (the same background and places) gives these pictures: a
  // button as wide as one frame of its picture strip, so that it shows one frame.
  struct ButtonRow {
    std::int32_t left, top, width, height;
    std::int32_t picture;
    std::function<void()> action;
  };
  // These helpers capture only the number. The home handle is fetched at click time, so no button
  // keeps a pointer to it, and the kind is written before the dialog opens.
  const auto input = [](std::uint8_t kind) {
    return [kind] {
      if (Tmir_homeHandle* home = HomeHandle()) home->InputKind = kind;
      OpenHousingInput();
    };
  };
  const auto list = [](std::uint8_t kind) {
    return [kind] {
      if (Tmir_homeHandle* home = HomeHandle()) home->ListKind = kind;
      OpenHousingList();
    };
  };
  const auto command10 = [](int choice) {
    return [choice] {
      if (Tqe_MsgSender* sender = HousingSender()) sender->SendHomeCmd10(choice);
    };
  };
  const ButtonRow rows[] = {
      {72, 364, 48, 20, LetteredPicture("home01"), input(0)},
      {138, 364, 48, 20, LetteredPicture("home02"),
       [] {
         if (Tqe_OKCancelForm* ask = OKCancelForm())
           ask->AskWithTag("你确定要卖掉此房屋吗?(注意! 售屋前请先清空屋内家俱, 否则一律没收)"_gbk, 0,
                           [](bool ok, std::int32_t) {
                             // The sale is sent from the answer and only on OK; the sender is
                             // fetched then, not when the question was asked.
                             if (Tqe_MsgSender* s = HousingSender(); ok && s != nullptr) s->SendHomeCmd3();
                           });
       }},
      {205, 364, 48, 20, LetteredPicture("home03"), list(0)},
      {280, 364, 48, 20, LetteredPicture("home04"), list(1)},
      // The loan button sits two pixels higher in its simplified picture.
      {419, IsSimplifiedMode(false) ? 362 : 364, 48, 20, LetteredPicture("home06"),
       [] {
         if (Tmir_homeHandle* home = HomeHandle()) home->ConfirmKind = 2;
         OpenHousingConfirm();
       }},
      {351, 362, 48, 20, LetteredPicture("home08"), list(2)},
      {172, 390, 48, 20, LetteredPicture("Market14", "Market15"), command10(1)},
      {314, 390, 48, 20, LetteredPicture("home09"), command10(2)},
      {463, 36, 16, 16, MenuPicture("cls002"), [] { CloseHomeAttForm(); }},
      {222, 226, 16, 20, MenuPicture("pad002"), [this] { ScrollUp(); }},
      {222, 323, 16, 20, MenuPicture("pad003"), [this] { ScrollDown(); }},
      {269, 322, 21, 18, MenuPicture("pad004"), [this] { PageBack(); }},
      {465, 322, 21, 18, MenuPicture("pad005"), [this] { PageForward(); }},
  };
  for (const ButtonRow& row : rows)
    AddPictureButton(*this, row.left, row.top, row.width, row.height, row.picture).OnClick = row.action;
  // The thumbs get no click action; the scroll and page methods move them, which is why their
  // pointers are kept.
  VerticalThumb = &AddPictureButton(*this, 218, kThumbTop, 12, 12, MenuPicture("scr003"));
  HorizontalThumb = &AddPictureButton(*this, kThumbLeft, 320, 12, 12, MenuPicture("scr003"));
  for (int r = 0; r < kRows; ++r)
    for (int c = 0; c < kColumns; ++c) {
      // The cell takes column before row, while Cells is filled row by row: column 3, row 2 sits
      // at (178, 305) and is Cells[11].
      Tmir_FurnitureItemImage& cell = NewChild<Tmir_FurnitureItemImage>(c, r);
      cell.SetBounds(58 + 40 * c, 225 + 40 * r, 36, 36);
      cell.SetVisible(true);
      Cells[static_cast<std::size_t>(r * kColumns + c)] = &cell;
    }
  if (Tmir_homeHandle* home = HomeHandle()) {
    // Points the shared cells at this panel. Without both values ShownEntry would return nothing
    // or read a stall.
    home->ItemCellContext = kContextAttributes;
    home->ItemCellEnabled = 1;
  }
}

void Tmir_homeAttForm::RebuildFurnitureList() {
  // The whole array is emptied, not just the count, because the cells test ItemId and never look
  // at FurnitureCount.
  Furniture = {};
  FurnitureCount = 0;
  if (const Tqe_Role* role = Role()) {
    const RoleItemList& list = role->ItemList(3);
    for (int i = 0; i < list.Length && FurnitureCount < kMaxFurniture; ++i) {
      const RoleItemEntry& e = list.Entries[static_cast<std::size_t>(i)];
      if (FurnitureKindOfItem(e.ItemId) == 0) continue;
      Furniture[static_cast<std::size_t>(FurnitureCount++)] = {e.ItemId, e.Value, e.SubValue, e.ShopValue};
    }
  }
  // Comes to the filled rows plus two, so the scroll limit RowTotal - 3 lets the last filled row
  // reach the top. Five items fill two rows, giving 4 and a highest FirstRow of 1; no items give
  // 2, and one to four items give 3.
  RowTotal = FurnitureCount / kColumns + (FurnitureCount % kColumns != 0 ? 3 : 2);
  VisibleRows = 3;
}

void Tmir_homeAttForm::ScrollUp() {
  if (FirstRow >= 1) --FirstRow;
  // RowTotal 3 would divide by zero, and the thumb has nowhere to go then. The product comes
  // before the division to keep the fraction: with 20 items RowTotal is 7, and FirstRow 2 puts the
  // thumb at 250 + 55 * 2 / 4 = 277.
  if (RowTotal != 3) VerticalThumb->Top = kThumbTop + (kThumbBottom - kThumbTop) * FirstRow / (RowTotal - 3);
}

void Tmir_homeAttForm::ScrollDown() {
  // With RowTotal 2 or 3 the limit is -1 or 0, so FirstRow stays at 0.
  if (FirstRow < RowTotal - 3) ++FirstRow;
  if (RowTotal != 3) VerticalThumb->Top = kThumbTop + (kThumbBottom - kThumbTop) * FirstRow / (RowTotal - 3);
}

void Tmir_homeAttForm::PageBack() {
  if (Page > 1) --Page;
  // Pages count from 1: page 2 of 3 puts the thumb at 293 + 155 * 1 / 2 = 370. A single page is
  // handled apart because PageCount - 1 would be a zero divisor.
  HorizontalThumb->Left = PageCount == 1 ? kThumbLeft : kThumbLeft + (kThumbRight - kThumbLeft) * (Page - 1) / (PageCount - 1);
}

void Tmir_homeAttForm::PageForward() {
  if (Page < PageCount) ++Page;
  HorizontalThumb->Left = PageCount == 1 ? kThumbLeft : kThumbLeft + (kThumbRight - kThumbLeft) * (Page - 1) / (PageCount - 1);
}

void Tmir_homeAttForm::ShowModal() {
  SetVisible(true);
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    handler->SetFocusControl(this);
    handler->SetModal(true, this);
  }
}

void Tmir_homeAttForm::Paint() { DrawMenuPicture(Picture, Left, Top, true); }

void Tmir_homeAttForm::DrawHousePicture() const {
  const Tmir_homeHandle* home = HomeHandle();
  if (home == nullptr) return;
  const SheetCell cell = HouseSheetCell(home->House.HouseKind);
  DrawMenuPictureClipped(MenuPicture("home07"), {cell.left, cell.top, cell.left + 170, cell.top + 113}, 192, 120, true);
}

void Tmir_homeAttForm::DrawTexts() const {
  const std::int32_t x = Left, y = Top;
  DrawLine(x + 124, y + 22, kFurnishHint, 21, 408);
  const Bytes name = OwnName();
  const Bytes title = name + Bytes(kHomeOf);
  const auto length = static_cast<std::int32_t>(title.size());
  // Centres the title in 168 pixels, counting 14 per byte and not per character. A four-byte name
  // plus the four-byte suffix makes 8 bytes, so the text starts (168 - 112) / 2 = 28 pixels in;
  // beyond 12 bytes it starts left of the area.
  DrawLine(x + 79 + (168 - 14 * length) / 2, y + 194, title, 0x7FF, 24 * length, 24);
  const Tmir_homeHandle* home = HomeHandle();
  if (home == nullptr) return;
  const Tmir_homeHandle::HouseOfScene& h = home->House;
  // Must keep the order and number of kValueRows, because the loop below pairs the two by index.
  const Bytes values[] = {name,
                          h.StyleName,
                          h.Address,
                          std::to_string(h.TotalPrice) + Bytes(kLiang),
                          std::to_string(h.HouseTax) + Bytes(kLiang),
                          std::to_string(h.LoanInstalment) + Bytes(kLiang),
                          std::to_string(h.InstalmentsLeft) + Bytes(kTerms)};
  for (std::size_t i = 0; i < std::size(kValueRows); ++i) {
    const ValueRow& row = kValueRows[i];
    DrawLine(x + 280, y + row.dy, row.label, 0xFFE0, 120);
    DrawLine(x + row.valueX, y + row.valueY, values[i], 0xFFFF, 220);
  }
}

void Tmir_homeAttForm::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  Paint();
  DrawHousePicture();
  // Has to come before the base class pass, so that cells painted there show this frame's items.
  RebuildFurnitureList();
  DrawTexts();
  const std::int32_t mx = handler.PaintMouseX(), my = handler.PaintMouseY();
  if (GetBoundsRect().Contains(mx, my)) handler.ClaimHit(this);
  Tqe_Form::PaintAndHitTest(handler);
}

Tmir_homeAttForm* HomeAttForm() { return AttSlot().get(); }

Tmir_homeAttForm& OpenHomeAttForm() {
  // An open panel is reused with its scroll position; only a missing one is built and added to the
  // handler.
  if (AttSlot() == nullptr) {
    AttSlot() = std::make_unique<Tmir_homeAttForm>();
    if (Tqe_MenuHandler* handler = MenuHandler()) handler->AddWindow(AttSlot().get());
  }
  AttSlot()->ShowModal();
  return *AttSlot();
}

void CloseHomeAttForm() {
  // Emptying the slot first makes HomeAttForm null at once and turns a second close into a no-op.
  std::unique_ptr<Tmir_homeAttForm> form = std::move(AttSlot());
  if (form == nullptr) return;
  Tqe_MenuHandler* handler = MenuHandler();
  if (handler == nullptr) return;
  // Modality is dropped only if this panel holds it, so another modal window keeps its own.
  if (handler->ModalWindow == form.get()) handler->SetModal(false, form.get());
  handler->RemoveWindow(form.get());
  // The panel closes inside one of its own clicks.
  handler->QueueFree(std::move(form));
}

void RegisterHomeAttributeCommand() {
  RegisterCommandAction(kHomeCommand, [](Tqe_CommandForm&) {
    // The refusals are checked anew for each command, so a change of map, owner or tenant counts
    // at once.
    if (const std::string_view refusal = HomeCommandRefusal(); !refusal.empty()) {
      AddStageNote(refusal);
      return;
    }
    OpenHomeAttForm();
  });
  HousingPortSet().closeHomeAttributes = CloseHomeAttForm;
}

}  // namespace xv
