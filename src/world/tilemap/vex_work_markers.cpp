// The work-area markers of the tile map: farm plots with their growth stage and crop on the farm
// maps, and elsewhere the stumps of felled trees, the stones of emptied mines and the emptied
// fishing spots that are not drawn at all.
#include <cstdint>

#include "world/tilemap/vex_com.h"
#include "world/tilemap/vex_draw.h"

namespace xv {
namespace {

constexpr std::int32_t kFarmMapFamily = 95;
constexpr std::int32_t kFishingLakeMap = 9804;
constexpr std::int32_t kLastPlot = 20, kLastStage = 17;
constexpr std::int32_t kStonesPicture = 0, kStumpPicture = 12, kSmallStumpPicture = 13;
constexpr std::int32_t kCropShift = 24;
// The numbered areas of the work tables: trees, mines and fishing spots.
constexpr std::int32_t kTreeAreaCount = 57, kOreAreaCount = 60, kFishingAreaCount = 53;

struct CropRange {
  std::uint16_t first, last;
  std::int32_t picture;  // h itself, or the item less this when negative
};

// The crop pictures h by seed item, as (first, last, h) or (first, last, -offset) for h = item -
// offset.
constexpr CropRange kCropRanges[] = {
    {16121, 16125, 9}, {44201, 44201, 9}, {44231, 44231, 9},      {59601, 59630, 9},      {59634, 59663, 9},
    {59667, 59696, 9}, {44202, 44202, 8}, {44203, 44203, 6},      {44204, 44204, 11},     {44205, 44205, 7},
    {44211, 44211, 10}, {44218, 44221, -44206}, {44222, 44228, -44210}, {44229, 44229, 18}, {55001, 55003, -54985},
    {55028, 55048, -55009}};

}  // namespace

std::int32_t CropPictureIndex(std::uint16_t seed) {
  for (const CropRange& r : kCropRanges) {
    if (seed < r.first || seed > r.last) continue;
    const std::int32_t h = r.picture >= 0 ? r.picture : seed + r.picture;
    return h <= 11 ? h : h + 6;
  }
  return 0;
}

void TVex_Com::DrawWorkMarker(std::int32_t x, std::int32_t y, std::int32_t /*position*/) {
  TVex_Draw& map = *owner_;
  const TileMapLinks& links = TileMapLinkSet();
  Tqe_PlainPic& surface = map.DrawSurface();
  const auto draw = [&](std::int32_t index, std::int32_t px, std::int32_t py) {
    const Tqe_Mem8bit& picture = *map.FixedPictures[static_cast<std::size_t>(index)];
    if (picture.Allocated()) surface.DrawTo(px, py, picture, 1);
  };
  const std::int32_t ownMap = links.ownMapId ? links.ownMapId() : 0;
  if (ownMap / 100 == kFarmMapFamily) {
    // Other entries and stages are no plots: their objects are drawn as they are.
    const std::int32_t plot = map.CurrentEntry;
    if (plot < 1 || plot > kLastPlot || !links.farmPlot) return;
    const FarmPlotView state = links.farmPlot(plot);
    if (state.stage == 0 || state.stage > kLastStage) return;
    draw(state.stage, x, y);
    draw(CropPictureIndex(state.seed), x + kCropShift, y);
    DrawnAsMarker = true;
    return;
  }
  const bool tile = links.tileScene && links.tileScene();
  const std::int32_t originX = map.FirstCol * TVex_Draw::kCellPixels + map.OffsetX;
  const std::int32_t originY = map.FirstRow * TVex_Draw::kCellPixels + map.OffsetY;
  const auto area = [&](std::int32_t type) { return links.workAreaAt ? links.workAreaAt(x + originX, y + originY, type) : -1; };
  const auto state = [&](std::int32_t type, std::int32_t number) {
    return links.workAreaState ? links.workAreaState(type, number) : std::uint8_t{0};
  };
  if (ObjectId >= 3545 && ObjectId <= 3549) {
    const std::int32_t a = tile ? area(1) : -1;
    if (tile && a >= 1 && a <= kTreeAreaCount && state(1, a) != 0) return;
    draw(ObjectId <= 3547 ? kStumpPicture : kSmallStumpPicture, x + 48, y + 144);
    DrawnAsMarker = true;
  } else if (ObjectId >= 3555 && ObjectId <= 3557) {
    const std::int32_t a = tile ? area(3) : -1;
    if (!tile || a < 1 || a > kOreAreaCount || state(3, a) != 0) return;
    draw(kStonesPicture, x, y + 24);
    DrawnAsMarker = true;
  } else if (ObjectId >= 3558 && ObjectId <= 3571) {
    if (!tile || ownMap == kFishingLakeMap) return;
    const std::int32_t a = area(2);
    if (a >= 1 && a <= kFishingAreaCount && state(2, a) == 0) DrawnAsMarker = true;
  }
}

}  // namespace xv
