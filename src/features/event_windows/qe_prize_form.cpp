/*
 * Lets the player put three prizes of a prize group in order and sends that order as a contest
 * command. ShowPrizeChoice makes the single window on first use, clears it and fills it through
 * SetPrizes, which splits one table row between the order cells and the grid. Dragging then only
 * exchanges the contents of two cells, until SendPrizeOrder reads the three order cells. The
 * window is hidden afterwards, not destroyed, so old contents must be cleared before each fill.
 */
#include "features/event_windows/qe_prize_form.h"

#include <algorithm>
#include <memory>
#include <string>

#include "client/msg_sender.h"
#include "client/qe_stage.h"
#include "core/gbk_text.h"
#include "core/item_ids.h"
#include "core/qe_util.h"
#include "core/xv_log.h"
#include "messages/family_common.h"
#include "resources/script_setting.h"
#include "screens/screen_drawing.h"
#include "ui/qe_button.h"
#include "ui/qe_menu_handler.h"
#include "ui/qe_scroll_button.h"
#include "ui/picture_names.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::int32_t kPrizeLeft = 140, kPrizeTop = 60, kPrizeWidth = 511, kPrizeHeight = 413;
// A cell is 36 wide on a pitch of 40. Grid column 5 starts at 128 + 5 x 40 = 328 and ends at 364,
// just short of the thumb at 369.
constexpr std::int32_t kCellSide = 36, kCellPitch = 40, kGridLeft = 128, kGridTop = 91, kOrderLeft = 118,
                       kOrderTop = 275;
constexpr int kSendPrizeOrder = 6;

std::unique_ptr<Tqe_PrizeForm>& PrizeSlot() {
  static std::unique_ptr<Tqe_PrizeForm> window;
  return window;
}

}  // namespace

void Tqe_PrizeImage::MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) {
  HoverItemCell::MouseLeftDown(shift, x, y);
  // Set after the base call, so the hover is off whatever the base press handling left in the
  // flag.
  HoverRunning = false;
}

void Tqe_PrizeImage::Hold(std::uint32_t item) {
  Item = item;
  // Inactive has to follow the item, because SendPrizeOrder tests Inactive and not Item to find an
  // empty order cell.
  SetInactive(item == 0);
}

std::optional<ItemKey> Tqe_PrizeImage::ShownItem() const {
  // Item has 32 bits but the key takes 16; a larger value shows nothing instead of being cut down
  // to another item's id.
  if (Item == 0 || Item > 0xFFFF) return std::nullopt;
  const auto id = static_cast<std::uint16_t>(Item);
  return ItemKey{id, 0, TableSubValue(id)};
}

Tqe_PrizeForm::Tqe_PrizeForm() {
  SetBounds(kPrizeLeft, kPrizeTop, kPrizeWidth, kPrizeHeight);
  Picture = MenuPicture(IsSimplifiedMode(false) ? "gif001s" : "gif001");
  const auto cell = [this](std::int32_t x, std::int32_t y) {
    Tqe_PrizeImage& c = NewChild<Tqe_PrizeImage>();
    c.SetBounds(x, y, kCellSide, kCellSide);
    c.OnDrop = [this](Tqe_Image& dragged, Tqe_GrBasic* target) { SwapCells(dragged, target); };
    c.Hold(0);
    return &c;
  };
  for (int column = 0; column < kGridColumns; ++column)
    for (int row = 0; row < kGridRows; ++row)
      grid_[static_cast<std::size_t>(3 * column + row)] = cell(kGridLeft + kCellPitch * column, kGridTop + kCellPitch * row);
  for (int place = 0; place < kPlaces; ++place)
    order_[static_cast<std::size_t>(place)] = cell(kOrderLeft + kCellPitch * place, kOrderTop);
  // The grid never holds more than one page: the thumb and arrows are there but move nothing.
  Tqe_ScrollButton& thumb = NewChild<Tqe_ScrollButton>();
  thumb.SetBounds(369, 115, 24, 20);
  thumb.Picture = MenuPicture("scr003");
  thumb.Orientation = 1;
  thumb.SetMinPos(115);
  thumb.SetMaxPos(115);
  for (const auto& [picture, top] : {std::pair{"gif004", 91}, std::pair{"gif005", 192}}) {
    Tqe_Button& arrow = NewChild<Tqe_Button>();
    arrow.SetBounds(373, top, 16, 18);
    arrow.Picture = MenuPicture(picture);
  }
  OkButton = &NewChild<Tqe_Button>();
  OkButton->SetBounds(102, 337, 97, 30);
  OkButton->Picture = MenuPicture("gif002");
  OkButton->OnClick = [this] { SendPrizeOrder(); };
  CancelButton = &NewChild<Tqe_ModalButton>();
  CancelButton->SetBounds(316, 337, 97, 30);
  CancelButton->Picture = MenuPicture("gif003");
}

void Tqe_PrizeForm::Paint() { DrawMenuPicture(Picture, Left, Top, true); }

void Tqe_PrizeForm::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  Paint();
  if (GetBoundsRect().Contains(handler.PaintMouseX(), handler.PaintMouseY())) handler.ClaimHit(this);
  Tqe_Form::PaintAndHitTest(handler);
}

