/*
 * Builds, draws and operates the child's window, whose Kind picks one page: profile, skills,
 * equipment, selling, giving, taking, or one of the tick lists. The constructor creates the
 * controls for that kind, RefreshPage then fills in texts and pictures and makes the window modal,
 * and PaintAndHitTest draws it and leaves clicks to grid callbacks, buttons or MouseLeftDown.
 * Pages with two grids collect items from Source in Second and send them in one message on
 * confirmation. The list pages keep RowNames, Ids and Marks in parallel by index, so an insertion
 * must touch all three. Prompts answer through callbacks that work on the state saved when they
 * were opened.
 */
#include <algorithm>
#include <cstdio>
#include <random>
#include <string>

#include "client/msg_sender.h"
#include "client/qe_gameset.h"
#include "client/stage_services.h"
#include "core/gbk_text.h"
#include "core/item_table.h"
#include "core/qe_util.h"
#include "features/children/child_window_kit.h"
#include "features/children/child_windows.h"
#include "features/children/rov_face_off_form.h"
#include "screens/qe_command_form.h"
#include "screens/qe_random_path.h"
#include "screens/screen_drawing.h"
#include "screens/shared_dialogs.h"
#include "ui/picture_names.h"
#include "ui/game_clock.h"
#include "ui/ods_grid.h"
#include "ui/ods_scroll_bar.h"
#include "ui/qe_button.h"
#include "ui/qe_menu_handler.h"
#include "ui/weak_handle.h"
#include "windows/child_lists.h"
#include "windows/item_use.h"
#include "windows/ods_units.h"
#include "windows/server_list.h"
#include "world/characters/ods_child_manager.h"
#include "world/characters/role/handover_rules.h"
#include "world/characters/role/qe_role.h"
#include "world/characters/world_population.h"
#include "world/characters/scene_link.h"

