/*
 * Holds the fixed tables that go with the pieces in cart_network and hands them out by route as
 * views of static arrays. Stop and section entries name a piece by its two points and add a
 * facing, while the piece infos are matched by position. StageOfPiece combines the stop points
 * with CartPieceEnds to tell which stop a piece travels from. A change to a route's piece list
 * therefore has to be carried through its infos, entries and stop points here.
 */
#include "features/travel/cart_route_tables.h"

#include <array>

namespace xv {
namespace {

// The time belongs to the end of the piece. On route 1, piece 1 ends at the crossing into {3, 4},
// section 1; piece 3, {5, 6}, ends at stop 2 and has -2; piece 4, {6, 7}, ends at the crossing
// into {8, 9}, section 3.
constexpr CartPieceInfo kInfo1[] = {{5000, 1}, {7000, 2}, {8000, -2}, {8000, 3}, {7000, 4}, {4000, -3}, {4000, 5},
                                    {3000, 6}, {9351, -4}, {9351, -5}, {9351, 7}, {3000, 8}, {1000, 9}, {6000, -6},
                                    {6000, 10}, {9352, -7}, {9352, 11}, {6000, 12}, {1000, 13}, {2000, -8}, {2000, 14},
                                    {5000, 15}, {9151, 16}, {9350, -9}, {9350, 17}, {9151, 18}, {5000, -10}};
constexpr CartPieceInfo kInfo2[] = {{5000, 1}, {9151, 2}, {9350, -2}, {9350, 3}, {9151, 4}, {5000, 5}, {2000, -3},
                                    {2000, 6}, {1000, 7}, {6000, 8}, {9352, -4}, {9352, 9}, {6000, -5}, {6000, 10},
                                    {1000, 11}, {3000, 12}, {9351, -6}, {9351, -7}, {9351, 13}, {3000, 14}, {4000, -8},
                                    {4000, 15}, {7000, 16}, {8000, -9}, {8000, 17}, {7000, 18}, {5000, -10}};
// Entry i describes piece i, so the 23 entries here must stay in step with the 23 pieces of route
// 3. The map changes exactly where the piece points leave a gap: {2, 3} is on 6000 and {4, 5} on
// 1000.
constexpr CartPieceInfo kInfo3[] = {{6000, -2}, {6000, 1}, {1000, -3}, {1000, 2}, {3000, 3}, {9351, -4}, {9351, 4},
                                    {3000, 5}, {4000, -5}, {4000, 6}, {7000, -6}, {7000, 7}, {8000, -7}, {8000, -8},
                                    {8000, 8}, {7000, 9}, {5000, -9}, {5000, -10}, {5000, 10}, {2000, -11}, {2000, 11},
                                    {1000, 12}, {6000, -12}};
constexpr CartPieceInfo kInfo4[] = {{6000, 1}, {1000, 2}, {2000, -2}, {2000, 3}, {5000, -3}, {5000, -4}, {5000, 4},
                                    {7000, 5}, {8000, -5}, {8000, -6}, {8000, 6}, {7000, -7}, {7000, 7}, {4000, -8},
                                    {4000, 8}, {3000, 9}, {9351, -9}, {9351, 10}, {3000, 11}, {1000, -10}, {1000, 12},
                                    {6000, -11}, {6000, -12}};
constexpr CartPieceInfo kInfo5[] = {{9804, 1}, {9809, 2}, {9819, 3}, {9853, -2}, {9853, 4}, {9819, 5}, {9809, 6}, {9804, -2}};
constexpr CartPieceInfo kInfo6[] = {{9804, 1}, {9809, 2}, {9819, 3}, {9854, -2}, {9854, 4}, {9819, 5}, {9809, 6}, {9804, -2}};

// Entry k is the piece that leaves stop k: stop 2 of route 1 has {6, 7}. The last stop is the
// starting place again, so its entry goes back to {1, 2}.
constexpr CartPlaceEntry kStops1[] = {{1, 2, 5}, {6, 7, 0}, {11, 12, 3}, {16, 17, 5}, {17, 18, 3},
                                      {24, 25, 6}, {27, 28, 5}, {34, 35, 5}, {41, 42, 3}, {1, 2, 1}};
constexpr CartPlaceEntry kStops2[] = {{1, 2, 3}, {6, 7, 3}, {13, 14, 3}, {20, 21, 5}, {23, 24, 6},
                                      {30, 31, 6}, {31, 32, 7}, {36, 37, 7}, {41, 42, 6}, {1, 2, 7}};
constexpr CartPlaceEntry kStops3[] = {{1, 2, 3}, {2, 3, 4}, {5, 6, 6}, {10, 11, 7}, {15, 16, 4}, {18, 19, 2},
                                      {21, 22, 4}, {22, 23, 7}, {27, 28, 5}, {28, 29, 2}, {31, 32, 4}, {1, 2, 1}};
constexpr CartPlaceEntry kStops4[] = {{1, 2, 6}, {6, 7, 5}, {9, 10, 2}, {10, 11, 5}, {15, 16, 6}, {16, 17, 3},
                                      {19, 20, 2}, {22, 23, 4}, {27, 28, 7}, {32, 33, 2}, {35, 36, 4}, {1, 2, 6}};
constexpr CartPlaceEntry kStops5[] = {{1, 2, 7}, {8, 9, 1}, {1, 2, 3}};
constexpr CartPlaceEntry kStops6[] = {{1, 2, 7}, {8, 9, 3}, {1, 2, 3}};

// Entry i is the piece on which the vehicle appears after crossing i, the one following a gap in
// the points. On route 1 the gap between 7 and 8 is the third, so entry 3 is {8, 9}.
constexpr CartPlaceEntry kSections1[] = {{3, 4, 4}, {5, 6, 4}, {8, 9, 0}, {10, 11, 2}, {13, 14, 2}, {15, 16, 4},
                                         {19, 20, 0}, {21, 22, 0}, {23, 24, 3}, {26, 27, 2}, {29, 30, 6}, {31, 32, 6},
                                         {33, 34, 5}, {36, 37, 5}, {38, 39, 0}, {40, 41, 0}, {43, 44, 4}, {45, 46, 4}};
constexpr CartPlaceEntry kSections2[] = {{3, 4, 0}, {5, 6, 0}, {8, 9, 4}, {10, 11, 4}, {12, 13, 2}, {15, 16, 1},
                                         {17, 18, 3}, {19, 20, 2}, {22, 23, 6}, {25, 26, 6}, {27, 28, 4}, {29, 30, 4},
                                         {33, 34, 0}, {35, 36, 6}, {38, 39, 5}, {40, 41, 4}, {43, 44, 0}, {45, 46, 7}};
constexpr CartPlaceEntry kSections3[] = {{4, 5, 6}, {7, 8, 4}, {9, 10, 6}, {12, 13, 3}, {14, 15, 4}, {17, 18, 7},
                                         {20, 21, 5}, {24, 25, 0}, {26, 27, 0}, {30, 31, 2}, {33, 34, 1}, {35, 36, 3}};
constexpr CartPlaceEntry kSections4[] = {{3, 4, 6}, {5, 6, 5}, {8, 9, 6}, {12, 13, 4}, {14, 15, 4}, {18, 19, 0},
                                         {21, 22, 2}, {24, 25, 2}, {26, 27, 4}, {29, 30, 0}, {31, 32, 0}, {34, 35, 2}};
constexpr CartPlaceEntry kSections5[] = {{3, 4, 6}, {5, 6, 6}, {7, 8, 5}, {10, 11, 0}, {12, 13, 2}, {14, 15, 2}};
constexpr CartPlaceEntry kSections6[] = {{3, 4, 6}, {5, 6, 6}, {7, 8, 7}, {10, 11, 2}, {12, 13, 2}, {14, 15, 2}};

// The point at which each stop lies, in ascending order, which the count in StageOfPiece depends
// on. The return to the start at point 46 has no entry here.
constexpr std::uint8_t kStopPoints1[] = {1, 6, 11, 16, 17, 24, 27, 34, 41};
constexpr std::uint8_t kStopPoints2[] = {1, 6, 13, 20, 23, 30, 31, 36, 41};
// The closing 36 is the end of the route's last piece. No piece starts there, so StageOfPiece
// never counts it; the 36 of route 4 and the 15 of the ferries are alike.
constexpr std::uint8_t kStopPoints3[] = {1, 2, 5, 10, 15, 18, 21, 22, 27, 28, 31, 36};
constexpr std::uint8_t kStopPoints4[] = {1, 6, 9, 10, 15, 16, 19, 22, 27, 32, 35, 36};
constexpr std::uint8_t kStopPoints56[] = {1, 8, 15};

// Stops 1 and 12 share one place, as the route ends where it starts; kStand4 does the same.
constexpr std::array<CartPoint, 12> kStand3 = {{{5686, 3727}, {550, 2095}, {3574, 8287}, {8422, 5359}, {4438, 5647},
                                                {2854, 6367}, {4582, 4639}, {8614, 5551}, {9334, 3007}, {3766, 3103},
                                                {5158, 1759}, {5686, 3727}}};
constexpr std::array<CartPoint, 12> kStand4 = {{{5926, 3823}, {5158, 1759}, {3766, 3103}, {9334, 3007}, {8614, 5551},
                                                {4582, 4639}, {2854, 6367}, {4486, 5647}, {8422, 5359}, {3958, 8335},
                                                {454, 2335}, {5926, 3823}}};

// Takes arrays of different lengths and returns the one at the route's place, so the arguments
// must be given in route order. The list of spans is local, but the result stays valid because it
// points to the static arrays.
template <class T, std::size_t... N>
std::span<const T> Pick(int route, const T (&... tables)[N]) {
  const std::span<const T> all[] = {tables...};
  return route >= 1 && route <= static_cast<int>(sizeof...(N)) ? all[route - 1] : std::span<const T>{};
}

}  // namespace

std::span<const CartPieceInfo> CartPieceInfos(int route) { return Pick(route, kInfo1, kInfo2, kInfo3, kInfo4, kInfo5, kInfo6); }
std::span<const CartPlaceEntry> CartStopEntries(int route) {
  return Pick(route, kStops1, kStops2, kStops3, kStops4, kStops5, kStops6);
}
std::span<const CartPlaceEntry> CartSectionEntries(int route) {
  return Pick(route, kSections1, kSections2, kSections3, kSections4, kSections5, kSections6);
}
std::span<const std::uint8_t> CartStopPoints(int route) {
  // Both ferries run over the same piece list, so one set of stop points serves routes 5 and 6.
  return Pick(route, kStopPoints1, kStopPoints2, kStopPoints3, kStopPoints4, kStopPoints56, kStopPoints56);
}

CartPoint BuiltInStandingPlace(int route, int stop) {
  // Both tables hold exactly 12 places, so this bound also keeps the index inside them.
  if ((route != 3 && route != 4) || stop < 1 || stop > 12) return {};
  return (route == 3 ? kStand3 : kStand4)[static_cast<std::size_t>(stop - 1)];
}

// Counts the stops at or before the piece's first point. On route 1, piece 4 starts at 6 and
// passes the points 1 and 6, giving stage 4; piece 3 starts at 5 and gives stage 2. The result is
// always even, a travelling stage.
int StageOfPiece(int route, int piece) {
  const CartPoint ends = CartPieceEnds(route, piece);
  const std::span<const std::uint8_t> points = CartStopPoints(route);
  // Piece points begin at 1, so a zero here means that CartPieceEnds knew no such route or piece.
  if (ends.x == 0) return 0;
  int k = 0;
  for (std::size_t i = 0; i < points.size(); ++i)
    if (ends.x >= points[i]) k = static_cast<int>(i) + 1;
  return 2 * k;
}

}  // namespace xv