void Tqe_PrizeForm::ClearCells() {
  for (Tqe_PrizeImage* c : grid_) c->Hold(0);
  for (Tqe_PrizeImage* c : order_) c->Hold(0);
}

// Works in two passes over the group's table row. The order cells come first, and taken marks the
// entries they used, so the second pass puts only the others in the grid. Cells that neither pass
// reaches keep their contents, so ClearCells must run before.
bool Tqe_PrizeForm::SetPrizes(std::size_t count, const std::array<std::uint16_t, 8>& items, std::uint8_t group) {
  if (group < 1 || group > kListedItemRows.size()) {
    LogError("prize window: prize group " + std::to_string(group) + " outside 1..3");
    return false;
  }
  const auto& table = kListedItemRows[group - 1u];
  std::array<bool, kTableEntries> taken{};
  int nextOrder = 0;
  if (count == 0) {
    for (; nextOrder < kPlaces; ++nextOrder) taken[static_cast<std::size_t>(nextOrder)] = true;
    for (int n = 0; n < kPlaces; ++n) order_[static_cast<std::size_t>(n)]->Hold(table[static_cast<std::size_t>(n)]);
  }
  // With more matches than places the rest are left out: there is no fourth order cell.
  for (std::size_t i = 0; i < std::min(count, items.size()) && nextOrder < kPlaces; ++i) {
    for (int n = 0; n < kTableEntries; ++n) {
      if (table[static_cast<std::size_t>(n)] != items[i]) continue;
      if (!taken[static_cast<std::size_t>(n)]) {
        order_[static_cast<std::size_t>(nextOrder++)]->Hold(items[i]);
        taken[static_cast<std::size_t>(n)] = true;
      }
      // Only the first entry with this id counts, so an id given twice finds its entry taken and
      // uses no second order cell.
      break;
    }
  }
  int next = 0;
  for (int n = 0; n < kTableEntries; ++n) {
    const std::uint16_t id = table[static_cast<std::size_t>(n)];
    if (taken[static_cast<std::size_t>(n)] || id == 0) continue;
    // Fills row by row although grid_ is stored by column: the eighth item has next 7, so column 1
    // and row 1, which is grid_[4]. At most 15 entries go into 18 cells, so the row stays within
    // 0..2.
    GridCell(next % kGridColumns, next / kGridColumns).Hold(id);
    ++next;
  }
  return true;
}

void Tqe_PrizeForm::SendPrizeOrder() {
  for (Tqe_PrizeImage* c : order_)
    if (c->Inactive) return Notice("请设定前三顺位奖品"_gbk);
  Bytes body;
  for (Tqe_PrizeImage* c : order_) body += PackWord(static_cast<std::uint16_t>(c->Item));
  Tqe_StageCtrl* stage = StageCtrl();
  if (Tqe_MsgSender* sender = stage != nullptr ? stage->MsgSender() : nullptr) sender->SendContestCommand(kSendPrizeOrder, body);
  if (Tqe_MenuHandler* handler = MenuHandler()) handler->QueueHide(this);
}

void Tqe_PrizeForm::SwapCells(Tqe_Image& dragged, Tqe_GrBasic* target) {
  auto* from = dynamic_cast<Tqe_PrizeImage*>(&dragged);
  auto* to = dynamic_cast<Tqe_PrizeImage*>(target);
  // A drop on nothing or on another kind of control gives a null cast and changes nothing.
  if (from == nullptr || to == nullptr || from == to) return;
  const std::uint32_t item = from->Item;
  const bool inactive = from->Inactive;
  from->Item = to->Item;
  // The state travels with the item: an order cell dragged onto an empty grid cell becomes
  // inactive, and sending is refused until it is filled again.
  from->SetInactive(to->Inactive);
  to->Item = item;
  to->SetInactive(inactive);
}

Tqe_PrizeForm* PrizeForm() { return PrizeSlot().get(); }

void ShowPrizeChoice(std::uint8_t group, const std::vector<std::uint16_t>& items) {
  if (PrizeSlot() == nullptr) {
    PrizeSlot() = std::make_unique<Tqe_PrizeForm>();
    if (Tqe_MenuHandler* handler = MenuHandler()) handler->AddWindow(PrizeSlot().get());
  }
  Tqe_PrizeForm& form = *PrizeSlot();
  form.ClearCells();
  std::array<std::uint16_t, 8> ids{};
  const std::size_t count = std::min(items.size(), ids.size());
  std::copy_n(items.begin(), count, ids.begin());
  if (!form.SetPrizes(count, ids, group)) return;
  form.SetVisible(true);
  if (Tqe_MenuHandler* handler = MenuHandler()) handler->SetFocusControl(&form);
}

void ResetPrizeForm() {
  // Moved out first, so PrizeForm() is null from here on, while the local pointer keeps the form
  // alive until RemoveWindow has returned.
  std::unique_ptr<Tqe_PrizeForm> window = std::move(PrizeSlot());
  if (window == nullptr) return;
  if (Tqe_MenuHandler* handler = MenuHandler()) handler->RemoveWindow(window.get());
}

}  // namespace xv
