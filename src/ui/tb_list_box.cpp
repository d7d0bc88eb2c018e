/*
 * Keeps a scrolling list of short text rows in step with four sibling widgets that form its scroll
 * bar. TopIndex, the first row shown, and the thumb's Top describe the same position: the buttons
 * and track change TopIndex and derive the thumb from it, while a drag moves the thumb and derives
 * TopIndex. Rows are laid out from the box's height and the track's left edge, so the parts must
 * be attached before either is set. A paint pass draws the rows, reports hover and then advances a
 * drag.
 */
#include "ui/tb_list_box.h"

#include <algorithm>
#include <cmath>

#include "core/qe_util.h"
#include "resources/game_surfaces.h"
#include "resources/qe_cache_pic_db.h"
#include "resources/qe_chinese.h"
#include "ui/picture_names.h"
#include "ui/qe_button.h"
#include "ui/qe_label.h"
#include "ui/qe_menu_handler.h"
#include "ui/tb_image.h"

namespace xv {
namespace {

constexpr std::uint16_t kListDefaultFont = 0x0841, kListSelectedBack = 0x07FF;
constexpr std::int32_t kListByteWidth = 8;

void PlacePart(Tqe_GrBasic& part, std::string_view picture, std::int32_t left, std::int32_t top, std::int32_t width,
               std::int32_t height) {
  part.Picture = MenuPicture(picture);
  part.SetBounds(left, top, width, height);
}

}  // namespace

void TB_ListItem::SetText(std::string_view text) {
  const Bytes cut = CutOnCharacter(text, kListItemTextBytes);
  Chars = {};
  std::copy(cut.begin(), cut.end(), Chars.begin());
  Length = static_cast<std::uint8_t>(cut.size());
}

TB_ListBox& TB_ListBox::Create(Tqe_GrBasic& parent) {
  // The window paints its children from the last to the first: the list box, made last, is
  // painted first, then the track, the buttons and the thumb over it.
  auto& thumb = parent.NewChild<TB_Image>();
  auto& down = parent.NewChild<Tqe_Button>();
  auto& up = parent.NewChild<Tqe_Button>();
  auto& track = parent.NewChild<TB_Image>();
  auto& list = parent.NewChild<TB_ListBox>();
  list.Enabled = true;
  // Shown with the window: visible from the start, as the window's later SetVisible leaves them.
  for (Tqe_GrBasic* widget : {static_cast<Tqe_GrBasic*>(&thumb), static_cast<Tqe_GrBasic*>(&down),
                              static_cast<Tqe_GrBasic*>(&up), static_cast<Tqe_GrBasic*>(&track),
                              static_cast<Tqe_GrBasic*>(&list)})
    widget->Visible = true;
  list.Thumb = &thumb;
  list.DownButton = &down;
  list.UpButton = &up;
  list.Track = &track;
  // The part pointers must be set by now, because the setters write through them and row layout
  // reads Track. SetBackground comes last and fixes the final height: (312 - 2 * 10) / 16 gives 18
  // rows, and the track at 246 puts their right edge at 236.
  list.SetUpButton("ash013", 245, 7, 12, 12);
  list.SetDownButton("ash014", 245, 293, 12, 12);
  list.SetThumb("tel006", 246, 19, 10, 10);
  list.SetTrack("ash011", 246, 7, 10, 296);
  list.SetBackground("lote02", 0, 0, 263, 312);
  up.OnClick = [&list] { list.ScrollUp(); };
  down.OnClick = [&list] { list.ScrollDown(); };
  track.OnLeftDown = [&list](std::int32_t, std::int32_t) { list.TrackClick(); };
  thumb.OnLeftDown = [&list](std::int32_t, std::int32_t) { list.ThumbGrab(); };
  thumb.OnLeftUp = [&list](std::int32_t, std::int32_t) { list.ThumbRelease(); };
  return list;
}

void TB_ListBox::SetBackground(std::string_view picture, std::int32_t x, std::int32_t y, std::int32_t width,
                               std::int32_t height) {
  Picture = picture.empty() ? -1 : MenuPicture(picture);
  Tqe_GrBasic::SetBounds(x, y, width, height);
  LayoutRows();
}

void TB_ListBox::SetUpButton(std::string_view picture, std::int32_t x, std::int32_t y, std::int32_t width,
                             std::int32_t height) {
  PlacePart(*UpButton, picture, Left + x, Top + y, width, height);
}

void TB_ListBox::SetDownButton(std::string_view picture, std::int32_t x, std::int32_t y, std::int32_t width,
                               std::int32_t height) {
  PlacePart(*DownButton, picture, Left + x, Top + y, width, height);
}

void TB_ListBox::SetThumb(std::string_view picture, std::int32_t x, std::int32_t y, std::int32_t width,
                          std::int32_t height) {
  PlacePart(*Thumb, picture, Left + x, Top + y, width, height);
}

void TB_ListBox::SetTrack(std::string_view picture, std::int32_t x, std::int32_t y, std::int32_t width,
                          std::int32_t height) {
  PlacePart(*Track, picture, Left + x, Top + y, width, height);
  LayoutRows();
}

// The box is assigned its position while the parts are shifted by it, so the two agree only when
// the box starts at (0, 0). The rows need no new layout, because the distance from box to track
// stays the same.
void TB_ListBox::MoveTo(std::int32_t x, std::int32_t y) {
  Left = x;
  Top = y;
  for (Tqe_GrBasic* part : {static_cast<Tqe_GrBasic*>(UpButton), static_cast<Tqe_GrBasic*>(DownButton),
                            static_cast<Tqe_GrBasic*>(Track), static_cast<Tqe_GrBasic*>(Thumb)})
    part->SetBounds(part->Left + x, part->Top + y, part->Width, part->Height);
}

// Rows are relative to the box's top left corner; drawing and hit testing add the origin
// themselves. A height too small for one row leaves RowRects empty.
void TB_ListBox::LayoutRows() {
  const std::int32_t rows = std::max(0, (Height - 2 * Margin) / kListRowHeight);
  const std::int32_t right = Track->Left - Left - Margin;
  RowRects.clear();
  for (std::int32_t i = 0; i < rows; ++i)
    RowRects.push_back({Margin, Margin + kListRowHeight * i, right, Margin + kListRowHeight * i + kListRowHeight});
}

std::int32_t TB_ListBox::AddItem(std::string_view text) {
  // After Reset, Items can be longer than Count, and the next free record is reused instead of
  // growing the vector: after Reset(5) the first call fills record 0 and the size stays 5.
  ++Count;
  if (static_cast<std::int64_t>(Items.size()) < Count) Items.resize(static_cast<std::size_t>(Count));
  TB_ListItem& item = Items[static_cast<std::size_t>(Count - 1)];
  item = {};
  item.SetText(text);
  // The top stays the same, but its thumb position depends on Count and has to be worked out
  // again.
  SetTopIndex(TopIndex);
  return static_cast<std::int32_t>(Count - 1);
}

void TB_ListBox::Clear() {
  Count = 0;
  TopIndex = 0;
  Items.clear();
  // Set by hand, because TopToThumb does not move the thumb when the items fit on one page.
  Thumb->Top = UpButton->Top + UpButton->Height;
}

// Makes n blank records but leaves Count at 0, so they can be filled by index and are not drawn
// until Count grows. A negative n makes none.
void TB_ListBox::Reset(std::int32_t n) {
  Count = 0;
  Items.assign(static_cast<std::size_t>(std::max(0, n)), TB_ListItem{});
}

void TB_ListBox::DeleteItem(std::int32_t index) {
  if (index < 0 || index >= Count || index >= static_cast<std::int32_t>(Items.size())) return;
  Items.erase(Items.begin() + index);
  --Count;
}

// The limit here and in the setters below is the size of Items, not Count, which keeps the records
// made by Reset reachable.
TB_ListItem TB_ListBox::GetItem(std::int32_t index) const {
  if (index < 0 || index >= static_cast<std::int32_t>(Items.size())) return {};
  return Items[static_cast<std::size_t>(index)];
}

void TB_ListBox::SetItem(std::int32_t index, const TB_ListItem& item) {
  if (index < 0 || index >= static_cast<std::int32_t>(Items.size())) return;
  Items[static_cast<std::size_t>(index)] = item;
}

void TB_ListBox::SetItemText(std::int32_t index, std::string_view text) {
  if (index < 0 || index >= static_cast<std::int32_t>(Items.size())) return;
  Items[static_cast<std::size_t>(index)].SetText(text);
}

void TB_ListBox::SetItemColor(std::int32_t index, std::uint16_t colour) {
  if (index < 0 || index >= static_cast<std::int32_t>(Items.size())) return;
  Items[static_cast<std::size_t>(index)].FontColor = colour;
}

void TB_ListBox::SetTopIndex(std::uint32_t index) {
  TopIndex = index;
  TopToThumb();
}

// The distance the thumb can travel between the buttons. With the default skin this is 293 - 7 -
// 12 - 10 = 264.
std::int32_t TB_ListBox::Span() const {
  return DownButton->Top - UpButton->Top - UpButton->Height - Thumb->Height;
}

// Turns the thumb's place into a first row. With 40 items, 18 rows and a span of 264, a thumb at
// 151 is 132 below its start at 19, so 22 * 132 / 264 gives row 11.
void TB_ListBox::ThumbToTop() {
  const std::int32_t span = Span();
  if (Count < 2 || span <= 0) return;
  const double top = std::nearbyint(static_cast<double>(Count - RowCount()) *
                                    (Thumb->Top - UpButton->Top - UpButton->Height) / span);
  TopIndex = top < 0 ? 0u : static_cast<std::uint32_t>(top);
}

// The inverse of ThumbToTop: top 11 of 40 items gives 11 * 264 / 22 = 132, which puts the thumb at
// 151. When all items fit there is no scroll range to divide by, and the thumb stays put.
void TB_ListBox::TopToThumb() {
  if (Count < 2 || Count <= RowCount()) return;
  const std::int32_t base = UpButton->Top + UpButton->Height;
  const auto offset =
      static_cast<std::int32_t>(std::nearbyint(static_cast<double>(TopIndex) * Span() / (Count - RowCount())));
  // A page step may leave the top past the last full page; the thumb stays on its track then.
  Thumb->Top = std::min(base + offset, DownButton->Top - Thumb->Height);
}

void TB_ListBox::ScrollUp() {
  if (TopIndex > 0) SetTopIndex(TopIndex - 1);
}

void TB_ListBox::ScrollDown() {
  if (Count >= 1 && static_cast<std::int64_t>(TopIndex) < Count - RowCount()) SetTopIndex(TopIndex + 1);
}

void TB_ListBox::TrackClick() {
  if (Count < 2) return;
  const Tqe_MenuHandler* handler = MenuHandler();
  const std::int32_t mouseY = handler != nullptr ? handler->MouseY : 0;
  const std::int64_t rows = RowCount(), top = TopIndex;
  // Thumb->Top is in the parent's coordinates, so the parent's screen origin is taken off the
  // mouse position before the two are compared.
  if (mouseY - ParentOrigin(*this).y < Thumb->Top) {
    SetTopIndex(top <= rows ? 0u : static_cast<std::uint32_t>(top - rows));
  } else {
    const std::int64_t next = top + 2 * rows;
    SetTopIndex(static_cast<std::uint32_t>(next >= Count ? std::max<std::int64_t>(0, Count - rows) : next));
  }
}

void TB_ListBox::ThumbGrab() {
  const Tqe_MenuHandler* handler = MenuHandler();
  const std::int32_t mouseY = handler != nullptr ? handler->MouseY : 0;
  ThumbDragging = 1;
  // Remembers where the thumb was taken, so that it does not jump to the mouse. With window and
  // box at 0, a press at y 155 on a thumb at 151 stores 4, and moving to 165 puts the thumb at
  // 161.
  GrabOffset = static_cast<std::int8_t>(mouseY - ParentOrigin(*this).y - Top - Thumb->Top);
}

void TB_ListBox::Paint() {
  const Tqe_MenuHandler* handler = MenuHandler();
  PaintAt(handler != nullptr ? handler->MouseX : -1, handler != nullptr ? handler->MouseY : -1);
}

void TB_ListBox::PaintAt(std::int32_t mouseX, std::int32_t mouseY) {
  if (CachePicDBExists() && Picture >= 0) {
    const WidgetPoint o = ParentOrigin(*this);
    CachePicDB().DrawPictureClipped(Picture, GameBackSurface(), {0, 0, Width, Height}, o.x + Left, o.y + Top, true);
  }
  DrawRows(mouseX, mouseY);
}

void TB_ListBox::DrawRows(std::int32_t mouseX, std::int32_t mouseY) {
  // Cleared before the early return, so that PaintAndHitTest reports -1 for an empty list too.
  RowHovered = 0;
  if (RowRects.empty() || Count <= 0) return;
  const std::int32_t w = RowRects[0].right - RowRects[0].left;
  const auto fits = static_cast<std::size_t>(std::max(0, w / kListByteWidth));
  const WidgetPoint o = ParentOrigin(*this);
  for (std::int32_t i = 0; i < RowCount() && TopIndex + i < Count; ++i) {
    const std::int64_t index = TopIndex + static_cast<std::int64_t>(i);
    if (index >= static_cast<std::int64_t>(Items.size())) break;
    const TB_ListItem& item = Items[static_cast<std::size_t>(index)];
    const std::uint16_t font = item.FontColor != 0 ? item.FontColor : kListDefaultFont;
    std::uint16_t back = item.Selected != 0 ? kListSelectedBack : 0;
    const WidgetRect& row = RowRects[static_cast<std::size_t>(i)];
    const WidgetRect screen{o.x + Left + row.left, o.y + Top + row.top, o.x + Left + row.right,
                            o.y + Top + row.top + kListRowHeight};
    // Hover wins over the selected colour and ends a thumb drag once the pointer is over a row.
    // With HoverHighlight at 0 neither happens, and no row index is reported. The handler runs
    // while item still refers into Items, so it must not add or remove rows.
    if (screen.Contains(mouseX, mouseY) && HoverHighlight != 0) {
      back = HoverColor;
      ThumbDragging = 0;
      if (OnItemHover) OnItemHover(static_cast<std::int32_t>(index));
      RowHovered = 1;
    }
    if (ChineseExists())
      Chinese().DrawString(screen.left, screen.top, 0, font, back, w, kListRowHeight, CutOnCharacter(item.Text(), fits),
                           GameBackSurface(), 1);
  }
}

void TB_ListBox::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  PaintAt(handler.PaintMouseX(), handler.PaintMouseY());
  if (RowHovered == 0 && OnItemHover) OnItemHover(-1);
  if (ScreenRect().Contains(handler.PaintMouseX(), handler.PaintMouseY())) handler.ClaimHit(this);
  // The parts are the window's own children and are painted after the list box; the thumb
  // follows a drag here, before it is painted.
  if (ThumbDragging == 0) return;
  const std::int32_t base = ParentOrigin(*this).y + Top;
  const std::int32_t candidate = handler.PaintMouseY() - GrabOffset;
  // A mouse position beyond either end leaves the thumb where it last was. The rows are already
  // drawn at this point, so a new top shows in the next pass.
  if (base + UpButton->Top + UpButton->Height <= candidate && candidate <= base + DownButton->Top - Thumb->Height)
    Thumb->Top = candidate - base;
  ThumbToTop();
}

