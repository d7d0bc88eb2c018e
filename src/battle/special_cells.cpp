/*
 * Answers whether a battle cell is blocked, guarded, barred, an exit mark, a teleport or an escape
 * cell. Cells are kept as constant rectangles or single pairs, grouped in tables by battle kind,
 * battle number or battleground map number. A query checks the battle kind or map, picks the list
 * for the number and scans it, so an unknown number yields false. On two battleground maps the
 * answer also depends on which gates still stand, and for the player on his own row. Only
 * BlockFixedObstacles changes the fight, by writing step costs into the terrain.
 */
#include "battle/special_cells.h"

#include <array>

#include "battle/battle_ports.h"
#include "battle/gu.h"
#include "battle/gu_fight.h"

namespace xv {
namespace {

// A span is first row, last row, first column, last column, with both ends included: {73, 73, 51,
// 52} is the two cells (73,51) and (73,52). The list is keyed by battle kind 13, but
// BlockFixedObstacles applies it only to battle numbers 9601..9605.
constexpr CellSpan kObstaclesKind13[] = {
    {20, 20, 51, 51}, {20, 20, 66, 66}, {26, 26, 69, 69}, {27, 27, 57, 57}, {30, 30, 51, 51},
    {30, 30, 54, 54}, {33, 33, 72, 72}, {33, 33, 78, 78}, {36, 36, 54, 54}, {36, 36, 77, 77},
    {39, 39, 55, 55}, {40, 40, 52, 52}, {41, 41, 76, 76}, {43, 43, 51, 51}, {43, 43, 80, 80},
    {48, 48, 49, 49}, {48, 48, 58, 58}, {51, 51, 54, 54}, {51, 51, 57, 57}, {51, 51, 83, 83},
    {53, 53, 49, 49}, {58, 58, 58, 58}, {58, 58, 72, 72}, {59, 59, 83, 83}, {62, 62, 54, 54},
    {67, 67, 57, 57}, {68, 68, 55, 55}, {71, 71, 83, 83}, {73, 73, 51, 52}, {75, 75, 57, 57},
    {75, 75, 82, 82}, {75, 75, 84, 84}, {77, 77, 84, 84}, {83, 83, 45, 45}, {85, 85, 72, 72},
    {88, 88, 48, 48}, {88, 88, 55, 55}, {90, 90, 69, 69}
};
// Applied in battle kind 20 whatever the battle number. {61, 61, 63, 67} blocks five cells side by
// side in row 61.
constexpr CellSpan kObstaclesKind20[] = {
    {28, 28, 55, 55}, {29, 29, 60, 60}, {31, 31, 55, 55}, {32, 32, 70, 70}, {33, 33, 51, 51},
    {42, 42, 65, 66}, {43, 43, 54, 54}, {43, 43, 56, 56}, {46, 46, 54, 54}, {49, 49, 54, 54},
    {49, 49, 80, 80}, {51, 51, 80, 80}, {53, 53, 53, 53}, {53, 53, 80, 80}, {55, 55, 80, 80},
    {58, 58, 52, 52}, {61, 61, 63, 67}, {65, 65, 49, 51}, {65, 65, 76, 76}, {66, 66, 72, 72},
    {74, 74, 74, 74}, {75, 75, 62, 62}, {77, 77, 55, 55}, {77, 77, 68, 68}, {79, 79, 60, 60},
    {80, 80, 54, 54}, {80, 80, 74, 74}, {82, 82, 53, 53}, {90, 90, 73, 73}
};
// Keyed by kind 14, yet used for battle number 1713400 alone, so other battles of that kind keep
// their terrain.
constexpr CellSpan kObstaclesKind14[] = {
    {23, 23, 57, 57}, {24, 24, 53, 53}, {27, 27, 49, 49}, {27, 27, 61, 61}, {30, 30, 62, 62},
    {30, 30, 76, 76}, {38, 38, 64, 64}, {39, 39, 54, 54}, {40, 40, 66, 66}, {46, 46, 75, 75},
    {48, 48, 65, 65}, {51, 51, 66, 66}, {53, 53, 51, 51}, {53, 53, 72, 72}, {60, 60, 50, 50},
    {63, 63, 68, 68}, {67, 67, 51, 51}, {78, 78, 66, 66}, {81, 81, 53, 53}, {81, 81, 63, 63},
    {83, 83, 71, 71}, {84, 84, 51, 51}, {88, 88, 78, 78}
};
// Together the spans fill rows 81..88, columns 100..106, except for a hole at rows 82..83, columns
// 101..102. A row with a hole needs one span for each side of it.
constexpr CellSpan kGuarded9606[] = {
    {81, 81, 100, 106}, {82, 82, 100, 100}, {82, 82, 103, 106}, {83, 83, 100, 100}, {83, 83, 103, 106},
    {84, 88, 100, 106}
};
// Rows 82..88, columns 99..107, with columns 100..101 left out in rows 82 and 83. No span covers
// row 81, so the gap is open on that side.
constexpr CellSpan kGuarded9607[] = {
    {82, 82, 99, 99}, {82, 82, 102, 107}, {83, 83, 99, 99}, {83, 83, 102, 107}, {84, 88, 99, 107}
};
// A block of rows 86..94, columns 104..113, with a hole at rows 87..88, columns 105..106, plus the
// two lone cells (88,93) and (119,93).
constexpr CellSpan kGuarded9608_9612[] = {
    {86, 86, 104, 113}, {87, 87, 104, 104}, {87, 87, 107, 113}, {88, 88, 93, 93}, {88, 88, 104, 104},
    {88, 88, 107, 113}, {89, 94, 104, 113}, {119, 119, 93, 93}
};
// The same shape as for 9606 but one column lower: the block is columns 99..106 and the hole
// columns 100..101.
constexpr CellSpan kGuarded9609_9613[] = {
    {81, 81, 99, 106}, {82, 82, 99, 99}, {82, 82, 102, 106}, {83, 83, 99, 99}, {83, 83, 102, 106},
    {84, 88, 99, 106}
};
// Rows 82 and 83 begin at column 102 and the rows below at 100, so the free cells are a notch in
// the corner instead of a hole.
constexpr CellSpan kGuarded9610_9611[] = {{82, 82, 102, 108}, {83, 83, 102, 108}, {84, 88, 100, 108}};
constexpr CellSpan kBarredA430200[] = {
    {23, 23, 32, 32}, {24, 24, 26, 26}, {24, 24, 36, 36}, {25, 25, 30, 30}, {26, 26, 30, 30},
    {26, 26, 34, 34}, {27, 27, 27, 27}, {29, 29, 30, 30}, {29, 29, 38, 38}, {30, 30, 27, 27},
    {30, 30, 29, 29}, {31, 31, 24, 24}, {31, 31, 39, 39}, {31, 31, 43, 43}, {33, 33, 30, 30},
    {34, 34, 26, 26}, {34, 34, 42, 42}, {35, 35, 26, 26}, {35, 35, 29, 29}, {35, 35, 34, 34},
    {36, 36, 38, 38}, {37, 37, 30, 30}, {38, 38, 30, 30}, {38, 38, 37, 37}, {39, 39, 35, 35},
    {40, 40, 32, 32}, {42, 42, 36, 36}
};
constexpr CellSpan kBarredA460000[] = {
    {9, 9, 18, 18}, {11, 11, 17, 17}, {12, 12, 17, 17}, {12, 12, 19, 19}, {13, 13, 18, 18}, {13, 13, 20, 20},
    {15, 15, 16, 16}, {15, 15, 17, 17}, {15, 15, 20, 20}, {16, 16, 21, 21}, {17, 17, 24, 24},
    {18, 18, 17, 17}, {18, 18, 18, 18}, {18, 18, 21, 21}, {18, 18, 24, 24}, {19, 19, 24, 24},
    {20, 20, 18, 18}, {20, 20, 23, 23}, {21, 21, 17, 17}, {22, 22, 20, 20}, {22, 22, 24, 24},
    {23, 23, 17, 17}, {23, 23, 23, 23}, {24, 24, 22, 22}
};
constexpr CellSpan kBarredA480200[] = {
    {45, 45, 60, 60}, {47, 47, 58, 58}, {48, 48, 59, 59}, {49, 49, 57, 57}, {50, 50, 49, 49},
    {50, 50, 52, 52}, {50, 50, 56, 56}, {51, 51, 53, 53}, {51, 51, 60, 60}, {52, 52, 56, 56},
    {52, 52, 58, 58}, {53, 53, 53, 53}, {54, 54, 52, 52}, {54, 54, 60, 60}, {54, 54, 61, 61},
    {56, 56, 58, 58}, {56, 56, 59, 59}, {57, 57, 51, 51}, {57, 57, 53, 53}, {58, 58, 56, 56},
    {58, 58, 57, 57}, {59, 59, 50, 50}, {59, 59, 55, 55}, {60, 60, 53, 53}
};
// One list for the whole range 645500..645600, numbers in between included.
constexpr CellSpan kBarredB645500_645600[] = {
    {22, 22, 29, 29}, {23, 23, 25, 25}, {24, 24, 25, 25}, {25, 25, 22, 22}, {25, 25, 24, 24},
    {25, 25, 26, 26}, {25, 25, 29, 30}, {26, 26, 21, 21}, {26, 26, 27, 28}, {37, 37, 23, 23}
};
constexpr CellSpan kBarredB819100[] = {
    {12, 12, 14, 14}, {12, 12, 16, 17}, {13, 13, 15, 15}, {14, 14, 17, 17}, {15, 15, 17, 17},
    {16, 16, 16, 16}, {17, 17, 17, 17}, {18, 18, 16, 16}, {19, 19, 13, 17}
};
// A band three rows deep whose last row stops one column earlier, at 86, so it cannot be merged
// into a single span.
constexpr CellSpan kBarredC1733400[] = {{79, 79, 36, 87}, {80, 80, 36, 87}, {81, 81, 36, 86}};
// The band grows by one column on each side per row: 38..69, then 37..70, then 36..71.
constexpr CellSpan kBarredC1733600[] = {{20, 20, 38, 69}, {21, 21, 37, 70}, {22, 22, 36, 71}};
// The last span, row 87, columns 51..58, is repeated in kPlayerBarred17001; a change to one does
// not reach the other.
constexpr CellSpan kBarredD17001[] = {{19, 19, 43, 69}, {73, 73, 43, 45}, {74, 74, 43, 45}, {87, 87, 51, 58}};
// Read by both IsBarredCellD and IsPlayerBarredCell, so an edit here changes both answers.
constexpr CellSpan kBarredD17128[] = {{27, 27, 59, 63}, {28, 41, 76, 77}, {37, 41, 49, 50}};
constexpr CellSpan kBarredD17129[] = {{70, 74, 51, 51}, {70, 74, 73, 73}, {75, 75, 73, 73}, {88, 88, 54, 58}};
constexpr CellSpan kExitMark1711100[] = {{50, 50, 38, 41}, {51, 51, 69, 72}};
// Two strips of four cells in different directions: the first runs along row 30, the second down
// column 33.
constexpr CellSpan kExitMark1711400[] = {{30, 30, 36, 39}, {44, 47, 33, 33}};
constexpr CellSpan kExitMark1711700[] = {{38, 38, 32, 35}, {38, 38, 59, 62}};
// The last two spans form a block of two by two cells; the first is a strip of four in row 28.
constexpr CellSpan kTeleportA1710900[] = {{28, 28, 25, 28}, {39, 39, 44, 45}, {40, 40, 44, 45}};
constexpr CellSpan kTeleportA1711000[] = {
    {10, 10, 24, 25}, {11, 11, 24, 25}, {47, 47, 34, 35}, {48, 48, 34, 35}
};
constexpr CellSpan kTeleportA1711100[] = {{81, 81, 57, 60}};
constexpr CellSpan kTeleportA1711200[] = {{24, 24, 23, 26}, {42, 42, 27, 28}, {43, 43, 27, 28}};
constexpr CellSpan kTeleportA1711300[] = {{39, 39, 24, 25}, {40, 40, 24, 25}, {63, 63, 47, 50}};
constexpr CellSpan kTeleportA1711400[] = {{40, 40, 55, 56}, {41, 41, 55, 56}};
constexpr CellSpan kTeleportA1711500[] = {{18, 18, 22, 25}, {59, 59, 52, 53}, {60, 60, 52, 53}};
// Row 34 holds columns 45..47 but row 35 only 45, which makes an L and needs two spans.
constexpr CellSpan kTeleportA1711600[] = {
    {34, 34, 45, 47}, {35, 35, 45, 45}, {72, 72, 57, 58}, {73, 73, 57, 58}
};
constexpr CellSpan kTeleportA1711700[] = {{59, 59, 46, 49}};
// The last four spans are a diagonal from (38,27) to (41,30). A span can only be an upright
// rectangle, so a slanted strip is written one cell per row.
constexpr CellSpan kTeleportA1711800[] = {
    {14, 14, 23, 24}, {15, 15, 23, 24}, {34, 34, 43, 44}, {35, 35, 43, 44}, {38, 38, 27, 27},
    {39, 39, 28, 28}, {40, 40, 29, 29}, {41, 41, 30, 30}
};
constexpr CellSpan kTeleportA1711900[] = {
    {10, 10, 19, 20}, {11, 11, 19, 20}, {22, 22, 34, 34}, {23, 23, 35, 35}, {24, 24, 36, 36},
    {25, 25, 37, 37}, {29, 29, 19, 19}, {30, 30, 19, 20}, {31, 31, 20, 20}
};
constexpr CellSpan kTeleportA1712000[] = {
    {27, 27, 39, 39}, {28, 28, 40, 40}, {29, 29, 41, 41}, {30, 30, 42, 42}, {31, 31, 24, 24},
    {32, 32, 25, 25}, {33, 33, 26, 26}, {34, 34, 27, 27}
};
constexpr CellSpan kTeleportA1712100[] = {{17, 17, 22, 25}, {45, 45, 35, 36}, {46, 46, 35, 36}};
constexpr CellSpan kTeleportA1712200[] = {
    {16, 16, 26, 26}, {17, 17, 26, 27}, {18, 18, 27, 27}, {28, 28, 39, 39}, {29, 29, 40, 40},
    {30, 30, 21, 22}, {30, 30, 41, 41}, {31, 31, 21, 22}, {31, 31, 42, 42}
};
constexpr CellSpan kTeleportA1712300[] = {
    {15, 15, 23, 24}, {16, 16, 23, 24}, {30, 30, 41, 41}, {31, 31, 42, 42}, {32, 32, 43, 43},
    {33, 33, 44, 44}, {42, 42, 31, 31}, {43, 43, 32, 32}, {44, 44, 33, 33}, {45, 45, 34, 34}
};
// {33, 36, 43, 43} is a strip down column 43 over four rows, held in one span because its column
// does not change.
constexpr CellSpan kTeleportA1712400[] = {
    {30, 30, 21, 22}, {31, 31, 21, 22}, {33, 36, 43, 43}, {43, 43, 32, 32}, {44, 44, 33, 33},
    {45, 45, 34, 34}, {46, 46, 35, 35}
};
constexpr CellSpan kTeleportA1712500[] = {
    {15, 15, 16, 19}, {29, 29, 40, 40}, {30, 30, 41, 41}, {31, 31, 42, 42}, {32, 32, 43, 43},
    {44, 44, 33, 34}, {45, 45, 33, 34}
};
constexpr CellSpan kTeleportA1712600[] = {
    {18, 18, 30, 30}, {19, 19, 31, 31}, {20, 20, 32, 32}, {21, 21, 33, 33}, {35, 35, 25, 25},
    {36, 36, 26, 26}, {37, 37, 27, 27}, {38, 38, 28, 28}
};
constexpr CellSpan kTeleportA1712700[] = {
    {21, 21, 14, 15}, {22, 22, 14, 15}, {30, 30, 41, 41}, {31, 31, 42, 42}, {32, 32, 43, 43},
    {33, 33, 44, 44}, {43, 43, 32, 32}, {44, 44, 33, 33}, {45, 45, 34, 34}, {46, 46, 35, 35}
};
constexpr CellSpan kTeleportB1733700[] = {{21, 28, 17, 17}, {58, 58, 47, 52}};
constexpr CellSpan kTeleportB1733800[] = {{21, 21, 31, 37}, {52, 52, 38, 41}, {53, 53, 38, 41}};
constexpr CellSpan kTeleportB1734200[] = {{23, 23, 38, 42}, {24, 24, 38, 42}, {103, 103, 68, 72}};
constexpr CellSpan kTeleportB1734300[] = {
    {35, 35, 42, 44}, {36, 36, 42, 44}, {59, 59, 43, 46}, {60, 60, 43, 46}
};
constexpr CellSpan kTeleportB1734400[] = {
    {28, 28, 30, 33}, {29, 29, 30, 33}, {56, 56, 38, 42}, {57, 57, 38, 42}
};
constexpr CellSpan kTeleportB1734500[] = {{39, 39, 42, 44}, {40, 40, 42, 44}, {73, 77, 91, 92}};
constexpr CellSpan kTeleportB1734600[] = {{42, 42, 51, 59}, {77, 77, 58, 64}};
constexpr CellSpan kTeleportB1735700[] = {{39, 39, 42, 46}, {89, 89, 56, 59}, {90, 90, 56, 59}};
constexpr CellSpan kTeleportB1735800[] = {{12, 12, 17, 22}, {23, 23, 14, 17}};
constexpr CellSpan kTeleportB1736100[] = {{45, 45, 44, 52}, {105, 105, 63, 71}};
constexpr CellSpan kTeleportB1736200[] = {{45, 48, 55, 56}, {57, 57, 44, 48}, {58, 58, 44, 48}};
constexpr CellSpan kTeleportB1736300[] = {{37, 40, 31, 32}, {41, 51, 53, 53}};
constexpr CellSpan kTeleportC17128[] = {{60, 67, 19, 19}, {72, 75, 98, 98}};
// The first two spans meet in a corner: columns 16..20 of row 15, then column 16 down to row 18.
constexpr CellSpan kTeleportC17129[] = {
    {15, 15, 16, 20}, {16, 18, 16, 16}, {39, 43, 28, 28}, {46, 50, 95, 95}
};
constexpr CellSpan kTeleportC17164[] = {{20, 20, 29, 31}, {21, 21, 29, 31}, {37, 39, 43, 43}};
constexpr CellSpan kTeleportC17165[] = {
    {21, 21, 33, 33}, {22, 22, 34, 34}, {23, 23, 35, 35}, {24, 24, 36, 36}, {25, 25, 37, 37},
    {26, 26, 38, 38}, {35, 37, 46, 47}, {45, 45, 34, 37}, {46, 46, 35, 36}
};
// Three slanted strips. In the first two, row and column rise together; in the last, from (40,42)
// to (43,39), the column falls as the row rises, so their sum stays 82.
constexpr CellSpan kTeleportC17166[] = {
    {18, 18, 30, 30}, {19, 19, 31, 31}, {20, 20, 32, 32}, {21, 21, 33, 33}, {22, 22, 34, 34},
    {23, 23, 35, 35}, {24, 24, 36, 36}, {34, 34, 24, 24}, {35, 35, 25, 25}, {36, 36, 26, 26},
    {37, 37, 27, 27}, {38, 38, 28, 28}, {40, 40, 42, 42}, {41, 41, 41, 41}, {42, 42, 40, 40},
    {43, 43, 39, 39}
};
constexpr CellSpan kTeleportC17167[] = {
    {29, 29, 22, 22}, {30, 30, 21, 22}, {31, 31, 21, 22}, {40, 44, 38, 38}
};
constexpr CellSpan kTeleportC17168[] = {
    {10, 10, 19, 21}, {11, 11, 19, 21}, {19, 19, 12, 13}, {20, 20, 12, 13}, {21, 21, 12, 13},
    {21, 21, 33, 33}, {22, 22, 34, 34}, {23, 23, 35, 35}, {24, 24, 36, 36}, {25, 25, 37, 37},
    {28, 28, 18, 18}, {29, 29, 18, 19}, {30, 30, 19, 20}, {31, 31, 20, 20}
};
constexpr CellSpan kTeleportC17169[] = {
    {15, 15, 16, 20}, {16, 18, 16, 16}, {28, 28, 39, 39}, {29, 29, 40, 40}, {30, 30, 41, 41},
    {31, 31, 42, 42}, {32, 32, 43, 43}, {33, 33, 44, 44}, {34, 34, 45, 45}
};
constexpr CellSpan kTeleportC17170[] = {
    {18, 18, 29, 29}, {19, 19, 30, 30}, {20, 20, 31, 31}, {21, 21, 14, 15}, {21, 21, 32, 32},
    {22, 22, 14, 15}, {22, 22, 33, 33}, {23, 23, 14, 15}, {33, 37, 42, 43}
};
// Rows 30..32 each appear twice, once for columns 21..22 and once for the strip starting at column
// 41. The scan accepts a hit in either, so the order of entries does not matter.
constexpr CellSpan kTeleportC17171[] = {
    {30, 30, 21, 22}, {30, 30, 41, 41}, {31, 31, 21, 22}, {31, 31, 41, 41}, {32, 32, 21, 22},
    {32, 32, 41, 42}, {33, 33, 42, 43}, {34, 36, 43, 43}, {43, 43, 32, 32}, {44, 44, 33, 33},
    {45, 45, 34, 34}, {46, 46, 35, 35}, {47, 47, 36, 36}
};
// The slanted strip is two cells wide, and neighbouring rows share a column: 31..32, then 32..33.
constexpr CellSpan kTeleportC17172[] = {
    {15, 15, 23, 25}, {16, 16, 23, 25}, {42, 42, 31, 32}, {43, 43, 32, 33}, {44, 44, 33, 34},
    {45, 45, 34, 35}
};

// The battleground maps' lists that depend on their gates.
constexpr CellSpan kBarredD17002[] = {{16, 16, 47, 66}, {96, 96, 75, 82}};
// Added to the fixed cells of map 17002 only while gate 85 stands; once it falls these cells open
// without any table being changed.
constexpr CellSpan kBarredD17002Gate85[] = {{59, 60, 47, 49}, {78, 79, 45, 47}};
constexpr CellSpan kBarredD17002Gate86[] = {{59, 60, 80, 82}, {78, 79, 82, 84}};
constexpr CellSpan kBarredD17003[] = {{101, 101, 68, 75}};
constexpr CellSpan kBarredD17003Gate87[] = {{59, 60, 47, 49}, {78, 79, 47, 49}};
constexpr CellSpan kBarredD17003Gate88[] = {{59, 60, 76, 78}, {78, 79, 77, 79}};
// The last row still open on map 17339: row 97 is free and row 98 is barred.
constexpr int kBarredD17339LastRow = 97;
constexpr CellSpan kPlayerBarred17001[] = {{87, 87, 51, 58}};
// The first gate bars only its own cells; the second also the far side of the wall.
constexpr CellSpan kPlayerBarredFirstGate[] = {{71, 71, 56, 58}};
// These cells lie in the gate row itself. The crossing test deliberately leaves that row to this
// list, since it compares only the rows on either side.
constexpr CellSpan kPlayerBarredSecondGate[] = {{71, 71, 70, 72}};
constexpr int kGateRow = 71;
// Both ends are included, so columns 56 and 78 are outside the wall and can be passed.
constexpr int kGateCrossingFirstCol = 57, kGateCrossingLastCol = 77;

// These lists hold single row and column pairs instead of spans, so each cell of a strip is
// written out.
constexpr CellPair kTeleport1739000[] = {{45, 34}, {45, 33}, {44, 33}, {44, 34}, {29, 40}, {30, 41}, {31, 42}, {32, 43}};
constexpr CellPair kEscape1739000[] = {{15, 16}, {15, 17}, {15, 18}, {15, 19}};
constexpr CellPair kTeleport1739100[] = {{43, 32}, {44, 33}, {45, 34}, {46, 35}, {31, 21}, {31, 22},
                                         {30, 21}, {30, 22}, {36, 43}, {35, 43}, {34, 43}, {33, 43}};
constexpr CellPair kTeleport1739200[] = {{21, 14}, {22, 14}, {21, 15}, {22, 15}, {43, 32}, {44, 33}, {45, 34}, {46, 35}};
constexpr CellPair kEscape1739200[] = {{30, 41}, {31, 42}, {32, 43}, {33, 44}};
constexpr CellPair kTeleport1739300[] = {{31, 21}, {31, 22}, {30, 21}, {30, 22}, {18, 27}, {17, 27},
                                         {17, 26}, {16, 26}, {28, 39}, {29, 40}, {30, 41}, {31, 42}};
constexpr CellPair kTeleport1739400[] = {{11, 19}, {10, 19}, {11, 20}, {10, 20}, {22, 34}, {23, 35}, {24, 36}, {25, 37}};
constexpr CellPair kEscape1739400[] = {{30, 19}, {31, 20}, {30, 20}, {29, 19}};
constexpr CellPair kTeleport1739500[] = {{16, 23}, {15, 23}, {16, 24}, {15, 24}, {42, 31}, {43, 32},
                                         {44, 33}, {45, 34}, {30, 41}, {31, 42}, {32, 43}, {33, 44}};
constexpr CellPair kTeleport1739600[] = {{35, 43}, {34, 43}, {35, 44}, {34, 44}, {38, 27}, {39, 28},
                                         {40, 29}, {41, 30}, {15, 23}, {15, 24}, {14, 23}, {14, 24}};
constexpr CellPair kEscape1595100[] = {{90, 74}, {90, 75}, {90, 76}, {90, 77}, {90, 78}, {90, 79}, {90, 80}, {90, 81}};

// The cells of a list kept for the battle numbers (or map numbers) first..last.
struct SpecialList {
  // Both ends belong to the range; a list for a single number repeats it.
  std::int32_t first, last;
  // Only a view: the arrays it points to are constants that exist for the whole run, so nothing
  // has to be freed.
  std::span<const CellSpan> cells;
};

// The number here is the battle kind, unlike the other battle tables, which use the battle number.
constexpr SpecialList kObstacleLists[] = {{13, 13, kObstaclesKind13}, {20, 20, kObstaclesKind20}, {14, 14, kObstaclesKind14}};
// 9608 and 9612 share cells but have separate entries, because one range 9608..9612 would also
// catch 9609..9611, which have other lists.
constexpr SpecialList kGuardedLists[] = {{9606, 9606, kGuarded9606},      {9607, 9607, kGuarded9607},
                                         {9608, 9608, kGuarded9608_9612}, {9612, 9612, kGuarded9608_9612},
                                         {9609, 9609, kGuarded9609_9613}, {9613, 9613, kGuarded9609_9613},
                                         {9610, 9611, kGuarded9610_9611}};
constexpr SpecialList kBarredALists[] = {{430200, 430200, kBarredA430200}, {460000, 460000, kBarredA460000}, {480200, 480200, kBarredA480200}};
constexpr SpecialList kBarredBLists[] = {{645500, 645600, kBarredB645500_645600}, {819100, 819100, kBarredB819100}};
constexpr SpecialList kBarredCLists[] = {{1733400, 1733400, kBarredC1733400}, {1733600, 1733600, kBarredC1733600}};
// Maps 17002, 17003 and 17339 have no entry because IsBarredCellD handles them before it turns to
// this table.
constexpr SpecialList kBarredDLists[] = {{17001, 17001, kBarredD17001}, {17128, 17128, kBarredD17128}, {17129, 17129, kBarredD17129}};
constexpr SpecialList kExitMarkLists[] = {{1711100, 1711100, kExitMark1711100}, {1711400, 1711400, kExitMark1711400}, {1711700, 1711700, kExitMark1711700}};
constexpr SpecialList kTeleportALists[] = {
    {1710900, 1710900, kTeleportA1710900}, {1711000, 1711000, kTeleportA1711000}, {1711100, 1711100, kTeleportA1711100},
    {1711200, 1711200, kTeleportA1711200}, {1711300, 1711300, kTeleportA1711300}, {1711400, 1711400, kTeleportA1711400},
    {1711500, 1711500, kTeleportA1711500}, {1711600, 1711600, kTeleportA1711600}, {1711700, 1711700, kTeleportA1711700},
    {1711800, 1711800, kTeleportA1711800}, {1711900, 1711900, kTeleportA1711900}, {1712000, 1712000, kTeleportA1712000},
    {1712100, 1712100, kTeleportA1712100}, {1712200, 1712200, kTeleportA1712200}, {1712300, 1712300, kTeleportA1712300},
    {1712400, 1712400, kTeleportA1712400}, {1712500, 1712500, kTeleportA1712500}, {1712600, 1712600, kTeleportA1712600},
    {1712700, 1712700, kTeleportA1712700}};
constexpr SpecialList kTeleportBLists[] = {
    {1733700, 1733700, kTeleportB1733700}, {1733800, 1733800, kTeleportB1733800}, {1734200, 1734200, kTeleportB1734200},
    {1734300, 1734300, kTeleportB1734300}, {1734400, 1734400, kTeleportB1734400}, {1734500, 1734500, kTeleportB1734500},
    {1734600, 1734600, kTeleportB1734600}, {1735700, 1735700, kTeleportB1735700}, {1735800, 1735800, kTeleportB1735800},
    {1736100, 1736100, kTeleportB1736100}, {1736200, 1736200, kTeleportB1736200}, {1736300, 1736300, kTeleportB1736300}};
// Keyed by battleground map number, not by battle number as in the A and B tables.
constexpr SpecialList kTeleportCLists[] = {
    {17128, 17128, kTeleportC17128}, {17129, 17129, kTeleportC17129}, {17164, 17164, kTeleportC17164},
    {17165, 17165, kTeleportC17165}, {17166, 17166, kTeleportC17166}, {17167, 17167, kTeleportC17167},
    {17168, 17168, kTeleportC17168}, {17169, 17169, kTeleportC17169}, {17170, 17170, kTeleportC17170},
    {17171, 17171, kTeleportC17171}, {17172, 17172, kTeleportC17172}};

// One battle number with its two separate cell lists. An empty list is valid and simply matches no
// cell.
struct PairLists {
  std::int32_t number;
  std::span<const CellPair> teleport, escape;
};
constexpr PairLists kTeleportOrEscape[] = {
    {1595100, {}, kEscape1595100},
    {1739000, kTeleport1739000, kEscape1739000},
    {1739100, kTeleport1739100, {}},
    {1739200, kTeleport1739200, kEscape1739200},
    {1739300, kTeleport1739300, {}},
    {1739400, kTeleport1739400, kEscape1739400},
    {1739500, kTeleport1739500, {}},
    {1739600, kTeleport1739600, {}},
};

// Stops at the first span that holds the cell; an empty list gives false.
bool SpecialInSpans(std::span<const CellSpan> cells, int row, int col) {
  for (const CellSpan& span : cells)
    if (span.Holds(row, col)) return true;
  return false;
}

// The list kept for `number` holds the cell.
bool SpecialListed(std::span<const SpecialList> lists, std::int32_t number, int row, int col) {
  // The first range containing the number decides, even if its cells do not match. Overlapping
  // ranges would therefore hide the later one.
  for (const SpecialList& list : lists)
    if (number >= list.first && number <= list.last) return SpecialInSpans(list.cells, row, col);
  return false;
}

bool SpecialKindIn(std::uint8_t kind, std::initializer_list<std::uint8_t> kinds) {
  for (std::uint8_t k : kinds)
    if (k == kind) return true;
  return false;
}

// The own character's map on the battleground, 0 elsewhere.
std::int32_t BattlegroundMap(const TGU_Fight& f) {
  const auto& map = BattlePortSet().ownMapId;
  // The port is called only in the battleground kind and only when it is set. The 0 returned
  // otherwise matches no map case or list, so the callers need no kind test of their own.
  return f.BattleKind == kBattlegroundKind && map ? map() : 0;
}

// Past the second gate of a battleground map the player may not cross its wall: from row 72
// on, the rows up to 70, and from above it the rows from 72, of the wall's columns.
bool SpecialCrossesGate(const TGU_Fight& f, int row, int col) {
  if (col < kGateCrossingFirstCol || col > kGateCrossingLastCol) return false;
  // The player's CellY is compared with the target row. From row 80, cell (70,60) is across the
  // wall and gives true, while (71,60) does not. Standing on row 71 itself blocks neither side.
  const int own = f.Side1[0].CellY;
  if (own > kGateRow) return row <= kGateRow - 1;
  if (own < kGateRow) return row >= kGateRow + 1;
  return false;
}

}  // namespace

bool GateStands(const TGU_Fight& f, int slot) {
  // Rejects slots outside the gate range before the number is used as an array index.
  if (slot < kFirstGateSlot || slot >= kFirstGateSlot + kGateSlots) return false;
  // For a gate slot this counter holds the index of the gate's unit in Side2; a value outside the
  // side's slots means there is no unit.
  const std::int32_t unit = BattleCtrl().AnimCounters[static_cast<std::size_t>(slot)];
  if (unit < 0 || unit >= kSideSlots) return false;
  const Human& h = f.Side2[static_cast<std::size_t>(unit)];
  // The unit must be alive and of the kind belonging to this very slot: the second gate slot needs
  // kFirstGateKind + 1. A different unit at that index does not count as the gate.
  return h.Hp > 0 && h.Kind == kFirstGateKind + (slot - kFirstGateSlot);
}

void BlockFixedObstacles(TGU_Fight& f) {
  const std::uint8_t kind = f.BattleKind;
  // The tables know only the kind, so the battle numbers for kinds 13 and 14 are checked here.
  // Without this, other battles of those kinds would get the same obstacles.
  const bool listed = (kind == 13 && f.BattleArg >= 9601 && f.BattleArg <= 9605) || kind == 20 || (kind == 14 && f.BattleArg == 1713400);
  if (!listed) return;
  // GridMax is the last valid index and is included, while kTerrainSize is the array bound and is
  // not. Listed cells are overwritten and the rest left alone, so step costs filled in later would
  // undo the blocking.
  for (int row = 0; row <= f.GridMax && row < kTerrainSize; ++row)
    for (int col = 0; col <= f.GridMax && col < kTerrainSize; ++col)
      if (SpecialListed(kObstacleLists, kind, row, col)) f.Terrain[row][col].StepCost = kImpassableStep;
}

bool IsGuardedCell(const TGU_Fight& f, int row, int col) {
  // The kind is tested first, so a battle of another kind with the same number is not affected.
  return f.BattleKind == 5 && SpecialListed(kGuardedLists, f.BattleArg, row, col);
}

bool IsBarredCellA(const TGU_Fight& f, int row, int col) {
  return f.BattleKind == 14 && SpecialListed(kBarredALists, f.BattleArg, row, col);
}

bool IsBarredCellB(const TGU_Fight& f, int row, int col) {
  // Same battle kind as list A but different numbers, so at most one of the two can hold for a
  // given battle.
  return f.BattleKind == 14 && SpecialListed(kBarredBLists, f.BattleArg, row, col);
}

bool IsBarredCellC(const TGU_Fight& f, int row, int col) {
  return f.BattleKind == 26 && SpecialListed(kBarredCLists, f.BattleArg, row, col);
}

bool IsBarredCellD(const TGU_Fight& f, int row, int col) {
  // The gate maps combine fixed cells, barred at any time, with cells that depend on a standing
  // gate. Other maps go through the table, and map 0, outside the battleground, finds nothing
  // there.
  switch (BattlegroundMap(f)) {
    case 17002:
      return SpecialInSpans(kBarredD17002, row, col) || (GateStands(f, 85) && SpecialInSpans(kBarredD17002Gate85, row, col)) ||
             (GateStands(f, 86) && SpecialInSpans(kBarredD17002Gate86, row, col));
    case 17003:
      return SpecialInSpans(kBarredD17003, row, col) || (GateStands(f, 87) && SpecialInSpans(kBarredD17003Gate87, row, col)) ||
             (GateStands(f, 88) && SpecialInSpans(kBarredD17003Gate88, row, col));
    case 17339: return row > kBarredD17339LastRow;
    default: return SpecialListed(kBarredDLists, BattlegroundMap(f), row, col);
  }
}

bool IsPlayerBarredCell(const TGU_Fight& f, int row, int col) {
  const std::int32_t map = BattlegroundMap(f);
  switch (map) {
    case 17001: return SpecialInSpans(kPlayerBarred17001, row, col);
    case 17002:
    case 17003: {
      // The two gates of a map have neighbouring slots: 85 and 86 on map 17002, 87 and 88 on
      // 17003. Both maps use the same gate cells.
      const int first = map == 17002 ? 85 : 87;
      // A miss must not end the test here, because the second gate can still bar the cell.
      if (GateStands(f, first) && SpecialInSpans(kPlayerBarredFirstGate, row, col)) return true;
      // While the second gate stands it bars its own cells and any step across the wall. When it
      // has fallen, both restrictions end together.
      return GateStands(f, first + 1) && (SpecialInSpans(kPlayerBarredSecondGate, row, col) || SpecialCrossesGate(f, row, col));
    }
    case 17128:
    case 17129: return SpecialListed(kBarredDLists, map, row, col);
    default: return false;
  }
}

bool IsExitMarkCell(const TGU_Fight& f, int row, int col) {
  // A battle number may also have a teleport list, as 1711100 does; the two tests are independent
  // and a caller has to ask both.
  return SpecialKindIn(f.BattleKind, {23, 24, 31}) && SpecialListed(kExitMarkLists, f.BattleArg, row, col);
}

bool IsTeleportCellA(const TGU_Fight& f, int row, int col) {
  return SpecialKindIn(f.BattleKind, {23, 24, 31}) && SpecialListed(kTeleportALists, f.BattleArg, row, col);
}

bool IsTeleportCellB(const TGU_Fight& f, int row, int col) {
  return f.BattleKind == 25 && SpecialListed(kTeleportBLists, f.BattleArg, row, col);
}

// BattlegroundMap supplies the number and with it the kind test, so BattleArg plays no part.
bool IsTeleportCellC(const TGU_Fight& f, int row, int col) { return SpecialListed(kTeleportCLists, BattlegroundMap(f), row, col); }

bool IsListedCell(int row, int col, std::span<const CellPair> pairs) {
  for (const CellPair& pair : pairs)
    if (pair.row == row && pair.col == col) return true;
  return false;
}

// The kind comes from the caller, but the battle number is read from the current battle state, so
// without a battle the answer is false.
bool IsTeleportOrEscapeCell(int row, int col, std::uint8_t kind, int mode) {
  const TGU_Fight* f = BattleState();
  if (f == nullptr || (kind != 28 && kind != 29)) return false;
  for (const PairLists& lists : kTeleportOrEscape) {
    // Once the number matches, the mode decides at once: 1 asks for teleport cells, 2 for escape
    // cells, and another mode gives false. For 1595100, mode 1 searches an empty list, while mode
    // 2 finds (90,74).
    if (lists.number != f->BattleArg) continue;
    if (mode == 1) return IsListedCell(row, col, lists.teleport);
    if (mode == 2) return IsListedCell(row, col, lists.escape);
    return false;
  }
  return false;
}

}  // namespace xv