namespace xv {
namespace {

using namespace xv::literals;
using namespace xv::child_kit;

constexpr std::uint16_t kYellow = 0xFFE0, kWhite = 0xFFFF, kBlue = 0x001F, kGrey = 0x0841, kRed = 0xF800, kGreen = 0x07E0;
// Carrying one of these bags raises the child's limits in ChildLimitsNow. Both are counted with
// kBagSub as their sub value, so a bag with a different sub does not raise them.
constexpr std::uint16_t kBigBag = 58413, kSmallBag = 58415;
constexpr std::uint16_t kChildLookItem = 40759;
constexpr std::uint8_t kBagSub = 200;
// Marks handed to MarkChildItem when an item goes on a selling trip or is sent to be worn.
constexpr std::uint8_t kSellMark = 16, kEquipMark = 18;
// Number of list lines on screen. DrawListPage and MouseLeftDown both loop over it, so drawing and
// clicking cover the same lines.
constexpr int kRowsShown = 11;
// The count prompt of giving takes three digits; the shared prompt's usual room is 16.
constexpr std::int32_t kCountPromptChars = 3, kPromptChars = 16;

// The text prompt is one shared form, so a limit set here stays in force for the next user of the
// prompt. Whoever narrows it has to widen it again, as TransferCountEntered does before anything
// else.
void LimitPromptInput(std::int32_t chars) {
  if (Tqe_TextInputForm* prompt = TextInputForm(); prompt != nullptr && prompt->PlainEditor != nullptr)
    prompt->PlainEditor->SetMaxLength(chars);
}

Bytes ItemNameOf(std::uint16_t id) { return Bytes(ItemRecord(id).name.View()); }

TOds_ChildManager* ChildTable() { return ChildManager(); }

// A back colour of 0 also switches the flag in the fifth style field, so 0 works as "no background
// given" and cannot be told from a black one.
void DrawAt(std::int32_t x, std::int32_t y, std::string_view text, std::uint16_t colour, std::uint16_t back = 0) {
  DrawSmallText(x, y, text, {colour, back, 250, 30, back == 0, 0});
}

// Packs an item as the messages carry it: id word, value word, then one byte of sub. The equip and
// unequip messages append the slot number as a further byte, while the sell and transfer messages
// string these entries together.
Bytes Item5(std::uint16_t id, std::uint16_t value, std::uint8_t sub) {
  return PackWord(id) + PackWord(value) + Bytes(1, static_cast<char>(sub));
}

// The item entries of the occupied cells of page 1, in order.
template <typename Each>
void ForPageOne(TOds_Grid* grid, Each each) {
  // A missing grid or one without pages yields no calls, so callers get a count, weight or entry
  // string of zero length or value without checking first.
  if (grid == nullptr || grid->Pages.empty()) return;
  for (const rGridCell& cell : grid->Pages[0])
    if (cell.ItemId != 0 && cell.Kind == kGridKindShown) each(cell);
}

struct ResourceTab {
  std::vector<std::uint16_t> rows, fishing9, further;
};

// Both ends are included. The counter is wider than the ids because a 16-bit one would wrap from
// 65535 to 0 and never pass a range that ends at 65535.
std::vector<std::uint16_t> Span(std::uint16_t from, std::uint16_t to) {
  std::vector<std::uint16_t> ids;
  for (std::uint32_t id = from; id <= to; ++id) ids.push_back(static_cast<std::uint16_t>(id));
  return ids;
}

std::vector<std::uint16_t> Join(std::initializer_list<std::vector<std::uint16_t>> parts) {
  std::vector<std::uint16_t> ids;
  for (const auto& part : parts) ids.insert(ids.end(), part.begin(), part.end());
  return ids;
}

}  // namespace

// Returns a reference to the function itself, so a caller can replace the random source as well as
// draw from it. The default engine starts from the fixed seed 1 and therefore repeats its sequence
// in each run. Results lie in 0..n-1; n of 1 or less gives 0 without advancing the engine.
std::function<std::int32_t(std::int32_t n)>& ChildWindowRandom() {
  static std::function<std::int32_t(std::int32_t)> random = [](std::int32_t n) {
    static std::minstd_rand engine{1};
    return n <= 1 ? 0 : static_cast<std::int32_t>(engine() % static_cast<std::uint32_t>(n));
  };
  return random;
}

// The big bag is tested first, so a child with both bags gets the big bag's limits and they do not
// add up. Without a child table the limits without a bag apply. The values are worked out anew at
// each call, so they follow the bags as they come and go.
ChildLimits ChildLimitsNow() {
  const TOds_ChildManager* children = ChildTable();
  if (children != nullptr && children->CountChildItem(kBigBag, kBagSub) > 0) return {300, 300, 350, 308};
  if (children != nullptr && children->CountChildItem(kSmallBag, kBagSub) > 0) return {200, 200, 250, 208};
  return {50, 50, 50, 58};
}

// The position of an id in its row list is also its index in the saved flags: LoadResourceTab and
// SaveKeepFlags address KeepBlockA by it. Inserting or reordering ids here would attach flags
// already saved to other items.
std::vector<std::uint16_t> TOds_ChildMenu::ResourceRows(int tab, int kind) {
  switch (tab) {
    case 1: return Join({Span(44151, 44156), {44169}});
    case 2: return Join({Span(44001, 44007), {44023, 44026, 44022, 44035}});
    case 3: return Join({Span(44206, 44210), Span(44212, 44217), {44223, 44224, 44225, 44230}, Span(55701, 55717)});
    case 4:
      // The player's own list has more rows on this tab than the child's: 44057 to 44060 and 58249
      // are left out of the other variant. The number of rows thus depends on the kind, and code
      // that splits shown rows from further ids must pass the same kind it loaded with.
      if (kind == kOwnKeepPage) return Join({Span(44051, 44067), {58249, 28197, 28198, 40937, 40938, 40939}});
      return Join({Span(44051, 44056), Span(44061, 44067), {28197, 28198, 40937, 40938, 40939}});
    default: return {};
  }
}

// Ids that carry a keep flag on the player's own page but get no row name. They follow the shown
// rows in Ids and Marks and are stored in KeepBlockB, so their order matters as much as that of
// ResourceRows.
std::vector<std::uint16_t> TOds_ChildMenu::FurtherResourceIds(int tab) {
  switch (tab) {
    case 1: return Join({Span(61724, 61744), Span(36041, 36050)});
    case 2: return Join({Span(61745, 61765), Span(36011, 36020)});
    case 3: return Join({Span(59601, 59607), Span(59634, 59640), Span(59667, 59673)});
    case 4: return Span(59501, 59507);
    default: return {};
  }
}

// Default rows of the pick-up page. 31004, 27077 and 12054 occur twice and so get two rows; when a
// saved list is loaded, the search stops at the first of the two and ticks that one.
const std::vector<std::uint16_t>& TOds_ChildMenu::PickUpTable() {
  static const std::vector<std::uint16_t> kTable = {
      33002, 31002, 27075, 20027, 27072, 24020, 12055, 12050, 12049, 14015, 33001, 31004, 31001, 13001, 29001,
      32002, 31005, 31008, 28006, 28001, 12002, 34001, 32007, 11007, 40001, 24022, 14017, 12003, 11004, 27071,
      11005, 11008, 31004, 11063, 11006, 12001, 22024, 15012, 11003, 11002, 34006, 11001, 23001, 13002, 31006,
      12006, 15017, 12004, 11065, 12005, 11066, 12052, 26033, 27073, 25022, 20026, 28007, 41014, 27070, 12053,
      11067, 32010, 28005, 13023, 13021, 14016, 15019, 12054, 25024, 23027, 22027, 27074, 26031, 26032, 18012,
      23026, 18011, 25023, 27077, 22025, 14018, 15018, 11062, 24021, 13022, 27076, 27077, 28048, 12008, 12054};
  return kTable;
}

// The close button is made before the page is built because the sell, transfer and list builders
// resize the window and then move this button. The information and equipment pages keep the bounds
// given here. A kind that matches no branch is built as a list page.
TOds_ChildMenu::TOds_ChildMenu(int kind) : Kind(kind) {
  SetBounds(240, 30, 523, 458);
  CloseButton = &AddButton(*this, 435, 67, 16, 16, "cls002");
  CloseButton->CursorKind = 9;
  CloseButton->OnClick = [] { CloseChildMenu(); };
  if (kind == kProfilePage || kind == kSkillsPage) {
    BuildInformationPage();
  } else if (kind == kEquipmentPage) {
    BuildEquipmentPage();
  } else if (kind == kSellPage) {
    BuildSellPage();
  } else if (kind == kGivePage || kind == kTakePage) {
    BuildTransferPage();
  } else {
    BuildListPage();
  }
}

TOds_ChildMenu::~TOds_ChildMenu() = default;

void TOds_ChildMenu::BuildInformationPage() {
  Background = MenuPicture("inf007");
  Walker = std::make_unique<Tqe_RandomPath>();
  Walker->Speed = 0.004f;
  Walker->Start();
  // The profile page ends here with the portrait and walker; what follows is for the skills page,
  // which has three sub pages. Its back arrow is hidden by RefreshPage, since sub page 1 is the
  // first.
  if (Kind != kSkillsPage) return;
  SubPage = 1;
  PreviousArrow = &AddButton(*this, 267, 95, 36, 20, "arr201");
  PreviousArrow->OnClick = [this] { PreviousSubPage(); };
  NextArrow = &AddButton(*this, 340, 95, 36, 20, "arr202");
  NextArrow->OnClick = [this] { NextSubPage(); };
}

void TOds_ChildMenu::BuildEquipmentPage() {
  Background = MenuPicture("frm004");
  Source = &NewChild<TOds_Grid>();
  Source->SetBounds(76, 159, 202, 185);
  Source->SetupChildItems();
  Source->DragLocked = true;
  Source->OnCellRightDown = [this](std::uint16_t id, std::uint16_t value, std::uint8_t sub, std::uint8_t,
                                   std::uint16_t index, const Bytes&) { return EquipItem(id, value, sub, index); };
  // Slot number, x and y of each worn-item grid. Number 5 has no entry, so from slot 6 on the grid
  // index is two below the slot number: slot 6 is grid 4 and slot 9 is grid 7. GridOfSlot must
  // agree with this order.
  static constexpr std::array<std::array<std::int32_t, 3>, kSlotGrids> kSlots{
      {{1, 318, 126}, {2, 367, 129}, {3, 375, 217}, {4, 321, 246}, {6, 323, 185}, {7, 395, 174}, {8, 394, 257}, {9, 388, 297}}};
  const TOds_ChildManager* children = ChildTable();
  for (std::size_t g = 0; g < kSlots.size(); ++g) {
    const std::int32_t slot = kSlots[g][0], x = kSlots[g][1], y = kSlots[g][2];
    TOds_Grid& grid = NewChild<TOds_Grid>();
    grid.SetBounds(x, y, 36, 36);
    grid.Setup(1, 1, 0, static_cast<std::uint8_t>(10 + g));
    grid.Caption = std::to_string(slot);
    grid.DragLocked = true;
    grid.OnCellRightDown = [this](std::uint16_t id, std::uint16_t value, std::uint8_t sub, std::uint8_t, std::uint16_t,
                                  const Bytes&) { return UnequipItem(id, value, sub); };
    // The slot is captured by value because the callback runs long after the loop variable is
    // gone. A drop is accepted while the request gap is over and the item's own slot equals the
    // slot of this grid.
    grid.OnCanAccept = [this, slot](std::uint16_t id, std::int32_t) { return RequestGateOpen() && CanEquipInSlot(id, slot); };
    // The drop's source event carries the dragged item's cell in its grid.
    grid.OnDropSource = [this, slot](std::uint16_t id, std::uint16_t value, std::uint8_t sub, std::uint8_t,
                                     std::uint16_t sourceCell, const Bytes&) {
      return DropOnSlot(id, value, slot, sourceCell, sub);
    };
    // Shows what the child wears at the moment the window is built. Equipment counts from 0, so
    // slot 6 is read from Equipment[5]; an item id of 0 leaves the grid empty. Later changes come
    // in through ShowEquipped and ShowUnequipped.
    if (children != nullptr) {
      const TOds_ChildMan::Look& worn = children->Equipment[static_cast<std::size_t>(slot - 1)];
      if (worn.ItemId != 0)
        grid.PutItem(1, static_cast<std::uint16_t>(worn.ItemId), static_cast<std::uint16_t>(worn.Value), worn.Byte, 0);
    }
    SlotGrids[g] = &grid;
  }
}

void TOds_ChildMenu::BuildSellPage() {
  SetBounds(200, 70, 500, 379);
  Background = MenuPicture("sghost01");
  CloseButton->SetBounds(472, 12, 16, 16);
  Source = &NewChild<TOds_Grid>();
  Source->SetBounds(30, 120, 202, 185);
  Source->SetPicture("market03");
  Source->SetupChildItems();
  // A right click moves an item to the selling list and a right click over there moves it back.
  // Nothing reaches the server until the confirm button calls SendSellTrip.
  Source->OnCellRightDown = [this](std::uint16_t id, std::uint16_t value, std::uint8_t sub, std::uint8_t,
                                   std::uint16_t index, const Bytes&) { return AddSellItem(id, value, sub, index); };
  Second = &NewChild<TOds_Grid>();
  Second->SetBounds(330, 120, 85, 164);
  Second->SetPicture("advskl02");
  Second->Setup(4, 2, 1, 2);
  Second->AttachScrollBar({85, 0, 27, 168}, "scr001", {90, 4, 18, 20}, "scr002", {90, 144, 18, 20}, "scr003",
                          {86, 27, 24, 20}, 240, 4);
  Second->OnCanAccept = [this](std::uint16_t id, std::int32_t) { return CanStore(id); };
  Second->OnCellRightDown = [this](std::uint16_t id, std::uint16_t value, std::uint8_t sub, std::uint8_t,
                                   std::uint16_t index, const Bytes&) { return RemoveSellItem(id, value, sub, index); };
  ConfirmButton = &AddButton(*this, 160, 310, 56, 30, "Buy002");
  ConfirmButton->OnClick = [this] { SendSellTrip(); };
  ClearButton = &AddButton(*this, 290, 310, 56, 30, "Buy003");
  ClearButton->OnClick = [this] { ClearList(); };
}

// Giving and taking share this layout and differ in the left grid: the player's items when giving,
// the child's when taking. The right grid is the list to be transferred, and its first page is
// what SendTransfer reads. Both grids lock dragging, so items move by right click, through the
// checks of PickTransferItem and ReturnTransferItem.
void TOds_ChildMenu::BuildTransferPage() {
  SetBounds(100, 50, 619, 418);
  Background = MenuPicture("home15");
  CloseButton->SetBounds(560, 56, 16, 16);
  Source = &NewChild<TOds_Grid>();
  Source->SetBounds(77, 121, 202, 185);
  if (Kind == kGivePage)
    Source->Setup(0, 0, 0, 1);
  else
    Source->SetupChildItems();
  Source->DragLocked = true;
  Source->OnCellRightDown = [this](std::uint16_t id, std::uint16_t value, std::uint8_t sub, std::uint8_t,
                                   std::uint16_t index, const Bytes&) { return PickTransferItem(id, value, sub, index); };
  Second = &NewChild<TOds_Grid>();
  Second->SetBounds(330, 121, 202, 185);
  Second->Setup(4, 5, 1, 2);
  Second->AttachScrollBar({208, 0, 27, 168}, "scr001", {213, 4, 18, 20}, "scr002", {213, 144, 18, 20}, "scr003",
                          {209, 27, 24, 20}, 240, 4);
  Second->DragLocked = true;
  Second->OnCanAccept = [this](std::uint16_t id, std::int32_t) { return CanStore(id); };
  Second->OnCellRightDown = [this](std::uint16_t id, std::uint16_t value, std::uint8_t sub, std::uint8_t,
                                   std::uint16_t index, const Bytes&) { return ReturnTransferItem(id, value, sub, index); };
  ConfirmButton = &AddButton(*this, 170, 332, 74, 32, "pad020");
  ConfirmButton->OnClick = [this] { SendTransfer(); };
  ClearButton = &AddButton(*this, 377, 332, 74, 32, "pad021");
  ClearButton->OnClick = [this] { ClearList(); };
}

// The kind decides here which loader fills the rows and what the two buttons do. The row bar must
// exist before the loader runs, since the loader sets its row count and would skip a missing bar.
void TOds_ChildMenu::BuildListPage() {
  SetBounds(290, 45, 317, 449);
  Background = MenuPicture("lote04");
  CloseButton->SetBounds(290, 11, 16, 16);
  Strip = MenuPicture("Life01");
  ConfirmButton = &AddButton(*this, 70, 390, 56, 30, "Buy002");
  ClearButton = &AddButton(*this, 190, 390, 56, 30, "Buy003");
  RowBar = &TOds_ScrollBar::Create(*this);
  RowBar->SetBounds(287, 120, 25, 265);
  if (Kind == kPickPage) {
    ConfirmButton->OnClick = [this] { SendPickList(); };
    ClearButton->OnClick = [this] { ClearPickChecks(); };
    LoadPickList();
  } else {
    // One handler serves two pages with different targets: the child's keep list goes to the
    // server, while the player's own flags go into the game settings.
    ConfirmButton->OnClick = [this] { Kind == kKeepPage ? SendKeepList() : SaveKeepFlags(); };
    ClearButton->OnClick = [this] { ClearTabChecks(); };
    LoadResourceTab();
  }
}

// Fills the values that Paint and the checks use but do not fetch themselves, then shows the
// window as the modal one. Texts and receiving totals are a snapshot: a change in the child's data
// afterwards shows up here when this is called again.
void TOds_ChildMenu::RefreshPage() {
  const TOds_ChildManager* children = ChildTable();
  const TOds_ChildMan* own = children != nullptr ? children->OwnChild : nullptr;
  const std::uint8_t look = own != nullptr ? own->Figure : 0;
  // Figures above 127 are the female ones and are numbered from 1 again: 130 gives picture
  // "hgd103", while 5 gives "hbd105". Without an own child the figure counts as 0, which leads to
  // the male branch.
  if (look > 127) {
    PortraitName = "hgd10" + std::to_string(look - 127);
    SexText = Bytes("女"_gbk);
  } else {
    PortraitName = "hbd10" + std::to_string(look);
    SexText = Bytes("男"_gbk);
  }
  if (Kind == kProfilePage && children != nullptr) {
    // The profile's first value is the birthday; the two before the guardian are read as the
    // mother's and then the father's id (the order in which the profile names the three ids).
    BirthdayText = GameDateText(children->ProfileB);
    // Cleared first so that a guardian who matches neither parent id shows an empty text and not
    // the name from an earlier refresh.
    GuardianText.clear();
    if (children->GuardianId == children->ProfileD) GuardianText = children->MotherName;
    else if (children->GuardianId == children->ProfileE) GuardianText = children->FatherName;
    ItemCountText = std::to_string(children->ChildItemCount());
    LoadText = std::to_string(children->ChildItemLoad()) + "/" + std::to_string(ChildLimitsNow().shown);
  }
  if (Kind == kSkillsPage && children != nullptr) {
    // Names are looked up once here, so that drawing the sub pages needs no item lookup per frame.
    // Positions holding 0 are unused and skipped.
    KeepNames.clear();
    PickNames.clear();
    for (const std::uint16_t id : children->KeptResources)
      if (id != 0) KeepNames.push_back(ItemNameOf(id));
    for (const std::uint16_t id : children->PickUpItems)
      if (id != 0) PickNames.push_back(ItemNameOf(id));
  }
  if (Kind == kGivePage && children != nullptr) {
    // What the receiving side already holds before anything is listed. IsOverweight adds the
    // listed items to this load, so it must not be raised as items are listed or their weight
    // would count twice.
    ReceivingLoad = children->ChildItemLoad();
    ReceivingCount = children->ChildItemCount();
  }
  if (Kind == kTakePage) {
    if (const Tqe_Role* role = Role()) {
      ReceivingLoad = role->Load;
      ReceivingCount = role->ItemCount();
    }
  }
  Portrait = MenuPicture(PortraitName);
  if (Kind == kProfilePage || Kind == kSkillsPage) {
    Strip = MenuPicture("inf003");
    WalkerPicture = MenuPicture("inf006");
  }
  SetVisible(true);
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    handler->SetFocusControl(this);
    handler->SetModal(true, this);
  }
  if (Kind == kSkillsPage && PreviousArrow != nullptr) PreviousArrow->SetVisible(false);
}

