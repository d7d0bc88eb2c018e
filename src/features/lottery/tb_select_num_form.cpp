/*
 * Lets the player fill number slots, expands a choice into six-number tickets and sends the
 * purchase requests. A slot click records the slot and opens the pop-up, whose cell click goes
 * back through SetSlotNumber into ListA or ListB; the current mode decides which list a slot
 * edits. Composing turns those lists into packed tickets, directly for small packages and through
 * a worker for large ones, and each visible paint takes over the worker's progress. The worker
 * must be stopped before the ticket store is cleared or appended to. Buying sends the chosen
 * numbers themselves, so it does not depend on the listed tickets.
 */
#include "features/lottery/tb_select_num_form.h"

#include "features/lottery/lottery_common.h"

#include <algorithm>
#include <string>

#include "client/msg_sender.h"
#include "client/qe_stage.h"
#include "client/stage_services.h"
#include "core/gbk_text.h"
#include "core/small_utils.h"
#include "screens/qe_text_input_form.h"
#include "screens/screen_drawing.h"
#include "screens/shared_dialogs.h"
#include "ui/qe_button.h"
#include "ui/qe_menu_handler.h"
#include "ui/tb_combo_box.h"
#include "ui/tb_image.h"
#include "ui/tb_item_grid.h"
#include "ui/window_registry.h"
#include "world/characters/role/qe_role.h"
#include "world/scene/qe_scene.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::uint16_t kLabelInk = 2113;
constexpr std::int32_t kCellWidth = 25, kCellHeight = 24;
constexpr std::int32_t kTabWidth = 86, kTabHeight = 30;
constexpr std::uint16_t kMostComputerPicks = 0xFFFF;

constexpr std::string_view kAlreadyChosen = "这个数字你已经选了"_gbk;
constexpr std::string_view kChooseSix = "请选择六个数字"_gbk;
constexpr std::string_view kSixOrMore = "数字要六个以上"_gbk;
constexpr std::string_view kTooFewUsable = "可用的数字不足六个"_gbk;
constexpr std::string_view kNeedPreferred = "至少要选一个优先使用的号码"_gbk;
constexpr std::string_view kChooseOption = "请选择选项"_gbk;
constexpr std::string_view kBothGroups = "第一、二组号码至少各一个"_gbk;
constexpr std::string_view kNoMoney = "钱不够"_gbk;
constexpr std::string_view kNotOnSale = "目前尚不能购买"_gbk;
constexpr std::string_view kComputerPickPrompt = "请输入要购买的张数(一张2000元),每一期上限为1000组"_gbk;
// Counts the 16-bit request cannot carry; the words come from the prompt's own limit.
constexpr std::string_view kTooManyPicks = "每一期上限为1000组"_gbk;

// The id given here is what the cell's click handler receives, so it has to be the slot id (or the
// pop-up's cell index), not a running child number. Cells start hidden; the caller or SetMode
// reveals them.
TB_Image& NumberCell(Tqe_Form& form, std::int32_t id) {
  TB_Image& cell = form.NewChild<TB_Image>();
  cell.Picture = MenuPicture("lote_k1");
  cell.Id = id;
  cell.SetBounds(0, 0, kCellWidth, kCellHeight);
  cell.Visible = false;
  return cell;
}

// The sheet is one horizontal strip with the blank cell at position 0, so number 7 takes the
// columns from 175 up to 200.
void ShowSheetCell(TB_Image& cell, std::uint8_t number) {
  cell.SourceRect = {kCellWidth * number, 0, kCellWidth * (number + 1), kCellHeight};
}

void Place(Tqe_GrBasic& widget, std::int32_t left, std::int32_t top) {
  widget.Left = left;
  widget.Top = top;
}

TB_Label& AddLabel(Tqe_Form& form, std::string_view caption, std::int32_t left, std::int32_t top, std::int32_t width) {
  TB_Label& label = form.NewChild<TB_Label>();
  label.AutoSize = 0;
  label.SetBounds(left, top, width, 20);
  label.SetFontColor(kLabelInk);
  label.SetBackColor(0);
  label.SetCaption(caption);
  label.Visible = true;
  return label;
}

using lottery::AddButton;
using lottery::Decimal;
using lottery::Note;

// SortByteArray takes the index of the last byte, not the length, hence the size less one; the
// caller's own list keeps the order in which it was chosen.
Bytes SortedCopy(std::string_view numbers) {
  Bytes sorted(numbers);
  SortByteArray(std::span(reinterpret_cast<std::uint8_t*>(sorted.data()), sorted.size()),
                static_cast<std::int32_t>(sorted.size()) - 1);
  return sorted;
}

// Gives a request field its fixed length: the numbers 3 and 9 at size 5 become 3, 9, 0, 0, 0, and
// input longer than the field is cut. Zero can serve as filler because it is no lottery number.
Bytes ZeroPadded(std::string_view numbers, std::size_t size) {
  Bytes out(numbers.substr(0, size));
  out.resize(size, '\0');
  return out;
}

}  // namespace

// ---- the number pop-up ----

