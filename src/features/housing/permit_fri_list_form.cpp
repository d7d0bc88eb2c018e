/*
 * Keeps a single window that collects authorised names and shows them modally in a scrolling list.
 * AddPermitNames opens or reuses the window, appends a batch and, when told to show, lets ShowList
 * fix the row counts that painting, hit testing and scrolling use. FirstRow is the shared scroll
 * position: the arrows change it and then move the thumb, while dragging the thumb sets it
 * directly. Close hands the window to the menu handler for freeing.
 */
#include "features/housing/permit_fri_list_form.h"

#include <memory>

#include "core/gbk_text.h"
#include "screens/screen_drawing.h"
#include "ui/list_scroll_controls.h"
#include "ui/picture_button.h"
#include "ui/picture_names.h"
#include "ui/qe_menu_handler.h"
#include "ui/qe_scroll_button.h"

namespace xv {
namespace {

using namespace xv::literals;

// Rows are 21 apart but 16 high for the mouse: row 0 covers y 92 to 107 and row 1 covers 113 to
// 128, so a click at 110 hits neither.
constexpr std::int32_t kRowX = 18, kFirstRowY = 92, kRowStep = 21, kRowHeight = 16, kRowRight = 224;

// Owns the window; an empty slot means closed.
std::unique_ptr<Tmir_PermitFriListForm>& Slot() {
  static std::unique_ptr<Tmir_PermitFriListForm> window;
  return window;
}

}  // namespace

Tmir_PermitFriListForm::Tmir_PermitFriListForm() {
  SetBounds(290, 85, 260, 350);
  SetBorderWidth(8);
  Picture = MenuPicture("add010");
  TrackPicture = MenuPicture("scr004");
  CloseButton = &AddPictureButton(*this, 223, 5, 16, 16, MenuPicture("cls002"));
  CloseButton->OnClick = [this] { Close(); };
  const ListScrollControls scroll =
      AddListScrollControls(*this, 60, kThumbTop, kThumbBottom,
                            {[this] { RowUp(); }, [this] { RowDown(); }, [this] { ThumbMoved(); }, [this] { PlaceThumb(); }});
  UpButton = scroll.up;
  DownButton = scroll.down;
  Thumb = scroll.thumb;
  LoadBorderStyle2();
}

void Tmir_PermitFriListForm::AddNames(bool organisation, const std::vector<Bytes>& names) {
  if (organisation) Organisation = 1;
  Names.insert(Names.end(), names.begin(), names.end());
}

void Tmir_PermitFriListForm::ShowList() {
  // The count is taken here and not in AddNames, so names appended without a show stay out of the
  // scroll range until the next ShowList.
  TotalRows = static_cast<std::int32_t>(Names.size());
  // From the top, 30 names show 12 rows and 5 names show 5.
  ShownRows = FirstRow + kShownRows <= TotalRows ? kShownRows : TotalRows;
  SetVisible(true);
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    handler->SetFocusControl(this);
    handler->SetModal(true, this);
  }
}

void Tmir_PermitFriListForm::Paint() {
  if (Picture >= 0) DrawMenuPicture(Picture, Left, Top, true);
  if (TrackPicture >= 0) {
    // The second slice starts 40 below the first, so the two join into one track.
    DrawMenuPictureClipped(TrackPicture, {0, 0, 10, 40}, Left + 239, Top + 85, true);
    DrawMenuPictureClipped(TrackPicture, {0, 100, 10, 296}, Left + 239, Top + 125, true);
  }
  DrawLargeText(Left + 76, Top + 15, "授权名单"_gbk, LineLook(0x07FF, 224));
  const std::string_view line = Organisation != 0 ? "~你已经授权给你的组织~"_gbk : "~你尚未授权给你的组织~"_gbk;
  DrawSmallText(Left + 40, Top + 50, line, LineLook(0xFFE0, 12 * static_cast<std::int32_t>(line.size()), 0, 0));
  DrawSmallText(Left + 18, Top + 72, "授 权 人 姓 名"_gbk, LineLook(0x07FF, 168, 0, 0));
}

