/*
 * Runs home furnishing from the player's request to the message that ends it. HomeEditorTraits
 * supplies the shared editor core with the home's groups, reserved cells and stall rules, while
 * the work window's buttons and list change the Tool and Placing fields of the editor owned by the
 * TROV_KDraw grid. Each of the two windows lives in a function-local slot that is emptied on
 * closing, so callers must expect null from HomeWorkForm() and HomeStoreForm(). Finishing closes
 * the work window, leaves the editing view and sends the edited layout; cancelling sends an end
 * message in its place. The store window is separate and lists its own entries.
 */
#include "features/housing/home_furnishing.h"

#include <memory>
#include <string>

#include "client/msg_sender.h"
#include "client/stage_services.h"
#include "core/gbk_text.h"
#include "core/xv_log.h"
#include "features/housing/housing_world.h"
#include "features/housing/permit_fri_list_form.h"
#include "screens/qe_ok_cancel_form.h"
#include "screens/screen_drawing.h"
#include "screens/shared_dialogs.h"
#include "ui/picture_button.h"
#include "ui/qe_menu_handler.h"
#include "ui/vex_list_boxes.h"
#include "ui/weak_handle.h"
#include "world/scene/qe_scene.h"

namespace xv {
namespace {

using namespace xv::literals;

// These ranges coincide with whole groups of InitialGroups: group 4 starts at 4 * 4 + 1 = 17 and
// group 5 at 21, with four variants each. A change to the group numbering must move them too.
constexpr int kFirstBuyUpStallPart = 17, kLastBuyUpStallPart = 20, kFirstSellStallPart = 21, kLastSellStallPart = 24;
constexpr std::size_t kWorkNameBytes = 12, kStoreNameBytes = 20, kStoreCountBytes = 14;

std::unique_ptr<TROV_HomeWorkForm>& WorkSlot() {
  static std::unique_ptr<TROV_HomeWorkForm> form;
  return form;
}

std::unique_ptr<TROV_HomeStoreForm>& StoreSlot() {
  static std::unique_ptr<TROV_HomeStoreForm> form;
  return form;
}

// The width counts bytes, not characters, and longer text comes back uncut. An 8-byte name padded
// to 12 gains four spaces; a 13-byte name stays 13 and pushes the next column right.
Bytes PaddedTo(std::string_view text, std::size_t bytes) {
  Bytes out(text);
  if (out.size() < bytes) out.append(bytes - out.size(), ' ');
  return out;
}

// Without a scene the result is 0, which IsHomeMap rejects, so callers need no null test of their
// own.
std::uint16_t CurrentMapNumber() {
  const Tqe_SceneCtrl* scene = SceneCtrl();
  return scene != nullptr ? scene->MapId : 0;
}

// The thousands of a map number are its area: 23037 / 1000 = 23 is a home floor, 22999 is not.
bool IsHomeMap(std::uint16_t map) { return map / 1000 == 23 || map / 1000 == 24; }

// Freed after the frame: a window closes inside one of its own clicks.
template <class W>
void CloseWindowIn(std::unique_ptr<W>& slot) {
  // Emptying the slot first makes the window count as closed at once, so a second close during the
  // same click returns at the null test. Without a menu handler there is no queue, and the window
  // is destroyed when this function returns.
  std::unique_ptr<W> window = std::move(slot);
  if (window == nullptr) return;
  Tqe_MenuHandler* handler = MenuHandler();
  if (handler == nullptr) return;
  handler->RemoveWindow(window.get());
  handler->QueueFree(std::move(window));
}

void ClaimFurnishWindowHit(Tqe_Form& form, PaintHandler& handler) {
  const std::int32_t mx = handler.PaintMouseX(), my = handler.PaintMouseY();
  // The bounds test comes first so that the picture is probed just for points inside the window.
  // The probe takes window coordinates: with the work window at 660,70, a mouse at 700,100 tests
  // pixel 40,30. Transparent pixels leave the hit unclaimed; a form without a picture (negative
  // number) claims its whole rectangle.
  if (!form.GetBoundsRect().Contains(mx, my)) return;
  if (form.Picture < 0 || MenuPictureOpaqueAt(form.Picture, mx - form.Left, my - form.Top)) handler.ClaimHit(&form);
}

void LeaveEditingView() {
  if (Tqe_SceneCtrl* scene = SceneCtrl()) scene->SceneKind = kSceneHouse;
}

// Null while there is no home grid. Button and list callbacks look the editor up again on each use
// instead of keeping a pointer that could outlive the grid.
HomeFurnishEditor* Editor() {
  TROV_KDraw* drawer = HomeMap();
  return drawer != nullptr ? &drawer->Editor() : nullptr;
}

}  // namespace

// ---- the home's editor traits ----

std::array<FurnishGroup, HomeEditorTraits::kGroups> HomeEditorTraits::InitialGroups() {
  std::array<FurnishGroup, kGroups> groups{};
  for (int g = 0; g < 18; ++g) groups[static_cast<std::size_t>(g)] = {static_cast<std::uint16_t>(4 * g + 1), 4, 0};
  groups[18] = {73, 2, 0};
  groups[19] = {75, 1, 0};
  groups[20] = {76, 1, 0};
  groups[21] = {77, 1, 0};
  return groups;
}

bool HomeEditorTraits::OnEditorMap(const Grid&) { return IsHomeMap(CurrentMapNumber()); }

// Upper floors, with even map numbers, have no reserved area, and neither do house kinds outside
// the four ranges below.
bool HomeEditorTraits::InReservedArea(const Grid& grid, int left, int top, int right, int bottom) {
  if (grid.MapId % 2 == 0) return false;
  struct Reserved {
    int lowKind, highKind, left, right, top, bottom;
  };
  // For odd maps these rectangles match the cells that the Edit rows of FixedCellTable in
  // home_grid.cpp block, for instance columns 17..18 and rows 24..25 for kinds 1 and 2. Change
  // both together, or the overlay and the placement rule will disagree.
  static constexpr Reserved kReserved[] = {
      {1, 2, 17, 18, 24, 25}, {7, 8, 22, 23, 18, 19}, {12, 13, 18, 20, 26, 29}, {17, 18, 24, 27, 19, 21}};
  for (const Reserved& a : kReserved) {
    if (grid.HouseKind < a.lowKind || grid.HouseKind > a.highKind) continue;
    // Both rectangles are inclusive, so sharing one cell is an overlap. For kind 1, a footprint of
    // columns 18..19 and rows 25..26 touches the area at 18,25 and gives true; one starting at
    // column 19 gives false. The kind ranges don't overlap, so the first match decides.
    return left <= a.right && a.left <= right && top <= a.bottom && a.top <= bottom;
  }
  return false;
}

// Reads the counts that CountStall keeps, so each stall placed or removed has to pass through
// there. Parts outside both ranges get the empty view, which means no objection.
std::string_view HomeEditorTraits::StallRefusal(const Grid& grid, int part) {
  const bool ground = grid.MapId % 2 == 1;
  if (part >= kFirstBuyUpStallPart && part <= kLastBuyUpStallPart) {
    if (!ground) return "二楼不能布置收购摊"_gbk;
    if (grid.BuyUpStalls > 0) return "一楼收购摊只能布置一个"_gbk;
  } else if (part >= kFirstSellStallPart && part <= kLastSellStallPart) {
    if (!ground) return "二楼不能布置贩卖摊"_gbk;
    if (grid.SellStalls > 0) return "一楼贩卖摊只能布置一个"_gbk;
  }
  return {};
}

void HomeEditorTraits::CountStall(Grid& grid, int part, int delta) {
  if (part >= kFirstBuyUpStallPart && part <= kLastBuyUpStallPart) grid.BuyUpStalls += delta;
  if (part >= kFirstSellStallPart && part <= kLastSellStallPart) grid.SellStalls += delta;
}

// The list of pieces that hold items belongs to the work window; with the window closed, every
// piece counts as empty.
bool HomeEditorTraits::IsEmptyFurniture(int part, int col, int row) {
  const TROV_HomeWorkForm* work = HomeWorkForm();
  return work == nullptr || work->IsEmptyFurniture(part, col, row);
}

void HomeEditorTraits::AddPieces(Grid& grid, int col, int row, int owner) { grid.AddPieces(col, row, owner); }

void HomeEditorTraits::Note(std::string_view text) { AddStageNote(text); }

void HomeEditorTraits::RefreshList() {
  if (TROV_HomeWorkForm* work = HomeWorkForm()) work->RefreshList();
}

std::string_view HomeEditorTraits::FullLayoutNote() { return "布置物不能超过120件物品"_gbk; }
std::string_view HomeEditorTraits::HoldsItemsDeleteNote() { return "此家俱内尚有物品,不能删除"_gbk; }
std::string_view HomeEditorTraits::HoldsItemsEditNote() { return "此家俱内尚有物品,不能编辑"_gbk; }

// ---- the work window ----

TROV_HomeWorkForm::TROV_HomeWorkForm() {
  Picture = MenuPicture("Mir001");
  SetBounds(660, 70, 140, 265);
  SetVisible(true);
  List = &NewChild<TROV_ListBox5>();
  List->SetBounds(10, 0, 250, 180);
  List->SetRowHeight(18);
  List->SetAutoSize(false);
  List->SetVisible(true);
  // The list keeps neither the page nor the tool itself. It asks the window for the page and the
  // editor for the tool, so the buttons and the list work on the same values. Without a home grid
  // the tool reads as 0 and writes are dropped.
  List->Pager.page = [this] { return Page; };
  List->Pager.pickFlag = [] {
    const HomeFurnishEditor* editor = Editor();
    return editor != nullptr ? static_cast<std::int32_t>(editor->Tool) : 0;
  };
  List->Pager.setPickFlag = [](std::int32_t tool) {
    if (HomeFurnishEditor* editor = Editor()) editor->Tool = static_cast<FurnishTool>(tool);
  };
  List->Pager.pickListPart = [this](std::int32_t index) { SelectGroup(index); };
  // Makes a click action for one tool, holding it by value because the action runs long after the
  // constructor has returned. Tool and Placing are set together; FinishFurnishing clears Placing
  // again.
  const auto tool = [](FurnishTool t) {
    return [t] {
      if (HomeFurnishEditor* editor = Editor()) {
        editor->Tool = t;
        editor->Placing = true;
      }
    };
  };
  struct ButtonRow {
    std::int32_t left, top, width, height;
    std::int32_t picture;
    std::function<void()> action;
  };
  // The loop below runs over Buttons.size(), which is 8, and indexes this table with it, so a row
  // added or removed here needs the same change to the array in the header.
  const ButtonRow rows[] = {
      {119, 200, 17, 20, MenuPicture("Scr001"), [this] { PageUp(); }},
      {119, 220, 17, 20, MenuPicture("Scr002"), [this] { PageDown(); }},
      {5, 200, 57, 20, LetteredPicture("Mir002"), [this] { AskFinish(); }},
      {62, 200, 57, 20, LetteredPicture("Mir003"),
       [] {
         if (TROV_KDraw* drawer = HomeMap()) drawer->Buildings().SwapEditAndSaved();
       }},
      {5, 220, 57, 20, LetteredPicture("Mir004"), tool(FurnishTool::Delete)},
      {62, 220, 57, 20, LetteredPicture("Mir005"), tool(FurnishTool::PickUp)},
      {5, 240, 130, 20, LetteredPicture("Mir006"),
       [] {
         if (TROV_KDraw* drawer = HomeMap()) {
           // The mask is rebuilt before the switch so that the overlay starts from the edited
           // layout as it stands now.
           drawer->RebuildEditBlockMap();
           drawer->BlockOverlay = !drawer->BlockOverlay;
         }
       }},
      {123, 0, 17, 17, MenuPicture("cls002"), [] { CancelFurnishing(); }},
  };
  for (std::size_t i = 0; i < Buttons.size(); ++i) {
    const ButtonRow& row = rows[i];
    Buttons[i] = &AddPictureButton(*this, row.left, row.top, row.width, row.height, row.picture);
    Buttons[i]->OnClick = row.action;
  }
  RefreshList();
}

void TROV_HomeWorkForm::Paint() { DrawMenuPicture(Picture, Left, Top, true); }

void TROV_HomeWorkForm::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  Paint();
  ClaimFurnishWindowHit(*this, handler);
  Tqe_Form::PaintAndHitTest(handler);
}