void TOds_ChildMenu::Close() { CloseChildMenu(); }

// SubPage stays within 1..3, and an arrow disappears at its end. The opposite arrow is shown first
// because any step forward makes a step back possible: from 2 the step leads to 3 and hides this
// arrow. PreviousSubPage mirrors this.
void TOds_ChildMenu::NextSubPage() {
  if (PreviousArrow != nullptr) PreviousArrow->SetVisible(true);
  if (++SubPage >= 3) {
    SubPage = 3;
    if (NextArrow != nullptr) NextArrow->SetVisible(false);
  }
}

void TOds_ChildMenu::PreviousSubPage() {
  if (NextArrow != nullptr) NextArrow->SetVisible(true);
  if (--SubPage <= 1) {
    SubPage = 1;
    if (PreviousArrow != nullptr) PreviousArrow->SetVisible(false);
  }
}

// --- drawing ---

void TOds_ChildMenu::Paint() {
  DrawMenuPicture(Background, Left, Top, true);
  DrawTexts();
  if (Kind == kProfilePage || Kind == kSkillsPage) {
    DrawMenuPicture(Portrait, Left + 103, Top + 130, true);
    // The walker moves on by one step with each paint of the page, and its position is read just
    // below for the same frame.
    if (Walker) Walker->Step();
    DrawMenuPicture(Strip, Left + 86, Top + 239, true);
    if (Walker) {
      // The picture holds two 12-pixel frames side by side, and the walker's Frame picks the left
      // or the right one.
      const std::int32_t fx = Walker->Frame != 0 ? 12 : 0;
      DrawMenuPictureClipped(WalkerPicture, PixelRect{fx, 0, fx + 12, 12}, Left + 80 + Walker->X, Top + 233 + Walker->Y, true);
    }
    return;
  }
  if (Kind == kEquipmentPage) {
    if (Source != nullptr) Source->Paint();
    DrawAt(Left + 105, Top + 345, "(请按滑鼠右键装备)"_gbk, kYellow);
    return;
  }
  if (Kind == kSellPage) {
    DrawMenuPicture(MenuPicture("itmscrl"), Left + 415, Top + 120, true);
    if (Source != nullptr) Source->Paint();
    if (Second != nullptr) Second->Paint();
    DrawLargeText(Left + 200, Top + 35, "贩卖物品"_gbk, {0x07FF, 0, 200, 24, true, 0});
    DrawAt(Left + 354, Top + 100, "欲卖物品"_gbk, kWhite);
    return;
  }
  if (Kind == kGivePage || Kind == kTakePage) {
    const std::int32_t scroll = MenuPicture("itmscrl");
    DrawMenuPicture(scroll, Left + 282, Top + 120, true);
    DrawMenuPicture(scroll, Left + 538, Top + 120, true);
    if (Source != nullptr) Source->Paint();
    if (Second != nullptr) Second->Paint();
    const bool give = Kind == kGivePage;
    DrawLargeText(Left + 265, Top + 43, give ? "放置物品"_gbk : "取出物品"_gbk, {static_cast<std::uint16_t>(give ? 0x0015 : 0xA815), 0, 200, 24, true, 0});
    const std::uint16_t side = give ? 0x001F : 0xF81F;
    DrawLargeText(Left + 123, Top + 75, give ? "本身物品"_gbk : "小孩物品"_gbk, {side, 0, 200, 24, true, 0});
    DrawLargeText(Left + 407, Top + 75, give ? "小孩"_gbk : "本身"_gbk, {side, 0, 200, 24, true, 0});
    return;
  }
  DrawMenuPicture(MenuPicture("bullet01"), Left + 11, Top + 11, true);
  DrawMenuPicture(MenuPicture("bullet02"), Left + 274, Top + 11, true);
  DrawMenuPicture(MenuPicture("bullet03"), Left + 11, Top + 405, true);
  DrawMenuPicture(MenuPicture("bullet04"), Left + 274, Top + 405, true);
  DrawMenuPictureClipped(Strip, PixelRect{0, 0, 233, 34}, Left + 30, Top + 35, true);
  DrawMenuPictureClipped(Strip, PixelRect{300, 0, 323, 34}, Left + 263, Top + 35, true);
}

