/*
 * Runs the inventory window: bag cells, worn equipment, pouch cells, and the actions that start
 * from them. Cells hold no item data; on each paint or click they read the own role's lists
 * through their Id, and the form's active tab and first row decide which bag entry a cell shows.
 * Drops and clicks turn into calls on the role or into callbacks of InventoryPortSet. A double
 * click stores the selected item in the form, where PutItemsOnHotKeys later reads it.
 * ConnectInventoryForm ties the form's life to the world stage and fills the hooks that reach it
 * from elsewhere.
 */
#include "windows/qe_item_form.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "client/msg_sender.h"
#include "client/qe_gameset.h"
#include "client/stage_parts.h"
#include "client/stage_services.h"
#include "core/battle_presence.h"
#include "core/gbk_text.h"
#include "core/item_ids.h"
#include "core/item_table.h"
#include "core/qe_util.h"
#include "resources/game_surfaces.h"
#include "resources/qe_dx_sur_item_db.h"
#include "resources/script_setting.h"
#include "screens/qe_close_button.h"
#include "screens/qe_command_form.h"
#include "screens/qe_control_form.h"
#include "screens/screen_drawing.h"
#include "ui/cursor_world.h"
#include "ui/game_clock.h"
#include "ui/item_info_port.h"
#include "ui/picture_names.h"
#include "ui/qe_cursor.h"
#include "ui/qe_label.h"
#include "ui/qe_menu_handler.h"
#include "ui/weak_handle.h"
#include "windows/item_use.h"
#include "windows/server_list.h"
#include "world/characters/qe_man.h"
#include "world/characters/qe_man_manager.h"
#include "world/characters/role/qe_role.h"
#include "world/mir_high_level_skill.h"
#include "world/scene/qe_scene.h"