void TROV_HomeWorkForm::RefreshList() {
  List->Clear();
  // Off a home map the list stays empty, because it has already been cleared.
  if (!IsHomeMap(CurrentMapNumber())) return;
  const TROV_KDraw* drawer = HomeMap();
  for (int g = 0; g < HomeEditorTraits::kGroups; ++g) {
    const int stock = drawer != nullptr ? drawer->Editor().Groups[static_cast<std::size_t>(g)].Stock : 0;
    // Rows must stay in group order with none left out: SelectGroup hands the row index to the
    // editor as the group number.
    List->Items.push_back(PaddedTo(TROV_KBuildingNPC::GroupName(g), kWorkNameBytes) + std::to_string(stock));
  }
}

void TROV_HomeWorkForm::SelectGroup(int row) {
  if (HomeFurnishEditor* editor = Editor()) editor->SelectGroup(row);
}

// A piece is recognised by part and anchor cell together, so two equal parts on different cells
// are told apart. The scan stops at HoldingCount because ClearHoldingFurniture resets just the
// count and leaves old entries in the array.
bool TROV_HomeWorkForm::IsEmptyFurniture(int part, int col, int row) const {
  for (int i = 0; i < HoldingCount; ++i) {
    const HoldingEntry& e = Holding[static_cast<std::size_t>(i)];
    if (e.Part == part && e.Col == static_cast<std::uint32_t>(col) && e.Row == static_cast<std::uint32_t>(row))
      return false;
  }
  return true;
}

