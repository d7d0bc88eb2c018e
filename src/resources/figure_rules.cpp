/*
 * Decides from a figure's code which part, direction and frame are shown, how far the picture is
 * moved and where its ground shadow lies. The rules sit in range tables and if chains, and most
 * functions change the caller's values through references. A full draw calls FigurePreAdjust, then
 * CycleFrame, then FigureAdjust, and asks for the ground shadow last, since each step may change
 * what the next one reads. The only state is a phase counter shared by all animated codes, which
 * FigureAdjust advances on each call for such a code.
 */
#include "resources/figure_rules.h"

#include <algorithm>
#include <array>
#include <initializer_list>

namespace xv {
namespace {

struct Range {
  std::int32_t first;
  std::int32_t last;
};

// Both ends belong to a range, so a single code is written as the same number twice.
bool In(std::int32_t code, std::initializer_list<Range> ranges) {
  return std::any_of(ranges.begin(), ranges.end(),
                     [code](const Range& r) { return code >= r.first && code <= r.last; });
}

bool InSpan(std::int32_t code, std::span<const Range> ranges) {
  return std::any_of(ranges.begin(), ranges.end(),
                     [code](const Range& r) { return code >= r.first && code <= r.last; });
}

// Part 3 of these codes has twenty frames a direction.
constexpr Range kTwentyFrameCodes[] = {
    {10001, 10001}, {10014, 10014}, {10021, 10024}, {10050, 10050}, {10054, 10054}, {10056, 10056},
    {10060, 10061}, {10066, 10066}, {10071, 10071}, {10073, 10073}, {10086, 10086}, {10089, 10089},
    {10097, 10097}, {10101, 10102}, {10108, 10108}, {10110, 10112}, {10114, 10114}, {10116, 10120},
    {10126, 10128}, {10135, 10135}, {10139, 10140}, {10142, 10143}, {10146, 10146}, {10149, 10149},
    {10155, 10155}, {10166, 10168}, {10176, 10176}, {10179, 10179}, {10189, 10191}, {10207, 10207},
    {10215, 10217}, {10219, 10219}, {10221, 10221}, {10223, 10223}, {10225, 10225}, {10233, 10233},
    {10237, 10237}, {10240, 10240}, {10253, 10254}, {10258, 10258}, {10264, 10264}, {10271, 10271},
    {10295, 10295}, {10301, 10303}, {10308, 10309}, {10312, 10312}, {10315, 10315}, {10320, 10320},
    {10327, 10327}, {10330, 10330}, {10332, 10332}, {10335, 10335}, {10340, 10340}, {10344, 10344},
    {10346, 10346}, {10348, 10348}, {10351, 10352}, {10354, 10354}, {10356, 10356}, {10358, 10358},
    {10361, 10361}, {10365, 10365}, {10368, 10370}, {10377, 10377}, {10382, 10382}, {10385, 10385},
    {10387, 10388}, {10410, 10413}, {10415, 10415}};

// Codes of ten-frame cycles; the last range ends at 44091, 44092 or 44093 by part.
bool IsTenFrameCode(std::int32_t code, std::int32_t lastOf440) {
  // The caller passes the end of the last range, because 44092 and 44093 have other cycle lengths
  // in some parts.
  return In(code, {{41051, 41054}, {41056, 41056}, {41292, 41294}, {41391, 41399}, {44001, lastOf440}});
}

// Static pictures at the figure's ground point: no shadow, part 4, direction 0, frame 0.
constexpr Range kStaticCodes[] = {{41001, 41050}, {41055, 41055}, {41058, 41075}, {41087, 41093},
                                  {41096, 41181}, {41195, 41291}, {41295, 41377}, {43001, 43999},
                                  {65001, 65009}};

// Indexed by code - 20500, one entry for each code from 20500 to 20518.
constexpr std::array<std::int32_t, 19> kSeatedLifts = {33, 56, 25, 27, 25, 25, 67, 80, 80, 40,
                                                       15, 15, 80, 80, 40, 15, 80, 40, 15};

// The columns are first and last code, part (0 for any), direction (-1 for any), then the x and y
// moves. The first match wins, so rows for one part must stand before the any-part row: 41051
// moves by 2, -10 in part 2 but by -45, -13 in part 1. These rows are looked up with direction -1,
// so a row for a single direction would not match.
constexpr FigureOffsetRow kAdjustOffsets[] = {
    {41001, 41001, 0, -1, 10, 10},
    {41026, 41026, 0, -1, 67, 5},
    {41051, 41051, 2, -1, 2, -10},
    {41051, 41051, 3, -1, 2, -10},
    {41051, 41051, 0, -1, -45, -13},
    {41391, 41391, 1, -1, -165, -240},
    {41394, 41394, 1, -1, -165, -240},
    {41397, 41397, 1, -1, -165, -240},
    {41391, 41391, 0, -1, -105, -220},
    {41394, 41394, 0, -1, -105, -220},
    {41397, 41397, 0, -1, -105, -220},
    {44001, 44001, 0, -1, -55, -65},
    {44006, 44006, 0, -1, -55, -65},
    {44011, 44011, 0, -1, -55, -65},
    {44061, 44075, 0, -1, -120, -120},
};

// Anchor moves of DrawFigure's first step (net of any override of the same code).
constexpr FigureOffsetRow kAnchorOffsets[] = {
    {10549, 10549, 0, -1, 0, -110},
    {10698, 10698, 0, -1, 25, -33},
    {10716, 10716, 0, -1, -47, -115},
    {10717, 10717, 0, -1, -7, 4},
    {10765, 10765, 0, -1, 14, 94},
    {10790, 10790, 0, 0, -10, -100},
    {10790, 10790, 0, 1, -10, -90},
    {10790, 10790, 0, 2, -20, -70},
    {10790, 10790, 0, 3, -10, -60},
    {10790, 10790, 0, 4, 20, -60},
    {10790, 10790, 0, 5, 20, -60},
    {10790, 10790, 0, 6, 35, -65},
    {10790, 10790, 0, 7, 20, -90},
    {44096, 44096, 0, -1, 0, -60},
};

// Codes whose anchor move the three-quarter routine leaves out.
constexpr Range kNoSmallAnchorMove[] = {
    {10540, 10540}, {10549, 10549}, {10594, 10595}, {10681, 10681}, {10683, 10683}, {10685, 10686},
    {10691, 10691}, {10696, 10711}, {10713, 10717}, {20714, 20714}, {44092, 44092}, {44095, 44096}};

// Returns the first row that fits, or null when the code has no move.
const FigureOffsetRow* FindRow(std::span<const FigureOffsetRow> rows, std::int32_t code,
                               std::int32_t part, std::int32_t direction) {
  for (const FigureOffsetRow& row : rows)
    if (code >= row.first && code <= row.last && (row.part == 0 || row.part == part) &&
        (row.direction < 0 || row.direction == direction))
      return &row;
  return nullptr;
}

// Division truncates toward zero: 33 becomes 24 and -10 becomes -7.
std::int32_t ScaledRuleOffset(std::int32_t offset, bool fullSize) { return fullSize ? offset : 3 * offset / 4; }

// The direction becomes 0 in every override. newFrame is taken by value, so callers can work it
// out from the very frame that is being replaced.
void Override(std::int32_t& part, std::int32_t& direction, std::int32_t& frame, std::int32_t newPart,
              std::int32_t newFrame) {
  part = newPart;
  direction = 0;
  frame = newFrame;
}

// One counter for all figures, kept between calls; it is not tied to a code or a place on the map.
std::int32_t& Phase() {
  static std::int32_t phase = 0;
  return phase;
}

struct ShadowRow {
  std::int32_t first;
  std::int32_t last;
  std::int32_t part;       // 0: any
  std::int32_t direction;  // -1: any
  GroundShadowPlace full;
  GroundShadowPlace small;
};

// The first match wins, so the order carries meaning. For 10786 in part 3, direction 4 has no row
// of its own and falls to the any-direction row; parts 1 and 2 fall to the any-part row after it.
constexpr ShadowRow kShadowRows[] = {
    {10561, 10561, 0, -1, {-88, 0}, {-40, 0}},  {10570, 10588, 0, -1, {-88, 0}, {-40, 0}},
    {15063, 15063, 0, -1, {-88, 0}, {-40, 0}},  {10590, 10596, 0, -1, {-108, 0}, {-60, 0}},
    {10786, 10786, 3, 0, {-88, 35}, {-35, 40}}, {10786, 10786, 3, 1, {-88, 20}, {-40, 15}},
    {10786, 10786, 3, 2, {-78, 0}, {-38, 0}},   {10786, 10786, 3, 3, {-68, 0}, {-25, 0}},
    {10786, 10786, 3, 5, {-68, 10}, {-20, 10}}, {10786, 10786, 3, 6, {-68, 30}, {-20, 26}},
    {10786, 10786, 3, 7, {-68, 35}, {-20, 30}}, {10786, 10786, 3, -1, {-68, 0}, {-20, 0}},
    {10786, 10786, 0, -1, {-48, 0}, {-15, 0}},  {10787, 10787, 2, -1, {-32, 0}, {-8, 0}},
    {10787, 10787, 0, -1, {0, 0}, {18, 0}},     {10789, 10789, 0, -1, {-56, 0}, {0, 0}},
    {10792, 10792, 0, -1, {-32, 0}, {0, 0}},    {10793, 10793, 0, -1, {-86, 0}, {-32, 0}},
};

}  // namespace

// Wraps a running counter to the cycle length of the code and part, 8 unless a rule says
// otherwise. Counter 50 of code 10001 gives frame 10 in part 3 (50 % 20) but frame 2 in part 1 (50
// % 8). The counter must not be negative, since the remainder would be negative too.
std::int32_t CycleFrame(std::int32_t e, std::int32_t code, std::int32_t part) {
  std::int32_t n = 8;
  if (part == 3) {
    if (InSpan(code, kTwentyFrameCodes)) {
      n = 20;
    } else if (code == 10674) {
      n = 11;
    } else if (code == 10675) {
      n = 13;
    } else if (code == 10676 || code == 10677) {
      n = 14;
    } else if (code == 20714) {
      n = 17;
    } else if (IsTenFrameCode(code, 44091)) {
      n = 10;
    } else if (code == 44092 || code == 44095) {
      n = 19;
    } else if (code == 44093 || code == 44094) {
      n = 12;
    } else if (code == 44096) {
      n = 15;
    }
  } else if (part == 1) {
    if (code == 20712) {
      n = 12;
    } else if (IsTenFrameCode(code, 44092)) {
      n = 10;
    }
  } else if (IsTenFrameCode(code, 44093)) {
    // Reached by part 2 and also by the parts above 3 that the shadow draws use.
    n = 10;
  }
  return e % n;
}

// Applies the first rule that fits the code and returns true when the figure is to have no shadow.
// Codes without a rule pass through unchanged and return false.
bool FigureAdjust(std::int32_t& x, std::int32_t& y, std::int32_t& code, bool fullSize,
                  std::int32_t& frame, std::int32_t& direction, std::int32_t& part) {
  // Kept because Override changes part, while the offset rows are chosen by the part the caller
  // asked for.
  const std::int32_t givenPart = part;
  if (code >= 20500 && code <= 20518) {
    y += ScaledRuleOffset(kSeatedLifts[static_cast<std::size_t>(code - 20500)], fullSize);
    return false;
  }
  if (code >= 20601 && code <= 20609) {
    frame %= 4;
    return false;
  }
  if (InSpan(code, kStaticCodes)) {
    Override(part, direction, frame, 4, 0);
    if (const FigureOffsetRow* row = FindRow(kAdjustOffsets, code, givenPart, -1)) {
      x += ScaledRuleOffset(row->dx, fullSize);
      y += ScaledRuleOffset(row->dy, fullSize);
    }
    return true;
  }
  if (In(code, {{42001, 42003}, {42007, 42014}})) {
    Override(part, direction, frame, 4, 0);
    const std::int32_t cycle = code >= 42011 ? 16 : 12;
    // The counter moves on with each call and not with time, so two such figures drawn in one pass
    // advance it twice.
    Phase() = (Phase() + 1) % cycle;
    // Each picture lasts four steps: code 42001 at phase 5 becomes 420012. Cycles of 12 give
    // endings 1 to 3 and cycles of 16 give 1 to 4. The six-digit code fits no rule here, so a
    // second pass leaves it alone.
    code = code * 10 + Phase() / 4 + 1;
    return true;
  }
  if (IsTenFrameCode(code, 44091)) {
    // Parts 1 and 2 stand still on frame 9, the last of the ten; only part 3 plays through its
    // frames.
    Override(part, direction, frame, 3, givenPart == 1 || givenPart == 2 ? 9 : frame);
    if (const FigureOffsetRow* row = FindRow(kAdjustOffsets, code, givenPart, -1)) {
      x += row->dx;
      y += row->dy;
    }
    return true;
  }
  // The codes from here on get a fixed part and direction 0 but still return false, so the caller
  // goes on to its shadow rules. The remainders keep the frame within a shorter loop: frame 7 of
  // 42004 becomes 1.
  if (In(code, {{41057, 41057}, {41182, 41191}})) {
    Override(part, direction, frame, 3, frame);
  } else if (code == 41076 || code == 41078) {
    Override(part, direction, frame, 3, frame % 20);
  } else if (code == 41077 || code == 41079) {
    Override(part, direction, frame, 3, frame % 4);
  } else if (code >= 41192 && code <= 41194) {
    Override(part, direction, frame, 3, frame);
    static constexpr std::int32_t kLifts[] = {31, 51, 55};
    y += kLifts[code - 41192];
  } else if (code >= 41378 && code <= 41390) {
    Override(part, direction, frame, 2, 0);
  } else if (code >= 42004 && code <= 42006) {
    Override(part, direction, frame, 1, frame % 6);
  } else if (code == 42017) {
    Override(part, direction, frame, 1, frame % 2);
  } else if (code >= 42018 && code <= 42023) {
    Override(part, direction, frame, 1, frame % 3);
  } else if (code == 42024) {
    Override(part, direction, frame, 1, frame % 4);
  } else if (code >= 66002 && code <= 66004) {
    Override(part, direction, frame, 4, 0);
  }
  return false;
}

// The phase is advanced before it is used, so the first animated call after a reset sees 1. Ending
// 1 then lasts three calls instead of four.
void ResetFigurePhase() { Phase() = 0; }

void FigurePartOverride(std::int32_t code, std::int32_t& part, std::int32_t& direction) {
  if (In(code, {{10664, 10667}, {10727, 10730}})) {
    // Halving folds eight directions into four: 0 and 1 become 0, 6 and 7 become 3. Codes 42015
    // and 42016 fold the same way but keep their part.
    part = 2;
    direction /= 2;
  } else if (code == 42015 || code == 42016) {
    direction /= 2;
  } else if (In(code, {{10689, 10689}, {10717, 10722}, {10761, 10771}})) {
    part = 2;
    direction = 0;
  }
}

void FigurePreAdjust(std::int32_t code, bool small, std::int32_t& x, std::int32_t& y,
                     std::int32_t& part, std::int32_t& direction) {
  // The anchor rows are chosen by the values as passed in, since the override may set part and
  // direction to other ones. The direction is not yet normalised here, so for 10790 a value
  // outside 0..7 finds no row and makes no move.
  const std::int32_t givenDirection = direction;
  const std::int32_t givenPart = part;
  FigurePartOverride(code, part, direction);
  // Turns the figure one step back, so 0 becomes 7 and 3 becomes 2; reduced figures keep their
  // direction.
  if (!small && (code == 10700 || code == 10709 || code == 10713 || code == 10714))
    direction = (direction + 7) % 8;
  // Comes after the override, so these reduced figures still get their part and direction and only
  // miss the move.
  if (small && InSpan(code, kNoSmallAnchorMove)) return;
  if (const FigureOffsetRow* row = FindRow(kAnchorOffsets, code, givenPart, givenDirection)) {
    x += row->dx;
    y += row->dy;
  }
}

std::span<const FigureOffsetRow> FigureAdjustOffsets() { return kAdjustOffsets; }
std::span<const FigureOffsetRow> FigureAnchorOffsets() { return kAnchorOffsets; }

bool HasGroundShadow(std::int32_t code) {
  // The remainder picks 20701 to 20706 and the same six places in each further block of 20700,
  // such as 41401 to 41406.
  const bool shadowed = (code >= 10000 && code <= 19999) || (code % 20700 >= 1 && code % 20700 <= 6);
  return shadowed && !In(code, {{10546, 10552}, {10568, 10569}, {10589, 10589}, {10614, 10617}, {10788, 10788}});
}

// Codes without a row share one default place for each size. The caller adds its own offsets to
// the result, so this is not a final position.
GroundShadowPlace GroundShadowOf(std::int32_t code, std::int32_t part, std::int32_t direction, bool small) {
  for (const ShadowRow& row : kShadowRows)
    if (code >= row.first && code <= row.last && (row.part == 0 || row.part == part) &&
        (row.direction < 0 || row.direction == direction))
      return small ? row.small : row.full;
  return small ? GroundShadowPlace{-20, 0} : GroundShadowPlace{-68, 0};
}

}  // namespace xv
