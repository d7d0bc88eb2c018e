/*
 * Puts two kind 19 effects at fixed indices of the event pack and draws the frame of the number
 * lottery's window.
 */
#include "make_sample_data/sample_champion.h"

#include <stdexcept>

#include "support/world/event_pack_builder.h"

namespace xv::sample {

void AddSampleChampionEffects(test::EventPackBuilder& pack) {
  constexpr std::uint8_t kServiceKind = 19;
  // Blank effects fill the gap up to 560. A pack already past that index throws before anything is
  // added.
  if (pack.NextEffect() > kSampleNumberLotteryEffect) throw std::logic_error("sample champion effects misplaced");
  while (pack.NextEffect() < kSampleNumberLotteryEffect) pack.AddEffect(TVex_Effect{});
  TVex_Effect lottery;
  lottery.Kind = kServiceKind;
  lottery.Param = kSampleNumberLotteryService;
  TVex_Effect board = lottery;
  board.Param = kSampleGameBoardService;
  if (pack.AddEffect(lottery) != kSampleNumberLotteryEffect || pack.AddEffect(board) != kSampleGameBoardEffect)
    throw std::logic_error("sample champion effects misplaced");
}

std::vector<NamedPicture> NumberLotteryPictures() {
  // A dark frame with three sunken boxes where the window puts its fields (x 33, 78, 122; y 32).
  Picture frame(200, 100);
  frame.Gradient(0, 0, 200, 100, Rgb{86, 52, 40}, Rgb{40, 22, 18});
  frame.Bevel(0, 0, 200, 100, true);
  // Each box starts 2 pixels left of its field and 2 above it: the field at x 33, y 32 lies in a
  // box over x 31 to 64, y 30 to 53.
  for (const int x : {33, 78, 122}) {
    frame.FillRect(x - 2, 30, 34, 24, ToRgb565(Rgb{20, 12, 10}));
    frame.Bevel(x - 2, 30, 34, 24, false);
  }
  return {{"flw001", frame}};
}

}  // namespace xv::sample
