// Tny_ListForm: a small modal window of eight short entries in two columns reporting a pick; its
// one use is the following mercenary's action-mode picker (0x97 6 with the picked mode).
#pragma once

#include <cstdint>
#include <vector>

#include "core/byte_string.h"
#include "ui/qe_form.h"

namespace xv {

class Tqe_Button;

struct Tny_ListContent {
  std::int32_t Id = 0;
  Bytes Text;
};

class Tny_ListForm : public Tqe_Form {
 public:
  static constexpr std::int32_t kRows = 8;

  Tny_ListForm();
  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;

  // The current entry from the following mercenary's mode, the texts rebuilt, shown modally.
  void Open(std::uint8_t purpose);
  // The entry whose hot rectangle holds the screen point, or -1 (also past the texts held).
  std::int32_t EntryAt(std::int32_t x, std::int32_t y) const;

  std::uint8_t Current = 0;
  std::uint8_t Purpose = 0;
  Tqe_Button* CloseButton = nullptr;
  std::vector<Tny_ListContent> Entries;
  Bytes Title;
  std::vector<Bytes> Texts;
};

}  // namespace xv
