// The jigsaw's drawing at stage 3 of level 0 (100 pieces, half of them on the board, one held
// at the mouse) beside what it replaces at best: the whole 320 x 480 picture drawn twice.
#include <benchmark/benchmark.h>

#include <memory>

#include "features/minigames/ods_jigsaw.h"
#include "resources/screen_pictures.h"
#include "support/resources/game_archives.h"
#include "support/resources/resource_scope.h"

namespace {

std::uint32_t FirstOfEach(std::uint32_t) { return 0; }

struct JigsawBench {
  JigsawBench() {
    scope.dir().Write("pic/OdsGB3.mrg", xv::test::JigsawPictureArchive({"1Y1", "1Y2"}));
    scope.dir().Write("pic/OdsGame4.mrg", xv::test::JigsawPreviewArchive());
    xv::CreateScreenPictures();
    game = std::make_unique<xv::TOds_Jigsaw>(0, 24, FirstOfEach);
    game->Stage = 3;
    game->LoadStagePictures();
    game->SetupStage();
    for (std::uint8_t p = 0; p < game->PieceCount; p += 2) game->PlacePiece(p, p);
    game->PickedSlot = 1;
  }
  ~JigsawBench() { xv::DestroyScreenPictures(); }
  xv::test::ResourceScope scope;
  std::unique_ptr<xv::TOds_Jigsaw> game;
};

void BM_JigsawDrawStage3(benchmark::State& state) {
  JigsawBench bench;
  for (auto _ : state) {
    bench.game->Draw();
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_JigsawDrawStage3);

void BM_TwoWholePictureBlits(benchmark::State& state) {
  JigsawBench bench;
  xv::Tqe_PlainPic& frame = xv::ScreenPic();
  const xv::PixelRect whole{0, 0, 320, 480};
  for (auto _ : state) {
    frame.DrawClipped(354, 4, *bench.game->Picture, whole, 0);
    frame.DrawClipped(34, 4, *bench.game->Picture, whole, 0);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_TwoWholePictureBlits);

}  // namespace
