// TB_SelectForm: the second widget kit's drop-down list, a pop-up window of 9 visible rows 20
// pixels apart with picture-skinned scroll parts on its right edge. The window manager routes
// presses to it by its own rule while it is the current pop-up: a press on a row selects the
// row and closes the list, a press on its buttons or thumb keeps it open.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "core/byte_string.h"
#include "ui/qe_pop_form.h"

namespace xv {

class Tqe_Button;
class TB_Image;

inline constexpr std::uint8_t kSelectVisibleRows = 9;
inline constexpr std::size_t kSelectMaxEntries = 256;

class TB_SelectForm : public Tqe_PopForm {
 public:
  TB_SelectForm();

  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override { PaintWindow(handler); }
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;

  // Entries past the 256th are not taken.
  void AddItem(std::string_view text);
  void Clear();
  Bytes ItemText(std::int32_t index) const;
  std::int32_t IndexOf(std::string_view text) const;
  // Only an entry of the visible page is selected (and the select event fired).
  void SelectIndex(std::int32_t index);
  void SetListHeight(std::int32_t h);
  void ScrollUp();
  void ScrollDown();
  void ThumbGrab();
  void ThumbRelease() { ThumbDragging = 0; }
  void ThumbToTop();
  void TopToThumb();
  std::int32_t EntryCount() const { return static_cast<std::int32_t>(Entries.size()); }

  std::vector<Bytes> Entries;
  std::uint16_t FirstVisible = 0;
  std::uint8_t VisibleRows = kSelectVisibleRows;
  Bytes SelectedText;
  std::int32_t SelectedIndex = -1;
  std::uint8_t ThumbDragging = 0;
  std::int32_t GrabOffset = 0;
  std::array<WidgetRect, kSelectVisibleRows> RowRects{};
  Tqe_Button* UpButton = nullptr;
  Tqe_Button* DownButton = nullptr;
  TB_Image* Track = nullptr;
  TB_Image* SparePicture = nullptr;
  TB_Image* Thumb = nullptr;
  std::uint16_t ListFontColor = 0x001F;
  std::uint16_t ListBackColor = 0;
  std::uint16_t HoverBackColor = 0xFD55;
  std::function<void()> OnSelect;
  std::int32_t ThumbTopLimit = 15;
  std::int32_t ThumbBottomLimit = 172;
};

}  // namespace xv