namespace xv {

namespace {

std::unique_ptr<Tqe_ItemForm>& InventoryFormInstance() {
  static std::unique_ptr<Tqe_ItemForm> form;
  return form;
}

constexpr std::int32_t kFormLeft = 150, kFormTop = 30, kFormWidth = 523, kFormHeight = 458;
constexpr std::int32_t kCellSide = 36, kCellPitch = 40;
constexpr std::uint16_t kSlotNameColour = 0xF800, kSlotNameBack = 0xFFFF;

struct EquipPlace {
  std::int32_t x, y1;  // layout 1; layout 2 lies 35 lower
};
// Entry k places EquipCells[k], so the order follows kEquipSlots and not the slot numbers
// themselves.
constexpr std::array<EquipPlace, 8> kEquipPlaces{
    {{322, 94}, {371, 97}, {379, 185}, {325, 214}, {327, 153}, {399, 142}, {398, 225}, {392, 265}}};
constexpr std::int32_t kLayout2Drop = 35;

// Indexed by the equipment cell's Id minus 1, so Id 1 shows the first name and Id 9 the last.
constexpr std::array<std::string_view, 9> kSlotNames{"头盔"_gbk, "颈"_gbk,   "衣服"_gbk, "披风"_gbk, "左手"_gbk,
                                                     "右手"_gbk, "护腕"_gbk, "戒子"_gbk, "靴子"_gbk};

// A cell's Left and Top are relative to its parent; drawing and tooltips need them added to the
// parent's origin.
WidgetPoint CellOrigin(const Tqe_GrBasic& cell) {
  const WidgetPoint o = ParentOrigin(cell);
  return {o.x + cell.Left, o.y + cell.Top};
}

// Gives null when the cell's parent is missing or is another kind of widget, so callers test the
// result.
Tqe_ItemForm* FormOf(const Tqe_GrBasic& cell) { return dynamic_cast<Tqe_ItemForm*>(cell.Parent); }

void QueueFormHide(Tqe_GrBasic* form) {
  if (Tqe_MenuHandler* m = MenuHandler(); m != nullptr && form != nullptr) m->QueueHide(form);
}

bool BattleRuns() { return BattleExists(); }

// Zero stands for "no scene", which matches none of the map numbers tested in this window.
std::uint16_t SceneMapId() {
  const Tqe_SceneCtrl* scene = SceneCtrl();
  return scene != nullptr ? scene->MapId : 0;
}

void Note(std::string_view text, int colour = 0) { AddStageNote(text, colour); }

void DrawIcon(std::int32_t x, std::int32_t y, std::uint16_t itemId) {
  if (DXSurItemDBExists()) DXSurItemDB().DrawItemIcon(x, y, true, itemId);
}

// The item link of a Ctrl press: refused for the ids that cannot be linked.
void LinkItem(std::uint16_t id, std::uint16_t value, std::uint8_t sub) {
  const InventoryPorts& ports = InventoryPortSet();
  if (!ports.chatTakesItemLink || !ports.chatTakesItemLink()) return;
  if (SpecialItemKind(id) == 3 || HasItemFlag(id) || (id >= 15901 && id <= 15906) || (id >= 37186 && id <= 37191) ||
      (id >= 37309 && id <= 37313)) {
    Note("此类物品无法使用此功能"_gbk);
    return;
  }
  // The string is built by count because a literal "\0" would be taken as an empty string. The
  // link is this zero byte, then id, value and sub value in that order.
  std::string link(1, '\0');
  link += PackWord(id);
  link += PackWord(value);
  link += static_cast<char>(sub);
  if (ports.insertChatLink) ports.insertChatLink(link);
}

void SendSummonRequest(std::uint16_t id, std::uint16_t value, std::uint8_t sub) {
  if (Tqe_MsgSender* sender = ListSender()) sender->SendCoded(0x9B, "\x35" + PackWord(id) + PackWord(value) + std::string(1, static_cast<char>(sub)));
  Note("要求召唤询问讯息已送出"_gbk, 2);
}

// The control bar's hot-key cell under the mouse: its slot 0..7, else -1.
int HotKeySlotOf(const Tqe_GrBasic* target) {
  // The comparison is by address, so the slot is the position in HotKeyCells and a null or foreign
  // target falls through to -1.
  const Tqe_ControlForm* bar = ControlForm();
  if (bar == nullptr) return -1;
  for (std::size_t i = 0; i < bar->HotKeyCells.size(); ++i)
    if (bar->HotKeyCells[i] == target) return static_cast<int>(i);
  return -1;
}

bool IsSummonItem(std::uint16_t id) { return id == 23045 || id == 23046; }

// The bag's list is a general server list.
constexpr std::uint8_t kBagListKind = 255, kBagListSubKind = 121;

// A summon item without a target: the next click in the world chooses the character, through
// the command menu's summon-target action.
void ArmSummonTarget(std::uint16_t id, std::uint16_t value, std::uint8_t sub) {
  constexpr std::int32_t kSummonCursor = 101;
  Tqe_Cursor* cursor = GameCursor();
  // Without a cursor there is nothing to carry the item to the later click, so nothing is armed.
  if (cursor == nullptr) return;
  cursor->LoadCursorFile(kSummonCursor, "cursor\\cur24_02.ani");
  cursor->SetKind(kSummonCursor);
  cursor->ItemIndex = id;
  // The target handler asks for the ring the cursor carries, so the item rides on it as well.
  cursor->SetCommandArgs(static_cast<std::int16_t>(id), static_cast<std::int16_t>(value), sub);
  cursor->ArmAction(CursorWorldOf().CommandMenuAction(kSummonCursor));
}

bool CanUseSummon() {
  const Tqe_Role* role = Role();
  return role != nullptr && role->CanUseSummonItem();
}

}  // namespace

// One shared set whose callbacks start out empty. Code here tests a callback before calling it,
// because calling an empty std::function throws.
InventoryPorts& InventoryPortSet() {
  static InventoryPorts ports;
  return ports;
}

// ---- hover ----

void CellHover::Enter() {
  // A second enter while the wait runs keeps the first start time, so it does not put the tooltip
  // off.
  if (Pending) return;
  Start = FrameClock;
  Pending = true;
}

// Ends the wait and also takes down a popup that is already showing.
void CellHover::Leave() {
  Pending = false;
  if (Tqe_MenuHandler* m = MenuHandler()) m->SetPopup(nullptr);
}

// Answers true once per hover: reporting the delay as over clears Pending, so later paints do not
// open the tooltip again until the next Enter. The delay must be exceeded, not just reached.
bool CellHover::Due() {
  if (!Pending || FrameClock - Start <= kCellTooltipDelayMs) return false;
  Pending = false;
  return true;
}

// ---- item cells ----

std::optional<CellEntry> Tqe_ItemImage::ReadEntry() const {
  // The form is found through the cell's parent and the entry through the role, so the result is a
  // fresh copy of the list row and goes stale when the list changes.
  const Tqe_ItemForm* form = FormOf(*this);
  const Tqe_Role* role = Role();
  if (form == nullptr || role == nullptr) return std::nullopt;
  const int tab = form->ActiveTab();
  const int row = form->CellRow(Id);
  const RoleItemList& list = role->ItemList(tab);
  // A row past the list's length is an ordinary empty cell and gives nullopt. The bound by kRoom
  // guards the array index should Length be larger than the array.
  if (row < 0 || row >= RoleItemList::kRoom || row >= list.Length) return std::nullopt;
  // The top bit of State is masked off, so a state byte of 0x84 is reported as 4.
  const RoleItemEntry& e = list.Entries[static_cast<std::size_t>(row)];
  return CellEntry{e.ItemId, e.Value, e.SubValue, static_cast<std::uint8_t>(e.State & 0x7F), tab, row};
}

void Tqe_ItemImage::Paint() {
  const WidgetPoint o = CellOrigin(*this);
  const std::optional<CellEntry> entry = ReadEntry();
  const std::uint16_t id = entry ? entry->ItemId : 0;
  // While dragged the window manager draws the icon at the mouse.
  if (Dragging) return HandDraggedItem(id);
  // The cell starts each paint inactive and without a picture, and becomes active only when a
  // usable item is drawn. Other handlers rely on this: DblClick refuses an inactive cell.
  SetInactive(true);
  Picture = 0;
  const Tqe_Role* role = Role();
  if (id != 0 && role != nullptr && role->IsItemUsable(entry->Tab, entry->Row)) {
    DrawIcon(o.x, o.y, id);
    SetInactive(false);
    Picture = id;
  }
  // This keeps the id even when the item cannot be used, whereas Picture is 0 in that case.
  LastPaintedId = id;
  // The cell is active only after a nonzero id was read, so entry holds a value when it is
  // dereferenced. Hover.Due comes second because asking it uses up the hover.
  if (!Inactive && Hover.Due()) ShowItemInfo(id, entry->Value, entry->SubValue, o.x, o.y, -1);
}

void Tqe_ItemImage::MouseEnter() {
  Tqe_Image::MouseEnter();
  Hover.Enter();
}

void Tqe_ItemImage::MouseLeave() {
  Tqe_Image::MouseLeave();
  Hover.Leave();
}

// Selects the cell's item and opens the quantity prompt for it. The id, value, sub value, tab and
// count are left in the form, since the prompt's answer brings only a number.
void Tqe_ItemImage::DblClick() {
  Tqe_ItemForm* form = FormOf(*this);
  // Recorded before the early returns, so ClickedItemFitsHotKeys judges this cell's item even when
  // no prompt opens.
  if (form != nullptr) form->NoteClickedItem(Id);
  Tqe_Image::DblClick();
  Tqe_Role* role = Role();
  if (Inactive || form == nullptr || role == nullptr) return;
  const std::optional<CellEntry> entry = ReadEntry();
  if (!entry) return;
  form->ItemValue = entry->Value;
  form->ItemSubValue = entry->SubValue;
  if (entry->ItemId == 0) return;
  const InventoryPorts& ports = InventoryPortSet();
  // The prompt needs a visible control bar, and a missing callback counts as a hidden one. It is
  // also refused while the role has a cart or a ship.
  if (!ports.controlBarVisible || !ports.controlBarVisible() || role->CartId != 0 || role->ShipId != 0) return;
  const std::uint16_t id = entry->ItemId;
  form->ItemId = id;
  form->ItemTab = static_cast<std::uint8_t>(entry->Tab);
  // For these items the value and sub value tell copies apart, so only identical copies are
  // counted; others are counted by id alone.
  const bool exact = SpecialItemKind(id) == 1 || SpecialItemKind(id) == 2 || HasItemFlag(id);
  int count = exact ? role->CountItemExact({id, entry->Value, entry->SubValue}) : role->CountFreeItem(id);
  // Both ends of a range belong to it. An item such as 11180 is offered one at a time however many
  // the role holds.
  static constexpr std::array<std::pair<std::uint16_t, std::uint16_t>, 7> kSingles{
      {{11179, 11184}, {12180, 12185}, {13104, 13109}, {14094, 14099}, {15118, 15123}, {15901, 15906}, {18119, 18124}}};
  for (const auto& [lo, hi] : kSingles)
    if (id >= lo && id <= hi) count = 1;
  form->ItemCount = count;
  // Name and the two short pieces join as one short string: cut at 71 bytes, whole characters.
  Bytes text = CutOnCharacter(Bytes(ItemRecord(id).name.View()) + "#@#(1..", 71);
  text += std::to_string(count) + ")";
  if (ports.openItemActionWindow) ports.openItemActionWindow(text);
}

// A press can do several things in turn: cancel the tooltip wait, insert a chat link with Ctrl,
// and then start a summon or open the map, depending on the item.
void Tqe_ItemImage::MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) {
  Tqe_Image::MouseLeftDown(shift, x, y);
  Hover.Pending = false;
  Tqe_ItemForm* form = FormOf(*this);
  if (form == nullptr) return;
  const std::optional<CellEntry> entry = ReadEntry();
  // The cursor may still hold the slot of an earlier hot-key drag; what is picked up here comes
  // from the bag.
  if (Tqe_Cursor* cursor = GameCursor()) cursor->HotKeySlot = kNoHotKeySlot;
  if (!entry || entry->ItemId == 0) return;
  const std::uint16_t id = entry->ItemId;
  // There is no return after the link, so Ctrl on a summon item also goes through the summon
  // branch below.
  if ((shift & platform::ssCtrl) != 0) LinkItem(id, entry->Value, entry->SubValue);
  if (IsSummonItem(id)) {
    if (CanUseSummon()) {
      // Value 0 with sub value 200 marks an item with no character chosen yet, so the click arms
      // the cursor. Other combinations already name their target and are sent at once.
      if (entry->Value == 0 && entry->SubValue == 200) {
        ArmSummonTarget(id, entry->Value, entry->SubValue);
        Note("请选择要赠与的对象"_gbk, 2);
      } else {
        SendSummonRequest(id, entry->Value, entry->SubValue);
      }
    }
    // The window is hidden for a summon item even when the role may not use it now.
    QueueFormHide(form);
  } else if (id == 41004) {
    if (InventoryPortSet().openMapWindow) InventoryPortSet().openMapWindow();
    QueueFormHide(form);
  }
}