TB_SelectNumPop::TB_SelectNumPop() {
  SetBounds(0, 0, 238, 210);
  Picture = MenuPicture("add005");
  Enabled = true;
  CloseButton = &AddButton(*this, MenuPicture("cls002"), 215, 8, 16, 16);
  CloseButton->CursorKind = 9;
  CloseButton->OnClick = [this] { Hide(); };
  for (std::int32_t i = 0; i < 50; ++i) {
    TB_Image& cell = NumberCell(*this, i);
    // Seven cells to a row, 27 pixels apart: cell 8 is in column 1 of row 1, at left 47 and top
    // 39.
    cell.SetBounds(20 + 27 * (i % 7), 12 + 27 * (i / 7), 25, 25);
    ShowSheetCell(cell, i < 49 ? static_cast<std::uint8_t>(i + 1) : 0);
    cell.Visible = true;
    cell.OnLeftDown = [this](std::int32_t id, std::int32_t) { CellClick(id); };
    Cells[static_cast<std::size_t>(i)] = &cell;
  }
  Visible = false;
}

void TB_SelectNumPop::Paint() { DrawMenuPicture(Picture, Left, Top, true); }

// The target is the slot SlotClick stored in PendingSlot. The pop-up closes even when
// SetSlotNumber refuses the number, so the player has to click the slot again to try another one.
void TB_SelectNumPop::CellClick(std::int32_t cell) {
  if (cell < 0 || cell > 49) return;
  const auto number = static_cast<std::uint8_t>(cell < 49 ? cell + 1 : 0);
  if (Owner != nullptr) Owner->SetSlotNumber(Owner->PendingSlot, number);
  Hide();
}

// With the ticket window hidden, modality is dropped only if the pop-up itself holds it; another
// window that became modal meanwhile keeps it.
void TB_SelectNumPop::Hide() {
  SetVisible(false);
  Tqe_MenuHandler* handler = MenuHandler();
  if (handler == nullptr) return;
  // The ticket window was modal under the pop-up and is again.
  if (Owner != nullptr && Owner->Visible)
    handler->SetModal(true, Owner);
  else if (handler->ModalWindow == this)
    handler->SetModal(false, this);
}

// ---- the ticket window ----

TB_SelectNumForm* SelectNumForm() { return dynamic_cast<TB_SelectNumForm*>(WindowInstance(RegisteredWindow::SelectNumber)); }

TB_SelectNumForm* TB_SelectNumForm::Open() {
  return dynamic_cast<TB_SelectNumForm*>(EnsureWindow(RegisteredWindow::SelectNumber));
}

TB_SelectNumForm::TB_SelectNumForm() {
  SetBounds(150, 50, 570, 449);
  Picture = MenuPicture("lote06");
  Enabled = true;
  CloseButton = &AddButton(*this, MenuPicture("cls002"), 545, 9, 16, 16);
  CloseButton->CursorKind = 9;
  CloseButton->OnClick = [this] { CloseClick(); };

  struct TabRow {
    LotteryMode mode;
    std::string_view caption;
    std::int32_t left;
  };
  // Screen order differs from the order of the mode values, so each row carries its mode. It
  // becomes the tab's id for the click and its index in Tabs, where SetMode looks it up.
  const TabRow tabs[] = {{LotteryMode::SmartPackage, "聪明包牌"_gbk, 24},
                         {LotteryMode::FullPackage, "连碰包牌"_gbk, 133},
                         {LotteryMode::CombinationPackage, "组合包牌"_gbk, 242},
                         {LotteryMode::ComputerPick, "电脑选号"_gbk, 351},
                         {LotteryMode::OwnPick, "自选号码"_gbk, 460}};
  for (const TabRow& row : tabs) {
    TB_Image& tab = NewChild<TB_Image>();
    tab.Picture = MenuPicture("lote01");
    tab.Id = static_cast<std::int32_t>(row.mode);
    tab.SetBounds(row.left, 25, kTabWidth, kTabHeight);
    tab.FontColor = kLabelInk;
    tab.SetText(row.caption);
    tab.Visible = true;
    tab.OnLeftDown = [this](std::int32_t id, std::int32_t) {
      switch (static_cast<LotteryMode>(id)) {
        case LotteryMode::OwnPick: OwnPickClick(); break;
        case LotteryMode::ComputerPick: ComputerPickClick(); break;
        case LotteryMode::FullPackage: FullPackageClick(); break;
        case LotteryMode::SmartPackage: SmartPackageClick(); break;
        case LotteryMode::CombinationPackage: CombinationPackageClick(); break;
      }
    };
    Tabs[static_cast<std::size_t>(row.mode)] = &tab;
  }

  AddLabel(*this, "总组数"_gbk, 15, 405, 100);
  CountValue = &AddLabel(*this, "0", 70, 405, 100);
  AddLabel(*this, "总金额"_gbk, 200, 405, 100);
  AmountValue = &AddLabel(*this, "0", 255, 405, 100);

  GenerateButton = &AddButton(*this, LetteredPicture("lote15"), 28, 354, 86, 30);
  GenerateButton->OnClick = [this] { ComposeClick(); };
  // Shares its place with the generate button, so the two must be swapped and never shown
  // together; StartPackage, SyncComposer, StopComposer and SetMode keep to this.
  StopButton = &AddButton(*this, LetteredPicture("lote14"), 28, 354, 86, 30);
  StopButton->OnClick = [this] { StopClick(); };
  ClearButton = &AddButton(*this, LetteredPicture("lote13"), 177, 354, 86, 30);
  ClearButton->OnClick = [this] { ClearClick(); };
  BuyButton = &AddButton(*this, LetteredPicture("lote16"), 436, 400, 86, 30);
  BuyButton->OnClick = [this] { BuyClick(); };

  List = &TB_ListBox::Create(*this);
  List->MoveTo(280, 75);
  List->SelectionMode = 1;
  List->OnItemClick = [this](std::int32_t row) { ToggleTicket(static_cast<std::uint64_t>(row)); };

  PreferredLabel = &AddLabel(*this, "优先使用号码"_gbk, 20, 75, 120);
  ExcludedLabel = &AddLabel(*this, "不使用号码"_gbk, 20, 135, 120);
  GroupOneLabel = &AddLabel(*this, "第一组号码"_gbk, 20, 110, 120);
  GroupTwoLabel = &AddLabel(*this, "第二组号码"_gbk, 20, 160, 120);
  KLabel = &AddLabel(*this, "第一组使用数"_gbk, 15, 75, 120);
  AllLabel = &AddLabel(*this, "全部"_gbk, 20, 300, 80);
  AllLabel->OnClick = [this](std::int32_t) { SelectAllClick(); };

  KCombo = &TB_ComboBox::Create(*this);
  KCombo->Offset(120, 70);
  for (const char* entry : {"1", "2", "3", "4", "5"}) KCombo->AddItem(entry);
  KCombo->SetText("1");

  // Slot ids form three separate ranges: 0 to 48 for board one, 50 to 98 for board two and 100 to
  // 104 for the preferred row. PlaceOf and SlotWidget translate them back, so a change to the
  // ranges has to be made there too.
  for (std::int32_t i = 0; i < 49; ++i) {
    BoardOne[static_cast<std::size_t>(i)] = &NumberCell(*this, i);
    BoardTwo[static_cast<std::size_t>(i)] = &NumberCell(*this, kBoardTwoSlot + i);
  }
  for (std::int32_t i = 0; i < 5; ++i) Preferred[static_cast<std::size_t>(i)] = &NumberCell(*this, kPreferredSlot + i);
  for (auto* slots : {&BoardOne, &BoardTwo})
    for (TB_Image* slot : *slots) slot->OnLeftDown = [this](std::int32_t id, std::int32_t) { SlotClick(id); };
  for (TB_Image* slot : Preferred) slot->OnLeftDown = [this](std::int32_t id, std::int32_t) { SlotClick(id); };

  // The window owns the pop-up, while the pop-up's Owner and the menu handler's entry are plain
  // pointers; the destructor has to undo the handler's entry.
  Pop = std::make_unique<TB_SelectNumPop>();
  Pop->Owner = this;
  // Listed so that its cells take the focus and the press; the ticket window paints it again
  // over itself.
  if (Tqe_MenuHandler* handler = MenuHandler()) handler->AddWindow(Pop.get());
  Visible = false;
  // Comes last because it touches the tabs, buttons, labels, combo box and slots created above.
  SetMode(LotteryMode::OwnPick);
}

