// The look and list behaviour the game master's windows share: the "add015" frame at (300, 64),
// 280 x 368, with a scroll track, up and down buttons, a thumb and twelve rows of text of which
// the hovered one is drawn yellow on red and the chosen one yellow.
#pragma once

#include <cstdint>
#include <vector>

#include "core/byte_string.h"
#include "ui/qe_form.h"

namespace xv {

class Tqe_Button;
class Tqe_ScrollButton;

class GmListForm : public Tqe_Form {
 public:
  static constexpr std::int32_t kShownRows = 12;
  static constexpr std::int32_t kThumbTop = 78, kThumbBottom = 368 - 50;

  explicit GmListForm(std::int32_t closeButtonLeft);

  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;

  // The rows sized to the list (the scroll position kept within it), shown, focused and modal.
  void ShowModal() { ShowRows(static_cast<std::int32_t>(Rows.size()), true); }
  // The same with the row total the filler counted (at most the rows there are).
  void ShowRows(std::int32_t total, bool modal);
  void ClearRows();
  void ScrollUp();
  void ScrollDown();
  void ThumbMoved();
  void PlaceThumb();
  // The shown row (0..ShownRows-1) whose box holds the screen point, or -1.
  std::int32_t RowAt(std::int32_t x, std::int32_t y) const;

  std::vector<Bytes> Rows;
  std::int32_t FirstRow = 0;
  std::int32_t ShownRows = 0;
  std::int32_t TotalRows = 0;
  std::int32_t SelectedRow = -1;
  std::int32_t TrackPicture = -1;
  Tqe_Button* CloseButton = nullptr;
  Tqe_Button* UpButton = nullptr;
  Tqe_Button* DownButton = nullptr;
  Tqe_ScrollButton* Thumb = nullptr;

 protected:
  // A click on list row `index` (0-based over all rows), after it became the chosen row.
  virtual void RowClicked(std::int32_t /*index*/) {}
  virtual void PaintTitle() {}
};

// The window taken off the window manager's list and freed, whatever its state.
void FreeGmWindow(Tqe_Form* window);

}  // namespace xv
