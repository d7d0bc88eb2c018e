/*
 * Answers the hall's questions for the shared picture cache: the shift of a picture by its number,
 * whether the scene draws by tint modes, and the player's own position less the view origin.
 */
#include "features/housing/hall_drawing.h"

#include "client/stage_services.h"
#include "world/scene/qe_scene.h"

namespace xv {
namespace {

struct HallCorrection {
  std::uint16_t first, last;
  std::int16_t dx, dy;
};
// By the picture number the caller passes; pictures not listed get none.
constexpr HallCorrection kHallCorrections[] = {
    {33, 33, 2, 0},      {36, 36, 2, 0},      {39, 39, 2, 0},      {301, 301, -24, 1},  {323, 324, 0, -16},
    {901, 906, 24, 0},   {916, 919, 28, 20},  {924, 924, 22, -25}, {925, 925, 10, -34}, {926, 926, 23, -15},
    {928, 928, -20, 137}, {929, 929, -113, 58}, {930, 930, -20, 22}, {931, 931, 19, -13}, {933, 933, 4, -20},
    {935, 935, 7, 18},   {936, 936, 0, -30},  {937, 937, -17, -30}, {938, 938, 20, 12}, {939, 939, 32, -25},
    {940, 940, -15, 8},  {941, 941, -10, -5}, {942, 942, 9, 0},    {943, 943, 25, 10},  {944, 944, 18, -28},
    {946, 946, -22, -10}, {947, 947, 24, -45}, {949, 949, 4, -31}, {950, 950, 25, -42}, {951, 951, -9, -10},
    {952, 952, -15, -28}, {953, 953, 122, -17}, {954, 954, -150, -32}, {955, 955, 27, 68}, {956, 956, -45, -70},
};

}  // namespace

// The ranges are inclusive and the first match wins: picture 903 falls in 901..906 and gets (24,
// 0), while 907 is in no row and gets the default correction.
PieceCorrection HallCacheTraits::Correction(std::uint16_t picture) {
  for (const HallCorrection& c : kHallCorrections)
    if (picture >= c.first && picture <= c.last) return {c.dx, c.dy};
  return {};
}

bool HallCacheTraits::EditingView() {
  const Tqe_SceneCtrl* scene = SceneCtrl();
  return scene != nullptr && (scene->SceneKind == kSceneZoneEditor || scene->SceneKind == kSceneBattle);
}

std::pair<std::int32_t, std::int32_t> HallCacheTraits::OwnScreenPoint(std::int32_t originX, std::int32_t originY) {
  // Without a position service the point lies a million pixels up and left, far from anything on
  // the screen, so callers need no separate "no position" case.
  if (!Services().ownPosition) return {-1000000, -1000000};
  const auto [x, y] = Services().ownPosition();
  return {x - originX, y - originY};
}

}  // namespace xv
