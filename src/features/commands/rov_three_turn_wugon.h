// The three-turn character's practice choice: at most one own art of each of three kinds, sent
// as the arts the server studies automatically and kept in the command menu's settings; the
// self-practice window follows when it closes.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/byte_string.h"
#include "ui/qe_form.h"

namespace xv {

class Tqe_Role;

class TRov_ThreeTurnRoleWugon : public Tqe_Form {
 public:
  static constexpr int kKinds = 3;
  static constexpr std::uint8_t kNoRow = 250;
  struct KindRow {
    Bytes Name;
    std::uint16_t Id = 0;
    std::uint16_t Level = 0;
  };

  TRov_ThreeTurnRoleWugon();
  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;

  static TRov_ThreeTurnRoleWugon& Open();
  static TRov_ThreeTurnRoleWugon* Instance();
  // The own arts that qualify for each kind, with the stored choices selected.
  void Fill(const Tqe_Role& role, const std::array<std::uint16_t, kKinds>& stored);
  // A press on row `row` of kind `kind` (0-based): selects, unselects or refuses at the cap.
  void ToggleRow(int kind, int row);
  void Confirm();
  static void Close();

  std::array<std::vector<KindRow>, kKinds> Rows;
  std::array<std::uint8_t, kKinds> Selected{kNoRow, kNoRow, kNoRow};

 private:
  // The kind and row under a screen point, {-1, -1} for none.
  std::array<int, 2> RowAt(std::int32_t x, std::int32_t y) const;
};

}  // namespace xv
