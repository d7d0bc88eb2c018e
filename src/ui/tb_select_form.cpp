/*
 * Runs a pop-up list that shows nine entries at a time and lets the user pick one. The constructor
 * builds the scroll parts and the fixed row rectangles; painting and presses both map row i to
 * entry FirstVisible + i. FirstVisible and the thumb's Top hold the same scroll position: the
 * buttons change the first and derive the second, and a drag does the reverse during Paint.
 */
#include "ui/tb_select_form.h"

#include <algorithm>
#include <cmath>

#include "resources/game_surfaces.h"
#include "resources/qe_cache_pic_db.h"
#include "resources/qe_chinese.h"
#include "ui/picture_names.h"
#include "ui/qe_button.h"
#include "ui/qe_menu_handler.h"
#include "ui/tb_image.h"

namespace xv {
namespace {

constexpr std::int32_t kSelectFullHeight = 199, kSelectPartLeft = 140, kSelectPartWidth = 15;
constexpr std::int32_t kSelectRowStep = 20;

template <class T>
T& SelectPart(TB_SelectForm& form, std::string_view picture, std::int32_t left, std::int32_t top, std::int32_t width,
              std::int32_t height) {
  T& part = form.NewChild<T>();
  part.Picture = picture.empty() ? -1 : MenuPicture(picture);
  part.SetBounds(left, top, width, height);
  return part;
}

std::int32_t MouseYNow() {
  const Tqe_MenuHandler* handler = MenuHandler();
  return handler != nullptr ? handler->MouseY : 0;
}

}  // namespace

TB_SelectForm::TB_SelectForm() {
  Picture = MenuPicture("zuv001");
  Tqe_GrBasic::SetBounds(0, 32, 140, kSelectFullHeight);
  // The window paints its children from the last to the first: the thumb is made first so that
  // it lies over the track.
  Thumb = &SelectPart<TB_Image>(*this, "cwugon24", kSelectPartLeft, 15, 13, 13);
  DownButton = &SelectPart<Tqe_Button>(*this, "cwugon23", kSelectPartLeft, 185, kSelectPartWidth, 15);
  UpButton = &SelectPart<Tqe_Button>(*this, "cwugon22", kSelectPartLeft, 0, kSelectPartWidth, 15);
  SparePicture = &SelectPart<TB_Image>(*this, "", 143, 180, 10, 10);
  SparePicture->SourceRect = {0, 286, 10, 296};
  Track = &SelectPart<TB_Image>(*this, "cwugon21", kSelectPartLeft, 0, kSelectPartWidth, 200);
  // Relative to the form: row 0 covers y 8 to 28 and row 8 ends at 188, inside the full height of
  // 199.
  for (std::int32_t i = 0; i < kSelectVisibleRows; ++i)
    RowRects[static_cast<std::size_t>(i)] = {8, 8 + kSelectRowStep * i, 138, 28 + kSelectRowStep * i};
  UpButton->OnClick = [this] { ScrollUp(); };
  DownButton->OnClick = [this] { ScrollDown(); };
  Thumb->OnLeftDown = [this](std::int32_t, std::int32_t) { ThumbGrab(); };
  Thumb->OnLeftUp = [this](std::int32_t, std::int32_t) { ThumbRelease(); };
}

void TB_SelectForm::AddItem(std::string_view text) {
  if (Entries.size() < kSelectMaxEntries) Entries.emplace_back(text);
}

void TB_SelectForm::Clear() {
  Entries.clear();
  FirstVisible = 0;
  SelectedText.clear();
  SelectedIndex = -1;
}

Bytes TB_SelectForm::ItemText(std::int32_t index) const {
  if (index < 0 || index >= EntryCount()) return {};
  return Entries[static_cast<std::size_t>(index)];
}

std::int32_t TB_SelectForm::IndexOf(std::string_view text) const {
  const auto found = std::find(Entries.begin(), Entries.end(), text);
  return found == Entries.end() ? -1 : static_cast<std::int32_t>(found - Entries.begin());
}

void TB_SelectForm::SelectIndex(std::int32_t index) {
  // With FirstVisible at 3, indexes 3 to 11 pass. FirstVisible is unsigned, so the first test also
  // rejects -1.
  if (index < FirstVisible || index > FirstVisible + kSelectVisibleRows - 1 || index >= EntryCount()) return;
  SelectedIndex = index;
  SelectedText = Entries[static_cast<std::size_t>(index)];
  if (OnSelect) OnSelect();
}

void TB_SelectForm::SetListHeight(std::int32_t h) {
  // The lowest Top the thumb may have, 15 above the down button: a height of 187 gives 172, the
  // starting value. The thumb itself is not moved here.
  ThumbBottomLimit = h + 15 - 30;
  DownButton->SetBounds(kSelectPartLeft, h, kSelectPartWidth, 15);
  Track->SetBounds(kSelectPartLeft, 0, kSelectPartWidth, h);
  SparePicture->SetBounds(kSelectPartLeft, 0, kSelectPartWidth, h);
}

void TB_SelectForm::ScrollUp() {
  if (FirstVisible == 0) return;
  --FirstVisible;
  TopToThumb();
}

void TB_SelectForm::ScrollDown() {
  if (FirstVisible + kSelectVisibleRows >= EntryCount()) return;
  ++FirstVisible;
  TopToThumb();
}

void TB_SelectForm::ThumbToTop() {
  const std::int32_t n = EntryCount(), span = ThumbBottomLimit - ThumbTopLimit;
  if (n < kSelectVisibleRows || span <= 0) return;
  // With 29 entries there are 20 steps over a span of 157. A thumb at 93 is 78 below its top
  // limit, and 78 / 157 * 20 rounds to 10. The clamp handles a thumb outside the limits before the
  // value is narrowed to 16 bits.
  const double top = std::nearbyint(static_cast<double>(Thumb->Top - ThumbTopLimit) / span * (n - kSelectVisibleRows));
  FirstVisible = static_cast<std::uint16_t>(std::clamp(top, 0.0, static_cast<double>(n - kSelectVisibleRows)));
}

void TB_SelectForm::TopToThumb() {
  const std::int32_t n = EntryCount();
  // When all entries fit the thumb is not moved, which also keeps the divisor below above zero.
  if (n <= kSelectVisibleRows || FirstVisible > n - kSelectVisibleRows) return;
  const auto offset = static_cast<std::int32_t>(
      std::nearbyint(static_cast<double>(FirstVisible) * (ThumbBottomLimit - ThumbTopLimit) / (n - kSelectVisibleRows)));
  Thumb->Top = std::min(ThumbTopLimit + offset, ThumbBottomLimit);
}

void TB_SelectForm::ThumbGrab() {
  ThumbDragging = 1;
  // The thumb is a child of the form, so the form's Top is taken off the mouse's screen position.
  // With Top 32 and the thumb at 93, a press at 130 stores 5.
  GrabOffset = MouseYNow() - Top - Thumb->Top;
}

void TB_SelectForm::Paint() {
  if (CachePicDBExists() && Picture >= 0) {
    CachePicDB().DrawPictureClipped(Picture, GameBackSurface(), {0, 0, Width, Height}, Left, Top, true);
    if (Height < kSelectFullHeight)
      CachePicDB().DrawPictureClipped(Picture, GameBackSurface(), {0, 219 - Height, Width, kSelectFullHeight}, Left,
                                      Top + 20, true);
  }
  const Tqe_MenuHandler* handler = MenuHandler();
  const std::int32_t mx = handler != nullptr ? handler->MouseX : -1, my = handler != nullptr ? handler->MouseY : -1;
  for (std::int32_t i = 0; i < kSelectVisibleRows && FirstVisible + i < EntryCount(); ++i) {
    const WidgetRect& r = RowRects[static_cast<std::size_t>(i)];
    const WidgetRect row{Left + r.left, Top + r.top, Left + r.right, Top + r.bottom};
    const std::uint16_t back = row.Contains(mx, my) ? HoverBackColor : ListBackColor;
    if (ChineseExists())
      Chinese().DrawString(row.left, row.top, 0, ListFontColor, back, r.right - r.left, r.bottom - r.top,
                           Entries[static_cast<std::size_t>(FirstVisible + i)], GameBackSurface(), 1);
  }
  if (ThumbDragging == 0) return;
  // std::clamp needs ordered bounds: a list height of 20 gives a bottom limit of 5, under the top
  // limit of 15, and the max corrects that. The rows are already drawn, so a new FirstVisible
  // shows in the next paint.
  Thumb->Top = std::clamp(my - GrabOffset - Top, ThumbTopLimit, std::max(ThumbTopLimit, ThumbBottomLimit));
  ThumbToTop();
}

void TB_SelectForm::MouseLeftDown(ShiftState, std::int32_t x, std::int32_t y) {
  for (std::int32_t i = 0; i < kSelectVisibleRows && FirstVisible + i < EntryCount(); ++i) {
    const WidgetRect& r = RowRects[static_cast<std::size_t>(i)];
    if (!WidgetRect{Left + r.left, Top + r.top, Left + r.right, Top + r.bottom}.Contains(x, y)) continue;
    // Index and text are both set before the event so that the handler can read them, and the form
    // is not touched after it.
    SelectedIndex = FirstVisible + i;
    SelectedText = Entries[static_cast<std::size_t>(SelectedIndex)];
    if (OnSelect) OnSelect();
    return;
  }
}

}  // namespace xv