void TROV_HomeWorkForm::AddHoldingFurniture(int part, int col, int row) {
  if (HoldingCount >= kHoldingEntries) {
    LogError("furnishing: more than " + std::to_string(kHoldingEntries) + " pieces that hold items; part " +
             std::to_string(part) + " at " + std::to_string(col) + "," + std::to_string(row) + " dropped");
    return;
  }
  Holding[static_cast<std::size_t>(HoldingCount++)] = {static_cast<std::uint16_t>(part), static_cast<std::uint32_t>(col),
                                                       static_cast<std::uint32_t>(row)};
}

void TROV_HomeWorkForm::PageUp() {
  if (Page > 0) --Page;
  // Dropping the selection keeps a row index chosen on the old page from marking a different row
  // on the new one.
  List->ItemIndex = -1;
}

void TROV_HomeWorkForm::PageDown() {
  ++Page;
  List->ItemIndex = -1;
}

void TROV_HomeWorkForm::AskFinish() {
  Tqe_OKCancelForm* ask = OKCancelForm();
  if (ask == nullptr) return;
  ask->AskWithTag("警告!重新布置或搬移,家俱授权使用名单需重新设定,是否确定？"_gbk, 0,
                  [window = WeakHandle<TROV_HomeWorkForm>(this)](bool ok, std::int32_t) {
                    if (ok && window) FinishFurnishing();
                  });
}