void TOds_ChildMenu::DrawTexts() const {
  const TOds_ChildManager* children = ChildTable();
  const TOds_ChildMan* own = children != nullptr ? children->OwnChild : nullptr;
  if ((Kind == kProfilePage || Kind == kSkillsPage) && own != nullptr) {
    const Bytes& name = own->GetName();
    // Centres the name in a field 130 pixels wide, at 8 pixels per byte. A Chinese character takes
    // two bytes in GBK, so three characters are 6 bytes or 48 pixels and start (130 - 48) / 2 = 41
    // pixels into the field. The size must therefore be the byte count, not the number of
    // characters.
    DrawAt(Left + 72 + (130 - 8 * static_cast<std::int32_t>(name.size())) / 2, Top + 208, name, kWhite);
  }
  if (Kind == kProfilePage && children != nullptr) {
    static constexpr std::string_view kLabels[] = {"姓名:"_gbk,     "性别:"_gbk,         "生日:"_gbk,          "父亲名字:"_gbk,
                                                   "母亲名字:"_gbk, "监护人:"_gbk,       "身上物品数量:"_gbk, "负重/负重Max:"_gbk,
                                                   "补气的最低值:"_gbk, "补内力的最低值:"_gbk};
    for (int i = 0; i < 10; ++i) DrawAt(Left + 215, Top + 136 + 20 * i, kLabels[i], kYellow);
    if (own != nullptr) DrawAt(Left + 263, Top + 136, own->GetName(), kWhite);
    DrawAt(Left + 263, Top + 156, SexText, kWhite);
    DrawAt(Left + 263, Top + 176, BirthdayText, kWhite);
    DrawAt(Left + 295, Top + 196, children->FatherName, kWhite);
    DrawAt(Left + 295, Top + 216, children->MotherName, kWhite);
    DrawAt(Left + 279, Top + 236, GuardianText, kWhite);
    DrawAt(Left + 327, Top + 256, ItemCountText, kWhite);
    DrawAt(Left + 335, Top + 276, LoadText, kWhite);
    DrawAt(Left + 327, Top + 296, std::to_string(children->MinQi), kWhite);
    DrawAt(Left + 343, Top + 316, std::to_string(children->MinInnerForce), kWhite);
  }
  if (Kind == kSkillsPage && children != nullptr) {
    if (SubPage == 1) {
      DrawAt(Left + 215, Top + 136, "一般技能  等级    熟练度"_gbk, kYellow);
      static constexpr std::string_view kSkills[] = {"伐木"_gbk, "捕鱼"_gbk, "采矿"_gbk, "农夫"_gbk};
      for (int i = 0; i < 4; ++i) {
        const auto& skill = children->LifeSkills[static_cast<std::size_t>(i)];
        DrawAt(Left + 231, Top + 156 + 20 * i, kSkills[i], kYellow);
        char values[32];
        // The fixed widths line the two numbers up under the heading. Even two ten-digit values
        // need 22 characters and the end mark, so the 32 bytes suffice.
        std::snprintf(values, sizeof values, "%3u%12u", static_cast<unsigned>(skill.Level), static_cast<unsigned>(skill.Proficiency));
        DrawAt(Left + 304, Top + 156 + 20 * i, values, kWhite);
      }
    } else {
      const bool keep = SubPage == 2;
      DrawAt(Left + 285, Top + 136, keep ? "保留资源"_gbk : "设定捡取物品"_gbk, kYellow);
      // When the child keeps or picks up everything, one line says so and the single names are not
      // listed.
      if (keep ? children->KeepResources != 0 : children->PickUpAll != 0) {
        DrawAt(Left + 230, Top + 156, keep ? "全部保留"_gbk : "全部捡取"_gbk, kWhite);
      } else {
        const std::vector<Bytes>& names = keep ? KeepNames : PickNames;
        for (std::size_t i = 0; i < names.size() && i < 10; ++i) {
          // The column takes nine names, the last at height 316. The tenth goes to the right of
          // the first one, at height 156.
          if (i == 9 && names.size() >= 10)
            DrawAt(Left + 327, Top + 156, names[i], kWhite);
          else
            DrawAt(Left + 215, Top + 156 + 20 * static_cast<std::int32_t>(i), names[i], kWhite);
        }
      }
    }
  }
}

// Hover and selection are worked out anew at each paint from the mouse position relative to the
// window. The rectangles of tabs, links and rows are repeated in MouseLeftDown; both places must
// change together, or the highlighted area and the clickable one drift apart.
void TOds_ChildMenu::DrawListPage(std::int32_t mx, std::int32_t my) const {
  const std::int32_t rx = mx - Left, ry = my - Top;
  // Edges belong to the area. Blue marks the text under the mouse as well as the current tab. The
  // fifth tab of the keep page gets blue by hovering alone, since a click on it asks a question
  // and does not change CurrentTab.
  auto label = [&](std::int32_t x, std::int32_t y, std::int32_t x2, std::int32_t y2, std::string_view text, bool current) {
    const bool over = rx >= x && rx <= x2 && ry >= y && ry <= y2;
    DrawAt(Left + x, Top + y, text, kWhite, over || current ? kBlue : 0);
  };
  static constexpr std::string_view kTabs[] = {"伐木"_gbk, "采矿"_gbk, "农夫"_gbk, "捕鱼"_gbk, "全留"_gbk};
  if (Kind == kKeepPage) {
    for (int t = 1; t <= 5; ++t) label(50 + 45 * (t - 1), 44, 82 + 45 * (t - 1), 60, kTabs[t - 1], t == CurrentTab);
    label(46, 75, 174, 91, "[设定资源归放处]"_gbk, false);
    DrawAt(Left + 46, Top + 95, "(设定做技能时获得资源的筛选)"_gbk, kGrey);
    DrawAt(Left + 46, Top + 115, "共已设定   项(最多10项)"_gbk, kGrey);
    char count[8];
    std::snprintf(count, sizeof count, "%2d", MarkedCount);
    DrawAt(Left + 110, Top + 115, count, kGrey);
  } else if (Kind == kPickPage) {
    DrawAt(Left + 70, Top + 44, "设定捡取物品"_gbk, kWhite, kBlue);
    label(180, 44, 244, 64, "全部保留"_gbk, false);
    label(180, 100, 276, 116, "输入物品名称"_gbk, false);
  } else {
    for (int t = 1; t <= 4; ++t) label(50 + 55 * (t - 1), 44, 82 + 55 * (t - 1), 60, kTabs[t - 1], t == CurrentTab);
    DrawAt(Left + 46, Top + 75, "(设定做技能时获得资源的筛选)"_gbk, kGrey);
    DrawAt(Left + 46, Top + 95, "(黑方块->保留,白方块->舍弃)"_gbk, kWhite);
  }
  const int top = RowBar != nullptr ? RowBar->TopRow : 0;
  const std::int32_t box = MenuPicture("Skl007");
  // The pick-up list has no tabs and uses index 0 of Marks. The resource tabs count from 1 and are
  // stored from 0, so CurrentTab must stay within 1..4.
  const std::size_t tab = Kind == kPickPage ? 0 : static_cast<std::size_t>(CurrentTab - 1);
  for (int r = 0; r < kRowsShown; ++r) {
    const auto index = static_cast<std::size_t>(r + top);
    // RowNames limits what is drawn. On the player's own page Marks is longer, as the further ids
    // have marks but no names.
    if (index >= RowNames.size()) break;
    const bool over = rx >= 30 && rx <= 222 && ry >= 140 + 20 * r && ry <= 156 + 20 * r;
    DrawAt(Left + 70, Top + 140 + 20 * r, RowNames[index], over ? kRed : kYellow, over ? kGreen : 0);
    // The empty box is drawn for each row, and a marked row gets the filled one on top from the
    // left part of the same picture.
    DrawMenuPictureClipped(box, PixelRect{11, 0, 23, 12}, Left + 40, Top + 142 + 20 * r, true);
    if (index < Marks[tab].size() && Marks[tab][index] != 0)
      DrawMenuPictureClipped(box, PixelRect{0, 0, 11, 12}, Left + 40, Top + 142 + 20 * r, true);
  }
}