// The worker is stopped first, while the ticket store and the captions and buttons that
// StopComposer updates still exist. The handler then has to forget the pop-up before the
// unique_ptr frees it, or it would keep a dangling pointer.
TB_SelectNumForm::~TB_SelectNumForm() {
  StopComposer();
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    if (handler->ModalWindow == Pop.get()) handler->SetModal(false, Pop.get());
    handler->RemoveWindow(Pop.get());
  }
}

void TB_SelectNumForm::Paint() {
  DrawMenuPicture(Picture, Left, Top, true);
  const std::int32_t under = MenuPicture("lote03");
  DrawMenuPicture(under, Left + 68, Top + 404, true);
  DrawMenuPicture(under, Left + 250, Top + 404, true);
}

// Keeps the cost of a frame to the rows on screen, however many tickets are stored. With the top
// at ticket 1000 and 12 rows, tickets 1000 to 1011 become items 0 to 11 and 1000 is returned.
// Fewer rows are made when the tickets end earlier, and none when the top lies past the last one.
std::uint32_t TB_SelectNumForm::LendVisibleRows() {
  const std::uint32_t top = List->TopIndex;
  const std::uint64_t count = Tickets.Count();
  // Count stays the number of all tickets although Items holds just the lent rows, so the list
  // still scrolls over the whole store.
  List->Count = static_cast<std::int64_t>(count);
  List->Items.clear();
  for (std::int32_t i = 0; i < List->RowCount() && top + static_cast<std::uint64_t>(i) < count; ++i) {
    TB_ListItem item;
    item.SetText(TicketText(top + static_cast<std::uint64_t>(i)));
    item.Selected = TicketSelected(top + static_cast<std::uint64_t>(i)) ? 1 : 0;
    List->Items.push_back(item);
  }
  // Items now begins with the top ticket, so painting with the real top would index past the few
  // rows lent.
  List->TopIndex = 0;
  return top;
}

void TB_SelectNumForm::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  // Runs before the rows are lent so that they and the totals include what the worker has added. A
  // hidden window has already returned, so a worker's end is noticed at the next visible paint.
  SyncComposer();
  const std::uint32_t top = LendVisibleRows();
  PaintWindow(handler);
  // A dragged thumb has set the list's top from the whole count.
  if (List->ThumbDragging == 0) List->TopIndex = top;
  if (Pop->Visible) Pop->PaintAndHitTest(handler);
}

void TB_SelectNumForm::ShowSelectNumForm() {
  SetVisible(true);
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    handler->SetFocusControl(this);
    handler->SetModal(true, this);
  }
  // Reopening starts with an empty own-pick choice; SetMode leaves the stored tickets alone.
  SetMode(LotteryMode::OwnPick);
}

