// TB_ListBox: the second widget kit's list of short coloured texts on a background picture,
// with picture-skinned scroll parts (up and down buttons, track, thumb) that are children of
// the same window, rows 16 pixels high, single or multiple selection and a hover event that
// reports the row under the mouse (or -1) in every frame.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "core/byte_string.h"
#include "ui/qe_gr_basic.h"

namespace xv {

class Tqe_Button;
class TB_Image;

inline constexpr std::size_t kListItemTextBytes = 30;
inline constexpr std::int32_t kListRowHeight = 16;

// One row's record, 34 bytes in all: a short text (its length byte and at most 30 bytes), the
// selected flag and the font colour (0 draws 0x0841).
struct TB_ListItem {
  std::uint8_t Length = 0;
  std::array<char, kListItemTextBytes> Chars{};
  std::uint8_t Selected = 0;
  std::uint16_t FontColor = 0;

  std::string_view Text() const { return {Chars.data(), Length}; }
  void SetText(std::string_view text);
};

class TB_ListBox : public Tqe_GrBasic {
 public:
  // The scroll parts (thumb, down button, up button, track) and then the list box are made
  // children of `parent`, so that the window paints the list box's background first and its
  // parts over it; the default skin is laid out for a list box at (0, 0).
  static TB_ListBox& Create(Tqe_GrBasic& parent);

  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;
  void DblClick() override;
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;
  void MouseRightDown(ShiftState shift, std::int32_t x, std::int32_t y) override;

  // A picture name of "" sets no background.
  void SetBackground(std::string_view picture, std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height);
  void SetUpButton(std::string_view picture, std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height);
  void SetDownButton(std::string_view picture, std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height);
  void SetThumb(std::string_view picture, std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height);
  void SetTrack(std::string_view picture, std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height);
  // The parts were laid out for a list box at (0, 0): x and y are added to them.
  void MoveTo(std::int32_t x, std::int32_t y);

  std::int32_t AddItem(std::string_view text);
  void Clear();
  void Reset(std::int32_t n);
  // Indexes at or past the count do nothing.
  void DeleteItem(std::int32_t index);
  TB_ListItem GetItem(std::int32_t index) const;
  void SetItem(std::int32_t index, const TB_ListItem& item);
  void SetItemText(std::int32_t index, std::string_view text);
  void SetItemColor(std::int32_t index, std::uint16_t colour);
  void SetTopIndex(std::uint32_t index);

  void ScrollUp();
  void ScrollDown();
  void TrackClick();
  void ThumbGrab();
  void ThumbRelease() { ThumbDragging = 0; }
  void ThumbToTop();
  void TopToThumb();
  std::int32_t RowCount() const { return static_cast<std::int32_t>(RowRects.size()); }

  Tqe_Button* UpButton = nullptr;
  Tqe_Button* DownButton = nullptr;
  TB_Image* Track = nullptr;
  TB_Image* Thumb = nullptr;
  std::uint8_t Margin = 10;
  std::vector<WidgetRect> RowRects;
  std::vector<TB_ListItem> Items;
  std::int64_t Count = 0;
  std::uint8_t ThumbDragging = 0;
  std::int8_t GrabOffset = 0;
  std::uint32_t TopIndex = 0;
  std::uint8_t RowPressed = 0;
  std::uint8_t SelectionMode = 0;  // 0 single, 1 multiple
  std::int32_t LastPressed = -1;
  std::function<void(std::int32_t index)> OnItemClick;
  std::function<void(std::int32_t index)> OnItemRightClick;
  std::function<void(std::int32_t index)> OnItemHover;
  std::function<void()> OnLeftPress;
  std::function<void()> OnRightPress;
  std::function<void()> OnDblClick;
  std::uint8_t HoverHighlight = 0;
  std::uint16_t HoverColor = 0xFD55;
  std::uint8_t RowHovered = 0;

 private:
  void LayoutRows();
  void PaintAt(std::int32_t mouseX, std::int32_t mouseY);
  void DrawRows(std::int32_t mouseX, std::int32_t mouseY);
  // The row under the mouse (list box coordinates from a screen point), -1 for none.
  std::int32_t PressedRow(std::int32_t x, std::int32_t y) const;
  std::int32_t Span() const;
};

}  // namespace xv