void TOds_ChildMenu::PaintAndHitTest(PaintHandler& handler) {
  const std::int32_t mx = handler.PaintMouseX(), my = handler.PaintMouseY();
  // If the window does not get its paint turn, the list must not be drawn either. Otherwise the
  // list goes over the background that has just been painted.
  if (!PaintAndClaim(handler)) return;
  // This test and the one at the start of MouseLeftDown rely on the three list kinds being
  // numbered from kKeepPage upwards, with the other kinds below.
  if (Kind >= kKeepPage) DrawListPage(mx, my);
  Tqe_Form::PaintAndHitTest(handler);
}

// --- equipment ---

bool TOds_ChildMenu::RequestGateOpen() const { return !RequestMade || FrameClock - LastRequestTick >= kRequestGapMs; }

// Turns a slot counted from 0 into an index of SlotGrids, or -1 outside 0..8. Slots 0 to 3 keep
// their value and from 5 on it drops by one, so 5 gives 4 and 8 gives 7. Slot 4 gives 4 as well,
// because slot number 5 has no grid of its own. Note that EquipItem and the grid captions count
// slots from 1.
int TOds_ChildMenu::GridOfSlot(int slot) {
  if (slot < 0 || slot > 8) return -1;
  return slot > 4 ? slot - 1 : slot;
}

// Handles a right click on one of the child's items: wearable ones are requested by message 10, a
// few others open something else. The result is false on each path, also after a request was sent.
// The grids are not changed here; ShowEquipped does that with the page and cell remembered below.
bool TOds_ChildMenu::EquipItem(std::uint16_t itemId, std::uint16_t value, std::uint8_t sub, std::int32_t cell) {
  // The first request passes at once because the gate looks at the clock only after RequestMade is
  // set. From then on, clicks within kRequestGapMs of the last request are dropped without a
  // message.
  if (!RequestGateOpen()) return false;
  TOds_ChildManager* children = ChildTable();
  // The appearance-change item is not worn: it opens the child's look chooser in its place.
  if (itemId == kChildLookItem) {
    if (const TOds_ChildMan* own = children != nullptr ? children->OwnChild : nullptr) {
      ShowChildFaceChooser(own->Face, own->Figure);
      Close();
    }
    return false;
  }
  const std::uint8_t slot = ItemRecord(itemId).equipSlot;
  if (slot >= 1 && slot <= 9) {
    SendChild(10, Item5(itemId, value, sub) + Bytes(1, static_cast<char>(slot)));
    if (children != nullptr) children->MarkChildItem(itemId, value, sub, kEquipMark);
    LastRequestTick = FrameClock;
    RequestMade = true;
    // Pages are kept counting from 1 here while CurrentPage counts from 0; the cell is the index
    // the grid reported. ShowEquipped needs both to take the item out of the place it came from.
    PendingEquipPage = Source != nullptr ? Source->CurrentPage() + 1 : 1;
    PendingEquipCell = cell;
    return false;
  }
  if (itemId == 58011) {
    // The length is given because the second byte is zero and would end the string if it were read
    // as plain text.
    if (Tqe_MsgSender* sender = ListSender()) sender->SendTableGameSub176(Bytes("\x01\x00", 2) + Bytes(1, static_cast<char>(sub)));
    if (children != nullptr) children->FindChildItem(1, itemId, sub, value);
    Close();
  }
  // After Close the code reads the parameters and no members. Ids 58012 to 58016 become the
  // numbers 1 to 5, and the sub value is remembered beforehand for whoever completes the choice.
  if (itemId >= 58012 && itemId <= 58016) {
    CommandForm().RememberedSubValue = sub;
    Close();
    constexpr int kFromChild = 10;
    if (const auto& show = ItemUsePortSet().showDisguise) show(itemId - 58011, kFromChild);
  }
  return false;
}

bool TOds_ChildMenu::DropOnSlot(std::uint16_t itemId, std::uint16_t value, int slotNumber, std::int32_t sourceCell,
                                std::uint8_t sub) {
  if (!RequestGateOpen()) return false;
  // Only the right-click equip and unequip start the 500 ms gap; a drop is held by it but leaves it.
  SendChild(10, Item5(itemId, value, sub) + Bytes(1, static_cast<char>(slotNumber)));
  PendingEquipPage = Source != nullptr ? Source->CurrentPage() + 1 : 1;
  PendingEquipCell = sourceCell;
  return false;
}

bool TOds_ChildMenu::CanEquipInSlot(std::uint16_t itemId, int slotCode) const { return ItemRecord(itemId).equipSlot == slotCode; }

// Taking an item off puts it among the carried ones, so weight and number are checked first as if
// it were already there. If both fail, the note on weight is the one shown. The request gap starts
// when a message is really sent, so a refused click can be repeated at once.
bool TOds_ChildMenu::UnequipItem(std::uint16_t itemId, std::uint16_t value, std::uint8_t sub) {
  if (!RequestGateOpen()) return false;
  const TOds_ChildManager* children = ChildTable();
  const ChildLimits limits = ChildLimitsNow();
  const std::int32_t load = children != nullptr ? children->ChildItemLoad() : 0;
  const std::int32_t count = children != nullptr ? children->ChildItemCount() : 0;
  if (load + ItemRecord(itemId).weight > limits.unequip) {
    Note("负重不足"_gbk);
  } else if (count + 1 > limits.count) {
    Note("空间不足"_gbk);
  } else if (const std::uint8_t slot = ItemRecord(itemId).equipSlot; slot >= 1 && slot <= 9) {
    SendChild(11, Item5(itemId, value, sub) + Bytes(1, static_cast<char>(slot)));
    LastRequestTick = FrameClock;
    RequestMade = true;
  }
  return false;
}

// Carries out an equip on the grids. The new item leaves its cell first, so that the one worn
// before finds room on the same page, and the slot is emptied before the new item is put in. The
// slot counts from 0 here.
void TOds_ChildMenu::ShowEquipped(std::uint16_t itemId, std::uint16_t value, int slot, std::uint8_t sub) {
  const int g = GridOfSlot(slot);
  if (g < 0 || Source == nullptr) return;
  TOds_Grid* grid = SlotGrids[static_cast<std::size_t>(g)];
  Source->RemoveItem(itemId, value, sub, PendingEquipPage, PendingEquipCell);
  if (rGridCell* worn = grid->RecordAt(0, 0); worn != nullptr && worn->ItemId != 0) {
    // Without a remembered page the value is 0, and the old item then goes to page 1, as page
    // numbers start there.
    Source->AddItemToPage(std::max(1, PendingEquipPage), worn->ItemId, worn->Value, worn->Sub, 1);
    *worn = {};
  }
  grid->PutItem(1, itemId, value, sub, 0);
  // The remembered place is used up. Left in force, it would point the next change at a cell that
  // may hold another item by then.
  PendingEquipPage = 0;
  PendingEquipCell = -1;
}

// Moves the worn item back among the carried ones. It goes by what the slot grid holds, not by the
// id and value passed in, so an empty slot changes nothing.
void TOds_ChildMenu::ShowUnequipped(std::uint16_t, std::uint16_t, int slot, std::uint8_t) {
  const int g = GridOfSlot(slot);
  if (g < 0 || Source == nullptr) return;
  if (rGridCell* worn = SlotGrids[static_cast<std::size_t>(g)]->RecordAt(0, 0); worn != nullptr && worn->ItemId != 0) {
    Source->AddItemByKind(worn->ItemId, worn->Value, worn->Sub, 0, 1);
    *worn = {};
  }
}

// --- selling, giving, taking ---

bool TOds_ChildMenu::CanStore(std::uint16_t itemId) const {
  Tqe_GameSet* settings = GameSet();
  // Items on the settings' list are refused. Without settings there is nothing to check against
  // and every item passes.
  return settings == nullptr || !settings->IsListedItem(true, itemId);
}

// Page counts from 1, and page and cell name the place that was clicked, which matters when the
// same item lies in several cells. The list side uses its page 1 throughout, the page that the
// sending methods read.
void TOds_ChildMenu::MoveToSecond(std::uint16_t itemId, std::uint16_t value, std::uint8_t sub, std::int32_t page,
                                  std::int32_t cell) {
  if (Source == nullptr || Second == nullptr) return;
  Source->RemoveItem(itemId, value, sub, page, cell);
  Second->AddItemToPage(1, itemId, value, sub, 1);
}

void TOds_ChildMenu::MoveBack(std::uint16_t itemId, std::uint16_t value, std::uint8_t sub, std::int32_t cell) {
  if (Source == nullptr || Second == nullptr) return;
  Second->RemoveItem(itemId, value, sub, 1, cell);
  Source->AddItemByKind(itemId, value, sub, 0, 1);
}