void Tqe_ItemImage::MouseRightDown(ShiftState shift, std::int32_t x, std::int32_t y) {
  Tqe_Image::MouseRightDown(shift, x, y);
  UseItemOfCell(*this);
}

// ---- equipment cells ----

namespace {

// Equipment cells count from 1 and the array from 0, so cell 1 reads Equipment[0]. A cell outside
// the range, or a missing role, gives null.
const RoleEquipmentSlot* SlotOf(const Tqe_GrBasic& cell) {
  const Tqe_Role* role = Role();
  if (role == nullptr || cell.Id < 1 || cell.Id > Tqe_Role::kEquipmentSlots) return nullptr;
  return &role->Equipment[static_cast<std::size_t>(cell.Id - 1)];
}

// Pouch cells count from 0, unlike equipment cells, so the Id is the array index as it stands.
const RolePouchSlot* PouchSlotOf(const Tqe_GrBasic& cell) {
  const Tqe_Role* role = Role();
  if (role == nullptr || cell.Id < 0 || cell.Id >= static_cast<std::int32_t>(role->Pouch.size())) return nullptr;
  return &role->Pouch[static_cast<std::size_t>(cell.Id)];
}

}  // namespace

void Tqe_EquipImage::Paint() {
  const WidgetPoint o = CellOrigin(*this);
  const RoleEquipmentSlot* slot = SlotOf(*this);
  // Reset on each paint, so a slot emptied since the last one turns inactive without being told.
  SetInactive(true);
  const std::uint16_t id = slot != nullptr ? slot->ItemId : 0;
  if (id != 0) {
    if (Dragging) HandDraggedItem(id);
    else DrawIcon(o.x, o.y, id);
    SetInactive(false);
  } else if (Tqe_MenuHandler* m = MenuHandler(); m != nullptr && Id >= 1 && Id <= 9) {
    // The test square is a full pitch of 40 wide, a little more than the 36-pixel cell. The slot's
    // name appears only while the slot is empty and the mouse is inside this square.
    const WidgetRect square{o.x, o.y, o.x + kCellPitch, o.y + kCellPitch};
    if (square.Contains(m->MouseX, m->MouseY))
      DrawSmallText(o.x + 2, o.y + 8, kSlotNames[static_cast<std::size_t>(Id - 1)],
                    {.font = kSlotNameColour, .back = kSlotNameBack, .width = 100, .transparent = false});
  }
  Picture = id;
  // An active cell implies a nonzero id, which in turn implies that slot is not null.
  if (!Inactive && Hover.Due()) ShowItemInfo(id, slot->Value, slot->SubValue, o.x, o.y, -1);
}

void Tqe_EquipImage::MouseEnter() {
  Tqe_Image::MouseEnter();
  Hover.Enter();
}

void Tqe_EquipImage::MouseLeave() {
  Tqe_Image::MouseLeave();
  Hover.Leave();
}

void Tqe_EquipImage::DblClick() {
  if (Tqe_Role* role = Role()) role->Unequip(Id);
}

// A right press takes the item off just as a double click does.
void Tqe_EquipImage::MouseRightDown(ShiftState, std::int32_t, std::int32_t) {
  if (Tqe_Role* role = Role()) role->Unequip(Id);
}

void Tqe_EquipImage::MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) {
  Tqe_Image::MouseLeftDown(shift, x, y);
  Hover.Pending = false;
  const RoleEquipmentSlot* slot = SlotOf(*this);
  if (slot == nullptr || slot->ItemId == 0) return;
  if ((shift & platform::ssCtrl) != 0) LinkItem(slot->ItemId, slot->Value, slot->SubValue);
  if (!IsSummonItem(slot->ItemId) || !CanUseSummon()) return;
  // A worn summon item with value 0 has no target unless its sub value is 1. Unlike in the bag, no
  // cursor is armed here; the player only gets a note.
  if (slot->Value == 0 && slot->SubValue != 1) {
    Note("尚未指定召唤对象"_gbk);
    return;
  }
  SendSummonRequest(slot->ItemId, slot->Value, slot->SubValue);
  QueueFormHide(FormOf(*this));
}

