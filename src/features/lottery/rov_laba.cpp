/*
 * Runs the slot machine window and the window that chooses its prizes. Confirm in the choice
 * window sends the picks and spreads them over the role's SlotMachineCells, which the machine
 * reads through CellItem for its pictures, hints and prize text. The machine goes from idle to
 * spinning in StartSpin and to stopped when the light arrives; StartBet moves it to betting, and
 * Step brings it back to stopped. Step runs from PaintAndHitTest, so the animation advances only
 * while the window is visible and painted.
 */
#include "features/lottery/rov_laba.h"

#include <algorithm>
#include <memory>

#include "client/qe_comm.h"
#include "core/gbk_text.h"
#include "core/item_ids.h"
#include "core/item_name.h"
#include "core/xv_log.h"
#include "messages/activity_message.h"
#include "resources/qe_sound.h"
#include "screens/screen_drawing.h"
#include "ui/game_clock.h"
#include "ui/qe_scroll_button.h"
#include "ui/window_registry.h"
#include "world/characters/role/qe_role.h"

namespace xv {
namespace {

using namespace xv::literals;

struct CellPoint {
  std::int32_t x, y;
};
// Screen corners of the cells in running order, clockwise from the top left: seven along the top,
// five down the right side, six back along the bottom and four up the left. Neighbours are 68
// pixels apart, which leaves 8 between squares of 60. The order is the cell number minus 1, so
// moving an entry changes which cell the light appears on.
constexpr std::array<CellPoint, TRov_Laba::kCells> kLabaCells = {{{254, 32},  {322, 32},  {390, 32},  {458, 32},  {526, 32},  {594, 32},
                                                                  {662, 32},  {662, 100}, {662, 168}, {662, 236}, {662, 304}, {662, 372},
                                                                  {594, 372}, {526, 372}, {458, 372}, {390, 372}, {322, 372}, {254, 372},
                                                                  {254, 304}, {254, 236}, {254, 168}, {254, 100}}};
constexpr std::int32_t kCellSize = 60;
constexpr std::uint32_t kBetRunMs = 3000, kMarkerStepMs = 200;
// Each area is 92 x 41, the frame size DrawArea cuts from its strip, for example 458 - 366 = 92.
// They serve both painting and hit testing.
constexpr WidgetRect kLeftBet{366, 132, 458, 173}, kRightBet{524, 132, 616, 173}, kCollect{446, 292, 538, 333};
constexpr std::uint8_t kSpin = 0x40, kCollectPrize = 0x41, kLeave = 0x42, kCollectKind = 0x03;

std::unique_ptr<TRov_Laba>& LabaCell() {
  static std::unique_ptr<TRov_Laba> window;
  return window;
}

// Takes a 1-based cell. Cell 0, a number past 22 or a missing role gives item 0, so callers may
// pass an unset Light.Target.
std::uint16_t CellItem(std::uint8_t cell) {
  const Tqe_Role* role = Role();
  if (role == nullptr || cell < 1 || cell > TRov_Laba::kCells) return 0;
  return role->SlotMachineCells[static_cast<std::size_t>(cell - 1)];
}

bool Inside(const WidgetRect& r, std::int32_t x, std::int32_t y) { return x >= r.left && x < r.right && y >= r.top && y < r.bottom; }

// The hint of a cell under the mouse.
Bytes CellHint(std::uint16_t id) {
  switch (id) {
    case 1: return Bytes("娱乐币20 两"_gbk);
    case 2: return Bytes("娱乐币150 两"_gbk);
    case 3: return Bytes("娱乐币300 两"_gbk);
    case 4: return Bytes("记忆天书(空)6本"_gbk);
    default: return ItemName(id);
  }
}

// A two-frame strip of 92 x 41 frames.
void DrawArea(std::int32_t picture, const WidgetRect& at, bool second) {
  const std::int32_t from = second ? 92 : 0;
  DrawMenuPictureClipped(picture, {from, 0, from + 92, 41}, at.left, at.top, true);
}

// The prize groups: their items, picks and cells per pick.
struct PrizeGroup {
  std::vector<std::uint16_t> items;
  std::size_t picks;
  int cellsPerPick;
  char letter;
};
const std::array<PrizeGroup, TRov_Laba_Select2::kGroups>& PrizeGroups() {
  static const std::array<PrizeGroup, TRov_Laba_Select2::kGroups> groups = {{
      {{kSlotPrizeGroupA.begin(), kSlotPrizeGroupA.end()}, 1, 1, 'A'},
      {{kSlotPrizeGroupB.begin(), kSlotPrizeGroupB.end()}, 3, 2, 'B'},
      {{kSlotPrizeGroupC.begin(), kSlotPrizeGroupC.end()}, 5, 3, 'C'},
  }};
  return groups;
}
constexpr std::size_t kAllPicks = 9;
constexpr std::int32_t kSelectRowStep = 21, kSelectRowHeight = 16, kSelectRowWidth = 132;
constexpr std::int32_t kThumbTop = 78;

}  // namespace

std::string LabaCellPicture(std::uint16_t id) {
  if (id >= 1 && id <= 3) return "Lab1";
  if (id == 4) return "Lab58181";
  if (id == 28301) return "Lab28282";
  if (id == 28307) return "Lab28202";
  if (id == 28308) return "Lab28170";
  // Six blocks of three ids share one picture per block, and both numbers advance by 20. Id 34382
  // falls in the block starting at 34381 and gives "Lab34130"; id 34384 lies between blocks and
  // keeps its own number.
  for (std::uint16_t base = 34361, shown = 34110; base <= 34461; base += 20, shown += 20)
    if (id >= base && id <= base + 2) return "Lab" + std::to_string(shown);
  return "Lab" + std::to_string(id);
}

TRov_Laba* SlotMachineBoard() { return LabaCell().get(); }

TRov_Laba& EnsureSlotMachineBoard() { return lottery::EnsureWindowCell(LabaCell()); }

TRov_Laba::TRov_Laba() {
  SetBounds(230, 14, 522, 480);
  SetBorderWidth(8);
  Picture = MenuPicture("LabaForm");
  Enabled = true;
  Visible = true;
  lottery::AddCloseButton(*this, 490, 5, [] { Close(); });
  SpinButton = &lottery::AddButton(*this, MenuPicture("LabaB4"), 232, 174, 40, 40);
  SpinButton->OnClick = [this] { PressSpin(); };
  // The pictures are looked up here and stored, while hints and prize text read the role's cells
  // at each call. The role's cells should therefore be filled before the board is built.
  for (std::uint8_t c = 1; c <= kCells; ++c) CellPictures[c - 1U] = MenuPicture(LabaCellPicture(CellItem(c)));
}

void TRov_Laba::ShowModal() { lottery::ShowModalOnce(*this); }

void TRov_Laba::StartSpin(std::uint8_t cell, std::uint32_t now) {
  State = kSpinning;
  Light.Begin(cell, now);
  PlaySoundOnce("labarun", 0);
}

// Restarts Light.Start as the bet's clock but leaves Light.Target alone, so PrizeText still names
// the prize at stake. The result is only stored; Step applies it once the marker has run.
void TRov_Laba::StartBet(std::uint8_t result, std::uint32_t now) {
  BetResult = result;
  Light.Start = Light.LastStep = MarkerStep = now;
  State = kBetting;
}

void TRov_Laba::PressSpin() {
  // A press only queues the request. State stays kIdle until StartSpin is called with the drawn
  // cell.
  if (State != kIdle || Light.Target != 0 || !SpinAllowed) return;
  lottery::QueueRequest49(kSpin);
}

void TRov_Laba::Step(std::uint32_t now) {
  // Light.Step is evaluated only while spinning, and its true result ends the spin. The looping
  // state and the sound end together here.
  if (State == kSpinning && Light.Step(now, kCells)) {
    State = kStopped;
    StopSound("labarun");
  }
  if (State != kBetting) return;
  // The unsigned difference stays right when the millisecond clock wraps past its 32-bit limit.
  if (now - MarkerStep > kMarkerStepMs) {
    Marker = Marker == 1 ? 2 : 1;
    MarkerStep = now;
  }
  // The bet settles only after more than 3000 ms and with the marker on the chosen side, so the
  // marker ends on Choice whether the bet is won or lost. Choice must be 1 or 2 for the bet to
  // end.
  if (now - Light.Start <= kBetRunMs || Marker != Choice) return;
  if (BetResult == 1) {
    // Doubling is allowed up to 64, which gives 128. From 128 it would give 256, which becomes 0
    // in one byte and would wipe out the prize, so a win there leaves the multiplier as it is.
    if (Multiplier > kMaxMultiplier / 2) {
      LogInfo("slot machine: the multiplier stays at " + std::to_string(Multiplier) + " (a doubling would pass one byte)");
    } else {
      Multiplier = static_cast<std::uint8_t>(Multiplier * 2);
    }
    PlaySoundOnce("E016", 0);
    lottery::Note("赌倍成功"_gbk);
  } else {
    // Zero marks the prize as lost; MouseLeftDown then refuses to collect.
    Multiplier = 0;
    PlaySoundOnce("N_N_N_NO", 0);
    lottery::Note("赌倍失败"_gbk);
  }
  // Clears the bet for the next round. The marker returns to the left side, and kStopped makes the
  // areas take presses again.
  BetResult = 0;
  Choice = 0;
  Marker = 1;
  State = kStopped;
}

void TRov_Laba::Close() {
  if (!LabaCell()) return;
  lottery::QueueRequest49(kLeave);
  lottery::FreeWindowCell(LabaCell());
}

std::uint8_t TRov_Laba::CellAt(std::int32_t x, std::int32_t y) {
  // Right and bottom edges are exclusive: cell 1 covers x 254 to 313 and y 32 to 91. The 8 pixel
  // gaps belong to no cell.
  for (std::uint8_t c = 0; c < kCells; ++c) {
    const CellPoint& p = kLabaCells[c];
    if (x >= p.x && x < p.x + kCellSize && y >= p.y && y < p.y + kCellSize) return static_cast<std::uint8_t>(c + 1);
  }
  return 0;
}

void TRov_Laba::MouseLeftDown(ShiftState, std::int32_t x, std::int32_t y) {
  // Choosing and collecting are open only between runs, so Choice can't change under a running
  // marker through a press.
  if (State != kStopped) return;
  if (Inside(kLeftBet, x, y)) {
    Choice = 1;
  } else if (Inside(kRightBet, x, y)) {
    Choice = 2;
  }
  // The collect request must be queued before Close, which queues the leave request and gives up
  // the window. No member should be used after that call.
  if (Inside(kCollect, x, y) && Multiplier > 0) {
    if (Tqe_StageCtrl* ctrl = StageCtrl())
      ctrl->Commute().QueueMessage(std::string{'1', static_cast<char>(kCollectPrize), static_cast<char>(kCollectKind)});
    Close();
  }
}

Bytes TRov_Laba::PrizeText() const {
  const std::uint16_t id = CellItem(Light.Target);
  Bytes text = id == 1 ? Bytes("娱乐币20 两"_gbk) : ItemName(id);
  // Items in this id range come in fives, so the text gets a count before the multiplier.
  // ShowPrizeLists marks the same range and both must agree.
  if (id >= 45421 && id <= 45440) text += "5个"_gbk;
  return text + " X " + std::to_string(Multiplier);
}

void TRov_Laba::Paint() {
  DrawMenuPicture(Picture, Left, Top, false);
  for (std::uint8_t c = 0; c < kCells; ++c) DrawMenuPicture(CellPictures[c], kLabaCells[c].x + 2, kLabaCells[c].y + 2, true);
  // The clamp keeps the index inside the table: a Current of 0 lights cell 1 instead of reading
  // before the array.
  const CellPoint& lit = kLabaCells[static_cast<std::size_t>(std::clamp<int>(Light.Current, 1, kCells) - 1)];
  DrawMenuPicture(MenuPicture("LabaB5"), lit.x - 2, lit.y - 2, true);
  const std::int32_t left = MenuPicture("LabaB3"), right = MenuPicture("LabaB2"), collect = MenuPicture("LabaB1");
  if (State == kIdle || State == kSpinning) {
    DrawArea(left, kLeftBet, false);
    DrawArea(right, kRightBet, false);
    DrawArea(collect, kCollect, false);
  } else if (State == kStopped) {
    // The chosen side gets the first frame and the other the second; with Choice 0 both show the
    // second.
    DrawArea(left, kLeftBet, Choice != 1);
    DrawArea(right, kRightBet, Choice != 2);
    DrawArea(collect, kCollect, true);
  } else if (Choice != 0) {
    DrawArea(left, kLeftBet, Choice != 1);
    DrawArea(right, kRightBet, Choice != 2);
  }
  // The marker picture sits 4 pixels left of and above the bet area it frames: 366 - 4 = 362 and
  // 524 - 4 = 520.
  if (State == kBetting) DrawMenuPicture(MenuPicture("LabaB6"), Marker == 1 ? 362 : 520, 128, true);
  if (State == kIdle) DrawLargeText(515, 205, "←启动"_gbk, LineLook(0xF800, 250, 0, 18));
  if ((State == kStopped || State == kBetting) && Light.Target != 0) DrawLargeText(447, 336, PrizeText(), LineLook(0xFE04, 250, 0, 18));
  DrawMenuPicture(MenuPicture("LabaB8"), Left + 98, Top + 90, true);
}

void TRov_Laba::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  // Stepping before painting lets this frame show the new light, marker and state.
  Step(FrameClock);
  Paint();
  ShowModal();
  const std::int32_t mx = handler.PaintMouseX(), my = handler.PaintMouseY();
  if (const std::uint8_t cell = CellAt(mx, my); cell != 0) {
    const CellPoint& p = kLabaCells[cell - 1U];
    const Bytes hint = CellHint(CellItem(cell));
    // The look is given 12 per byte of the hint, so 10 bytes make 120. A Chinese character in GBK
    // counts as two bytes.
    DrawSmallText(p.x, p.y + 40, hint, LineLook(0xFFFF, 12 * static_cast<std::int32_t>(hint.size()), 0xF800, 16));
  }
  if (ScreenRect().Contains(mx, my)) handler.ClaimHit(this);
  Tqe_Form::PaintAndHitTest(handler);
}

