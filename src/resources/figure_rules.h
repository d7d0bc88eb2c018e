// How a figure code is drawn: the frame of an animation counter, and the per-code overrides of
// part, direction and frame with the anchor offsets that stand the art on its ground point.
#pragma once

#include <cstdint>
#include <span>

namespace xv {

// The frame of counter e for the code and part (most codes cycle through 8 frames).
std::int32_t CycleFrame(std::int32_t counter, std::int32_t code, std::int32_t part);

// Overrides and offsets by code; returns true for codes drawn without a shadow. Offsets of
// the rows that scale are reduced to three quarters when not full size. The animated codes
// 42001..42003 and 42007..42014 become one of their static pictures, advancing the program-wide
// phase by one each call.
bool FigureAdjust(std::int32_t& x, std::int32_t& y, std::int32_t& code, bool fullSize,
                  std::int32_t& frame, std::int32_t& direction, std::int32_t& part);
// Back to the program start's phase (tests).
void ResetFigurePhase();

// The override and anchor move that DrawFigure applies before anything else (small: the
// three-quarter routine's list).
void FigurePreAdjust(std::int32_t code, bool small, std::int32_t& x, std::int32_t& y,
                     std::int32_t& part, std::int32_t& direction);
// Only the part and direction overrides (the preview's list).
void FigurePartOverride(std::int32_t code, std::int32_t& part, std::int32_t& direction);

// Anchor offsets of codes, one row a code range; a row may hold only for one part (0: any) or
// one direction (-1: any). The first row that holds is used. Values beyond the ones the art is
// known to need are 0 until tuned.
struct FigureOffsetRow {
  std::int32_t first;
  std::int32_t last;
  std::int32_t part;
  std::int32_t direction;
  std::int32_t dx;
  std::int32_t dy;
};
std::span<const FigureOffsetRow> FigureAdjustOffsets();
std::span<const FigureOffsetRow> FigureAnchorOffsets();

// Where the ground shadow 65005 lies under a figure: its y from the anchor and its x shift.
struct GroundShadowPlace {
  std::int32_t dy = 0;
  std::int32_t sx = 0;
};
// False for codes drawn without the ground shadow.
bool HasGroundShadow(std::int32_t code);
GroundShadowPlace GroundShadowOf(std::int32_t code, std::int32_t part, std::int32_t direction,
                                 bool small);

}  // namespace xv