void TB_SelectNumForm::Hide() {
  if (Tqe_SceneCtrl* scene = SceneCtrl()) scene->FinishEffect();
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    // Hidden directly and not through the pop-up's own Hide, which would make this still visible
    // window modal again just before it is released.
    if (Pop->Visible) Pop->SetVisible(false);
    handler->SetModal(false, this);
    handler->QueueHide(this);
  }
}

void TB_SelectNumForm::CloseClick() {
  // Hide by itself leaves a running worker at work, so the close button ends it first.
  StopComposer();
  Hide();
}

// ---- tickets ----

Bytes TB_SelectNumForm::TicketText(std::uint64_t index) const {
  // The binary search needs PlainRows in ascending order. ComposeClick keeps it so by pushing the
  // current ticket count before each append, and ClearTickets empties it together with the store.
  const LotteryTicket t = Tickets.At(index);
  return std::binary_search(PlainRows.begin(), PlainRows.end(), index) ? PlainTicketRow(t) : TicketRow(t);
}

bool TB_SelectNumForm::TicketSelected(std::uint64_t index) const {
  // The flags grow only when a row is toggled, so an index past their end means not selected.
  return index < SelectedTickets.size() && SelectedTickets[static_cast<std::size_t>(index)];
}

void TB_SelectNumForm::ToggleTicket(std::uint64_t index) {
  if (index >= Tickets.Count()) return;
  // Toggling ticket 5 while no flags exist makes six of them, the first five false. The check
  // above against the ticket count bounds this growth.
  if (SelectedTickets.size() <= index) SelectedTickets.resize(static_cast<std::size_t>(index) + 1, false);
  SelectedTickets[static_cast<std::size_t>(index)] = !SelectedTickets[static_cast<std::size_t>(index)];
}

void TB_SelectNumForm::SetTotals(std::uint64_t count) {
  CountValue->SetCaption(Decimal(static_cast<std::int64_t>(count)));
  // The count is widened to 64 bits before the multiplication, since a large package's amount can
  // exceed 32 bits.
  AmountValue->SetCaption(Decimal(static_cast<std::int64_t>(count) * kTicketPrice));
}

const Bytes& TB_SelectNumForm::CountText() const { return CountValue->Caption; }
const Bytes& TB_SelectNumForm::AmountText() const { return AmountValue->Caption; }

void TB_SelectNumForm::AddTicket(const LotteryTicket& ticket) {
  // A bought ticket may arrive while a package is being listed: the store grows only while no
  // worker writes into it.
  StopComposer();
  // Follows the stop above, so the count and totals set next include both what the worker had
  // listed and this ticket.
  Tickets.Append(ticket);
  List->Count = static_cast<std::int64_t>(Tickets.Count());
  SetTotals(Tickets.Count());
}

void TB_SelectNumForm::ClearTickets() {
  StopComposer();
  Tickets.Clear();
  // Both hold ticket indexes, so they have to go with the tickets; otherwise a new ticket at an
  // old index would appear in the plain form or already selected. The total captions are left to
  // the caller.
  PlainRows.clear();
  SelectedTickets.clear();
  List->Clear();
}

void TB_SelectNumForm::SyncComposer() {
  // A finished worker stays until StopComposer resets it, so later frames still pick up the last
  // tickets it wrote.
  if (Worker == nullptr) return;
  List->Count = static_cast<std::int64_t>(Tickets.Count());
  SetTotals(Tickets.Count());
  // The flag lets the button swap happen once per run; without it each later frame would set the
  // buttons again, even after SetMode had hidden them for another mode.
  if (WorkerSwapPending && Worker->Finished()) {
    WorkerSwapPending = false;
    GenerateButton->SetVisible(true);
    StopButton->SetVisible(false);
  }
}

void TB_SelectNumForm::StopComposer() {
  if (Worker == nullptr) return;
  Worker->Stop();
  Worker.reset();
  // A run ended by anything (a bought ticket too) gives the generate button back, as its own
  // end does.
  if (WorkerSwapPending) {
    GenerateButton->SetVisible(true);
    StopButton->SetVisible(false);
  }
  WorkerSwapPending = false;
  // Tickets listed before the stop are kept, and the totals drop from the package's planned size
  // to the number really listed.
  List->Count = static_cast<std::int64_t>(Tickets.Count());
  SetTotals(Tickets.Count());
}

void TB_SelectNumForm::StopClick() {
  StopComposer();
  GenerateButton->SetVisible(true);
  StopButton->SetVisible(false);
}

// ---- modes and slots ----