// ---- the prize choice ----

TRov_Laba_Select2* SlotPrizeChoiceWindow() {
  return static_cast<TRov_Laba_Select2*>(WindowInstance(RegisteredWindow::SlotPrizeChoice));
}

void RegisterSlotPrizeChoiceWindow() {
  RegisterWindowKind(RegisteredWindow::SlotPrizeChoice,
                     {[] { return std::make_unique<TRov_Laba_Select2>(); },
                      [](Tqe_GrBasic& window, std::int32_t, std::int32_t) { static_cast<TRov_Laba_Select2&>(window).ShowPrizeLists(); }});
}

TRov_Laba_Select2::TRov_Laba_Select2() {
  lottery::SetUpFramedWindow(*this, 150, 60, 600, 400, "ash005");
  lottery::AddCloseButton(*this, 565, 5, [] { Close(); });
  lottery::AddButton(*this, LetteredPicture("log011"), 506, 24, 48, 20).OnClick = [this] { Confirm(); };
  for (int g = 0; g < kGroups; ++g) {
    const std::int32_t x = 200 * g;
    // The flags are sized once, from the same table that later fills the texts, so index k means
    // the same item in both. Refilling the texts leaves the picks intact.
    Groups[static_cast<std::size_t>(g)].selected.assign(PrizeGroups()[static_cast<std::size_t>(g)].items.size(), false);
    // The handlers capture g by value because they run long after this loop has ended.
    lottery::AddButton(*this, MenuPicture("scr007"), 164 + x, 60, 12, 12).OnClick = [this, g] { ScrollUp(g); };
    lottery::AddButton(*this, MenuPicture("scr008"), 164 + x, Height - 32, 12, 12).OnClick = [this, g] { ScrollDown(g); };
    Tqe_ScrollButton& thumb = AddVerticalThumb(
        *this, {165 + x, kThumbTop, 10, 10, Height - 50}, MenuPicture("scr005"), [this, g] { ThumbDragged(g); },
        [this, g] { PlaceThumb(g); });
    thumb.Visible = true;
    Groups[static_cast<std::size_t>(g)].thumb = &thumb;
  }
}