void Tmir_PermitFriListForm::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  Paint();
  for (std::int32_t r = 0; r < ShownRows; ++r) {
    const auto index = static_cast<std::size_t>(FirstRow + r);
    if (index >= Names.size()) break;
    DrawSmallText(Left + kRowX, Top + kFirstRowY + kRowStep * r, Names[index], LineLook(0xFFFF, 128));
  }
  if (ScreenRect().Contains(handler.PaintMouseX(), handler.PaintMouseY())) handler.ClaimHit(this);
  Tqe_Form::PaintAndHitTest(handler);
}

std::int32_t Tmir_PermitFriListForm::RowAt(std::int32_t x, std::int32_t y) const {
  for (std::int32_t r = 0; r < ShownRows; ++r) {
    const std::int32_t top = Top + kFirstRowY + kRowStep * r;
    if (x >= Left + kRowX && x < Left + kRowRight && y >= top && y < top + kRowHeight) return r;
  }
  return -1;
}

void Tmir_PermitFriListForm::SelectAt(std::int32_t x, std::int32_t y) {
  // SelectedRow indexes Names, not the screen: shown row 2 with FirstRow 5 selects 7. A click
  // outside the rows keeps the old selection.
  if (const std::int32_t r = RowAt(x, y); r >= 0) SelectedRow = FirstRow + r;
}

void Tmir_PermitFriListForm::MouseLeftDown(ShiftState, std::int32_t x, std::int32_t y) { SelectAt(x, y); }
void Tmir_PermitFriListForm::MouseRightDown(ShiftState, std::int32_t x, std::int32_t y) { SelectAt(x, y); }

void Tmir_PermitFriListForm::Close() {
  if (Slot().get() != this) return;
  // Emptying the slot first makes PermitFriListForm return null at once, so a list arriving
  // afterwards starts a new window. The object itself must outlive this call, because the close
  // button's own click runs it; hence the queued free.
  std::unique_ptr<Tmir_PermitFriListForm> window = std::move(Slot());
  Tqe_MenuHandler* handler = MenuHandler();
  if (handler == nullptr) return;
  handler->SetModal(false, this);
  handler->RemoveWindow(this);
  handler->QueueFree(std::move(window));
}

void Tmir_PermitFriListForm::RowUp() {
  if (FirstRow > 0) --FirstRow;
  PlaceThumb();
}

void Tmir_PermitFriListForm::RowDown() {
  // With 15 names FirstRow stops at 3, showing the last twelve. With 12 or fewer the limit is 0 or
  // negative and nothing moves.
  if (FirstRow < TotalRows - kShownRows) ++FirstRow;
  PlaceThumb();
}

// The thumb is the source here, so unlike the arrows this does not call PlaceThumb.
void Tmir_PermitFriListForm::ThumbMoved() { FirstRow = RowOfThumb(*Thumb, TotalRows, kShownRows, FirstRow); }

void Tmir_PermitFriListForm::PlaceThumb() { PlaceThumbAtRow(*Thumb, FirstRow, TotalRows, kShownRows); }

Tmir_PermitFriListForm* PermitFriListForm() { return Slot().get(); }

Tmir_PermitFriListForm& OpenPermitFriListForm() {
  if (Slot() == nullptr) {
    Slot() = std::make_unique<Tmir_PermitFriListForm>();
    if (Tqe_MenuHandler* handler = MenuHandler()) handler->AddWindow(Slot().get());
  }
  return *Slot();
}

void AddPermitNames(bool organisation, const std::vector<Bytes>& names, bool show) {
  Tmir_PermitFriListForm& window = OpenPermitFriListForm();
  window.AddNames(organisation, names);
  if (show) window.ShowList();
}

void ClosePermitFriListForm() {
  if (Tmir_PermitFriListForm* window = PermitFriListForm()) window->Close();
}

}  // namespace xv