void TB_SelectNumForm::SetMode(LotteryMode mode) {
  // Everything is first blanked and hidden, then the chosen mode reveals what it uses. Passing the
  // current mode again therefore empties the choice, which is how ClearClick works. Listed tickets
  // are not touched, though the totals return to 0.
  Mode = mode;
  ListA.clear();
  ListB.clear();
  for (TB_Image* tab : Tabs) tab->SourceRect = {0, 0, kTabWidth, kTabHeight};
  // The tab picture holds two states side by side: the left 86 pixels for a tab at rest, the right
  // 86 for the chosen one.
  Tabs[static_cast<std::size_t>(mode)]->SourceRect = {kTabWidth, 0, 2 * kTabWidth, kTabHeight};
  GenerateButton->SetVisible(false);
  StopButton->SetVisible(false);
  ClearButton->SetVisible(true);
  BuyButton->SetVisible(true);
  SetTotals(0);
  for (auto* slots : {&BoardOne, &BoardTwo})
    for (TB_Image* slot : *slots) {
      ShowSheetCell(*slot, 0);
      slot->SetVisible(false);
    }
  for (TB_Image* slot : Preferred) {
    ShowSheetCell(*slot, 0);
    slot->SetVisible(false);
  }
  // Places all 49 slots seven to a row but shows just the first, as SetSlotNumber opens the next
  // one when the list grows. With top 80 and step 34, slot 10 is at left 133 and top 114.
  const auto grid = [this](std::int32_t top, std::int32_t rowStep) {
    for (std::int32_t i = 0; i < 49; ++i) Place(*BoardOne[static_cast<std::size_t>(i)], 28 + 35 * (i % 7), top + rowStep * (i / 7));
    BoardOne[0]->SetVisible(true);
  };
  bool all = false, preferredLabels = false, groupLabels = false;
  switch (mode) {
    case LotteryMode::OwnPick:
      // Own pick is the one mode whose list has a fixed length: six bytes, with zero marking an
      // empty slot. In the other modes the list holds chosen numbers only and grows from empty.
      ListA.assign(6, '\0');
      for (std::int32_t i = 0; i < 6; ++i) {
        Place(*BoardOne[static_cast<std::size_t>(i)], 28 + 35 * i, 80);
        BoardOne[static_cast<std::size_t>(i)]->SetVisible(true);
      }
      break;
    case LotteryMode::ComputerPick:
      // This mode has no numbers to clear or buy here; its purchase is sent from the count
      // prompt's answer.
      ClearButton->SetVisible(false);
      BuyButton->SetVisible(false);
      break;
    case LotteryMode::FullPackage:
      all = true;
      GenerateButton->SetVisible(true);
      grid(80, 34);
      break;
    case LotteryMode::SmartPackage:
      preferredLabels = true;
      GenerateButton->SetVisible(true);
      for (std::int32_t i = 0; i < 5; ++i) Place(*Preferred[static_cast<std::size_t>(i)], 28 + 35 * i, 100);
      Preferred[0]->SetVisible(true);
      grid(160, 34);
      break;
    case LotteryMode::CombinationPackage:
      groupLabels = true;
      GenerateButton->SetVisible(true);
      grid(130, 27);
      // Equals what PlaceGroupTwo works out for an empty group one, 130 + 30, and must be set
      // before board two is laid out below the label.
      GroupTwoLabel->Top = 160;
      break;
  }
  AllLabel->SetVisible(all);
  PreferredLabel->SetVisible(preferredLabels);
  ExcludedLabel->SetVisible(preferredLabels);
  GroupOneLabel->SetVisible(groupLabels);
  GroupTwoLabel->SetVisible(groupLabels);
  KCombo->SetShown(groupLabels ? 1 : 0);
  KLabel->SetVisible(groupLabels);
  if (groupLabels) {
    for (std::int32_t i = 0; i < 49; ++i)
      Place(*BoardTwo[static_cast<std::size_t>(i)], 28 + 35 * (i % 7), GroupTwoLabel->Top + 25 + 27 * (i / 7));
    BoardTwo[0]->SetVisible(true);
  }
}

// Resolves a slot id to the list it edits and its position there; a null list means the slot takes
// no number in this mode. Slot 52 in the combination package is ListB, position 2. In the smart
// package board one edits ListB, the excluded numbers, while the preferred row edits ListA.
TB_SelectNumForm::SlotPlace TB_SelectNumForm::PlaceOf(std::int32_t slot) {
  SlotPlace p;
  if (slot >= 0 && slot < 49) {
    p.position = static_cast<std::size_t>(slot);
    p.board = &BoardOne;
    p.list = Mode == LotteryMode::SmartPackage ? &ListB : Mode == LotteryMode::ComputerPick ? nullptr : &ListA;
  } else if (slot >= kBoardTwoSlot && slot < kBoardTwoSlot + 49) {
    p.position = static_cast<std::size_t>(slot - kBoardTwoSlot);
    p.board = &BoardTwo;
    p.list = Mode == LotteryMode::CombinationPackage ? &ListB : nullptr;
  } else if (slot >= kPreferredSlot && slot < kPreferredSlot + 5) {
    p.position = static_cast<std::size_t>(slot - kPreferredSlot);
    p.list = Mode == LotteryMode::SmartPackage ? &ListA : nullptr;
  }
  // Own pick uses the first six slots, and its list has no byte beyond them to write to.
  if (Mode == LotteryMode::OwnPick && p.position >= 6) p.list = nullptr;
  return p;
}

// The ids just past each range (49, 99 and 105) yield null. Callers that ask for the slot after
// the last one rely on this instead of checking the range themselves.
TB_Image* TB_SelectNumForm::SlotWidget(std::int32_t slot) const {
  if (slot >= 0 && slot < 49) return BoardOne[static_cast<std::size_t>(slot)];
  if (slot >= kBoardTwoSlot && slot < kBoardTwoSlot + 49) return BoardTwo[static_cast<std::size_t>(slot - kBoardTwoSlot)];
  if (slot >= kPreferredSlot && slot < kPreferredSlot + 5) return Preferred[static_cast<std::size_t>(slot - kPreferredSlot)];
  return nullptr;
}

void TB_SelectNumForm::ShowNumber(TB_Image* slot, std::uint8_t number) {
  if (slot != nullptr) ShowSheetCell(*slot, number);
}