// ---- the store window ----

TROV_HomeStoreForm::TROV_HomeStoreForm() {
  Picture = MenuPicture("alf001");
  SetBounds(67, 68, 580, 340);
  List = &NewChild<TROV_ListBox6>();
  List->SetBounds(120, 100, 350, 100);
  List->SetAutoSize(false);
  List->SetVisible(true);
  List->Pager.page = [this] { return Page; };
  AddPictureButton(*this, 516, 85, 17, 20, MenuPicture("Scr001")).OnClick = [this] {
    if (Page > 0) --Page;
    List->ItemIndex = -1;
  };
  AddPictureButton(*this, 516, 305, 17, 20, MenuPicture("Scr002")).OnClick = [this] {
    ++Page;
    List->ItemIndex = -1;
  };
  AddPictureButton(*this, 559, 25, 17, 17, MenuPicture("cls002")).OnClick = [this] { Close(); };
}

void TROV_HomeStoreForm::Paint() { DrawMenuPicture(Picture, Left, Top, true); }

void TROV_HomeStoreForm::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  Paint();
  ClaimFurnishWindowHit(*this, handler);
  Tqe_Form::PaintAndHitTest(handler);
}

// Part 0 marks a free entry. Equal parts are not merged: adding part 5 twice takes two entries and
// later shows two rows.
void TROV_HomeStoreForm::AddEntry(int part, int count) {
  for (Entry& e : Entries) {
    if (e.Part != 0) continue;
    e.Part = static_cast<std::uint32_t>(part);
    e.Count = count;
    return;
  }
}

// Part 5 is the first of group 1 and gets its name; part 6, a variant in the same group, gets the
// empty view, and RefreshList then leaves it out.
std::string_view TROV_HomeStoreForm::EntryName(int part) {
  const int group = TROV_KBuildingNPC::GroupOfPart(part);
  if (group < 0) return {};
  // Only the first part of a group names it.
  if (HomeEditorTraits::InitialGroups()[static_cast<std::size_t>(group)].First != part) return {};
  return TROV_KBuildingNPC::GroupName(group);
}

void TROV_HomeStoreForm::RefreshList() {
  List->Clear();
  for (const Entry& e : Entries) {
    const std::string_view name = EntryName(static_cast<int>(e.Part));
    // Skipped entries leave no gap in the list, so a row index is not an index into Entries.
    if (e.Part == 0 || name.empty()) continue;
    // A count of 5 with 2 used shows 5 and then 3. With a name of at most 20 bytes a row is 20 +
    // 14 + 14 = 48 bytes wide.
    List->Items.push_back(PaddedTo(name, kStoreNameBytes) + PaddedTo(std::to_string(e.Count), kStoreCountBytes) +
                          PaddedTo(std::to_string(e.Count - e.Used), kStoreCountBytes));
  }
}

