/*
 * Draws a scrolling pop-up list and reports the pressed row to its owner through a callback. The
 * owner fills it with SetRows; painting and pressing then both add FirstRow to a visible position,
 * so the row drawn and the row reported share one index into Rows.
 */
#include "features/life_skills/ods_wugon_pop.h"

#include <string>

#include "screens/pop_list_look.h"
#include "screens/screen_drawing.h"
#include "ui/picture_names.h"

namespace xv {
namespace {

constexpr std::int32_t kPopLeft = 90, kPopTop = 50, kPopWidth = 184;
constexpr std::int32_t kRowsTop = 22, kRowPitch = 20, kRowTextX = 5, kRowRight = 132, kLevelX = 141;
constexpr int kRedLevelsBelow = 60;

}  // namespace

TOds_WugonPop::TOds_WugonPop(std::uint8_t kind) : Kind(kind) {
  SetBounds(kPopLeft, kPopTop, kPopWidth, kind == kSoundList ? 180 : 120);
  Picture = MenuPicture(kind == kSoundList ? "cwugon29" : "cwugon6");
  // Starts hidden, and painting returns early while hidden, so no hit is claimed until the owner
  // shows it.
  SetVisible(false);
}

void TOds_WugonPop::CreateScrollParts() {
  TOds_PopForm::CreateScrollParts();
  ReskinPopListScroll(*this);
}

void TOds_WugonPop::SetRows(std::vector<Bytes> rows, std::vector<std::uint16_t> levels) {
  Rows = std::move(rows);
  Levels = std::move(levels);
  SetItemCount(static_cast<std::int32_t>(Rows.size()));
}

// With FirstRow 3, visible row 2 gives index 5, or -1 when Rows holds only five entries.
int TOds_WugonPop::RowAt(std::int32_t x, std::int32_t y) const {
  const int row = PopListRowAt(x, y, Left + kRowTextX, Left + kRowRight, Top + kRowsTop - 10, kRowPitch, VisibleRows);
  if (row < 0 || FirstRow + row >= static_cast<int>(Rows.size())) return -1;
  return FirstRow + row;
}

void TOds_WugonPop::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  if (Kind == kSoundList)
    DrawMenuPictureClipped(Picture, {0, 0, Width, Height}, Left, Top, false);
  else
    DrawMenuPicture(Picture, Left, Top, false);
  DrawPopListTrack(*this);
  const std::int32_t mx = handler.PaintMouseX(), my = handler.PaintMouseY();
  for (std::int32_t i = 0; i < VisibleRows; ++i) {
    const std::size_t k = static_cast<std::size_t>(FirstRow + i);
    // A short list or the last page leaves the remaining places blank.
    if (k >= Rows.size()) break;
    const std::int32_t y = Top + kRowsTop + kRowPitch * i;
    DrawPopListRow(Left + kRowTextX, y, Rows[k], mx, my, Left + kRowTextX, Left + kRowRight);
    // Levels may be shorter than Rows or empty; such rows get no number. Level 59 takes the
    // warning colour, 60 the normal ink.
    if (Kind == kBuilderList && k < Levels.size())
      DrawSmallText(Left + kLevelX, y, std::to_string(Levels[k]),
                    LineLook(Levels[k] < kRedLevelsBelow ? kPopHoverBack : kPopRowInk, 128, 0, 15));
  }
  if (mx >= Left && mx < Left + Width && my >= Top && my < Top + Height) handler.ClaimHit(this);
  Tqe_Form::PaintAndHitTest(handler);
}

void TOds_WugonPop::MouseLeftDown(ShiftState, std::int32_t x, std::int32_t y) {
  const int row = RowAt(x, y);
  // An empty std::function throws when called, so a list without a callback ignores the press.
  if (row >= 0 && OnRowChosen) OnRowChosen(row);
}

}  // namespace xv