void TB_SelectNumForm::SlotClick(std::int32_t slot) {
  // Must be stored before the pop-up can be clicked, as CellClick knows the target from here
  // alone. The pop-up takes modality from this window, and its Hide hands it back.
  PendingSlot = slot;
  Pop->Left = Left + 200;
  Pop->Top = Top + 50;
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    handler->SetFocusControl(Pop.get());
    handler->SetModal(true, Pop.get());
  }
  Pop->SetVisible(true);
}

void TB_SelectNumForm::PlaceGroupTwo() {
  // With 21 numbers three rows are full and SetSlotNumber opens no further slot, so group two
  // stays where it is.
  if (ListA.size() > 20) return;
  const TB_Image* firstEmpty = BoardOne[ListA.size()];
  // Group two follows group one's first empty slot. With seven numbers in group one that slot is
  // in the second row at top 157, so the label goes to 187 and group two's first row to 212.
  // Hidden slots keep their old top until SetSlotNumber opens them.
  GroupTwoLabel->Top = firstEmpty->Top + 30;
  for (std::int32_t i = 0; i < 49; ++i) {
    TB_Image* slot = BoardTwo[static_cast<std::size_t>(i)];
    if (slot->Visible) slot->Top = GroupTwoLabel->Top + 25 + 27 * (i / 7);
  }
}

// Closes the gap so that list positions and slots keep matching. Removing position 1 from 5, 8, 12
// leaves 5, 12: slot 1 now shows 12, slot 2 turns blank and slot 3 is hidden. An empty slot or one
// without a list is ignored.
void TB_SelectNumForm::RemoveEntry(std::int32_t slot) {
  SlotPlace p = PlaceOf(slot);
  if (p.list == nullptr || p.position >= p.list->size()) return;
  Bytes& list = *p.list;
  // The id of the first slot in this row or board, from which positions turn back into slot ids;
  // slot 52 at position 2 gives 50.
  const std::int32_t first = slot - static_cast<std::int32_t>(p.position);
  list.erase(p.position, 1);
  for (std::size_t i = p.position; i < list.size(); ++i)
    ShowNumber(SlotWidget(first + static_cast<std::int32_t>(i)), static_cast<std::uint8_t>(list[i]));
  // The old last entry's slot turns empty; the empty slot after it (if the row has one) goes.
  ShowNumber(SlotWidget(first + static_cast<std::int32_t>(list.size())), 0);
  if (TB_Image* after = SlotWidget(first + static_cast<std::int32_t>(list.size()) + 1)) after->SetVisible(false);
  if (Mode == LotteryMode::CombinationPackage && &list == &ListA) PlaceGroupTwo();
}

void TB_SelectNumForm::RemoveValue(Bytes& list, std::int32_t firstSlot, std::uint8_t value) {
  // The first hit is enough, since SetSlotNumber admits no number twice into one list; a missing
  // value changes nothing.
  const std::size_t at = list.find(static_cast<char>(value));
  if (at != Bytes::npos) RemoveEntry(firstSlot + static_cast<std::int32_t>(at));
}

void TB_SelectNumForm::SetSlotNumber(std::int32_t slot, std::uint8_t v) {
  // The slot's current mode decides the list. A slot without one, or a number above the highest,
  // is dropped without a notice.
  SlotPlace p = PlaceOf(slot);
  if (p.list == nullptr || v > kHighestNumber) return;
  Bytes& list = *p.list;
  TB_Image* widget = SlotWidget(slot);
  if (v == 0) {
    if (Mode == LotteryMode::OwnPick) {
      // Own pick blanks the byte in place, because its list must stay six long and its other
      // numbers keep their slots.
      list[p.position] = '\0';
      ShowNumber(widget, 0);
      return;
    }
    RemoveEntry(slot);
    return;
  }
  // The slot's own entry is skipped, so choosing the number it already shows is accepted. Own
  // pick's empty zeros cannot match, as v is at least 1 here.
  for (std::size_t i = 0; i < list.size(); ++i)
    if (i != p.position && static_cast<std::uint8_t>(list[i]) == v) return Note(kAlreadyChosen);
  // A number may replace an entry or extend the list by one. A slot further on is refused, as it
  // would leave a gap of zeros in the list.
  if (p.position > list.size()) return;
  if (p.position == list.size()) list += '\0';
  list[p.position] = static_cast<char>(v);
  ShowNumber(widget, v);
  // The next slot of the row or board opens.
  const std::size_t last = Mode == LotteryMode::CombinationPackage ? 19 : p.board != nullptr ? 47 : 3;
  // Opens a slot only after the last entry was set, not when an earlier one is changed. The limits
  // are the last positions that may open another: 47 opens a board's slot 48, 3 opens the fifth
  // preferred slot, and 19 holds each combination group to 21 numbers.
  if (Mode != LotteryMode::OwnPick && p.position <= last && p.position + 1 == list.size())
    if (TB_Image* next = SlotWidget(slot + 1)) {
      // PlaceGroupTwo moves visible slots only, so one that was hidden may still have an outdated
      // top.
      if (p.board == &BoardTwo) next->Top = GroupTwoLabel->Top + 25 + 27 * ((slot + 1 - kBoardTwoSlot) / 7);
      next->SetVisible(true);
    }
  // A number is never both preferred and excluded, nor in both groups.
  if (Mode == LotteryMode::SmartPackage) {
    // Comparing addresses tells which list was edited. The newest choice wins: preferring 7 while
    // 7 is excluded takes it out of the excluded list.
    if (&list == &ListA)
      RemoveValue(ListB, 0, v);
    else
      RemoveValue(ListA, kPreferredSlot, v);
  }
  if (Mode == LotteryMode::CombinationPackage) {
    if (&list == &ListA) {
      RemoveValue(ListB, kBoardTwoSlot, v);
      // Group one has just changed, and its first empty slot may now be in another row. In the
      // other branch RemoveEntry does this itself when it shortens group one.
      PlaceGroupTwo();
    } else {
      RemoveValue(ListA, 0, v);
    }
  }
}

