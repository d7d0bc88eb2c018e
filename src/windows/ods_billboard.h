// TOds_billboard: the chooser of the top-ten boards that a board keeper opens, one family of
// boards at a time (1 the general boards, 2 the life-skill boards, 3 the sects' boards). A click
// on a board's name asks the server for that board (0x56) and closes the chooser; the answer
// opens the board itself (TOds_TenBoard).
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "core/byte_string.h"
#include "ui/qe_form.h"

namespace xv {

class Tqe_Button;

class TOds_billboard : public Tqe_Form {
 public:
  static constexpr std::int32_t kMostDrawn = 17;

  // 290, 85, 260 x 350 on "add010"; nothing chosen.
  TOds_billboard();
  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;

  // The family's board names, the focus and the modal state.
  void ShowPage(std::int32_t family);
  // The screen box of an entry's drawn text: nine columns of nine rows, centred in 130 pixels.
  WidgetRect EntryBox(std::int32_t entry) const;
  // The request number (0x56) of a family's entry; -1 for none.
  static std::int32_t RequestOf(std::int32_t family, std::int32_t entry);
  void CloseBoard();

  std::int32_t EntryCount = 0, ChosenEntry = -1, FirstDrawn = 0, DrawnCount = 0, FirstLine = 0, Family = 0;
  Tqe_Button* CloseButton = nullptr;
  std::vector<Bytes> Entries;
};

TOds_billboard* BillboardWindow();
// The chooser's kind in the window registry: made by the NPC services, opened with the family.
void RegisterBillboardKind();

}  // namespace xv