// ---- pouch cells ----

void TOds_PocketImage::Paint() {
  // Nothing is drawn or changed while the cell is dragged, so Picture keeps the id it had before
  // the drag.
  if (Dragging) return;
  const WidgetPoint o = CellOrigin(*this);
  const RolePouchSlot* slot = PouchSlotOf(*this);
  SetInactive(true);
  const std::uint16_t id = slot != nullptr ? slot->ItemId : 0;
  if (id != 0) {
    DrawIcon(o.x, o.y, id);
    SetInactive(false);
  }
  Picture = id;
  if (!Inactive && Hover.Due()) ShowItemInfo(id, slot->Value, slot->SubValue, o.x, o.y, -1);
}

void TOds_PocketImage::MouseEnter() {
  Tqe_Image::MouseEnter();
  Hover.Enter();
}

void TOds_PocketImage::MouseLeave() {
  Tqe_Image::MouseLeave();
  Hover.Leave();
}

void TOds_PocketImage::DblClick() {
  if (Tqe_Role* role = Role()) role->TakeFromPouch(Id);
}

// ---- the window ----

Tqe_ItemForm::Tqe_ItemForm() {
  SetBounds(kFormLeft, kFormTop, kFormWidth, kFormHeight);
  BorderWidth = 0;
  Picture = MenuPicture("frm004");
  Id = 1;
  // Asked once here, so the choice of tab pictures holds for the life of the form.
  const bool simplified = IsSimplifiedMode(false);
  static constexpr std::array<std::string_view, kTabs> kTabNames{"tab001", "tab002", "tab003", "tab004"};
  static constexpr std::array<std::string_view, kTabs> kSimplifiedTabNames{"tab001s", "tab002s", "tab003s", "tab004s"};
  for (int i = 0; i < kTabs; ++i) {
    auto& tab = NewChild<Tqe_TabButton>();
    // Tabs are numbered 1 to 4 because OnTabClick compares these numbers with the form's own Id;
    // the button array itself counts from 0.
    tab.Id = i + 1;
    tab.Picture = MenuPicture(simplified ? kSimplifiedTabNames[static_cast<std::size_t>(i)] : kTabNames[static_cast<std::size_t>(i)]);
    tab.OnClick = BoundTo(this, &Tqe_ItemForm::OnTabClick);
    TabButtons[static_cast<std::size_t>(i)] = &tab;
  }
  for (int c = 0; c < kCells; ++c) {
    auto& cell = NewChild<Tqe_ItemImage>();
    // The number is a position in the visible grid, not a list row. CellRow turns it into a row,
    // so scrolling changes what a cell shows without touching the cell.
    cell.Id = c;
    cell.OnDrop = BoundTo(this, &Tqe_ItemForm::OnCellDropped);
    ItemCells[static_cast<std::size_t>(c)] = &cell;
  }
  for (std::size_t k = 0; k < kEquipSlots.size(); ++k) {
    auto& cell = NewChild<Tqe_EquipImage>();
    // The Id is the role's slot number, while k is only the position in EquipCells and
    // kEquipPlaces.
    cell.Id = kEquipSlots[k];
    cell.OnDrop = BoundTo(this, &Tqe_ItemForm::OnEquipCellDropped);
    EquipCells[k] = &cell;
  }
  for (int p = 0; p < kPouchSlots; ++p) {
    auto& cell = NewChild<TOds_PocketImage>();
    cell.Id = p;
    cell.OnDrop = BoundTo(this, &Tqe_ItemForm::OnPouchCellDropped);
    PouchCells[static_cast<std::size_t>(p)] = &cell;
  }
  ScrollBar = &CreateGameScrollBar(*this, 281, 159);
  ScrollBar->SmallStep = 1;
  ScrollBar->LargeStep = 4;
  ScrollBar->OnChange = BoundTo(this, &Tqe_ItemForm::OnScroll);
  SortButton = &NewChild<Tqe_Button>();
  SortButton->Picture = MenuPicture("scr009");
  SortButton->OnClick = [] {
    if (Tqe_Role* role = Role()) role->SortItemLists();
  };
  CloseButton = &NewChild<Tqe_CloseButton>();
  CloseButton->Picture = MenuPicture("cls002");
  CloseButton->SetBounds(432, 70, 16, 16);
  CloseButton->OnClick = BoundTo(this, &Tqe_ItemForm::OnCloseClick);
  BagButton = &NewChild<Tqe_Button>();
  BagButton->Picture = MenuPicture("btn176");
  BagButton->OnClick = [this] {
    const Tqe_Role* role = Role();
    // Checked again at the click, since the bag item may have gone after the button was last
    // shown.
    if (role == nullptr || role->CountItem(kBagItem) == 0) return;
    const std::uint16_t map = SceneMapId();
    if (map == 1744 || map == 1755) {
      Note("特殊场景不能使用此物品"_gbk);
      return;
    }
    BuildServerList(kBagListKind, kBagListSubKind, {});
    QueueFormHide(this);
  };
  // Nonzero means that the caption is drawn; Paint tests only for that.
  BagButton->OnMouseEnter = [this] { BagCaptionShown = -1; };
  BagButton->OnMouseLeave = [this] { BagCaptionShown = 0; };
  // SetLayout goes through the tab, cell, scroll bar and sort button pointers without testing
  // them, so it must come after all of these are created.
  SetLayout(2);
  PlaceLayoutCells();
  TabButtons[0]->SetSelected(true);
  Visible = false;
  // Children start hidden together with the form, so this loop has to come after the last NewChild
  // call.
  for (std::int32_t i = 0; i < Children.Count(); ++i) Children.Items(i)->Visible = false;
}

// The base call comes first because the button's state is worked out from the updated Visible. The
// button shows only while the window does and the role carries the bag item.
void Tqe_ItemForm::SetVisible(bool value) {
  Tqe_Form::SetVisible(value);
  const Tqe_Role* role = Role();
  if (BagButton != nullptr) BagButton->Visible = Visible && role != nullptr && role->CountItem(kBagItem) > 0;
}