void TB_SelectNumForm::SelectAllClick() {
  if (Mode != LotteryMode::FullPackage) return;
  // Rebuilt in ascending order, so position i holds number i + 1 whatever was chosen before.
  ListA.clear();
  for (std::int32_t i = 0; i < 49; ++i) {
    ListA += static_cast<char>(i + 1);
    ShowNumber(BoardOne[static_cast<std::size_t>(i)], static_cast<std::uint8_t>(i + 1));
    BoardOne[static_cast<std::size_t>(i)]->SetVisible(true);
  }
}

// ---- tabs ----

void TB_SelectNumForm::OwnPickClick() {
  // Clearing comes before SetMode, since stopping a worker writes its ticket count into the totals
  // and shows the generate button again; SetMode then sets both as the new mode needs. The other
  // tabs keep the same order.
  ClearTickets();
  SetMode(LotteryMode::OwnPick);
}

void TB_SelectNumForm::FullPackageClick() {
  ClearTickets();
  SetMode(LotteryMode::FullPackage);
}

void TB_SelectNumForm::SmartPackageClick() {
  ClearTickets();
  SetMode(LotteryMode::SmartPackage);
}

void TB_SelectNumForm::CombinationPackageClick() {
  ClearTickets();
  SetMode(LotteryMode::CombinationPackage);
}

void TB_SelectNumForm::ComputerPickClick() {
  // Refused before anything is cleared, so the current mode and its tickets stay as they were.
  if (SalesClosed != 0) return Note(kNotOnSale);
  ClearTickets();
  if (Tqe_TextInputForm* prompt = TextInputForm())
    prompt->AskNumber(kComputerPickPrompt, 0, [](bool ok, std::int32_t count) {
      // The window is looked up again when the answer arrives, not captured, because it may no
      // longer exist by then.
      if (TB_SelectNumForm* form = SelectNumForm()) form->ComputerPickCountEntered(ok, count);
    });
  SetMode(LotteryMode::ComputerPick);
}

std::int64_t TB_SelectNumForm::OwnMoney() const {
  const Tqe_Role* role = Role();
  // Without a role the player counts as having no money.
  return role != nullptr ? static_cast<std::int64_t>(role->Money) : 0;
}

void TB_SelectNumForm::ComputerPickCountEntered(bool ok, std::int32_t count) {
  // A cancelled prompt, zero or a negative count ends here without a notice.
  if (!ok || count < 1) return;
  if (count > kMostComputerPicks) return Note(kTooManyPicks);
  if (OwnMoney() < static_cast<std::int64_t>(count) * kTicketPrice) return Note(kNoMoney);
  if (Tqe_MsgSender* sender = lottery::Sender()) sender->SendLottoBuy(count);
}

// ---- generating ----

bool TB_SelectNumForm::CombinationK(std::uint8_t& k) {
  const Bytes text = KCombo->GetText();
  if (KCombo->IndexOf(text) < 0) return Note(kChooseOption), false;
  if (ListA.empty() || ListB.empty()) return Note(kBothGroups), false;
  if (!IsDigitString(text) || text.size() > 2 || std::stoi(text) > 6 || std::stoi(text) < 1)
    return Note(kChooseOption), false;
  std::size_t value = static_cast<std::size_t>(std::stoi(text));
  // Group one cannot supply more numbers than it holds, so k is lowered and the combo box shows
  // the value really used: with 4 chosen and two numbers in group one, k becomes 2.
  if (value > ListA.size()) {
    value = ListA.size();
    KCombo->SetText(Decimal(static_cast<std::int64_t>(value)));
  }
  k = static_cast<std::uint8_t>(value);
  // Uses the lowered k: group two has to supply the other 6 - k numbers, so k = 2 needs at least
  // four there.
  if (ListB.size() + k < 6) return Note(kTooFewUsable), false;
  return true;
}

void TB_SelectNumForm::ComposeClick() {
  switch (Mode) {
    case LotteryMode::FullPackage:
      // In the package modes the checks come before ClearTickets, so a refused choice leaves the
      // earlier list in place. Clearing removes tickets, not ListA or ListB, which are still
      // needed for composing.
      if (ListA.size() < 6) return Note(kSixOrMore);
      ClearTickets();
      ComposeFull(ListA);
      return;
    case LotteryMode::SmartPackage:
      if (ListB.size() >= 37) return Note(kTooFewUsable);
      if (ListA.empty()) return Note(kNeedPreferred);
      ClearTickets();
      ComposeSmart(ListA, ListB);
      return;
    case LotteryMode::CombinationPackage: {
      std::uint8_t k = 0;
      if (!CombinationK(k)) return;
      ClearTickets();
      ComposeCombination(ListA, k, ListB);
      return;
    }
    case LotteryMode::OwnPick: {
      if (ListA.size() != 6 || ListA.find('\0') != Bytes::npos) return Note(kChooseSix);
      LotteryTicket t{};
      std::copy_n(ListA.begin(), t.size(), t.begin());
      // Stopped here already, not left to AddTicket: a running worker could still add tickets
      // after the count is read, and the index noted as plain would then belong to another row.
      StopComposer();
      PlainRows.push_back(Tickets.Count());
      AddTicket(t);
      return;
    }
    case LotteryMode::ComputerPick:
      return;
  }
}

