// TOds_OrgCompetePrice: the bids of the organisations for one hall, opened by the server (message
// 180, sub-code 1): the hall's name over a list of "row_organisation" names with their prices,
// eleven rows at a time scrolled by the up and down buttons, the thumb and the thumb's track.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ui/qe_form.h"

namespace xv {

class SubCodeRouter;
class Tqe_Button;
class Tqe_ScrollButton;

class TOds_OrgCompetePrice : public Tqe_Form {
 public:
  static constexpr int kShownRows = 11;
  TOds_OrgCompetePrice();
  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;

  // The hall's title and the bid records (name length, GBK name, 64-bit price) to the body's
  // end; a cut record ends the list. Shown, focused and made the modal window.
  void Fill(std::uint8_t hall, std::string_view records);
  void CloseWindow();
  // The list row under a window point, -1 for none.
  int RowAt(std::int32_t x, std::int32_t y) const;
  // One row up or down (the thumb follows); the top row the thumb's place stands for; the thumb
  // put at the top row's place.
  void LineUp();
  void LineDown();
  void ThumbMoved();
  void PlaceThumb();

  std::string Title;
  std::vector<std::string> Names, Prices;
  std::int32_t RowCount = 0, SelectedRow = -1, VisibleRows = 0, TopRow = 0;
  Tqe_Button* CloseButton = nullptr;
  Tqe_Button* UpButton = nullptr;
  Tqe_Button* DownButton = nullptr;
  Tqe_ScrollButton* Thumb = nullptr;
};

TOds_OrgCompetePrice* OrgCompetePrice();
// Message 180's hall windows: the bid list (1) and the material donations (4).
void RegisterHallBidWindows(SubCodeRouter& router);

}  // namespace xv