// Moves tabs, bag cells, equipment cells, scroll bar and sort button. It does not set Layout or
// move the pouch cells and bag button; PlaceLayoutCells does the latter from Layout.
void Tqe_ItemForm::SetLayout(int layout) {
  const bool first = layout == 1;
  TabRowTop = first ? 126 : 139;
  // The tabs start at x 78, 128, 178 and 228. At 56 pixels wide, each overlaps the next by 6.
  for (int i = 0; i < kTabs; ++i) TabButtons[static_cast<std::size_t>(i)]->SetBounds(28 + 50 * (i + 1), TabRowTop, 56, 20);
  const std::int32_t cellTop = first ? 150 : 163;
  for (int c = 0; c < kCells; ++c)
    ItemCells[static_cast<std::size_t>(c)]->SetBounds(81 + kCellPitch * (c % kColumns), cellTop + kCellPitch * (c / kColumns), kCellSide, kCellSide);
  // The first place, at y 94 in layout 1, comes to 94 + 35 = 129 in layout 2.
  for (std::size_t k = 0; k < kEquipPlaces.size(); ++k)
    EquipCells[k]->SetBounds(kEquipPlaces[k].x, kEquipPlaces[k].y1 + (first ? 0 : kLayout2Drop), kCellSide, kCellSide);
  ScrollBar->Left = 281;
  ScrollBar->Top = first ? 146 : 159;
  SortButton->SetBounds(288, first ? 130 : 143, 12, 12);
}

// Carrying the pouch item selects layout 1, whose frame has room for the pouch cells; without it,
// or without a role, layout 2 is used. Layout, Picture and the cell positions must change
// together.
void Tqe_ItemForm::ChooseLayout() {
  const Tqe_Role* role = Role();
  const bool pouch = role != nullptr && role->CountItem(kPouchItem) > 0;
  Layout = pouch ? 1 : 2;
  Picture = MenuPicture(pouch ? "Nfrm004" : "frm004");
  SetLayout(Layout);
}

void Tqe_ItemForm::UpdateItem62803Flag() {
  const Tqe_Role* role = Role();
  HoldsItem62803 = role != nullptr && role->CountItem(62803) > 0 ? 1 : 0;
}

// Recomputes the scroll limits of all four tabs from the current list lengths. It has to run after
// a list grows or shrinks and after a tab change, since the scroll bar shows one tab's values at a
// time.
void Tqe_ItemForm::RefreshPaging() {
  const std::uint16_t map = SceneMapId();
  // Tabs 3 and 4 are closed on these two maps, so the form falls back to the first tab.
  if ((map == 1750 || map == 1751) && (Id == 3 || Id == 4)) Id = 1;
  const Tqe_Role* role = Role();
  for (int k = 0; k < kTabs; ++k) {
    const std::int32_t n = role != nullptr ? std::clamp(role->ItemList(k + 1).Length, 0, RoleItemList::kRoom) : 0;
    auto& last = LastFirstRow[static_cast<std::size_t>(k)];
    // The limit is renewed before the first row is clamped to it. If a list shrinks so that its
    // limit drops from 6 to 2, a first row of 5 becomes 2.
    last = LastFirstRowOfBag(n);
    auto& first = FirstRow[static_cast<std::size_t>(k)];
    first = std::clamp(first, 0, last);
  }
  const auto active = static_cast<std::size_t>(ActiveTab() - 1);
  ScrollBar->SetParams(0, LastFirstRow[active], FirstRow[active]);
}

// Expects the form's Id to hold the number of the chosen tab already; it only marks the matching
// button and updates the scroll bar.
void Tqe_ItemForm::OnTabClick() {
  for (Tqe_TabButton* tab : TabButtons) tab->SetSelected(tab->Id == Id);
  RefreshPaging();
}

// Stores the position for the active tab alone, so each tab keeps its own place when the player
// switches between them.
void Tqe_ItemForm::OnScroll() {
  const auto active = static_cast<std::size_t>(ActiveTab() - 1);
  FirstRow[active] = std::clamp(ScrollBar->ScrollPos, 0, LastFirstRow[active]);
}

void Tqe_ItemForm::PlaceLayoutCells() {
  for (int p = 0; p < kPouchSlots; ++p) {
    Tqe_GrBasic* cell = PouchCells[static_cast<std::size_t>(p)];
    // In layout 2 the pouch cells shrink to nothing at the origin, which leaves no area to see or
    // hit.
    if (Layout == 1)
      cell->SetBounds(119 + kCellPitch * p, 335, kCellSide, kCellSide);
    else
      cell->SetBounds(0, 0, 0, 0);
  }
  if (Layout == 1)
    BagButton->SetBounds(410, 337, kCellSide, kCellSide);
  else
    BagButton->SetBounds(260, 345, kCellSide, kCellSide);
}

void Tqe_ItemForm::Paint() {
  DrawMenuPicture(Picture, Left, Top, true);
  // The elemental totals stand where the bag button leaves room for them.
  if (const Tmir_HighLevelSkill* skills = HighLevelSkill())
    skills->DrawBonusPanel(Left, Top, BagButton != nullptr && BagButton->Visible, Layout);
  if (BagCaptionShown != 0) DrawBagLabel();
  // Repeated on each paint, so a Layout changed through the setInventoryLayout hook also moves the
  // pouch cells and bag button, which SetLayout leaves alone.
  PlaceLayoutCells();
}

void Tqe_ItemForm::DrawBagLabel() {
  constexpr std::string_view kLabel = "百纳袋"_gbk;
  // The button is 36 pixels high, so an offset of 38 leaves a gap of two pixels below it.
  const std::int32_t x = Left + BagButton->Left, y = Top + BagButton->Top + 38;
  // Sized by bytes, at 8 pixels each. The three characters take six GBK bytes, so the box is 8 * 6
  // + 4 = 52 wide.
  const auto width = static_cast<std::int32_t>(8 * kLabel.size() + 4);
  constexpr std::int32_t kLabelHeight = 19;
  // A yellow box a little wider and taller than the glyphs, the name keyed over it.
  FillBox(GameBackSurface(), x, y, x + width, y + kLabelHeight, 0xFFE0);
  DrawSmallText(x, y, kLabel, {.font = 0x0841, .back = 0, .width = width, .lineHeight = kLabelHeight, .transparent = true});
}