bool TOds_ChildMenu::AddSellItem(std::uint16_t itemId, std::uint16_t value, std::uint8_t sub, std::int32_t cell) {
  if (!CanStore(itemId)) {
    Note("此物品不可存放"_gbk);
    return false;
  }
  MoveToSecond(itemId, value, sub, Source->CurrentPage() + 1, cell);
  return false;
}

bool TOds_ChildMenu::RemoveSellItem(std::uint16_t itemId, std::uint16_t value, std::uint8_t sub, std::int32_t cell) {
  MoveBack(itemId, value, sub, cell);
  return false;
}

void TOds_ChildMenu::SendSellTrip() {
  Bytes entries;
  int count = 0;
  TOds_ChildManager* children = ChildTable();
  ForPageOne(Second, [&](const rGridCell& cell) {
    // The number of entries travels in a single byte, so the list is cut at 255. Items beyond that
    // are neither marked nor sent.
    if (count >= 255) return;
    if (children != nullptr) children->MarkChildItem(cell.ItemId, cell.Value, cell.Sub, kSellMark);
    entries += Item5(cell.ItemId, cell.Value, cell.Sub);
    ++count;
  });
  const std::int16_t route = TakeChildRoute();
  // The body is the route word, the count byte and five bytes per item, so two items make 2 + 1 +
  // 10 = 13 bytes. The route is fetched even for an empty list, but then no message goes out and
  // the window just closes.
  if (count > 0) SendChild(15, PackWord(static_cast<std::uint16_t>(route)) + Bytes(1, static_cast<char>(count)) + entries);
  Close();
}

void TOds_ChildMenu::ClearList() {
  if (Source == nullptr || Second == nullptr || Second->Pages.empty()) return;
  for (rGridCell& cell : Second->Pages[0]) {
    if (cell.ItemId == 0) continue;
    // The item is put back before its cell is cleared, since the cell is the one place that still
    // holds its id, value and sub.
    Source->AddItemByKind(cell.ItemId, cell.Value, cell.Sub, 0, 1);
    cell = {};
  }
}

// Counts cells on the list's first page with the same id and sub; the value may differ.
// CountSource does the same for the other grid, but over all its pages.
int TOds_ChildMenu::CountListed(std::uint16_t itemId, std::uint8_t sub) const {
  int n = 0;
  ForPageOne(Second, [&](const rGridCell& cell) { n += cell.ItemId == itemId && cell.Sub == sub; });
  return n;
}

int TOds_ChildMenu::CountSource(std::uint16_t itemId, std::uint8_t sub) const {
  int n = 0;
  if (Source != nullptr)
    for (const auto& page : Source->Pages)
      for (const rGridCell& cell : page) n += cell.ItemId == itemId && cell.Sub == sub && cell.Kind == kGridKindShown;
  return n;
}

// Total weight of the items still shown in the source grid, over all pages. Items already listed
// have left it, so when taking, this is what the child would still have to carry. The bag that is
// about to be taken still counts.
std::int32_t TOds_ChildMenu::SourceLoad() const {
  std::int32_t load = 0;
  if (Source != nullptr)
    for (const auto& page : Source->Pages)
      for (const rGridCell& cell : page)
        if (cell.ItemId != 0 && cell.Kind == kGridKindShown) load += ItemRecord(cell.ItemId).weight;
  return load;
}

// Adds up the weight already listed, the load of the receiver at the last refresh and the new
// weight. With 20 listed, 100 carried and 30 to add, 150 is held against the giving limit;
// reaching the limit exactly is allowed.
bool TOds_ChildMenu::IsOverweight(std::int32_t addedWeight) const {
  std::int32_t listed = 0;
  ForPageOne(Second, [&](const rGridCell& cell) { listed += ItemRecord(cell.ItemId).weight; });
  return listed + ReceivingLoad + addedWeight > ChildLimitsNow().give;
}

// Shows the reason itself when it refuses, so callers must not add a note of their own. Weight is
// checked before number, and one note appears at most.
bool TOds_ChildMenu::RefuseGiving(std::int32_t weight, std::int32_t count) const {
  if (IsOverweight(weight)) {
    Note("负重不足"_gbk);
    return true;
  }
  if (ChildLimitsNow().count < ReceivingCount + count) {
    Note("空间不足"_gbk);
    return true;
  }
  return false;
}

// Handles a right click in the source grid. A single item moves at once after the checks; with
// several, the item is stored in Pending, the limit in TransferLimit, and TransferCountEntered
// goes on from there once the number has been typed. The checks for giving look at the child,
// those for taking at the player.
bool TOds_ChildMenu::PickTransferItem(std::uint16_t itemId, std::uint16_t value, std::uint8_t sub, std::int32_t cell) {
  if (Source == nullptr) return false;
  const std::int32_t page = Source->CurrentPage() + 1;
  const Bytes name = ItemNameOf(itemId);
  if (Kind == kGivePage) {
    if (RefuseActivatedItem(itemId, value, sub)) return false;
    const Tqe_Role* role = Role();
    const int n = role != nullptr ? role->CountFreeItemWithSub(itemId, sub) : 0;
    if (n <= 1) {
      if (!CanStore(itemId)) {
        Note("此物品不可存放"_gbk);
      } else if (!RefuseGiving(ItemRecord(itemId).weight, 1)) {
        MoveToSecond(itemId, value, sub, page, cell);
      }
      return false;
    }
    // The player's own count still includes what was moved to the list, so that is taken off: with
    // 12 held and 5 listed, 7 can still be given.
    TransferLimit = n - CountListed(itemId, sub);
    Pending = {itemId, value, sub, page, cell};
    const TOds_ChildManager* children = ChildTable();
    const std::int32_t load = children != nullptr ? children->ChildItemLoad() : 0;
    if (children != nullptr && children->CountChildItem(kBigBag, kBagSub) > 0)
      Note(Bytes("小孩剩余负重:"_gbk) + std::to_string(300 - load), 2);
    else if (children != nullptr && children->CountChildItem(kSmallBag, kBagSub) > 0)
      Note(Bytes("小孩剩余负重:"_gbk) + std::to_string(200 - load), 2);
    if (Tqe_TextInputForm* prompt = TextInputForm())
      prompt->AskNumber(Bytes("请输入要存放於小孩身上「"_gbk) + name + Bytes("」物品的数量"_gbk) + "(1.." + std::to_string(TransferLimit) + ")",
                        0, BoundTo(this, &TOds_ChildMenu::TransferCountEntered));
    LimitPromptInput(kCountPromptChars);
    return false;
  }
  const std::uint16_t map = TheSceneLink().MapId();
  // On these maps the items 58404 to 58406 cannot be taken from the child. The check comes before
  // the count, so no prompt opens for them.
  if ((map == 1744 || map == 1755 || (map >= 1706 && map <= 1721)) && itemId >= 58404 && itemId <= 58406) {
    Note("特殊场景,不能取出此物品"_gbk);
    return false;
  }
  int n = CountSource(itemId, sub);
  // Bags are taken one at a time. Several of them would otherwise go to the number prompt, whose
  // answer does not run the load check below.
  if ((itemId == kBigBag || itemId == kSmallBag) && n >= 1) n = 1;
  if (n <= 1) {
    const int inThirdPage = Source->Pages.size() > 2
                                ? static_cast<int>(std::count_if(Source->Pages[2].begin(), Source->Pages[2].end(),
                                                                 [itemId](const rGridCell& c) { return c.ItemId == itemId; }))
                                : 0;
    const std::int32_t load = SourceLoad();
    const bool holdsSmall = CountSource(kSmallBag, kBagSub) > 0, holdsBig = CountSource(kBigBag, kBagSub) > 0;
    // A bag may leave only if the rest can still be carried. Without a small bag, giving up the
    // big one needs a load of 50 or less; with a small one 150 is the bound, so a load of 120
    // passes and 160 is refused. The small bag needs 50 or less unless a big one stays. Two of the
    // same bag on the third page lift the check.
    if ((itemId == kBigBag && inThirdPage < 2 && ((!holdsSmall && load > 50) || load > 150)) ||
        (itemId == kSmallBag && inThirdPage < 2 && load > 50 && !holdsBig)) {
      Note("取出后负重将不足,请先取出其它物品"_gbk);
      return false;
    }
    const Tqe_Role* role = Role();
    if (role != nullptr && role->MaxLoad() < ItemRecord(itemId).weight + role->CurrentLoad()) {
      Note("负重不足"_gbk);
    } else if (role != nullptr && role->ItemCount() + 1 > 300) {
      Note("空间不足"_gbk);
    } else {
      MoveToSecond(itemId, value, sub, page, cell);
    }
    return false;
  }
  TransferLimit = n;
  Pending = {itemId, value, sub, page, cell};
  if (Tqe_TextInputForm* prompt = TextInputForm())
    prompt->AskNumber(Bytes("请输入要取出「"_gbk) + name + Bytes("」物品的数量"_gbk) + "(1.." + std::to_string(n) + ")", 0,
                      BoundTo(this, &TOds_ChildMenu::TransferCountEntered));
  return false;
}

