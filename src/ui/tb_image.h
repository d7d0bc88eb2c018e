// TB_Image: a picture with a one-line caption aligned left, centred or right over it, and
// press and release events. The caption's place is worked out when the text is set.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "core/byte_string.h"
#include "resources/pixel_routines.h"
#include "ui/qe_gr_basic.h"

namespace xv {

class TB_Image : public Tqe_GrBasic {
 public:
  TB_Image();

  void Paint() override {}
  // Nothing, not even the hit, without a picture.
  void PaintAndHitTest(PaintHandler& handler) override;
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;
  void MouseLeftUp(ShiftState shift, std::int32_t x, std::int32_t y) override;
  void SetBounds(std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height) override;

  void SetAlignment(std::uint8_t kind) { Alignment = kind; }
  // Fixes the caption's screen place from the parent's Left/Top as they are now.
  void SetText(std::string_view text);

  std::uint8_t Alignment = 1;  // 0 left, 1 centred, 2 right
  Bytes Text;
  std::int32_t TextWidth = 0;
  std::int32_t LineHeight = 16;
  std::function<void(std::int32_t id, std::int32_t x)> OnLeftDown;
  std::function<void(std::int32_t id, std::int32_t x)> OnLeftUp;
  PixelRect SourceRect{};
};

}  // namespace xv