void TRov_Laba_Select2::ShowPrizeLists() {
  for (int g = 0; g < kGroups; ++g) {
    Group& group = Groups[static_cast<std::size_t>(g)];
    group.texts.clear();
    for (std::uint16_t id : PrizeGroups()[static_cast<std::size_t>(g)].items) {
      Bytes text = ItemName(id);
      // Only group C, index 2, shows the fivefold count in its list.
      if (g == 2 && id >= 45421 && id <= 45440) text += "X5";
      group.texts.push_back(text);
    }
    group.rowCount = static_cast<std::int32_t>(group.texts.size());
    group.visibleRows = std::min(group.rowCount, kRowsShown);
  }
  lottery::ShowModalOnce(*this);
}

void TRov_Laba_Select2::Close() {
  std::unique_ptr<Tqe_GrBasic> window = TakeWindowInstance(RegisteredWindow::SlotPrizeChoice);
  if (!window) return;
  // Modality is released while the pointer is still held, then ownership moves to the queue. Close
  // can be called from one of this window's own buttons, so the window is not destroyed on the
  // spot when there is a handler.
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    handler->SetModal(false, window.get());
    handler->QueueFree(std::move(window));
  }
}

void TRov_Laba_Select2::Toggle(int g, std::size_t k) {
  Group& group = Groups[static_cast<std::size_t>(g)];
  if (k >= group.selected.size()) return;
  // Dropping a pick comes before the limit test, so a full group can still be changed: deselect
  // one entry, then select another.
  if (group.selected[k]) {
    group.selected[k] = false;
    return;
  }
  const PrizeGroup& prizes = PrizeGroups()[static_cast<std::size_t>(g)];
  if (static_cast<std::size_t>(std::count(group.selected.begin(), group.selected.end(), true)) >= prizes.picks) {
    lottery::Note(Bytes(1, prizes.letter) + GbkString<":组选项上限已满">());
    return;
  }
  group.selected[k] = true;
}