void TOds_ChildMenu::TransferCountEntered(bool ok, std::int32_t number) {
  // Undone first, before any branch, so the shared prompt gets its usual room back on cancel and
  // on a wrong number too.
  LimitPromptInput(kPromptChars);
  PromptResult = 0;
  // Cancelling gets the same note as a number outside 1..TransferLimit.
  if (!ok || number <= 0 || number > TransferLimit) {
    Note("请输入正确数量"_gbk);
  } else {
    const std::int32_t weight = ItemRecord(Pending.itemId).weight * number;
    const bool refused = Kind == kGivePage ? RefuseGiving(weight, number) : ReceivingCount + 1 > 500;
    // RefuseGiving has already told the player why, so a note is needed here for taking alone.
    if (Kind == kTakePage && refused) Note("空间不足"_gbk);
    if (!refused && Source != nullptr && Second != nullptr) {
      for (std::int32_t k = 0; k < number; ++k) {
        // The page is looked up again for each item, since the grid was changed in the round
        // before. The search stays on the page where the item was picked and matches id and sub;
        // once that page has no more of them, the loop ends with fewer moved than asked for.
        if (Source->Pages.size() < static_cast<std::size_t>(Pending.page) || Pending.page < 1) break;
        auto& records = Source->Pages[static_cast<std::size_t>(Pending.page - 1)];
        const auto it = std::find_if(records.begin(), records.end(), [this](const rGridCell& c) {
          return c.ItemId == Pending.itemId && c.Sub == Pending.sub && c.Kind == kGridKindShown;
        });
        if (it == records.end()) break;
        // Copied to the list first: the entry found is a place in the grid itself, and after the
        // removal it no longer stands for this item.
        Second->AddItemToPage(1, it->ItemId, it->Value, it->Sub, 1);
        Source->RemoveItem(it->ItemId, it->Value, it->Sub, Pending.page, static_cast<std::int32_t>(it - records.begin()));
      }
      PromptResult = 1;
    }
  }
  if (Tqe_MenuHandler* handler = MenuHandler()) handler->SetModal(true, this);
}

bool TOds_ChildMenu::ReturnTransferItem(std::uint16_t itemId, std::uint16_t value, std::uint8_t sub, std::int32_t cell) {
  if (!CanStore(itemId)) {
    Note("此物品不可存放"_gbk);
    return false;
  }
  // One listed item goes back at once, several lead to a prompt. Pending and ReturnLimit hold the
  // choice until ReturnCountEntered runs.
  const int n = CountListed(itemId, sub);
  if (n <= 1) {
    MoveBack(itemId, value, sub, cell);
    return false;
  }
  ReturnLimit = n;
  Pending = {itemId, value, sub, 1, cell};
  Bytes name = ItemNameOf(itemId);
  // Cuts by bytes to keep the question within bounds, which is 32 Chinese characters in GBK.
  if (name.size() > 64) name.resize(64);
  if (Tqe_TextInputForm* prompt = TextInputForm())
    prompt->AskNumber((Kind == kTakePage ? Bytes("请输入要存放於小孩身上「"_gbk) : Bytes("请输入要取出「"_gbk)) + name +
                          Bytes("」物品的数量"_gbk) + "(1.." + std::to_string(n) + ")",
                      0, BoundTo(this, &TOds_ChildMenu::ReturnCountEntered));
  return false;
}

void TOds_ChildMenu::ReturnCountEntered(bool ok, std::int32_t number) {
  if (!ok || number <= 0 || number > ReturnLimit) {
    Note("请输入正确数量"_gbk);
  } else if (Second != nullptr && Source != nullptr && !Second->Pages.empty()) {
    std::int32_t moved = 0;
    // Goes through the list in cell order and returns the first matching cells, whatever their
    // value. Fewer matches than asked for just end the loop.
    for (rGridCell& cell : Second->Pages[0]) {
      if (moved == number) break;
      if (cell.ItemId != Pending.itemId || cell.Sub != Pending.sub) continue;
      Source->AddItemByKind(cell.ItemId, cell.Value, cell.Sub, 0, 1);
      cell = {};
      ++moved;
    }
  }
  if (Tqe_MenuHandler* handler = MenuHandler()) handler->SetModal(true, this);
}

void TOds_ChildMenu::SendTransfer() {
  Bytes entries;
  ForPageOne(Second, [&](const rGridCell& cell) { entries += Item5(cell.ItemId, cell.Value, cell.Sub); });
  // Message 8 gives to the child, 9 takes from it. The entries carry no count, and an empty list
  // sends nothing.
  if (!entries.empty()) SendChild(Kind == kGivePage ? 8 : 9, entries);
  Close();
}

// --- keep and pick-up lists ---

void TOds_ChildMenu::LoadResourceTab() {
  RowNames.clear();
  for (const std::uint16_t id : ResourceRows(CurrentTab, Kind)) RowNames.push_back(ItemNameOf(id));
  if (RowBar != nullptr) {
    RowBar->ScrollToTop();
    RowBar->SetCount(static_cast<std::int32_t>(RowNames.size()));
  }
  // The marks of the four tabs are loaded together on the first call. Later calls come from
  // changing tabs and stop here, since loading again would throw away ticks not yet saved.
  if (!Marks[0].empty()) return;
  for (int tab = 1; tab <= 4; ++tab) {
    std::vector<std::uint16_t>& ids = TabIds(tab);
    ids = ResourceRows(tab, Kind);
    // Further ids have no row but are loaded along with the shown ones, so SaveKeepFlags can write
    // their flags back unchanged.
    if (Kind == kOwnKeepPage) {
      const std::vector<std::uint16_t> further = FurtherResourceIds(tab);
      ids.insert(ids.end(), further.begin(), further.end());
    }
    Marks[static_cast<std::size_t>(tab - 1)].assign(ids.size(), 0);
  }
  if (Kind == kKeepPage) {
    MarkedCount = 0;
    if (const TOds_ChildManager* children = ChildTable()) {
      // The count starts from the list's filled positions, also those no row shows.
      for (const std::uint16_t id : children->KeptResources) {
        if (id == 0) continue;
        // An id that is in no tab still takes one of the ten places at this point. As soon as a
        // row is toggled or the tab is cleared, the count is taken from the ticks instead.
        ++MarkedCount;
        for (std::size_t t = 0; t < 4; ++t)
          for (std::size_t k = 0; k < Ids[t].size(); ++k)
            if (Ids[t][k] == id) Marks[t][k] = 1;
      }
    }
  } else if (const Tqe_GameSet* settings = GameSet()) {
    for (std::size_t t = 0; t < 4; ++t) {
      // Shown rows lie in KeepBlockA with 50 places per tab, further ids in KeepBlockB with 100.
      // On tab 2 there are 11 shown rows, so its row 3 is KeepBlockA[53] and its first further id,
      // at index 11, is KeepBlockB[100].
      const std::size_t shown = ResourceRows(static_cast<int>(t + 1), Kind).size();
      for (std::size_t k = 0; k < Ids[t].size(); ++k)
        Marks[t][k] = k < shown ? settings->KeepBlockA[t * 50 + k] : settings->KeepBlockB[t * 100 + (k - shown)];
    }
  }
}

void TOds_ChildMenu::LoadPickList() {
  RowNames.clear();
  Ids[0].clear();
  Marks[0].clear();
  for (const std::uint16_t id : PickUpTable()) {
    RowNames.push_back(ItemNameOf(id));
    Ids[0].push_back(id);
    Marks[0].push_back(0);
  }
  if (const TOds_ChildManager* children = ChildTable()) {
    for (const std::uint16_t id : children->PickUpItems) {
      if (id == 0) continue;
      // A saved id missing from the default table was added by name earlier and gets a row of its
      // own at the top, already ticked. Names, ids and marks are shifted together so that an index
      // means the same row in each.
      const auto at = std::find(Ids[0].begin(), Ids[0].end(), id);
      if (at != Ids[0].end()) {
        Marks[0][static_cast<std::size_t>(at - Ids[0].begin())] = 1;
      } else {
        RowNames.insert(RowNames.begin(), ItemNameOf(id));
        Ids[0].insert(Ids[0].begin(), id);
        Marks[0].insert(Marks[0].begin(), 1);
      }
    }
  }
  if (RowBar != nullptr) {
    RowBar->ScrollToTop();
    RowBar->SetCount(static_cast<std::int32_t>(RowNames.size()));
  }
  MarkedCount = 0;
}

int TOds_ChildMenu::CountKeepChecks() const {
  int n = 0;
  for (const auto& marks : Marks) n += static_cast<int>(std::count(marks.begin(), marks.end(), 1));
  return n;
}