void TROV_HomeStoreForm::Close() { CloseWindowIn(StoreSlot()); }

TROV_HomeWorkForm* HomeWorkForm() { return WorkSlot().get(); }
TROV_HomeStoreForm* HomeStoreForm() { return StoreSlot().get(); }

// A window that is already open is returned as it is, with its page and holding entries kept.
// While the constructor runs the slot is still empty, so code called from it can't reach the
// window through HomeWorkForm().
TROV_HomeWorkForm& OpenHomeWorkForm() {
  if (WorkSlot() == nullptr) {
    WorkSlot() = std::make_unique<TROV_HomeWorkForm>();
    if (Tqe_MenuHandler* handler = MenuHandler()) handler->AddWindow(WorkSlot().get());
  }
  return *WorkSlot();
}

TROV_HomeStoreForm& OpenHomeStoreForm() {
  if (StoreSlot() == nullptr) {
    StoreSlot() = std::make_unique<TROV_HomeStoreForm>();
    // The store window's constructor doesn't show it, unlike the work window's, so this is done
    // here.
    StoreSlot()->SetVisible(true);
    if (Tqe_MenuHandler* handler = MenuHandler()) handler->AddWindow(StoreSlot().get());
  }
  return *StoreSlot();
}

// ---- the editing view's ends ----

void CommitHomeLayout() {
  TROV_KDraw* drawer = HomeMap();
  if (drawer == nullptr) return;
  drawer->RebuildEditBlockMap();
  Bytes body;
  for (const TROV_KBuildingNPC::Record& r : drawer->Buildings().EditLayout()) {
    // Free records have part 0 and are left out, so the message length tells the number of pieces.
    // Part 17 at column 20, row 25 becomes the bytes 17, 20, 25.
    if (r.Part == 0) continue;
    body += static_cast<char>(r.Part & 0xFF);
    body += static_cast<char>(r.Col & 0xFF);
    body += static_cast<char>(r.Row & 0xFF);
  }
  if (drawer->BuyUpStalls > 0) --drawer->BuyUpStalls;
  if (drawer->SellStalls > 0) --drawer->SellStalls;
  if (Tqe_MsgSender* sender = HousingSender()) sender->SendFurnishLayout(body);
}

// Closing the window and leaving the view don't touch the edited layout, so it is still complete
// when CommitHomeLayout reads it last.
void FinishFurnishing() {
  CloseWindowIn(WorkSlot());
  if (TROV_KDraw* drawer = HomeMap()) {
    drawer->RebuildEditBlockMap();
    drawer->Editor().Placing = false;
  }
  LeaveEditingView();
  CommitHomeLayout();
}

// The server hears of the end even when there is no grid; just the steps that work on the grid
// depend on it.
void CancelFurnishing() {
  TROV_KDraw* drawer = HomeMap();
  if (drawer != nullptr) drawer->BuyUpStalls = drawer->SellStalls = 0;
  CloseWindowIn(WorkSlot());
  LeaveEditingView();
  if (Tqe_MsgSender* sender = HousingSender()) sender->SendFurnishEnd();
  if (drawer != nullptr) drawer->Buildings().RebuildFloorDrawing();
}

// This merely asks the server and opens no window. Kinds from 23 up are ignored without a notice,
// while a player outside a home gets one.
void RequestFurnishing(int kind) {
  if (!IsHomeMap(CurrentMapNumber())) {
    AddStageNote("需在家中才能布置"_gbk);
    return;
  }
  if (kind < 23)
    if (Tqe_MsgSender* sender = HousingSender()) sender->SendFurnishStart(1);
}

// This and the three input and tick functions after it do nothing while there is no home grid, so
// they may stay registered outside homes.
void FurnishLeftPress() {
  if (HomeFurnishEditor* editor = Editor()) editor->LeftPress();
}
void FurnishLeftRelease() {
  if (HomeFurnishEditor* editor = Editor()) editor->LeftRelease();
}
void FurnishRightPress() {
  if (HomeFurnishEditor* editor = Editor()) editor->RightPress();
}
void FurnishTick() {
  if (HomeFurnishEditor* editor = Editor()) editor->Tick();
}

// The store entries, page and holding list are members of the windows and go with them, so the
// next opening starts empty.
void ResetHomeFurnishing() {
  CloseWindowIn(WorkSlot());
  CloseWindowIn(StoreSlot());
  ClosePermitFriListForm();
}

}  // namespace xv