void TRov_Laba_Select2::Confirm() {
  std::size_t picked = 0;
  for (const Group& group : Groups) picked += static_cast<std::size_t>(std::count(group.selected.begin(), group.selected.end(), true));
  // Toggle caps the groups at 1, 3 and 5, so a total of 9 can only mean that each group is
  // complete.
  if (picked != kAllPicks) return lottery::Note("尚未完成,各组选项"_gbk);
  std::string request = "1?";
  std::vector<std::uint16_t> layout;
  for (int g = 0; g < kGroups; ++g) {
    const PrizeGroup& prizes = PrizeGroups()[static_cast<std::size_t>(g)];
    const Group& group = Groups[static_cast<std::size_t>(g)];
    for (std::size_t k = 0; k < group.selected.size(); ++k) {
      if (!group.selected[k]) continue;
      const std::uint16_t id = prizes.items[k];
      // Ids go low byte first, in group order: 45421 is 0xB16D and is sent as 6D B1. Nine ids
      // after the two-character head make 20 bytes.
      request += static_cast<char>(id & 0xFF);
      request += static_cast<char>(id >> 8);
      // The layout repeats an item once per cell it will take: one entry for group A, then pairs
      // for B, then triples for C.
      layout.insert(layout.end(), static_cast<std::size_t>(prizes.cellsPerPick), id);
    }
  }
  if (Tqe_Role* role = Role()) {
    role->SlotMachineCells = {};
    // The order string is read as two-character numbers, one per cell. If the first is "07", cell
    // 1 gets layout entry 7, the second copy of the third B pick. A cell without a usable number
    // keeps the 0 set above.
    const Bytes order = ShuffledNumbers(TRov_Laba::kCells, 1);
    for (std::size_t m = 0; m < TRov_Laba::kCells && 2 * m + 1 < order.size(); ++m) {
      const int entry = std::atoi(order.substr(2 * m, 2).c_str());
      if (entry >= 1 && static_cast<std::size_t>(entry) <= layout.size()) role->SlotMachineCells[m] = layout[static_cast<std::size_t>(entry - 1)];
    }
  }
  if (Tqe_StageCtrl* ctrl = StageCtrl()) ctrl->Commute().QueueMessage(request);
  Close();
}