std::uint16_t Tqe_ItemForm::NoteClickedItem(int cell) {
  // Cleared first, so a click on an empty or invalid cell does not leave the previous item's id
  // behind.
  DblClickItemId = 0;
  if (cell >= 0 && cell < kCells && ItemCells[static_cast<std::size_t>(cell)] != nullptr)
    if (const std::optional<CellEntry> entry = ItemCells[static_cast<std::size_t>(cell)]->ReadEntry())
      DblClickItemId = entry->ItemId;
  return DblClickItemId;
}

// Judges the item of the last double click; a missing callback means that it does not fit.
bool Tqe_ItemForm::ClickedItemFitsHotKeys() const {
  const auto& fits = InventoryPortSet().canPutOnShortcutBar;
  return fits && fits(DblClickItemId);
}

void Tqe_ItemForm::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  const std::uint16_t map = SceneMapId();
  // The same rule as in RefreshPaging, applied before each paint because the map can change while
  // the window is open on tab 3 or 4.
  if ((map == 1750 || map == 1751) && (Id == 3 || Id == 4)) Id = 1;
  PaintWindow(handler);
}

// Sorts a released bag item by what lies under the mouse: nothing means the ground, then
// equipment, pouch and hot-key cells are tried. A target of another kind leaves the item where it
// was.
void Tqe_ItemForm::OnCellDropped(Tqe_Image& dragged, Tqe_GrBasic* target) {
  auto* cell = dynamic_cast<Tqe_ItemImage*>(&dragged);
  Tqe_Role* role = Role();
  if (cell == nullptr || role == nullptr) return;
  // The row comes from the tab and scroll position at the moment of the drop.
  const int tab = ActiveTab(), row = CellRow(cell->Id);
  if (target == nullptr) {
    DropOnGround(*cell);
  } else if (auto* equip = dynamic_cast<Tqe_EquipImage*>(target)) {
    role->Equip(equip->Id, tab, row);
  } else if (auto* pouch = dynamic_cast<TOds_PocketImage*>(target)) {
    // The pouch cells accept items only while the role still carries the pouch itself.
    if (role->CountItem(kPouchItem) > 0) role->PutInPouch(pouch->Id, tab, row);
  } else if (const int slot = HotKeySlotOf(target); slot >= 0) {
    const InventoryPorts& ports = InventoryPortSet();
    // Picture doubles as the item id. Paint returns early while the cell is dragged, so the id
    // from before the drag is still there.
    if (ports.canPutOnShortcutBar && ports.canPutOnShortcutBar(static_cast<std::uint16_t>(cell->Picture)))
      role->SetHotKeySlot(slot, tab, row);
  }
}

// Checks the reasons against dropping in order, so the player sees the first one that applies. The
// caller has already made sure that a role exists.
void Tqe_ItemForm::DropOnGround(const Tqe_ItemImage& cell) {
  if (BattleRuns()) return;
  Tqe_Role* role = Role();
  const Tqe_ManManager* men = ManManager();
  const Tqe_Man* own = men != nullptr ? men->OwnMan : nullptr;
  // The own figure's map is preferred; the scene's map serves when there is no figure yet.
  const std::uint16_t ownMap = own != nullptr ? own->MapId : SceneMapId();
  if (Tqe_CommandForm::IsJailMap(ownMap)) return Note("被关在监狱内的玩家，请维护狱中环境清洁，谢谢合作"_gbk);
  if (role->CartId != 0) return Note("为维护公共卫生，请勿乱丢东西"_gbk);
  if (role->ShipId != 0) return Note("为维护公共卫生，请勿在船上乱丢东西"_gbk);
  if (!CanDropOnGround(1)) return Note("地上物太多，暂时无法丢弃"_gbk);
  if (InventoryPortSet().nearItemNpc && InventoryPortSet().nearItemNpc()) return Note("请留口饭给别人吧"_gbk);
  const int tab = ActiveTab(), row = CellRow(cell.Id);
  // Summon items in the second tab stay in the bag without a note.
  if (tab == 2 && IsSummonItem(static_cast<std::uint16_t>(cell.Picture))) return;
  // AllowAction is asked last, so a drop refused above does not reach it.
  if (role->AllowAction()) role->DropItem(tab, row);
}

void Tqe_ItemForm::OnEquipCellDropped(Tqe_Image& dragged, Tqe_GrBasic* target) {
  auto* cell = dynamic_cast<Tqe_ItemImage*>(target);
  // The target cell must show no item. Picture is also 0 for an entry that cannot be used now, so
  // the cell is not proof of a free row; the role is given only the slot to empty.
  if (cell == nullptr || cell->Picture != 0) return;
  if (Tqe_Role* role = Role()) role->Unequip(dragged.Id);
}

void Tqe_ItemForm::OnPouchCellDropped(Tqe_Image& dragged, Tqe_GrBasic* target) {
  auto* cell = dynamic_cast<Tqe_ItemImage*>(target);
  // As with equipment, the bag cell only signals the wish to put the item back; its row is not
  // passed on.
  if (cell == nullptr || cell->Picture != 0) return;
  if (Tqe_Role* role = Role()) role->TakeFromPouch(dragged.Id);
}

bool Tqe_ItemForm::CanDropOnGround(int n) const {
  const Tqe_SceneCtrl* scene = SceneCtrl();
  if (scene == nullptr) return true;
  // The count is taken as 0 when no callback supplies it.
  const int c = InventoryPortSet().groundItemCount ? InventoryPortSet().groundItemCount() : 0;
  // The sum must stay below the limit: with 698 items one more is allowed (699), with 699 it is
  // refused (700).
  if (scene->SceneKind == 0) return c + n < 700;
  // In scenes of kind 1, a map number divisible by 100 has the higher limit: 1700 allows up to 359
  // items, 1701 up to 79.
  if (scene->SceneKind == 1) return c + n < (scene->MapId % 100 == 0 ? 360 : 80);
  return true;
}