std::int32_t TB_ListBox::PressedRow(std::int32_t x, std::int32_t y) const {
  const WidgetPoint o = ParentOrigin(*this);
  const std::int32_t rx = x - o.x - Left, ry = y - o.y - Top;
  for (std::int32_t i = 0; i < RowCount() && TopIndex + i < Count; ++i)
    if (RowRects[static_cast<std::size_t>(i)].Contains(rx, ry)) return static_cast<std::int32_t>(TopIndex) + i;
  return -1;
}

void TB_ListBox::MouseLeftDown(ShiftState, std::int32_t x, std::int32_t y) {
  if (!Enabled || Count <= 0) return;
  // Kept after the press for DblClick, which fires only if the last left press hit a row.
  RowPressed = 0;
  const std::int32_t index = PressedRow(x, y);
  if (index >= 0) {
    RowPressed = 1;
    if (OnItemClick) OnItemClick(index);
  }
  // The size is checked after OnItemClick, since that handler may have shortened the list.
  if (RowPressed != 0 && index < static_cast<std::int32_t>(Items.size())) {
    if (SelectionMode == 0) {
      for (std::size_t i = 0; i < Items.size(); ++i)
        if (static_cast<std::int32_t>(i) != index) Items[i].Selected = 0;
    }
    // The flag is toggled in both modes, so pressing the selected row again clears it even in
    // single selection.
    Items[static_cast<std::size_t>(index)].Selected ^= 1;
    LastPressed = index;
  }
  if (OnLeftPress) OnLeftPress();
}

void TB_ListBox::MouseRightDown(ShiftState, std::int32_t x, std::int32_t y) {
  if (!Enabled || Count <= 0) return;
  // A right press leaves the selection, RowPressed and LastPressed as they are.
  if (const std::int32_t index = PressedRow(x, y); index >= 0 && OnItemRightClick) OnItemRightClick(index);
  if (OnRightPress) OnRightPress();
}

void TB_ListBox::DblClick() {
  if (Enabled && RowPressed != 0 && OnDblClick) OnDblClick();
}

}  // namespace xv