// Runs on the caller's thread. AddTicket's call to StopComposer returns at once while no worker
// exists, so repeating it for each ticket costs little.
void TB_SelectNumForm::AppendDirect(const PackageNumbers& numbers) {
  ForEachPackageTicket(numbers, [this](const LotteryTicket& t) {
    AddTicket(t);
    return true;
  });
}

void TB_SelectNumForm::StartPackage(PackageNumbers numbers) {
  // Taken before the numbers are moved into the worker. The totals show the planned size first;
  // with a worker, the next visible paint replaces it with the progress so far.
  const std::uint64_t count = PackageCount(numbers);
  SetTotals(count);
  if (count < kWorkerThreshold) return AppendDirect(numbers);
  StopComposer();
  ClearTickets();
  // Room for the whole package is requested before the worker starts. On failure no worker exists
  // and the buttons are not swapped, so the generate button stays.
  if (!Tickets.Reserve(count)) return;
  Worker = std::make_unique<TB_AddComposeNums>(std::move(numbers), Tickets);
  Worker->Start();
  WorkerSwapPending = true;
  GenerateButton->SetVisible(false);
  StopButton->SetVisible(true);
}

void TB_SelectNumForm::ComposeFull(std::string_view numbers) {
  PackageNumbers p{PackageKind::Full, SortedCopy(numbers), {}, 0};
  // Six numbers make exactly one ticket, so counting and the worker are skipped; seven would make
  // 7 tickets.
  if (numbers.size() == 6) return AppendDirect(p);
  StartPackage(std::move(p));
}

void TB_SelectNumForm::ComposeSmart(std::string_view preferred, std::string_view excluded) {
  StartPackage({PackageKind::Smart, SortedCopy(preferred), UsableNumbers(preferred, excluded), 0});
}

void TB_SelectNumForm::ComposeCombination(std::string_view groupOne, std::uint8_t k, std::string_view groupTwo) {
  StartPackage({PackageKind::Combination, Bytes(groupOne), Bytes(groupTwo), k});
}

void TB_SelectNumForm::ClearClick() {
  // Stopped first, because a stop writes the listed count into the totals, which SetMode then sets
  // to 0.
  StopComposer();
  SetMode(Mode);
}

// ---- buying ----

void TB_SelectNumForm::BuyClick() {
  if (SalesClosed != 0) return Note(kNotOnSale);
  Tqe_MsgSender* sender = lottery::Sender();
  // Shows the notice itself, so the callers just return. The cost is worked out from the chosen
  // numbers and not from the listed tickets, so buying needs no composing first.
  const auto afford = [this](std::uint64_t tickets) {
    if (OwnMoney() >= static_cast<std::int64_t>(tickets) * kTicketPrice) return true;
    Note(kNoMoney);
    return false;
  };
  switch (Mode) {
    case LotteryMode::OwnPick: {
      if (ListA.size() != 6 || ListA.find('\0') != Bytes::npos) return Note(kChooseSix);
      if (!afford(1)) return;
      LotteryTicket t{};
      std::copy_n(ListA.begin(), t.size(), t.begin());
      if (sender != nullptr) sender->SendLottoNumbers(t);
      return;
    }
    case LotteryMode::FullPackage:
      if (ListA.size() < 6) return Note(kSixOrMore);
      // One ticket for each way to take six of the chosen numbers: eight numbers cost 28 tickets.
      if (!afford(CountCombinations(static_cast<std::uint8_t>(ListA.size()), 6))) return;
      if (sender != nullptr) sender->SendLottoCmd23(ZeroPadded(ListA, 49));
      return;
    case LotteryMode::SmartPackage: {
      if (ListB.size() >= 37) return Note(kTooFewUsable);
      if (ListA.empty()) return Note(kNeedPreferred);
      // The request carries the usable numbers, not the excluded ones. Two preferred and ten
      // usable numbers make 210 tickets, as four of the ten complete each one.
      const Bytes usable = UsableNumbers(ListA, ListB);
      const auto count = CountCombinations(static_cast<std::uint8_t>(usable.size()), static_cast<std::uint8_t>(6 - ListA.size()));
      if (!afford(count)) return;
      if (sender != nullptr) sender->SendLottoCmd24(ZeroPadded(ListA, 5), ZeroPadded(usable, 48));
      return;
    }
    case LotteryMode::CombinationPackage: {
      std::uint8_t k = 0;
      if (!CombinationK(k)) return;
      // Each choice from group one pairs with each from group two: three numbers with k = 2 and
      // five in group two give 3 * 5 = 15 tickets.
      const std::uint64_t count = CountCombinations(static_cast<std::uint8_t>(ListA.size()), k) *
                                  CountCombinations(static_cast<std::uint8_t>(ListB.size()), static_cast<std::uint8_t>(6 - k));
      if (!afford(count)) return;
      // Fifty bytes in fixed places: k, group one padded to 48, then 6 - k. For k = 2 the first
      // byte is 2 and the last is 4.
      const Bytes head = Bytes(1, static_cast<char>(k)) + ZeroPadded(ListA, 48) + Bytes(1, static_cast<char>(6 - k));
      if (sender != nullptr) sender->SendLottoCmd25(head, ZeroPadded(ListB, 48));
      return;
    }
    case LotteryMode::ComputerPick:
      return;
  }
}

}  // namespace xv
