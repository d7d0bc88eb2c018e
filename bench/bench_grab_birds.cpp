// One drawing of the bird game at its busiest (36 birds in play, four cages) beside a plain
// unkeyed 640 x 480 background blit, the floor any game's frame starts from.
#include <benchmark/benchmark.h>

#include <memory>

#include "features/minigames/grab_birds.h"
#include "resources/screen_pictures.h"
#include "support/resources/game_archives.h"
#include "support/resources/resource_scope.h"
#include "ui/game_clock.h"

namespace {

struct BirdBench {
  BirdBench() {
    scope.dir().Write("pic/OdsGame.mrg", xv::test::GameSheetArchive());
    scope.dir().Write("pic/OdsGB.mrg", xv::test::MoverBackgroundArchive());
    xv::CreateScreenPictures();
    xv::FrameClock = 1000000;
    game = std::make_unique<xv::TBird>(36, 4, 5);
    game->Countdown = 30;
    game->Visible = 36;
    // Spread over the area so that most birds are drawn whole and a few are clipped.
    for (std::size_t i = 0; i < game->Birds.size(); ++i) {
      game->Birds[i].X = static_cast<std::int32_t>(i % 9) * 72 - 20;
      game->Birds[i].Y = static_cast<std::int32_t>(i / 9) * 120;
    }
  }
  ~BirdBench() { xv::DestroyScreenPictures(); }
  xv::test::ResourceScope scope;
  std::unique_ptr<xv::TBird> game;
};

void BM_BirdDraw36(benchmark::State& state) {
  BirdBench bench;
  for (auto _ : state) {
    bench.game->Countdown = 30;  // the drawing's clock never runs out
    bench.game->Draw();
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_BirdDraw36);

void BM_PlainBackgroundBlit(benchmark::State& state) {
  BirdBench bench;
  xv::Tqe_PlainPic& frame = xv::ScreenPic();
  const xv::PixelRect whole{0, 0, 640, 480};
  for (auto _ : state) {
    frame.DrawClipped(74, 4, bench.game->Background, whole, 0);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_PlainBackgroundBlit);

}  // namespace
