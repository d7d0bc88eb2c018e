// Chinese chess: the check scan the table runs after every release, on a crowded mid-game board
// where no piece gives check (so every own chariot, horse, cannon and soldier is tested), beside
// a plain pass over the 90 points' side bytes as the floor any scan pays.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "features/board_games/chess_board.h"

namespace {

// The start position after a few opening moves of both sides: 30 pieces still stand.
xv::ChessBoard MidGameBoard() {
  xv::ChessBoard board;
  const struct {
    std::uint8_t piece, to;
  } moves[] = {{10, 68}, {26, 23}, {8, 65}, {24, 21}, {14, 50}, {30, 41}, {6, 73}, {22, 10}};
  for (const auto& m : moves) {
    const std::uint8_t from = board.Pieces[m.piece].Point;
    board.WriteMove(from, m.to, false);
    if (const std::uint8_t taken = board.PieceAt(m.to)) board.TakePiece(taken);
    board.SetPiecePoint(m.piece, m.to);
  }
  return board;
}

void BM_ChessFindCheckMidGame(benchmark::State& state) {
  const xv::ChessBoard board = MidGameBoard();
  for (auto _ : state) benchmark::DoNotOptimize(board.FindCheck(1));
}
BENCHMARK(BM_ChessFindCheckMidGame);

void BM_ChessPlainSideScan(benchmark::State& state) {
  const xv::ChessBoard board = MidGameBoard();
  for (auto _ : state) {
    int own = 0;
    for (std::uint8_t p = 1; p <= xv::kChessPointCount; ++p) own += board.Points[p].Side == 1 ? 1 : 0;
    benchmark::DoNotOptimize(own);
  }
}
BENCHMARK(BM_ChessPlainSideScan);

}  // namespace