int TOds_ChildMenu::CountPickChecks() const { return static_cast<int>(std::count(Marks[0].begin(), Marks[0].end(), 1)); }

void TOds_ChildMenu::ToggleRow(int row) {
  const std::size_t tab = Kind == kPickPage ? 0 : static_cast<std::size_t>(CurrentTab - 1);
  if (row < 0 || static_cast<std::size_t>(row) >= Marks[tab].size()) return;
  std::uint8_t& mark = Marks[tab][static_cast<std::size_t>(row)];
  // Ten ticks are the limit for the child's lists because the message has ten places. Removing a
  // tick is still possible at the limit, and the player's own page has none.
  if (mark == 0 && Kind != kOwnKeepPage && MarkedCount > 9) {
    Note("最多只能设定10项"_gbk);
    return;
  }
  mark = mark == 0 ? 1 : 0;
  if (Kind == kKeepPage) MarkedCount = CountKeepChecks();
  if (Kind == kPickPage) MarkedCount = CountPickChecks();
}

// Only the list pages handle clicks here. Tabs and links are tested first and return when hit, and
// what remains is tested against the rows.
void TOds_ChildMenu::MouseLeftDown(ShiftState, std::int32_t x, std::int32_t y) {
  if (Kind < kKeepPage) return;
  const std::int32_t rx = x - Left, ry = y - Top;
  auto inside = [rx, ry](std::int32_t x1, std::int32_t x2, std::int32_t y1, std::int32_t y2) {
    return rx >= x1 && rx <= x2 && ry >= y1 && ry <= y2;
  };
  if (Kind == kKeepPage) {
    if (inside(46, 174, 75, 91)) return BuildServerList(255, 120, {});
    for (int t = 1; t <= 5; ++t) {
      if (!inside(50 + 45 * (t - 1), 82 + 45 * (t - 1), 44, 60)) continue;
      if (t == 5) {
        if (Tqe_OKCancelForm* ask = OKCancelForm())
          ask->AskWithTag("确定小孩做技能时，开采系所获得的资源全部保留"_gbk, 0,
                          BoundTo(this, [](TOds_ChildMenu& m, bool ok, std::int32_t) { m.KeepAllAnswered(ok); }));
      } else if (t != CurrentTab) {
        // LoadResourceTab takes its names from CurrentTab, so the tab is changed before the call.
        // A click on the current tab does nothing, which keeps the scroll position.
        CurrentTab = t;
        LoadResourceTab();
      }
      return;
    }
  } else if (Kind == kPickPage) {
    if (inside(180, 244, 44, 64)) {
      if (Tqe_OKCancelForm* ask = OKCancelForm())
        ask->AskWithTag("是否设定小孩在战斗中，捡取所有掉落的物品"_gbk, 0,
                        BoundTo(this, [](TOds_ChildMenu& m, bool ok, std::int32_t) { m.PickAllAnswered(ok); }));
      return;
    }
    if (inside(180, 276, 100, 116)) {
      if (Tqe_TextInputForm* prompt = TextInputForm()) prompt->AskText("请输入物品名称"_gbk, BoundTo(this, &TOds_ChildMenu::PickNameEntered));
      return;
    }
  } else {
    for (int t = 1; t <= 4; ++t) {
      if (!inside(50 + 55 * (t - 1), 82 + 55 * (t - 1), 44, 60)) continue;
      if (t != CurrentTab) {
        CurrentTab = t;
        LoadResourceTab();
      }
      return;
    }
  }
  const int top = RowBar != nullptr ? RowBar->TopRow : 0;
  for (int r = 0; r < kRowsShown; ++r)
    if (inside(30, 222, 140 + 20 * r, 156 + 20 * r)) return ToggleRow(r + top);
}

// Collects ticked ids in tab order and then row order until ten are found; unused places stay 0,
// so the message has the same length for any number of ticks. Message 25 with 2 goes out before
// the list, where KeepAllAnswered sends the same message with 1. The local copy is replaced too,
// so a window opened later shows the new list.
void TOds_ChildMenu::SendKeepList() {
  std::array<std::uint16_t, 10> ids{};
  std::size_t n = 0;
  for (std::size_t t = 0; t < 4 && n < ids.size(); ++t)
    for (std::size_t k = 0; k < Marks[t].size() && n < ids.size(); ++k)
      if (Marks[t][k] != 0) ids[n++] = Ids[t][k];
  Bytes body;
  for (const std::uint16_t id : ids) body += PackWord(id);
  SendChild(25, Bytes(1, '\x02'));
  SendChild(18, body);
  if (TOds_ChildManager* children = ChildTable()) children->KeptResources = ids;
  Close();
}

// Works like SendKeepList for the single pick-up list, with messages 26 and 19. Rows come in
// screen order, so ids added at the top take their places first.
void TOds_ChildMenu::SendPickList() {
  std::array<std::uint16_t, 10> ids{};
  std::size_t n = 0;
  for (std::size_t k = 0; k < Marks[0].size() && n < ids.size(); ++k)
    if (Marks[0][k] != 0) ids[n++] = Ids[0][k];
  Bytes body;
  for (const std::uint16_t id : ids) body += PackWord(id);
  SendChild(26, Bytes(1, '\x02'));
  SendChild(19, body);
  if (TOds_ChildManager* children = ChildTable()) children->PickUpItems = ids;
  Close();
}

void TOds_ChildMenu::KeepAllAnswered(bool ok) {
  if (ok) {
    SendChild(25, Bytes(1, '\x01'));
    return Close();
  }
  // The question has been answered with no, so the menu stays open and becomes the modal window
  // again. After yes it closes and needs no such step.
  if (Tqe_MenuHandler* handler = MenuHandler()) handler->SetModal(true, this);
}

void TOds_ChildMenu::PickAllAnswered(bool ok) {
  if (ok) {
    SendChild(26, Bytes(1, '\x01'));
    return Close();
  }
  if (Tqe_MenuHandler* handler = MenuHandler()) handler->SetModal(true, this);
}

void TOds_ChildMenu::PickNameEntered(bool ok, const Bytes& text) {
  if (ok) {
    // Looks through the whole range of ids for an exact match of the name's bytes; the first hit
    // wins and an unknown name changes nothing. The counter is 32 bits wide because a 16-bit one
    // could not exceed 0xFFFF and the loop would not end.
    for (std::uint32_t id = 1; id <= 0xFFFF; ++id) {
      if (ItemIndexOf(static_cast<std::uint16_t>(id)) == 0) continue;
      if (ItemNameOf(static_cast<std::uint16_t>(id)) != text) continue;
      RowNames.insert(RowNames.begin(), text);
      Ids[0].insert(Ids[0].begin(), static_cast<std::uint16_t>(id));
      // The new row comes without a tick, so the limit of ten is not touched here and ToggleRow
      // checks it when the player ticks the row.
      Marks[0].insert(Marks[0].begin(), 0);
      if (RowBar != nullptr) {
        RowBar->ScrollToTop();
        RowBar->SetCount(static_cast<std::int32_t>(RowNames.size()));
      }
      break;
    }
  }
  if (Tqe_MenuHandler* handler = MenuHandler()) handler->SetModal(true, this);
}

// Clears the tab on screen and leaves the ticks of the other tabs, so the new count can still be
// above 0.
void TOds_ChildMenu::ClearTabChecks() {
  auto& marks = Marks[static_cast<std::size_t>(CurrentTab - 1)];
  std::fill(marks.begin(), marks.end(), 0);
  if (Kind == kKeepPage) MarkedCount = CountKeepChecks();
}

void TOds_ChildMenu::ClearPickChecks() {
  std::fill(Marks[0].begin(), Marks[0].end(), 0);
  MarkedCount = CountPickChecks();
}

// Writes the marks back to the places LoadResourceTab read them from, with the same split at the
// number of shown rows. The bounds of 50 and 100 keep a longer list from running into the next
// tab's places.
void TOds_ChildMenu::SaveKeepFlags() {
  if (Tqe_GameSet* settings = GameSet()) {
    for (std::size_t t = 0; t < 4; ++t) {
      const std::size_t shown = ResourceRows(static_cast<int>(t + 1), Kind).size();
      for (std::size_t k = 0; k < Marks[t].size(); ++k) {
        if (k < shown && k < 50)
          settings->KeepBlockA[t * 50 + k] = Marks[t][k];
        else if (k >= shown && k - shown < 100)
          settings->KeepBlockB[t * 100 + (k - shown)] = Marks[t][k];
      }
    }
    // Comes after the loops because the list is to be built from the flags just written.
    settings->BuildHiddenIdList();
  }
  Note("设定技能要保留的资源 完成"_gbk);
  Close();
}

}  // namespace xv
