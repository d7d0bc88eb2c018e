// The announcement ticker's scroll and draw for 10,000 frames of 20 ms (two announcements of
// mixed single- and double-byte characters on the line), beside DrawString of the same line's
// text at the same place.
#include <benchmark/benchmark.h>

#include <string>

#include "features/economy/mir_important_mes.h"
#include "screens/qe_note_form2.h"
#include "screens/screen_drawing.h"
#include "support/ui/toolkit_scope.h"
#include "ui/game_clock.h"

namespace {

constexpr int kTickerFrames = 10000;

std::string TickerLine() {
  std::string line;
  while (line.size() < 40) line += (line.size() % 5 == 0) ? std::string("\xD6\xD0", 2) : std::string("a");
  return line;
}

void BM_ImportantMesScrollAndDraw(benchmark::State& state) {
  xv::test::ToolkitScope toolkit;
  xv::CreateNoteForm2();
  const std::string line = TickerLine();
  for (auto _ : state) {
    xv::FrameClock = 1000;
    xv::Tmir_ImportantMes ticker;
    ticker.Announce(line);
    ticker.AddMessage(line, 1);
    for (int frame = 0; frame < kTickerFrames; ++frame) {
      xv::FrameClock += 20;
      ticker.ScrollAndDraw();
    }
    benchmark::DoNotOptimize(ticker.Line.Position);
  }
  xv::DestroyNoteForm2();
}
BENCHMARK(BM_ImportantMesScrollAndDraw)->Unit(benchmark::kMillisecond);

void BM_DrawStringOfTheTickerLine(benchmark::State& state) {
  xv::test::ToolkitScope toolkit;
  const std::string line = TickerLine().substr(0, 29);
  const xv::TextLook look{0xFFFF, xv::Tmir_ImportantMes::kBackColour, xv::Tmir_ImportantMes::kWidth, 15, false, 0};
  for (auto _ : state) {
    for (int frame = 0; frame < kTickerFrames; ++frame) xv::DrawSmallText(xv::Tmir_ImportantMes::kLeft + 10, 470, line, look);
    benchmark::DoNotOptimize(toolkit.canvas().Pixels());
  }
}
BENCHMARK(BM_DrawStringOfTheTickerLine)->Unit(benchmark::kMillisecond);

}  // namespace