std::int32_t TRov_Laba_Select2::RowAt(int g, std::int32_t x, std::int32_t y) const {
  const Group& group = Groups[static_cast<std::size_t>(g)];
  const std::int32_t left = Left + 18 + 200 * g;
  for (std::int32_t i = 0; i < group.visibleRows; ++i) {
    const std::int32_t top = Top + 80 + kSelectRowStep * i;
    // Rows are 16 high but 21 apart, so the 5 pixels between them hit nothing. Row 2 covers Top +
    // 122 to Top + 137.
    if (x >= left && x < left + kSelectRowWidth && y >= top && y < top + kSelectRowHeight) return i;
  }
  return -1;
}

void TRov_Laba_Select2::MouseLeftDown(ShiftState, std::int32_t x, std::int32_t y) {
  for (int g = 0; g < kGroups; ++g) {
    const std::int32_t row = RowAt(g, x, y);
    // The row on screen becomes a list index by adding the scroll position. Columns are 132 wide
    // and 200 apart, so one press reaches at most one group.
    if (row >= 0) Toggle(g, static_cast<std::size_t>(Groups[static_cast<std::size_t>(g)].firstRow + row));
  }
}

void TRov_Laba_Select2::ScrollUp(int g) { Groups[static_cast<std::size_t>(g)].ScrollUp(kRowsShown); }
void TRov_Laba_Select2::ScrollDown(int g) { Groups[static_cast<std::size_t>(g)].ScrollDown(kRowsShown); }
void TRov_Laba_Select2::ThumbDragged(int g) { Groups[static_cast<std::size_t>(g)].ThumbDragged(kRowsShown); }
void TRov_Laba_Select2::PlaceThumb(int g) { Groups[static_cast<std::size_t>(g)].PlaceThumb(kRowsShown); }

