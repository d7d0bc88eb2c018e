/*
 * Opens and closes the ship mask cells around the two water gates according to each gate's state.
 * A state picks one of three patterns of closed runs, which is written into a shared scratch shape
 * and then copied to the mask at the gate's own block. The scratch shape holds only the pattern
 * applied last, while the state is remembered for each gate.
 */
#include <array>
#include <cstddef>
#include <span>

#include "features/sea/sea_links.h"
#include "features/sea/sea_zone_windows.h"

namespace xv {
namespace {

constexpr int kGateRows = 11, kGateColumns = 12, kMaskCellPixels = 48;

// One closed run of a shape: the block's row and its first and last column.
struct GateRun {
  int row, first, last;
};

// The three state shapes: 0 and 2 close the gate's two sides (2 more of them), 1 a band across.
constexpr GateRun kShape0[] = {{1, 1, 1}, {2, 0, 2}, {3, 0, 2}, {4, 0, 2}, {5, 1, 2}, {7, 9, 11}, {8, 9, 11}, {9, 9, 11}};
// Each run is {row, first, last} with both ends closed: {4, 0, 6} closes seven cells. Rows must
// stay below 11 and columns below 12, as FillShape doesn't check them.
constexpr GateRun kShape1[] = {{0, 0, 1}, {1, 0, 3}, {2, 0, 3},  {3, 0, 4},  {4, 0, 6},
                               {5, 2, 10}, {6, 4, 11}, {7, 6, 11}, {8, 7, 11}, {9, 9, 11}};
constexpr GateRun kShape2[] = {{0, 0, 2}, {1, 0, 4},   {2, 0, 4},   {3, 0, 4},  {4, 0, 4},  {4, 10, 11},
                               {5, 1, 3}, {5, 10, 11}, {6, 10, 11}, {7, 9, 11}, {8, 9, 11}, {9, 9, 11}};

// The top-left mask cell of each gate's block.
constexpr std::array<std::array<int, 2>, 2> kGateBlocks{{{105, 109}, {94, 117}}};

using GateShape = std::array<std::array<std::uint8_t, kGateColumns>, kGateRows>;

struct GateState {
  GateShape shape{};
  std::array<int, 2> states{};
};

GateState& Gates() {
  static GateState gates;
  return gates;
}

// Only adds cells, so the shape has to be cleared before another pattern is filled in.
void FillShape(std::span<const GateRun> runs) {
  for (const GateRun& r : runs)
    for (int c = r.first; c <= r.last; ++c) Gates().shape[static_cast<std::size_t>(r.row)][static_cast<std::size_t>(c)] = 1;
}

void MaskBit(int cx, int cy, bool closed) {
  if (const auto& set = TheSeaLinks().setShipMaskBit) set(cx, cy, closed);
}

}  // namespace

void ClearGateShape() { Gates().shape = {}; }
void FillGateShape0() { FillShape(kShape0); }
void FillGateShape1() { FillShape(kShape1); }
void FillGateShape2() { FillShape(kShape2); }

// Both coordinates must match the anchor exactly; 0 means no gate, which ApplyWaterGateShape
// ignores.
int WaterGateAt(std::int32_t x, std::int32_t y) {
  if (x == kWaterGate1X && y == kWaterGate1Y) return 1;
  if (x == kWaterGate2X && y == kWaterGate2Y) return 2;
  return 0;
}

void ApplyWaterGateShape(int gate, int state) {
  if (gate != 1 && gate != 2) return;
  const auto [left, top] = kGateBlocks[static_cast<std::size_t>(gate - 1)];
  ClearGateShape();
  for (int i = 0; i < kGateRows; ++i)
    for (int j = 0; j < kGateColumns; ++j) MaskBit(left + j, top + i, false);
  if (state == 0) FillGateShape0();
  if (state == 1) FillGateShape1();
  if (state == 2) FillGateShape2();
  for (int i = 0; i < kGateRows; ++i)
    for (int j = 0; j < kGateColumns; ++j)
      if (Gates().shape[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] == 1) MaskBit(left + j, top + i, true);
  // Gate 1 in state 0 closes, by its run {1, 1, 1}, mask cell (106, 110).
  Gates().states[static_cast<std::size_t>(gate - 1)] = state;
}

void SetWaterGateBlocking(int state, std::int32_t x, std::int32_t y) { ApplyWaterGateShape(WaterGateAt(x, y), state); }

// Also 0 for an unknown gate or one whose state was never applied.
int WaterGateState(int gate) { return gate == 1 || gate == 2 ? Gates().states[static_cast<std::size_t>(gate - 1)] : 0; }

// Resets the remembered states and the shape but doesn't touch the mask.
void ForgetWaterGates() { Gates() = GateState(); }

int ClosedGateCells(int gate) {
  if (gate != 1 && gate != 2) return 0;
  const auto [left, top] = kGateBlocks[static_cast<std::size_t>(gate - 1)];
  int closed = 0;
  // Reads the map itself, not the shape, and takes pixels: cell (105, 109) is asked for at (5040,
  // 5232).
  for (int i = 0; i < kGateRows; ++i)
    for (int j = 0; j < kGateColumns; ++j) closed += sea::IsSeaCell((left + j) * kMaskCellPixels, (top + i) * kMaskCellPixels) ? 1 : 0;
  return closed;
}

}  // namespace xv
