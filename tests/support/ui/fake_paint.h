// A paint pass without a window manager: the mouse point the widgets hit-test and the last
// object that claimed the hit.
#pragma once

#include <cstdint>

#include "ui/qe_gr_basic.h"

namespace xv::test {

struct FakePaint final : PaintHandler {
  std::int32_t x = 0, y = 0;
  HitObject* hit = nullptr;
  std::int32_t PaintMouseX() const override { return x; }
  std::int32_t PaintMouseY() const override { return y; }
  void ClaimHit(HitObject* object) override { hit = object; }
};

}  // namespace xv::test