void TRov_Laba_Select2::Paint() {
  DrawMenuPictureClipped(Picture, {0, 0, 400, Height}, Left, Top, true);
  // The second slice starts at source column 300 but is placed at 400, which repeats 100 columns
  // and moves the picture's right edge outward.
  DrawMenuPictureClipped(Picture, {300, 0, 550, Height}, Left + 400, Top, true);
  DrawLargeText(Left + 230, Top + 12, "请挑选各组物品"_gbk, LineLook(0xFC00, 250, 0, 30));
  const std::int32_t track = MenuPicture("scr004");
  for (int g = 0; g < kGroups; ++g) {
    const PrizeGroup& prizes = PrizeGroups()[static_cast<std::size_t>(g)];
    const Bytes header = Bytes(1, prizes.letter) + GbkString<":组奖品 (">() + std::to_string(prizes.items.size()) + GbkString<"选">() +
                         std::to_string(prizes.picks) + ")";
    DrawSmallText(166 + 200 * g, 114, header, LineLook(31, 168));
    DrawMenuPicture(track, Left + 172 + 200 * g, Top + 85, true);
  }
}

void TRov_Laba_Select2::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  Paint();
  const std::int32_t mx = handler.PaintMouseX(), my = handler.PaintMouseY();
  for (int g = 0; g < kGroups; ++g) {
    const Group& group = Groups[static_cast<std::size_t>(g)];
    const std::int32_t under = RowAt(g, mx, my);
    for (std::int32_t i = 0; i < group.visibleRows; ++i) {
      const auto k = static_cast<std::size_t>(group.firstRow + i);
      // Stops at the end of the list if the scroll position leaves fewer entries than visibleRows;
      // it also keeps the read of selected in range.
      if (k >= group.texts.size()) break;
      std::uint16_t font = 2113, back = 0;
      // The hover colours win over the selection colours, so a picked row looks unpicked while the
      // mouse is on it.
      if (i == under) {
        font = 0xFFE0;
        back = 0xF800;
      } else if (group.selected[k]) {
        font = 31;
        back = 2016;
      }
      DrawSmallText(Left + 18 + 200 * g, Top + 80 + kSelectRowStep * i, group.texts[k], LineLook(font, 192, back));
    }
  }
  if (ScreenRect().Contains(mx, my)) handler.ClaimHit(this);
  Tqe_Form::PaintAndHitTest(handler);
}

}  // namespace xv
