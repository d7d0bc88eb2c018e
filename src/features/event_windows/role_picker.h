// The paged picker of story characters that the clan battle's champion hire and the role-play
// match choice share: 599 x 422 on "merc02", OK and cancel, two page arrows at the screen's right,
// rows of names hit by their text, and the chosen one's animated figure in the detail area.
#pragma once

#include <cstdint>
#include <string_view>

#include "ui/qe_button.h"
#include "ui/qe_form.h"

namespace xv {

class PagedRolePicker : public Tqe_Form {
 public:
  PagedRolePicker();

  // The first role number and the row count of the shown page; the page count.
  virtual std::int32_t FirstRoleOfPage() const = 0;
  virtual std::int32_t RowsOfPage() const = 0;
  virtual std::int32_t PageCount() const = 0;
  virtual std::string_view RoleName(std::int32_t role) const = 0;

  // The arrows turn the page (wrapping); true when one was hit.
  bool TurnPage(std::int32_t x, std::int32_t y);
  // The role whose name row holds the point; 0 for none.
  std::int32_t RoleAt(std::int32_t x, std::int32_t y) const;

  Tqe_Button* OkButton = nullptr;
  Tqe_Button* CancelButton = nullptr;
  std::int32_t PrevArrow = 0, NextArrow = 0;
  std::uint32_t StartTick = 0;
  std::uint8_t Page = 1;
  std::uint8_t Chosen = 1;
  std::uint8_t Frame = 0;
  std::uint32_t FrameTick = 0;

 protected:
  // Background, arrows and the page text "page/of" at (586, 155).
  void PaintFrame(std::int32_t pagesShown) const;
  // Each row's name (red while hovered or chosen, else yellow) and its second column at +110.
  void PaintRowNames(std::int32_t mouseX, std::int32_t mouseY, std::string_view (*second)(const PagedRolePicker&, std::int32_t role)) const;
  // The chosen one's name, skill and figure, the figure stepping every 150 ms through 0..6.
  void PaintChosen(std::string_view name, std::string_view skill, std::int32_t figure);
  bool RowHovered(std::int32_t row, std::int32_t mouseX, std::int32_t mouseY) const;
};

}  // namespace xv