// Returns 0 when nothing stands in the way, else the number of the first reason that holds. The
// numbers mean different things for kinds 1 and 2, so a caller must read them together with the
// kind it asked for. Other kinds give 0.
int Tqe_ItemForm::BlockReason(int kind) {
  const InventoryPorts& p = InventoryPortSet();
  const auto ask = [](const std::function<bool()>& f) { return f && f(); };
  const Tqe_Role* role = Role();
  if (kind == 1) {
    if (ask(p.riding)) return 1;
    if (role != nullptr && role->CartId != 0) return 2;
    if (role != nullptr && role->ShipId != 0) return 3;
    const Tqe_SceneCtrl* scene = SceneCtrl();
    if (scene != nullptr && scene->SceneKind != 0 && scene->SceneKind != 1) return 4;
  } else if (kind == 2) {
    if (ask(p.childFollows)) return 1;
    if (ask(p.horseFollows)) return 2;
    if (ask(p.petOut)) return 3;
    if (ask(p.mercenaryOut)) return 4;
    if (role != nullptr && role->HasEscortGoods()) return 5;
    if (role != nullptr && role->GetPartyId() != 0) return 6;
  }
  return 0;
}

// Handles the quantity prompt's answer for the item selected earlier. Copies are searched from the
// top of the list and placed until the wanted number is reached, so fewer are placed when too few
// entries qualify.
void Tqe_ItemForm::PutItemsOnHotKeys(bool yes, std::int32_t number) {
  Tqe_Role* role = Role();
  if (!yes || number <= 0 || role == nullptr) return;
  // The typed number is capped by the count stored with the selection: 10 typed with 4 held gives
  // 4.
  const std::int32_t wanted = std::min(number, ItemCount);
  const int list = Tqe_Role::ListOfItem(ItemId);
  if (list < 1 || list > kTabs) return;
  // For these items, copies with another value or sub value are different things and must not be
  // placed in place of the chosen one.
  const bool exact = (list == 1 || list == 2) && SpecialItemKind(ItemId) == 1;
  // Placing may move the bar on to later pages; the player is given back the page they had.
  Tqe_GameSet* settings = GameSet();
  const std::uint16_t page = settings != nullptr ? settings->CurrentHotKeyPage : 0;
  const RoleItemList& items = role->ItemList(list);
  std::int32_t placed = 0;
  for (int i = 0; i < std::min(items.Length, RoleItemList::kRoom) && placed < wanted; ++i) {
    const RoleItemEntry& e = items.Entries[static_cast<std::size_t>(i)];
    const int state = e.State & 0x7F;
    // Entries in state 0 qualify, and in list 3 those in state 4 as well; entries in other states
    // are passed over.
    if (e.ItemId != ItemId || !(state == 0 || (list == 3 && state == 4))) continue;
    if (exact && (e.Value != ItemValue || e.SubValue != ItemSubValue)) continue;
    role->PutOnHotKeys(list, i);
    ++placed;
  }
  // The order matters: the page that placing ended on is saved before CurrentHotKeyPage goes back
  // to the player's page, and that page is then loaded. Setting the number first would save the
  // cells under the wrong page.
  role->SaveHotKeyPage();
  if (settings != nullptr) settings->CurrentHotKeyPage = page;
  role->LoadHotKeyPage();
}

// Outside battle this handler does nothing; in battle, closing the window also calls off the
// pending action.
void Tqe_ItemForm::OnCloseClick() {
  if (BattleRuns() && InventoryPortSet().cancelBattleAction) InventoryPortSet().cancelBattleAction();
}

void Tqe_ItemForm::HideLettingGo() {
  if (!Visible) return;
  Tqe_MenuHandler* m = MenuHandler();
  if (m == nullptr) return;
  // Only a drag that started inside this window is ended; one from another window goes on.
  if (m->DragWidget != nullptr && Contains(m->DragWidget)) {
    // Let go where it was taken from: no drop on what lies under the mouse.
    if (auto* carried = dynamic_cast<Tqe_Image*>(m->DragWidget)) carried->Dragging = false;
    // The handler's pointer and the cursor's carrying mark are cleared before the window is
    // hidden, so no drag from a hidden cell remains.
    m->DragWidget = nullptr;
    if (Tqe_Cursor* cursor = GameCursor()) cursor->SetCarrying(false);
  }
  m->SetWindowVisible(this, false);
}

// Shows the window unless the figure's state or the scene forbids it. A missing callback counts as
// "not blocked".
void Tqe_ItemForm::Open() {
  const InventoryPorts& ports = InventoryPortSet();
  const auto ask = [](const std::function<bool()>& f) { return f && f(); };
  if (ask(ports.ownFigureBlocked) || ask(ports.escortJobRuns) || ask(ports.lifeSkillBusy)) return;
  if (const Tqe_SceneCtrl* scene = SceneCtrl(); scene != nullptr && scene->SceneKind == 9) return;
  // Compacting changes the list lengths, so it comes before RefreshPaging works out the scroll
  // limits from them.
  if (Tqe_Role* role = Role()) role->CompactItemLists();
  RefreshPaging();
  if (Tqe_MenuHandler* m = MenuHandler()) {
    m->Windows.BringToTop(m->Windows.IndexOf(this));
    m->SetWindowVisible(this, true);
    m->SetFocusControl(this);
  }
  if (ports.hideOtherOwnWindows) ports.hideOtherOwnWindows();
  // The pouch may have come or gone since the window was last open, so the layout is chosen anew
  // on each opening.
  ChooseLayout();
  UpdateItem62803Flag();
  if (RoleHookSet().recalcSkillBonuses) RoleHookSet().recalcSkillBonuses();
}

// Shared step of the yes/no answers: tag is a row of list 3, and the result is true once the role
// has been asked to use that row. The answers below change the role's numbers only on true.
bool Tqe_ItemForm::UseAnsweredEntry(bool yes, std::int32_t tag) {
  Tqe_Role* role = Role();
  if (!yes || role == nullptr) return false;
  // When no question item is recorded, the row is used without comparing its contents.
  const std::optional<ItemKey> asked = PendingQuestionItem();
  const RoleItemList& list = role->ItemList(3);
  if (tag < 0 || tag >= std::min(list.Length, RoleItemList::kRoom)) return false;
  const RoleItemEntry& e = list.Entries[static_cast<std::size_t>(tag)];
  // The lists may have changed while the question was open: only the item asked about is used.
  if (asked && (e.ItemId != asked->id || e.Value != asked->value || e.SubValue != asked->sub)) return false;
  role->UseItem(3, tag, 0);
  return true;
}

