// Tmir_PermitFriListForm: the authorised-names window ("授权名单") of a house or of one of its
// furniture pieces, with a line telling whether the owner's organisation is authorised too. The
// server's lists append names to it; it only displays them (twelve rows, a scroll bar) and is
// freed when closed, so the next list starts a new window.
#pragma once

#include <cstdint>
#include <vector>

#include "core/byte_string.h"
#include "ui/qe_button.h"
#include "ui/qe_form.h"

namespace xv {

class Tqe_ScrollButton;

class Tmir_PermitFriListForm : public Tqe_Form {
 public:
  static constexpr std::int32_t kShownRows = 12;
  static constexpr std::int32_t kThumbTop = 78, kThumbBottom = 300;

  Tmir_PermitFriListForm();
  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;
  void MouseRightDown(ShiftState shift, std::int32_t x, std::int32_t y) override;

  // A flag of true sets the organisation line (never cleared while the window lives); the names
  // are appended in their order.
  void AddNames(bool organisation, const std::vector<Bytes>& names);
  // Sizes the list to the names and shows the window modally in front.
  void ShowList();
  void Close();
  void RowUp();
  void RowDown();
  void ThumbMoved();
  void PlaceThumb();

  std::vector<Bytes> Names;
  std::uint8_t Organisation = 0;
  std::int32_t FirstRow = 0;
  std::int32_t ShownRows = 0;
  std::int32_t TotalRows = 0;
  std::int32_t SelectedRow = -1;
  std::int32_t TrackPicture = -1;
  Tqe_Button* CloseButton = nullptr;
  Tqe_Button* UpButton = nullptr;
  Tqe_Button* DownButton = nullptr;
  Tqe_ScrollButton* Thumb = nullptr;

 private:
  // The shown row whose rectangle holds the screen point, or -1.
  std::int32_t RowAt(std::int32_t x, std::int32_t y) const;
  void SelectAt(std::int32_t x, std::int32_t y);
};

// The open window, none while closed.
Tmir_PermitFriListForm* PermitFriListForm();
// Made and registered with the window manager when none is open.
Tmir_PermitFriListForm& OpenPermitFriListForm();
// The server's names: appended to the window (made when none is open), which is shown when
// `show` is set.
void AddPermitNames(bool organisation, const std::vector<Bytes>& names, bool show);
void ClosePermitFriListForm();

}  // namespace xv
