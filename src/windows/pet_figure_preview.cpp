/*
 * Draws an animated pet figure at a fixed spot of whichever of four windows asks for it. The
 * caller resets the preview, then sets Figure and, where wanted, an Interval from IntervalOf. From
 * then on each Draw call steps the animation clock, adds the figure's own offset to the window's
 * base point and hands one frame to the main role's drawing. Nothing runs between draws, so the
 * animation moves only while a window is being painted.
 */
#include "windows/pet_figure_preview.h"

#include <array>

#include "resources/game_surfaces.h"
#include "resources/qe_mainrole.h"

namespace xv {
namespace {

struct PetPreviewOffsets {
  std::int32_t figure;
  // Indexed by the number of PetPreviewPlace, as kPreviewBases is, so both tables must keep the
  // order of that enum.
  std::array<std::array<std::int8_t, 2>, 4> byPlace;  // pet window, trade, store, keeper's list
};

constexpr std::array<std::array<std::int32_t, 2>, 4> kPreviewBases{{{145, 145}, {182, 149}, {395, 170}, {370, 222}}};
constexpr std::array<PetPreviewOffsets, 19> kPreviewOffsets{{
    {20500, {{{0, -13}, {0, 0}, {0, 0}, {0, 0}}}},
    {20501, {{{0, -24}, {0, -3}, {0, -3}, {0, -3}}}},
    {20502, {{{2, -8}, {2, 5}, {2, 5}, {2, 5}}}},
    {20503, {{{8, -10}, {6, 7}, {6, 7}, {6, 7}}}},
    {20504, {{{7, 0}, {7, 11}, {7, 11}, {7, 11}}}},
    {20505, {{{-3, -12}, {0, 1}, {0, 1}, {0, 1}}}},
    {20506, {{{4, -10}, {4, 2}, {4, 2}, {4, 2}}}},
    {20507, {{{5, -20}, {8, -10}, {8, -10}, {8, -10}}}},
    {20508, {{{1, -40}, {4, -26}, {4, -26}, {4, -26}}}},
    {20509, {{{5, -3}, {5, 0}, {5, 0}, {5, 0}}}},
    {20510, {{{2, 0}, {6, 16}, {6, 16}, {6, 16}}}},
    {20511, {{{2, 18}, {2, 18}, {2, 18}, {2, 23}}}},
    {20512, {{{3, -32}, {8, -18}, {8, -21}, {8, -10}}}},
    {20513, {{{-3, -35}, {-3, -22}, {-3, -23}, {-3, -12}}}},
    {20514, {{{4, -10}, {4, -10}, {4, -10}, {4, -10}}}},
    {20515, {{{2, 12}, {2, 18}, {2, 18}, {2, 18}}}},
    {20516, {{{2, -37}, {2, -24}, {2, -22}, {2, -13}}}},
    {20517, {{{5, -16}, {5, 0}, {5, -3}, {5, -3}}}},
    {20518, {{{2, 5}, {5, 18}, {5, 23}, {5, 10}}}},
}};
constexpr std::uint8_t kPreviewFrames = 8;

}  // namespace

void PetFigurePreview::Reset(std::uint32_t now) {
  // Interval falls back to 150 and Figure to 0, so both must be set after this call; with Figure
  // at 0, Draw does nothing.
  Direction = kDirection;
  StepTime = now;
  Interval = kStoreInterval;
  Figure = 0;
  Frame = 0;
}

std::uint16_t PetFigurePreview::IntervalOf(std::uint8_t sickness, std::uint8_t moodKind) {
  if (sickness == 1) return 400;
  switch (moodKind) {
    case 2: return 100;
    case 3: return 50;
    case 4: return 300;
    default: return kStoreInterval;
  }
}

void PetFigurePreview::Step(std::uint32_t now) {
  // The unsigned difference stays right when the tick count wraps: a last step at 0xFFFFFFF0 and a
  // now of 0x90 give 160, more than 150. A long pause still moves one frame only.
  if (now - StepTime <= Interval) return;
  Frame = static_cast<std::uint8_t>(Frame + 1 >= kPreviewFrames ? 0 : Frame + 1);
  StepTime = now;
}

void PetFigurePreview::OffsetOf(PetPreviewPlace place, std::int32_t figure, std::int32_t& dx, std::int32_t& dy) {
  dx = dy = 0;
  for (const PetPreviewOffsets& row : kPreviewOffsets)
    if (row.figure == figure) {
      dx = row.byPlace[static_cast<std::size_t>(place)][0];
      dy = row.byPlace[static_cast<std::size_t>(place)][1];
    }
}

void PetFigurePreview::Draw(PetPreviewPlace place, std::int32_t left, std::int32_t top, std::uint32_t now) {
  if (Figure <= 0) return;
  Step(now);
  if (!MainRoleExists()) return;
  std::int32_t dx = 0, dy = 0;
  OffsetOf(place, Figure, dx, dy);
  const auto& base = kPreviewBases[static_cast<std::size_t>(place)];
  FigureDraw d;
  // Figure 20504 in the trade window lands at left + 182 + 7 and top + 149 + 11.
  d.x = left + base[0] + dx;
  d.y = top + base[1] + dy;
  d.code = Figure;
  d.part = 2;
  d.direction = Direction;
  d.frameCounter = Frame;
  MainRole().DrawFigurePreview(d, GameBackSurface(), PixelRect{});
}

}  // namespace xv
