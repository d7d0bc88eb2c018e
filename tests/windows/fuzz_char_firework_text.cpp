// Arbitrary bytes as a character firework's text (the first byte picks the style, the second the
// colour): the text is cut to twelve rows, every dot stands in a row, and the firework runs
// through its frames without leaving its tables.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "support/fuzz_target.h"
#include "windows/ods_let_char_fire.h"

namespace {

void CharFireCheck(bool ok) {
  if (!ok) std::abort();
}

}  // namespace

XV_FUZZ_TARGET(fuzz_char_firework_text) {
  if (size < 2) return 0;
  const int style = data[0] % 2 + 1, colour = data[1] % 6 + 1;
  const std::string_view text(reinterpret_cast<const char*>(data + 2), size - 2);
  xv::CharFireRandom() = [](int bound) { return bound - 1; };
  xv::TOds_LetCharFire& f = xv::StartCharFirework(0, style, 400, 300, text, colour);
  CharFireCheck(f.Rows >= 1 && f.Rows <= xv::TOds_LetCharFire::kMostRows);
  CharFireCheck(f.RowWidths.size() == f.Rows && f.RowEnds.size() == f.Rows);
  CharFireCheck(static_cast<int>(f.Dots.size()) == f.CountDots());
  CharFireCheck(f.RemovalOrder.size() == f.Dots.size());
  std::uint32_t now = f.StartTick;
  for (int frame = 0; frame < 400 && xv::CharFirework(0) != nullptr; ++frame) {
    now += 50;
    if (xv::CharFirework(0)->Tick(now, 0, 0)) xv::ClearCharFireworks();
  }
  xv::ClearCharFireworks();
  return 0;
}