// The role's own number is adjusted here right after the item is used; OnAnswerTakeShaQi applies
// the same amount the other way.
void Tqe_ItemForm::OnAnswerStoreShaQi(bool yes, std::int32_t tag) {
  if (UseAnsweredEntry(yes, tag)) Role()->EvilAura -= 500000;
}
void Tqe_ItemForm::OnAnswerTakeShaQi(bool yes, std::int32_t tag) {
  if (UseAnsweredEntry(yes, tag)) Role()->EvilAura += 500000;
}
// Swaps between empty and full: 0 becomes 65200, and 65200 or more becomes 0. A number in between,
// such as 30000, is left unchanged.
void Tqe_ItemForm::OnAnswerSwapFullPoints(bool yes, std::int32_t tag) {
  if (!UseAnsweredEntry(yes, tag)) return;
  std::uint16_t& points = Role()->LearningPoints;
  if (points == 0)
    points = 65200;
  else if (points >= 65200)
    points = 0;
}
// The points are a 16-bit unsigned number. Plain subtraction of 10000 from 4000 would wrap round
// to 59536, hence the clamped helper.
void Tqe_ItemForm::OnAnswerStore10000(bool yes, std::int32_t tag) {
  if (UseAnsweredEntry(yes, tag)) Tqe_Role::AddClampedWord(Role()->LearningPoints, -10000);
}
void Tqe_ItemForm::OnAnswerTake10000(bool yes, std::int32_t tag) {
  if (UseAnsweredEntry(yes, tag)) Tqe_Role::AddClampedWord(Role()->LearningPoints, 10000);
}
void Tqe_ItemForm::OnAnswerStore25000(bool yes, std::int32_t tag) {
  if (UseAnsweredEntry(yes, tag)) Tqe_Role::AddClampedWord(Role()->LearningPoints, -25000);
}
// Wrapping threatens at the upper end too: 50000 + 25000 would come out as 9464 in 16 bits.
void Tqe_ItemForm::OnAnswerTake25000(bool yes, std::int32_t tag) {
  if (UseAnsweredEntry(yes, tag)) Tqe_Role::AddClampedWord(Role()->LearningPoints, 25000);
}
void Tqe_ItemForm::OnAnswerUseItem(bool yes, std::int32_t tag) { UseAnsweredEntry(yes, tag); }
// Takes the row from the command menu and ignores the tag. The menu's remembered item is recorded
// as the question item first, so that UseAnsweredEntry can compare the row with it.
void Tqe_ItemForm::OnAnswerUseCommandItem(bool yes, std::int32_t) {
  const Tqe_CommandForm& menu = CommandForm();
  // The row must still hold the item the menu asked about.
  SetPendingQuestionItem(
      ItemKey{menu.RememberedItemId, static_cast<std::uint16_t>(menu.RememberedItemValue), menu.RememberedSubValue});
  UseAnsweredEntry(yes, menu.ManIndex);
  // Cleared whatever the answer was, or a later question would be checked against this item.
  SetPendingQuestionItem(std::nullopt);
}
// Tag 1 opens the box in mode 2, other tags in mode 0. The two handlers below use the fixed modes
// 1 and 3.
void Tqe_ItemForm::OnAnswerClassicKey(bool yes, std::int32_t tag) {
  if (yes && InventoryPortSet().showTreasureBox) InventoryPortSet().showTreasureBox(tag == 1 ? 2 : 0);
}
void Tqe_ItemForm::OnAnswerUltimateKey(bool yes, std::int32_t) {
  if (yes && InventoryPortSet().showTreasureBox) InventoryPortSet().showTreasureBox(1);
}
void Tqe_ItemForm::OnAnswerGoldenKey(bool yes, std::int32_t) {
  if (!yes) return;
  if (InventoryPortSet().showTreasureBox) InventoryPortSet().showTreasureBox(3);
  // Set after the box has been opened, so opening it cannot overwrite the key chosen here.
  if (Tqe_Role* role = Role()) role->BoxKey = 37333;
}

// Null until the world stage has created the form and again after it is torn down, so callers must
// test it.
Tqe_ItemForm* InventoryForm() { return InventoryFormInstance().get(); }

// Registers how the form is made and destroyed, then fills the hooks. The hooks look the form up
// on each call and capture nothing, so they can be set before it exists and outlive it.
void ConnectInventoryForm() {
  RegisterStagePart(StagePart::WorldHiddenWindows,
                    {[](Tqe_StageCtrl&) {
                       InventoryFormInstance() = std::make_unique<Tqe_ItemForm>();
                       if (Tqe_MenuHandler* m = MenuHandler()) m->AddWindow(InventoryFormInstance().get());
                     },
                     [](Tqe_StageCtrl&) {
                       if (!InventoryFormInstance()) return;
                       // The handler holds a raw pointer, so the window is taken off its list
                       // before the form is destroyed.
                       if (Tqe_MenuHandler* m = MenuHandler()) m->RemoveWindow(InventoryFormInstance().get());
                       InventoryFormInstance().reset();
                     }});
  // The own character's rules read the window's selected item (a charge weapon leaves only the
  // selected entry's hot keys) and switch its equipment layout when the waist pouch comes or goes.
  RoleHookSet().inventorySelectedItem = []() -> std::optional<ItemKey> {
    // An ItemId of 0 means that nothing has been selected yet.
    const Tqe_ItemForm* form = InventoryForm();
    if (form == nullptr || form->ItemId == 0) return std::nullopt;
    return ItemKey{form->ItemId, form->ItemValue, form->ItemSubValue};
  };
  // A hot-key cell's quantity prompt makes its item the selected one.
  ControlFormServices().selectInventoryItem = [](std::uint16_t itemId, std::uint16_t value, std::uint8_t sub) {
    if (Tqe_ItemForm* form = InventoryForm()) {
      form->ItemId = itemId;
      form->ItemValue = value;
      form->ItemSubValue = sub;
    }
  };
  RoleHookSet().hideInventoryForStatus = [] {
    if (Tqe_ItemForm* form = InventoryForm()) form->HideLettingGo();
  };
  RoleHookSet().setInventoryLayout = [](int layout, std::string_view picture) {
    Tqe_ItemForm* form = InventoryForm();
    // Layouts other than 1 and 2 are ignored, which keeps Layout within the two arrangements that
    // SetLayout and PlaceLayoutCells know.
    if (form == nullptr || (layout != 1 && layout != 2)) return;
    form->Layout = static_cast<std::uint8_t>(layout);
    form->Picture = MenuPicture(picture);
    form->SetLayout(layout);
  };
}

}  // namespace xv
