// The falling-ball duel's board work: a recheck of both full 8 x 15 boards, whose first search
// finds and clears a ten-ball group, lets the columns fall, pushes stones into the other board
// and then searches every other ball again; beside a plain flood fill that labels the same 240
// cells' colour groups once, the least such a search could cost.
#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <utility>

#include "features/minigames/magic_ball.h"
#include "support/resources/resource_scope.h"
#include "ui/game_clock.h"

namespace {

using MagicBoards = decltype(xv::Tny_MagicBall::Boards);

struct MagicBallBench {
  MagicBallBench() {
    xv::FrameClock = 1000000;
    game = std::make_unique<xv::Tny_MagicBall>(0);
    // No two neighbours share a colour, so only the ten balls of colour 7 make a group.
    for (int s = 0; s < 2; ++s)
      for (int r = 0; r < 15; ++r)
        for (int c = 0; c < 8; ++c) {
          xv::Tny_Ball& b = game->Cell(s, r, c);
          b.Colour = static_cast<std::uint8_t>(1 + (r + 2 * c) % 6);
          b.Occupied = b.Visible = r > 0;
          b.CellState = 1;
        }
    for (int c = 0; c < 8; ++c) game->Cell(0, 14, c).Colour = 7;
    game->Cell(0, 13, 0).Colour = 7;
    game->Cell(0, 12, 0).Colour = 7;
    board = game->Boards;
  }
  xv::test::ResourceScope scope;
  std::unique_ptr<xv::Tny_MagicBall> game;
  MagicBoards board{};
};

void BM_MagicBallRecheckBothBoards(benchmark::State& state) {
  MagicBallBench bench;
  for (auto _ : state) {
    bench.game->Boards = bench.board;
    bench.game->Recheck(0);
    bench.game->Recheck(1);
    benchmark::DoNotOptimize(bench.game->Score);
  }
}
BENCHMARK(BM_MagicBallRecheckBothBoards);

void BM_MagicBallPlainFloodFill(benchmark::State& state) {
  MagicBallBench bench;
  for (auto _ : state) {
    MagicBoards cells = bench.board;
    std::array<std::array<std::array<int, 8>, 15>, 2> label{};
    std::array<std::pair<int, int>, 120> stack{};
    int groups = 0;
    for (int s = 0; s < 2; ++s)
      for (int r = 0; r < 15; ++r)
        for (int c = 0; c < 8; ++c) {
          if (label[s][r][c] != 0 || !cells[s][r][c].Occupied) continue;
          ++groups;
          std::size_t top = 0;
          stack[top++] = {r, c};
          label[s][r][c] = groups;
          while (top > 0) {
            const auto [vr, vc] = stack[--top];
            const std::array<std::pair<int, int>, 4> around{{{vr, vc - 1}, {vr, vc + 1}, {vr - 1, vc}, {vr + 1, vc}}};
            for (const auto& [wr, wc] : around) {
              if (wr < 0 || wr >= 15 || wc < 0 || wc >= 8 || label[s][wr][wc] != 0) continue;
              if (!cells[s][wr][wc].Occupied || cells[s][wr][wc].Colour != cells[s][vr][vc].Colour) continue;
              label[s][wr][wc] = groups;
              stack[top++] = {wr, wc};
            }
          }
        }
    benchmark::DoNotOptimize(groups);
    benchmark::DoNotOptimize(cells);
  }
}
BENCHMARK(BM_MagicBallPlainFloodFill);

}  // namespace
