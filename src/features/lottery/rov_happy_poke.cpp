/*
 * Runs the poke board window, held in one static cell that PokeBoard and EnsurePokeBoard both go
 * through. SetBoard fills the cells; a press finds one through CellAt, hides the board and asks,
 * and AnswerPoke shows the board again and queues the request. ChosenRow and ChosenColumn carry
 * the pick from the press to the answer, and PokeAllowed blocks further presses once a poke is
 * queued.
 */
#include "features/lottery/rov_happy_poke.h"

#include <memory>
#include <string>

#include "client/qe_comm.h"
#include "core/gbk_text.h"
#include "features/lottery/lottery_common.h"
#include "screens/qe_ok_cancel_form.h"
#include "screens/screen_drawing.h"
#include "screens/shared_dialogs.h"
#include "ui/weak_handle.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::uint8_t kPoke = 0x46, kLeavePoke = 0x47;

std::unique_ptr<TRov_HappyPoke>& PokeCell() {
  static std::unique_ptr<TRov_HappyPoke> window;
  return window;
}

}  // namespace

TRov_HappyPoke* PokeBoard() { return PokeCell().get(); }

TRov_HappyPoke& EnsurePokeBoard() { return lottery::EnsureWindowCell(PokeCell()); }

TRov_HappyPoke::TRov_HappyPoke() {
  SetBounds(120, 10, 680, 520);
  SetBorderWidth(8);
  Picture = MenuPicture("HaPoke1");
  Enabled = true;
  Visible = true;
  lottery::AddCloseButton(*this, 640, 12, [] { Close(); });
}

void TRov_HappyPoke::ShowModal() { lottery::ShowModalOnce(*this); }

// Byte k goes to 0-based row k % 10 and column k / 10, so byte 23 lands in row 4, column 3. Bytes
// past the hundredth are ignored.
void TRov_HappyPoke::SetBoard(std::string_view cells, std::uint16_t number, std::uint32_t key) {
  // The board comes column by column: ten rows of column 1 first.
  for (std::size_t k = 0; k < kSide * kSide; ++k)
    Cells[k % kSide][k / kSide] = k < cells.size() ? static_cast<std::uint8_t>(cells[k]) : 0;
  Number = number;
  Key = key;
}

std::uint8_t TRov_HappyPoke::Cell(int row, int column) const {
  if (row < 1 || row > kSide || column < 1 || column > kSide) return 0;
  return Cells[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(column - 1)];
}

void TRov_HappyPoke::OpenCell(int row, int column) {
  if (row < 1 || row > kSide || column < 1 || column > kSide) return;
  Cells[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(column - 1)] = 1;
}

// Uses fixed screen coordinates with inclusive edges: cell (1, 1) spans x 140 to 194 and y 96 to
// 134. A point in the gap between two cells gives {0, 0}.
std::array<int, 2> TRov_HappyPoke::CellAt(std::int32_t x, std::int32_t y) {
  for (int c = 1; c <= kSide; ++c)
    for (int r = 1; r <= kSide; ++r)
      if (x >= 75 + 65 * c && x <= 129 + 65 * c && y >= 56 + 40 * r && y <= 94 + 40 * r) return {r, c};
  return {0, 0};
}

void TRov_HappyPoke::MouseLeftDown(ShiftState, std::int32_t x, std::int32_t y) {
  const auto [row, column] = CellAt(x, y);
  if (row == 0 || Cell(row, column) != 0 || !PokeAllowed) return;
  Tqe_OKCancelForm* ask = OKCancelForm();
  // Tested before any state changes, so without a dialog the board stays visible and keeps its
  // earlier pick.
  if (ask == nullptr) return;
  ChosenRow = row;
  ChosenColumn = column;
  SetVisible(false);
  // The weak handle lets the answer arrive after the board is gone; a captured this would then
  // dangle.
  ask->AskWithTag("「戳戳乐」确定使用,游戏点数消费这一格？"_gbk, 0, [board = WeakHandle<TRov_HappyPoke>(this)](bool yes, std::int32_t) {
    if (TRov_HappyPoke* open = board.get()) open->AnswerPoke(yes);
  });
}

void TRov_HappyPoke::AnswerPoke(bool yes) {
  SetVisible(true);
  if (!yes) return;
  // Number and Key go low byte first: Number 0x0102 is sent as 02 01. With the column before the
  // row, the request is ten bytes long.
  std::string request{'1', static_cast<char>(kPoke), static_cast<char>(Number & 0xFF), static_cast<char>(Number >> 8)};
  for (int shift = 0; shift < 32; shift += 8) request += static_cast<char>((Key >> shift) & 0xFF);
  request += static_cast<char>(ChosenColumn);
  request += static_cast<char>(ChosenRow);
  if (Tqe_StageCtrl* ctrl = StageCtrl()) ctrl->Commute().QueueMessage(request);
  PokeAllowed = false;
}

void TRov_HappyPoke::Close() {
  // Without this guard a second call would queue another leave request.
  if (!PokeCell()) return;
  lottery::QueueRequest49(kLeavePoke);
  lottery::FreeWindowCell(PokeCell());
}

void TRov_HappyPoke::Paint() {
  DrawMenuPicture(Picture, Left, Top, false);
  const std::int32_t captions = LetteredPicture("HaPoke2");
  DrawMenuPictureClipped(captions, {200, 0, 400, 50}, Left + 14, Top + 24, true);
  DrawMenuPictureClipped(captions, {400, 0, 560, 50}, Left + 344, Top + 24, true);
  DrawLargeText(Left + 200, Top + 39, lottery::Decimal(ConsolationLeft), LineLook(0xFFFF, 100, 0, 12));
  DrawLargeText(Left + 510, Top + 39, lottery::Decimal(FirstPrizesLeft), LineLook(0xF800, 100, 0, 12));
  const std::int32_t mark = LetteredPicture("HaPoke6");
  // The mark's corner uses the same formula as CellAt, so the two must change together.
  for (int c = 1; c <= kSide; ++c)
    for (int r = 1; r <= kSide; ++r)
      if (Cell(r, c) == 1) DrawMenuPicture(mark, 75 + 65 * c, 56 + 40 * r, true);
}

void TRov_HappyPoke::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  Paint();
  ShowModal();
  if (ScreenRect().Contains(handler.PaintMouseX(), handler.PaintMouseY())) handler.ClaimHit(this);
  Tqe_Form::PaintAndHitTest(handler);
}

}  // namespace xv
