/*
 * Lays out a scrolling list window, draws its text rows and turns a click into a chosen row for
 * the derived class's hook. Rows is filled first, then ShowRows derives TotalRows, FirstRow and
 * ShownRows, which painting, hit testing and scrolling read; a changed list therefore needs
 * another ShowRows. The buttons move FirstRow and then place the thumb, while a dragged thumb sets
 * FirstRow.
 */
#include "features/game_master/gm_list_form.h"

#include "screens/screen_drawing.h"
#include "ui/list_scroll_controls.h"
#include "ui/picture_names.h"
#include "ui/qe_button.h"
#include "ui/qe_menu_handler.h"
#include "ui/qe_scroll_button.h"

namespace xv {
namespace {

constexpr std::int32_t kRowLeft = 10, kFirstRowTop = 80, kRowStep = 21, kRowBoxHeight = 16, kRowRight = 224;
constexpr std::uint16_t kRowColour = 0xFFFF, kHotColour = 0xFFE0, kHotBack = 0xF800;
constexpr std::int32_t kRowWrap = 300;

}  // namespace

GmListForm::GmListForm(std::int32_t closeButtonLeft) {
  SetBounds(300, 64, 280, 368);
  SetBorderWidth(8);
  Picture = MenuPicture("add015");
  TrackPicture = MenuPicture("scr004");
  // The standard close button hides the window; it does nothing else.
  auto& close = NewChild<Tqe_DoCloseButton>();
  close.SetBounds(closeButtonLeft, 5, 16, 16);
  close.Picture = MenuPicture("cls002");
  close.OnClick = [this] {
    // Modal state is released only if this window holds it, so another modal window keeps its own.
    if (Tqe_MenuHandler* handler = MenuHandler(); handler != nullptr && handler->ModalWindow == this)
      handler->SetModal(false, this);
  };
  CloseButton = &close;
  const ListScrollControls scroll =
      AddListScrollControls(*this, 60, kThumbTop, kThumbBottom,
                            {[this] { ScrollUp(); }, [this] { ScrollDown(); }, [this] { ThumbMoved(); }, [this] { PlaceThumb(); }});
  UpButton = scroll.up;
  DownButton = scroll.down;
  Thumb = scroll.thumb;
  LoadBorderStyle2();
}

// FirstRow is kept, so a refilled list opens at its earlier scroll position as far as its length
// allows.
void GmListForm::ClearRows() {
  Rows.clear();
  SelectedRow = -1;
}

void GmListForm::ShowRows(std::int32_t total, bool modal) {
  const auto rows = static_cast<std::int32_t>(Rows.size());
  TotalRows = total < 0 ? 0 : (total < rows ? total : rows);
  // A shorter list than the one scrolled through before starts within its rows.
  if (FirstRow > 0 && FirstRow > TotalRows - kShownRows) FirstRow = TotalRows > kShownRows ? TotalRows - kShownRows : 0;
  ShownRows = TotalRows < FirstRow + kShownRows ? TotalRows - FirstRow : kShownRows;
  PlaceThumb();
  SetVisible(true);
  Tqe_MenuHandler* handler = MenuHandler();
  if (handler == nullptr || !modal) return;
  handler->SetFocusControl(this);
  handler->SetModal(true, this);
}

void GmListForm::Paint() {
  if (Picture >= 0) DrawMenuPicture(Picture, Left, Top, true);
  if (TrackPicture >= 0) {
    DrawMenuPictureClipped(TrackPicture, {0, 0, 10, 40}, Left + 239, Top + 85, true);
    DrawMenuPictureClipped(TrackPicture, {0, 100, 10, 296}, Left + 239, Top + 125, true);
  }
  PaintTitle();
}

void GmListForm::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  Paint();
  const std::int32_t mouse = RowAt(handler.PaintMouseX(), handler.PaintMouseY());
  for (std::int32_t r = 0; r < ShownRows; ++r) {
    const auto index = static_cast<std::size_t>(FirstRow + r);
    // Rows may have been cleared or shortened since the last ShowRows, so the counts alone do not
    // protect the index.
    if (index >= Rows.size()) break;
    const std::int32_t y = Top + kFirstRowTop + kRowStep * r;
    DrawSmallText(Left + kRowLeft, y, Rows[index], r == mouse ? LineLook(kHotColour, kRowWrap, kHotBack) : LineLook(kRowColour, kRowWrap));
    // The chosen row is drawn a second time over its first drawing, without a background of its
    // own.
    if (FirstRow + r == SelectedRow) DrawSmallText(Left + kRowLeft, y, Rows[index], LineLook(kHotColour, kRowWrap));
  }
  if (ScreenRect().Contains(handler.PaintMouseX(), handler.PaintMouseY())) handler.ClaimHit(this);
  Tqe_Form::PaintAndHitTest(handler);
}

// Boxes are 16 high at a step of 21, so the 5 pixels between rows hit nothing. With Top 64, row 2
// takes y from 186 to 201 and row 3 starts at 207.
std::int32_t GmListForm::RowAt(std::int32_t x, std::int32_t y) const {
  for (std::int32_t r = 0; r < ShownRows; ++r) {
    const std::int32_t top = Top + kFirstRowTop + kRowStep * r;
    if (x >= Left + kRowLeft && x < Left + kRowRight && y >= top && y < top + kRowBoxHeight) return r;
  }
  return -1;
}

void GmListForm::MouseLeftDown(ShiftState, std::int32_t x, std::int32_t y) {
  const std::int32_t r = RowAt(x, y);
  if (r < 0 || FirstRow + r >= static_cast<std::int32_t>(Rows.size())) return;
  SelectedRow = FirstRow + r;
  RowClicked(SelectedRow);
}

void GmListForm::ScrollUp() {
  if (FirstRow >= 1) --FirstRow;
  PlaceThumb();
}

void GmListForm::ScrollDown() {
  // With 15 rows FirstRow stops at 3, and lists of 12 or fewer do not move. ShownRows stays valid
  // because a list that can scroll always fills all 12 rows.
  if (FirstRow < TotalRows - kShownRows) ++FirstRow;
  PlaceThumb();
}

void GmListForm::ThumbMoved() { FirstRow = RowOfThumb(*Thumb, TotalRows, kShownRows, FirstRow); }

void GmListForm::PlaceThumb() { PlaceThumbAtRow(*Thumb, FirstRow, TotalRows, kShownRows); }

void FreeGmWindow(Tqe_Form* window) {
  Tqe_MenuHandler* handler = MenuHandler();
  if (handler == nullptr || window == nullptr) return;
  // Modal state and visibility are given up while the window still exists; the caller must not use
  // the pointer after RemoveWindow.
  if (handler->ModalWindow == window) handler->SetModal(false, window);
  window->SetVisible(false);
  handler->RemoveWindow(window);
}

}  // namespace xv
